#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that a Windows package carries the notices of what it ships:
#   tools/check-notices.sh ZIP NOTICES
# ZIP holds one top folder (the package folder); NOTICES
# (resources/windows-notices.txt) names, a line each, a file of that folder
# (or a pattern such as qtbase_*.qm) and the notices that cover it, files or
# folders of the package. Both ways: every program file (.exe, .dll) and
# every catalogue (.qm) in the zip has a line, every line matches a file in
# the zip, every notice it names is there (a folder with at least one file),
# and every entry of licenses/ but its README.txt is named by some line.
# Prints what is wrong and exits 1; prints a summary and exits 0.
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 ZIP NOTICES" >&2; exit 2; }
zip=$1
notices=$2

# The zip's files (not its folders) without the top folder.
mapfile -t entries < <(cmake -E tar tf "$zip")
[ "${#entries[@]}" -gt 0 ] || { echo "error: $zip lists nothing" >&2; exit 1; }
top=${entries[0]%%/*}
files=()
for entry in "${entries[@]}"; do
    case $entry in
        */) ;;
        "$top"/*) files+=("${entry#"$top"/}") ;;
        *) echo "error: $entry lies outside the zip's one folder $top" >&2; exit 1 ;;
    esac
done

has_notice() {
    local notice=$1 file
    for file in "${files[@]}"; do
        [ "$file" = "$notice" ] && return 0
        case $file in "${notice%/}"/*) return 0 ;; esac
    done
    return 1
}

errors=0
fail() { echo "error: $*" >&2; errors=$((errors + 1)); }

patterns=()
named=()
line_number=0
while IFS= read -r line || [ -n "$line" ]; do
    line_number=$((line_number + 1))
    line=${line%%#*}
    read -r -a fields <<<"$line"
    [ "${#fields[@]}" -eq 0 ] && continue
    if [ "${#fields[@]}" -lt 2 ]; then
        fail "$notices:$line_number: ${fields[0]} names no notice"
        continue
    fi
    pattern=${fields[0]}
    patterns+=("$pattern")
    matched=0
    for file in "${files[@]}"; do
        # shellcheck disable=SC2053 # the pattern is meant to match as a glob
        [[ $file == $pattern ]] && matched=1
    done
    [ "$matched" -eq 1 ] || fail "$notices:$line_number: $pattern is not in the package"
    for notice in "${fields[@]:1}"; do
        named+=("${notice%/}")
        has_notice "$notice" || fail "$notices:$line_number: the notice $notice for $pattern is not in the package"
    done
done <"$notices"

covered=0
for file in "${files[@]}"; do
    case ${file,,} in
        *.exe | *.dll | *.qm) ;;
        *) continue ;;
    esac
    found=0
    for pattern in "${patterns[@]}"; do
        # shellcheck disable=SC2053
        [[ $file == $pattern ]] && found=1
    done
    if [ "$found" -eq 1 ]; then
        covered=$((covered + 1))
    else
        fail "$file is shipped without a notice (no line in $notices)"
    fi
done

# No notice that no line names: a stale one would mislead.
declare -A licence_entries=()
for file in "${files[@]}"; do
    case $file in
        licenses/README.txt) ;;
        licenses/*/*) rest=${file#licenses/}; licence_entries["licenses/${rest%%/*}"]=1 ;;
        licenses/*) licence_entries["$file"]=1 ;;
    esac
done
for entry in "${!licence_entries[@]}"; do
    used=0
    for notice in "${named[@]}"; do
        [ "$notice" = "$entry" ] && used=1
    done
    [ "$used" -eq 1 ] || fail "$entry is in the package, but no line of $notices names it"
done

if [ "$errors" -gt 0 ]; then
    echo "$errors problem(s) with the notices in $zip" >&2
    exit 1
fi
echo "Notices: all $covered program files and catalogues in $(basename "$zip") have theirs"
