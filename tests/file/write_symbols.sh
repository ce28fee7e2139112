#!/usr/bin/env bash
# Names each call, in the object files listed, of a function that can only write by path or
# start a program, unless the allowance lets that object make it. It reads what the compiler
# produced (the symbols an object needs from elsewhere), so no spelling, pointer or macro in
# the source hides such a call; calls whose meaning lies in their arguments (open, fopen,
# Qt's open, streams) are the source scan's (write_calls_test.cpp).
#
#   write_symbols.sh NM ALLOWED OBJECTS [BUILD_DIR]
#
# OBJECTS lists object files, one a line. An object is named as its source: its path under
# BUILD_DIR without CMake's "CMakeFiles/<target>.dir/" and the ending ".o" (app/main.cpp,
# platform/system/shell.cpp). ALLOWED has lines "object<TAB>function<TAB>why": object a source
# so named or a folder ending in "/", function as nm names it demangled up to its "(", or "*"
# for any (a layer whose job is writing). Exits 1 naming every object and function not
# allowed, and every allowance of one function that nothing needs any more.
set -euo pipefail

if [[ $# -lt 3 ]]; then
  echo "usage: $0 NM ALLOWED OBJECTS [BUILD_DIR]" >&2
  exit 2
fi
nm_tool=$1 allowed=$2 list=$3 build=${4:-}

# The functions watched, as nm names them demangled (extended regular expressions).
watched='^(unlink|unlinkat|rename|renameat|renameat2|remove|rmdir|mkdir|mkdirat|chmod|lchmod|fchmodat|chown'
watched+='|lchown|fchownat|link|linkat|symlink|symlinkat|truncate|truncate64|creat|creat64|mkfifo|mkfifoat'
watched+='|mknod|mknodat|utime|utimes|lutimes|utimensat|mkstemp|mkstemp64|mkostemp|mkostemp64|mkstemps'
watched+='|mkostemps|mkdtemp|tmpnam|tempnam|sqlite3_open|sqlite3_open16|sqlite3_open_v2'
# Programs started, and what finds any function by its name.
watched+='|popen|system|posix_spawn|posix_spawnp|posix_spawn_file_actions_addopen|syscall|execv|execve|execvp'
watched+='|execvpe|execl|execle|execlp|fexecve|dlsym|dlvsym)$'
# The file system's writers.
watched+='|^std::(experimental::)?filesystem::([a-z0-9_]+::)*(create_directory|create_directories'
watched+='|create_hard_link|create_symlink|create_directory_symlink|copy|copy_file|copy_symlink|remove'
watched+='|remove_all|rename|permissions|resize_file)\('
watched+='|^std::(experimental::)?filesystem::([a-z0-9_]+::)*last_write_time\(.*time_point'
# Qt's: by a file's or a folder's name, a file made or saved by name, a program started.
watched+='|^QFile::(remove|rename|copy|link|setPermissions|resize|moveToTrash)\('
watched+='|^QFileDevice::(setPermissions|resize)\('
watched+='|^QDir::(mkdir|mkpath|rmdir|rmpath|removeRecursively|remove|rename)\('
watched+='|^(QSaveFile|QLockFile|QTemporaryFile|QTemporaryDir|QSettings)::(QSaveFile|QLockFile|QTemporaryFile'
watched+='|QTemporaryDir|QSettings)\('
watched+='|^(QPdfWriter|QImageWriter|QTextDocumentWriter)::(QPdfWriter|QImageWriter|QTextDocumentWriter)\(QString'
watched+='|^(QImageWriter|QTextDocumentWriter|QSvgGenerator)::setFileName\('
watched+='|^(QImage|QPixmap|QPicture)::save\(QString'
watched+='|^QPrinter::setOutputFileName\('
watched+='|^QProcess::(start|startDetached|startCommand|execute)\('

objects=()
while IFS= read -r o; do
  [[ -n $o ]] && objects+=("$o")
done <"$list"
if [[ ${#objects[@]} -eq 0 ]]; then
  echo "no object files listed in $list"
  exit 1
fi
for o in "${objects[@]}"; do
  if [[ ! -f $o ]]; then
    echo "$o: not built"
    exit 1
  fi
done

needed=$(mktemp)
trap 'rm -f "$needed"' EXIT
# One run over all objects; -A puts the object's path before each symbol.
if ! "$nm_tool" -A -C --undefined-only "${objects[@]}" >"$needed"; then
  echo "$nm_tool could not read the objects"
  exit 1
fi

awk -v watched="$watched" -v build="${build%/}/" -v allowed="$allowed" '
  BEGIN {
    FS = "\t"
    while ((getline line < allowed) > 0) {
      if (line ~ /^#/ || line ~ /^[ \t]*$/) continue
      split(line, f, "\t")
      n++
      place[n] = f[1]; function_[n] = f[2]; used[n] = 0
    }
  }
  # The source an object was compiled from.
  function source(o) {
    if (build != "/" && index(o, build) == 1) o = substr(o, length(build) + 1)
    sub(/^\.\//, "", o)
    sub(/CMakeFiles\/[^\/]*\.dir\//, "", o)
    sub(/\.o(bj)?$/, "", o)
    return o
  }
  function allows(i, o, name) {
    if (function_[i] != "*" && function_[i] != name) return 0
    if (substr(place[i], length(place[i])) == "/") return index(o, place[i]) == 1
    return o == place[i]
  }
  {
    # "path:  U symbol"; paths hold no colon.
    colon = index($0, ":")
    if (colon == 0) next
    rest = substr($0, colon + 1)
    if (rest !~ /^ *U /) next
    symbol = rest
    sub(/^ *U /, "", symbol)
    if (symbol !~ watched) next
    o = source(substr($0, 1, colon - 1))
    name = symbol
    paren = index(name, "(")
    if (paren > 0) name = substr(name, 1, paren - 1)
    ok = 0
    for (i = 1; i <= n; i++)
      if (allows(i, o, name)) { used[i] = 1; ok = 1 }
    if (!ok) outside[o ": " symbol] = 1
  }
  END {
    bad = 0
    for (k in outside) {
      if (!bad) print "calls that write by path or start a program outside the file layers (object: function):"
      print "  " k | "sort"
      bad = 1
    }
    close("sort")
    for (i = 1; i <= n; i++)
      if (!used[i] && function_[i] != "*") {
        print "allowed, yet not needed by " place[i] ": " function_[i] " (take it out of " allowed ")"
        bad = 1
      }
    exit bad
  }
' "$needed"
