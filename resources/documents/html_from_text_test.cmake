# Checks html_from_text.cmake: each kind of line becomes its element, a run of points one
# list, and HTML's own characters are escaped.
#
#   cmake -DWORK=<scratch directory> -P html_from_text_test.cmake

cmake_minimum_required(VERSION 3.25)
set(converter ${CMAKE_CURRENT_LIST_DIR}/html_from_text.cmake)
file(MAKE_DIRECTORY ${WORK})

string(ASCII 13 cr)
file(WRITE ${WORK}/sample.txt
  "# はじめに <1>${cr}\n本文 A&B${cr}\n\n## 設定${cr}\n- 一つ目${cr}\n- 二つ目 [Web]${cr}\n後の文")
execute_process(COMMAND ${CMAKE_COMMAND} -DINPUT=${WORK}/sample.txt -DOUTPUT=${WORK}/sample.html
                -P ${converter} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the sample was refused")
endif()
file(READ ${WORK}/sample.html actual)
string(CONCAT expected_body
  "<body>\n<h1>はじめに &lt;1&gt;</h1>\n<p>本文 A&amp;B</p>\n<h2>設定</h2>\n<ul>\n"
  "<li>一つ目</li>\n<li>二つ目 [Web]</li>\n</ul>\n<p>後の文</p>\n</body>")
string(FIND "${actual}" "${expected_body}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "unexpected page:\n${actual}")
endif()
string(FIND "${actual}" "<title>はじめに &lt;1&gt;</title>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no title in:\n${actual}")
endif()
