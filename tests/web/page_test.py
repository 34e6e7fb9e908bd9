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
import os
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
# Where the page may be wider than the screen: inside the tables' own scrolling.
OVERFLOW = """
    const wide = [...document.querySelectorAll('body *')]
      .filter(e => e.getClientRects().length && !e.closest('.table-scroll, .sizes-scroll'))
      .filter(e => e.getBoundingClientRect().right > innerWidth + 0.5)
      .map(e => e.id || e.className || e.tagName);
    return [document.documentElement.scrollWidth, wide];"""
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


def chromium(language="en-US", extra=()):
    options = webdriver.ChromeOptions()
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
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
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

    @classmethod
    def setUpClass(cls):
        cls.server = serve(PAGE)
        cls.url = f"http://127.0.0.1:{cls.server.server_address[1]}/"
        cls.driver = chromium(cls.language, cls.extra)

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

    def open(self, url=None, forget=True):
        if forget:
            self.forget()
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
        self.assertEqual(self.text("msg_Text"), "Z1 no puede ser 0.")
        self.assertEqual(self.text("msg_Hint"), "Al calcular la velocidad real de la rueda "
                         "conducida (NR). Revise ne, ns y Z1.")
        # The steps before the failure show their new lines, the rest the earlier ones, marked.
        self.assertEqual(self.lines(), DEFAULT_LINES[:3] + ["Z2= 0.00"] + DEFAULT_LINES[4:])
        stale = self.js("return [...document.querySelectorAll('.results p.stale [data-result]')]"
                        ".map(e => e.id)")
        self.assertEqual(stale, STEPS[4:])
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
            order.append(self.js("return document.activeElement.id"))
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
              const help = document.getElementById(e.getAttribute('aria-describedby'));
              return [e.id, help ? help.textContent : null, e.title];
            });""")
        for id, help, title in described:
            self.assertTrue(help, f"{id} has no help")
            self.assertEqual(help, title, id)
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
        self.assertEqual(shown, {"texts": [NO_CALCULATION], "rows": [], "typed": [], "carries": []})
        self.assertEqual(self.text("cadena_caption"), "Selección de cadena")
        self.element("cmd_RegresarCadena").click()
        # The untouched lists stop the calculation before its first line.
        self.calculate()
        self.assertEqual(self.selection()["texts"], [FAILED_CALCULATION])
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
        self.assertTrue(texts[-1].startswith("Cadena real: 114 eslabones"), texts[-1])
        self.assertIn("40.29 pasos", texts[-1])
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
        self.assertEqual(self.selection()["texts"], [FAILED_CALCULATION])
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
        self.assertEqual(self.text("txt_Seleccion"), NO_CALCULATION)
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
        self.assertLessEqual(requested - own, {"/manifest.webmanifest", "/favicon-32.png",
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
            # Nothing is refused by the page's own security policy, or fails.
            errors = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]
            self.assertEqual(errors, [])
        finally:
            close(driver)


if __name__ == "__main__":
    unittest.main(verbosity=2)
