# The plain C++ readers of outside input: number text, tree files and the help text. No Qt.
# Paths are taken from this file's folder, so the fuzz targets can include it as well.
add_library(kronolis_input STATIC
  ${CMAKE_CURRENT_LIST_DIR}/InputError.h
  ${CMAKE_CURRENT_LIST_DIR}/RegularFile.cpp ${CMAKE_CURRENT_LIST_DIR}/RegularFile.h
  ${CMAKE_CURRENT_LIST_DIR}/NumberText.cpp ${CMAKE_CURRENT_LIST_DIR}/NumberText.h
  ${CMAKE_CURRENT_LIST_DIR}/TokenBlock.cpp ${CMAKE_CURRENT_LIST_DIR}/TokenBlock.h
  ${CMAKE_CURRENT_LIST_DIR}/BlockKeys.cpp ${CMAKE_CURRENT_LIST_DIR}/BlockKeys.h
  ${CMAKE_CURRENT_LIST_DIR}/TokenReader.cpp ${CMAKE_CURRENT_LIST_DIR}/TokenReader.h
  ${CMAKE_CURRENT_LIST_DIR}/TreeFile.cpp ${CMAKE_CURRENT_LIST_DIR}/TreeFile.h
  ${CMAKE_CURRENT_LIST_DIR}/HelpText.cpp ${CMAKE_CURRENT_LIST_DIR}/HelpText.h
)
target_include_directories(kronolis_input PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kronolis_input PUBLIC kronolis_tree kronolis_options)
