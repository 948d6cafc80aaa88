# Writes the catalogue texts of the data (each label's "msgid" and the review popup's
# "StrPopupText" in the scene files, the shop's ball descriptions) as a .pot fragment, for `make pot`:
# cmake -DROOT=<source> -DOUT=<file> -P ...
file(GLOB_RECURSE scenes RELATIVE ${ROOT} ${ROOT}/assets/scene/*.json)
list(SORT scenes)
set(pot "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n")
foreach(scene ${scenes})
  # Read whole: CMake's lists would run lines with an unmatched "[" together.
  file(READ ${ROOT}/${scene} content)
  string(REGEX MATCHALL "\"(msgid|StrPopupText)\": \"([^\"\\\\]|\\\\.)*\"" found "${content}")
  foreach(entry IN LISTS found)
    string(REGEX REPLACE "^\"[A-Za-z]+\": \"(.*)\"$" "\\1" text "${entry}")
    # The popup's two-character backslash-n is the line break the game makes of it.
    if(entry MATCHES "^\"StrPopupText\"")
      string(REPLACE "\\\\n" "\\n" text "${text}")
    endif()
    string(APPEND pot "#: ${scene}\nmsgid \"${text}\"\nmsgstr \"\"\n\n")
  endforeach()
endforeach()
file(WRITE ${OUT} "${pot}")

# The ball descriptions of the shop (the CONTENTS column of the ball table).
file(STRINGS ${ROOT}/assets/tables/Table_Ball.tsv rows ENCODING UTF-8)
list(GET rows 1 header)
string(REPLACE "\t" ";" header "${header}")
list(FIND header CONTENTS column)
set(number 0)
set(descriptions "")
foreach(row IN LISTS rows)
  math(EXPR number "${number} + 1")
  if(number GREATER 2)
    string(REPLACE "\t" ";" cells "${row}")
    list(GET cells ${column} text)
    string(APPEND descriptions "#: assets/tables/Table_Ball.tsv:${number}\n#, no-c-format\nmsgid \"${text}\"\nmsgstr \"\"\n\n")
  endif()
endforeach()
file(APPEND ${OUT} "${descriptions}")
