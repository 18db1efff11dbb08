# SPDX-License-Identifier: MIT
# Runs tools/check-notices.sh on small zips built here, one sound and others
# each with one fault the check exists for, and expects it to pass the first
# and to name the fault in each of the others.
# Arguments: -DCHECKER=.../tools/check-notices.sh -DWORK_DIR=...

# A package folder as windows.sh lays it out, and its notices list.
set(sound_files
    app.exe LICENSE Core.dll platforms/plugin.dll qtbase_de.qm qtbase_fr.qm
    licenses/README.txt licenses/qt/copyright licenses/qt/LICENSES/LGPL-3.0-only.txt
    licenses/runtime/copyright)
set(sound_list [=[
# comments and blank lines are ignored

app.exe                LICENSE licenses/runtime   # and after an entry
Core.dll               licenses/qt licenses/runtime
platforms/plugin.dll   licenses/qt/ licenses/runtime
qtbase_*.qm            licenses/qt/LICENSES/LGPL-3.0-only.txt
]=])

# check_case(NAME FILES LIST EXPECTED): EXPECTED is "" for a pass, or a text
# the check must print when it fails.
function(check_case name files list expected)
    set(dir ${WORK_DIR}/${name})
    file(REMOVE_RECURSE ${dir})
    foreach(path IN LISTS files)
        file(WRITE ${dir}/package/${path} "${path}\n")
    endforeach()
    file(WRITE ${dir}/notices.txt "${list}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${dir}/package.zip --format=zip package
                    WORKING_DIRECTORY ${dir} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${name}: could not build the zip")
    endif()
    execute_process(COMMAND bash ${CHECKER} ${dir}/package.zip ${dir}/notices.txt
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(expected STREQUAL "")
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "${name}: the check fails a sound package:\n${out}${err}")
        endif()
    else()
        string(FIND "${err}" "${expected}" at)
        if(NOT result EQUAL 1 OR at EQUAL -1)
            message(FATAL_ERROR "${name}: expected a failure naming \"${expected}\", "
                                "got status ${result}:\n${out}${err}")
        endif()
    endif()
    message(STATUS "${name}: as expected")
endfunction()

check_case(sound "${sound_files}" "${sound_list}" "")

# A program file or catalogue with no line, whatever the case of its name.
set(files ${sound_files} styles/Style.DLL)
check_case(dll-without-notice "${files}" "${sound_list}"
           "styles/Style.DLL is shipped without a notice")
set(files ${sound_files} qtbase_es.qm tool.exe)
set(list "${sound_list}")
string(REPLACE "qtbase_*.qm" "qtbase_d*.qm" list "${list}")
check_case(catalogue-without-notice "${files}" "${list}" "qtbase_fr.qm is shipped without a notice")
check_case(exe-without-notice "${files}" "${sound_list}" "tool.exe is shipped without a notice")

# A line for a file the package does not hold (a DLL dropped from the copy
# list, or a pattern that matches nothing).
check_case(line-without-dll "${sound_files}" "${sound_list}Gone.dll licenses/qt\n"
           "Gone.dll is not in the package")
check_case(pattern-without-file "${sound_files}" "${sound_list}qtxml_*.qm licenses/qt\n"
           "qtxml_*.qm is not in the package")

# A notice the line names but the package lacks, or a line naming none.
set(list "${sound_list}")
string(REPLACE "Core.dll               licenses/qt" "Core.dll               licenses/qt6" list "${list}")
check_case(notice-missing "${sound_files}" "${list}" "the notice licenses/qt6 for Core.dll is not in the package")
set(files ${sound_files})
list(REMOVE_ITEM files LICENSE)
check_case(licence-file-missing "${files}" "${sound_list}" "the notice LICENSE for app.exe is not in the package")
check_case(line-without-notice "${sound_files}" "${sound_list}Core.dll\n" "Core.dll names no notice")

# A notice folder no line names: stale, or meant for a file whose line is gone.
set(files ${sound_files} licenses/old/copyright)
check_case(notice-unused "${files}" "${sound_list}" "licenses/old is in the package, but no line")
