# The web page beside the desktop program: the window saves a lesson as this page and links to
# it (ui/LessonPage.h). A page built by `make web` is copied beside the program when the build
# is configured (so `make run` finds it), and installed into the program's data folder, where
# `make package` and `cmake --install` put it. Without a built page the window's two items that
# need it are disabled and say why.

include(GNUInstallDirs)

set(KRONOLIS_WEB_PAGE "${PROJECT_SOURCE_DIR}/build-web/kronolis.html" CACHE FILEPATH
    "The web page built by make web, to put beside the program and into its data folder")

set(kronolis_page_copy ${CMAKE_BINARY_DIR}/app/kronolis.html)
if(EXISTS "${KRONOLIS_WEB_PAGE}")
  # Configured again, the build copies the page again whenever it has changed.
  configure_file("${KRONOLIS_WEB_PAGE}" ${kronolis_page_copy} COPYONLY)
  install(FILES ${kronolis_page_copy} DESTINATION ${CMAKE_INSTALL_DATADIR}/kronolis)
else()
  file(REMOVE ${kronolis_page_copy})
  message(STATUS "No web page at ${KRONOLIS_WEB_PAGE} (make web builds it): the program is "
                 "built and installed without it")
endif()
