# Checks wri_from_text.cmake: a text with each kind of line and character turns into the
# RTF below, and a text that is not UTF-8 is refused.
#
#   cmake -DWORK=<scratch directory> -P wri_from_text_test.cmake

cmake_minimum_required(VERSION 3.25)
set(converter ${CMAKE_CURRENT_LIST_DIR}/wri_from_text.cmake)
file(MAKE_DIRECTORY ${WORK})

# Title, heading, point and body lines, Windows line ends, RTF's own characters, kana,
# a kanji above U+7FFF (a negative escape) and one beyond the BMP (a surrogate pair).
string(ASCII 13 cr)
file(WRITE ${WORK}/sample.txt
  "# はじめに${cr}\n## 設定 {1}${cr}\n- C:\\Velmora\\𠮷${cr}\n${cr}\nabc\tdef")
execute_process(COMMAND ${CMAKE_COMMAND} -DINPUT=${WORK}/sample.txt -DOUTPUT=${WORK}/sample.wri
                -P ${converter} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the sample was refused")
endif()
file(READ ${WORK}/sample.wri actual)
string(CONCAT expected
  "{\\rtf1\\ansi\\ansicpg932\\deff0\\uc1\n"
  "{\\fonttbl{\\f0\\fmodern\\fcharset128 MS Gothic;}}\n"
  "\\viewkind4\\f0\\fs21\n"
  "\\pard\\qc\\sb120\\sa240\\b\\fs32 \\u12399?\\u12376?\\u12417?\\u12395?\\b0\\fs21\\par\n"
  "\\pard\\sb240\\sa60\\b\\fs24 \\u-30163?\\u23450? \\{1\\}\\b0\\fs21\\par\n"
  "\\pard\\li360\\fi-240 \\u12539?\\tab C:\\\\Velmora\\\\\\u-10174?\\u-8265?\\par\n"
  "\\pard \\par\n"
  "\\pard abc\\tab def\\par\n"
  "}\n")
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "unexpected RTF:\n${actual}\nexpected:\n${expected}")
endif()

# A byte of another code page (Shift-JIS "あ") is no UTF-8.
string(ASCII 130 160 sjis)
file(WRITE ${WORK}/bad.txt "${sjis}")
execute_process(COMMAND ${CMAKE_COMMAND} -DINPUT=${WORK}/bad.txt -DOUTPUT=${WORK}/bad.wri
                -P ${converter} RESULT_VARIABLE status ERROR_QUIET)
if(status EQUAL 0)
  message(FATAL_ERROR "a text that is not UTF-8 was taken")
endif()
