# Puts the page's shell together (cmake -P): page.html with its style, texts and script, and the
# JSON parts (the help texts, the English texts) in place of their markers: each file
# "<name>.json" replaces "/* <name>.json */". emcc then puts the compiled core where the shell
# says {{{ SCRIPT }}}.
#
# emcc runs the shell through its JS preprocessor first: outside <style>, a line that starts
# with "#" is a directive (an error unless #if, #include...), and runs of empty lines become one.
# So the page's script has no line starting with "#", and each JSON part, whose empty lines in
# strings count, comes on one line.
#
#   cmake -DPARTS_DIR=web/page "-DJSON_PARTS=help-text.json|english-texts.json" -DOUT=shell.html
#         -P AssemblePage.cmake

file(READ ${PARTS_DIR}/page.html page)
foreach(part IN ITEMS page.css texts.js page.js)
  file(READ ${PARTS_DIR}/${part} text)
  string(REPLACE "/* ${part} */" "${text}" page "${page}")
endforeach()
string(REPLACE "|" ";" json_parts "${JSON_PARTS}")
foreach(part IN LISTS json_parts)
  get_filename_component(name ${part} NAME)
  file(READ ${part} text)
  string(STRIP "${text}" text)
  string(FIND "${page}" "/* ${name} */" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "page.html has no place for ${name}")
  endif()
  string(REPLACE "/* ${name} */" "${text}" page "${page}")
endforeach()
file(WRITE ${OUT} "${page}")
