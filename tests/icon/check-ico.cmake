# SPDX-License-Identifier: MIT
# The Windows icon in the tree is what orvantis-icon-export makes from the
# pixel-art icon, and holds the sizes Windows shows (16, 24, 32, 48, 256).
# Arguments: -DEXPORT=<orvantis-icon-export> -DXPM=... -DICO=... -DWORK=<scratch file>
execute_process(COMMAND "${EXPORT}" --ico "${XPM}" "${WORK}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "orvantis-icon-export --ico failed: ${result}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}" "${ICO}" RESULT_VARIABLE differ)
file(REMOVE "${WORK}")
if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${ICO} is not what the tool makes: run\n"
                        "  orvantis-icon-export --ico ${XPM} ${ICO}")
endif()
# The header: reserved, type 1 (icon), the count; then 16 bytes an image, its
# width first (0 for 256).
file(READ "${ICO}" header LIMIT 86 HEX)
string(SUBSTRING "${header}" 0 12 start)
if(NOT start STREQUAL "000001000500")
    message(FATAL_ERROR "${ICO} is not an icon file of five images (header ${start})")
endif()
set(widths)
foreach(image RANGE 4)
    math(EXPR at "12 + ${image} * 32")
    string(SUBSTRING "${header}" ${at} 2 width)
    list(APPEND widths ${width})
endforeach()
if(NOT widths STREQUAL "10;18;20;30;00")
    message(FATAL_ERROR "${ICO} has the widths ${widths} (hexadecimal), not 16, 24, 32, 48 and 256")
endif()
