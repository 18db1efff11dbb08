# SPDX-License-Identifier: MIT
# The Windows resources of orvantis-table.exe: its icon and the version
# information Explorer shows in its Properties, both from
# resources/orvantis-table.rc.in with the version of project(). Included by
# the top CMakeLists.txt when building for Windows.
#
# Sets, for the tests and the package:
#   ORVANTIS_VERSION_FIELDS  the four numbers of the resource, "1,0,0,0"
#   ORVANTIS_MSI_VERSION     the three numbers Windows Installer compares, "1.0.0"
# and writes the latter to orvantis-package.sh in the build folder for windows.sh.

block(PROPAGATE ORVANTIS_VERSION_FIELDS ORVANTIS_MSI_VERSION)
    set(fields)
    foreach(part MAJOR MINOR PATCH TWEAK)
        if("${PROJECT_VERSION_${part}}" STREQUAL "")
            list(APPEND fields 0)
        else()
            list(APPEND fields ${PROJECT_VERSION_${part}})
        endif()
    endforeach()
    list(GET fields 0 major)
    list(GET fields 1 minor)
    list(GET fields 2 patch)
    # A version resource holds 16 bits a field; Windows Installer allows less.
    if(major GREATER 255 OR minor GREATER 255 OR patch GREATER 65535)
        message(FATAL_ERROR "Windows Installer cannot carry version ${PROJECT_VERSION} "
                            "(at most 255.255.65535)")
    endif()
    list(JOIN fields "," ORVANTIS_VERSION_FIELDS)
    set(ORVANTIS_MSI_VERSION ${major}.${minor}.${patch})
endblock()

block()
    set(ORVANTIS_RC_ICON ${PROJECT_SOURCE_DIR}/resources/images/orvantis-table.ico)
    configure_file(${PROJECT_SOURCE_DIR}/resources/orvantis-table.rc.in
                   ${PROJECT_BINARY_DIR}/orvantis-table.rc @ONLY)
    # windres reads the icon itself; tell the build, so a new icon is linked in.
    set_source_files_properties(${PROJECT_BINARY_DIR}/orvantis-table.rc PROPERTIES
        OBJECT_DEPENDS ${ORVANTIS_RC_ICON})
endblock()
enable_language(RC)
target_sources(orvantis-table PRIVATE ${PROJECT_BINARY_DIR}/orvantis-table.rc)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/orvantis-package.sh CONTENT
"# Written by cmake/windows-resources.cmake: the version windows.sh gives the MSI.
ORVANTIS_MSI_VERSION=@ORVANTIS_MSI_VERSION@
" @ONLY)
