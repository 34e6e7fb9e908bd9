// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The WebAssembly core against the native calculation, on the same generated
// inputs in both number formats: every line and every error must be byte for
// byte the same, and so must every field of the record but the two pitch
// diameters. Those divide by a sine, which the two C libraries (glibc's and
// emscripten's musl) round differently in the last bit for a few angles
// (45 degrees among them, a sprocket of four teeth): there the fields may
// differ by one unit in the last place, as long as no shown digit does.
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
