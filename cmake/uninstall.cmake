# SPDX-License-Identifier: MIT
# Removes what cmake --install put under PREFIX from this build folder, as
# record-install.cmake listed it, then the list itself. The uninstall target
# runs it for the configured prefix; for another:
#   cmake -DPREFIX=/some/prefix -P build/orvantis-uninstall.cmake
# Set by the build: RECORD_DIR (the lists), DEFAULT_PREFIX.
if(NOT DEFINED PREFIX OR PREFIX STREQUAL "")
    set(PREFIX "${DEFAULT_PREFIX}")
endif()
string(SHA1 name "${PREFIX}")
set(record "${RECORD_DIR}/${name}.txt")
if(NOT EXISTS "${record}")
    message(FATAL_ERROR "Nothing is recorded as installed under ${PREFIX} from this build folder "
                        "(cmake --install writes the list; a package goes with apt-get remove).")
endif()
file(STRINGS "${record}" files)
set(removed 0)
foreach(file IN LISTS files)
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
        file(REMOVE "${file}")
        if(EXISTS "${file}" OR IS_SYMLINK "${file}")
            message(FATAL_ERROR "Could not remove ${file} (as root, or with the rights the install had)")
        endif()
        message(STATUS "Removed ${file}")
        math(EXPR removed "${removed} + 1")
    endif()
endforeach()
file(REMOVE "${record}")
message(STATUS "Uninstalled ${removed} files from ${PREFIX}")
