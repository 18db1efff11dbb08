# SPDX-License-Identifier: MIT
# Run by cmake --install after every other install rule: records the files it
# wrote, for the uninstall target, in a list of this project's own under the
# build folder, one per prefix. cpack, which installs into a staging folder,
# rewrites CMake's install_manifest.txt with the package's /usr paths; this
# list it leaves alone, as it does every staged (DESTDIR) install. Set by the
# install code before it: ORVANTIS_RECORD_DIR.
if(NOT "$ENV{DESTDIR}" STREQUAL "" OR CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
    return()
endif()
string(SHA1 name "${CMAKE_INSTALL_PREFIX}")
list(JOIN CMAKE_INSTALL_MANIFEST_FILES "\n" files)
file(WRITE "${ORVANTIS_RECORD_DIR}/${name}.txt" "${files}\n")
