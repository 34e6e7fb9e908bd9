#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
"""Times the web page in headless Chromium, served from 127.0.0.1: from the
start of the navigation to the first calculation's lines painted (the page
loaded, its core ready, both lists chosen and "Cacular" clicked by a script
in the page), against the same for bench/web_floor.html, a page with one
label and one button. A first visit fetches everything again (no cache, no
service worker); a repeat visit is served by the page's service worker,
installed by a visit before them. Each is alternated with the floor.
Prints the medians in milliseconds.

    /usr/bin/python3 bench/web_bench.py PAGE_DIR [RUNS]
"""
import functools
import http.server
import os
import shutil
import statistics
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

# Runs at the start of every document, before the page's own scripts.
MEASURE = """
(() => {
  const go = () => {
    for (const [id, entry] of [["cbo_Carga", "Choque Moderado"], ["cbo_Impulsor", "Motor Electrico"]]) {
      const list = document.getElementById(id);
      if (list) list.value = entry;
    }
    document.getElementById("cmd_Calcular").click();
    // Shown: once the frame after the click has been painted.
    requestAnimationFrame(() => setTimeout(() => {
      window.rolviaShown = [performance.now(), document.getElementById("lbl_FS").textContent];
    }, 0));
  };
  const ready = () => document.documentElement.dataset.core === "ready";
  addEventListener("load", () => {
    if (ready()) return go();
    new MutationObserver((_, observer) => {
      if (ready()) { observer.disconnect(); go(); }
    }).observe(document.documentElement, {attributes: true, attributeFilter: ["data-core"]});
  });
})();
"""


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass


def main(page, runs):
    site = tempfile.mkdtemp(prefix="rolvia-bench-")
    profile = tempfile.mkdtemp(prefix="rolvia-chromium-")
    try:
        shutil.copytree(page, os.path.join(site, "page"))
        shutil.copy(os.path.join(os.path.dirname(__file__), "web_floor.html"), site)
        server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Quiet, directory=site))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        base = f"http://127.0.0.1:{server.server_address[1]}/"

        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ["--headless", "--disable-gpu", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", f"--user-data-dir={profile}", "--window-size=1100,900"]:
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        try:
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": MEASURE})
            origin = base.rstrip("/")

            def forget():
                driver.execute_cdp_cmd("Storage.clearDataForOrigin", {
                    "origin": origin,
                    "storageTypes": "local_storage,service_workers,cache_storage"})

            def shown(url):
                driver.get(url)
                at, text = WebDriverWait(driver, 30).until(
                    lambda d: d.execute_script("return window.rolviaShown"))
                if text != "FS= 1.3":
                    raise SystemExit(f"{url} showed {text!r}, not the calculation")
                return at

            times = {"page": [], "floor": [], "repeat": [], "repeat_floor": []}
            # First visits: nothing kept, and no service worker answers.
            driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
            for run in range(runs + 1):  # the first of each warms Chromium up
                forget()
                page_ms = shown(base + "page/")
                floor_ms = shown(base + "web_floor.html")
                if run > 0:
                    times["page"].append(page_ms)
                    times["floor"].append(floor_ms)
            # Repeat visits, once a visit has installed the service worker.
            forget()
            driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": False})
            shown(base + "page/")
            driver.execute_async_script(
                "navigator.serviceWorker.ready.then(() => arguments[0]())")
            for run in range(runs + 1):
                page_ms = shown(base + "page/")
                if not driver.execute_script("return navigator.serviceWorker.controller"):
                    raise SystemExit("the repeat visit was not served by the service worker")
                floor_ms = shown(base + "web_floor.html")
                if run > 0:
                    times["repeat"].append(page_ms)
                    times["repeat_floor"].append(floor_ms)
        finally:
            driver.quit()
        server.shutdown()
    finally:
        shutil.rmtree(site, ignore_errors=True)
        shutil.rmtree(profile, ignore_errors=True)
    median = {name: statistics.median(values) for name, values in times.items()}
    print(f"page_ms {median['page']:.1f} floor_ms {median['floor']:.1f} "
          f"ratio {median['page'] / median['floor']:.2f} "
          f"repeat_ms {median['repeat']:.1f} repeat_floor_ms {median['repeat_floor']:.1f} "
          f"repeat_ratio {median['repeat'] / median['repeat_floor']:.2f}")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 21)
