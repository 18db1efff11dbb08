# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 toolchain. The posix
# thread model is the one whose libstdc++ has std::thread and std::mutex.
# Used for Qt itself and for the program; windows.sh passes ORVANTIS_QT_PREFIX
# once that Qt is installed, so find_package() sees it beside the MinGW sysroot.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORVANTIS_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVANTIS_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVANTIS_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVANTIS_MINGW_TRIPLE}-windres)

# Toolchain files are read again for every try_compile(); pass the prefix on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVANTIS_QT_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${ORVANTIS_MINGW_TRIPLE})
if(ORVANTIS_QT_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${ORVANTIS_QT_PREFIX})
endif()
# Programs (moc, uic, rcc, wine) come from the build machine, everything else
# from the Windows side only.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Lets ctest start the Windows executables through Wine.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(ORVANTIS_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
    if(ORVANTIS_WINE)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANTIS_WINE})
    endif()
endif()
