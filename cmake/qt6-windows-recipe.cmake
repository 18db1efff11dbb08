# SPDX-License-Identifier: MIT
# Initial cache for cross-building Debian's qtbase source for Windows
# (cmake -C this file). Only what the program and its tests use: Core, Gui,
# Widgets and Test as DLLs, with the windows and offscreen platform plugins.
# windows.sh rebuilds the cached Qt whenever this file changes.

set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(BUILD_SHARED_LIBS ON CACHE BOOL "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
set(QT_BUILD_BENCHMARKS OFF CACHE BOOL "")
set(QT_BUILD_MANUAL_TESTS OFF CACHE BOOL "")
# moc, uic, rcc and the rest come from the build machine's Qt of the same
# version (windows.sh passes QT_HOST_PATH_CMAKE_DIR, the folder of its packages).
set(QT_HOST_PATH /usr CACHE PATH "")

# The third-party libraries Qt ships, built in, so no other DLL is needed.
foreach(lib zlib png freetype harfbuzz pcre2 doubleconversion)
    set(FEATURE_system_${lib} OFF CACHE BOOL "")
endforeach()

# Modules and features the program does not use.
# dynamicgl stays on by itself without opengl, and the windows plugin then
# does not compile.
foreach(feature dbus opengl dynamicgl vulkan sql network printsupport concurrent
                xml jpeg zstd icu)
    set(FEATURE_${feature} OFF CACHE BOOL "")
endforeach()
# Debian's source lacks the bundled tablet library.
set(FEATURE_tabletevent OFF CACHE BOOL "")
# Direct 2D 1.1 only adds the direct2d platform plugin. Plain Direct 2D stays
# on: without it the windows plugin's DirectWrite font database does not link.
set(FEATURE_direct2d1_1 OFF CACHE BOOL "")
