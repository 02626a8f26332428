# Puts the page's shell together (cmake -P): page.html with its style in place of its marker,
# and its scripts, each in a <script> element of its own in the order SCRIPTS lists them (a
# comma-separated list), in place of "<!-- scripts -->"; the program's icon, as a data: URL on
# one line, replaces "<!-- icon -->" (without it the browser asks the page's place for
# /favicon.ico).
# PackPage.mjs then puts the compiled core and the help and English texts where the shell says
# {{{ SCRIPT }}}, {{{ WASM }}} and {{{ TEXTS }}}.
#
#   cmake -DPARTS_DIR=web/page -DSCRIPTS=start-core.js,texts.js,... -DICON=kronolis.svg \
#         -DOUT=shell.html -P AssemblePage.cmake

# The page carries no comment and no indentation of its own files: they are for their readers,
# and would be a sixth of the page. Only whole-line comments go from the scripts (which have no
# string or template spanning lines); the HTML and the style sheet lose all theirs.
function(strip_indentation var)
  string(REGEX REPLACE "\n[ \t]+" "\n" text "${${var}}")
  string(REGEX REPLACE "\n\n+" "\n" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${PARTS_DIR}/page.html page)
file(READ ${ICON} icon)
string(REGEX REPLACE "<[?!][^>]*>" "" icon "${icon}")
string(REGEX REPLACE "[\r\n]+ *" "" icon "${icon}")
string(REPLACE "\"" "'" icon "${icon}")
string(REPLACE "#" "%23" icon "${icon}")
string(REPLACE "<" "%3C" icon "${icon}")
string(REPLACE ">" "%3E" icon "${icon}")
string(REPLACE "<!-- icon -->" "<link rel=\"icon\" href=\"data:image/svg+xml,${icon}\">" page "${page}")
string(REPLACE "," ";" scripts "${SCRIPTS}")
set(elements "")
foreach(script IN LISTS scripts)
  string(APPEND elements "<script>\n/* ${script} */\n</script>\n")
endforeach()
string(REPLACE "<!-- scripts -->\n" "${elements}" page "${page}")
string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" page "${page}")
strip_indentation(page)
foreach(part IN ITEMS page.css ${scripts})
  file(READ ${PARTS_DIR}/${part} text)
  set(text "\n${text}")
  if(part MATCHES "\\.css$")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
  else()
    string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" text "${text}")
  endif()
  strip_indentation(text)
  string(REPLACE "/* ${part} */" "${text}" page "${page}")
endforeach()
file(WRITE ${OUT} "${page}")
