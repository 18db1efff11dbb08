# SPDX-License-Identifier: MIT
# The documents installed beside the program on Linux, and so carried by the
# .deb: the manual page (share/man/man1/orvantis-table.1.gz) and, in
# share/doc/orvantis-table, the copyright file in Debian's machine-readable
# format and the changelog (changelog.gz, as Debian has it for a package that
# is its own upstream). Included by the top CMakeLists.txt after the package
# settings, whose contact it names.
#
# The changelog's latest entry gives the release: its version must be the one
# of project(), and its date is the manual page's.

find_program(ORVANTIS_GZIP gzip REQUIRED)
set(ORVANTIS_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/LICENSE
    ${PROJECT_SOURCE_DIR}/resources/debian-changelog
    ${PROJECT_SOURCE_DIR}/resources/debian-copyright.in)

# Reads a tracked source without its leading SPDX comment, which neither a
# Debian changelog nor a copyright file may carry.
function(orvantis_read_without_spdx path out_var)
    file(READ ${path} text)
    string(REGEX REPLACE "^# SPDX-License-Identifier: [^\n]*\n" "" text "${text}")
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# Writes content to path unless it holds that already, so a new configure run
# rebuilds nothing that depends on an unchanged document.
function(orvantis_write_if_changed path content)
    if(EXISTS ${path})
        file(READ ${path} old)
        if(old STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE ${path} "${content}")
endfunction()

block(PROPAGATE ORVANTIS_RELEASE_DATE)
    orvantis_read_without_spdx(${PROJECT_SOURCE_DIR}/resources/debian-changelog changelog)
    string(REGEX MATCH "^([a-z0-9.+-]+) \\(([^)]+)\\)" heading "${changelog}")
    if(NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_NAME OR NOT CMAKE_MATCH_2 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "resources/debian-changelog begins with \"${heading}\"; the release is "
                            "${CPACK_PACKAGE_NAME} (${PROJECT_VERSION}): add its entry on top")
    endif()
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    if(NOT changelog MATCHES "\n -- [^\n]+>  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "resources/debian-changelog: the latest entry has no trailer line with its date")
    endif()
    list(FIND months ${CMAKE_MATCH_2} month)
    if(month EQUAL -1)
        message(FATAL_ERROR "resources/debian-changelog: no month \"${CMAKE_MATCH_2}\"")
    endif()
    math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
    string(LENGTH "${CMAKE_MATCH_1}" digits)
    set(day ${CMAKE_MATCH_1})
    if(digits EQUAL 1)
        set(day 0${day})
    endif()
    if(month LESS 10)
        set(month 0${month})
    endif()
    set(ORVANTIS_RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${day})
    orvantis_write_if_changed(${PROJECT_BINARY_DIR}/doc/changelog "${changelog}")
endblock()

# The AppStream metainfo in English, its release dated as the changelog's
# latest entry. Addresses only where the configuration names them.
block()
    set(homepage "${ORVANTIS_HOMEPAGE}")
    string(REGEX REPLACE "/+$" "" homepage "${homepage}")
    set(screenshots "${ORVANTIS_SCREENSHOT_BASE_URL}")
    if(screenshots STREQUAL "" AND NOT homepage STREQUAL "")
        set(screenshots "${homepage}/docs")
    endif()
    string(REGEX REPLACE "/+$" "" screenshots "${screenshots}")
    file(READ ${PROJECT_SOURCE_DIR}/resources/${ORVANTIS_APP_ID}.metainfo.xml.in metainfo)
    set(ORVANTIS_HOMEPAGE "${homepage}")
    set(ORVANTIS_SCREENSHOT_BASE_URL "${screenshots}")
    string(CONFIGURE "${metainfo}" metainfo @ONLY)
    if(homepage STREQUAL "")
        string(REGEX REPLACE "\n *<url type=\"homepage\">[^\n]*" "" metainfo "${metainfo}")
    endif()
    if(screenshots STREQUAL "")
        string(REGEX REPLACE "\n *<screenshots>.*</screenshots>" "" metainfo "${metainfo}")
    endif()
    orvantis_write_if_changed(${ORVANTIS_METAINFO_ENGLISH} "${metainfo}")
endblock()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/resources/${ORVANTIS_APP_ID}.metainfo.xml.in)

# The Format field of a machine-readable copyright file is the address of the
# page where Debian publishes the format. This tree names no web address, so
# the value comes from the copyright file of dpkg, which every Debian system
# has (dpkg is essential, and even systems that drop documentation keep
# copyright files) and which is written in that format itself. Without it the
# file stays plain text, which is what Debian asked of every copyright file
# before the format.
block()
    set(ORVANTIS_COPYRIGHT_FORMAT "")
    set(dpkg_copyright /usr/share/doc/dpkg/copyright)
    if(EXISTS ${dpkg_copyright})
        file(STRINGS ${dpkg_copyright} format_line LIMIT_COUNT 1 REGEX "^Format: ")
        if(format_line MATCHES "^Format: ([^ ]+/copyright-format/1\\.0/?)$")
            set(ORVANTIS_COPYRIGHT_FORMAT ${CMAKE_MATCH_1})
        endif()
    endif()
    if(ORVANTIS_COPYRIGHT_FORMAT STREQUAL "")
        message(WARNING "No machine-readable copyright file of version 1.0 at ${dpkg_copyright}: "
                        "the package's copyright file will have no Format field")
    endif()

    # The licence paragraph is LICENSE's permission text, as Debian indents
    # it: a space before every line, a full stop on the blank ones.
    file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
    string(FIND "${licence}" "Permission is hereby granted" start)
    if(start EQUAL -1)
        message(FATAL_ERROR "LICENSE does not hold the MIT permission text")
    endif()
    string(SUBSTRING "${licence}" ${start} -1 licence)
    string(STRIP "${licence}" licence)
    string(REPLACE "\n\n" "\n.\n" licence "${licence}")
    string(REPLACE "\n" "\n " licence "${licence}")
    set(ORVANTIS_EXPAT_TEXT " ${licence}")

    orvantis_read_without_spdx(${PROJECT_SOURCE_DIR}/resources/debian-copyright.in copyright)
    string(CONFIGURE "${copyright}" copyright @ONLY)
    string(REGEX REPLACE "^Format: \n" "" copyright "${copyright}")
    orvantis_write_if_changed(${PROJECT_BINARY_DIR}/doc/copyright "${copyright}")
endblock()

# The manual page names the installed copyright file, so its path is the one
# the installation has: written when installing, after the prefix is known
# (cpack installs under /usr whatever the build was configured with). The rest
# of the page is filled in here.
set(ORVANTIS_INSTALLED_COPYRIGHT "@ORVANTIS_INSTALLED_COPYRIGHT@")
configure_file(${PROJECT_SOURCE_DIR}/resources/orvantis-table.1.in
               ${PROJECT_BINARY_DIR}/doc/orvantis-table.1.in @ONLY)

# Compressed as Debian wants them, with no name or time stamp in the header, so
# the same sources give the same bytes.
set(changelog ${PROJECT_BINARY_DIR}/doc/changelog)
add_custom_command(OUTPUT ${changelog}.gz
    COMMAND ${ORVANTIS_GZIP} -9n --force --keep ${changelog}
    DEPENDS ${changelog}
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(orvantis-documents ALL DEPENDS ${changelog}.gz)

install(CODE "set(ORVANTIS_PAGE_TEMPLATE [[${PROJECT_BINARY_DIR}/doc/orvantis-table.1.in]])
set(ORVANTIS_PAGE [[${PROJECT_BINARY_DIR}/doc/installed/orvantis-table.1]])
set(ORVANTIS_DOC_DIR [[${ORVANTIS_DOC_DIR}]])
set(ORVANTIS_GZIP [[${ORVANTIS_GZIP}]])")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/install-manual-page.cmake)
install(FILES ${PROJECT_BINARY_DIR}/doc/installed/orvantis-table.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/doc/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${ORVANTIS_DOC_DIR})
