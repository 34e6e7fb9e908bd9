#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
"""The web page in headless Chromium, through Selenium: what a user of the
desktop window finds there, in an English and a Spanish browser, on a phone
and from a file on disk.

    ROLVIA_PAGE=build/test/web /usr/bin/python3 tests/web/page_test.py

Runs on Debian's own Python, which has python3-selenium, with Debian's
chromium and chromium-driver. The page is served from 127.0.0.1 on a free
port for the length of the run.
"""
import functools
import http.server
import math
import os
import re
import shutil
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

PAGE = os.environ.get("ROLVIA_PAGE", "build/test/web")
# The No. 80 table's data, which the desktop's picture is drawn from.
CSV = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../resources/tn80_ratings.csv")
# The program's icon, which is the page's favicon.
ICON = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                    "../../resources/icons/org.rolvia.Rolvia.svg")
# axe-core's script, which install_axe.sh puts in the test build; without
# it the audit is skipped, except in CI.
AXE = os.environ.get("ROLVIA_AXE", "")

# The result labels in the order the calculation fills them, and the lines
# of the default boxes with "Choque Moderado" and "Motor Electrico".
STEPS = ["lbl_FS", "lbl_Pd", "lbl_i", "lbl_z2", "lbl_nr", "lbl_D1", "lbl_D2", "lbl_L",
         "lbl_C", "lbl_Cin", "lbl_L_"]
DEFAULT_LINES = ["FS= 1.3", "PD = 6.50", "i =2.31", "Z2= 46.00", "NR= 326.09", "D1= 3.20",
                 "D2= 7.33", "L= 114.00", "C= 40.29", "Cin= 20.14", "L_= 57.00"]
PLACEHOLDERS = {"lbl_Pd": "= PD", "lbl_i": "= i", "lbl_z2": "= z2", "lbl_nr": "= NR",
                "lbl_D1": "= D1", "lbl_D2": "= D2", "lbl_L": "= L", "lbl_C": "= C",
                "lbl_Cin": "= Cin", "lbl_L_": "= L_", "lbl_FS": "=FS"}
# The page's focus order, its order on the screen at every width, which for
# the page replaces the desktop's Tab stops.
TAB_ORDER = ["txt_ne", "txt_ns", "txt_Pm", "cbo_Carga", "cbo_Impulsor", "txt_Z1", "txt_Paso",
             "cmd_Calcular", "cmd_Tabla", "cmd_Cadena", "cmd_Enlace"]
# The unit beside each box and after each result line's number, while Pm is
# in hp and Paso in inches; i and FS have none.
UNITS = {"txt_ne": "rpm", "txt_ns": "rpm", "txt_Pm": "hp", "txt_Z1": "dientes",
         "txt_Paso": "pulg", "lbl_Pd": "hp", "lbl_z2": "dientes", "lbl_nr": "rpm",
         "lbl_D1": "pulg", "lbl_D2": "pulg", "lbl_L": "pasos", "lbl_C": "pasos",
         "lbl_Cin": "pulg", "lbl_L_": "pulg"}
# What "Elegir cadena" shows alone before a calculation, and after one that stopped.
NO_CALCULATION = ("Todavía no hay ningún cálculo. Pulse «Cacular» en la ventana principal: la "
                  "cadena se elige con los resultados del último cálculo completo.")
FAILED_CALCULATION = ("El último cálculo se detuvo en un error. Corrija el dato y pulse "
                      "«Cacular» de nuevo: la cadena se elige con los resultados de un cálculo "
                      "completo.")
# Why "Imprimir" waits, which the dialog says below either.
PRINT_WAITS = ("La hoja de diseño, para imprimirla o guardarla en PDF, espera a un cálculo "
               "completo: pulse «Cacular» en la ventana principal.")
# Where the page may be wider than the screen: inside the tables' own scrolling.
OVERFLOW = """
    const wide = [...document.querySelectorAll('body *')]
      .filter(e => e.getClientRects().length && !e.closest('.table-scroll, .sizes-scroll'))
      .filter(e => e.getBoundingClientRect().right > innerWidth + 0.5)
      .map(e => e.id || e.className || e.tagName);
    return [document.documentElement.scrollWidth, wide];"""
# The page's width inside any scroll bar, which OVERFLOW's must not pass.
WIDTH = "return document.documentElement.clientWidth"
# Each visible text in an element against the background it is drawn on.
COLOURS = """
    const rgb = (c) => c.match(/[\\d.]+/g).slice(0, 3).map(Number);
    const background = (e) => {
      for (; e; e = e.parentElement) {
        const c = getComputedStyle(e).backgroundColor;
        if (!/rgba\\(.*, 0\\)$/.test(c) && c !== 'transparent') return rgb(c);
      }
      return [255, 255, 255];
    };
    return [...document.querySelectorAll(arguments[0])]
      .map(e => [e.id || e.textContent, rgb(getComputedStyle(e).color), background(e)]);"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    requested = []

    def log_message(self, format, *args):
        QuietHandler.requested.append(self.path)


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def chromium(language="en-US", extra=(), prefs=None, strategy=None):
    options = webdriver.ChromeOptions()
    if strategy:
        options.page_load_strategy = strategy
    options.binary_location = "/usr/bin/chromium"
    profile = tempfile.mkdtemp(prefix="rolvia-chromium-")
    arguments = ["--headless", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--user-data-dir={profile}", "--window-size=1100,900",
                 f"--accept-lang={language}", *extra]
    if os.geteuid() == 0:
        arguments.append("--no-sandbox")  # Chromium refuses to run as root without it
    for argument in arguments:
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": language, **(prefs or {})})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.rolvia_profile = profile
    return driver


def close(driver):
    driver.quit()
    shutil.rmtree(driver.rolvia_profile, ignore_errors=True)


def relative_luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(foreground, background):
    lighter, darker = sorted((relative_luminance(foreground), relative_luminance(background)),
                             reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class PageCase(unittest.TestCase):
    language = "en-US"
    extra = ()
    prefs = None
    strategy = None

    @classmethod
    def setUpClass(cls):
        cls.server = serve(PAGE)
        cls.url = f"http://127.0.0.1:{cls.server.server_address[1]}/"
        cls.driver = chromium(cls.language, cls.extra, cls.prefs, cls.strategy)

    @classmethod
    def tearDownClass(cls):
        close(cls.driver)
        cls.server.shutdown()

    def forget(self):
        """Clears what the page keeps in the browser: the inputs, and its
        service worker with the files it keeps."""
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin", {
            "origin": self.url.rstrip("/"),
            "storageTypes": "local_storage,service_workers,cache_storage"})

    def emulate(self, width=1100, height=900, scheme="light", mobile=None):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1,
            "mobile": width < 500 if mobile is None else mobile})
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": scheme}]})

    def tearDown(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def open(self, url=None, forget=True):
        if forget:
            self.forget()
        # A link to the page open now would only change its fragment.
        if url and "#" in url:
            self.driver.get("about:blank")
        self.driver.get(url or self.url)
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.documentElement.dataset.core"))
        self.assertEqual(self.js("return document.documentElement.dataset.core"), "ready")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, id):
        return self.driver.find_element(By.ID, id)

    def text(self, id):
        return self.js("return document.getElementById(arguments[0]).textContent", id)

    def type(self, id, text):
        box = self.element(id)
        box.clear()
        box.send_keys(text)

    def choose(self, load="Choque Moderado", driver="Motor Electrico"):
        Select(self.element("cbo_Carga")).select_by_visible_text(load)
        Select(self.element("cbo_Impulsor")).select_by_visible_text(driver)

    def lines(self):
        return [self.text(id) for id in STEPS]

    def focus_goes_to(self, id):
        # The page moves the focus once the message's close event has run.
        try:
            WebDriverWait(self.driver, 5).until(
                lambda d: d.execute_script("return document.activeElement.id") == id)
        except Exception:
            pass
        self.assertEqual(self.js("return document.activeElement.id"), id)

    def open_dialog(self):
        return self.js("const d = document.querySelector('dialog[open]'); return d && d.id")

    def calculate(self, **boxes):
        for id, text in boxes.items():
            self.type(id, text)
        self.element("cmd_Calcular").click()
        if self.open_dialog() == "msg_Error":
            self.element("msg_Aceptar").click()

    def selection(self):
        """Opens "Elegir cadena" and gives what it shows: its paragraphs
        and list items, and its table as rows of cell texts."""
        self.element("cmd_Cadena").click()
        self.assertEqual(self.open_dialog(), "frm_Cadena")
        return self.js("""
            const content = document.getElementById('txt_Seleccion');
            const table = content.querySelector('table');
            return {
              texts: [...content.querySelectorAll('p, h3, li')].map(e => e.textContent),
              rows: table ? [...table.rows].map(r => [...r.cells].map(c => c.textContent)) : [],
              typed: [...content.querySelectorAll('tr.typed')].map(r => r.rowIndex),
              carries: [...content.querySelectorAll('.carries')].map(c => c.textContent),
            };""")

    def table_point(self):
        """Opens the No. 80 table and gives its marked cell's text, its row's
        teeth and column's speed, and the sentence beside the legend. The
        row's and the column's headers are marked with the cell, and alone."""
        self.element("cmd_Tabla").click()
        self.assertEqual(self.open_dialog(), "frm_TN80")
        point, headers = self.js("""
            const t = document.getElementById('tn80_table');
            const marks = [...t.querySelectorAll('.mark')];
            const lines = [...t.querySelectorAll('.mark-line')];
            const cell = marks[0];
            if (!cell) return [[null, document.getElementById('lbl_Punto').textContent],
                               lines.length];
            const teeth = cell.parentElement.cells[0];
            const speed = t.tHead.rows[1].cells[cell.cellIndex - 1];
            return [[[cell.textContent, teeth.textContent, speed.textContent],
                     document.getElementById('lbl_Punto').textContent],
                    marks.length === 1 && lines.length === 2 && lines.includes(teeth) &&
                      lines.includes(speed) ? 2 : -1];""")
        self.assertEqual(headers, 2 if point[0] else 0)
        self.element("cmd_Regresar").click()
        return point


class EnglishBrowser(PageCase):
    def test_defaults_with_a_chosen_pair_give_the_eleven_lines(self):
        self.open()
        self.assertEqual(self.lines(), [PLACEHOLDERS[id] for id in STEPS])
        self.choose()
        self.element("cmd_Calcular").click()
        self.assertEqual(self.lines(), DEFAULT_LINES)
        self.assertIsNone(self.open_dialog())
        # Results are plain text that can be selected and copied.
        selected = self.js("""
            const range = document.createRange();
            range.selectNodeContents(document.getElementById('lbl_D1'));
            getSelection().removeAllRanges(); getSelection().addRange(range);
            return getSelection().toString();""")
        self.assertEqual(selected, "D1= 3.20")

    def test_lines_are_marked_as_soon_as_an_input_changes(self):
        self.open()
        self.choose()
        self.calculate(txt_Pm="10", txt_Paso=".625")
        marked = "return document.querySelectorAll('.results p.stale').length"
        self.assertEqual(self.js(marked), 0)
        self.type("txt_Pm", "30")
        self.type("txt_Paso", "1")
        self.assertEqual(self.js(marked), 11)
        self.assertTrue(self.element("lbl_Pd").get_attribute("title").endswith(
            "Los datos cambiaron después de este cálculo: pulse «Cacular»."))
        self.assertEqual(self.text("help_lbl_Pd"), self.element("lbl_Pd").get_attribute("title"))
        changed = ("Los datos cambiaron después del último cálculo (Pm: 10 → 30; Paso: .625 → 1): "
                   "lo que sigue es de ese cálculo. Pulse «Cacular» para actualizarlo.")
        self.assertEqual(self.selection()["texts"][0], changed)
        self.element("cmd_RegresarCadena").click()
        self.assertTrue(self.table_point()[1].startswith(changed))
        # Neither window calculated; the old texts typed back clear the marks.
        self.assertEqual(self.text("lbl_Pd"), "PD = 13.00")
        self.type("txt_Pm", "10")
        self.type("txt_Paso", ".625")
        self.assertEqual(self.js(marked), 0)
        # A list changed marks them too.
        Select(self.element("cbo_Carga")).select_by_visible_text("Ligera")
        self.assertEqual(self.js(marked), 11)

    def test_enter_in_a_box_calculates(self):
        self.open()
        self.choose()
        self.element("txt_Paso").send_keys(Keys.ENTER)
        self.assertEqual(self.lines(), DEFAULT_LINES)
        self.type("txt_ns", "0")
        self.element("txt_ns").send_keys(Keys.ENTER)
        self.assertEqual(self.open_dialog(), "msg_Error")
        self.element("msg_Aceptar").click()

    def test_the_untouched_defaults_stop_at_the_lists(self):
        self.open()
        self.element("cmd_Calcular").click()
        self.assertEqual(self.open_dialog(), "msg_Error")
        self.assertEqual(self.text("msg_Text"),
                         "Elija el tipo de carga y el tipo de impulsor de las listas.")
        self.element("msg_Aceptar").click()
        self.assertIsNone(self.open_dialog())
        self.focus_goes_to("cbo_Carga")
        self.assertEqual(self.lines(), [PLACEHOLDERS[id] for id in STEPS])

    def test_an_error_shows_its_text_and_hint_and_keeps_the_earlier_lines(self):
        self.open()
        self.choose()
        self.element("cmd_Calcular").click()
        self.type("txt_Z1", "0")
        self.element("cmd_Calcular").click()
        self.assertEqual(self.open_dialog(), "msg_Error")
        self.assertEqual(self.text("msg_Text"), "Z1 debe ser un número entero de 2 o más dientes.")
        self.assertEqual(self.text("msg_Hint"), "Al calcular los dientes de la rueda conducida (Z2). "
                         "Revise Z1, ne y ns.")
        # The steps before the failure show their new lines, the rest the earlier ones, marked.
        self.assertEqual(self.lines(), DEFAULT_LINES)
        stale = self.js("return [...document.querySelectorAll('.results p.stale [data-result]')]"
                        ".map(e => e.id)")
        self.assertEqual(stale, STEPS[3:])
        self.assertIn("cálculo anterior", self.element("lbl_D1").get_attribute("title"))
        self.assertIn("cálculo anterior", self.text("help_lbl_D1"))
        # Closing the message puts the focus on Z1 with its text selected: typing replaces it.
        self.element("msg_Aceptar").send_keys(Keys.ENTER)
        self.assertIsNone(self.open_dialog())
        self.focus_goes_to("txt_Z1")
        self.driver.switch_to.active_element.send_keys("20")
        self.assertEqual(self.element("txt_Z1").get_attribute("value"), "20")
        self.element("cmd_Calcular").click()
        self.assertEqual(self.lines(), DEFAULT_LINES)
        self.assertEqual(self.js("return document.querySelectorAll('.results p.stale').length"), 0)
        self.assertNotIn("cálculo anterior", self.element("lbl_D1").get_attribute("title"))

    def test_the_table_is_a_modal_dialog_closed_by_esc_and_by_regresar(self):
        self.open()
        self.choose()
        calculate = self.element("cmd_Calcular")
        self.element("cmd_Tabla").click()
        self.assertEqual(self.open_dialog(), "frm_TN80")
        # A real click where "Cacular" is, and typing, reach nothing behind the dialog.
        ActionChains(self.driver).move_to_element(calculate).click().perform()
        ActionChains(self.driver).send_keys("9").perform()
        self.assertEqual(self.text("lbl_FS"), "=FS")
        self.assertEqual(self.element("txt_ne").get_attribute("value"), "750")
        self.assertTrue(self.js("return document.getElementById('frm_TN80').matches(':modal')"))
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertIsNone(self.open_dialog())
        self.focus_goes_to("cmd_Tabla")
        self.element("cmd_Tabla").click()
        self.assertEqual(self.open_dialog(), "frm_TN80")
        self.element("cmd_Regresar").click()
        self.assertIsNone(self.open_dialog())
        calculate.click()
        self.assertEqual(self.text("lbl_FS"), "FS= 1.3")

    def test_the_table_is_the_rating_data_with_its_zones_and_legend(self):
        self.open()
        self.element("cmd_Tabla").click()
        shape = self.js("""
            const t = document.getElementById('tn80_table');
            return [t.tBodies[0].rows.length, t.tBodies[0].rows[0].cells.length,
                    t.querySelectorAll('td.z2').length, t.querySelectorAll('td.z3').length,
                    t.querySelectorAll('td.r, td.b').length,
                    t.tBodies[0].rows[0].cells[1].textContent,
                    t.tBodies[0].rows[0].cells[0].tagName];""")
        self.assertEqual(shape[:2], [24, 26])  # a header and 25 speeds a row
        self.assertGreater(shape[2], 0)
        self.assertGreater(shape[3], 0)
        self.assertGreater(shape[4], 0)
        self.assertEqual(shape[5:], ["0.341", "TH"])  # 9 teeth at 10 rpm
        # Every cell is the data file's, the desktop picture's, shaded by its
        # type, with the heavy lines where the type changes to its right or below.
        shown = self.js("""
            const t = document.getElementById('tn80_table');
            const speeds = [...t.tHead.rows[1].cells].map(c => c.textContent);
            return [...t.tBodies[0].rows].flatMap(r => [...r.cells].slice(1).map((c, k) =>
              [r.cells[0].textContent, speeds[k], c.textContent, c.className]));""")
        with open(CSV, encoding="utf-8") as f:
            data = [line.split(",") for line in f.read().split()[1:]]
        types = {(teeth, rpm): lubrication for teeth, rpm, hp, lubrication in data}
        teeth = sorted({int(d[0]) for d in data})
        speeds = sorted({int(d[1]) for d in data})
        for (z, rpm, hp, lubrication), (shown_z, shown_rpm, text, classes) in zip(data, shown):
            r, c = teeth.index(int(z)), speeds.index(int(rpm))
            expected = {"II": {"z2"}, "III": {"z3"}}.get(lubrication, set())
            if c + 1 < len(speeds) and types[(z, str(speeds[c + 1]))] != lubrication:
                expected.add("r")
            if r + 1 < len(teeth) and types[(str(teeth[r + 1]), rpm)] != lubrication:
                expected.add("b")
            self.assertEqual([shown_z, shown_rpm, text, set(classes.split())],
                             [z, rpm, hp, expected])
        self.assertEqual(len(shown), len(data))
        legend = self.js("return document.querySelector('.legend').textContent")
        for type in ("Tipo I:", "Tipo II:", "Tipo III:"):
            self.assertIn(type, legend)
        self.element("cmd_Regresar").click()

    def tab_order(self):
        """From the first box, Tab to the last control."""
        self.js("document.getElementById(arguments[0]).focus()", TAB_ORDER[0])
        order = [TAB_ORDER[0]]
        for _ in TAB_ORDER[1:]:
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            order.append(self.js("const e = document.activeElement; return e.id || e.className"))
        return order

    def test_tab_follows_the_page_order_at_every_width(self):
        self.open()
        # Opened as the desktop's window opens: the first box, its text selected.
        self.assertEqual(self.js("return document.activeElement.id"), "txt_ne")
        self.assertEqual(self.js("const b = document.activeElement;"
                                 "return [b.selectionStart, b.selectionEnd]"), [0, 3])
        self.assertEqual(self.js("return [...document.querySelectorAll('[tabindex]')]"
                                 ".filter(e => e.tabIndex > 0).map(e => e.id)"), [])
        # Those are all the page's controls outside its dialogs.
        self.assertEqual(self.js("""
            return [...document.querySelectorAll('main input, main select, main button')]
              .map(e => e.id);"""), TAB_ORDER)
        for width in (1100, 900, 768, 360):
            with self.subTest(width=width):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": 800, "deviceScaleFactor": 1, "mobile": width < 500})
                try:
                    self.assertEqual(self.tab_order(), TAB_ORDER)
                    # Read on the screen in the same order: down the column,
                    # or left to right along a row.
                    places = self.js("""
                        return arguments[0].map(id => {
                          const r = document.getElementById(id).getBoundingClientRect();
                          return [id, r.left, r.top, r.bottom];
                        });""", TAB_ORDER)
                    for (a, left_a, top_a, bottom_a), (b, left_b, top_b, bottom_b) in zip(
                            places, places[1:]):
                        self.assertTrue(top_b >= bottom_a - 1 or (top_b < bottom_a and left_b > left_a),
                                        f"{b} is not after {a} at {width} px")
                finally:
                    self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_two_columns_from_760_px(self):
        self.open()
        for width, columns in ((1100, True), (760, True), (759, False), (360, False)):
            with self.subTest(width=width):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": 800, "deviceScaleFactor": 1, "mobile": False})
                try:
                    inputs, results = self.js("""
                        return ['.inputs', '.results'].map(s => {
                          const r = document.querySelector(s).getBoundingClientRect();
                          return [r.left, r.right, r.top];
                        });""")
                    self.assertEqual(results[0] >= inputs[1], columns)
                finally:
                    self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_every_control_is_labelled_described_and_legible(self):
        self.open()
        unlabelled = self.js("""
            return [...document.querySelectorAll('input, select')]
              .filter(e => e.labels.length === 0).map(e => e.id);""")
        self.assertEqual(unlabelled, [])
        described = self.js("""
            return [...document.querySelectorAll('[aria-describedby]:not(dialog)')].map(e => {
              const [help, ...more] = e.getAttribute('aria-describedby').split(' ')
                .map(id => document.getElementById(id));
              return [e.id, help ? help.textContent : null, e.title, more.map(m => m && m.id)];
            });""")
        for id, help, title, more in described:
            self.assertTrue(help, f"{id} has no help")
            self.assertEqual(help, title, id)
            # The distance box, then, by the message beside it, which it has
            # only for a text that gives no distance.
            self.assertEqual(more, ["msg_Distancia"] if id == "txt_Distancia" else [], id)
        self.assertIn("1.341", self.element("txt_Pm").get_attribute("title"))
        # Text against the background it is drawn on, earlier lines included.
        self.choose()
        self.element("cmd_Calcular").click()
        self.type("txt_Pm", "")
        self.element("cmd_Calcular").click()
        self.element("msg_Aceptar").click()
        colours = self.js(COLOURS, "label, legend, input, select, button, .results p, .caption")
        for name, foreground, back in colours:
            self.assertGreaterEqual(contrast(foreground, back), 4.5, name)

    def test_elegir_cadena_asks_for_a_calculation_first_and_after_a_failed_one(self):
        self.open()
        self.assertEqual(self.element("cmd_Cadena").text, "Elegir cadena")
        shown = self.selection()
        self.assertEqual(shown, {"texts": [NO_CALCULATION, PRINT_WAITS], "rows": [], "typed": [],
                                 "carries": []})
        self.assertEqual(self.text("cadena_caption"), "Selección de cadena")
        self.element("cmd_RegresarCadena").click()
        # The untouched lists stop the calculation before its first line.
        self.calculate()
        self.assertEqual(self.selection()["texts"], [FAILED_CALCULATION, PRINT_WAITS])
        self.element("cmd_RegresarCadena").click()

        self.choose()
        self.calculate()
        shown = self.selection()
        self.assertEqual(len(shown["rows"]), 9)  # the header and the eight sizes
        self.assertEqual(shown["rows"][0], ["Cadena", "Paso (pulg)", "1 hilera", "2 hileras",
                                            "3 hileras", "4 hileras", "Lubricación"])
        self.assertEqual(shown["rows"][1],
                         ["▶ n.º 40", "0.5", "5.04", "8.56 ✓", "12.59 ✓", "16.62 ✓", "II"])
        self.assertEqual(shown["typed"], [1])
        # Every cell marked ✓ is shaded as carrying PD, and no other.
        ticked = [c for row in shown["rows"] for c in row if c.endswith("✓")]
        self.assertEqual(shown["carries"], ticked)
        self.assertEqual(shown["carries"][:3], ["8.56 ✓", "12.59 ✓", "16.62 ✓"])
        texts = shown["texts"]
        self.assertEqual(texts[0], "Se elige la cadena para PD = 6.50 hp (4.85 kW) en la rueda "
                         "menor, la motriz Z1: 20 dientes a 750 rpm.")
        self.assertEqual(texts[1], "Potencia nominal en hp, con 20 dientes a 750 rpm:")
        self.assertIn("Con Paso 0.5, la cadena n.º 40 necesita 2 hileras: 8.56 hp, un 31.7\u00a0% "
                      "más que PD.", texts)
        self.assertIn("Reglas de diseño", texts)
        # The real chain, beside the main window's L, then the drawing.
        self.assertTrue(texts[-3].startswith("Cadena real: 114 eslabones"), texts[-3])
        self.assertIn("40.29 pasos", texts[-3])
        self.assertTrue(texts[-2].startswith("L = 114.00 pasos en la ventana principal"), texts[-2])
        self.assertEqual(texts[-1], "Dibujo a escala de la transmisión")
        # The new lines between the table and the rules, each once, in the
        # desktop window's order: the chain's speed and lubrication, its pull
        # and strength, the sprockets, the wear limit.
        starts = ["Con 2 hileras, la cadena n.º 40 da 8.56 hp (6.39 kW) y corre a 625 ft/min",
                  "Lubricación de la cadena n.º 40", "La cadena tira con F = 33000 · PD / v = 343.20 lbf",
                  "La cadena n.º 40 con 2 hileras resiste", "Rueda motriz Z1, 20 dientes",
                  "Rueda conducida Z2, 46 dientes", "Desgaste: cambie la cadena"]
        found = [next(k for k, t in enumerate(texts) if t.startswith(start)) for start in starts]
        self.assertEqual(found, sorted(found))
        self.assertLess(found[-1], texts.index("Reglas de diseño"))
        self.assertFalse([t for t in texts if "nan" in t.lower() or "inf" in t.lower()])
        # The table is text: selected and copied as it reads.
        selected = self.js("""
            const range = document.createRange();
            range.selectNodeContents(document.getElementById('tbl_Cadenas').tBodies[0].rows[0]);
            getSelection().removeAllRanges(); getSelection().addRange(range);
            return getSelection().toString();""")
        self.assertIn("▶ n.º 40", selected)
        self.assertIn("8.56 ✓", selected)
        # The marks' shading keeps the text legible.
        for name, foreground, back in self.js(COLOURS, "#txt_Seleccion p, #txt_Seleccion li, "
                                              "#tbl_Cadenas th, #tbl_Cadenas td"):
            self.assertGreaterEqual(contrast(foreground, back), 4.5, name)
        self.element("cmd_RegresarCadena").click()

        # A calculation that stops leaves nothing to choose for, until one completes.
        self.calculate(txt_Z1="0")
        self.assertEqual(self.selection()["texts"], [FAILED_CALCULATION, PRINT_WAITS])
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.calculate(txt_Z1="20")
        self.assertEqual(self.selection()["typed"], [1])
        self.element("cmd_RegresarCadena").click()

    def test_elegir_cadena_is_a_modal_dialog_closed_by_esc_and_by_regresar(self):
        self.open()
        self.choose()
        calculate = self.element("cmd_Calcular")
        self.selection()
        # A real click where "Cacular" is, and typing, reach nothing behind the dialog.
        ActionChains(self.driver).move_to_element(calculate).click().perform()
        ActionChains(self.driver).send_keys("9").perform()
        self.assertEqual(self.text("lbl_FS"), "=FS")
        self.assertEqual(self.element("txt_ne").get_attribute("value"), "750")
        self.assertTrue(self.js("return document.getElementById('frm_Cadena').matches(':modal')"))
        self.assertEqual(self.text("txt_Seleccion"), NO_CALCULATION + PRINT_WAITS)
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertIsNone(self.open_dialog())
        self.focus_goes_to("cmd_Cadena")
        self.selection()
        self.element("cmd_RegresarCadena").click()
        self.assertIsNone(self.open_dialog())
        self.focus_goes_to("cmd_Cadena")
        calculate.click()
        self.assertEqual(self.text("lbl_FS"), "FS= 1.3")

    def test_the_table_marks_the_drive_of_the_last_complete_calculation(self):
        self.open()
        self.assertEqual(self.table_point(), [None, ""])
        self.choose()
        self.calculate(txt_Paso="1")
        # 750 rpm lies halfway between the columns of 700 and 800: the lower.
        self.assertEqual(self.table_point(), [
            ["37.0", "20", "700"],
            "Casilla marcada: la más cercana, 20 dientes y 700 rpm. A 20 dientes y 750 rpm "
            "(rueda motriz Z1), una hilera n.º 80 transmite 39.33 hp; PD = 6.50 hp."])
        self.calculate(txt_Z1="27")
        self.assertEqual(self.table_point()[0], ["49.1", "26", "700"])
        self.calculate(txt_Z1="50")
        self.assertEqual(self.table_point(), [
            None, "Su transmisión queda fuera de la tabla. A 50 dientes y 750 rpm (rueda motriz "
            "Z1), una hilera n.º 80 transmite 105.80 hp; PD = 6.50 hp."])
        self.calculate(txt_Z1="20", txt_Paso=".5")
        self.assertEqual(self.table_point(), [
            None, "Esta tabla es de la cadena n.º 80, de Paso 1. «Elegir cadena» evalúa el Paso "
            "escrito, 0.5."])
        self.calculate(txt_Paso="1")
        self.assertEqual(self.table_point()[0], ["37.0", "20", "700"])
        # A calculation that stops marks nothing and says nothing.
        self.calculate(txt_Pm="")
        self.assertEqual(self.table_point(), [None, ""])

    def test_nothing_shifts_and_nothing_is_fetched_from_elsewhere(self):
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        QuietHandler.requested.clear()
        self.open()
        self.choose()
        shift = self.js("""
            return new Promise(resolve => {
              let total = 0;
              new PerformanceObserver(list => {
                for (const e of list.getEntries()) if (!e.hadRecentInput) total += e.value;
              }).observe({type: 'layout-shift', buffered: true});
              setTimeout(() => resolve(total), 300);
            });""")
        self.assertEqual(shift, 0)
        errors = [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(errors, [])
        resources = self.js("return performance.getEntriesByType('resource').map(e => e.name)")
        for name in resources:
            self.assertTrue(name.startswith(self.url), name)
        # The page's own files; and its manifest, icon and favicon, which the
        # browser may ask for; its service worker only once it has calculated.
        own = {"/", "/rolvia.css", "/rolvia.js", "/rolvia_core.js", "/rolvia_core.wasm"}
        requested = set(QuietHandler.requested)
        self.assertLessEqual(own, requested)
        self.assertLessEqual(requested - own, {"/manifest.webmanifest", "/favicon.svg",
                                               "/icon-192.png", "/icon-512.png"})


class SpanishBrowser(PageCase):
    language = "es-ES"

    def test_a_spanish_browser_reads_and_shows_commas(self):
        self.open()
        self.assertEqual(self.js("return navigator.language"), "es-ES")
        self.type("txt_Pm", "1,5")
        self.choose()
        self.element("cmd_Calcular").click()
        self.assertIsNone(self.open_dialog())
        self.assertEqual(self.lines()[:3], ["FS= 1,3", "PD = 1,95", "i =2,31"])
        self.assertEqual(self.lines()[3:], [l.replace(".", ",") for l in DEFAULT_LINES[3:]])
        self.assertIn("1 kW = 1,341 hp", self.element("txt_Pm").get_attribute("title"))
        # A grouped Spanish speed reads too.
        self.type("txt_ne", "1.750")
        self.type("txt_ns", "500")
        self.element("cmd_Calcular").click()
        self.assertEqual(self.text("lbl_i"), "i =3,50")
        # So does the chain selection, from that calculation.
        shown = self.selection()
        self.assertEqual(shown["texts"][1], "Potencia nominal en hp, con 20 dientes a 1750 rpm:")
        self.assertEqual(shown["rows"][1][:3], ["▶ n.º 40", "0,5", "10,80 ✓"])
        self.element("cmd_RegresarCadena").click()

    def test_the_no_80_table_writes_its_numbers_as_the_user_does(self):
        self.open()
        self.choose()
        self.calculate(txt_Paso="1")
        self.assertEqual(self.table_point(), [
            ["37,0", "20", "700"],
            "Casilla marcada: la más cercana, 20 dientes y 700 rpm. A 20 dientes y 750 rpm "
            "(rueda motriz Z1), una hilera n.º 80 transmite 39,33 hp; PD = 6,50 hp."])
        cells = self.js("""
            const t = document.getElementById('tn80_table');
            return [...t.tBodies[0].querySelectorAll('td')].map(c => c.textContent);""")
        self.assertEqual(len(cells), 24 * 25)
        self.assertEqual([c for c in cells if "." in c], [])
        self.assertEqual(cells[:3], ["0,341", "0,778", "1,45"])  # 9 teeth at 10, 25, 50 rpm
        self.assertIn("133", cells)  # the largest, written without decimals
        reading = self.js("return document.querySelector('.legend .reading').textContent")
        self.assertIn("1 kW = 1,341 hp", reading)
        self.assertNotIn("1.341", self.js("return document.getElementById('frm_TN80').textContent"))


class Phone(PageCase):
    def test_a_phone_shows_everything_without_scrolling_sideways(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 360, "height": 740, "deviceScaleFactor": 3, "mobile": True})
        try:
            self.open()
            self.assertEqual(self.js("return innerWidth"), 360)
            overflow = OVERFLOW
            self.assertEqual(self.js(overflow), [360, []])
            # Long results wrap rather than widen the page.
            self.choose()
            self.type("txt_Paso", "1e300")
            self.element("cmd_Calcular").click()
            self.assertEqual(self.js(overflow), [360, []])
            self.element("cmd_Tabla").click()
            self.assertEqual(self.js(overflow), [360, []])
            self.element("cmd_Regresar").click()
            # The chain selection's table scrolls inside the dialog; the page never does.
            self.calculate(txt_Paso="1")
            self.selection()
            self.assertEqual(self.js(overflow), [360, []])
            scroll = self.js("""
                const s = document.querySelector('#txt_Seleccion .sizes-scroll');
                const r = s.getBoundingClientRect();
                return [r.left >= 0 && r.right <= innerWidth, s.scrollWidth >= s.clientWidth,
                        getComputedStyle(s).overflowX];""")
            self.assertEqual(scroll, [True, True, "auto"])
            self.element("cmd_RegresarCadena").click()
            self.calculate(txt_Z1="15")
            self.element("cmd_Tabla").click()
            self.assertEqual(self.js(overflow), [360, []])
            self.element("cmd_Regresar").click()
        finally:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


class WithoutWebAssembly(PageCase):
    def test_a_browser_without_webassembly_says_so(self):
        # As in a browser that has none, or where it is switched off.
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": "delete globalThis.WebAssembly;"})
        self.driver.get(self.url)
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.documentElement.dataset.core"))
        self.assertEqual(self.js("return document.documentElement.dataset.core"), "failed")
        self.assertIn("WebAssembly", self.text("status"))


class UnitsAnnouncementsAndTitle(PageCase):
    def test_every_box_and_every_line_shows_its_unit(self):
        self.open()
        shown = self.js("""
            return Object.fromEntries([...document.querySelectorAll('[data-unit-of]')]
              .map(u => [u.dataset.unitOf, u.textContent]));""")
        self.assertEqual(shown, UNITS)
        # Beside its box, on its row, within the screen.
        for id in ("txt_ne", "txt_Pm", "txt_Z1", "txt_Paso"):
            box, unit = self.js("""
                const box = document.getElementById(arguments[0]);
                const unit = document.querySelector(`[data-unit-of="${arguments[0]}"]`);
                return [box, unit].map(e => { const r = e.getBoundingClientRect();
                                              return [r.left, r.right, r.top, r.bottom]; });""", id)
            self.assertGreaterEqual(unit[0], box[1], id)
            self.assertTrue(box[2] <= (unit[2] + unit[3]) / 2 <= box[3], id)
        self.choose()
        self.element("cmd_Calcular").click()
        lines = self.js("return [...document.querySelectorAll('.results p')].map(p => p.textContent)")
        self.assertEqual(lines, [
            "PD = 6.50 hp", "i =2.31", "Z2= 46.00 dientes", "NR= 326.09 rpm", "D1= 3.20 pulg",
            "D2= 7.33 pulg", "L= 114.00 pasos", "C= 40.29 pasos", "Cin= 20.14 pulg",
            "L_= 57.00 pulg", "FS= 1.3"])

    def announced(self):
        WebDriverWait(self.driver, 5).until(lambda d: self.text("announce"))
        return self.text("announce")

    def test_results_and_errors_are_announced_politely(self):
        self.open()
        self.assertEqual(self.js("return document.getElementById('announce')"
                                 ".getAttribute('aria-live')"), "polite")
        self.choose()
        self.element("cmd_Calcular").click()
        self.assertEqual(self.announced(),
                         "Resultados: FS= 1.3; PD = 6.50 hp; i =2.31; Z2= 46.00 dientes; "
                         "NR= 326.09 rpm; D1= 3.20 pulg; D2= 7.33 pulg; L= 114.00 pasos; "
                         "C= 40.29 pasos; Cin= 20.14 pulg; L_= 57.00 pulg.")
        self.type("txt_Pm", "")
        self.element("cmd_Calcular").click()
        self.assertEqual(self.announced(), "Error: La casilla Pm está vacía. Al calcular la "
                         "potencia de diseño (PD). Revise Pm.")
        self.element("msg_Aceptar").click()

    def test_the_title_says_what_the_page_is_and_the_icon_is_its_favicon(self):
        self.open()
        self.assertEqual(self.driver.title,
                         "Rolvia: cálculo de una transmisión por cadena de rodillos")
        self.assertEqual(self.js("return document.querySelector('h1').textContent"),
                         "<<< ROLVIA >>>")
        # The program's icon itself, drawn as it is, its blue in the corner.
        icon = self.js("""
            const link = document.querySelector('link[rel=icon]');
            const image = new Image();
            image.src = link.href;
            return image.decode().then(() => {
              const c = new OffscreenCanvas(32, 32).getContext('2d');
              c.drawImage(image, 0, 0, 32, 32);
              return [link.type, image.naturalWidth, image.naturalHeight,
                      [...c.getImageData(8, 8, 1, 1).data]];
            });""")
        self.assertEqual(icon, ["image/svg+xml", 64, 64, [0x1d, 0x5a, 0x85, 255]])
        with open(ICON, encoding="utf-8") as f:
            drawing = re.findall(r'<(?:path|rect|circle)[^>]*>', f.read())
        served = self.js("return fetch(document.querySelector('link[rel=icon]').href).then(r => r.text())")
        self.assertEqual(re.findall(r'<(?:path|rect|circle)[^>]*>', served), drawing)


class KeptInputs(PageCase):
    def kept(self):
        return self.js("return JSON.parse(localStorage.getItem('rolvia.inputs.v1'))")

    def test_a_reload_restores_the_inputs_and_does_not_calculate(self):
        self.open()
        self.type("txt_ne", "1200")
        self.type("txt_Pm", "7,5 kW")
        self.type("txt_Paso", "")
        self.choose("Ligera", "Motor de Combustion")
        self.driver.refresh()
        self.open(forget=False)
        values = self.js("return [...document.querySelectorAll('[data-input]')].map(e => e.value)")
        self.assertEqual(values, ["1200", "325", "7,5 kW", "Ligera", "Motor de Combustion", "20", ""])
        self.assertEqual(self.lines(), [PLACEHOLDERS[id] for id in STEPS])
        self.assertIsNone(self.open_dialog())
        self.assertEqual(self.js("return document.activeElement.id"), "txt_ne")
        self.assertEqual(self.js("const b = document.activeElement;"
                                 "return [b.selectionStart, b.selectionEnd]"), [0, 4])

    def test_a_record_keeps_fields_it_does_not_know_and_bad_values_are_ignored(self):
        self.open()
        # A later page's fields, and values no control can hold.
        self.js("""localStorage.setItem('rolvia.inputs.v1', JSON.stringify({
            inputs: {ne: '900', ns: 12, carga: 'Pesada', impulsor: 'Motor Electrico',
                     Z1: '9'.repeat(5000), x: 'y'},
            later: {power: 'kW'}}));""")
        self.driver.refresh()
        self.open(forget=False)
        values = self.js("return [...document.querySelectorAll('[data-input]')].map(e => e.value)")
        self.assertEqual(values, ["900", "325", "5", "(Seleccione Tipo de Carga)", "Motor Electrico",
                                  "20", ".5"])
        self.type("txt_ns", "400")
        self.assertEqual(self.kept()["later"], {"power": "kW"})
        self.assertEqual(self.kept()["inputs"]["ns"], "400")
        for broken in ("{", "[1]", "null", '"text"', '{"inputs": 5}'):
            with self.subTest(record=broken):
                self.js("localStorage.setItem('rolvia.inputs.v1', arguments[0])", broken)
                self.driver.refresh()
                self.open(forget=False)
                self.assertEqual(self.element("txt_ne").get_attribute("value"), "750")


class Links(PageCase):
    def form(self):
        return self.js("return [...document.querySelectorAll('[data-input]')].map(e => e.value)")

    def test_copiar_enlace_copies_a_link_that_fills_the_form_and_calculates(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.open()
        self.assertEqual(self.element("cmd_Enlace").text, "Copiar enlace")
        self.assertTrue(self.element("cmd_Enlace").get_attribute("title").startswith("Copia un enlace"))
        self.type("txt_ne", "1.750,5")
        self.type("txt_Paso", "1 pulg & más")
        self.choose("Choque Pesado", "Impulsor Hidráulico")
        # Pm in kW, chosen in the chain selection, changes what it rates: the
        # link carries it, with the dialog's other inputs and the decimal sign.
        self.element("cmd_Cadena").click()
        Select(self.element("cbo_UnidadPm")).select_by_visible_text("kW")
        self.type("txt_Distancia", "35")
        self.element("cmd_RegresarCadena").click()
        self.element("cmd_Enlace").click()
        WebDriverWait(self.driver, 5).until(lambda d: self.text("status"))
        self.assertEqual(self.text("status"), "Enlace copiado: al abrirlo se ven estos datos y se calcula.")
        link = self.js("return navigator.clipboard.readText()")
        self.assertEqual(link, self.url + "#ne=1.750%2C5&ns=325&Pm=5&Z1=20&Paso=1%20pulg%20%26%20m%C3%A1s&"
                         "carga=Choque%20Pesado&impulsor=Impulsor%20Hidr%C3%A1ulico&distancia=35&"
                         "distanciaEn=pasos&pasoEn=pulgadas&pmEn=kW&decimal=.")
        # Opened where nothing is kept: the same form, calculated once.
        self.open(link)
        self.assertEqual(self.form(), ["1.750,5", "325", "5", "Choque Pesado", "Impulsor Hidráulico",
                                       "20", "1 pulg & más"])
        self.assertEqual(self.js("return document.querySelector('[data-unit-of=txt_Pm]').textContent"), "kW")
        self.assertEqual(self.element("txt_Distancia").get_attribute("value"), "35")
        self.assertEqual(self.text("lbl_FS"), "FS= 1.4")
        self.assertEqual(self.text("lbl_Pd"), "PD = 7.00")
        # Its error, as "Cacular" gives it: "1.750,5" is no number in English.
        self.assertEqual(self.open_dialog(), "msg_Error")
        self.element("msg_Aceptar").click()
        self.assertEqual(self.js("return location.hash"), "")
        # A reload restores the form and does not calculate.
        self.driver.refresh()
        self.open(forget=False)
        self.assertEqual(self.form()[0], "1.750,5")
        self.assertEqual(self.text("lbl_FS"), "=FS")
        self.assertIsNone(self.open_dialog())

    def test_a_complete_link_calculates_and_an_incomplete_one_only_fills(self):
        self.open(self.url + "#ne=1000&ns=250&Pm=10&Z1=18&Paso=.75&carga=Ligera&"
                  "impulsor=Motor%20Electrico")
        self.assertIsNone(self.open_dialog())
        self.assertEqual(self.text("lbl_i"), "i =4.00")
        self.assertEqual(self.text("status"), "")
        for fragment, form in (
                ("ne=&carga=Ligera&impulsor=Motor%20Electrico",
                 ["", "325", "5", "Ligera", "Motor Electrico", "20", ".5"]),
                ("ne=900", ["900", "325", "5", "(Seleccione Tipo de Carga)",
                            "(Seleccione Tipo de Impulsor)", "20", ".5"])):
            with self.subTest(fragment=fragment):
                self.open(self.url + "#" + fragment)
                self.assertEqual(self.form(), form)
                self.assertEqual(self.text("lbl_FS"), "=FS")
                self.assertIsNone(self.open_dialog())

    def test_a_link_leaves_out_what_is_no_input_says_so_and_runs_nothing(self):
        markup = "<img src=x onerror=window.ran=1>"
        fragment = ("x=1&Pm=%FF&Z1=" + "9" * 4097 + "&carga=Pesada&impulsor=Motor%20Electrico&ne="
                    + "%3Cimg%20src%3Dx%20onerror%3Dwindow.ran%3D1%3E&Paso=%3Cb%3E2%3C%2Fb%3E")
        self.open(self.url + "#" + fragment)
        self.assertEqual(self.text("status"),
                         "Del enlace se ignoró: «x», que no es un dato de Rolvia; Pm, cuyo valor no "
                         "es texto UTF-8 bien codificado; Z1, de más de 4096 caracteres; carga, que "
                         "no es una entrada de su lista.")
        self.assertEqual(self.form(), [markup, "325", "5", "(Seleccione Tipo de Carga)",
                                       "Motor Electrico", "20", "<b>2</b>"])
        self.assertIsNone(self.js("return window.ran"))
        self.assertEqual(self.js("return document.querySelectorAll('img, b').length"), 0)
        self.assertEqual(self.text("lbl_FS"), "=FS")
        # A link opened where the page already is.
        self.js("location.hash = 'ne=800&carga=Ligera'")
        WebDriverWait(self.driver, 5).until(lambda d: self.form()[0] == "800")
        self.assertEqual(self.form()[3], "Ligera")
        self.assertEqual(self.text("status"), "")


# The drive's geometry worked out again, for the chain selection's own
# inputs: the length in pitches for a centre distance c, the even number of
# links from L - 0.01, the exact centre distance for those links, and the
# main window's diameters (with its 57.2957 degrees to the radian).
def length_for(c, n1, n2):
    return 2 * c + (n1 + n2) / 2 + (n2 - n1) ** 2 / (4 * math.pi ** 2 * c)


def links_for(length):
    return 2 * math.ceil((length - 0.01) / 2)


def centre_for(links, n1, n2):
    rest = links - (n1 + n2) / 2
    return (rest + math.sqrt(rest ** 2 - 8 * ((n2 - n1) / (2 * math.pi)) ** 2)) / 4


def pitch_diameter(pitch, teeth):
    return pitch / math.sin(180 / teeth / 57.2957)


def outside_diameter(pitch, teeth):
    return pitch * (0.6 + 1 / math.tan(math.pi / teeth))


# The drawing as the page drew it: its scale and size, each circle's centre
# and radius, the chain's path, and its words.
DRAWING = """
    const svg = document.querySelector('#txt_Seleccion svg.drive');
    if (!svg) return null;
    const circles = (kind) => [...svg.querySelectorAll(`circle.${kind}`)].map(c =>
      ['cx', 'cy', 'r'].map(a => Number(c.getAttribute(a))));
    const chain = svg.querySelector('path.chain');
    const box = svg.getBoundingClientRect();
    return {scale: Number(svg.dataset.scale), width: Number(svg.getAttribute('width')),
            height: Number(svg.getAttribute('height')), shown: [box.width, box.height],
            drawn: svg.querySelector('circle.pitch').getBoundingClientRect().width,
            pitch: circles('pitch'), outside: circles('outside'),
            centres: svg.querySelectorAll('path.centre').length,
            chain: chain && chain.getAttribute('d'),
            title: svg.querySelector('title').textContent,
            desc: svg.querySelector('desc').textContent,
            labelledBy: svg.getAttribute('aria-labelledby').split(' ')
              .map(id => document.getElementById(id).textContent),
            role: svg.getAttribute('role'),
            labels: [...svg.querySelectorAll('text')].map(t => [t.textContent, Number(t.getAttribute('x'))]),
            caption: [...svg.parentElement.querySelectorAll('figcaption')].map(f => f.textContent)};"""


class SelectionDialog(PageCase):
    """The chain selection's own inputs on the page, in a Spanish browser:
    the centre distance and the units, which change the dialog as they are
    typed, and the drawing of the drive to scale."""
    language = "es-ES"

    def dialog_texts(self):
        return self.js("return [...document.querySelectorAll('#txt_Seleccion p, #txt_Seleccion li')]"
                       ".map(e => e.textContent)")

    def chain_text(self):
        return next((t for t in self.dialog_texts() if t.startswith("Cadena real")), None)

    def calculated_dialog(self, **boxes):
        self.open()
        self.choose()
        self.calculate(**boxes)
        self.element("cmd_Cadena").click()
        self.assertEqual(self.open_dialog(), "frm_Cadena")

    def test_typing_a_distance_changes_the_dialog_at_once_and_enter_presses_nothing(self):
        self.calculated_dialog()
        self.assertTrue(self.chain_text().startswith("Cadena real: 114 eslabones"))
        self.js("window.print = () => { window.printed = true; }")
        box = self.element("txt_Distancia")
        box.send_keys("30")
        # No click: the page follows each key. 30 pitches: L = 93.57, 94 links, C = 30.22.
        links = links_for(length_for(30, 20, 46))
        exact = centre_for(links, 20, 46)
        self.assertEqual(links, 94)
        expected = (f"Cadena real a la distancia elegida, 30,00 pasos, 15,00 pulg (381,00 mm): L = "
                    f"{length_for(30, 20, 46):.2f} pasos, así que 94 eslabones, el número par a partir "
                    f"de L; la distancia entre centros exacta es de {exact:.2f} pasos, "
                    f"{exact * 0.5:.2f} pulg ({exact * 12.7:.2f} mm).").replace(".", ",")
        # (The words end with a full stop, which the comma format does not change.)
        self.assertEqual(self.chain_text(), expected[:-1] + ".")
        self.assertEqual(self.lines(), [l.replace(".", ",") for l in DEFAULT_LINES])
        # Enter there closes nothing and presses nothing.
        box.send_keys(Keys.ENTER)
        self.assertEqual(self.open_dialog(), "frm_Cadena")
        self.assertEqual(self.js("return document.activeElement.id"), "txt_Distancia")
        self.assertIsNone(self.js("return window.printed || null"))
        self.assertEqual(self.text("lbl_FS"), "FS= 1,3")
        # A text that gives no distance: the message beside the box, which
        # describes it, and no real chain nor drawing from it.
        for text, message in (("3O", "La distancia entre centros no es un número: escriba solo el número, "
                                     "como 30 o 39,37."),
                              ("0", "La distancia entre centros debe ser mayor que 0."),
                              # Shorter than the shortest chain's distance.
                              ("2", "A esa distancia las ruedas se solapan y no cabe ninguna cadena: "
                                    "se tocan a 10,52 pasos, 5,26 pulg (133,64 mm). Escriba una "
                                    "distancia mayor.")):
            with self.subTest(text=text):
                self.type("txt_Distancia", text)
                self.assertEqual(self.text("msg_Distancia"), message)
                self.assertEqual(box.get_attribute("aria-describedby"), "help_txt_Distancia msg_Distancia")
                self.assertEqual(box.get_attribute("aria-invalid"), "true")
                self.assertIsNone(self.chain_text())
                self.assertIsNone(self.js(DRAWING))
        # In millimetres of the pitch's unit, inches here: 300 "pulg".
        self.type("txt_Distancia", "15")
        Select(self.element("cbo_UnidadDistancia")).select_by_visible_text("pulg")
        self.assertEqual(self.text("msg_Distancia"), "")
        self.assertIsNone(box.get_attribute("aria-invalid"))
        self.assertTrue(self.chain_text().startswith("Cadena real a la distancia elegida, 30,00 pasos"))
        # Esc closes it, and so does "Regresar"; it opens again as it was left.
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertIsNone(self.open_dialog())
        self.element("cmd_Cadena").click()
        self.assertEqual(box.get_attribute("value"), "15")
        self.assertTrue(self.chain_text().startswith("Cadena real a la distancia elegida, 30,00 pasos"))
        self.element("cmd_RegresarCadena").click()
        self.assertIsNone(self.open_dialog())

    def chosen(self, id):
        """The entry a list shows, open or not."""
        return self.js("const l = document.getElementById(arguments[0]);"
                       "return l.options[l.selectedIndex].textContent", id)

    def units(self):
        return self.js("""return Object.fromEntries(['txt_Pm', 'txt_Paso', 'lbl_Pd', 'lbl_D1', 'lbl_Cin']
            .map(n => [n, document.querySelector(`[data-unit-of="${n}"]`).textContent]));""")

    def test_paso_en_and_pm_en_choose_the_units_shown_and_are_kept_across_a_reload(self):
        self.calculated_dialog()
        self.assertEqual(self.units(), {"txt_Pm": "hp", "txt_Paso": "pulg", "lbl_Pd": "hp",
                                        "lbl_D1": "pulg", "lbl_Cin": "pulg"})
        Select(self.element("cbo_UnidadPm")).select_by_visible_text("kW")
        Select(self.element("cbo_UnidadPaso")).select_by_visible_text("milímetros")
        self.assertEqual(self.units(), {"txt_Pm": "kW", "txt_Paso": "mm", "lbl_Pd": "kW",
                                        "lbl_D1": "mm", "lbl_Cin": "mm"})
        self.assertEqual([o.text for o in Select(self.element("cbo_UnidadDistancia")).options],
                         ["pasos", "mm"])
        self.assertTrue(self.element("txt_Pm").get_attribute("title")
                        .startswith("Pm: potencia del motor, en kW, según «Pm en»"))
        # PD = 5 kW × 1,3 = 6,50 kW, 8,72 hp, rated in hp.
        self.assertTrue(self.dialog_texts()[0].startswith("Se elige la cadena para PD = 6,50 kW (8,72 hp)"))
        self.type("txt_Distancia", "500")
        Select(self.element("cbo_UnidadDistancia")).select_by_visible_text("mm")
        self.element("cmd_RegresarCadena").click()
        # A size's pitch in inches turns "Paso en" back to inches at the next calculation.
        self.element("cmd_Calcular").click()
        self.assertEqual(self.chosen("cbo_UnidadPaso"), "pulgadas")
        self.assertEqual(self.units()["txt_Paso"], "pulg")
        self.calculate(txt_Paso="12,7")
        self.assertEqual(self.chosen("cbo_UnidadPaso"), "milímetros")
        kept = self.js("return JSON.parse(localStorage.getItem('rolvia.inputs.v1')).selection")
        self.assertEqual(kept, {"distance": "500", "distanceUnit": 1, "pitchUnit": 1, "powerUnit": 1})
        self.driver.refresh()
        self.open(forget=False)
        self.assertEqual([self.element("txt_Distancia").get_attribute("value"),
                          *[self.chosen(id) for id in ("cbo_UnidadDistancia", "cbo_UnidadPaso", "cbo_UnidadPm")]],
                         ["500", "mm", "milímetros", "kW"])
        self.assertEqual(self.units()["txt_Pm"], "kW")
        # A record of an older page has none; one no control can hold is not read.
        for selection in (None, {"distance": 5, "distanceUnit": "mm", "pitchUnit": 2, "powerUnit": True},
                          {"distance": "9" * 5000}):
            with self.subTest(selection=selection):
                self.js("""const r = JSON.parse(localStorage.getItem('rolvia.inputs.v1'));
                           if (arguments[0] === null) delete r.selection; else r.selection = arguments[0];
                           localStorage.setItem('rolvia.inputs.v1', JSON.stringify(r));""", selection)
                self.driver.refresh()
                self.open(forget=False)
                self.assertEqual([self.element("txt_Distancia").get_attribute("value"),
                                  *[self.chosen(id) for id in ("cbo_UnidadDistancia", "cbo_UnidadPaso", "cbo_UnidadPm")]],
                                 ["", "pasos", "pulgadas", "hp"])
                self.assertEqual(self.units()["txt_Pm"], "hp")

    def assert_to_scale(self, drawn, pitch, teeth, centre):
        """Each circle's radius is its diameter's half at the drawing's scale,
        the centres are C apart at that scale, within a unit (a CSS pixel,
        which the SVG's units are)."""
        scale = drawn["scale"]
        self.assertEqual(drawn["shown"], [drawn["width"], drawn["height"]])
        self.assertAlmostEqual(drawn["drawn"], drawn["pitch"][0][2] * 2, delta=1)
        for k, n in enumerate(teeth):
            self.assertAlmostEqual(drawn["pitch"][k][2], pitch_diameter(pitch, n) / 2 * scale, delta=1)
            self.assertAlmostEqual(drawn["outside"][k][2], outside_diameter(pitch, n) / 2 * scale, delta=1)
            self.assertEqual(drawn["outside"][k][:2], drawn["pitch"][k][:2])
        (x1, y1, _), (x2, y2, _) = drawn["pitch"]
        self.assertEqual(y1, y2)
        self.assertLess(x1, x2)  # the driving sprocket on the left
        self.assertAlmostEqual(x2 - x1, centre * scale, delta=1)
        self.assertEqual(drawn["centres"], 2)
        # All of it in the space it has.
        for x, y, r in drawn["outside"]:
            self.assertTrue(0 <= x - r and x + r <= drawn["width"] and 0 <= y - r <= y + r <= drawn["height"])

    def chain_path(self, drawn):
        """The chain's path: its four ends of spans and its two arcs."""
        numbers = [float(n) for n in re.findall(r"-?[\d.]+", drawn["chain"])]
        commands = re.findall(r"[MLAZ]", drawn["chain"])
        self.assertEqual(commands, ["M", "L", "A", "L", "A"])
        m, l1, a1, l2, a2 = numbers[0:2], numbers[2:4], numbers[4:11], numbers[11:13], numbers[13:20]
        return [m, l1, a1[5:7], l2, a2[5:7]], [a1[0], a2[0]]

    def test_the_drawing_is_the_drive_to_scale_and_follows_the_distance(self):
        for width in (1100, 360):
            with self.subTest(width=width):
                self.emulate(width, 900 if width > 500 else 740)
                self.calculated_dialog()
                drawn = self.js(DRAWING)
                centre = centre_for(114, 20, 46) * 0.5
                self.assert_to_scale(drawn, 0.5, (20, 46), centre)
                # This drive is wider than it is tall: it fills the width, within its margins.
                left = min(x - r for x, y, r in drawn["outside"])
                right = max(x + r for x, y, r in drawn["outside"])
                self.assertAlmostEqual(left, drawn["width"] - right, delta=1)
                self.assertLess(left, 12)
                # The chain: each span's ends on the pitch circles, and its arcs on them.
                ends, radii = self.chain_path(drawn)
                (x1, y1, r1), (x2, y2, r2) = drawn["pitch"]
                for (x, y), (cx, cy, r) in zip(ends, [drawn["pitch"][k] for k in (0, 1, 1, 0, 0)]):
                    self.assertAlmostEqual(math.hypot(x - cx, y - cy), r, delta=1)
                self.assertEqual([round(r) for r in radii], [round(r2), round(r1)])
                # Its words, from the core, and the same numbers for a screen reader.
                self.assertEqual(drawn["role"], "img")
                self.assertEqual(drawn["labelledBy"], [drawn["title"], drawn["desc"]])
                self.assertEqual(drawn["title"], "Dibujo a escala de la transmisión")
                labels = [text for text, x in drawn["labels"]]
                self.assertEqual(labels, ["Abrazamiento 168,2°", "C = 20,14 pulg",
                                          "Z1, motriz: 20 dientes, D1 = 3,20 pulg",
                                          "Z2, conducida: 46 dientes, D2 = 7,33 pulg"])
                for label in labels:
                    self.assertIn(label.split(": ")[-1].replace("Abrazamiento ", ""), drawn["desc"])
                # The wrap is on the smaller sprocket, Z1, on the left.
                self.assertLess(drawn["labels"][0][1], (x1 + x2) / 2)
                # It follows the distance as typed: 30 pitches, 94 links.
                self.element("txt_Distancia").send_keys("30")
                drawn = self.js(DRAWING)
                self.assert_to_scale(drawn, 0.5, (20, 46), centre_for(94, 20, 46) * 0.5)
                self.assertIn("C = 15,11 pulg", [text for text, x in drawn["labels"]])
                self.element("cmd_RegresarCadena").click()

    def test_an_increaser_and_an_overlap_are_drawn_as_they_are(self):
        # 300 to 900 rpm with 45 teeth: Z2 = 15, the smaller, driven.
        self.calculated_dialog(txt_ne="300", txt_ns="900", txt_Z1="45", txt_Paso="1")
        drawn = self.js(DRAWING)
        self.assert_to_scale(drawn, 1, (45, 15), centre_for(links_for(length_for(40, 45, 15)), 45, 15))
        labels = dict((text.split(":")[0], x) for text, x in drawn["labels"])
        self.assertIn("Z2, conducida, la menor", labels)
        self.assertIn("Z1, motriz, la mayor", labels)
        (x1, _, _), (x2, _, _) = drawn["pitch"]
        wrap = next(x for text, x in drawn["labels"] if text.startswith("Abrazamiento"))
        self.assertGreater(wrap, (x1 + x2) / 2)
        # At 5 pitches the sprockets overlap: no chain, the circles as they
        # are, and the selection's warning beside and in the words.
        self.type("txt_Distancia", "5")
        drawn = self.js(DRAWING)
        self.assertIsNone(drawn["chain"])
        centre = centre_for(links_for(length_for(5, 45, 15)), 45, 15)
        self.assertLess(centre, (pitch_diameter(1, 45) + pitch_diameter(1, 15)) / 2)
        self.assert_to_scale(drawn, 1, (45, 15), centre)
        self.assertEqual(len(drawn["caption"]), 1)
        self.assertTrue(drawn["caption"][0].startswith("Las ruedas se solapan"))
        self.assertIn(drawn["caption"][0], self.dialog_texts())
        self.assertTrue(drawn["desc"].endswith(drawn["caption"][0]))
        self.element("cmd_RegresarCadena").click()

    def test_the_dialog_on_a_phone_keyboard_only(self):
        self.emulate(360, 740)
        self.open()
        self.choose()
        self.element("cmd_Calcular").click()
        # To the dialog's inputs by keyboard alone, past its close button.
        self.element("cmd_Cadena").send_keys(Keys.ENTER)
        self.assertEqual(self.open_dialog(), "frm_Cadena")
        order = []
        for _ in range(7):
            order.append(self.js("const e = document.activeElement; return e.id || e.className"))
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.assertEqual(order[:5], ["close", "txt_Distancia", "cbo_UnidadDistancia", "cbo_UnidadPaso",
                                     "cbo_UnidadPm"])
        self.assertEqual(self.js(OVERFLOW), [360, []])
        # Each list shows its whole text, and the controls stay on the screen.
        lists = self.js("""return [...document.querySelectorAll('#frm_Cadena select')].map(list => {
              const width = list.getBoundingClientRect().width;
              list.style.setProperty('width', 'max-content', 'important');
              const needed = list.getBoundingClientRect().width;
              list.removeAttribute('style');
              const r = list.getBoundingClientRect();
              return [list.id, width >= needed - 0.5, r.left >= 0 && r.right <= innerWidth];
            });""")
        self.assertEqual(lists, [[id, True, True] for id in
                                 ("cbo_UnidadDistancia", "cbo_UnidadPaso", "cbo_UnidadPm")])
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertIsNone(self.open_dialog())


class Installable(PageCase):
    """The page on its server, as an app: its manifest and icons, its
    service worker, and what it does without a connection."""

    @classmethod
    def setUpClass(cls):
        # A copy of the page of its own, which the tests change and stop serving.
        cls.site = tempfile.mkdtemp(prefix="rolvia-site-")
        shutil.copytree(PAGE, cls.site, dirs_exist_ok=True)
        cls.server = serve(cls.site)
        cls.url = f"http://127.0.0.1:{cls.server.server_address[1]}/"
        cls.driver = chromium()

    @classmethod
    def tearDownClass(cls):
        close(cls.driver)
        cls.server.shutdown()
        shutil.rmtree(cls.site, ignore_errors=True)

    def workers(self):
        return self.js("return navigator.serviceWorker.getRegistrations()"
                       ".then(r => r.map(w => w.active && w.active.scriptURL))")

    def calculated_and_kept(self):
        """Calculates, and waits for the service worker to have kept the files."""
        self.choose()
        self.element("cmd_Calcular").click()
        self.js("return navigator.serviceWorker.ready.then(() => true)")

    def test_the_manifest_and_icons_make_it_installable(self):
        self.open()
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                         {"installabilityErrors": []})
        manifest = self.js("return fetch('manifest.webmanifest').then(r => r.json())")
        self.assertEqual({k: manifest[k] for k in ("short_name", "lang", "start_url", "display",
                                                   "theme_color", "background_color")},
                         {"short_name": "Rolvia", "lang": "es", "start_url": "./",
                          "display": "standalone", "theme_color": "#1d5a85",
                          "background_color": "#e9eef2"})
        self.assertEqual(manifest["name"], "Rolvia: transmisión por cadena de rodillos")
        icons = [[icon["sizes"], icon["purpose"]] for icon in manifest["icons"]]
        self.assertEqual(icons, [["192x192", "any"], ["512x512", "any"], ["512x512", "maskable"]])
        # Drawn at those sizes; the maskable one is the icon's blue to its corners.
        drawn = self.js("""
            return Promise.all(arguments[0].map(icon => fetch(icon.src).then(r => r.blob())
              .then(createImageBitmap).then(b => {
                const c = new OffscreenCanvas(b.width, b.height).getContext('2d');
                c.drawImage(b, 0, 0);
                return [b.width, b.height, [...c.getImageData(1, 1, 1, 1).data]];
              })));""", manifest["icons"])
        self.assertEqual([d[:2] for d in drawn], [[192, 192], [512, 512], [512, 512]])
        self.assertEqual(drawn[2][2], [0x1d, 0x5a, 0x85, 255])
        self.assertEqual(drawn[0][2][3], 0)  # the plain icon's rounded corner

    def test_after_a_first_visit_it_opens_and_calculates_without_the_server(self):
        self.open()
        # Registered only once the first calculation's lines are painted.
        self.assertEqual(self.workers(), [])
        self.calculated_and_kept()
        self.assertEqual(self.workers(), [self.url + "sw.js"])
        self.server.shutdown()
        self.server.server_close()
        try:
            self.driver.refresh()
            self.open(forget=False)
            self.assertTrue(self.js("return navigator.serviceWorker.controller !== null"))
            self.choose()
            self.element("cmd_Calcular").click()
            self.assertEqual(self.lines(), DEFAULT_LINES)
            self.element("cmd_Tabla").click()
            self.assertEqual(self.open_dialog(), "frm_TN80")
            self.element("cmd_Regresar").click()
        finally:
            port = int(self.url.rsplit(":", 1)[1].strip("/"))
            handler = functools.partial(QuietHandler, directory=self.site)
            type(self).server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
            threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def test_a_new_build_replaces_the_kept_files_on_the_next_visit(self):
        self.open()
        self.calculated_and_kept()
        worker = os.path.join(self.site, "sw.js")
        css = os.path.join(self.site, "rolvia.css")
        with open(worker, encoding="utf-8") as f:
            old_worker = f.read()
        with open(css, encoding="utf-8") as f:
            old_css = f.read()
        try:
            # A new build: another stylesheet, and so another version.
            with open(css, "a", encoding="utf-8") as f:
                f.write("\n/* the next build */\n")
            with open(worker, "w", encoding="utf-8") as f:
                f.write(re.sub(r'"rolvia-([0-9a-f]{16})"', r'"rolvia-next-\1"', old_worker, count=1))
            kept_css = "return fetch('rolvia.css').then(r => r.text())"
            # The visit after the new build still shows the old files, and
            # fetches the new ones in their place.
            self.open(forget=False)
            self.assertEqual(self.js(kept_css), old_css)
            WebDriverWait(self.driver, 10).until(
                lambda d: [n.split("-")[1] for n in self.js("return caches.keys()")] == ["next"])
            # The visit after that shows them.
            self.open(forget=False)
            self.assertTrue(self.js(kept_css).endswith("/* the next build */\n"))
        finally:
            with open(worker, "w", encoding="utf-8") as f:
                f.write(old_worker)
            with open(css, "w", encoding="utf-8") as f:
                f.write(old_css)


class SlowConnection(PageCase):
    """At 400 ms of latency and 50 kB/s, the page shows its form well before
    its scripts have run."""
    language = "es-ES"
    strategy = "none"

    def test_presses_and_typing_before_the_core_has_loaded_are_kept(self):
        self.forget()
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 400, "downloadThroughput": 50_000,
            "uploadThroughput": 50_000})
        try:
            self.driver.get(self.url)
            # The first paint, with the page's stylesheet.
            WebDriverWait(self.driver, 30, 0.02).until(lambda d: d.execute_script(
                "return performance.getEntriesByName('first-contentful-paint').length > 0"))
            loading = self.js("""
                const b = document.getElementById('cmd_Calcular');
                return [document.documentElement.dataset.core || null,
                        typeof createRolviaCore, getComputedStyle(b).backgroundImage.includes('gradient'),
                        document.getElementById('status').textContent];""")
            self.assertEqual(loading, [None, "undefined", True, "Cargando el cálculo…"])
            # The user types and presses while the scripts load.
            self.choose()
            box = self.element("txt_Pm")
            box.click()
            box.send_keys(Keys.END, "7")
            self.element("cmd_Calcular").click()
            box.click()
            box.send_keys(",5")
            self.assertIsNone(self.js("return document.documentElement.dataset.core || null"))
            WebDriverWait(self.driver, 60).until(
                lambda d: d.execute_script("return document.documentElement.dataset.core"))
            # The press ran once the core had loaded, on what the form then held.
            WebDriverWait(self.driver, 5).until(lambda d: self.text("lbl_FS") != "=FS")
            self.assertEqual(self.text("lbl_Pd"), "PD = 74,75")
            self.assertEqual(self.js("return document.activeElement.id"), "txt_Pm")
            self.assertEqual(box.get_attribute("value"), "57,5")
            self.assertEqual(self.element("txt_ne").get_attribute("value"), "750")
            self.assertEqual(self.js("const b = document.activeElement;"
                                     "return b.selectionEnd - b.selectionStart"), 0)
            self.assertEqual(self.text("status"), "")
        finally:
            self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


@unittest.skipUnless(os.path.isfile(AXE) or os.environ.get("CI") == "true",
                     "axe-core is not installed (tests/web/install_axe.sh)")
class Audit(PageCase):
    """axe-core finds nothing on the page, after a calculation and after an
    error, nor on either dialog, at the desktop's width and a phone's, light
    and dark."""

    def audit(self, where):
        if not self.js("return typeof axe === 'object'"):
            with open(AXE, encoding="utf-8") as f:
                self.js(f.read())
        found = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            axe.run(document, {resultTypes: ['violations']})
              .then(r => done(r.violations.map(v => [v.id, v.impact,
                                                     v.nodes.map(n => n.target.join(' '))])))
              .catch(e => done([['axe', String(e), []]]));""")
        self.assertEqual(found, [], where)

    def test_axe_finds_nothing(self):
        self.driver.set_script_timeout(60)
        for width, height in ((1100, 900), (360, 740)):
            for scheme in ("light", "dark"):
                where = f"{width} px, {scheme}"
                with self.subTest(where=where):
                    self.emulate(width, height, scheme)
                    self.open()
                    self.audit(where)
                    self.choose()
                    self.element("cmd_Calcular").click()
                    self.audit(where + ", calculated")
                    self.type("txt_Paso", "1")
                    self.element("cmd_Tabla").click()
                    self.audit(where + ", the table")
                    self.element("cmd_Regresar").click()
                    self.element("cmd_Cadena").click()
                    self.audit(where + ", the chain selection")
                    self.element("cmd_RegresarCadena").click()
                    self.type("txt_Pm", "")
                    self.element("cmd_Calcular").click()
                    self.assertEqual(self.open_dialog(), "msg_Error")
                    self.audit(where + ", an error")
                    self.element("msg_Aceptar").click()


class DarkMode(PageCase):
    def test_every_text_is_legible_in_dark_too(self):
        for scheme in ("light", "dark"):
            with self.subTest(scheme=scheme):
                self.emulate(1100, 900, scheme)
                self.open()
                background = self.js("return getComputedStyle(document.body).backgroundColor")
                self.assertEqual(background, "rgb(18, 18, 18)" if scheme == "dark"
                                 else "rgb(232, 232, 232)")
                self.choose()
                self.calculate(txt_Paso="1")
                self.calculate(txt_Pm="")
                texts = ("label, legend, input, select, button, .results p, .results .unit, "
                         ".caption, .status")
                for name, foreground, back in self.js(COLOURS, texts):
                    self.assertGreaterEqual(contrast(foreground, back), 4.5, name)
                self.element("cmd_Tabla").click()
                for name, foreground, back in self.js(COLOURS, "#frm_TN80 td, #frm_TN80 th, "
                                                      "#frm_TN80 p, #frm_TN80 li"):
                    self.assertGreaterEqual(contrast(foreground, back), 4.5, name)
                self.element("cmd_Regresar").click()
                # The chain selection: its inputs, the message beside the distance, its
                # texts, and the drawing's words, whose colour is their fill.
                self.calculate(txt_Pm="5")
                self.element("cmd_Cadena").click()
                self.type("txt_Distancia", "x")
                for name, foreground, back in self.js(COLOURS, "#frm_Cadena label, #frm_Cadena select, "
                                                      "#frm_Cadena input, #frm_Cadena p, #frm_Cadena li, "
                                                      "#frm_Cadena button"):
                    self.assertGreaterEqual(contrast(foreground, back), 4.5, name)
                self.type("txt_Distancia", "30")
                fills = self.js("""
                    const rgb = (c) => c.match(/[\\d.]+/g).slice(0, 3).map(Number);
                    // Drawn on the dialog's own background.
                    const back = rgb(getComputedStyle(document.getElementById('frm_Cadena')).backgroundColor);
                    return [...document.querySelectorAll('#txt_Seleccion svg text, #txt_Seleccion svg .chain')]
                      .map(t => [t.textContent || 'chain',
                                 rgb(getComputedStyle(t)[t.tagName === 'text' ? 'fill' : 'stroke']), back]);""")
                self.assertEqual(len(fills), 5)
                for name, foreground, back in fills:
                    self.assertGreaterEqual(contrast(foreground, back), 4.5 if name != "chain" else 3, name)
                self.element("cmd_RegresarCadena").click()


class PhoneDialogsAndFonts(PageCase):
    def on_screen(self, id):
        return self.js("""
            const r = document.getElementById(arguments[0]).getBoundingClientRect();
            return r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth;""", id)

    def test_each_dialog_closes_from_its_top_and_the_table_keeps_its_headers(self):
        self.emulate(360, 740)
        self.open()
        self.choose()
        self.calculate(txt_Paso="1")
        for opener, dialog in (("cmd_Tabla", "frm_TN80"), ("cmd_Cadena", "frm_Cadena")):
            with self.subTest(dialog=dialog):
                self.element(opener).click()
                close = self.driver.find_element(By.CSS_SELECTOR, f"#{dialog} .dialog-head .close")
                self.assertEqual(close.get_attribute("aria-label"), "Cerrar")
                # Still at the top when what is below it has scrolled.
                self.js("""for (const e of document.querySelectorAll(
                             `#${arguments[0]} .dialog-body, #${arguments[0]} .selection`))
                             e.scrollTop = 1e6;""", dialog)
                self.assertTrue(self.js("""
                    const r = arguments[0].getBoundingClientRect();
                    return r.top >= 0 && r.bottom <= innerHeight / 4 && r.right <= innerWidth;""",
                                        close))
                close.click()
                self.assertIsNone(self.open_dialog())
                self.focus_goes_to(opener)
        # The table scrolled to its far corner: its teeth and speeds still show.
        self.element("cmd_Tabla").click()
        held = self.js("""
            const s = document.querySelector('#frm_TN80 .table-scroll');
            s.scrollLeft = 1e6; s.scrollTop = 1e6;
            const box = s.getBoundingClientRect();
            const t = document.getElementById('tn80_table');
            const last = t.tBodies[0].rows[t.tBodies[0].rows.length - 1];
            const inside = (e) => { const r = e.getBoundingClientRect();
              return r.left >= box.left - 1 && r.right <= box.right + 1 &&
                     r.top >= box.top - 1 && r.bottom <= box.bottom + 1; };
            const title = document.getElementById('tn80_title').getBoundingClientRect();
            return [s.scrollLeft > 0, s.scrollTop > 0, inside(last.cells[0]),
                    inside(t.tHead.rows[1].cells[t.tHead.rows[1].cells.length - 1]),
                    title.left >= 0 && title.right <= innerWidth];""")
        self.assertEqual(held, [True, True, True, True, True])
        self.assertTrue(self.on_screen("cmd_Regresar") or self.js(
            "return document.querySelector('#frm_TN80 .dialog-body').scrollHeight > 0"))
        self.element("cmd_Regresar").click()

    def widest_entry(self):
        """For each list: whether it is as wide as its widest entry, or its
        prompt, needs, which is its width when nothing else decides it."""
        return self.js("""
            return [...document.querySelectorAll('select[data-input]')].map(list => {
              const width = list.getBoundingClientRect().width;
              const style = list.getAttribute('style');
              list.style.setProperty('width', 'max-content', 'important');
              list.style.setProperty('max-width', 'none', 'important');
              const needed = list.getBoundingClientRect().width;
              if (style === null) list.removeAttribute('style'); else list.setAttribute('style', style);
              return [list.id, width >= needed - 0.5];
            });""")

    def test_nothing_overflows_at_200_percent(self):
        self.open()
        for width in (1100, 768):
            with self.subTest(width=width):
                # Zoomed to 200 %, a screen holds half as many CSS pixels.
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width // 2, "height": 450, "deviceScaleFactor": 2, "mobile": False})
                self.choose()
                self.calculate(txt_Paso="1")
                self.assertEqual(self.js(OVERFLOW), [self.js(WIDTH), []])
                self.assertEqual(self.widest_entry(), [["cbo_Carga", True], ["cbo_Impulsor", True]])
                self.element("cmd_Tabla").click()
                self.assertEqual(self.js(OVERFLOW), [self.js(WIDTH), []])
                self.element("cmd_Regresar").click()
                # The chain selection with its inputs and drawing, at a typed distance.
                self.element("cmd_Cadena").click()
                self.type("txt_Distancia", "30")
                self.assertEqual(self.js(OVERFLOW), [self.js(WIDTH), []])
                self.assertTrue(self.js("return !!document.querySelector('#txt_Seleccion svg.drive')"))
                self.element("cmd_RegresarCadena").click()

    def test_the_lists_show_their_whole_text_at_every_width(self):
        self.open()
        for width in (1100, 768, 760, 500, 360):
            with self.subTest(width=width):
                self.emulate(width, 800)
                # A phone widens its page to what is wider than its screen.
                self.assertEqual(self.js("return innerWidth"), width)
                self.assertEqual(self.widest_entry(), [["cbo_Carga", True], ["cbo_Impulsor", True]])


class LargeFont(PageCase):
    """A browser whose font size is set to 24 px, which the page honours."""
    prefs = {"webkit.webprefs.default_font_size": 24}

    def test_the_font_size_is_honoured_and_nothing_overflows(self):
        self.open()
        self.assertEqual(self.js("return getComputedStyle(document.body).fontSize"), "24px")
        for width in (1100, 768, 360):
            with self.subTest(width=width):
                self.emulate(width, 900)
                self.assertEqual(self.js("return innerWidth"), width)
                self.choose()
                self.calculate(txt_Paso="1")
                self.assertEqual(self.js(OVERFLOW), [self.js(WIDTH), []])
                self.element("cmd_Tabla").click()
                self.assertEqual(self.js(OVERFLOW), [self.js(WIDTH), []])
                self.element("cmd_Regresar").click()


class SingleFile(unittest.TestCase):
    def test_the_single_file_works_from_disk(self):
        driver = chromium()
        try:
            driver.get("file://" + os.path.abspath(os.path.join(PAGE, "rolvia.html")))
            WebDriverWait(driver, 20).until(
                lambda d: d.execute_script("return document.documentElement.dataset.core"))
            self.assertEqual(driver.execute_script("return document.documentElement.dataset.core"),
                             "ready")
            Select(driver.find_element(By.ID, "cbo_Carga")).select_by_visible_text("Choque Moderado")
            Select(driver.find_element(By.ID, "cbo_Impulsor")).select_by_visible_text(
                "Motor Electrico")
            driver.find_element(By.ID, "cmd_Calcular").click()
            lines = [driver.find_element(By.ID, id).text for id in STEPS]
            self.assertEqual(lines, DEFAULT_LINES)
            driver.find_element(By.ID, "cmd_Cadena").click()
            self.assertEqual(driver.execute_script(
                "return document.getElementById('tbl_Cadenas').tBodies[0].rows[0].cells[3]"
                ".textContent"), "8.56 ✓")
            self.assertEqual(
                driver.execute_script("return performance.getEntriesByType('resource').length"), 0)
            # Nothing is refused by the page's own security policy, or fails,
            # and nothing is said of a service worker or an app.
            log = driver.get_log("browser")
            errors = [e["message"] for e in log if e["level"] == "SEVERE"]
            self.assertEqual(errors, [])
            self.assertEqual([e["message"] for e in log if "worker" in e["message"].lower()], [])
            self.assertEqual(driver.execute_script(
                "return document.querySelectorAll('link[rel=manifest], [data-worker]').length"), 0)
            self.assertEqual(driver.execute_script(
                "return 'serviceWorker' in navigator ? navigator.serviceWorker.controller : null"),
                None)
            self.assertEqual(driver.execute_script("return document.getElementById('status')"
                                                   ".textContent"), "")
        finally:
            close(driver)


if __name__ == "__main__":
    unittest.main(verbosity=2)
