#!/usr/bin/env python3
"""Checks every source file of the layered libraries against the link graph.

usage: check_layering.py SOURCE_ROOT LINK_GRAPH

LINK_GRAPH has one line per target: name|source folder|closure|sources, the
closure being every target and library the target reaches through its links
(itself included). Of a folder's .cpp files only those some target of this
build compiles are checked (the other system's backend files are checked by
that system's build); its headers always are. A folder holds one library (and perhaps the program built on it);
a file of it may include:
  - headers of its own folder, or of a folder whose library is in its closure;
  - <SDL...> only when SDL2 is in its closure, <GL/...> only when a GL target
    is, FreeType and fontconfig only when they are, <FL/...> only with FLTK;
  - operating-system headers only inside platform/.
Prints each breach and exits 1 when there is one.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
OS_HEADERS = re.compile(r'^(unistd\.h|fcntl\.h|spawn\.h|dirent\.h|pthread\.h|poll\.h|'
                        r'sys/.*|windows\.h|winbase\.h|winuser\.h|wingdi\.h|windowsx\.h|commctrl\.h|'
                        r'shlobj\.h|shellapi\.h|knownfolders\.h|objbase\.h|mmsystem\.h|timeapi\.h|'
                        r'io\.h|direct\.h)$', re.I)
# What a system header needs in the closure, by pattern.
NEEDS = [
    (re.compile(r'^SDL'), lambda c: any('SDL2' in x for x in c), 'SDL2'),
    (re.compile(r'^GL/'), lambda c: any(x.startswith('qv_gl_') for x in c), 'a GL target'),
    (re.compile(r'^(ft2build\.h|freetype/)'), lambda c: any('FREETYPE' in x for x in c), 'FreeType'),
    (re.compile(r'^fontconfig/'), lambda c: any('FONTCONFIG' in x for x in c), 'fontconfig'),
    (re.compile(r'^FL/'), lambda c: any('fltk' in x.lower() for x in c), 'FLTK'),
]


def read_graph(path):
    folders = {}  # folder -> (target, closure)
    built = {}  # folder -> names of the .cpp files this build compiles there
    for line in open(path, encoding='utf-8'):
        line = line.rstrip('\n')
        if not line:
            continue
        target, folder, closure, sources = line.split('|')
        closure = set(closure.split(';')) if closure else set()
        built.setdefault(folder, set()).update(os.path.basename(s) for s in sources.split(';') if s)
        # A folder's program (main.cpp beside its library) links more than
        # the library; the folder's files are held to the library's links.
        if folder in folders and folders[folder][0].startswith('quorvex_'):
            continue
        folders[folder] = (target, closure)
    return folders, built


def main(root, graph_path):
    folders, built = read_graph(graph_path)
    breaches = []
    for folder, (target, closure) in sorted(folders.items()):
        base = os.path.join(root, folder)
        for name in sorted(os.listdir(base)):
            if not name.endswith(('.cpp', '.h')):
                continue
            if name.endswith('.cpp') and name not in built[folder]:
                continue
            rel = os.path.join(folder, name)
            text = open(os.path.join(base, name), encoding='utf-8').read()
            for kind, header in INCLUDE.findall(text):
                if kind == '"':
                    owner_folder = os.path.dirname(header)
                    if owner_folder == folder:
                        continue
                    owner = folders.get(owner_folder)
                    if owner is None:
                        breaches.append(f'{rel}: includes "{header}", outside every layered library')
                    elif owner[0] not in closure:
                        breaches.append(f'{rel} ({target}): includes "{header}" of {owner[0]}, '
                                        'which it does not link')
                    continue
                if OS_HEADERS.match(header) and not folder.startswith('platform'):
                    breaches.append(f'{rel}: includes <{header}>; OS headers stay in platform/')
                for pattern, allowed, what in NEEDS:
                    if pattern.match(header) and not allowed(closure):
                        breaches.append(f'{rel} ({target}): includes <{header}> without linking {what}')
    for breach in breaches:
        print(breach)
    print(f'{len(folders)} folders checked, {len(breaches)} breaches')
    return 1 if breaches else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
