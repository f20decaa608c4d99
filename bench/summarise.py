"""Prints the median of every benchmark and the ratios that the targets name."""
import json
import sys

RATIOS = [
    # (label, numerator, denominator)
    ("Lotto game / floor (target 1.3)", "BM_DrawPickSet/0", "BM_LottoFloor_ClockThenSevenDependentValues"),
    ("20 games + Clear / 20 labels (target 2)", "BM_TwentyGamesThenClear/0", "BM_TwentyLabelsFloor"),
]

medians = {}
for path in sys.argv[1:]:
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("aggregate_name") == "median":
                label = b.get("label", "")
                if "pdf_bytes" in b:
                    label += f" pdf {b['pdf_bytes']:.0f} bytes"
                medians[b["run_name"]] = (b["real_time"], b["time_unit"], label)

print("\nmedians:")
for name, (t, unit, label) in medians.items():
    print(f"  {name:<45} {t:12.1f} {unit}  {label}")
print("ratios:")
for label, a, b in RATIOS:
    if a in medians and b in medians:
        print(f"  {label:<45} {medians[a][0] / medians[b][0]:12.2f}")
