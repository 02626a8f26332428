# Puts the page's shell together (cmake -P): page.html with its style, texts, script and the
# help text (a JSON string) in place of its markers. emcc then puts the compiled core where the
# shell says {{{ SCRIPT }}}.
#
# emcc runs the shell through its JS preprocessor first: outside <style>, a line that starts
# with "#" is a directive (an error unless #if, #include...), and runs of empty lines become one.
# So the page's script has no line starting with "#", and the help text, whose empty lines
# count, comes as one JSON string on one line.
#
#   cmake -DPARTS_DIR=web/page -DHELP=help-text.json -DOUT=shell.html -P AssemblePage.cmake

file(READ ${PARTS_DIR}/page.html page)
foreach(part IN ITEMS page.css texts.js page.js)
  file(READ ${PARTS_DIR}/${part} text)
  string(REPLACE "/* ${part} */" "${text}" page "${page}")
endforeach()
file(READ ${HELP} help)
string(STRIP "${help}" help)
string(REPLACE "/* help-text.json */" "${help}" page "${page}")
file(WRITE ${OUT} "${page}")
