"""The page's speed in a real Chromium, each figure beside a floor of the same
look that runs no program:

- loading, to the window painted and to ready for input, against a static copy
  of the page (the same controls, menu bar and flag, the same CSS and
  pictures, taken from the running page itself, with its scripts and the
  fetching ahead of its code removed);
- 20 games then Clear, laid out as a paint needs them, against 20 plain divs
  added to the same page and removed again;
- the whole page as it is transferred, each file gzipped.

Writes the medians in Google Benchmark's JSON form, for bench/summarise.py:

    page_bench.py SITE_FOLDER OUT.json [--loads N] [--repetitions N]
"""
import argparse
import gzip
import json
import os
import re
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "support"))
import chromium_page  # noqa: E402

# Run in every document before its own scripts: when the window's controls
# first exist, and the paint of the largest thing on the page (the window,
# with its flag), both in milliseconds since the navigation began.
TIMING_SCRIPT = """
(() => {
  const t = (window.__benchTiming = {controls: null, painted: null, loaded: null});
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) t.painted = entry.renderTime || entry.startTime;
  }).observe({type: 'largest-contentful-paint', buffered: true});
  const seen = () => {
    if (t.controls === null && document.getElementById('cmdDoQuickPick')) {
      t.controls = performance.now();
    }
  };
  new MutationObserver(seen).observe(document, {childList: true, subtree: true});
  window.addEventListener('DOMContentLoaded', () => { seen(); t.loaded = performance.now(); });
})();
"""

# What "ready for input" is on either page: its document parsed and its
# controls there (on the program's page, main has made and wired them).
READY = ("(() => { const t = window.__benchTiming;"
         " return t && t.controls !== null && t.loaded !== null && t.painted !== null"
         " ? {ready: Math.max(t.controls, t.loaded), painted: t.painted} : null; })()")


def static_copy(page):
    """The running page as a static document: no script, no policy for one."""
    # What the program set as properties (the chosen game, the count's text)
    # becomes markup, so that the copy shows it too.
    html = page.evaluate("""(() => {
      for (const e of document.querySelectorAll('input')) e.toggleAttribute('checked', e.checked);
      for (const e of document.querySelectorAll('textarea')) e.textContent = e.value;
      return document.documentElement.outerHTML;
    })()""")
    html = re.sub(r"<script\b.*?</script>", "", html, flags=re.S)
    # Nor does it fetch the program's code ahead, which the program's page does
    # for the program alone: a copy that fetched it would load more than a page
    # without a program, and the program would seem the faster beside it.
    html = re.sub(r"<link rel=\"preload\"[^>]*as=\"(?:script|fetch)\"[^>]*>", "", html)
    # Its controls carry the places the program gave them as style attributes,
    # which the page's policy keeps to its script; the copy has no policy.
    html = re.sub(r"<meta http-equiv=\"Content-Security-Policy\"[^>]*>", "", html)
    return "<!DOCTYPE html>\n" + html


def load_times(page, url):
    page.navigate(url)
    return page.wait_for(READY, timeout=20)


# One run of 20 games and Clear, and one of the floor's 20 divs, each repeated
# `times` over in one task; each step is laid out before the next (reading a
# size forces the layout that a paint needs), as a user sees every step.
TWENTY_GAMES = """
((times) => {
  const go = document.getElementById('cmdDoQuickPick'), clear = document.getElementById('cmdClear');
  const client = document.getElementById('clientArea');
  const start = performance.now();
  for (let i = 0; i < times; ++i) {
    go.click();
    void client.offsetHeight;
    clear.click();
    void client.offsetHeight;
  }
  return (performance.now() - start) / times;
})
"""
TWENTY_DIVS = """
((times) => {
  const client = document.getElementById('clientArea');
  const start = performance.now();
  for (let i = 0; i < times; ++i) {
    const added = [];
    for (let k = 0; k < 20; ++k) {
      const div = document.createElement('div');
      div.textContent = '7  -  14  -  21  -  28  -  35  -  42';
      client.appendChild(div);
      added.push(div);
    }
    void client.offsetHeight;
    for (const div of added) div.remove();
    void client.offsetHeight;
  }
  return (performance.now() - start) / times;
})
"""


def transferred_size(server_requests, site):
    """Each file the page asked for, gzipped at the level a server would use."""
    total = 0
    for path in sorted(set(p.split("?")[0] for p in server_requests)):
        name = path.lstrip("/") or "index.html"
        file = os.path.join(site, name)
        if os.path.isfile(file):
            with open(file, "rb") as f:
                total += len(gzip.compress(f.read(), compresslevel=9))
    return total


def median_entry(name, values, unit, **extra):
    return {"name": f"{name}_median", "run_name": name, "run_type": "aggregate",
            "aggregate_name": "median", "real_time": statistics.median(values),
            "cpu_time": statistics.median(values), "time_unit": unit, **extra}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("out")
    parser.add_argument("--loads", type=int, default=40)
    parser.add_argument("--repetitions", type=int, default=15)
    arguments = parser.parse_args()
    reason = chromium_page.chromium_available()
    if reason:
        print(f"  not run: {reason}")
        return 0

    work = tempfile.mkdtemp(prefix="drawmate-page-bench-")
    site = os.path.join(work, "site")
    shutil.copytree(arguments.site, site)
    loads = {"program": {"painted": [], "ready": []}, "floor": {"painted": [], "ready": []}}
    runs = {"program": [], "floor": []}
    try:
        with chromium_page.StaticServer(site) as server, chromium_page.Chromium() as browser:
            page = browser.new_page()
            # Both pages come from the server at every load: the service
            # worker's store would answer the program's page alone.
            page.send("Network.enable")
            page.send("Network.setBypassServiceWorker", bypass=True)
            page.send("Network.setCacheDisabled", cacheDisabled=True)
            page.on_new_document(TIMING_SCRIPT)

            load_times(page, server.url("index.html"))
            with open(os.path.join(site, "floor.html"), "w") as f:
                f.write(static_copy(page))
            size = transferred_size(server.requests, site)

            # Loads alternate between the two pages, so that a slow spell of the
            # machine falls on both alike.
            for _ in range(arguments.loads):
                for name, path in (("program", "index.html"), ("floor", "floor.html")):
                    times = load_times(page, server.url(path))
                    loads[name]["painted"].append(times["painted"])
                    loads[name]["ready"].append(times["ready"])

            load_times(page, server.url("index.html"))
            page.evaluate("document.getElementById('hsbHowMany').focus()")
            page.key("End")
            count = page.evaluate("document.getElementById('hsbHowMany').getAttribute('aria-valuenow')")
            if count != "20":
                raise RuntimeError(f"the count stands at {count}, not 20")
            # One run shows twenty games, each row a game, before Clear.
            page.evaluate("document.getElementById('cmdDoQuickPick').click()")
            rows = page.evaluate(
                "[...document.querySelectorAll('[id^=lblSet]')]"
                ".filter(r => !r.hidden && r.textContent.trim() !== '').length")
            page.evaluate("document.getElementById('cmdClear').click()")
            if rows != 20:
                raise RuntimeError(f"a run showed {rows} games, not 20")
            page.evaluate(f"({TWENTY_GAMES})(5)")  # warm up
            page.evaluate(f"({TWENTY_DIVS})(5)")
            for _ in range(arguments.repetitions):
                runs["program"].append(page.evaluate(f"({TWENTY_GAMES})(50)"))
                runs["floor"].append(page.evaluate(f"({TWENTY_DIVS})(50)"))
            errors = page.errors()
            if errors:
                raise RuntimeError(f"the page reported errors: {errors}")
    finally:
        shutil.rmtree(work, ignore_errors=True)

    benchmarks = [
        median_entry("web/load to window painted", loads["program"]["painted"], "ms"),
        median_entry("web/load to window painted, static page", loads["floor"]["painted"], "ms"),
        median_entry("web/load to ready for input", loads["program"]["ready"], "ms"),
        median_entry("web/load to ready for input, static page", loads["floor"]["ready"], "ms"),
        median_entry("web/20 games + Clear", runs["program"], "ms"),
        median_entry("web/20 divs added and removed", runs["floor"], "ms"),
        {"name": "web/page gzipped", "run_name": "web/page gzipped", "run_type": "aggregate",
         "aggregate_name": "median", "real_time": size / 1000, "cpu_time": size / 1000,
         "time_unit": "KB", "label": "target at most 100 KB"},
    ]
    with open(arguments.out, "w") as f:
        json.dump({"benchmarks": benchmarks}, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
