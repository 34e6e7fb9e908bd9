// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Writes the web page from its sources, at build time:
//
//   node build_page.mjs SOURCE_DIR CSV CORE_DIR OUT_DIR ICON_SVG RSVG_CONVERT
//
// SOURCE_DIR holds index.html, rolvia.css, rolvia.js, early.js and sw.js;
// CSV is the rating table of chain No. 80 (resources/tn80_ratings.csv);
// CORE_DIR holds the compiled core: rolvia_core.js with rolvia_core.wasm,
// and rolvia_core_single.js with the module inside it. OUT_DIR receives the
// folder to put on a web server (index.html, the stylesheet, the scripts,
// the module, the app's manifest, its service worker and its icons, drawn
// from ICON_SVG with RSVG_CONVERT) and rolvia.html, the same page in one
// file that works when opened from disk, without a service worker.
//
// The form (the boxes, the lists, the buttons and the result lines, with
// their captions, defaults, Tab stops and bounds), the lists' entries, and
// the chain selection's caption and button come from the core itself, from
// the table the desktop's window is built from, so that the page shows the
// desktop's controls; the rating table becomes a real HTML table.

import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";

const [sourceDir, csvPath, coreDir, outDir, iconSvg, rsvgConvert] = process.argv.slice(2);
if (!rsvgConvert) {
  console.error("usage: node build_page.mjs SOURCE_DIR CSV CORE_DIR OUT_DIR ICON_SVG RSVG_CONVERT");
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
  // The title stays in view where the table scrolls sideways, on a phone.
  out.push(`<p class="table-title" id="tn80_title">${escapeHtml(words.title)}<span>${escapeHtml(words.subtitle)}</span></p>`);
  out.push('<div class="table-scroll" tabindex="0" role="region" aria-labelledby="tn80_title" autofocus>');
  out.push('<table class="tn80" id="tn80_table" aria-labelledby="tn80_title">');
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
// and beside it the window's own buttons and the page's "Copiar enlace".
// Each box has its unit beside it and each result line after its number,
// for the units chosen. Each control is described by its help, which the
// page fills in the user's number format. The order of the controls is the
// page's order to read and to Tab through at every width: the desktop's Tab
// stops are the desktop's alone.
function form(controls, units, copyLink) {
  // The page's script finds each control by what it does, not by its name.
  const described = (c) => (c.hasHelp ? ` data-help aria-describedby="help_${c.name}"` : "");
  const common = (c) =>
    `id="${c.name}"` +
    (c.input ? ` data-input="${c.input}"` : "") +
    (c.action ? ` data-action="${c.action}"` : "");
  const unit = (name) =>
    units[name] ? `<span class="unit" data-unit-of="${name}">${escapeHtml(units[name])}</span>` : "";
  const field = (c) => {
    switch (c.kind) {
      case "TextBox":
        return (
          `<span class="box"><input ${common(c)} value="${escapeHtml(c.text)}" maxlength="${c.bound}" ` +
          `inputmode="decimal" autocomplete="off" spellcheck="false"${described(c)}>${unit(c.name)}</span>`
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
    .map((c) => `<p><span id="${c.name}" data-result${described(c)}>${escapeHtml(c.text)}</span>${units[c.name] ? " " : ""}${unit(c.name)}</p>`);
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
    // The page's own: the inputs as a link, to keep or to send.
    `<button id="${copyLink.name}" type="button" data-action="link" aria-describedby="help_${copyLink.name}" ` +
      `title="${escapeHtml(copyLink.help)}">${escapeHtml(copyLink.text)}</button>`,
    "</div>",
  ].join("\n");
}

// The spans the help is written into, one per control that has help.
function helpSpans(controls, copyLink) {
  return [
    ...controls.filter((c) => c.hasHelp).map((c) => `<span id="help_${c.name}"></span>`),
    `<span id="help_${copyLink.name}">${escapeHtml(copyLink.help)}</span>`,
  ].join("\n");
}

// Text inside <script> or <style> must not close the element early.
function inline(tag, text) {
  if (new RegExp(`</${tag}`, "i").test(text)) throw new Error(`the inlined text closes <${tag}>`);
  return text;
}

// The app's icons, drawn from the program's icon: at 192 and 512 px as it
// is, and at 512 px for a mask, its drawing inside the mask's safe circle
// (80 % of the side) on the icon's own blue to the edges.
function drawIcons(svg, themeColour) {
  const draw = (input, size, file) =>
    writeFileSync(join(outDir, file), execFileSync(rsvgConvert, ["-w", `${size}`, "-h", `${size}`], { input }));
  draw(svg, 192, "icon-192.png");
  draw(svg, 512, "icon-512.png");
  const inner = svg.replace(/^[\s\S]*?<svg[^>]*>/, "").replace(/<\/svg>\s*$/, "");
  const masked =
    '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">' +
    `<rect width="64" height="64" fill="${themeColour}"/>` +
    `<svg x="6.4" y="6.4" width="51.2" height="51.2" viewBox="0 0 64 64">${inner}</svg></svg>`;
  draw(masked, 512, "icon-maskable-512.png");
  draw(svg, 32, "favicon-32.png");
}

const require = createRequire(import.meta.url);
const core = await require(join(coreDir, "rolvia_core_single.js"))();
const template = readFileSync(join(sourceDir, "index.html"), "utf8");
const css = readFileSync(join(sourceDir, "rolvia.css"), "utf8");
const script = readFileSync(join(sourceDir, "rolvia.js"), "utf8");
// Without its licence header: it is written into every page's head.
const early = readFileSync(join(sourceDir, "early.js"), "utf8").replace(/^(\/\/ SPDX[^\n]*\n)+\n?/, "");
const icon = readFileSync(iconSvg, "utf8");

const fill = (placeholders) =>
  template.replace(/@([A-Z0-9_]+)@/g, (match, name) => {
    if (!(name in placeholders)) throw new Error(`index.html: unknown placeholder ${match}`);
    return placeholders[name];
  });

// The icon's blue and its light grey.
const [themeColour, backgroundColour] = ["#1d5a85", "#e9eef2"];
for (const colour of [themeColour, backgroundColour]) {
  if (!icon.includes(`"${colour}"`)) throw new Error(`${iconSvg} no longer has the colour ${colour}`);
}

const words = core.pageWords();
const selection = core.selectionWords();
const controls = core.formControls();
// The units until the chain selection offers a choice: hp and inches.
const units = core.controlUnits(0, 0);
const sha256 = (text) => createHash("sha256").update(text).digest("base64");
const common = {
  PAGE_TITLE: escapeHtml(words.title),
  DESCRIPTION: escapeHtml(words.appDescription),
  THEME_COLOUR: themeColour,
  WINDOW_TITLE: escapeHtml(core.windowTitle()),
  EARLY: inline("script", early),
  FORM: form(controls, units, words.copyLink),
  HELP: helpSpans(controls, words.copyLink),
  LOADING: escapeHtml(words.loading),
  STATUS_TEXTS:
    ` data-no-wasm="${escapeHtml(words.noWebAssembly)}" data-no-core="${escapeHtml(words.noCore)}"` +
    ` data-link-copied="${escapeHtml(words.linkCopied)}" data-link-to-copy="${escapeHtml(words.linkToCopy)}"`,
  NO_SCRIPT: escapeHtml(words.noScript),
  CLOSE_BUTTON:
    `<button class="close" value="close" aria-label="${escapeHtml(words.close)}" ` +
    `title="${escapeHtml(words.close)}">×</button>`,
  SELECTION_TITLE: escapeHtml(selection.title),
  SELECTION_BACK: escapeHtml(selection.back),
  TN80_TABLE: ratingTable(readFileSync(csvPath, "utf8"), core.ratingTableText()),
};

mkdirSync(outDir, { recursive: true });
drawIcons(icon, themeColour);
const manifest = {
  name: words.appName,
  short_name: words.appShortName,
  description: words.appDescription,
  lang: "es",
  dir: "ltr",
  id: "./",
  start_url: "./",
  scope: "./",
  display: "standalone",
  theme_color: themeColour,
  background_color: backgroundColour,
  icons: [
    { src: "icon-192.png", sizes: "192x192", type: "image/png", purpose: "any" },
    { src: "icon-512.png", sizes: "512x512", type: "image/png", purpose: "any" },
    { src: "icon-maskable-512.png", sizes: "512x512", type: "image/png", purpose: "maskable" },
  ],
};
writeFileSync(join(outDir, "manifest.webmanifest"), `${JSON.stringify(manifest, null, 1)}\n`);

writeFileSync(
  join(outDir, "index.html"),
  fill({
    ...common,
    // The page asks for its service worker once it has calculated.
    HTML_ATTRIBUTES: ' data-worker="sw.js"',
    // Its own files, and the one script written into its head, nothing else.
    CSP:
      `default-src 'none'; script-src 'self' 'wasm-unsafe-eval' 'sha256-${sha256(early)}'; ` +
      "style-src 'self'; connect-src 'self'; img-src 'self'; manifest-src 'self'; worker-src 'self'; " +
      "base-uri 'none'",
    ICONS:
      '<link rel="icon" href="favicon-32.png" sizes="32x32" type="image/png">\n' +
      '<link rel="apple-touch-icon" href="icon-192.png">\n' +
      '<link rel="manifest" href="manifest.webmanifest">',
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

// The service worker keeps what a visit fetches; the app's icons, which only
// an installation fetches, it leaves to the browser.
const kept = ["index.html", "rolvia.css", "rolvia.js", "rolvia_core.js", "rolvia_core.wasm",
              "manifest.webmanifest", "favicon-32.png"];
const digest = createHash("sha256");
for (const file of kept) digest.update(readFileSync(join(outDir, file)));
const worker = readFileSync(join(sourceDir, "sw.js"), "utf8")
  .replace("@VERSION@", digest.digest("hex").slice(0, 16))
  .replace("@FILES@", JSON.stringify(kept.map((f) => (f === "index.html" ? "./" : f))));
writeFileSync(join(outDir, "sw.js"), worker);

const singleCore = readFileSync(join(coreDir, "rolvia_core_single.js"), "utf8");
const favicon = readFileSync(join(outDir, "favicon-32.png")).toString("base64");
writeFileSync(
  join(outDir, "rolvia.html"),
  fill({
    ...common,
    HTML_ATTRIBUTES: "",
    // Everything is inside the file: the module is read from the data: URL
    // it is written in, and nothing else can be fetched.
    CSP:
      "default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; " +
      "style-src 'unsafe-inline'; connect-src data:; img-src data:; base-uri 'none'",
    ICONS: `<link rel="icon" href="data:image/png;base64,${favicon}" sizes="32x32" type="image/png">`,
    STYLE: `<style>\n${inline("style", css)}</style>`,
    SCRIPTS:
      `<script>\n${inline("script", singleCore)}</script>\n` +
      `<script type="module">\n${inline("script", script)}</script>`,
  }),
);
