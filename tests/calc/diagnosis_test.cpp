// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/diagnosis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/drive_calculation.h"
#include "tests/calc/printers.h"
#include "tests/fixture.h"

namespace rolvia {
namespace {

// Runs the calculation on inputs that each make it throw, then asks Diagnose which input the user
// has to correct and why. The number of results delivered before the throw locates the failed step
// in the fixture's step order. That step, the error's kind and the state left by the broken-off
// run go to Diagnose together with the same inputs and format. The answer is compared in its step,
// input, fault and rewritten number.
const NumberFormat kFullStop{".", ","};
const NumberFormat kComma{",", "."};
// Here the full stop is neither the decimal sign nor the grouping sign, while in kComma it is the
// grouping sign. Both formats must give the same advice for 7.5, namely FullStopDecimal with 7,5
// as the number to write.
const NumberFormat kCommaNbsp{",", "\u00A0"};

// The inputs are listed in the order ne, ns, Pm, Z1, Paso, carga, impulsor. The expected diagnosis
// is step, input, fault and written; the last is given just for FullStopDecimal, so the other
// cases also check that it keeps its default.
struct DiagnosisCase {
  std::string name;
  DriveInputs inputs;
  NumberFormat format;
  Diagnosis expected;
};

// Each case fails a real calculation, so the step and the kind handed to
// Diagnose are those the window hands it.
TEST(Diagnose, NamesTheInputToCorrect) {
  // A load and a driver that the FS step accepts. The numeric cases need both, because an entry
  // that is not in its list stops the calculation at FS even when the numbers are good.
  constexpr std::string_view kLoad = "Choque Pesado";
  constexpr std::string_view kDriver = "Motor Electrico";
  using enum Input;
  using enum Fault;
  using L = ResultLabel;
  // Sizes are chosen to get past the earlier steps and fail at the one named. A pitch of 1.3e307
  // passes D1 but not D2, 1e307 passes both and fails at Cin, and 3e306 gets as far as L_. For L,
  // 1e13 x 1 / 1e9 gives z2 = 10000, which fits 16 bits, so the huge Z1 is first felt in the
  // length; 1e6 x 750 / 325 is about 2.3 million and already fails at z2. TooLarge means the text
  // itself exceeds a double, as 1e400 does; ResultTooLarge means a readable number whose result
  // does not fit.
  const std::vector<DiagnosisCase> cases = {
      {"both prompts", fixture::kDefaultInputs, kFullStop, {L::FS, carga, NeitherInList}},
      {"a load that is no entry, a driver that reads as one",
       {"750", "325", "5", "20", ".5", "Ligeras", "motor electrico"},
       kFullStop,
       {L::FS, carga, NotInList}},
      {"a load that reads as an entry, a driver that is none",
       {"750", "325", "5", "20", ".5", " LIGERA", "Motor a gas"},
       kFullStop,
       {L::FS, impulsor, NotInList}},
      {"driver prompt",
       {"750", "325", "5", "20", ".5", kLoad, fixture::kDriverPrompt},
       kFullStop,
       {L::FS, impulsor, NotInList}},
      {"Pm empty", {"750", "325", " ", "20", ".5", kLoad, kDriver}, kFullStop, {L::Pd, Pm, Empty}},
      {"Pm a word",
       {"750", "325", "x", "20", ".5", kLoad, kDriver},
       kFullStop,
       {L::Pd, Pm, NotANumber}},
      {"Pm beyond doubles",
       {"750", "325", "1e400", "20", ".5", kLoad, kDriver},
       kFullStop,
       {L::Pd, Pm, TooLarge}},
      {"PD beyond doubles",
       {"750", "325", "1.5e308", "20", ".5", kLoad, kDriver},
       kFullStop,
       {L::Pd, Pm, ResultTooLarge}},
      {"Pm negative",
       {"750", "325", "-5", "20", ".5", kLoad, kDriver},
       kFullStop,
       {L::Pd, Pm, Negative}},
      // Under a comma format, a number with a full stop for its decimal point
      // is named as the format writes it; a grouped one reads.
      {"Pm with a decimal full stop",
       {"750", "325", " 7.5 ", "20", ".5", kLoad, kDriver},
       kComma,
       {L::Pd, Pm, FullStopDecimal, "7,5"}},
      {"Pm with a decimal full stop and an exponent",
       {"750", "325", "-1.5e-3", "20", ".5", kLoad, kDriver},
       kComma,
       {L::Pd, Pm, FullStopDecimal, "-1,5e-3"}},
      {"Pm with a decimal full stop under a French format",
       {"750", "325", "7.5", "20", ".5", kLoad, kDriver},
       kCommaNbsp,
       {L::Pd, Pm, FullStopDecimal, "7,5"}},
      {"Pm of three decimals under a full-stop format",
       {"750", "325", "1,5", "20", ".5", kLoad, kDriver},
       kFullStop,
       {L::Pd, Pm, NotANumber}},
      {"Pm grouped in English",
       {"750", "325", "1,000.5", "20", ".5", kLoad, kDriver},
       kComma,
       {L::Pd, Pm, NotANumber}},
      {"Pm with two full stops",
       {"750", "325", "1.5.0", "20", ".5", kLoad, kDriver},
       kComma,
       {L::Pd, Pm, NotANumber}},
      {"Pm with a decimal full stop, beyond doubles",
       {"750", "325", "1.5e400", "20", ".5", kLoad, kDriver},
       kComma,
       {L::Pd, Pm, NotANumber}},
      {"Pm with a decimal full stop and a word",
       {"750", "325", "7.5 hp", "20", ".5", kLoad, kDriver},
       kComma,
       {L::Pd, Pm, NotANumber}},
      {"ns with a bare decimal full stop",
       {"750", "-.5", "5", "20", ".5", kLoad, kDriver},
       kComma,
       {L::i, ns, FullStopDecimal, "-0,5"}},
      {"ne with a bare decimal full stop",
       {".5", "1", "5", "20", ".5", kLoad, kDriver},
       kComma,
       {L::i, ne, FullStopDecimal, "0,5"}},
      {"Z1 with a decimal full stop",
       {"750", "325", "5", "20.0", ".5", kLoad, kDriver},
       kComma,
       {L::z2, Z1, FullStopDecimal, "20,0"}},
      {"ne and ns not numbers",
       {"abc", "", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       {L::i, ne, NotANumber}},
      {"ns empty", {"750", "", "5", "20", ".5", kLoad, kDriver}, kFullStop, {L::i, ns, Empty}},
      {"ns zero", {"750", "0", "5", "20", ".5", kLoad, kDriver}, kFullStop, {L::i, ns, Zero}},
      {"ns negative",
       {"750", "-500", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       {L::i, ns, Negative}},
      // ne is refused before ns is read.
      {"ne and ns zero",
       {"0", "0", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       {L::i, ne, NotPositive}},
      {"ne zero, ns a word",
       {"0", "abc", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       {L::i, ne, NotPositive}},
      {"ne negative",
       {"-750", "-325", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       {L::i, ne, NotPositive}},
      {"i beyond doubles",
       {"1e300", "1e-300", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       {L::i, ne, ResultTooLarge}},
      {"Z1 with a word",
       {"750", "325", "5", "20 dientes", ".5", kLoad, kDriver},
       kFullStop,
       {L::z2, Z1, NotANumber}},
      {"Z1 with a fraction of a tooth",
       {"750", "325", "5", "19,5", ".5", kLoad, kDriver},
       kComma,
       {L::z2, Z1, NotToothCount}},
      {"Z1 one tooth",
       {"750", "325", "5", "1", ".5", kLoad, kDriver},
       kFullStop,
       {L::z2, Z1, NotToothCount}},
      {"Z1 zero",
       {"750", "325", "5", "0", ".5", kLoad, kDriver},
       kFullStop,
       {L::z2, Z1, NotToothCount}},
      {"Z1 negative and grouped",
       {"750", "750", "5", "-1,000", ".5", kLoad, kDriver},
       kFullStop,
       {L::z2, Z1, NotToothCount}},
      // 20 x 1 / 325 rounds to 0 teeth, 2 x 100 / 325 to 1.
      {"z2 rounds to zero",
       {"1", "325", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       {L::z2, Z1, TooFewDrivenTeeth}},
      {"z2 rounds to one",
       {"100", "325", "5", "2", ".5", kLoad, kDriver},
       kFullStop,
       {L::z2, Z1, TooFewDrivenTeeth}},
      {"z2 beyond 16 bits",
       {"750", "325", "5", "1e6", ".5", kLoad, kDriver},
       kFullStop,
       {L::z2, Z1, ResultTooLarge}},
      {"NR beyond doubles",
       {"1e308", "1e308", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       {L::nr, ne, ResultTooLarge}},
      // Read once, 0,2e2 is 20 teeth in every step: the pitch is at fault.
      {"Z1 with an exponent and a bad pitch",
       {"750", "325", "5", "0,2e2", "abc", kLoad, kDriver},
       kComma,
       {L::D1, Paso, NotANumber}},
      {"pitch empty",
       {"750", "325", "5", "20", "", kLoad, kDriver},
       kFullStop,
       {L::D1, Paso, Empty}},
      {"pitch a fraction over 0",
       {"750", "325", "5", "20", "3/0", kLoad, kDriver},
       kFullStop,
       {L::D1, Paso, NotANumber}},
      {"pitch negative",
       {"750", "325", "5", "20", "-1", kLoad, kDriver},
       kFullStop,
       {L::D1, Paso, NotPositive}},
      {"pitch beyond doubles",
       {"750", "325", "5", "20", "1e999", kLoad, kDriver},
       kFullStop,
       {L::D1, Paso, TooLarge}},
      {"D2 beyond doubles",
       {"750", "325", "5", "20", "1.3e307", kLoad, kDriver},
       kFullStop,
       {L::D2, Paso, ResultTooLarge}},
      {"L beyond 32 bits",
       {"1", "1000000000", "5", "10000000000000", ".5", kLoad, kDriver},
       kFullStop,
       {L::L, Z1, ResultTooLarge}},
      {"Cin beyond doubles",
       {"750", "325", "5", "20", "1e307", kLoad, kDriver},
       kFullStop,
       {L::Cin, Paso, ResultTooLarge}},
      {"L_ beyond doubles",
       {"750", "325", "5", "20", "3e306", kLoad, kDriver},
       kFullStop,
       {L::L_, Paso, ResultTooLarge}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new state for each case keeps results of the previous run from reaching Diagnose. Pi is
    // filled in by the caller, before the run.
    DriveState state;
    state.PI = kDrivePi;
    // The failing step delivers nothing, so this count is also its index in kStepOrder: with no
    // result delivered, the first step failed. This holds as long as kStepOrder lists the steps in
    // the order in which RunCalculation delivers them.
    std::size_t delivered = 0;
    try {
      RunCalculation(c.inputs, c.format, state, [&](const ResultLine&) { ++delivered; });
      // Inputs that calculate to the end would otherwise pass unnoticed, since the checks stand in
      // the catch. The failure is not fatal, so the remaining cases still run.
      ADD_FAILURE() << "the calculation did not fail";
    } catch (const CalcError& e) {
      // The format has to be the one used for the run, because it decides what a text means: 7.5
      // is a number under kFullStop and a fault under kComma.
      const Diagnosis found =
          Diagnose(c.inputs, c.format, state, fixture::kStepOrder[delivered], e.kind());
      // Checking the step as well catches a case that broke off earlier or later than intended,
      // even if the input and fault happen to agree.
      EXPECT_EQ(found.step, c.expected.step);
      EXPECT_EQ(found.input, c.expected.input);
      EXPECT_EQ(found.fault, c.expected.fault);
      // The rewritten number changes the decimal sign and keeps the rest of the figure: 20.0
      // becomes 20,0 and -1.5e-3 becomes -1,5e-3. Blanks around it are dropped, and a bare point
      // gains a zero, so -.5 becomes -0,5.
      EXPECT_EQ(found.written, c.expected.written);
    }
  }
}

}  // namespace
}  // namespace rolvia
