#!/usr/bin/env bash
# Checks that the folders of the program form one order of layers: a file includes only headers
# of its own folder and of the folders before it, a folder's CMakeLists.txt links only to the
# libraries of the folders before it, and the two front ends, the window (ui/) and the command
# line (tools/), never reach into each other. The order below, lowest first, is the one place
# it is written; docs/architecture.md draws it.
# Usage: scripts/check-layers.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

exec python3 - <<'PY'
import os, re, sys

# folder: library (lowest first)
LAYERS = [
    ("base", "zandolor_base"),
    ("core", "zandolor_core"),
    ("session", "zandolor_session"),
    ("lib/permanence", "zandolor_permanence"),
    ("lib/figures", "zandolor_figures"),
    ("lib/engine", "zandolor_engine"),
    ("lib/analyse", "zandolor_analyse"),
    ("lib/systems", "zandolor_systems"),
    ("lib/output", "zandolor_output"),
    ("lib/evaluation", "zandolor_evaluation"),
    ("ui/common", "zandolor_ui_common"),
    ("ui/modules", "zandolor_ui_modules"),
    ("ui/session", "zandolor_ui_session"),
    ("ui/statistics", "zandolor_ui_statistics"),
    ("ui/signals", "zandolor_ui_signals"),
    ("ui/evaluation/report", "zandolor_ui_evaluation_report"),
    ("ui/evaluation", "zandolor_ui_evaluation"),
    ("ui/systems", "zandolor_ui_systems"),
    ("ui/card", "zandolor_ui_card"),
    ("ui/main", "zandolor_ui_main"),
    ("app", "zandolor"),
    ("tools/replay/cli", "zandolor_replay_cli"),
    ("tools/replay/commands", "zandolor_replay_commands"),
    ("tools/replay", "zandolor_replay_lib"),
]
FRONT_ENDS = [("ui/", "app/"), ("tools/",)]
rank = {folder: i for i, (folder, _) in enumerate(LAYERS)}
by_library = {lib: folder for folder, lib in LAYERS}

def folder_of(path):
    best = None
    for folder, _ in LAYERS:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best

def front_end(folder):
    for i, prefixes in enumerate(FRONT_ENDS):
        if any((folder + "/").startswith(p) for p in prefixes):
            return i
    return None

def allowed(own, used):
    if rank[used] > rank[own]:
        return False
    a, b = front_end(own), front_end(used)
    return a is None or b is None or a == b

faults = []
roots = sorted({f.split("/")[0] for f, _ in LAYERS})
for root in roots:
    for dirpath, _, names in os.walk(root):
        for name in names:
            path = os.path.join(dirpath, name)
            own = folder_of(dirpath)
            if name.endswith((".h", ".cpp")):
                if own is None:
                    faults.append(f"{path}: a folder that is no layer (add it to the order here)")
                    continue
                for n, line in enumerate(open(path, encoding="utf-8"), 1):
                    m = re.match(r'#include "([a-z/]+)/[A-Za-z0-9_]+\.h"', line)
                    if not m:
                        continue
                    used = folder_of(m.group(1))
                    if used is None:
                        continue  # tests/, generated headers
                    if not allowed(own, used):
                        faults.append(f"{path}:{n}: {own}/ includes {m.group(0)[10:-1]}, above it or in the other front end")
            elif name == "CMakeLists.txt" and own is not None:
                for n, line in enumerate(open(path, encoding="utf-8"), 1):
                    for lib in re.findall(r"\b(zandolor_[a-z_]+)\b", line):
                        used = by_library.get(lib)
                        if used and used != own and not allowed(own, used):
                            faults.append(f"{path}:{n}: {own}/ links {lib}, above it or in the other front end")

for f in faults:
    print(f)
if faults:
    print(f"{len(faults)} include(s) or link(s) run up a layer or across the front ends", file=sys.stderr)
    sys.exit(1)
print("The layers " + " < ".join(f for f, _ in LAYERS) + " include and link only downward.")
PY
