// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The page's behaviour: the desktop main window's, with the calculation,
// its texts and its rules coming from the WebAssembly core (rolvia_core.js,
// a classic script loaded before this module, defines createRolviaCore).
// This module imports nothing, so that it can be written into one
// self-contained page as it stands.

// The seven inputs, by the calculation's name for each and the control's id.
const kInputs = [
  ["ne", "txt_ne"],
  ["ns", "txt_ns"],
  ["Pm", "txt_Pm"],
  ["Z1", "txt_Z1"],
  ["Paso", "txt_Paso"],
  ["carga", "cbo_Carga"],
  ["impulsor", "cbo_Impulsor"],
];

const kControls = [
  "txt_ne", "txt_ns", "txt_Pm", "cmd_Calcular", "cbo_Carga", "cbo_Impulsor", "txt_Z1",
  "txt_Paso", "cmd_Tabla",
];

const kResults = [
  "lbl_Pd", "lbl_i", "lbl_z2", "lbl_nr", "lbl_D1", "lbl_D2", "lbl_L", "lbl_C", "lbl_Cin",
  "lbl_L_", "lbl_FS",
];

const byId = (id) => document.getElementById(id);

// The separators of the browser's language, as the desktop takes them from
// the system's settings. Read from a number of five digits: Spanish does not
// group one of four. A language without grouping gives an empty group.
function numberFormatFor(language) {
  let parts;
  try {
    parts = new Intl.NumberFormat(language).formatToParts(12345.6);
  } catch {
    parts = new Intl.NumberFormat("en").formatToParts(12345.6);
  }
  const part = (type) => parts.find((p) => p.type === type)?.value;
  return { decimal: part("decimal") ?? ".", group: part("group") ?? "" };
}

function showFailure(text) {
  const status = byId("status");
  status.textContent = text;
  status.classList.add("failure");
}

function loadCore() {
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    return Promise.reject(new Error("WebAssembly"));
  }
  if (typeof globalThis.createRolviaCore !== "function") {
    return Promise.reject(new Error("rolvia_core.js"));
  }
  return globalThis.createRolviaCore();
}

class Page {
  constructor(core, format) {
    this.core = core;
    this.calculator = new core.Calculator(format.decimal, format.group);
    this.help = new Map();
    this.note = core.earlierCalculationNote();
    for (const id of [...kControls, ...kResults]) {
      const help = this.calculator.help(id);
      this.help.set(id, help);
      this.describe(id, help);
    }
  }

  describe(id, text) {
    byId(id).title = text;
    byId(`help_${id}`).textContent = text;
  }

  calculate() {
    const texts = {};
    for (const [input, id] of kInputs) texts[input] = byId(id).value;
    const result = this.calculator.calculate(texts);
    for (const line of result.lines) byId(line.label).textContent = line.text;
    const stale = new Set(result.stale);
    for (const id of kResults) {
      const earlier = stale.has(id);
      byId(id).classList.toggle("stale", earlier);
      const help = this.help.get(id);
      this.describe(id, earlier ? `${help}\n${this.note}` : help);
    }
    if (result.error) this.report(result.error);
  }

  // As the desktop's message box: the main text, the hint, and on closing
  // the focus on the input to fix, its text selected.
  report(error) {
    const message = byId("msg_Error");
    byId("msg_Text").textContent = error.text;
    byId("msg_Hint").textContent = error.hint;
    message.addEventListener(
      "close",
      () => {
        const box = error.focus && byId(error.focus);
        if (!box) return;
        box.focus();
        if (box.select) box.select();
      },
      { once: true },
    );
    message.showModal();
  }
}

function start() {
  const format = numberFormatFor(navigator.language);
  const ne = byId("txt_ne");
  ne.focus();
  ne.select();

  const table = byId("frm_TN80");
  byId("cmd_Tabla").addEventListener("click", () => table.showModal());
  table.addEventListener("close", () => byId("cmd_Tabla").focus());

  const ready = loadCore().then(
    (core) => new Page(core, format),
    (failure) => {
      showFailure(
        failure.message === "WebAssembly"
          ? "Este navegador no ejecuta WebAssembly, que Rolvia necesita para calcular. " +
              "Ábrala en una versión reciente de Chrome, Edge, Firefox o Safari."
          : "No se pudo cargar el cálculo de Rolvia. Vuelva a cargar la página; si sigue sin " +
              "cargarse, ábrala en una versión reciente de Chrome, Edge, Firefox o Safari.",
      );
      throw failure;
    },
  );
  // A click before the core has loaded is answered once it has.
  byId("cmd_Calcular").addEventListener("click", () => {
    ready.then((page) => page.calculate(), () => {});
  });
  ready.then(
    () => {
      document.documentElement.dataset.core = "ready";
    },
    () => {
      document.documentElement.dataset.core = "failed";
    },
  );
}

start();
