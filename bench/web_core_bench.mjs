// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// One calculation through the WebAssembly core, as the page calls it (the
// texts in, the lines out as JavaScript strings): prints the median over
// seven batches of microseconds a calculation.
//   node bench/web_core_bench.mjs build/wasm/web/rolvia_core_single.js

import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const core = await require(process.argv[2])();
const calculator = new core.Calculator(".", ",");
const inputs = {
  ne: "750", ns: "325", Pm: "5", Z1: "20", Paso: ".5",
  carga: "Choque Moderado", impulsor: "Motor Electrico",
};

const count = 20000;
for (let k = 0; k < count; ++k) calculator.calculate(inputs);  // warm up
const batches = [];
for (let batch = 0; batch < 7; ++batch) {
  const start = process.hrtime.bigint();
  for (let k = 0; k < count; ++k) calculator.calculate(inputs);
  batches.push(Number(process.hrtime.bigint() - start) / 1000 / count);
}
batches.sort((a, b) => a - b);
console.log(`calculation_us ${batches[3].toFixed(2)}`);
