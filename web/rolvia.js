// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The page's behaviour: the desktop main window's, with the calculation,
// its texts and its rules coming from the WebAssembly core (rolvia_core.js,
// a classic script loaded before this module, defines createRolviaCore).
// This module imports nothing, so that it can be written into one
// self-contained page as it stands.

const byId = (id) => document.getElementById(id);
// The form's controls are written from the table the desktop's window is
// built from; the script knows them by what they do.
const control = (selector) => document.querySelector(selector);
const button = (action) => control(`[data-action="${action}"]`);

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
    for (const { id } of document.querySelectorAll("[data-help]")) {
      this.describe(id, this.calculator.help(id));
    }
    // Whatever is typed after a calculation may make its lines an earlier one's.
    for (const box of document.querySelectorAll("[data-input]")) {
      box.addEventListener(box.tagName === "SELECT" ? "change" : "input", () => this.mark());
    }
  }

  // What the boxes and lists hold now, by the calculation's name for each.
  texts() {
    const texts = {};
    for (const box of document.querySelectorAll("[data-input]")) texts[box.dataset.input] = box.value;
    return texts;
  }

  // Each result line as the core marks it for what the form holds, with its help.
  showMarks(marks) {
    for (const { label, marked, help } of marks) {
      byId(label).classList.toggle("stale", marked);
      this.describe(label, help);
    }
  }

  mark() {
    this.showMarks(this.calculator.marks(this.texts()));
  }

  describe(id, text) {
    byId(id).title = text;
    byId(`help_${id}`).textContent = text;
  }

  calculate() {
    const result = this.calculator.calculate(this.texts());
    for (const line of result.lines) byId(line.label).textContent = line.text;
    this.showMarks(result.marks);
    if (result.error) this.report(result.error);
  }

  // "Selección de cadena" for the most recent complete calculation, in the
  // order the desktop's window shows it; every text is the core's.
  showSelection() {
    const page = this.calculator.selection(this.texts());
    const content = byId("txt_Seleccion");
    const add = (parent, tag, text, className) => {
      const element = parent.appendChild(document.createElement(tag));
      if (text !== undefined) element.textContent = text;
      if (className) element.className = className;
      return element;
    };
    content.replaceChildren();
    content.scrollTo(0, 0);
    if (page.notice) {
      add(content, "p", page.notice, "notice");
      return;
    }
    // Above all else: what follows is for a calculation the form no longer holds.
    if (page.changed) add(content, "p", page.changed, "changed");
    add(content, "p", page.rated);
    // The title stays in view where the table scrolls sideways, on a phone.
    add(content, "p", page.tableTitle, "sizes-title").id = "tbl_Cadenas_title";
    const scroll = add(content, "div", undefined, "sizes-scroll");
    const table = add(scroll, "table", undefined, "sizes");
    table.id = "tbl_Cadenas";
    table.setAttribute("aria-labelledby", "tbl_Cadenas_title");
    const head = add(add(table, "thead"), "tr");
    for (const caption of page.header) add(head, "th", caption).scope = "col";
    const body = add(table, "tbody");
    page.rows.forEach((cells, row) => {
      const line = add(body, "tr", undefined, row === page.typed ? "typed" : "");
      cells.forEach((text, column) => {
        const cell = add(line, column === 0 ? "th" : "td", text);
        if (column === 0) cell.scope = "row";
        if (column >= 2 && page.carries[row][column - 2]) cell.className = "carries";
      });
    });
    add(content, "p", page.legend, "marks");
    add(content, "p", page.typedPitch);
    add(content, "p", page.smallest);
    add(content, "h3", page.rulesTitle);
    const rules = add(content, "ul", undefined, "rules");
    for (const warning of page.warnings) add(rules, "li", warning);
    add(content, "p", page.chain);
  }

  // The No. 80 table's cell nearest the drive, with its row's teeth and its
  // column's speed, and the sentence beside the legend.
  markTable() {
    const point = this.calculator.tablePoint(this.texts());
    const table = byId("tn80_table");
    for (const marked of table.querySelectorAll(".mark, .mark-line")) {
      marked.classList.remove("mark", "mark-line", "stale");
      marked.removeAttribute("aria-current");
    }
    byId("lbl_Punto").textContent = point.text;
    if (!point.cell) return null;
    const row = [...table.tBodies[0].rows].find((r) => r.cells[0].textContent === `${point.cell.teeth}`);
    const speeds = [...table.tHead.rows[1].cells];
    const column = speeds.findIndex((c) => c.textContent === `${point.cell.rpm}`);
    const cell = row.cells[column + 1];
    cell.classList.add("mark");
    // A calculation whose inputs have changed since: its frame is dashed.
    cell.classList.toggle("stale", point.stale);
    cell.setAttribute("aria-current", "true");
    row.cells[0].classList.add("mark-line");
    speeds[column].classList.add("mark-line");
    return cell;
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
  const first = control("[data-input]");
  first.focus();
  first.select();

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
  const whenReady = (action, run) =>
    button(action).addEventListener("click", () => {
      ready.then(run, () => {});
    });
  whenReady("calculate", (page) => page.calculate());
  // Enter in a box calculates, as on the desktop.
  for (const box of document.querySelectorAll("input[data-input]")) {
    box.addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || event.isComposing) return;
      event.preventDefault();
      button("calculate").click();
    });
  }
  // Two clicks while the core loads open the dialog once.
  whenReady("chain", (page) => {
    const selection = byId("frm_Cadena");
    if (selection.open) return;
    page.showSelection();
    selection.showModal();
  });
  byId("frm_Cadena").addEventListener("close", () => button("chain").focus());

  // The table is the page's own and opens at once; the drive's point is
  // marked once the core has loaded, which it has for any calculation.
  const table = byId("frm_TN80");
  let loaded = null;
  ready.then((page) => {
    loaded = page;
  }, () => {});
  button("table").addEventListener("click", () => {
    const cell = loaded && loaded.markTable();
    table.showModal();
    if (cell) cell.scrollIntoView({ block: "center", inline: "center" });
  });
  table.addEventListener("close", () => button("table").focus());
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
