"""Prints the median of every benchmark and the ratios that the targets name.

Reads Google Benchmark's JSON files, and the start-up medians that
startup_bench writes in the same form (the time to drawn as real_time, the
CPU as cpu_time, the peak memory as peak_mib, and for Windows programs
under Wine the wineserver's CPU beside it), and the memory growth that the
Windows bench programs write (KiB per 100 runs as real_time).
"""
import json
import sys

RATIOS = [
    # (label, numerator, denominator, figure compared)
    ("Lotto game / floor (target 1.3)", "BM_DrawPickSet/0",
     "BM_LottoFloor_OneClockReadSixGeneratorSteps", "real_time"),
    ("20 games + Clear / 20 labels (target 2)", "BM_TwentyGamesThenClear/0",
     "BM_TwentyLabelsFloor", "real_time"),
    ("20 games + Clear, 10,000 runs / 1,000 runs (steady 1)",
     "BM_TwentyGamesThenClearAtFixedRuns/0/iterations:10000/repeats:3",
     "BM_TwentyGamesThenClearAtFixedRuns/0/iterations:1000/repeats:3", "real_time"),
    ("start-up to drawn / text window (target 1.10)", "start-up/drawmate-zuvivad",
     "start-up/minimal_text_window", "real_time"),
    ("start-up CPU / text window (target 1.15)", "start-up/drawmate-zuvivad",
     "start-up/minimal_text_window", "cpu_time"),
    ("start-up peak memory / text window (target 1.05)", "start-up/drawmate-zuvivad",
     "start-up/minimal_text_window", "peak_mib"),
    ("Windows start-up to drawn / Win32 window", "start-up/drawmate-zuvivad.exe",
     "start-up/minimal_window.exe", "real_time"),
    ("Windows start-up CPU / Win32 window", "start-up/drawmate-zuvivad.exe",
     "start-up/minimal_window.exe", "cpu_time"),
    ("Windows start-up CPU + wineserver / Win32 window", "start-up/drawmate-zuvivad.exe",
     "start-up/minimal_window.exe", "cpu_with_server_ms"),
    ("Windows start-up peak memory / Win32 window", "start-up/drawmate-zuvivad.exe",
     "start-up/minimal_window.exe", "peak_mib"),
    # Against the window with the same controls, menu bar, icon and picture.
    ("Windows start-up to drawn / like-for-like window", "start-up/drawmate-zuvivad.exe",
     "start-up/minimal_controls_window.exe", "real_time"),
    ("Windows start-up CPU / like-for-like window", "start-up/drawmate-zuvivad.exe",
     "start-up/minimal_controls_window.exe", "cpu_time"),
    ("Windows peak memory / like-for-like (target 1.05)", "start-up/drawmate-zuvivad.exe",
     "start-up/minimal_controls_window.exe", "peak_mib"),
    ("audit peak memory, 10^7 / 10^5 games (target 1)", "audit/1e+07 games of each kind",
     "audit/1e+05 games of each kind", "peak_mib"),
    # The page in Chromium against a static copy of itself and plain divs.
    ("web load to window painted / static page (target 1.25)", "web/load to window painted",
     "web/load to window painted, static page", "real_time"),
    ("web load to ready for input / static page (target 1.25)", "web/load to ready for input",
     "web/load to ready for input, static page", "real_time"),
    ("web 20 games + Clear / 20 divs (target 1.5)", "web/20 games + Clear",
     "web/20 divs added and removed", "real_time"),
]

# The memory that a program keeps per 100 runs of one task, once warmed up
# (bench/win32/memory_growth): the window's, with its target, and the least
# program that grows as the window grew under Wine, with and without a font.
GROWTH = [
    # (label, name)
    ("Windows window, 20 games + Clear (target below 1)", "memory/window, 20 games + Clear"),
    ("  19 bare statics given a font", "memory/19 statics given a font"),
    ("  19 bare statics given no font", "memory/19 statics given no font"),
]

medians = {}
growths = {}
for path in sys.argv[1:]:
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("aggregate_name") == "median":
                medians[b["run_name"]] = b
            elif b.get("aggregate_name") == "growth":
                growths[b["run_name"]] = b

print("\nmedians:")
for name, b in medians.items():
    label = b.get("label", "")
    if "pdf_bytes" in b:
        label += f" pdf {b['pdf_bytes']:.0f} bytes"
    if "client_objects" in b:
        label += f", {b['client_objects']:.0f} objects in the client area at the end"
    print(f"  {name:<45} {b['real_time']:12.1f} {b['time_unit']}  {label}")
print("ratios:")
for label, a, b, figure in RATIOS:
    if figure in medians.get(a, {}) and figure in medians.get(b, {}):
        print(f"  {label:<50} {medians[a][figure] / medians[b][figure]:7.2f}")
if growths:
    print("memory growth per 100 runs after the first 100 (KiB of working set; heap bytes):")
    for label, name in GROWTH:
        if name in growths:
            g = growths[name]
            print(f"  {label:<50} {g['real_time']:7.1f}  {g['heap_bytes_per_100']:+9.0f}")
