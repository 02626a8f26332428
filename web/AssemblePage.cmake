# Puts the page's shell together (cmake -P): page.html with its style, texts and script, and the
# JSON parts (the help texts, the English texts) in place of their markers: each file
# "<name>.json" replaces "/* <name>.json */"; the program's icon, as a data: URL on one line,
# replaces "<!-- icon -->" (without it the browser asks the page's place for /favicon.ico).
# emcc then puts the compiled core where the shell says {{{ SCRIPT }}}.
#
# emcc runs the shell through its JS preprocessor first: outside <style>, a line that starts
# with "#" is a directive (an error unless #if, #include...), and runs of empty lines become one.
# So the page's script has no line starting with "#", and each JSON part, whose empty lines in
# strings count, comes on one line.
#
#   cmake -DPARTS_DIR=web/page "-DJSON_PARTS=help-text.json|english-texts.json" -DICON=kronolis.svg
#         -DOUT=shell.html -P AssemblePage.cmake

file(READ ${PARTS_DIR}/page.html page)
foreach(part IN ITEMS page.css texts.js lesson-tools.js course-site.js page.js)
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
file(READ ${ICON} icon)
string(REGEX REPLACE "<[?!][^>]*>" "" icon "${icon}")
string(REGEX REPLACE "[\r\n]+ *" "" icon "${icon}")
string(REPLACE "\"" "'" icon "${icon}")
string(REPLACE "#" "%23" icon "${icon}")
string(REPLACE "<" "%3C" icon "${icon}")
string(REPLACE ">" "%3E" icon "${icon}")
string(REPLACE "<!-- icon -->" "<link rel=\"icon\" href=\"data:image/svg+xml,${icon}\">" page "${page}")
file(WRITE ${OUT} "${page}")
