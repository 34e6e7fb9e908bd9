#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
"""The design sheet as the page prints it: "Imprimir" in the chain
selection, and the sheet through Chromium's own PDF printing (DevTools
Page.printToPDF, print media), read back with poppler's pdftotext and
pdfinfo, and drawn with pdftoppm for a look.

    ROLVIA_PAGE=build/test/web /usr/bin/python3 tests/web/print_test.py [OUT_DIR]

Without poppler-utils it ends at once with status 77 (skipped), naming it,
except where CI=true, where it fails. The pictures of the printed pages go
to OUT_DIR, or to ROLVIA_PRINTED, or to a temporary folder.
"""
import base64
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from page_test import NO_CALCULATION, PRINT_WAITS, PageCase
from selenium.webdriver.support.ui import Select

TOOLS = ("pdftotext", "pdfinfo", "pdftoppm")


def require_poppler():
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if not missing:
        return
    if os.environ.get("CI") == "true":
        print(f"failed: {missing[0]} is not installed (Debian package poppler-utils), and CI "
              "requires it", file=sys.stderr)
        sys.exit(1)
    print(f"skipped: {missing[0]} is not installed (Debian package poppler-utils, which "
          "script/bootstrap --tests installs)")
    sys.exit(77)


OUT = os.environ.get("ROLVIA_PRINTED") or tempfile.mkdtemp(prefix="rolvia-printed-")


class Printing(PageCase):
    language = "es-ES"

    def printed(self, name):
        """The page as Chromium prints it, to PDF: its text, its page count
        and size, and a picture of its first page in OUT."""
        pdf = self.driver.execute_cdp_cmd("Page.printToPDF", {
            "printBackground": True, "preferCSSPageSize": True})
        path = os.path.join(OUT, f"{name}.pdf")
        with open(path, "wb") as f:
            f.write(base64.b64decode(pdf["data"]))
        text = subprocess.run(["pdftotext", "-layout", path, "-"], check=True, capture_output=True,
                              text=True).stdout
        info = subprocess.run(["pdfinfo", path], check=True, capture_output=True, text=True).stdout
        fields = dict(line.split(":", 1) for line in info.splitlines() if ":" in line)
        subprocess.run(["pdftoppm", "-png", "-r", "100", "-singlefile", path,
                        os.path.join(OUT, name)], check=True)
        return text, int(fields["Pages"]), fields["Page size"].strip()

    def test_imprimir_waits_for_a_calculation_and_prints_the_sheet_on_one_a4_page(self):
        self.open()
        self.js("window.print = () => { window.printed = (window.printed || 0) + 1; }")
        button = self.element("cmd_Imprimir")
        self.assertEqual(button.text, "")  # in the closed dialog
        self.element("cmd_Cadena").click()
        # Before any calculation it waits, and the dialog, its tooltip and its
        # description say why.
        self.assertFalse(button.is_enabled())
        self.assertEqual(button.text, "Imprimir")
        self.assertEqual(button.get_attribute("title"), PRINT_WAITS)
        described = button.get_attribute("aria-describedby")
        self.assertEqual(self.text(described), PRINT_WAITS)
        self.assertEqual(self.js("return [...document.querySelectorAll('#txt_Seleccion p')]"
                                 ".map(p => p.textContent)"), [NO_CALCULATION, PRINT_WAITS])
        self.element("cmd_RegresarCadena").click()
        # So it does after a calculation that stopped.
        self.calculate(txt_Z1="0")
        self.element("cmd_Cadena").click()
        self.assertFalse(button.is_enabled())
        self.element("cmd_RegresarCadena").click()

        Select(self.element("cbo_Carga")).select_by_visible_text("Choque Moderado")
        Select(self.element("cbo_Impulsor")).select_by_visible_text("Motor Electrico")
        self.calculate(txt_Z1="20")
        self.element("cmd_Cadena").click()
        self.element("txt_Distancia").send_keys("30")
        self.assertTrue(button.is_enabled())
        help = button.get_attribute("title")
        self.assertTrue(help.startswith("Imprime la hoja de diseño"), help)
        self.assertEqual(self.text(button.get_attribute("aria-describedby")), help)
        button.click()
        self.assertEqual(self.js("return window.printed"), 1)
        self.assertEqual(self.open_dialog(), "frm_Cadena")

        text, pages, size = self.printed("sheet")
        self.assertEqual(pages, 1, text)
        self.assertTrue(size.endswith("(A4)"), size)
        flat = " ".join(text.split())
        # The drive: its inputs as typed, its lines, the chain chosen, the pull
        # and strength (343,20 lbf; 2 × 12500 × 0,5² = 6250 lbf, a factor of
        # 18,21), the real chain at 30 pitches (94 links, 30,22 pitches), the
        # outside diameters, the wear limit and the drawing's words.
        for value in ("Hoja de diseño de la transmisión por cadena de rodillos",
                      "ne (rpm): 750", "Paso (pulg): .5", "Tipo de Carga: Choque Moderado",
                      "Distancia entre centros (pasos): 30", "PD = 6,50", "Cin= 20,14",
                      "▶ n.º 40", "8,56 ✓", "la cadena n.º 40 necesita 2 hileras",
                      "343,20 lbf", "6250,00 lbf", "factor de seguridad de 18,21",
                      "94 eslabones", "30,22 pasos", "exterior 3,46 pulg", "alargado un 3,00",
                      "Abrazamiento 164,3°", "C = 15,11 pulg", "Z1, motriz: 20 dientes, D1 = 3,20 pulg",
                      "el catálogo del fabricante"):
            self.assertIn(value, flat)
        # And nothing of the page's buttons or of the dialog around it.
        for chrome in ("Cacular", "Regresar", "Imprimir", "Elegir cadena", "Copiar enlace",
                       "Selección de cadena", "Distancia entre centros pasos"):
            self.assertNotIn(chrome, flat)

    def test_a_drive_that_breaks_every_rule_still_fits_one_page(self):
        self.open()
        Select(self.element("cbo_Carga")).select_by_visible_text("Choque Pesado")
        Select(self.element("cbo_Impulsor")).select_by_visible_text("Motor de Combustion")
        # 12 teeth (rough running), a ratio over 7 with 125 teeth on Z2 (over 120),
        # more power than four strands carry, and 85 pitches between centres (over 80).
        self.calculate(txt_ne="1800", txt_ns="173", txt_Pm="60", txt_Z1="12", txt_Paso="1")
        self.element("cmd_Cadena").click()
        self.element("txt_Distancia").send_keys("85")
        self.element("cmd_RegresarCadena").click()
        # The form changed since: the sheet says so first.
        self.type("txt_Pm", "61")
        text, pages, _ = self.printed("sheet-every-rule")
        flat = " ".join(text.split())
        self.assertIn("Pm", flat.split("Datos del cálculo")[0])
        for rule in ("menos de 17", "más de 7:", "más de 120", "más de 80", "no transmite PD"):
            self.assertIn(rule, flat)
        self.assertEqual(pages, 1, text)

    def test_before_a_calculation_nothing_is_written_for_printing(self):
        self.open()
        self.printed("no-sheet")
        self.assertEqual(self.js("return document.getElementById('sheet').childElementCount"), 0)


if __name__ == "__main__":
    require_poppler()
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        OUT = sys.argv.pop(1)
        os.makedirs(OUT, exist_ok=True)
    unittest.main(verbosity=2)
