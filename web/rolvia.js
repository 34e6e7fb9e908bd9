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

// The inputs kept across visits, in the one record early.js restores the
// boxes and lists from: the seven texts under `inputs`, the chain
// selection's own under `selection`. Fields it does not know are kept as
// they are, so that an older or a later page may add its own.
function keptRecord() {
  try {
    const record = JSON.parse(localStorage.getItem(early.storageKey) || "null");
    if (record && typeof record === "object" && !Array.isArray(record)) return record;
  } catch {
    // Not a record of ours: written over by the next input.
  }
  return {};
}

function keep(field, value) {
  const key = early.storageKey;
  if (!key) return;
  try {
    const record = keptRecord();
    record[field] = value;
    localStorage.setItem(key, JSON.stringify(record));
  } catch {
    // Storage refused (private browsing, a full quota): the page works without it.
  }
}

const keepInputs = (texts) => keep("inputs", texts);

// The chain selection's inputs kept by an earlier visit, each in its place
// if it is one the dialog can hold: the distance as typed, and each unit by
// its entry's place, 0 or 1.
function keptChoice() {
  const kept = keptRecord().selection;
  const valid = kept && typeof kept === "object" ? kept : {};
  const place = (value) => (value === 1 ? 1 : 0);
  const distance = valid.distance;
  return {
    distance: typeof distance === "string" && distance.length <= byId("txt_Distancia").maxLength ? distance : "",
    distanceUnit: place(valid.distanceUnit),
    pitchUnit: place(valid.pitchUnit),
    powerUnit: place(valid.powerUnit),
  };
}

// An element with its text and class, appended to `parent`.
function add(parent, tag, text, className) {
  const element = parent.appendChild(document.createElement(tag));
  if (text !== undefined) element.textContent = text;
  if (className) element.className = className;
  return element;
}

// The table of the eight sizes by strands, its typed size's row and the
// cells that carry PD marked, as the core gives it.
function sizesTable(parent, page) {
  const table = add(parent, "table", undefined, "sizes");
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
  return table;
}

// The drive to scale, as inline SVG, from the selection's geometry and the
// drawing's words alone: the driving sprocket Z1 on the left, the pitch
// circles solid and the outside circles thin, each centre marked, the chain
// as its two spans and the arcs between them on the pitch circles, the wrap
// on the smaller sprocket with its value, C dimensioned between the
// centres, and Z1 and Z2 named with their teeth and pitch diameters. One
// scale, the largest at which the drive fits `width` and `tallest`, in CSS
// pixels, with labels of `font` pixels; the SVG's units are CSS pixels,
// and its data-scale the pixels per unit of the pitch.
const SVG = "http://www.w3.org/2000/svg";
function drawDrive(geometry, words, { width, font, tallest, id }) {
  const svg = document.createElementNS(SVG, "svg");
  const draw = (tag, attributes, text) => {
    const element = svg.appendChild(document.createElementNS(SVG, tag));
    for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
    if (text !== undefined) element.textContent = text;
    return element;
  };
  const [z1, z2] = geometry.sprockets;
  const margin = 8;
  const line = font * 1.4;
  const left = Math.min(z1.x - z1.outsideRadius, z2.x - z2.outsideRadius);
  const right = Math.max(z1.x + z1.outsideRadius, z2.x + z2.outsideRadius);
  const half = Math.max(z1.outsideRadius, z2.outsideRadius);
  const scale = Math.min((width - 2 * margin) / (right - left), tallest / (2 * half));
  const top = margin + line;
  const middle = top + half * scale;
  const x0 = width / 2 - ((left + right) / 2) * scale;
  const n = (value) => +value.toFixed(2);
  const X = (x) => n(x0 + x * scale);
  const Y = (y) => n(middle - y * scale);
  const P = (point) => `${X(point.x)} ${Y(point.y)}`;
  const dimension = n(middle + half * scale + line);
  const height = Math.ceil(dimension + 3 * line + margin);
  for (const [name, value] of Object.entries({
    width, height, viewBox: `0 0 ${width} ${height}`, class: "drive", role: "img",
    "aria-labelledby": `${id}_title ${id}_desc`, "data-scale": scale,
  })) {
    svg.setAttribute(name, value);
  }
  svg.style.fontSize = `${font}px`;
  draw("title", { id: `${id}_title` }, words.title);
  draw("desc", { id: `${id}_desc` }, words.description);
  // A label, squeezed to the room it has if it is longer.
  const label = (text, x, y, anchor, room) => {
    const element = draw("text", { x: n(x), y: n(y), "text-anchor": anchor }, text);
    const length = element.getComputedTextLength() || text.length * font * 0.55;
    if (length > room) {
      element.setAttribute("textLength", n(room));
      element.setAttribute("lengthAdjust", "spacingAndGlyphs");
    }
    return element;
  };
  geometry.sprockets.forEach((sprocket, k) => {
    const [x, y] = [X(sprocket.x), Y(sprocket.y)];
    draw("circle", { class: "outside", cx: x, cy: y, r: n(sprocket.outsideRadius * scale), "data-sprocket": k });
    draw("circle", { class: "pitch", cx: x, cy: y, r: n(sprocket.pitchRadius * scale), "data-sprocket": k });
    draw("path", { class: "centre", d: `M${x - 6} ${y}h12M${x} ${y - 6}v12`, "data-sprocket": k });
  });
  const [a, b] = [X(z1.x), X(z2.x)];
  if (geometry.chain) {
    const [upper, lower] = geometry.chain.spans;
    const [wrap1, wrap2] = geometry.chain.wrap;
    const [r1, r2] = [n(z1.pitchRadius * scale), n(z2.pitchRadius * scale)];
    // Clockwise on the screen: over the driven sprocket's far side, back
    // along the lower span, and round the driving sprocket's far side.
    draw("path", {
      class: "chain",
      d: `M${P(upper.driving)}L${P(upper.driven)}A${r2} ${r2} 0 ${wrap2 > 180 ? 1 : 0} 1 ${P(lower.driven)}` +
        `L${P(lower.driving)}A${r1} ${r1} 0 ${wrap1 > 180 ? 1 : 0} 1 ${P(upper.driving)}`,
    });
    // The wrap on the smaller sprocket, Z1 when they are alike: its radii
    // to where the chain leaves it, and its value above the drive, on that
    // sprocket's side, clear of the spans.
    const smaller = z2.pitchRadius < z1.pitchRadius ? 1 : 0;
    const centre = geometry.sprockets[smaller];
    const ends = geometry.chain.spans.map((span) => (smaller ? span.driven : span.driving));
    draw("path", { class: "wrap", d: `M${P(ends[0])}L${X(centre.x)} ${Y(centre.y)}L${P(ends[1])}` });
    const edge = smaller ? X(centre.x + centre.outsideRadius) : X(centre.x - centre.outsideRadius);
    label(words.wrap, edge, top - line * 0.35, smaller ? "end" : "start", smaller ? edge - margin : width - margin - edge);
  }
  // C between the centres, below the sprockets.
  draw("path", { class: "dimension", d: `M${a} ${Y(0)}V${dimension + 5}M${b} ${Y(0)}V${dimension + 5}M${a} ${dimension}H${b}` });
  const arrow = Math.min(7, Math.abs(b - a) / 2);
  draw("path", { class: "arrow", d: `M${a} ${dimension}l${arrow} -3v6zM${b} ${dimension}l${-arrow} -3v6z` });
  const centreX = (a + b) / 2;
  label(words.centre, centreX, dimension + line * 0.95, "middle", 2 * Math.min(centreX, width - centreX) - 2 * margin);
  label(words.sprockets[0], Math.max(margin, X(left)), dimension + line * 1.95, "start", width - margin - Math.max(margin, X(left)));
  label(words.sprockets[1], Math.min(width - margin, X(right)), dimension + line * 2.95, "end", Math.min(width - margin, X(right)) - margin);
  return svg;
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
    // The chain selection's own inputs, kept from the last visit, as the
    // desktop's session keeps them from one opening to the next.
    this.calculator.setSelectionInputs(keptChoice(), this.texts());
    this.showChoice();
    for (const chosen of document.querySelectorAll("[data-choice]")) {
      chosen.addEventListener(chosen.tagName === "SELECT" ? "change" : "input", () => this.choose());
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

  // The chain selection's inputs as the calculator holds them, in the
  // dialog's controls, with the units they choose beside the boxes and
  // after the lines, and in Pm's and Paso's help; kept for the next visit.
  showChoice() {
    const inputs = this.calculator.selectionInputs();
    const distance = byId("txt_Distancia");
    if (distance.value !== inputs.distance) distance.value = inputs.distance;
    const unit = byId("cbo_UnidadDistancia");
    inputs.distanceUnits.forEach((text, k) => {
      unit.options[k].textContent = text;
    });
    unit.selectedIndex = inputs.distanceUnit;
    byId("cbo_UnidadPaso").selectedIndex = inputs.pitchUnit;
    byId("cbo_UnidadPm").selectedIndex = inputs.powerUnit;
    const units = this.core.controlUnits(inputs.powerUnit, inputs.pitchUnit);
    for (const shown of document.querySelectorAll("[data-unit-of]")) {
      shown.textContent = units[shown.dataset.unitOf] ?? "";
    }
    for (const id of ["txt_Pm", "txt_Paso"]) this.describe(id, this.calculator.help(id));
    const { distanceUnits, ...kept } = inputs;
    keep("selection", kept);
  }

  // What the user has just set in the dialog, which gives its page at once.
  choose() {
    const chosen = {};
    for (const control of document.querySelectorAll("[data-choice]")) {
      chosen[control.dataset.choice] = control.tagName === "SELECT" ? control.selectedIndex : control.value;
    }
    this.showSelection(this.calculator.setSelectionInputs(chosen, this.texts()), true);
    this.showChoice();
  }

  calculate() {
    const result = this.calculator.calculate(this.texts());
    for (const line of result.lines) byId(line.label).textContent = line.text;
    this.showMarks(result.marks);
    // A size's pitch in millimetres or in inches turns "Paso en" to its unit.
    this.showChoice();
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

  // The No. 80 table's rows, from the core, in the user's number format,
  // each cell shaded by its lubrication type with a heavy line where the
  // type changes to its right or below it, as in the desktop's picture; and
  // its kW-to-hp line in that format. Written when the table is first shown.
  writeTable() {
    const body = byId("tn80_table").tBodies[0];
    if (body.rows.length) return;
    const rows = this.calculator.ratingTable();
    rows.forEach(({ teeth, cells, types }, r) => {
      const line = body.insertRow();
      add(line, "th", `${teeth}`).scope = "row";
      cells.forEach((text, c) => {
        const type = types[c];
        const cell = add(line, "td", text);
        if (type > 1) cell.classList.add(`z${type}`);
        if (types[c + 1] && types[c + 1] !== type) cell.classList.add("r");
        if (rows[r + 1] && rows[r + 1].types[c] !== type) cell.classList.add("b");
      });
    });
    const reading = this.calculator.ratingReading();
    document.querySelectorAll(".legend .reading p").forEach((p, k) => {
      p.textContent = reading[k];
    });
  }

  // "Selección de cadena" for the most recent complete calculation at the
  // dialog's own inputs, in the order the desktop's window shows it; every
  // text is the core's. Redrawn as those inputs change, where it was
  // scrolled to.
  showSelection(page = this.calculator.selection(this.texts()), keepScroll = false) {
    const content = byId("txt_Seleccion");
    const scrolled = keepScroll ? content.scrollTop : 0;
    content.replaceChildren();
    const print = byId("cmd_Imprimir");
    print.disabled = !page.printable;
    print.title = page.printable ? print.dataset.helpText : print.dataset.waits;
    print.setAttribute("aria-describedby", page.printable ? "help_cmd_Imprimir" : "msg_Imprimir");
    const distance = byId("txt_Distancia");
    byId("msg_Distancia").textContent = page.distanceMessage;
    if (page.distanceMessage) distance.setAttribute("aria-invalid", "true");
    else distance.removeAttribute("aria-invalid");
    const paragraph = (text, className) => text && add(content, "p", text, className);
    if (page.notice) {
      add(content, "p", page.notice, "notice");
      // Why "Imprimir" waits, which its description names.
      if (!page.printable) add(content, "p", print.dataset.waits).id = "msg_Imprimir";
      return;
    }
    // Above all else: what follows is for a calculation the form no longer holds.
    paragraph(page.changed, "changed");
    paragraph(page.rated);
    // The title stays in view where the table scrolls sideways, on a phone.
    add(content, "p", page.tableTitle, "sizes-title").id = "tbl_Cadenas_title";
    // A region of its own, which the keyboard scrolls sideways.
    const scroll = add(content, "div", undefined, "sizes-scroll");
    scroll.tabIndex = 0;
    scroll.setAttribute("role", "region");
    scroll.setAttribute("aria-labelledby", "tbl_Cadenas_title");
    const table = sizesTable(scroll, page);
    table.id = "tbl_Cadenas";
    table.setAttribute("aria-labelledby", "tbl_Cadenas_title");
    paragraph(page.legend, "marks");
    for (const text of [page.typedPitch, page.smallest, page.speed, page.lubrication, page.pull,
                        page.strength, ...page.sprockets, page.wear]) {
      paragraph(text);
    }
    add(content, "h3", page.rulesTitle);
    const rules = add(content, "ul", undefined, "rules");
    for (const warning of page.warnings) add(rules, "li", warning);
    paragraph(page.chain);
    paragraph(page.chainRelation);
    if (page.drawing) {
      add(content, "h3", page.drawing.title);
      const figure = add(content, "figure", undefined, "drawing");
      const font = parseFloat(getComputedStyle(content).fontSize) * 0.85;
      figure.appendChild(drawDrive(page.geometry, page.drawing, {
        width: Math.max(240, Math.floor(figure.clientWidth)), font,
        tallest: Math.min(22 * font, 0.45 * innerHeight), id: "drw_Cadena",
      }));
      if (page.drawing.overlap) add(figure, "figcaption", page.drawing.overlap, "overlap");
    }
    content.scrollTop = scrolled;
  }

  // The design sheet of the most recent complete calculation, into the part
  // of the page that alone is printed; false before there is one.
  writeSheet() {
    const sheet = byId("sheet");
    sheet.replaceChildren();
    const texts = this.texts();
    const today = new Date();
    const written = this.calculator.sheet(texts, today.getFullYear(), today.getMonth() + 1, today.getDate());
    if (!written) return false;
    const page = this.calculator.selection(texts);
    add(sheet, "h1", written.title);
    add(sheet, "p", written.heading, "heading");
    if (written.changed) add(sheet, "p", written.changed, "changed");
    // The parts after the ratings table go beside the drawing, so that the
    // sheet keeps to one page.
    let beside = sheet;
    let text = sheet;
    for (const [k, section] of written.sections.entries()) {
      if (section.drawing) text = beside;
      // The inputs, short lines all, side by side.
      const part = add(text, "section", undefined, k === 0 ? "given" : "");
      add(part, "h2", section.title);
      section.lines.forEach((line, k) => {
        if (k === section.tableAfter) sizesTable(part, page);
        add(part, "p", line);
      });
      if (section.tableAfter === section.lines.length) sizesTable(part, page);
      if (section.tableAfter !== null && written.sections.at(-1).drawing) {
        beside = add(sheet, "div", undefined, "beside");
        text = add(beside, "div");
      }
      if (section.drawing) {
        part.className = "drawing";
        part.appendChild(drawDrive(page.geometry, page.drawing, { width: 270, font: 9.5, tallest: 130, id: "drw_Hoja" }));
      }
    }
    add(sheet, "p", written.foot, "foot");
    return true;
  }

  // The No. 80 table's cell nearest the drive, with its row's teeth and its
  // column's speed, and the sentence beside the legend.
  markTable() {
    this.writeTable();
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
    url.hash = this.calculator.link(this.texts());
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
  // has not changed meanwhile, and in the chain selection's inputs; what it
  // left out is named below the form.
  // With every box holding text and both lists an entry, it calculates, as
  // "Cacular" would: the only calculation the page starts by itself.
  openLink(fragment) {
    const read = this.calculator.readLink(fragment);
    for (const box of document.querySelectorAll("[data-input]")) {
      const text = read.inputs[box.dataset.input];
      if (text === undefined || early.edited.has(box.id)) continue;
      box.value = text;
    }
    // The chain selection's inputs the link holds, a Pm in kW among them;
    // the others as they were.
    if (Object.keys(read.selection).length > 0) {
      this.calculator.setSelectionInputs({ ...this.calculator.selectionInputs(), ...read.selection }, this.texts());
      this.showChoice();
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
    // Open first, so that the drawing is drawn to the width it has.
    selection.showModal();
    page.showSelection();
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
  // "Imprimir" prints the design sheet, which is also what the browser's
  // own printing prints. (The dialog's inputs are in no form, so that
  // Enter in the distance box neither closes the dialog nor presses a button.)
  byId("cmd_Imprimir").addEventListener("click", () => {
    if (page.writeSheet()) print();
  });
  addEventListener("beforeprint", () => page.writeSheet());
  // The drawing is drawn to the dialog's width.
  addEventListener("resize", () => {
    if (byId("frm_Cadena").open) page.showSelection(undefined, true);
  });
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
