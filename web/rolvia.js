// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The page's behaviour: the desktop main window's, with the calculation,
// its texts and its rules coming from the WebAssembly core (rolvia_core.js,
// a classic script loaded before this module, defines createRolviaCore).
// This module imports nothing, so that it can be written into one
// self-contained page as it stands. What the page did before it loaded
// (early.js, in the page's head) it takes over: the presses kept, the
// inputs restored and the first box focused.

const byId = (id) => document.getElementById(id);
// The form's controls are written from the table the desktop's window is
// built from; the script knows them by what they do.
const control = (selector) => document.querySelector(selector);
const button = (action) => control(`[data-action="${action}"]`);
const early = globalThis.rolviaEarly ?? { actions: [], touched: false, live: false, edited: new Set() };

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

// The line below the form: loading, a notice, or why nothing can be calculated.
// Its texts are the core's, written into the page by its build.
function showStatus(text, kind = "") {
  const status = byId("status");
  status.textContent = text;
  status.className = kind ? `status ${kind}` : "status";
  return status;
}

const statusText = (name) => byId("status").dataset[name];

function loadCore() {
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    return Promise.reject(new Error("WebAssembly"));
  }
  if (typeof globalThis.createRolviaCore !== "function") {
    return Promise.reject(new Error("rolvia_core.js"));
  }
  return globalThis.createRolviaCore();
}

// Runs `then` once the frame after now has been painted.
function afterPaint(then) {
  requestAnimationFrame(() => setTimeout(then, 0));
}

// The page's service worker, which keeps its files for visits without a
// connection; the page in one file has none.
let workerAsked = false;
function askForWorker() {
  const worker = document.documentElement.dataset.worker;
  if (workerAsked || !worker || !("serviceWorker" in navigator)) return;
  workerAsked = true;
  navigator.serviceWorker.register(worker).catch(() => {});
}

// The inputs kept across visits, in the one record early.js restores them
// from. Fields of the record other than `inputs` are kept as they are.
function keepInputs(texts) {
  const key = early.storageKey;
  if (!key) return;
  try {
    let record = JSON.parse(localStorage.getItem(key) || "null");
    if (!record || typeof record !== "object" || Array.isArray(record)) record = {};
    record.inputs = texts;
    localStorage.setItem(key, JSON.stringify(record));
  } catch {
    // Storage refused (private browsing, a full quota): the page works without it.
  }
}

class Page {
  constructor(core, format) {
    this.core = core;
    this.format = format;
    this.calculator = new core.Calculator(format.decimal, format.group);
    for (const { id } of document.querySelectorAll("[data-help]")) {
      this.describe(id, this.calculator.help(id));
    }
    // Whatever is typed after a calculation may make its lines an earlier one's.
    for (const box of document.querySelectorAll("[data-input]")) {
      box.addEventListener(box.tagName === "SELECT" ? "change" : "input", () => {
        this.mark();
        keepInputs(this.texts());
      });
    }
    this.localiseTable();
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
      byId(label).parentElement.classList.toggle("stale", marked);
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
    this.announce(result.announcement);
    if (result.error) this.report(result.error);
    afterPaint(askForWorker);
  }

  // Told to a screen reader in turn, after what it is saying: the same text
  // twice is said twice.
  announce(text) {
    const region = byId("announce");
    region.textContent = "";
    afterPaint(() => {
      region.textContent = text;
    });
  }

  // The No. 80 table is written with full stops; in another number format
  // its cells and its kW-to-hp line are written again, by the core.
  localiseTable() {
    if (this.format.decimal === ".") return;
    const cells = [...byId("tn80_table").tBodies[0].querySelectorAll("td")];
    const texts = this.calculator.ratingCells(cells.map((c) => c.textContent));
    cells.forEach((cell, k) => {
      cell.textContent = texts[k];
    });
    const reading = this.calculator.ratingReading();
    document.querySelectorAll(".legend .reading p").forEach((p, k) => {
      p.textContent = reading[k];
    });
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
    // A region of its own, which the keyboard scrolls sideways.
    const scroll = add(content, "div", undefined, "sizes-scroll");
    scroll.tabIndex = 0;
    scroll.setAttribute("role", "region");
    scroll.setAttribute("aria-labelledby", "tbl_Cadenas_title");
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

  // This page's address with the inputs in its fragment.
  link() {
    const url = new URL(location.href);
    url.hash = this.core.link(this.texts());
    return url.href;
  }

  // On the clipboard where the browser allows it; otherwise selected in a
  // box below the form, to copy by hand.
  copyLink() {
    const link = this.link();
    const byHand = () => {
      const status = showStatus(statusText("linkToCopy"), "notice");
      const box = status.appendChild(document.createElement("input"));
      box.readOnly = true;
      box.value = link;
      box.setAttribute("aria-label", statusText("linkToCopy"));
      box.focus();
      box.select();
    };
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      byHand();
      return;
    }
    navigator.clipboard.writeText(link).then(() => showStatus(statusText("linkCopied"), "notice"), byHand);
  }

  // The inputs of a link, read by the core, in every box and list the user
  // has not changed meanwhile; what it left out is named below the form.
  // With every box holding text and both lists an entry, it calculates, as
  // "Cacular" would: the only calculation the page starts by itself.
  openLink(fragment) {
    const read = this.core.readLink(fragment);
    for (const box of document.querySelectorAll("[data-input]")) {
      const text = read.inputs[box.dataset.input];
      if (text === undefined || early.edited.has(box.id)) continue;
      box.value = text;
    }
    showStatus(read.notice, read.notice ? "notice" : "");
    // A reload restores these inputs, from storage, without calculating.
    history.replaceState(history.state, "", location.pathname + location.search);
    const first = control("input[data-input]");
    if (document.activeElement === first && !early.touched) first.select();
    keepInputs(this.texts());
    this.mark();
    const boxes = [...document.querySelectorAll("input[data-input]")];
    const lists = [...document.querySelectorAll("select[data-input]")];
    if (boxes.every((b) => b.value !== "") && lists.every((l) => l.selectedIndex > 0)) this.calculate();
  }
}

// Each button's action, for the page once the core has loaded.
const actions = {
  calculate: (page) => page.calculate(),
  // Two clicks while the core loads open a dialog once.
  chain: (page) => {
    const selection = byId("frm_Cadena");
    if (selection.open) return;
    page.showSelection();
    selection.showModal();
  },
  table: (page) => {
    const table = byId("frm_TN80");
    if (table.open) return;
    const cell = page.markTable();
    table.showModal();
    if (cell) cell.scrollIntoView({ block: "center", inline: "center" });
  },
  link: (page) => page.copyLink(),
};

function loaded(core) {
  const page = new Page(core, numberFormatFor(navigator.language));
  document.documentElement.dataset.core = "ready";
  showStatus("");
  if (location.hash.length > 1) page.openLink(location.hash.slice(1));
  // A link opened in a tab where the page already is.
  addEventListener("hashchange", () => {
    if (location.hash.length > 1) page.openLink(location.hash.slice(1));
  });
  return page;
}

function failed(failure) {
  showStatus(statusText(failure.message === "WebAssembly" ? "noWasm" : "noCore"), "failure");
  document.documentElement.dataset.core = "failed";
  throw failure;
}

function start() {
  const ready = loadCore().then(loaded, failed);
  // Every press is answered once the core has loaded, in the order made.
  const run = (action) => ready.then(actions[action], () => {});
  for (const pressed of document.querySelectorAll("[data-action]")) {
    pressed.addEventListener("click", () => run(pressed.dataset.action));
  }
  // Enter in a box calculates, as on the desktop.
  for (const box of document.querySelectorAll("input[data-input]")) {
    box.addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || event.isComposing) return;
      event.preventDefault();
      run("calculate");
    });
  }
  // What was pressed before this script ran, now that it listens itself.
  early.live = true;
  for (const action of early.actions.splice(0)) run(action);

  byId("frm_Cadena").addEventListener("close", () => button("chain").focus());
  byId("frm_TN80").addEventListener("close", () => button("table").focus());
}

start();
