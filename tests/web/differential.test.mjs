// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The WebAssembly core against the native calculation, on the same generated
// inputs in both number formats: every line and every error must be byte for
// byte the same, and so must every field of the record but the two pitch
// diameters. Those divide by a sine, which the two C libraries (glibc's and
// emscripten's musl) round differently in the last bit for a few angles
// (45 degrees among them, a sprocket of four teeth): there the fields may
// differ by one unit in the last place, as long as no shown digit does.
// So, on inputs of their own, must the chain selection's page at the
// dialog's own inputs, its drawing's words and the design sheet, text by
// text; the drawing's numbers to within a few units in their last places.
//   ROLVIA_CORE=.../rolvia_core_single.js ROLVIA_CALC_CASES=.../calc_cases \
//   [ROLVIA_CASES=10000] [ROLVIA_SEED=...] node --test tests/web/differential.test.mjs

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { createRequire } from "node:module";
import { test } from "node:test";

const require = createRequire(import.meta.url);
const core = await require(process.env.ROLVIA_CORE)();
const casesTool = process.env.ROLVIA_CALC_CASES;
const count = process.env.ROLVIA_CASES ?? "10000";
const seed = process.env.ROLVIA_SEED ?? "19";

const kInputs = ["ne", "ns", "Pm", "Z1", "Paso", "carga", "impulsor"];
const kFields = ["PD", "i", "z2", "NR", "D1", "D2", "L", "PI", "C", "Cin", "FS"];

function native(args, input) {
  const run = spawnSync(casesTool, args, { input, encoding: "utf8", maxBuffer: 1 << 30 });
  assert.equal(run.status, 0, `calc_cases ${args.join(" ")}: ${run.stderr}`);
  return run.stdout;
}

const unescape = (text) =>
  text.replace(/\\(.)/g, (_, c) => (c === "t" ? "\t" : c === "n" ? "\n" : c));

function bits(value) {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, value);
  return view.getBigUint64(0).toString(16).padStart(16, "0");
}

// One result in calc_cases' form: the outcome and the lines, then the
// record's fields as the hexadecimal of their bits.
function wasm(calculator, texts) {
  const result = calculator.calculate(texts);
  const record = core.record(calculator);
  const shown = [result.error ? result.error.kind : "ok", ...result.lines.map((l) => l.text)];
  return { shown, fields: kFields.map((f) => bits(record[f])) };
}

const kSineFields = new Set(["D1", "D2"]);

// Whether two fields, as hexadecimal bits, are one unit apart in the last place.
const adjacent = (a, b) => {
  const d = BigInt(`0x${a}`) - BigInt(`0x${b}`);
  return d === 1n || d === -1n;
};

for (const [decimal, group] of [[".", ","], [",", "."]]) {
  test(`${count} generated cases under {"${decimal}", "${group}"}`, () => {
    const cases = native(["generate", seed, count, decimal, group]);
    const expected = native(["run", decimal, group], cases).split("\n");
    const lines = cases.split("\n").filter((l) => l !== "");
    assert.equal(lines.length, Number(count));

    const differences = [];
    const lastBit = [];
    let calculator = null;
    lines.forEach((line, k) => {
      const [start, ...escaped] = line.split("\t");
      if (start === "n" || !calculator) {
        calculator?.delete();
        calculator = new core.Calculator(decimal, group);
      }
      const texts = Object.fromEntries(kInputs.map((name, n) => [name, unescape(escaped[n])]));
      const got = wasm(calculator, texts);
      const want = expected[k].split("\t");
      const report = `case ${k + 1} ${line}\n  native ${expected[k]}\n  wasm   ${[...got.shown, ...got.fields].join("\t")}`;
      const fields = want.slice(want.length - kFields.length);
      if (got.shown.join("\t") !== want.slice(0, want.length - kFields.length).join("\t")) {
        differences.push(report);
        return;
      }
      kFields.forEach((name, f) => {
        if (got.fields[f] === fields[f]) return;
        if (kSineFields.has(name) && adjacent(got.fields[f], fields[f])) {
          lastBit.push(`${name} of case ${k + 1} ${line}`);
        } else {
          differences.push(report);
        }
      });
    });
    calculator?.delete();
    assert.equal(differences.length, 0, differences.slice(0, 5).join("\n"));
    if (lastBit.length > 0) {
      console.log(`${lastBit.length} pitch diameters one unit apart in the last place, none shown ` +
        `differently; the first:\n  ${lastBit.slice(0, 3).join("\n  ")}`);
    }
  });
}

// The chain selection's page, its drawing and the design sheet, from a fresh
// calculator per case at the dialog's own inputs, as calc_cases' "select"
// gives them natively: every text byte for byte, in the order calc_cases
// writes them; and the drawing's numbers, which come through sines, arc
// cosines and square roots of the two C libraries, to within a few units in
// their last places.
function selectionLine(texts, chosen) {
  const calculator = new core.Calculator(...chosen.format);
  calculator.calculate(texts);
  const page = calculator.setSelectionInputs(chosen.inputs, texts);
  const shown = [page.changed, page.notice, page.rated, page.tableTitle, ...page.header];
  page.rows.forEach((row, k) => shown.push(...row, page.carries[k].map((c) => (c ? "1" : "0")).join("")));
  shown.push(page.typed === null ? "-" : `${page.typed}`, page.legend, page.typedPitch, page.smallest,
             page.speed, page.lubrication, page.pull, page.strength, page.wear, ...page.sprockets,
             ...page.warnings, page.chain, page.chainRelation, page.distanceMessage);
  const numbers = [];
  if (page.geometry) {
    const g = page.geometry;
    const d = page.drawing;
    shown.push(d.title, ...d.sprockets, d.wrap, d.centre, d.overlap, d.description);
    numbers.push(g.a);
    for (const s of g.sprockets) numbers.push(s.x, s.y, s.teeth, s.pitchRadius, s.outsideRadius);
    if (g.chain) {
      for (const span of g.chain.spans) {
        numbers.push(span.driving.x, span.driving.y, span.driven.x, span.driven.y);
      }
      numbers.push(...g.chain.wrap, g.chain.spanLength);
    }
  }
  const after = calculator.selectionInputs();
  shown.push(after.distance, `${after.distanceUnit}`, `${after.pitchUnit}`, `${after.powerUnit}`);
  const sheet = calculator.sheet(texts, 2026, 3, 4);
  if (sheet) {
    shown.push(sheet.title, sheet.heading, sheet.changed);
    for (const section of sheet.sections) {
      shown.push(section.title, ...section.lines, section.tableAfter === null ? "-" : `${section.tableAfter}`,
                 section.drawing ? "drawing" : "-");
    }
    shown.push(sheet.foot);
  }
  calculator.delete();
  return { shown: shown.map(escape).join("\t"), numbers };
}

const escape = (text) => text.replace(/[\\\t\n]/g, (c) => (c === "\t" ? "\\t" : c === "\n" ? "\\n" : "\\\\"));

function fromBits(hex) {
  const view = new DataView(new ArrayBuffer(8));
  view.setBigUint64(0, BigInt(`0x${hex}`));
  return view.getFloat64(0);
}

for (const [decimal, group] of [[".", ","], [",", "."]]) {
  test(`${count} generated chain selections under {"${decimal}", "${group}"}`, () => {
    const cases = native(["generate-selection", seed, count, decimal, group]);
    const expected = native(["select", decimal, group], cases).split("\n");
    const lines = cases.split("\n").filter((l) => l !== "");
    assert.equal(lines.length, Number(count));
    const differences = [];
    let drawings = 0;
    lines.forEach((line, k) => {
      const fields = line.split("\t");
      const texts = Object.fromEntries(kInputs.map((name, n) => [name, unescape(fields[n])]));
      const [distance, distanceUnit, pitchUnit, powerUnit] = fields.slice(7);
      const chosen = {
        format: [decimal, group],
        inputs: { distance: unescape(distance), distanceUnit: Number(distanceUnit), pitchUnit: Number(pitchUnit),
                  powerUnit: Number(powerUnit) },
      };
      const got = selectionLine(texts, chosen);
      const [shown, bits] = expected[k].split("\t#");
      const numbers = bits ? bits.slice(1).split("\t").map(fromBits) : [];
      if (numbers.length > 0) ++drawings;
      const close = got.numbers.length === numbers.length &&
        got.numbers.every((n, i) => Math.abs(n - numbers[i]) <= 1e-12 * Math.max(1, Math.abs(numbers[i])));
      if (got.shown !== shown || !close) {
        differences.push(`case ${k + 1} ${line}\n  native ${expected[k].slice(0, 400)}\n  wasm   ` +
                         `${got.shown.slice(0, 400)}\n  numbers ${numbers}\n  wasm    ${got.numbers}`);
      }
    });
    assert.equal(differences.length, 0, differences.slice(0, 3).join("\n"));
    // Most cases reach a drawing.
    assert.ok(drawings > lines.length / 3, `${drawings} drawings`);
  });
}
