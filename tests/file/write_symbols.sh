#!/usr/bin/env bash
# Names each call, in what the programs are linked from, of a function that can only write by
# path or start a program, unless the allowance lets that object make it. It reads what the
# compiler produced (the symbols an object needs from elsewhere), so no spelling, pointer or
# macro in the source hides such a call. It reads the link itself: every object, archive member
# and shared library that the linker took in (its map, -Map), however the build brought it there
# (a library, an object library, one linked only into the programs, an archive from another
# folder). Only the system's libraries (the C library, Qt, the database engine, ...), known by
# their folders (/usr/lib, /lib and their kin, where the compiler's own files lie too), are not
# judged.
#
# The openers, whose meaning lies in their arguments (open, fopen, zip_open, Qt's open, the
# streams), are no failure here: each object outside the layers that needs one is named, and
# the write-call scan (write_calls_test.cpp) judges its source's calls of it.
#
#   write_symbols.sh [--inputs] NM ALLOWED BUILD_DIR INPUT...
#
# An INPUT ending in ".map" is a linker's map; any other lists object files, one a line. An
# object is named as its source: its path under BUILD_DIR (or the source tree; one from elsewhere
# by its whole path) without CMake's "CMakeFiles/<target>.dir/" and the ending ".o" (app/main.cpp,
# platform/system/shell.cpp; CMake's "__" for ".." undone);
# an archive's member as the object of that name CMake made for the archive
# (CMakeFiles/<library>.dir/...), else as "archive(member)". ALLOWED has lines
# "object<TAB>function<TAB>why": object a source so named or a folder ending in "/", function as
# nm names it demangled up to its "(" (several a "|" apart: any of them, where one job may be
# done in more than one way), or "*" for any (a layer whose job is writing). Exits 1 naming
# every object and function not allowed, and every allowance of one function that nothing needs
# any more.
#
# With --inputs it judges nothing: it prints "input<TAB>object" for each of the project's
# inputs and "opens<TAB>object<TAB>function" for each opener an object outside the layers needs.
set -euo pipefail

mode=check
if [[ ${1:-} == --inputs ]]; then
  mode=inputs
  shift
fi
if [[ $# -lt 4 ]]; then
  echo "usage: $0 [--inputs] NM ALLOWED BUILD_DIR INPUT..." >&2
  exit 2
fi
nm_tool=$1 allowed=$2
build=$(cd "$3" 2>/dev/null && pwd -P || echo "${3%/}")
shift 3
source_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd -P)

# The functions watched, as nm names them demangled (extended regular expressions).
watched='^(unlink|unlinkat|rename|renameat|renameat2|remove|rmdir|mkdir|mkdirat|chmod|lchmod|fchmodat|chown'
watched+='|lchown|fchownat|link|linkat|symlink|symlinkat|truncate|truncate64|creat|creat64|mkfifo|mkfifoat'
watched+='|mknod|mknodat|utime|utimes|lutimes|futimesat|utimensat|mkstemp|mkstemp64|mkostemp|mkostemp64|mkstemps'
watched+='|mkostemps|mkdtemp|tmpnam|tempnam|sqlite3_open|sqlite3_open16|sqlite3_open_v2'
watched+='|setxattr|lsetxattr|removexattr|lremovexattr|acl_set_file|acl_delete_def_file|bind'
# A file reached by a handle instead of its path, and shared memory: a file by name in a folder
# everyone may write.
watched+='|name_to_handle_at|open_by_handle_at|shm_open|shm_unlink'
# Programs started, a shell's words expanded, and what finds or loads any function by its name.
watched+='|popen|system|wordexp|posix_spawn|posix_spawnp|posix_spawn_file_actions_addopen|syscall|execv|execve'
watched+='|execvp|execvpe|execl|execle|execlp|fexecve|execveat|dlsym|dlvsym|dlopen|dlmopen)$'
# The file system's writers.
watched+='|^std::(experimental::)?filesystem::([a-z0-9_]+::)*(create_directory|create_directories'
watched+='|create_hard_link|create_symlink|create_directory_symlink|copy|copy_file|copy_symlink|remove'
watched+='|remove_all|rename|permissions|resize_file)\('
watched+='|^std::(experimental::)?filesystem::([a-z0-9_]+::)*last_write_time\(.*time_point'
# Qt's: by a file's or a folder's name, a file made or saved by name, a device opened to be
# written (a file given a name is opened by it), a program started, a library loaded.
watched+='|^QFile::(remove|rename|copy|link|setPermissions|resize|moveToTrash)\('
watched+='|^QFileDevice::(setPermissions|resize)\('
watched+='|^QDir::(mkdir|mkpath|rmdir|rmpath|removeRecursively|remove|rename)\('
watched+='|^(QSaveFile|QLockFile|QTemporaryFile|QTemporaryDir|QSettings)::(QSaveFile|QLockFile|QTemporaryFile'
watched+='|QTemporaryDir|QSettings)\('
watched+='|^QSaveFile::setFileName\(|^QTemporaryFile::createNativeFile\('
watched+='|^QPdfWriter::QPdfWriter\(QString'
watched+='|^(QImageWriter|QTextDocumentWriter)::(QImageWriter|QTextDocumentWriter)\((QString|QIODevice)'
watched+='|^(QImageWriter|QTextDocumentWriter|QSvgGenerator)::(setFileName|setDevice|setOutputDevice)\('
watched+='|^(QImage|QPixmap|QPicture)::save\((QString|QIODevice)'
watched+='|^QPrinter::setOutputFileName\('
watched+='|^QFileSystemModel::(remove|rmdir|mkdir|setData|setReadOnly)\('
watched+='|^QLocalServer::(removeServer\(|listen\(QString)'
watched+='|^QProcess::(start|startDetached|startCommand|execute|open|setProgram)\('
watched+='|^QDesktopServices::openUrl\('
watched+='|^QLibrary::(QLibrary\(QString|(setFileName|setFileNameAndVersion|load|resolve)\()'
watched+='|^QPluginLoader::(QPluginLoader\(QString|(setFileName|load|instance)\()'
# An XML document saved by name.
watched+='|^pugi::xml_document::save_file\('

# The openers: calls that read or write as their arguments say (the C library's fortified
# ones too), judged by the write-call scan.
openers='^(open|open64|__open_2|__open64_2|openat|openat64|__openat_2|__openat64_2|fopen|fopen64|freopen'
openers+='|freopen64|zip_open|setmntent)$'
openers+='|^(QFile|QFileDevice|QSaveFile|QTemporaryFile|QIODevice)::open\('
openers+='|^std::basic_(i|o)?fstream<.*>::(basic_(i|o)?fstream|open)\(|^std::basic_filebuf<.*>::open\('
# A stream made needs its type's tables (its constructor and open are inline, but for the
# buffer's open): the type made is told by them.
openers+='|^(vtable|VTT) for std::basic_(i|o)?fstream<'

# The system's folders of libraries, as they are found (a folder linked to another is that one).
system_folders=()
for d in /usr/lib /usr/lib32 /usr/lib64 /usr/libx32 /lib /lib32 /lib64 /libx32; do
  [[ -d $d ]] && system_folders+=("$(cd "$d" && pwd -P)")
done
system_file() {
  local d
  for d in "${system_folders[@]}"; do
    [[ $1 == "$d"/* ]] && return 0
  done
  return 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the inputs name: "path<TAB>folder it is relative to<TAB>member" (no member but for an
# archive's).
: >"$work/named"
for input in "$@"; do
  if [[ ! -f $input ]]; then
    echo "$input: not there (not built, or its program linked without its map?)"
    exit 1
  fi
  base=$(dirname "$input")
  if [[ $input == *.map ]]; then
    # Every field naming an input: "file.o", "lib.a(member.o)", "lib.so", each maybe followed by
    # ":(section)" (as some linkers write it); the map's own patterns ("*crtbegin.o(.ctors)")
    # name none.
    awk -v base="$base" '{
        for (i = 1; i <= NF; i++) {
          f = $i
          sub(/:\(.*$/, "", f)
          if (f ~ /^[^()*]+\.a\([^()]+\)$/) {
            open = index(f, "(")
            print substr(f, 1, open - 1) "\t" base "\t" substr(f, open + 1, length(f) - open - 1)
          } else if (f ~ /^[^()*]+\.(o|obj|so(\.[0-9]+)*)$/) print f "\t" base
        }
      }' "$input" >>"$work/named"
  else
    while IFS= read -r o; do
      [[ -z $o ]] && continue
      if [[ ! -f $o ]]; then
        echo "$o: not built"
        exit 1
      fi
      printf '%s\t%s\n' "$o" "$base" >>"$work/named"
    done <"$input"
  fi
done
sort -u -o "$work/named" "$work/named"

# Each file named, found where the linker found it: a relative path beside the map (where the
# linker ran) or in the build folder; a shared library named bare is one the system's loader
# finds (one the linker needed), not the project's.
declare -A found
files=()
while IFS=$'\t' read -r p base member; do
  key="$base"$'\t'"$p"
  [[ -n ${found[$key]:-} ]] && continue
  if [[ $p == /* && -e $p ]]; then
    f=$p
  elif [[ $p == /* ]] && system_file "$(realpath -m -- "$p")"; then
    found[$key]=none  # the system's, named in passing
    continue
  elif [[ $p == /* ]]; then
    echo "$p: linked, yet not there"
    exit 1
  elif [[ -e $base/$p ]]; then
    f=$base/$p
  elif [[ -e $build/$p ]]; then
    f=$build/$p
  elif [[ $p != */* && $p == *.so* ]]; then
    found[$key]=none
    continue
  else
    echo "$p: linked, yet not found beside the map or in $build"
    exit 1
  fi
  found[$key]=${#files[@]}
  files+=("$f")
done <"$work/named"
if [[ ${#files[@]} -eq 0 ]]; then
  echo "no object named in $*"
  exit 1
fi
mapfile -t real < <(realpath -e -- "${files[@]}")
if [[ ${#real[@]} -ne ${#files[@]} ]]; then
  echo "an input named in $* is not there"
  exit 1
fi

# The inputs judged, all but the system's: objects and shared libraries ("file<TAB>"), archives'
# members ("archive<TAB>member").
: >"$work/inputs"
while IFS=$'\t' read -r p base member; do
  i=${found["$base"$'\t'"$p"]}
  [[ $i == none ]] && continue
  f=${real[$i]}
  if [[ $f != "$build"/* && $f != "$source_root"/* ]] && system_file "$f"; then
    continue
  fi
  printf '%s\t%s\n' "$f" "$member" >>"$work/inputs"
done <"$work/named"
sort -u -o "$work/inputs" "$work/inputs"
if [[ ! -s $work/inputs ]]; then
  echo "no object of the project found in $*"
  exit 1
fi

# The objects CMake compiled for each of the project's archives (lib<name>.a:
# CMakeFiles/<name>.dir beside it), found at once.
folders=()
while IFS= read -r a; do
  lib=${a##*/}
  lib=${lib#lib}
  folders+=("${a%/*}/CMakeFiles/${lib%.a}.dir")
done < <(awk -F'\t' '$2 != "" { print $1 }' "$work/inputs" | sort -u)
: >"$work/made"
if [[ ${#folders[@]} -gt 0 ]]; then
  find "${folders[@]}" -type f \( -name '*.o' -o -name '*.obj' \) >"$work/made" 2>/dev/null || true
fi

# Each input's name ("key<TAB>name"; an archive member's key "archive:member", as nm -A writes
# it): its source, as CMake compiled it; a member named once among its archive's objects is that
# object, any other keeps the archive's name.
awk -F'\t' -v build="$build/" -v root="$source_root/" -v made="$work/made" '
  function source(o) {
    if (index(o, build) == 1) o = substr(o, length(build) + 1)
    else if (index(o, root) == 1) o = substr(o, length(root) + 1)
    sub(/CMakeFiles\/[^\/]*\.dir\//, "", o)
    sub(/\.o(bj)?$/, "", o)
    # A source outside the folder of its target: CMake writes ".." as "__".
    while (match(o, /(^|\/)[^\/]+\/__\//) && substr(o, RSTART, RLENGTH) !~ /^\/?__\//)
      o = substr(o, 1, RSTART - 1) (RSTART > 1 ? "/" : "") substr(o, RSTART + RLENGTH)
    return o
  }
  BEGIN {
    while ((getline o < made) > 0) {
      if (!match(o, /\/CMakeFiles\/[^\/]*\.dir\//)) continue
      a = substr(o, 1, RSTART) "lib" substr(o, RSTART + 12, RLENGTH - 17) ".a"
      b = o
      sub(/^.*\//, "", b)
      k = a SUBSEP b
      seen = k in object
      object[k] = seen ? "" : o
    }
  }
  $2 == "" { print $1 "\t" source($1); next }
  {
    k = $1 SUBSEP $2
    print $1 ":" $2 "\t" ((k in object) && object[k] != "" ? source(object[k]) : source($1) "(" $2 ")")
  }
' "$work/inputs" >"$work/names"

# What each needs from elsewhere; -A puts the object's path (an archive's "archive:member")
# before each symbol.
: >"$work/needed"
mapfile -t objects < <(awk -F'\t' '$2 == "" && $1 !~ /\.so(\.[0-9]+)*$/ { print $1 }' "$work/inputs")
mapfile -t shared < <(awk -F'\t' '$2 == "" && $1 ~ /\.so(\.[0-9]+)*$/ { print $1 }' "$work/inputs")
mapfile -t archives < <(awk -F'\t' '$2 != "" { print $1 }' "$work/inputs" | sort -u)
if { [[ ${#objects[@]} -eq 0 ]] || "$nm_tool" -A -C --undefined-only "${objects[@]}"; } >>"$work/needed" &&
  { [[ ${#archives[@]} -eq 0 ]] || "$nm_tool" -A -C --undefined-only "${archives[@]}"; } >>"$work/needed" &&
  { [[ ${#shared[@]} -eq 0 ]] || "$nm_tool" -A -C -D --undefined-only "${shared[@]}"; } >>"$work/needed"; then
  :
else
  echo "$nm_tool could not read the objects"
  exit 1
fi

awk -v watched="$watched" -v openers="$openers" -v allowed="$allowed" -v mode="$mode" -v names="$work/names" '
  BEGIN {
    FS = "\t"
    while ((getline line < allowed) > 0) {
      if (line ~ /^#/ || line ~ /^[ \t]*$/) continue
      split(line, f, "\t")
      n++
      place[n] = f[1]; function_[n] = f[2]; used[n] = 0
    }
    while ((getline line < names) > 0) {
      split(line, f, "\t")
      name[f[1]] = f[2]
      if (mode == "inputs") print "input\t" f[2]
    }
  }
  function allows(i, o, fn) {
    if (function_[i] != "*" && index("|" function_[i] "|", "|" fn "|") == 0) return 0
    if (substr(place[i], length(place[i])) == "/") return index(o, place[i]) == 1
    return o == place[i]
  }
  {
    # "key: U symbol" (a key of an archive "archive:member"); paths and members hold no colon.
    if (!match($0, /:[ ]+U /)) next
    key = substr($0, 1, RSTART - 1)
    symbol = substr($0, RSTART + RLENGTH)
    sub(/@.*$/, "", symbol)  # a shared library'"'"'s version
    if (!(key in name)) next  # an archive member not linked
    o = name[key]
    fn = symbol
    paren = index(fn, "(")
    if (paren > 0) fn = substr(fn, 1, paren - 1)
    if (symbol ~ watched) {
      ok = 0
      for (i = 1; i <= n; i++)
        if (allows(i, o, fn)) { used[i] = 1; ok = 1 }
      if (!ok) outside[o ": " symbol] = 1
    } else if (symbol ~ openers) {
      layer = 0
      for (i = 1; i <= n; i++)
        if (function_[i] == "*" && allows(i, o, fn)) layer = 1
      if (!layer) opens[o "\t" fn] = 1
    }
  }
  END {
    if (mode == "inputs") {
      for (k in opens) print "opens\t" k
      exit 0
    }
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
    first = 1
    for (k in opens) {
      if (first) print "openers outside the file layers, each judged by the write-call scan (object: function):"
      first = 0
      split(k, f, "\t")
      print "  opens " f[1] ": " f[2] | "sort"
    }
    close("sort")
    exit bad
  }
' "$work/needed"
