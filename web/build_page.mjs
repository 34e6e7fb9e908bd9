// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Writes the web page from its sources, at build time:
//
//   node build_page.mjs SOURCE_DIR CORE_DIR OUT_DIR ICON_SVG RSVG_CONVERT TERSER
//
// SOURCE_DIR holds index.html, rolvia.css, rolvia.js, early.js and sw.js;
// CORE_DIR holds the compiled core: rolvia_core.js with rolvia_core.wasm,
// rolvia_core_single.js with the module inside it, and rolvia_core_build.js,
// the same with the words the build writes into the page. OUT_DIR receives
// the folder to put on a web server (index.html, the stylesheet, the scripts,
// the module, the app's manifest, its service worker and its icons, drawn
// from ICON_SVG with RSVG_CONVERT) and rolvia.html, the same page in one
// file that works when opened from disk, without a service worker. Every
// script and the stylesheet are written minified, the scripts by TERSER,
// the folder of Debian's node-terser.
//
// The form (the boxes, the lists, the buttons and the result lines, with
// their captions, defaults, Tab stops and bounds), the lists' entries, and
// the chain selection's caption and button come from the core itself, from
// the table the desktop's window is built from, so that the page shows the
// desktop's controls; the rating table becomes a real HTML table, whose
// cells the page writes from the core.

import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";

const [sourceDir, coreDir, outDir, iconSvg, rsvgConvert, terserDir] = process.argv.slice(2);
if (!terserDir) {
  console.error("usage: node build_page.mjs SOURCE_DIR CORE_DIR OUT_DIR ICON_SVG RSVG_CONVERT TERSER");
  process.exit(2);
}

const escapeHtml = (text) =>
  text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

// The rating table: its title, its header with the speeds, and the legend,
// in the desktop's picture's words. Its rows, one per tooth count, each cell
// shaded by its lubrication type, the page writes from the core when the
// table is first shown, in the user's number format.
function ratingTable(words) {
  const out = [];
  // The title stays in view where the table scrolls sideways, on a phone.
  out.push(`<p class="table-title" id="tn80_title">${escapeHtml(words.title)}<span>${escapeHtml(words.subtitle)}</span></p>`);
  out.push('<div class="table-scroll" tabindex="0" role="region" aria-labelledby="tn80_title" autofocus>');
  out.push('<table class="tn80" id="tn80_table" aria-labelledby="tn80_title">');
  out.push(
    `<thead><tr><th rowspan="2" scope="col">${escapeHtml(words.teethHeader.replace("\n", " "))}</th>` +
      `<th colspan="${words.speeds.length}" scope="colgroup">${escapeHtml(words.speedHeader)}</th></tr>`,
  );
  out.push(`<tr>${words.speeds.map((s) => `<th scope="col">${s}</th>`).join("")}</tr></thead>`);
  out.push("<tbody></tbody></table></div>");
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
function helpSpans(controls, copyLink, selection) {
  const fixed = { [copyLink.name]: copyLink.help, [selection.print.name]: selection.print.help, ...selection.help };
  return [
    ...controls.filter((c) => c.hasHelp).map((c) => `<span id="help_${c.name}"></span>`),
    ...Object.entries(fixed).map(([name, help]) => `<span id="help_${name}">${escapeHtml(help)}</span>`),
  ].join("\n");
}

// The chain selection's own inputs, as the desktop's window has them: the
// centre distance with its unit, and the units of Paso and Pm, each list
// with its entries in the order the core numbers them, and each control
// with the desktop's tooltip as its help. The page's script knows each by
// what it sets (data-choice); the message beside the distance box, which a
// text that gives no distance gets, describes the box too.
function selectionInputs(words) {
  const helped = (name, more = "") =>
    `id="${name}" title="${escapeHtml(words.help[name])}" aria-describedby="help_${name}${more}"`;
  const list = (name, choice, entries) =>
    `<select ${helped(name)} data-choice="${choice}">` +
    entries.map((e, k) => `<option value="${k}">${escapeHtml(e)}</option>`).join("") +
    "</select>";
  return [
    '<div class="choice distance">',
    `<label for="txt_Distancia">${escapeHtml(words.distance)}</label>`,
    `<span class="box"><input ${helped("txt_Distancia", " msg_Distancia")} data-choice="distance" ` +
      'maxlength="4096" inputmode="decimal" autocomplete="off" spellcheck="false">',
    `<label class="unseen" for="cbo_UnidadDistancia">${escapeHtml(words.distanceUnit)}</label>`,
    list("cbo_UnidadDistancia", "distanceUnit", words.distanceUnits),
    "</span>",
    '<p id="msg_Distancia" class="field-message" aria-live="polite"></p>',
    "</div>",
    `<div class="choice"><label for="cbo_UnidadPaso">${escapeHtml(words.pitchUnit)}</label>`,
    list("cbo_UnidadPaso", "pitchUnit", words.pitchUnits),
    "</div>",
    `<div class="choice"><label for="cbo_UnidadPm">${escapeHtml(words.powerUnit)}</label>`,
    list("cbo_UnidadPm", "powerUnit", words.powerUnits),
    "</div>",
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
}

// The favicon is the program's icon itself, without its comments and the
// spaces between its elements: under half the bytes of a 32 px picture.
const faviconSvg = (svg) =>
  svg.replace(/<\?xml[^>]*>\s*/, "").replace(/<!--[\s\S]*?-->\s*/g, "").replace(/>\s+</g, "><").trim();

const require = createRequire(import.meta.url);
const core = await require(join(coreDir, "rolvia_core_build.js"))();
const terser = require(join(terserDir, "terser"));

// The page's bytes are mostly what each visit fetches: its scripts are
// shipped minified, compressed and with their local names shortened, and
// its stylesheet without comments or spaces that mean nothing. The licence
// stays on what carries the program's own code.
const licence = "/* SPDX-License-Identifier: GPL-3.0-or-later */";
async function minified(code, { module = false, preamble } = {}) {
  const result = await terser.minify(code, {
    module, ecma: 2020, compress: { passes: 3 }, mangle: true, format: { comments: false, preamble },
  });
  return `${result.code}\n`;
}
const minifiedCss = (text) =>
  `${licence}\n` +
  text
    .replace(/\/\*[\s\S]*?\*\//g, "")
    .replace(/\s+/g, " ")
    .replace(/ ?([{};,]) ?/g, "$1")
    .replace(/: /g, ":")
    .replace(/;}/g, "}")
    .trim() +
  "\n";

const template = readFileSync(join(sourceDir, "index.html"), "utf8");
const css = minifiedCss(readFileSync(join(sourceDir, "rolvia.css"), "utf8"));
const script = await minified(readFileSync(join(sourceDir, "rolvia.js"), "utf8"), { module: true, preamble: licence });
// Without its licence header: it is written into every page's head.
const early = (await minified(readFileSync(join(sourceDir, "early.js"), "utf8"))).trim();
const icon = readFileSync(iconSvg, "utf8");

// The page from its template, without the template's comments (but its
// licence) and its indentation, which no reader of the page sees.
const fill = (placeholders) =>
  template
    .replace(/<!--(?! SPDX)[\s\S]*?-->\n?/g, "")
    .replace(/^ +/gm, "")
    .replace(/@([A-Z0-9_]+)@/g, (match, name) => {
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
  HELP: helpSpans(controls, words.copyLink, selection),
  LOADING: escapeHtml(words.loading),
  STATUS_TEXTS:
    ` data-no-wasm="${escapeHtml(words.noWebAssembly)}" data-no-core="${escapeHtml(words.noCore)}"` +
    ` data-link-copied="${escapeHtml(words.linkCopied)}" data-link-to-copy="${escapeHtml(words.linkToCopy)}"`,
  NO_SCRIPT: escapeHtml(words.noScript),
  CLOSE_BUTTON:
    `<button class="close" value="close" aria-label="${escapeHtml(words.close)}" ` +
    `title="${escapeHtml(words.close)}">×</button>`,
  SELECTION_TITLE: escapeHtml(selection.title),
  SELECTION_INPUTS: selectionInputs(selection),
  // What the dialog says before any calculation, and why "Imprimir" waits.
  SELECTION_NOTICE:
    `<p class="notice">${escapeHtml(selection.notice)}</p>` +
    `<p id="msg_Imprimir">${escapeHtml(selection.print.waits)}</p>`,
  SELECTION_BACK: escapeHtml(selection.back),
  // Until a calculation has completed there is no sheet to print: the
  // button waits, and says why, as the dialog does below its notice.
  PRINT_BUTTON:
    `<button id="${selection.print.name}" type="button" disabled aria-describedby="msg_Imprimir" ` +
    `title="${escapeHtml(selection.print.waits)}" data-help-text="${escapeHtml(selection.print.help)}" ` +
    `data-waits="${escapeHtml(selection.print.waits)}">${escapeHtml(selection.print.text)}</button>`,
  TN80_TABLE: ratingTable(core.ratingTableText()),
};

mkdirSync(outDir, { recursive: true });
drawIcons(icon, themeColour);
writeFileSync(join(outDir, "favicon.svg"), `${faviconSvg(icon)}\n`);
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
writeFileSync(join(outDir, "manifest.webmanifest"), `${JSON.stringify(manifest)}\n`);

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
      '<link rel="icon" href="favicon.svg" type="image/svg+xml">\n' +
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
writeFileSync(join(outDir, "rolvia.css"), css);
writeFileSync(join(outDir, "rolvia.js"), script);
writeFileSync(join(outDir, "rolvia_core.js"), await minified(readFileSync(join(coreDir, "rolvia_core.js"), "utf8")));
copyFileSync(join(coreDir, "rolvia_core.wasm"), join(outDir, "rolvia_core.wasm"));

// The service worker keeps what a visit fetches; the app's icons, which only
// an installation fetches, it leaves to the browser.
const kept = ["index.html", "rolvia.css", "rolvia.js", "rolvia_core.js", "rolvia_core.wasm",
              "manifest.webmanifest", "favicon.svg"];
const digest = createHash("sha256");
for (const file of kept) digest.update(readFileSync(join(outDir, file)));
const worker = readFileSync(join(sourceDir, "sw.js"), "utf8")
  .replace("@VERSION@", digest.digest("hex").slice(0, 16))
  .replace("@FILES@", JSON.stringify(kept.map((f) => (f === "index.html" ? "./" : f))));
writeFileSync(join(outDir, "sw.js"), await minified(worker));

const singleCore = await minified(readFileSync(join(coreDir, "rolvia_core_single.js"), "utf8"));
const favicon = Buffer.from(readFileSync(join(outDir, "favicon.svg"))).toString("base64");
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
    ICONS: `<link rel="icon" href="data:image/svg+xml;base64,${favicon}" type="image/svg+xml">`,
    STYLE: `<style>\n${inline("style", css)}</style>`,
    SCRIPTS:
      `<script>\n${inline("script", singleCore)}</script>\n` +
      `<script type="module">\n${inline("script", script)}</script>`,
  }),
);
