// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The WebAssembly core as the page calls it: lines, errors with their step,
// texts and box to fix, the marking of earlier lines, and the number format.
//   ROLVIA_CORE=build/.../rolvia_core_single.js node --test tests/web/core.test.mjs

import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { test } from "node:test";

const require = createRequire(import.meta.url);
const core = await require(process.env.ROLVIA_CORE)();

const kFullStop = [".", ","];
const kComma = [",", "."];

const kDefaults = { ne: "750", ns: "325", Pm: "5", Z1: "20", Paso: ".5" };
const kChosen = { ...kDefaults, carga: "Choque Moderado", impulsor: "Motor Electrico" };
const kPrompts = { carga: core.loadPrompt(), impulsor: core.driverPrompt() };

const kDefaultLines = [
  "FS= 1.3", "PD = 6.50", "i =2.31", "Z2= 46.00", "NR= 326.09", "D1= 3.20", "D2= 7.33",
  "L= 114.00", "C= 40.29", "Cin= 20.14", "L_= 57.00",
];
const kStepLabels = [
  "lbl_FS", "lbl_Pd", "lbl_i", "lbl_z2", "lbl_nr", "lbl_D1", "lbl_D2", "lbl_L", "lbl_C",
  "lbl_Cin", "lbl_L_",
];

// Each case: the inputs, the format, and what a fresh page shows.
const kCases = [
  {
    name: "the defaults with a chosen pair",
    inputs: kChosen,
    lines: kDefaultLines,
  },
  {
    name: "the untouched defaults stop at the lists",
    inputs: { ...kDefaults, ...kPrompts },
    lines: [],
    error: {
      kind: "NotInList", step: "lbl_FS", focus: "cbo_Carga",
      text: "Elija el tipo de carga y el tipo de impulsor de las listas.",
      hint: "Al leer el factor de servicio (FS). Revise Tipo de Carga y Tipo de Impulsor.",
    },
  },
  {
    name: "a driver that is not an entry",
    inputs: { ...kChosen, impulsor: "Motor eléctrico" },
    lines: [],
    error: { kind: "NotInList", step: "lbl_FS", focus: "cbo_Impulsor" },
  },
  {
    name: "an empty Pm",
    inputs: { ...kChosen, Pm: "" },
    lines: kDefaultLines.slice(0, 1),
    error: {
      kind: "TypeMismatch", step: "lbl_Pd", focus: "txt_Pm",
      text: "La casilla Pm está vacía.",
      hint: "Al calcular la potencia de diseño (PD). Revise Pm.",
    },
  },
  {
    name: "ns of zero",
    inputs: { ...kChosen, ns: "0" },
    lines: kDefaultLines.slice(0, 2),
    error: { kind: "DivisionByZero", step: "lbl_i", focus: "txt_ns", text: "ns no puede ser 0." },
  },
  {
    name: "Z1 of zero",
    inputs: { ...kChosen, Z1: "0" },
    lines: [...kDefaultLines.slice(0, 3), "Z2= 0.00"],
    error: { kind: "Overflow", step: "lbl_nr", focus: "txt_Z1", text: "Z1 no puede ser 0." },
  },
  {
    name: "a driven sprocket beyond 32767 teeth",
    inputs: { ...kChosen, Z1: "1e5" },
    lines: kDefaultLines.slice(0, 3),
    error: { kind: "Overflow", step: "lbl_z2", focus: "txt_Z1", text: "Z2 sale con más de 32767 dientes." },
  },
  {
    name: "Z1 as text",
    inputs: { ...kChosen, Z1: "20 dientes" },
    lines: kDefaultLines.slice(0, 3),
    error: { kind: "TypeMismatch", step: "lbl_z2", focus: "txt_Z1", text: "Z1 no es un número." },
  },
  {
    name: "a pitch of -1",
    inputs: { ...kChosen, Paso: "-1" },
    lines: kDefaultLines.slice(0, 5),
    error: { kind: "InvalidArgument", step: "lbl_D1", focus: "txt_Paso", text: "Paso debe ser mayor que 0." },
  },
  {
    name: "a pitch that is not a number",
    inputs: { ...kChosen, Paso: "3/4" },
    lines: kDefaultLines.slice(0, 5),
    error: {
      kind: "TypeMismatch", step: "lbl_D1", focus: "txt_Paso",
      text: "Paso no es un número: escríbalo como .5 o 0.625.",
    },
  },
  {
    name: "teeth that no centre distance joins",
    inputs: {
      ne: "2738", ns: "1713", Pm: "121.58", Z1: "-1,557", Paso: ".5",
      carga: "Choque Pesado", impulsor: "Motor Electrico",
    },
    lines: [
      "FS= 1.5", "PD = 182.37", "i =1.60", "Z2= -2489.00", "NR= 1712.76", "D1= 114684.20",
      "D2= -396.14", "L= -1392.94",
    ],
    error: { kind: "InvalidArgument", step: "lbl_C", focus: "txt_Z1" },
  },
  {
    name: "a Spanish format, with a grouped speed and a comma pitch",
    format: kComma,
    inputs: {
      ne: "1.750", ns: "500", Pm: "7,5", Z1: "19", Paso: "0,625",
      carga: "Choque Pesado", impulsor: "Motor de Combustion",
    },
    lines: [
      "FS= 1,7", "PD = 12,75", "i =3,50", "Z2= 66,00", "NR= 503,79", "D1= 3,80", "D2= 13,14",
      "L= 123,90", "C= 40,00", "Cin= 25,00", "L_= 77,44",
    ],
  },
  {
    name: "a full stop in a Spanish Pm is a group that is not whole",
    format: kComma,
    inputs: { ...kChosen, Pm: "7.5" },
    lines: ["FS= 1,3"],
    error: { kind: "TypeMismatch", step: "lbl_Pd", focus: "txt_Pm", text: "Pm no es un número." },
  },
];

for (const c of kCases) {
  test(c.name, () => {
    const calculator = new core.Calculator(...(c.format ?? kFullStop));
    const result = calculator.calculate(c.inputs);
    const context = JSON.stringify(c.inputs);
    assert.deepEqual(result.lines.map((l) => l.text), c.lines, context);
    assert.deepEqual(result.lines.map((l) => l.label), kStepLabels.slice(0, c.lines.length), context);
    if (!c.error) {
      assert.equal(result.error, null, context);
      return;
    }
    assert.ok(result.error, `${context} calculated`);
    for (const [field, expected] of Object.entries(c.error)) {
      assert.equal(result.error[field], expected, `${field} for ${context}`);
    }
    // The hint always names the step's quantity.
    const quantity = c.error.step.slice(4).replace("Pd", "PD").replace("nr", "NR").replace("z2", "Z2");
    assert.ok(result.error.hint.includes(`(${quantity})`), `${result.error.hint} for ${context}`);
  });
}

test("a list error keeps the factor and every line, which become earlier lines", () => {
  const calculator = new core.Calculator(...kFullStop);
  calculator.calculate({ ...kChosen, carga: "Choque Pesado", impulsor: "Motor de Combustion", Pm: "25" });
  const before = calculator.record();
  const result = calculator.calculate({ ...kChosen, carga: "ligera", Pm: "25" });
  assert.equal(result.error.kind, "NotInList");
  assert.deepEqual(calculator.record(), before);
  assert.equal(before.FS, 1.7);
  assert.deepEqual(result.stale, kStepLabels.filter((l) => l !== "lbl_FS").concat("lbl_FS"));
});

test("only lines an earlier calculation wrote are marked, until one writes them again", () => {
  const calculator = new core.Calculator(...kFullStop);
  // A first calculation that stops leaves the later labels on their placeholders.
  assert.deepEqual(calculator.calculate({ ...kChosen, ns: "0" }).stale, []);
  const full = calculator.calculate(kChosen);
  assert.deepEqual(full.stale, []);
  const stopped = calculator.calculate({ ...kChosen, Z1: "0" });
  assert.deepEqual(stopped.stale, ["lbl_nr", "lbl_D1", "lbl_D2", "lbl_L", "lbl_C", "lbl_Cin", "lbl_L_"]);
  assert.deepEqual(calculator.calculate(kChosen).stale, []);
  assert.ok(core.earlierCalculationNote().includes("cálculo anterior"));
});

test("the same texts give the same lines again", () => {
  const calculator = new core.Calculator(...kFullStop);
  const first = calculator.calculate(kChosen);
  assert.deepEqual(calculator.calculate(kChosen), first);
});

test("the help is in the calculator's number format", () => {
  const english = new core.Calculator(...kFullStop).help("txt_Pm");
  const spanish = new core.Calculator(...kComma).help("txt_Pm");
  assert.match(english, /1 kW = 1\.341 hp/);
  assert.match(spanish, /1 kW = 1,341 hp/);
  assert.equal(new core.Calculator(...kFullStop).help("Label1"), "");
});

test("the lists offer the service-factor table's entries", () => {
  assert.deepEqual(core.loads(), ["Ligera", "Choque Moderado", "Choque Pesado"]);
  assert.deepEqual(core.drivers(), ["Impulsor Hidráulico", "Motor Electrico", "Motor de Combustion"]);
  assert.equal(core.loadPrompt(), "(Seleccione Tipo de Carga)");
  assert.equal(core.driverPrompt(), "(Seleccione Tipo de Impulsor)");
});
