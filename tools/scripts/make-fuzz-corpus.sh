#!/usr/bin/env bash
# Writes the fuzz targets' seed inputs under tests/fuzz/corpus/ from the two
# sample boards as zetboard builds them (the current data layout and the
# compact edition's older one) and their configurations.
#   make-fuzz-corpus.sh [BUILD_DIR]   (after a build; BUILD_DIR: build/)
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$repo/build}" && pwd)"
corpus="$repo/tests/fuzz/corpus"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$build/zetboard" --drive C="$work/current" "$repo/samples/board/board.txt" >/dev/null
"$build/zetboard" --drive C="$work/older" "$repo/samples/compact/board.txt" >/dev/null

rm -rf "$corpus"
mkdir -p "$corpus"/{config_lines,files_lst,board_records,drop_file,dos_path,zetcmd_line,file_id_diz}_fuzz
cp "$repo/samples/ZETFL.CFG" "$corpus/config_lines_fuzz/sample.cfg"
cp "$repo/samples/compact/ZETFL.CFG" "$corpus/config_lines_fuzz/compact.cfg"
cp "$work/current/TRIBBS/NODE1/TRIBBS.SYS" "$corpus/drop_file_fuzz/node1.sys"

python3 - "$work" "$corpus" <<'PY'
import pathlib, struct, sys

work, corpus = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
def write(target, name, data):
    (corpus / target / name).write_bytes(data)

# A board: [system length][access length][SYSDAT1.DAT][USERS.SPF][FAREA.DAT]
def board_input(layout, record_size, areas_kept=None):
    board = work / layout / "TRIBBS"
    system = (board / "SYSDAT1.DAT").read_bytes()
    spf = board / "MWORK/USERS.SPF"
    access = spf.read_bytes() if spf.exists() else b""
    areas = (board / "MWORK/FAREA.DAT").read_bytes()
    if areas_kept is not None:
        areas = areas[:areas_kept * record_size]
    return struct.pack("<HH", len(system), len(access)) + system + access + areas

write("board_records_fuzz", "current", board_input("current", 4096))
write("board_records_fuzz", "current-two-areas", board_input("current", 4096, 2))
write("board_records_fuzz", "older", board_input("older", 1280))

dos_paths = []
for layout in ("current", "older"):
    for number, lst in enumerate(sorted((work / layout).rglob("FILES.LST"))):
        text = lst.read_bytes()
        write("files_lst_fuzz", f"{layout}-{number}.lst", text)
        # An entry's description lines as the FILE_ID.DIZ of its archive.
        entries = []
        for line in text.split(b"\r\n"):
            if line.startswith(b" ") and entries:
                entries[-1].append(line[31:].strip())
            elif line:
                entries.append([line[31:].strip()])
        for index, lines in enumerate(e for e in entries if len(e) > 1):
            if layout == "current" and index < 2:
                write("file_id_diz_fuzz", f"{number}-{index}.diz", b"\r\n".join(lines) + b"\r\n")
        if layout == "current":
            dos_paths.append("C:\\" + str(lst.relative_to(work / layout)).replace("/", "\\"))

dos_paths += ["c:\\tribbs\\mwork\\farea.dat", "C:\\FILES\\..\\TRIBBS\\SYSDAT1.DAT", "D:\\README.TXT",
              "FILES\\util.txt", "C:files\\MIXED.TXT", "\\TMP", "Z:\\TMP\\..\\..\\X"]
for index, path in enumerate(dos_paths):
    write("dos_path_fuzz", f"{index}.path", path.encode("cp437"))

lines = ["@ECHO OFF", "PKZIP.EXE -a C:\\LISTS\\ALLFILES.ZIP C:\\LISTS\\ALLFILES.TXT > NUL",
         "ARJ.EXE a -e C:\\LISTS\\ALLFILES.ARJ C:\\LISTS\\ALLFILES.TXT >>C:\\LISTS\\ARJ.LOG",
         "LHA.EXE a C:\\LISTS\\ALLFILES.LZH C:\\LISTS\\ALLFILES.TXT <NUL", "CD \\TRIBBS", "C:",
         "ECHO. >ZETEXEC.LOG"]
for index, line in enumerate(lines):
    write("zetcmd_line_fuzz", f"{index}.line", line.encode("cp437"))
PY
echo "Seeds written under $corpus"
