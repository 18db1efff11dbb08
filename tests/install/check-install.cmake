# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and checks the tree a desktop expects,
# then runs Debian's validators on the desktop entry and the metainfo, and man
# on the manual page.
# Arguments: -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DICON_SIZES=16;32;...
#            -DPACKAGE=orvantis-table -DVERSION=1.0.0 -DLANGUAGES=de;fr;...
#            -DRELEASE_DATE=2026-12-22 -DADDRESSES=<the configured homepage and
#            screenshot addresses, empty when none>
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    bin/orvantis-table
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/man/man1/${PACKAGE}.1.gz
    share/doc/${PACKAGE}/copyright
    share/doc/${PACKAGE}/changelog.gz)
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed tree differs:\n  got      ${installed}\n  expected ${expected}")
endif()
execute_process(COMMAND test -x "${PREFIX}/bin/orvantis-table" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the program is not executable")
endif()

find_program(DESKTOP_VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND "${DESKTOP_VALIDATE}" "${PREFIX}/share/applications/${APP_ID}.desktop"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()

# Without addresses configured the metainfo names none, so the validator has
# nothing to fetch and is run as a software centre's would be, network checks
# included; with them it is told to leave the network alone.
find_program(APPSTREAMCLI appstreamcli REQUIRED)
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
set(offline "")
file(READ "${metainfo}" text)
if(ADDRESSES STREQUAL "")
    if(text MATCHES "<url|<image|://")
        message(FATAL_ERROR "the metainfo names an address though none is configured")
    endif()
else()
    set(offline --no-net)
endif()
# Pedantic too, where one note stays: cid-contains-uppercase-letter. The
# component id is the one the package, its desktop entry and its metainfo are
# published under, which software centres and users' launchers know it by.
execute_process(COMMAND "${APPSTREAMCLI}" validate --pedantic ${offline} "${metainfo}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REPLACE "." "\\." id "${APP_ID}")
string(REGEX REPLACE "(^|\n)P: ${id}:[0-9]+: cid-contains-uppercase-letter ${id}(\n|$)" "\\1"
       rest "${out}")
if(NOT result EQUAL 0 OR rest MATCHES "(^|\n)[WEP]: ")
    message(FATAL_ERROR "appstreamcli validate --pedantic: ${out}")
endif()
# The release is the changelog's latest entry, dated as it is.
if(NOT text MATCHES "<release version=\"${VERSION}\" date=\"${RELEASE_DATE}\"")
    message(FATAL_ERROR "the metainfo's release is not ${VERSION} of ${RELEASE_DATE}")
endif()
# Compressed with -9n, as Debian wants: no file name or time in the header
# (flags and time zero), maximum compression (extra flags 2).
foreach(compressed IN ITEMS share/man/man1/${PACKAGE}.1.gz share/doc/${PACKAGE}/changelog.gz)
    file(READ "${PREFIX}/${compressed}" header LIMIT 9 HEX)
    if(NOT header MATCHES "^1f8b08000000000002$")
        message(FATAL_ERROR "${compressed} is not compressed with gzip -9n (header ${header})")
    endif()
endforeach()

# The manual page as lintian reads it: no warning from groff, and a NAME
# section that gives the whatis entry. It names every language.
find_program(MAN man REQUIRED)
find_program(LEXGROG lexgrog REQUIRED)
set(page "${PREFIX}/share/man/man1/${PACKAGE}.1.gz")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANWIDTH=80
                        "${MAN}" --warnings -E UTF-8 -l -Tutf8 -Z "${page}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man ${page}: ${result} ${warnings}")
endif()
execute_process(COMMAND "${LEXGROG}" "${page}" RESULT_VARIABLE result OUTPUT_VARIABLE whatis)
if(NOT result EQUAL 0 OR NOT whatis MATCHES ": \"${PACKAGE} - [^\"]+\"\n$")
    message(FATAL_ERROR "the manual page has no whatis entry: ${whatis}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANWIDTH=200 "${MAN}" -l "${page}"
                OUTPUT_VARIABLE text RESULT_VARIABLE result)
foreach(language IN ITEMS en LISTS LANGUAGES)
    if(NOT text MATCHES "\\(${language}\\)")
        message(FATAL_ERROR "the manual page does not name the language ${language}")
    endif()
endforeach()
if(NOT text MATCHES "${PACKAGE} ${VERSION}")
    message(FATAL_ERROR "the manual page does not give version ${VERSION}")
endif()

# The page names the copyright file where the installation put it: under the
# prefix installed into, also when DESTDIR stages the tree elsewhere (as cpack
# does, with the prefix /usr).
find_program(GZIP gzip REQUIRED)
function(check_named_copyright page prefix)
    execute_process(COMMAND "${GZIP}" -dc "${page}" OUTPUT_VARIABLE source RESULT_VARIABLE result)
    string(FIND "${source}" ".IR ${prefix}/share/doc/${PACKAGE}/copyright ." found)
    if(NOT result EQUAL 0 OR found EQUAL -1)
        message(FATAL_ERROR "the manual page ${page} does not name ${prefix}/share/doc/${PACKAGE}/copyright")
    endif()
endfunction()
check_named_copyright("${page}" "${PREFIX}")
set(staged "${PREFIX}-staged")
file(REMOVE_RECURSE "${staged}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${staged}"
                        "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0 OR NOT EXISTS "${staged}/usr/share/doc/${PACKAGE}/copyright")
    message(FATAL_ERROR "DESTDIR=${staged} cmake --install --prefix /usr failed: ${result}")
endif()
check_named_copyright("${staged}/usr/share/man/man1/${PACKAGE}.1.gz" /usr)
file(REMOVE_RECURSE "${staged}")

# The changelog's latest entry is this version; the copyright file names the
# program's licence.
execute_process(COMMAND "${GZIP}" -dc "${PREFIX}/share/doc/${PACKAGE}/changelog.gz"
                OUTPUT_VARIABLE changelog RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT changelog MATCHES "^${PACKAGE} \\(${VERSION}\\) ")
    message(FATAL_ERROR "the changelog does not begin with version ${VERSION}")
endif()
file(READ "${PREFIX}/share/doc/${PACKAGE}/copyright" copyright)
if(NOT copyright MATCHES "\nFiles: \\*\nCopyright: [^\n]+\nLicense: Expat\n"
   OR NOT copyright MATCHES "\nLicense: Expat\n Permission is hereby granted")
    message(FATAL_ERROR "the copyright file does not put every file under the MIT (Expat) licence")
endif()
message(STATUS "installed tree, metadata and documents are valid")
