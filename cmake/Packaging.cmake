# Installing the program as a desktop program, and its Debian package (`make package`).
#
# The installed tree, below the prefix:
#   bin/kronolis
#   share/kronolis/Readme.txt, Readme.en.txt, examples/*.btf    the program's data folder
#   share/applications/kronolis.desktop      starts the program with the data folder as its
#                                            working directory, where it reads Readme.txt
#   share/icons/hicolor/{16x16,32x32}/apps/kronolis.png, .../scalable/apps/kronolis.svg
#   share/metainfo/org.example.kronolis.metainfo.xml
#   share/mime/packages/kronolis-tree.xml    the type of *.btf files, opened by the program

include(GNUInstallDirs)

set(KRONOLIS_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(KRONOLIS_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kronolis)
set(KRONOLIS_METAINFO org.example.kronolis.metainfo.xml)

# The 16 and 32 pixel icons come from the same drawing code as the window icon.
add_executable(kronolis_save_icon ${KRONOLIS_PACKAGING_DIR}/SaveProgramIcon.cpp)
target_link_libraries(kronolis_save_icon PRIVATE kronolis_ui kronolis_options)

set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging/icons)
set(icon_files)
foreach(size 16 32)
  set(icon ${icon_dir}/${size}x${size}/apps/kronolis.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}/${size}x${size}/apps
    COMMAND kronolis_save_icon ${size} ${icon}
    DEPENDS kronolis_save_icon
    COMMENT "Drawing the ${size} pixel program icon"
    VERBATIM)
  list(APPEND icon_files ${icon})
endforeach()
add_custom_target(kronolis_icons ALL DEPENDS ${icon_files})

install(TARGETS kronolis RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES data/Readme.txt data/Readme.en.txt DESTINATION ${KRONOLIS_INSTALL_DATADIR})
# The whole folder at install time, so example trees added later ship without a change here.
install(DIRECTORY data/examples/ DESTINATION ${KRONOLIS_INSTALL_DATADIR}/examples
        OPTIONAL FILES_MATCHING PATTERN "*.btf")

# The desktop entry names the installed program and data folder by absolute path, and that
# path depends on the prefix of the installation, which is known only when it runs.
install(CODE "
  set(KRONOLIS_DESKTOP_TEMPLATE \"${KRONOLIS_PACKAGING_DIR}/kronolis.desktop.in\")
  set(KRONOLIS_STAGING_DIR \"${CMAKE_CURRENT_BINARY_DIR}/packaging/desktop-entries\")
  set(KRONOLIS_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(KRONOLIS_DATADIR \"${KRONOLIS_INSTALL_DATADIR}\")
  set(KRONOLIS_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  include(\"${KRONOLIS_PACKAGING_DIR}/InstallDesktopEntry.cmake\")
")

foreach(size 16 32)
  install(FILES ${icon_dir}/${size}x${size}/apps/kronolis.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${KRONOLIS_PACKAGING_DIR}/icons/kronolis.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${KRONOLIS_PACKAGING_DIR}/${KRONOLIS_METAINFO}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KRONOLIS_PACKAGING_DIR}/kronolis-tree.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# Packing the build tree takes what was built and builds nothing: `make package` builds first,
# and the package test must not rebuild the tree while other tests run from it.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The Debian package. dpkg-shlibdeps finds the libraries the program links (libc, libstdc++,
# Qt Core, Gui and Widgets); the platform plugins, the font and Qt's Russian texts are loaded
# at run time, so they are named here. The file type of *.btf is registered by the triggers of
# shared-mime-info.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kronolis)
set(CPACK_PACKAGE_VENDOR "Кронолис team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "binary search trees shown step by step")
set(CPACK_PACKAGE_DESCRIPTION [[
Кронолис teaches how a binary search tree works. You build a tree, an empty
one or an example read from a file of keys, choose insert, delete, find or
an in-order walk, type a key and move forward and back through the operation,
by hand or on a timer: the nodes the operation looks at turn red and its
target turns green. The program's texts are in Russian.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Кронолис team")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation2, qt6-translations-l10n, shared-mime-info")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)

# Tests of what gets installed: into a temporary prefix, and as the Debian package.
add_test(NAME packaging_InstallTest
         COMMAND ${KRONOLIS_PACKAGING_DIR}/test-install.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
                 ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION} ${KRONOLIS_METAINFO})
add_test(NAME packaging_DebianPackageTest
         COMMAND ${KRONOLIS_PACKAGING_DIR}/test-package.sh ${CMAKE_CPACK_COMMAND}
                 ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
set_tests_properties(packaging_InstallTest packaging_DebianPackageTest PROPERTIES TIMEOUT 300)
