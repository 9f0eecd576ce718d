#!/usr/bin/env python3
"""Checks the shape of the source tree under SRC (default: src/ beside this script).

- Layers point down: no #include from a folder to one of a higher layer, and
  no cycle among the folders.
- No header includes itself through others, and no two files of one folder
  need each other (a .h and its .cpp count as one), except in platform, whose
  file service is one table implemented across its files.
- No std::filesystem and no POSIX header outside platform.
- No command word is compared below the dispatcher: OptionWord is read only
  in app, and no command word is compared as a literal outside app.

Prints every finding and a count of each kind; exits 1 when there is one.
"""
import os
import re
import sys

LAYERS = [
    ["platform"],
    ["frame"],
    ["config"],
    ["tribbs"],
    ["lists"],
    ["html", "archive"],
    ["screens"],
    ["filelst", "execcmd", "compact"],
    ["app"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}

POSIX_HEADERS = ("unistd.h", "fcntl.h", "dirent.h", "termios.h", "poll.h", "pwd.h", "grp.h",
                 "spawn.h", "signal.h", "pthread.h", "glob.h", "fnmatch.h", "utime.h", "sys/")

# Literals that are a command word but are compared as something else.
WORD_LITERALS_ALLOWED = {
    ("archive/archive_list.cpp", "EXECCMD"),  # an ARCCMD value that names no archiver
    ("screens/screen_level.cpp", "ALL"),      # SECLEVEL=ALL, the system's level
}


def read_sources(src):
    files = {}
    for folder, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as text:
                    files[os.path.relpath(path, src).replace(os.sep, "/")] = text.read()
    return files


def includes(text):
    return re.findall(r'^\s*#\s*include\s+"([^"]+)"', text, re.M)


def cycles(graph):
    """Strongly connected components of more than one node (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in graph.get(node, ()):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def folder_of(path):
    return path.split("/")[0]


def unit_of(path):
    return path[:-4] + ".h" if path.endswith(".cpp") else path


def command_words(files):
    words = set()
    for path, text in files.items():
        if folder_of(path) == "app":
            words.update(re.findall(r'\.word\s*=\s*"([^"]+)"', text))
    return words


def check(src):
    files = read_sources(src)
    findings = {"arrow": [], "cycle": [], "platform call": [], "command word": []}

    folders, headers, units = {}, {}, {}
    for path, text in files.items():
        here = folder_of(path)
        for target in includes(text):
            there = folder_of(target)
            if target not in files or there not in RANK or here not in RANK:
                continue
            if RANK[there] > RANK[here]:
                findings["arrow"].append(f"{path} includes {target}: {here} is below {there}")
            if there != here:
                folders.setdefault(here, set()).add(there)
            if path.endswith(".h"):
                headers.setdefault(path, set()).add(target)
            if there == here and here != "platform" and unit_of(target) != unit_of(path):
                units.setdefault(unit_of(path), set()).add(unit_of(target))
    for kind, graph in (("folders", folders), ("headers", headers), ("files of one folder", units)):
        for component in cycles(graph):
            findings["cycle"].append(f"{kind} need each other: {' '.join(component)}")

    words = command_words(files)
    for path, text in files.items():
        here = folder_of(path)
        if here != "platform":
            for header in re.findall(r'^\s*#\s*include\s+<([^>]+)>', text, re.M):
                if header == "filesystem" or header.startswith(POSIX_HEADERS):
                    findings["platform call"].append(f"{path} includes <{header}>")
            if "std::filesystem" in text:
                findings["platform call"].append(f"{path} uses std::filesystem")
        if here == "app":
            continue
        for number, line in enumerate(text.splitlines(), 1):
            code = line.split("//")[0]
            if "OptionWord" in code and path != "frame/run_state.h":
                findings["command word"].append(f"{path}:{number} reads OptionWord")
            for word in re.findall(r'(?:==|!=)\s*"([^"]+)"|"([^"]+)"\s*(?:==|!=)', code):
                word = word[0] or word[1]
                if word in words and (path, word) not in WORD_LITERALS_ALLOWED:
                    findings["command word"].append(f"{path}:{number} compares \"{word}\"")

    total = sum(len(found) for found in findings.values())
    for found in findings.values():
        for line in found:
            print(line)
    print(f"{total} findings: " + ", ".join(f"{len(found)} {kind}" for kind, found in findings.items()))
    return total


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "src")
    sys.exit(1 if check(source) else 0)
