# Makes readme.html from the text readme.wri is made from, for the readers that have no
# word processor for readme.wri (recent Windows has no WordPad).
#
#   cmake -DINPUT=readme.txt -DOUTPUT=readme.html -P html_from_text.cmake
#
# The text's lines as wri_from_text.cmake reads them: "# " the title, "## " a heading,
# "- " a point of a list, any other line a paragraph; an empty line is passed over.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED INPUT OR NOT DEFINED OUTPUT)
  message(FATAL_ERROR "usage: cmake -DINPUT=text -DOUTPUT=page -P html_from_text.cmake")
endif()
file(READ "${INPUT}" text)
string(ASCII 13 cr)
string(REPLACE "${cr}" "" text "${text}")
string(REPLACE "&" "&amp;" text "${text}")
string(REPLACE "<" "&lt;" text "${text}")
string(REPLACE ">" "&gt;" text "${text}")
# Every line starts after a line end, the first one too.
set(text "\n${text}\n")
string(REGEX MATCH "\n# ([^\n]*)" title_line "${text}")
set(title "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n# ([^\n]*)" "\n<h1>\\1</h1>" text "${text}")
string(REGEX REPLACE "\n## ([^\n]*)" "\n<h2>\\1</h2>" text "${text}")
string(REGEX REPLACE "\n- ([^\n]*)" "\n<li>\\1</li>" text "${text}")
string(REGEX REPLACE "((\n<li>[^\n]*</li>)+)" "\n<ul>\\1\n</ul>" text "${text}")
string(REGEX REPLACE "\n([^<\n][^\n]*)" "\n<p>\\1</p>" text "${text}")
string(REGEX REPLACE "\n+" "\n" text "${text}")
file(WRITE "${OUTPUT}"
  "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
  "<title>${title}</title>\n<style>\n"
  "body{font-family:\"Meiryo\",\"MS PGothic\",sans-serif;margin:2em auto;max-width:48em;"
  "line-height:1.7;color:#222}h1{border-bottom:3px solid #000080}"
  "h2{background:#000080;color:#fff;padding:.2em .6em;font-size:1.1em;margin-top:2em}\n"
  "</style>\n</head>\n<body>${text}</body>\n</html>\n")
