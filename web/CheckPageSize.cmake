# Fails when the page has grown past its budget (cmake -P, a ctest test of the web build).
#
#   cmake -DPAGE=build-web/kronolis.html -DLIMIT_KB=400 -P CheckPageSize.cmake

file(SIZE ${PAGE} bytes)
math(EXPR limit "${LIMIT_KB} * 1000")
if(bytes GREATER limit)
  message(FATAL_ERROR "${PAGE} is ${bytes} bytes, past its budget of ${LIMIT_KB} KB (${limit} bytes)")
endif()
message(STATUS "${PAGE}: ${bytes} bytes, within ${LIMIT_KB} KB")
