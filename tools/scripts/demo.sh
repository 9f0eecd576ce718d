#!/usr/bin/env bash
# Builds ZetFL and the sample board, runs every command on it, then ZETFILE,
# the compact edition, on its own board in the older layout, and ends by
# saying where each output is. What the commands showed and logged, and the
# lists they made, go to demo.log beside the outputs.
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
log="$demo/demo.log"
exec 3>&1 >"$log" 2>&1  # the transcript; the summary goes to fd 3

"$repo/build/zetboard" --drive C="$demo/c" "$repo/samples/board/board.txt"
cp "$repo/samples/ZETFL.CFG" "$repo"/samples/html/*.GIF "$demo/"
cp "$repo/samples/WELCOME.TXT" "$repo/samples/ALLFILES.DIZ" "$repo/samples/COMMENT.TXT" "$demo/c/LISTS/"
export ZETFL_DRIVE_C="$demo/c"
cd "$demo"

failed=0
show() {  # a file the program wrote, from CP437
  printf '\n===== %s =====\n' "$1"
  iconv -f CP437 -t UTF-8 "$1" | tr -d '\r'
}
run() {  # a command and its run log; a failure is told in the summary too
  printf '\n$ %s\n' "$*"
  local code=0
  "$@" || code=$?
  if [ -f ZETERROR.LOG ]; then show ZETERROR.LOG; fi
  if [ "$code" -ne 0 ]; then
    printf '(exit code %s)\n' "$code"
    printf '  ! %s ended with exit code %s\n' "$*" "$code" >&3
    failed=1
  fi
}
say() { printf '%s\n' "$@" >&3; }
where() {  # the summary's line for an output that must be there
  local what="$1" file="$2"
  if [ -e "$file" ]; then printf '  %-10s %s\n' "$what" "$file" >&3
  else printf '  ! %-8s %s is missing\n' "$what" "$file" >&3; failed=1; fi
}

zetfl="$repo/build/zetfl"
run "$zetfl" ERRORS
run "$zetfl" MAKEDIZ
show FILE_ID.DIZ

# FILELST: an upload with a FILE_ID.DIZ arrives in the archivers' area and
# a listed file is deleted; the list follows the disk and is sorted. The
# upload inbox's two archives, each with its FILE_ID.DIZ, join its list.
printf 'NEWTOOL 1.0 - a new archiver front-end\r\nuploaded to the Night Owl BBS\r\n' >"$demo/FILE_ID.DIZ"
zip -q c/FILES/ARCHIVE/NEWTOOL.ZIP FILE_ID.DIZ && rm FILE_ID.DIZ
rm c/FILES/ARCHIVE/UC2R3.EXE
show c/FILES/ARCHIVE/FILES.LST
run "$zetfl" FILELST ZETFL.CFG --dry-run
run "$zetfl" FILELST ZETFL.CFG
show c/FILES/ARCHIVE/FILES.LST
show c/FILES/UPLOAD/FILES.LST
run "$zetfl" ALL ZETFL.CFG
run "$zetfl" LOGON ZETFL.CFG Y
for f in c/LISTS/ALLFILES.TXT c/LISTS/NEWFILES.TXT c/TRIBBS/DISPLAY/dirs10.bbs; do
  if [ -f "$f" ]; then show "$f"; fi
done
printf '\n===== the packed master list =====\n'
unzip -l c/LISTS/ALLFILES.ZIP
unzip -z c/LISTS/ALLFILES.ZIP
run "$zetfl" EXECCMD ZETFL.CFG
untested="$(grep -c 'Error While compressing' ZETERROR.LOG || true)"
"$zetfl" --served-dirs ZETFL.CFG >served-dirs.conf || failed=1

say "" "ZetFL on the Night Owl BBS (the sample board, drive C: = $demo/c), in $demo:"
where FILELST c/FILES/ARCHIVE/FILES.LST
say "             NEWTOOL.ZIP added with its FILE_ID.DIZ, UC2R3.EXE dropped, sorted"
where "" c/FILES/UPLOAD/FILES.LST
say "             NEWGAME.ZIP and QEDIT4.ZIP added with their FILE_ID.DIZ"
where MKLIST c/LISTS/ALLFILES.TXT
where "" c/LISTS/ALLFILES.ZIP
where LASTUP c/LISTS/NEWFILES.TXT
where HTMLLIST c/WWW/INDEX.HTM
where SCREEN c/TRIBBS/DISPLAY/dirs10.bbs
where LOGON c/TRIBBS/DISPLAY/dirs20.bbs
where MAKEDIZ FILE_ID.DIZ
if [ "$untested" -eq 0 ]; then
  say "  EXECCMD    unzip -tq tested every ZIP of every area: all good"
else
  say "  ! EXECCMD  a test failed in $untested areas: see demo.log"
  failed=1
fi
where "" served-dirs.conf
say "             zetfl --served-dirs: the nginx locations of the site's file links"

# ZETFILE, the compact edition, on its own board in the older data layout.
old="$demo/oldmill"
mkdir -p "$old/c/LISTS" "$old/c/TRIBBS/DISPLAY"
"$repo/build/zetboard" --drive C="$old/c" "$repo/samples/compact/board.txt"
cp "$repo/samples/compact/ZETFL.CFG" "$old/"
cp "$repo"/samples/compact/{WELCOME.TXT,OLDMILL.DIZ,COMMENT.TXT} "$old/c/LISTS/"
cd "$old"
export ZETFL_DRIVE_C="$old/c"
zetfile="$repo/build/zetfile"
run "$zetfile" ALL ZETFL.CFG
run "$zetfile" DOWNLD ZETFL.CFG
for f in c/LISTS/OLDMILL.TXT c/LISTS/NEWFILES.TXT c/LISTS/DOWNLOAD.TXT c/TRIBBS/DISPLAY/dirs10.bbs; do
  if [ -f "$f" ]; then show "$f"; fi
done
printf '\n===== the packed master list of the Old Mill =====\n'
unzip -l c/LISTS/OLDMILL.ZIP
zipinfo -z c/LISTS/OLDMILL.ZIP | sed -n 1,3p

say "" "ZETFILE on the Old Mill BBS (the older data layout), in $old:"
where MKLIST c/LISTS/OLDMILL.TXT
where "" c/LISTS/OLDMILL.ZIP
where LASTUP c/LISTS/NEWFILES.TXT
where DOWNLD c/LISTS/DOWNLOAD.TXT
where SCREEN c/TRIBBS/DISPLAY/dirs10.bbs

say "" "What the commands showed, their run logs and the lists: $log"
say "The web site: open $demo/c/WWW/INDEX.HTM in a browser."
say "A caller's screen: $repo/build/screenview $demo/c/TRIBBS/DISPLAY/dirs20.bbs"
exit "$failed"
