// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Writes the web page from its sources, at build time:
//
//   node build_page.mjs SOURCE_DIR CSV CORE_DIR OUT_DIR
//
// SOURCE_DIR holds index.html, rolvia.css and rolvia.js; CSV is the rating
// table of chain No. 80 (resources/tn80_ratings.csv); CORE_DIR holds the
// compiled core: rolvia_core.js with rolvia_core.wasm, and
// rolvia_core_single.js with the module inside it. OUT_DIR receives the
// folder to put on a web server (index.html, the stylesheet, the scripts and
// the module) and rolvia.html, the same page in one file that works when
// opened from disk.
//
// The form (the boxes, the lists, the buttons and the result lines, with
// their captions, defaults, Tab stops and bounds), the lists' entries, and
// the chain selection's caption and button come from the core itself, from
// the table the desktop's window is built from, so that the page shows the
// desktop's controls; the rating table becomes a real HTML table.

import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";

const [sourceDir, csvPath, coreDir, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error("usage: node build_page.mjs SOURCE_DIR CSV CORE_DIR OUT_DIR");
  process.exit(2);
}

const escapeHtml = (text) =>
  text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

// The rating table: one row per tooth count, one column per speed, each cell
// shaded by its lubrication type, with a heavy line where the type changes
// to the right of a cell or below it, as in the desktop's picture, whose
// words it shares.
function ratingTable(csv, words) {
  const rows = csv.trim().split(/\r?\n/).slice(1).map((line) => line.split(","));
  const teeth = [...new Set(rows.map((r) => Number(r[0])))];
  const speeds = [...new Set(rows.map((r) => Number(r[1])))];
  const cell = new Map(rows.map(([z, rpm, hp, type]) => [`${z}/${rpm}`, { hp, type }]));
  const types = { I: 1, II: 2, III: 3 };
  const at = (z, rpm) => {
    const found = cell.get(`${z}/${rpm}`);
    if (!found || !(found.type in types)) throw new Error(`${csvPath}: no cell for ${z} teeth at ${rpm} rpm`);
    return found;
  };

  const out = [];
  out.push('<div class="table-scroll" tabindex="0" role="region" aria-labelledby="tn80_caption">');
  out.push('<table class="tn80" id="tn80_table">');
  out.push(`<caption>${escapeHtml(words.title)}<span>${escapeHtml(words.subtitle)}</span></caption>`);
  out.push(
    `<thead><tr><th rowspan="2" scope="col">${escapeHtml(words.teethHeader.replace("\n", " "))}</th>` +
      `<th colspan="${speeds.length}" scope="colgroup">${escapeHtml(words.speedHeader)}</th></tr>`,
  );
  out.push(`<tr>${speeds.map((s) => `<th scope="col">${s}</th>`).join("")}</tr></thead>`);
  out.push("<tbody>");
  teeth.forEach((z, r) => {
    const cells = speeds.map((rpm, c) => {
      const { hp, type } = at(z, rpm);
      const classes = [];
      if (types[type] > 1) classes.push(`z${types[type]}`);
      if (c + 1 < speeds.length && at(z, speeds[c + 1]).type !== type) classes.push("r");
      if (r + 1 < teeth.length && at(teeth[r + 1], rpm).type !== type) classes.push("b");
      const attribute = classes.length ? ` class="${classes.join(" ")}"` : "";
      return `<td${attribute}>${escapeHtml(hp)}</td>`;
    });
    out.push(`<tr><th scope="row">${z}</th>${cells.join("")}</tr>`);
  });
  out.push("</tbody></table></div>");
  const swatches = ["swatch", "swatch z2", "swatch z3"];
  out.push(
    '<div class="legend"><ul>' +
      words.types.map((t, k) => `<li><span class="${swatches[k]}"></span>${escapeHtml(t)}</li>`).join("") +
      '</ul><div class="reading">' +
      words.reading.map((line) => `<p>${escapeHtml(line)}</p>`).join("") +
      `</div><p class="note">${escapeHtml(words.note)}</p></div>`,
  );
  return out.join("\n");
}

// A list opens on its prompt, which is not an entry and cannot be chosen
// again; the calculation reads it as the desktop's does.
// Each entry says what it means, as the desktop's entries do in their tooltips.
function options(prompt, entries) {
  const prompted = `<option selected disabled>${escapeHtml(prompt)}</option>`;
  const entry = (e) => `<option title="${escapeHtml(e.help)}">${escapeHtml(e.text)}</option>`;
  return [prompted, ...entries.map(entry)].join("\n");
}

// The main window's form, from its table of controls: Frame1 with the
// captioned boxes and lists in their order, "Cacular" and the result lines,
// and beside it the window's own buttons. Each control is described by its
// help, which the page fills in the user's number format.
function form(controls) {
  // The page's script finds each control by what it does, not by its name.
  const described = (c) => (c.hasHelp ? ` data-help aria-describedby="help_${c.name}"` : "");
  const common = (c) =>
    `id="${c.name}"${c.tab > 0 ? ` tabindex="${c.tab}"` : ""}` +
    (c.input ? ` data-input="${c.input}"` : "") +
    (c.action ? ` data-action="${c.action}"` : "");
  const field = (c) => {
    switch (c.kind) {
      case "TextBox":
        return (
          `<input ${common(c)} value="${escapeHtml(c.text)}" maxlength="${c.bound}" ` +
          `inputmode="decimal" autocomplete="off" spellcheck="false"${described(c)}>`
        );
      case "List":
        return (
          `<select ${common(c)}${described(c)}>\n` +
          options(c.text, c.entries) +
          "\n</select>"
        );
      default:
        throw new Error(`the form has no place for ${c.kind} ${c.name}`);
    }
  };
  const button = (c) =>
    `<button ${common(c)} type="button"${described(c)}>${escapeHtml(c.text)}</button>`;
  const frame = controls.find((c) => c.kind === "Frame");
  const inFrame = controls.filter((c) => c.inFrame);
  const inputs = [];
  inFrame.forEach((c, k) => {
    const next = inFrame[k + 1];
    if (c.kind === "Caption" || c.kind === "WrappedCaption") {
      inputs.push(`<label id="${c.name}" for="${next.name}">${escapeHtml(c.text)}</label>`);
    } else if (c.input) {
      inputs.push(field(c));
    }
  });
  const results = inFrame
    .filter((c) => c.result)
    .map((c) => `<p id="${c.name}" data-result${described(c)}>${escapeHtml(c.text)}</p>`);
  return [
    `<fieldset id="${frame.name}">`,
    `<legend>${escapeHtml(frame.text)}</legend>`,
    '<div class="inputs">',
    ...inputs,
    "</div>",
    ...inFrame.filter((c) => c.kind === "Button").map(button),
    '<div id="results" class="results" role="group" aria-label="Resultados">',
    ...results,
    "</div>",
    "</fieldset>",
    '<div class="side">',
    ...controls.filter((c) => !c.inFrame && c.kind === "Button").map(button),
    "</div>",
  ].join("\n");
}

// The spans the help is written into, one per control that has help.
function helpSpans(controls) {
  return controls
    .filter((c) => c.hasHelp)
    .map((c) => `<span id="help_${c.name}"></span>`)
    .join("\n");
}

// Text inside <script> or <style> must not close the element early.
function inline(tag, text) {
  if (new RegExp(`</${tag}`, "i").test(text)) throw new Error(`the inlined text closes <${tag}>`);
  return text;
}

const require = createRequire(import.meta.url);
const core = await require(join(coreDir, "rolvia_core_single.js"))();
const template = readFileSync(join(sourceDir, "index.html"), "utf8");
const css = readFileSync(join(sourceDir, "rolvia.css"), "utf8");
const script = readFileSync(join(sourceDir, "rolvia.js"), "utf8");

const fill = (placeholders) =>
  template.replace(/@([A-Z0-9_]+)@/g, (match, name) => {
    if (!(name in placeholders)) throw new Error(`index.html: unknown placeholder ${match}`);
    return placeholders[name];
  });

const selection = core.selectionWords();
const controls = core.formControls();
const common = {
  WINDOW_TITLE: escapeHtml(core.windowTitle()),
  FORM: form(controls),
  HELP: helpSpans(controls),
  SELECTION_TITLE: escapeHtml(selection.title),
  SELECTION_BACK: escapeHtml(selection.back),
  TN80_TABLE: ratingTable(readFileSync(csvPath, "utf8"), core.ratingTableText()),
};

mkdirSync(outDir, { recursive: true });
writeFileSync(
  join(outDir, "index.html"),
  fill({
    ...common,
    // The module itself is fetched from the page's own server, nothing else.
    CSP:
      "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
      "connect-src 'self'; base-uri 'none'",
    // The module is asked for at once, not only once the scripts have run.
    STYLE:
      '<link rel="preload" href="rolvia_core.wasm" as="fetch" type="application/wasm" crossorigin>\n' +
      '<link rel="stylesheet" href="rolvia.css">',
    SCRIPTS:
      '<script src="rolvia_core.js" defer></script>\n<script type="module" src="rolvia.js"></script>',
  }),
);
for (const file of ["rolvia.css", "rolvia.js"]) copyFileSync(join(sourceDir, file), join(outDir, file));
for (const file of ["rolvia_core.js", "rolvia_core.wasm"]) copyFileSync(join(coreDir, file), join(outDir, file));

const singleCore = readFileSync(join(coreDir, "rolvia_core_single.js"), "utf8");
writeFileSync(
  join(outDir, "rolvia.html"),
  fill({
    ...common,
    // Everything is inside the file: the module is read from the data: URL
    // it is written in, and nothing else can be fetched.
    CSP:
      "default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; " +
      "style-src 'unsafe-inline'; connect-src data:; base-uri 'none'",
    STYLE: `<style>\n${inline("style", css)}</style>`,
    SCRIPTS:
      `<script>\n${inline("script", singleCore)}</script>\n` +
      `<script type="module">\n${inline("script", script)}</script>`,
  }),
);
