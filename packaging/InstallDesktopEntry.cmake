# Runs at install time, from the install rules of cmake/Packaging.cmake. Writes the desktop
# entry with the absolute paths of the installed program and of its data folder, taken from
# the prefix of this installation, so the entry is right for `cmake --install --prefix ...`
# as well as for the Debian package, which CPack installs under /usr.
#
# Expects: KRONOLIS_DESKTOP_TEMPLATE, KRONOLIS_STAGING_DIR (a folder of the build tree),
# KRONOLIS_BINDIR, KRONOLIS_DATADIR, KRONOLIS_APPLICATIONS_DIR (relative to the prefix
# unless absolute).

function(kronolis_installed_path out dir)
    if(IS_ABSOLUTE "${dir}")
        set(${out} "${dir}" PARENT_SCOPE)
    else()
        set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

# A value of the desktop entry format: every backslash doubled.
function(kronolis_desktop_string out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The Exec value's program, before the file it is given: "%" doubled, and the path quoted
# when it holds anything but the plain characters, with \ " ` $ escaped inside the quotes;
# the backslashes of that escaping are doubled again as in any value.
function(kronolis_desktop_exec out program)
    string(REPLACE "%" "%%" program "${program}")
    if(NOT program MATCHES "^[A-Za-z0-9/._+,:@%-]+$")
        string(REPLACE "\\" "\\\\" program "${program}")
        foreach(special "\"" "`" "$")
            string(REPLACE "${special}" "\\${special}" program "${program}")
        endforeach()
        set(program "\"${program}\"")
    endif()
    kronolis_desktop_string(program "${program}")
    set(${out} "${program}" PARENT_SCOPE)
endfunction()

kronolis_installed_path(program_dir "${KRONOLIS_BINDIR}")
kronolis_installed_path(data_dir "${KRONOLIS_DATADIR}")
kronolis_installed_path(applications_dir "${KRONOLIS_APPLICATIONS_DIR}")
kronolis_desktop_exec(KRONOLIS_DESKTOP_EXEC "${program_dir}/kronolis")
kronolis_desktop_string(KRONOLIS_DESKTOP_PATH "${data_dir}")

# One staging folder per destination, so installations into different places from the same
# build tree (a test's prefix, CPack's staging) never share the file.
string(MD5 destination_key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(staged "${KRONOLIS_STAGING_DIR}/${destination_key}/kronolis.desktop")
configure_file("${KRONOLIS_DESKTOP_TEMPLATE}" "${staged}" @ONLY)
file(INSTALL DESTINATION "${applications_dir}" TYPE FILE FILES "${staged}")
