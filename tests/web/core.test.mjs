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
  typedPitch: "", smallest: "", rulesTitle: "", warnings: [], chain: "",
};
const kNoPoint = { cell: null, text: "" };

const kSelectionCases = [
  {
    name: "before any calculation the dialog asks for one",
    runs: [],
    selection: { ...kNotice, notice: kNoCalculation },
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
    selection: { ...kNotice, notice: kFailedCalculation },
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

test("the selection dialog's caption and buttons", () => {
  assert.deepEqual({ ...core.selectionWords() }, { title: "Selección de cadena", back: "Regresar" });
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
  assert.equal(core.link({ ...kChosen, Pm: "7,5 kW" }),
    "ne=750&ns=325&Pm=7%2C5%20kW&Z1=20&Paso=.5&carga=Choque%20Moderado&impulsor=Motor%20Electrico");
  assert.deepEqual(core.readLink("ne=1&Pm=%C3%B1&x=2"),
    { inputs: { ne: "1", Pm: "ñ" }, notice: "Del enlace se ignoró: «x», que no es un dato de Rolvia." });
  assert.deepEqual(core.readLink(""), { inputs: {}, notice: "" });
});

test("the No. 80 table's cells and kW line in the calculator's format", () => {
  const cases = [
    [kFullStop, ["0.341", "37.0", "133"], "Compare PD en hp: 1 kW = 1.341 hp"],
    [kComma, ["0,341", "37,0", "133"], "Compare PD en hp: 1 kW = 1,341 hp"],
  ];
  for (const [format, cells, kilowatt] of cases) {
    const calculator = new core.Calculator(...format);
    assert.deepEqual(calculator.ratingCells(["0.341", "37.0", "133"]), cells, format[0]);
    assert.equal(calculator.ratingReading()[1], kilowatt, format[0]);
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
