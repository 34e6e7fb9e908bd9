// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The WebAssembly core as the page calls it: lines, errors with their step,
// texts and box to fix, the marking of earlier lines, and the number format.
//   ROLVIA_CORE=build/.../rolvia_core_single.js node --test tests/web/core.test.mjs

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { test } from "node:test";

const require = createRequire(import.meta.url);
const core = await require(process.env.ROLVIA_CORE)();

const kFullStop = [".", ","];
const kComma = [",", "."];

const kDefaults = { ne: "750", ns: "325", Pm: "5", Z1: "20", Paso: ".5" };
const kChosen = { ...kDefaults, carga: "Choque Moderado", impulsor: "Motor Electrico" };
const list = (name) => core.formControls().find((c) => c.name === name);
const kPrompts = { carga: list("cbo_Carga").text, impulsor: list("cbo_Impulsor").text };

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
    inputs: { ...kChosen, impulsor: "Motor a gas" },
    lines: [],
    error: {
      kind: "NotInList", step: "lbl_FS", focus: "cbo_Impulsor",
      text: "Elija el tipo de impulsor de la lista.",
    },
  },
  {
    name: "lists typed in another case, with and without accents",
    inputs: { ...kChosen, carga: "choque moderado", impulsor: " Motor Eléctrico" },
    lines: kDefaultLines,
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
    lines: kDefaultLines.slice(0, 3),
    error: {
      kind: "InvalidArgument", step: "lbl_z2", focus: "txt_Z1",
      text: "Z1 debe ser un número entero de 2 o más dientes.",
    },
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
    inputs: { ...kChosen, Paso: "3 /4" },
    lines: kDefaultLines.slice(0, 5),
    error: {
      kind: "TypeMismatch", step: "lbl_D1", focus: "txt_Paso",
      text: "Paso no es un número: escríbalo como .5, 0.625 o 5/8.",
    },
  },
  {
    name: "a negative Z1",
    inputs: {
      ne: "2738", ns: "1713", Pm: "121.58", Z1: "-1,557", Paso: ".5",
      carga: "Choque Pesado", impulsor: "Motor Electrico",
    },
    lines: ["FS= 1.5", "PD = 182.37", "i =1.60"],
    error: { kind: "InvalidArgument", step: "lbl_z2", focus: "txt_Z1" },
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
    name: "a full stop in a Spanish Pm is a group that is not whole, and the hint says so",
    format: kComma,
    inputs: { ...kChosen, Pm: "7.5" },
    lines: ["FS= 1,3"],
    error: {
      kind: "TypeMismatch", step: "lbl_Pd", focus: "txt_Pm", text: "Pm no es un número: escriba 7,5.",
    },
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
  const before = core.record(calculator);
  const result = calculator.calculate({ ...kChosen, carga: "Ligeras", Pm: "25" });
  assert.equal(result.error.kind, "NotInList");
  assert.deepEqual(core.record(calculator), before);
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
  assert.deepEqual(stopped.stale, ["lbl_z2", "lbl_nr", "lbl_D1", "lbl_D2", "lbl_L", "lbl_C", "lbl_Cin", "lbl_L_"]);
  const nr = stopped.marks.find((m) => m.label === "lbl_nr");
  assert.ok(nr.marked && nr.help.includes("cálculo anterior"), nr.help);
  assert.deepEqual(calculator.calculate(kChosen).stale, []);
});

// Typing after a calculation marks every line it wrote, says which inputs
// differ in the windows' first lines, and typing the old text back clears it.
test("inputs changed after a calculation", () => {
  const calculator = new core.Calculator(...kComma);
  calculator.calculate({ ...kChosen, Pm: "10", Paso: "1" });
  const changed = { ...kChosen, Pm: "30", Paso: "1,0" };
  const marks = calculator.marks(changed);
  assert.equal(marks.length, 11);
  for (const { label, marked, help } of marks) {
    assert.ok(marked, label);
    assert.ok(help.endsWith("Los datos cambiaron después de este cálculo: pulse «Cacular»."), help);
  }
  assert.equal(
    calculator.selection(changed).changed,
    "Los datos cambiaron después del último cálculo (Pm: 10 → 30; Paso: 1 → 1,0): lo que " +
      "sigue es de ese cálculo. Pulse «Cacular» para actualizarlo.",
  );
  const point = calculator.tablePoint(changed);
  assert.equal(point.stale, true);
  assert.ok(point.text.startsWith("Los datos cambiaron"), point.text);
  assert.ok(point.cell);
  const back = { ...kChosen, Pm: "10", Paso: "1" };
  assert.ok(calculator.marks(back).every((m) => !m.marked));
  assert.equal(calculator.selection(back).changed, "");
  assert.equal(calculator.tablePoint(back).stale, false);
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

test("the lists offer the service-factor table's entries, each with what it means", () => {
  const texts = (name) => list(name).entries.map((e) => e.text);
  assert.deepEqual(texts("cbo_Carga"), ["Ligera", "Choque Moderado", "Choque Pesado"]);
  assert.deepEqual(texts("cbo_Impulsor"), ["Impulsor Hidráulico", "Motor Electrico", "Motor de Combustion"]);
  assert.equal(list("cbo_Carga").text, "(Seleccione Tipo de Carga)");
  assert.equal(list("cbo_Impulsor").text, "(Seleccione Tipo de Impulsor)");
  // In the published tables that column is an engine with a hydraulic drive.
  assert.match(list("cbo_Impulsor").entries[0].help, /combustión con acoplamiento o transmisión hidráulica/);
  assert.match(list("cbo_Impulsor").entries[1].help, /eléctrico o turbina/);
  assert.match(list("cbo_Impulsor").entries[2].help, /combustión con acoplamiento mecánico/);
});

// "Elegir cadena" and the No. 80 table, each after a sequence of
// calculations: they show the most recent one that delivered all eleven
// lines, or the request to run "Cacular" first.
const kNoCalculation = "Todavía no hay ningún cálculo. Pulse «Cacular» en la ventana principal: " +
  "la cadena se elige con los resultados del último cálculo completo.";
const kFailedCalculation = "El último cálculo se detuvo en un error. Corrija el dato y pulse " +
  "«Cacular» de nuevo: la cadena se elige con los resultados de un cálculo completo.";
const kNotice = {
  rated: "", tableTitle: "", header: [], rows: [], carries: [], typed: null, legend: "",
  typedPitch: "", smallest: "", speed: "", lubrication: "", pull: "", strength: "",
  sprockets: [], wear: "", rulesTitle: "", warnings: [], chain: "", chainRelation: "",
  distanceMessage: "", geometry: null, drawing: null,
};
const kNoPoint = { cell: null, text: "" };

const kSelectionCases = [
  {
    name: "before any calculation the dialog asks for one",
    runs: [],
    selection: { ...kNotice, notice: kNoCalculation, printable: false },
    point: kNoPoint,
  },
  {
    name: "the defaults with a chosen pair",
    runs: [kChosen],
    selection: {
      notice: "",
      rated: "Se elige la cadena para PD = 6.50 hp (4.85 kW) en la rueda menor, la motriz Z1: " +
        "20 dientes a 750 rpm.",
      tableTitle: "Potencia nominal en hp, con 20 dientes a 750 rpm:",
      header: ["Cadena", "Paso (pulg)", "1 hilera", "2 hileras", "3 hileras", "4 hileras", "Lubricación"],
      rowCount: 8,
      rows: { 0: ["▶ n.º 40", "0.5", "5.04", "8.56 ✓", "12.59 ✓", "16.62 ✓", "II"],
              1: ["n.º 50", "0.625", "9.80 ✓", "16.66 ✓", "24.50 ✓", "32.35 ✓", "II"] },
      carries: { 0: [false, true, true, true], 1: [true, true, true, true] },
      typed: 0,
      typedPitch: "Con Paso 0.5, la cadena n.º 40 necesita 2 hileras: 8.56 hp, un 31.7\u00A0% más que PD.",
      rulesTitle: "Reglas de diseño",
      warnings: [
        "Cumple las reglas de diseño: rueda menor de 17 dientes o más, relación de 7 o menos, " +
          "rueda mayor de 120 dientes o menos y abrazamiento de 120° o más.",
      ],
      chain: "Cadena real: 114 eslabones, el número par a partir de L = 114.00 pasos; la distancia " +
        "entre centros es de 40.29 pasos, 20.14 en la unidad de Paso.",
      // v = 20 · 0.5 in · 750 rpm / 12 = 625 ft/min, 3.175 m/s; F = 33000 · 6.5 / 625 lbf;
      // two strands of 12500 · 0.5² lbf.
      speed: "Con 2 hileras, la cadena n.º 40 da 8.56 hp (6.39 kW) y corre a 625 ft/min (3.18 m/s).",
      pull: "La cadena tira con F = 33000 · PD / v = 343.20 lbf (1526.63 N), con PD en hp y v en " +
        "ft/min.",
      strength: "La cadena n.º 40 con 2 hileras resiste a la rotura al menos 6250.00 lbf (27801.39 N), " +
        "12500 · p² lbf por hilera con p en pulgadas (ANSI/ASME B29.1): un factor de seguridad de " +
        "18.21 sobre la tracción.",
      // OD = p (0.6 + cot(180° / N)): 3.457 and 7.610 in.
      sprockets: [
        "Rueda motriz Z1, 20 dientes: diámetro primitivo D1 = 3.20 pulg (81.18 mm), exterior 3.46 " +
          "pulg (87.80 mm).",
        "Rueda conducida Z2, 46 dientes: diámetro primitivo D2 = 7.33 pulg (186.10 mm), exterior " +
          "7.61 pulg (193.29 mm).",
      ],
      // 200 / 46 = 4.3 %, so 3 %.
      wear: "Desgaste: cambie la cadena cuando se haya alargado un 3.00\u00A0%, el menor de 3\u00A0% y " +
        "200 / 46\u00A0% (46 dientes en la rueda mayor); con centros fijos o para una marcha suave, " +
        "hacia el 1.5\u00A0%.",
      chainRelation: "L = 114.00 pasos en la ventana principal es la longitud para 40 pasos; la " +
        "cadena real tiene 114 eslabones, un número entero y par, a 40.29 pasos entre centros: " +
        "20.14 pulg (511.65 mm).",
      distanceMessage: "",
      printable: true,
    },
    point: {
      cell: null,
      text: "Esta tabla es de la cadena n.º 80, de Paso 1. «Elegir cadena» evalúa el Paso escrito, 0.5.",
    },
  },
  {
    name: "a Spanish format, Paso 1: the table marks 20 teeth and 700 rpm, the lower on a tie",
    format: kComma,
    runs: [{ ...kChosen, Paso: "1" }],
    selection: {
      rows: { 0: ["n.º 40", "0,5", "5,04", "8,56 ✓", "12,59 ✓", "16,62 ✓", "II"],
              3: ["▶ n.º 80", "1", "39,33 ✓", "66,86 ✓", "98,33 ✓", "129,79 ✓", "II"] },
      typed: 3,
    },
    point: {
      cell: { teeth: 20, rpm: 700 },
      text: "Casilla marcada: la más cercana, 20 dientes y 700 rpm. A 20 dientes y 750 rpm " +
        "(rueda motriz Z1), una hilera n.º 80 transmite 39,33 hp; PD = 6,50 hp.",
    },
  },
  {
    name: "a speed increaser is rated, and marked, at its driven sprocket",
    runs: [{ ...kChosen, ne: "300", ns: "900", Z1: "45", Paso: "1" }],
    selection: {
      rated: "Esta transmisión multiplica la velocidad, así que la rueda menor es la conducida, " +
        "Z2: la cadena se elige para PD = 6.50 hp (4.85 kW) en ella, con 15 dientes a 900 rpm (NR).",
    },
    point: { cell: { teeth: 15, rpm: 900 } },
  },
  {
    name: "a drive outside the No. 80 table",
    runs: [{ ...kChosen, Z1: "50", Paso: "1" }],
    point: {
      cell: null,
      text: "Su transmisión queda fuera de la tabla. A 50 dientes y 750 rpm (rueda motriz Z1), " +
        "una hilera n.º 80 transmite 105.80 hp; PD = 6.50 hp.",
    },
  },
  {
    name: "a pitch none of the eight sizes has",
    runs: [{ ...kChosen, Paso: "12.6" }],
    selection: {
      typed: null,
      rows: { 0: ["n.º 40", "0.5", "5.04", "8.56 ✓", "12.59 ✓", "16.62 ✓", "II"] },
    },
  },
  {
    name: "12.7 is No. 40's pitch in millimetres, and is taken so",
    runs: [{ ...kChosen, Paso: "12.7" }],
    selection: {
      typed: 0,
      rows: { 0: ["▶ n.º 40", "0.5", "5.04", "8.56 ✓", "12.59 ✓", "16.62 ✓", "II"] },
    },
  },
  {
    name: "a calculation that stops after a complete one leaves nothing to choose for",
    runs: [{ ...kChosen, Paso: "1" }, { ...kChosen, Paso: "1", Z1: "0" }],
    selection: { ...kNotice, notice: kFailedCalculation, printable: false },
    point: kNoPoint,
  },
  {
    name: "a calculation that stops at the lists, before any line",
    runs: [kChosen, { ...kDefaults, ...kPrompts }],
    selection: { ...kNotice, notice: kFailedCalculation },
    point: kNoPoint,
  },
  {
    name: "a complete calculation after a failed one is chosen for again",
    runs: [{ ...kChosen, Pm: "" }, kChosen],
    selection: { typed: 0, rulesTitle: "Reglas de diseño" },
  },
  {
    name: "a design power of zero is named, and nothing else is shown",
    runs: [{ ...kChosen, Pm: "0" }],
    selection: {
      ...kNotice,
      notice: "No se puede elegir la cadena: PD es 0.00 hp y debe ser mayor que 0. Revise Pm y " +
        "los tipos de carga e impulsor.",
    },
  },
];

for (const c of kSelectionCases) {
  test(`selection: ${c.name}`, () => {
    const calculator = new core.Calculator(...(c.format ?? kFullStop));
    for (const inputs of c.runs) calculator.calculate(inputs);
    const context = JSON.stringify(c.runs);
    // Asked with the texts of the last calculation: nothing has changed since.
    const now = c.runs.at(-1) ?? kChosen;
    const selection = calculator.selection(now);
    if (c.runs.length > 0) assert.equal(selection.changed, "", context);
    const { rowCount, rows, carries, ...fields } = c.selection ?? {};
    for (const [field, expected] of Object.entries(fields)) {
      assert.deepEqual(selection[field], expected, `${field} after ${context}`);
    }
    if (rowCount !== undefined) {
      assert.equal(selection.rows.length, rowCount, context);
      assert.equal(selection.carries.length, rowCount, context);
    }
    for (const [row, expected] of Object.entries(rows ?? {})) {
      assert.deepEqual(selection.rows[row], expected, `row ${row} after ${context}`);
    }
    for (const [row, expected] of Object.entries(carries ?? {})) {
      assert.deepEqual(selection.carries[row], expected, `carries of row ${row} after ${context}`);
    }
    const point = calculator.tablePoint(now);
    assert.equal(point.stale, false, context);
    for (const [field, expected] of Object.entries(c.point ?? {})) {
      assert.deepEqual(point[field], expected, `table point's ${field} after ${context}`);
    }
  });
}

// The dialog's own inputs through the core, against published worked
// examples and the drive's formulas worked out here: the length in pitches
// for a centre distance C, L = 2C + (N1 + N2) / 2 + (N2 - N1)^2 / (4 pi^2 C);
// the even number of links from L - 0.01; and the exact C for those links.
const lengthFor = (c, n1, n2) => 2 * c + (n1 + n2) / 2 + (n2 - n1) ** 2 / (4 * Math.PI ** 2 * c);
const linksFor = (length) => 2 * Math.ceil((length - 0.01) / 2);
const centreFor = (links, n1, n2) => {
  const rest = links - (n1 + n2) / 2;
  return (rest + Math.sqrt(rest ** 2 - 8 * ((n2 - n1) / (2 * Math.PI)) ** 2)) / 4;
};
// The main window's D1 and D2, with its 57.2957 degrees to the radian (docs/kept-on-purpose.md).
const pitchDiameter = (pitch, teeth) => pitch / Math.sin(180 / teeth / 57.2957);
const fixed = (value, decimal) => value.toFixed(2).replace(".", decimal);

test("a chosen centre distance gives the real chain of the worked examples", () => {
  const cases = [
    // Mott, Example 7-3: 17 and 65 teeth at 30 pitches: 102.9 pitches, 104 links, 30.54 pitches.
    { name: "17 and 65 teeth at 30 pitches", format: kFullStop,
      drive: { ...kChosen, ne: "1000", ns: "261.5", Z1: "17", Paso: ".5" },
      choice: { distance: "30", distanceUnit: 0, pitchUnit: 0, powerUnit: 0 },
      teeth: [17, 65], pitch: 0.5, pitches: 30, links: 104, shown: ["102.95 pasos", "30.54 pasos"] },
    // A metric chain-drive example: 21 and 63 teeth, 12.7 mm, 500 mm: 121.875 pitches,
    // 122 links, 500.805 mm (500.8047 mm, so 500,80).
    { name: "21 and 63 teeth, 12.7 mm at 500 mm", format: kComma,
      drive: { ...kChosen, ne: "900", ns: "300", Z1: "21", Paso: "12,7" },
      choice: { distance: "500", distanceUnit: 1, pitchUnit: 1, powerUnit: 1 },
      teeth: [21, 63], pitch: 12.7, pitches: 500 / 12.7, links: 122, shown: ["121,88 pasos", "500,80 mm"] },
  ];
  for (const c of cases) {
    const calculator = new core.Calculator(...c.format);
    calculator.calculate(c.drive);
    const page = calculator.setSelectionInputs(c.choice, c.drive);
    const [n1, n2] = c.teeth;
    const length = lengthFor(c.pitches, n1, n2);
    assert.equal(linksFor(length), c.links, c.name);
    const exact = centreFor(c.links, n1, n2);
    assert.match(page.chain, new RegExp(`${c.links} eslabones`), c.name);
    for (const shown of [fixed(length, c.format[0]), fixed(exact, c.format[0]),
                         fixed(exact * c.pitch, c.format[0]), ...c.shown]) {
      assert.ok(page.chain.includes(shown), `${c.name}: ${shown} in ${page.chain}`);
    }
    assert.equal(page.distanceMessage, "", c.name);
    assert.deepEqual({ ...page.inputs }, { ...c.choice, distanceUnits: ["pasos", UNIT[c.choice.pitchUnit]] },
                     c.name);
    // The drawing's record: Z1 at the origin, Z2 at the exact C in the pitch's unit, the
    // pitch circles of D / 2 and the outside circles of p (0.6 + cot(180° / N)) / 2.
    const g = page.geometry;
    assert.equal(g.unit, UNIT[c.choice.pitchUnit], c.name);
    assert.ok(Math.abs(g.a - exact * c.pitch) < 1e-9 * c.pitch, `${c.name}: a ${g.a}`);
    g.sprockets.forEach((sprocket, k) => {
      const teeth = c.teeth[k];
      assert.equal(sprocket.teeth, teeth, c.name);
      assert.deepEqual([sprocket.x, sprocket.y], [k === 0 ? 0 : g.a, 0], c.name);
      assert.ok(Math.abs(sprocket.pitchRadius - pitchDiameter(c.pitch, teeth) / 2) < 1e-9, c.name);
      const outside = c.pitch * (0.6 + 1 / Math.tan(Math.PI / teeth)) / 2;
      assert.ok(Math.abs(sprocket.outsideRadius - outside) < 1e-9, c.name);
    });
    // The spans are the outer tangents: each end on its pitch circle, each span square
    // to both radii, as long as sqrt(a^2 - (r2 - r1)^2); the wrap on the smaller
    // sprocket is 180° - 2 asin((r2 - r1) / a).
    const [r1, r2] = g.sprockets.map((sprocket) => sprocket.pitchRadius);
    const span = Math.sqrt(g.a ** 2 - (r2 - r1) ** 2);
    assert.ok(Math.abs(g.chain.spanLength - span) < 1e-9, c.name);
    for (const { driving, driven } of g.chain.spans) {
      assert.ok(Math.abs(Math.hypot(driving.x, driving.y) - r1) < 1e-9, c.name);
      assert.ok(Math.abs(Math.hypot(driven.x - g.a, driven.y) - r2) < 1e-9, c.name);
      assert.ok(Math.abs(Math.hypot(driven.x - driving.x, driven.y - driving.y) - span) < 1e-9, c.name);
      const along = [driven.x - driving.x, driven.y - driving.y];
      assert.ok(Math.abs(along[0] * driving.x + along[1] * driving.y) < 1e-9, c.name);
    }
    const wrap = 180 - (2 * Math.asin((r2 - r1) / g.a) * 180) / Math.PI;
    assert.ok(Math.abs(g.chain.wrap[0] - wrap) < 1e-9 && Math.abs(g.chain.wrap[1] - (360 - wrap)) < 1e-9,
              `${c.name}: wraps ${g.chain.wrap}`);
    const d1 = fixed(2 * r1, c.format[0]);
    assert.equal(page.drawing.centre, `C = ${fixed(g.a, c.format[0])} ${g.unit}`, c.name);
    assert.equal(page.drawing.sprockets[0], `Z1, motriz: ${n1} dientes, D1 = ${d1} ${g.unit}`, c.name);
    assert.equal(page.drawing.wrap, `Abrazamiento ${wrap.toFixed(1).replace(".", c.format[0])}°`, c.name);
    assert.ok(page.drawing.description.includes(page.drawing.centre), c.name);
    calculator.delete();
  }
});
const UNIT = ["pulg", "mm"];

test("a distance that gives none is named beside the box, with no chain and no drawing", () => {
  const calculator = new core.Calculator(...kComma);
  calculator.calculate(kChosen);
  const cases = [
    ["abc", "La distancia entre centros no es un número: escriba solo el número, como 30 o 39,37."],
    ["0", "La distancia entre centros debe ser mayor que 0."],
    ["-3", "La distancia entre centros debe ser mayor que 0."],
  ];
  for (const [distance, message] of cases) {
    const page = calculator.setSelectionInputs({ distance, distanceUnit: 0, pitchUnit: 0, powerUnit: 0 },
                                               kChosen);
    assert.deepEqual([page.distanceMessage, page.chain, page.chainRelation, page.geometry, page.drawing],
                     [message, "", "", null, null], distance);
    // The rest of the page stands, and so does its sheet.
    assert.equal(page.typed, 0, distance);
    assert.equal(page.printable, true, distance);
  }
  // Empty is the main window's 40 pitches.
  const page = calculator.setSelectionInputs({ distance: "", distanceUnit: 1, pitchUnit: 0, powerUnit: 0 },
                                             kChosen);
  assert.equal(page.distanceMessage, "");
  assert.match(page.chain, /^Cadena real: 114 eslabones/);
  calculator.delete();
});

test("sprockets that overlap are drawn as they are, with the selection's warning", () => {
  const calculator = new core.Calculator(...kFullStop);
  calculator.calculate(kChosen);
  // At 3 pitches: 44.71 pitches, so 46 links, and C = 4.66 pitches, less than
  // (D1 + D2) / 2 = 10.52 in, 5.26 pitches.
  const page = calculator.setSelectionInputs({ distance: "3", distanceUnit: 0, pitchUnit: 0, powerUnit: 0 },
                                             kChosen);
  const exact = centreFor(linksFor(lengthFor(3, 20, 46)), 20, 46);
  assert.ok(exact * 0.5 < (pitchDiameter(0.5, 20) + pitchDiameter(0.5, 46)) / 2);
  assert.equal(page.geometry.chain, null);
  assert.ok(Math.abs(page.geometry.a - exact * 0.5) < 1e-9);
  assert.match(page.drawing.overlap, /^Las ruedas se solapan/);
  assert.equal(page.drawing.wrap, "");
  assert.ok(page.warnings.includes(page.drawing.overlap), page.warnings.join("\n"));
  assert.ok(page.drawing.description.endsWith(page.drawing.overlap));
  calculator.delete();
});

test("the dialog's units of Pm and Paso choose the lines', the boxes' and the help's", () => {
  const calculator = new core.Calculator(...kComma);
  assert.deepEqual({ ...calculator.selectionInputs() },
                   { distance: "", distanceUnit: 0, pitchUnit: 0, powerUnit: 0, distanceUnits: ["pasos", "pulg"] });
  assert.doesNotMatch(calculator.help("txt_Pm"), /kW, según/);
  calculator.setSelectionInputs({ distance: "", distanceUnit: 0, pitchUnit: 0, powerUnit: 1 }, kChosen);
  assert.match(calculator.help("txt_Pm"), /^Pm: potencia del motor, en kW, según «Pm en»/);
  // PD is in Pm's unit: 5 kW × 1.3 = 6.50 kW, 8.72 hp.
  const result = calculator.calculate(kChosen);
  assert.match(result.announcement, /PD = 6,50 kW;/);
  assert.match(calculator.selection(kChosen).rated, /PD = 6,50 kW \(8,72 hp\)/);
  // A size's pitch in millimetres turns "Paso en" to millimetres; another keeps the choice.
  calculator.calculate({ ...kChosen, Paso: "12,7" });
  assert.deepEqual([calculator.selectionInputs().pitchUnit, ...calculator.selectionInputs().distanceUnits],
                   [1, "pasos", "mm"]);
  assert.match(calculator.help("txt_Paso"), /^Paso de la cadena, en milímetros/);
  calculator.calculate({ ...kChosen, Paso: "3" });
  assert.equal(calculator.selectionInputs().pitchUnit, 1);
  calculator.calculate(kChosen);
  assert.equal(calculator.selectionInputs().pitchUnit, 0);
  calculator.delete();
});

test("the design sheet of the last complete calculation, dated, and none before one", () => {
  const calculator = new core.Calculator(...kComma);
  assert.equal(calculator.sheet(kChosen, 2026, 3, 4), null);
  calculator.calculate(kChosen);
  const sheet = calculator.sheet(kChosen, 2026, 3, 4);
  assert.match(sheet.heading, /^4 de marzo de 2026 · Rolvia \d+\.\d+\.\d+$/);
  assert.deepEqual(sheet.sections.map((s) => s.title), [
    "Datos del cálculo", "Resultados", "Selección de la cadena", "Tracción y resistencia",
    "Reglas de diseño", "Cadena real y ruedas", "Desgaste", "Dibujo a escala"]);
  assert.equal(sheet.sections[0].lines[2], "Pm (hp): 5");
  assert.equal(sheet.sections[1].lines.length, 11);
  assert.equal(sheet.sections[2].tableAfter, 2);
  assert.equal(sheet.sections.at(-1).drawing, true);
  assert.match(sheet.foot, /catálogo del fabricante/);
  // Once the form differs, it says so first; a failed calculation leaves none.
  assert.match(calculator.sheet({ ...kChosen, Pm: "7" }, 2026, 3, 4).changed, /Pm/);
  calculator.calculate({ ...kChosen, Pm: "" });
  assert.equal(calculator.sheet(kChosen, 2026, 3, 4), null);
  calculator.delete();
});

test("the selection dialog's caption, inputs and buttons", () => {
  const words = core.selectionWords();
  assert.deepEqual([words.title, words.back, words.distance, words.pitchUnit, words.powerUnit],
                   ["Selección de cadena", "Regresar", "Distancia entre centros", "Paso en", "Pm en"]);
  assert.deepEqual([[...words.distanceUnits], [...words.pitchUnits], [...words.powerUnits]],
                   [["pasos", "pulg"], ["pulgadas", "milímetros"], ["hp", "kW"]]);
  assert.deepEqual([words.print.name, words.print.text], ["cmd_Imprimir", "Imprimir"]);
  assert.match(words.print.waits, /cálculo completo/);
  const button = core.formControls().find((c) => c.name === "cmd_Cadena");
  assert.equal(button.text, "Elegir cadena");
  assert.match(new core.Calculator(...kFullStop).help("cmd_Cadena"), /n\.º 40 a 160/);
});

// The form the page is written from, against the desktop window's controls
// as written out here: name, text, Tab stop, bound, and what each feeds.
test("the form's controls", () => {
  const expected = [
    ["Frame1", "datos de entrada", 0, 0, "", false],
    ["cmd_Tabla", "Mostrar Tabla #80 ", 7, 0, "", false],
    ["cmd_Cadena", "Elegir cadena", 10, 0, "", false],
    ["Label1", "ne", 0, 0, "", false],
    ["txt_ne", "750", 1, 4096, "ne", false],
    ["Label2", "ns", 0, 0, "", false],
    ["txt_ns", "325", 2, 4096, "ns", false],
    ["label3", "Pm", 0, 0, "", false],
    ["txt_Pm", "5", 3, 4096, "Pm", false],
    ["cmd_Calcular", "Cacular", 4, 0, "", false],
    ["Label7", "Tipo de Carga", 0, 0, "", false],
    ["cbo_Carga", "(Seleccione Tipo de Carga)", 8, 4096, "carga", false],
    ["Label8", "Tipo de Impulsor", 0, 0, "", false],
    ["cbo_Impulsor", "(Seleccione Tipo de Impulsor)", 9, 4096, "impulsor", false],
    ["Label5", "Z1", 0, 0, "", false],
    ["txt_Z1", "20", 5, 4096, "Z1", false],
    ["Label6", "Paso", 0, 0, "", false],
    ["txt_Paso", ".5", 6, 4096, "Paso", false],
    ["lbl_Pd", "= PD", 0, 0, "", true],
    ["lbl_i", "= i", 0, 0, "", true],
    ["lbl_z2", "= z2", 0, 0, "", true],
    ["lbl_nr", "= NR", 0, 0, "", true],
    ["lbl_D1", "= D1", 0, 0, "", true],
    ["lbl_D2", "= D2", 0, 0, "", true],
    ["lbl_L", "= L", 0, 0, "", true],
    ["lbl_C", "= C", 0, 0, "", true],
    ["lbl_Cin", "= Cin", 0, 0, "", true],
    ["lbl_L_", "= L_", 0, 0, "", true],
    ["lbl_FS", "=FS", 0, 0, "", true],
  ];
  const actual = core.formControls().map((c) => [c.name, c.text, c.tab, c.bound, c.input, c.result]);
  assert.deepEqual(actual, expected);
});

test("the unit of each box and line, for each choice of Pm's and Paso's units", () => {
  const cases = [
    [0, 0, { txt_Pm: "hp", txt_Paso: "pulg", lbl_Pd: "hp", lbl_D1: "pulg", lbl_Cin: "pulg" }],
    [1, 1, { txt_Pm: "kW", txt_Paso: "mm", lbl_Pd: "kW", lbl_D1: "mm", lbl_Cin: "mm" }],
  ];
  for (const [power, pitch, chosen] of cases) {
    const units = core.controlUnits(power, pitch);
    assert.deepEqual(units, {
      txt_ne: "rpm", txt_ns: "rpm", txt_Z1: "dientes", lbl_z2: "dientes", lbl_nr: "rpm",
      lbl_L: "pasos", lbl_C: "pasos", lbl_D2: chosen.lbl_D1, lbl_L_: chosen.lbl_D1, ...chosen,
    }, `power ${power}, pitch ${pitch}`);
  }
});

test("a calculation is announced with its lines' units, and an error with its hint", () => {
  const calculator = new core.Calculator(...kComma);
  assert.equal(calculator.calculate(kChosen).announcement,
    "Resultados: FS= 1,3; PD = 6,50 hp; i =2,31; Z2= 46,00 dientes; NR= 326,09 rpm; " +
    "D1= 3,20 pulg; D2= 7,33 pulg; L= 114,00 pasos; C= 40,29 pasos; Cin= 20,14 pulg; " +
    "L_= 57,00 pulg.");
  assert.equal(calculator.calculate({ ...kChosen, Pm: "" }).announcement,
    "Error: La casilla Pm está vacía. Al calcular la potencia de diseño (PD). Revise Pm.");
});

test("the inputs as a link's fragment and back, through the core", () => {
  const calculator = new core.Calculator(...kComma);
  calculator.setSelectionInputs({ distance: "600", distanceUnit: 1, pitchUnit: 1, powerUnit: 1 }, kChosen);
  assert.equal(calculator.link({ ...kChosen, Pm: "7,5 kW" }),
    "ne=750&ns=325&Pm=7%2C5%20kW&Z1=20&Paso=.5&carga=Choque%20Moderado&impulsor=Motor%20Electrico" +
    "&distancia=600&distanciaEn=mm&pasoEn=mil%C3%ADmetros&pmEn=kW&decimal=%2C");
  assert.deepEqual(calculator.readLink("ne=1&Pm=%C3%B1&x=2"),
    { inputs: { ne: "1", Pm: "ñ" }, selection: {},
      notice: "Del enlace se ignoró: «x», que no es un dato de Rolvia." });
  assert.deepEqual(calculator.readLink(""), { inputs: {}, selection: {}, notice: "" });
  // Written under a full stop, read under a comma.
  assert.deepEqual(calculator.readLink("Pm=7.5&Paso=1%2C000.5&distancia=30&distanciaEn=pasos&pmEn=hp&decimal=."),
    { inputs: { Pm: "7,5", Paso: "1.000,5" }, selection: { distance: "30", distanceUnit: 0, powerUnit: 0 },
      notice: "" });
});

// Every cell against the data file the desktop's picture is drawn from,
// and each cell's lubrication type against the chain's speed, p N n / 12
// ft/min for p = 1 in: type I up to 170, II up to 1500, III above.
test("the No. 80 table's cells, types and kW line in the calculator's format", () => {
  const csv = readFileSync(new URL("../../resources/tn80_ratings.csv", import.meta.url), "utf8");
  const data = csv.trim().split("\n").slice(1).map((line) => line.split(","));
  for (const [format, kilowatt] of [[kFullStop, "1 kW = 1.341 hp"], [kComma, "1 kW = 1,341 hp"]]) {
    const calculator = new core.Calculator(...format);
    const rows = calculator.ratingTable();
    const cells = rows.flatMap(({ teeth, cells, types }) =>
      cells.map((text, k) => [teeth, core.ratingTableText().speeds[k], text, types[k]]));
    assert.equal(cells.length, data.length);
    cells.forEach(([teeth, rpm, text, type], k) => {
      const [z, n, hp, lubrication] = data[k];
      const speed = (teeth * rpm) / 12;
      const expected = speed <= 170 ? 1 : speed <= 1500 ? 2 : 3;
      assert.deepEqual([teeth, rpm, text, type], [Number(z), Number(n), hp.replace(".", format[0]), expected],
                       `${format[0]}: row ${k}`);
      assert.equal(["I", "II", "III"][type - 1], lubrication, `row ${k}`);
    });
    assert.equal(calculator.ratingReading()[1], `Compare PD en hp: ${kilowatt}`, format[0]);
    calculator.delete();
  }
});

test("the page's own words", () => {
  const words = core.pageWords();
  assert.equal(words.copyLink.name, "cmd_Enlace");
  assert.equal(words.copyLink.text, "Copiar enlace");
  assert.equal(words.appShortName, "Rolvia");
  for (const key of ["title", "appName", "appDescription", "loading", "noWebAssembly", "noCore",
                     "noScript", "linkCopied", "linkToCopy", "close"]) {
    assert.ok(words[key].length > 0, key);
  }
  // Not a control of the desktop's window.
  assert.equal(core.formControls().find((c) => c.name === "cmd_Enlace"), undefined);
});
