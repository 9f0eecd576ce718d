#!/usr/bin/env bash
# Builds ZetFL and the sample board, runs ZetFL on it and shows what it made;
# then ZETFILE, the compact edition, on its own board in the older layout.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
demo="${ZETFL_DEMO_DIR:-${TMPDIR:-/tmp}/zetfl-demo}"

bash "$repo/tools/scripts/install-packages.sh"
echo "Building ZetFL (log in build/demo-build.log) ..."
mkdir -p "$repo/build"
{ cmake -S "$repo" -B "$repo/build" -DCMAKE_BUILD_TYPE=Release &&
  cmake --build "$repo/build" -j"$(nproc)"; } >"$repo/build/demo-build.log" 2>&1 ||
  { tail -20 "$repo/build/demo-build.log"; exit 1; }

rm -rf "$demo"
mkdir -p "$demo/c/LISTS" "$demo/c/TRIBBS/DISPLAY" "$demo/c/WWW"
"$repo/build/zetboard" --drive C="$demo/c" "$repo/samples/board/board.txt"
cp "$repo/samples/ZETFL.CFG" "$repo"/samples/html/*.GIF "$demo/"
cp "$repo/samples/WELCOME.TXT" "$repo/samples/ALLFILES.DIZ" "$repo/samples/COMMENT.TXT" "$demo/c/LISTS/"
export ZETFL_DRIVE_C="$demo/c"
cd "$demo"

show() {  # a file the program wrote, from CP437
  printf '\n===== %s =====\n' "$1"
  iconv -f CP437 -t UTF-8 "$1" | tr -d '\r'
}
run() {
  printf '\n$ zetfl %s\n' "$*"
  "$repo/build/zetfl" "$@" || printf '(exit code %s)\n' "$?"
}

run ERRORS
run MAKEDIZ
show FILE_ID.DIZ

# FILELST: an upload with a FILE_ID.DIZ arrives in the archivers' area and
# a listed file is deleted; the list follows the disk and is sorted.
printf 'NEWTOOL 1.0 - a new archiver front-end\r\nuploaded to the Night Owl BBS\r\n' >"$demo/FILE_ID.DIZ"
(cd "$demo" && zip -q c/FILES/ARCHIVE/NEWTOOL.ZIP FILE_ID.DIZ && rm FILE_ID.DIZ)
rm c/FILES/ARCHIVE/UC2R3.EXE
show c/FILES/ARCHIVE/FILES.LST
run FILELST ZETFL.CFG --dry-run
show ZETERROR.LOG
run FILELST ZETFL.CFG
show ZETERROR.LOG
show c/FILES/ARCHIVE/FILES.LST
run ALL ZETFL.CFG
show ZETERROR.LOG
run LOGON ZETFL.CFG Y
show ZETERROR.LOG
for f in c/LISTS/ALLFILES.TXT c/LISTS/NEWFILES.TXT c/TRIBBS/DISPLAY/dirs10.bbs; do
  [ -f "$f" ] && show "$f"
done
printf '\n===== the packed master list =====\n'
unzip -l c/LISTS/ALLFILES.ZIP
unzip -z c/LISTS/ALLFILES.ZIP
run EXECCMD ZETFL.CFG
show ZETERROR.LOG
# ZETFILE, the compact edition, on its own board in the older data layout.
old="$demo/oldmill"
mkdir -p "$old/c/LISTS" "$old/c/TRIBBS/DISPLAY"
"$repo/build/zetboard" --drive C="$old/c" "$repo/samples/compact/board.txt"
cp "$repo/samples/compact/ZETFL.CFG" "$old/"
cp "$repo"/samples/compact/{WELCOME.TXT,OLDMILL.DIZ,COMMENT.TXT} "$old/c/LISTS/"
cd "$old"
export ZETFL_DRIVE_C="$old/c"
zrun() {
  printf '\n$ zetfile %s\n' "$*"
  "$repo/build/zetfile" "$@" || printf '(exit code %s)\n' "$?"
}
zrun
zrun ALL ZETFL.CFG
show ZETERROR.LOG
zrun DOWNLD ZETFL.CFG
for f in c/LISTS/OLDMILL.TXT c/LISTS/NEWFILES.TXT c/LISTS/DOWNLOAD.TXT c/TRIBBS/DISPLAY/dirs10.bbs; do
  [ -f "$f" ] && show "$f"
done
printf '\n===== the packed master list of the Old Mill =====\n'
unzip -l c/LISTS/OLDMILL.ZIP
zipinfo -z c/LISTS/OLDMILL.ZIP | sed -n 1,3p
ls -l TMPLIST.TMP tmplist.tmp 2>/dev/null || true
cd "$demo"

printf '\nEverything the demo made is in %s\n' "$demo"
printf 'The web site: open %s/c/WWW/INDEX.HTM in a browser.\n' "$demo"
printf 'A caller'"'"'s screen: %s/build/screenview %s/c/TRIBBS/DISPLAY/dirs20.bbs\n' "$repo" "$demo"
