# SPDX-License-Identifier: MIT
# Run by cmake --install (and so by cpack) before the manual page is copied:
# writes the page with the path of the copyright file under the prefix being
# installed into, and compresses it as Debian wants (gzip -9n: the same page
# gives the same bytes). Set by the install code before it: ORVANTIS_PAGE_TEMPLATE,
# ORVANTIS_PAGE, ORVANTIS_DOC_DIR (relative to the prefix unless absolute),
# ORVANTIS_GZIP.
if(IS_ABSOLUTE "${ORVANTIS_DOC_DIR}")
    set(doc_dir "${ORVANTIS_DOC_DIR}")
else()
    set(doc_dir "${CMAKE_INSTALL_PREFIX}/${ORVANTIS_DOC_DIR}")
endif()
file(READ "${ORVANTIS_PAGE_TEMPLATE}" page)
string(REPLACE "@ORVANTIS_INSTALLED_COPYRIGHT@" "${doc_dir}/copyright" page "${page}")
file(WRITE "${ORVANTIS_PAGE}" "${page}")
execute_process(COMMAND "${ORVANTIS_GZIP}" -9n --stdout "${ORVANTIS_PAGE}"
                OUTPUT_FILE "${ORVANTIS_PAGE}.gz" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${ORVANTIS_PAGE}: ${result}")
endif()
