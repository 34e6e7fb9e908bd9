// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/drive_calculation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calc_error.h"
#include "tests/calc/printers.h"
#include "tests/fixture.h"

namespace rolvia {
namespace {

const NumberFormat kFullStop{".", ","};
const NumberFormat kComma{",", "."};

constexpr std::string_view kNoLoad = fixture::kLoadPrompt;
constexpr std::string_view kNoDriver = fixture::kDriverPrompt;
// A listed pair whose factor, 1.5, no other case relies on.
constexpr std::string_view kLoad = "Choque Pesado";
constexpr std::string_view kDriver = "Motor Electrico";

DriveInputs Defaults() { return fixture::kDefaultInputs; }

DriveState Loaded() {
  DriveState state;
  state.PI = kDrivePi;
  return state;
}

struct Outcome {
  std::vector<ResultLine> lines;
  std::optional<CalcErrorKind> error;
  DriveState last_delivered;  // the record as it stood when the last line came
};

Outcome Calculate(const DriveInputs& inputs, DriveState& state,
                  const NumberFormat& format = kFullStop) {
  Outcome outcome;
  outcome.last_delivered = state;
  try {
    RunCalculation(inputs, format, state, [&](const ResultLine& line) {
      outcome.lines.push_back(line);
      outcome.last_delivered = state;
    });
  } catch (const CalcError& e) {
    outcome.error = e.kind();
  }
  return outcome;
}

std::vector<ResultLine> Lines(std::vector<std::string> texts) {
  std::vector<ResultLine> lines;
  for (std::size_t k = 0; k < texts.size(); ++k)
    lines.push_back({fixture::kStepOrder[k], texts[k]});
  return lines;
}

TEST(RunCalculation, DefaultInputsStopAtTheListsPrompts) {
  DriveState state = Loaded();
  const DriveState before = state;
  const Outcome outcome = Calculate(Defaults(), state);
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(*outcome.error, CalcErrorKind::NotInList);
  EXPECT_TRUE(outcome.lines.empty());
  EXPECT_EQ(state, before);  // FS stays 0, and no design power of 0 is shown
}

TEST(RunCalculation, AChosenFactorScalesOnlyTheDesignPower) {
  DriveInputs inputs = Defaults();
  inputs.carga = "Choque Moderado";
  inputs.impulsor = "Motor Electrico";
  DriveState state = Loaded();
  const Outcome outcome = Calculate(inputs, state);
  ASSERT_FALSE(outcome.error);
  EXPECT_EQ(outcome.lines,
            Lines({"FS= 1.3", "PD = 6.50", "i =2.31", "Z2= 46.00", "NR= 326.09", "D1= 3.20",
                   "D2= 7.33", "L= 114.00", "C= 40.29", "Cin= 20.14", "L_= 57.00"}));
}

TEST(RunCalculation, AnEvenLengthKeepsItsFractionAndGivesFortyPitches) {
  DriveState state = Loaded();
  const Outcome outcome = Calculate({"875", "250", "5", "17", "1", kLoad, kDriver}, state);
  ASSERT_FALSE(outcome.error);
  EXPECT_EQ(outcome.lines,
            Lines({"FS= 1.5", "PD = 7.50", "i =3.50", "Z2= 60.00", "NR= 247.92", "D1= 5.44",
                   "D2= 19.11", "L= 119.67", "C= 40.00", "Cin= 40.00", "L_= 119.67"}));
  EXPECT_EQ(state.z2, 60);  // 17 x 3.5 = 59.5 goes to the even 60
  EXPECT_NEAR(state.C, 40, 1e-12);
  EXPECT_EQ(state.Cin, state.C);
}

TEST(RunCalculation, HalfwayTeethGoToTheEvenCount) {
  DriveState state = Loaded();
  const Outcome outcome = Calculate({"930", "300", "5", "15", ".5", kLoad, kDriver}, state);
  ASSERT_FALSE(outcome.error);
  EXPECT_EQ(state.z2, 46);  // 15 x 3.1 = 46.5
  EXPECT_EQ(outcome.lines[3].text, "Z2= 46.00");
}

// Z1 is read once, strictly, and that one number serves every step: under
// a comma format 1.020 is 1020 teeth in the diameter and the centre distance
// too. With ne = ns both sprockets have 1020 teeth, so D1 = D2, about
// 0.5 x 1020 / pi = 162.34, and L = 1020 + 80 = 1100 is even and gives
// exactly 40 pitches.
TEST(RunCalculation, ReadsZ1OnceForEveryStep) {
  DriveState state = Loaded();
  const Outcome outcome =
      Calculate({"325", "325", "5", "1.020", ".5", kLoad, kDriver}, state, kComma);
  ASSERT_FALSE(outcome.error);
  EXPECT_EQ(outcome.lines,
            Lines({"FS= 1,5", "PD = 7,50", "i =1,00", "Z2= 1020,00", "NR= 325,00", "D1= 162,34",
                   "D2= 162,34", "L= 1100,00", "C= 40,00", "Cin= 20,00", "L_= 550,00"}));
}

// The least inputs a drive can have go through: no power, and two teeth on
// each sprocket (a half turn between teeth: D = Paso / sin 90 degrees).
TEST(RunCalculation, TheLeastInputsADriveCanHave) {
  DriveState state = Loaded();
  const Outcome outcome = Calculate({"325", "325", "0", "2", ".5", kLoad, kDriver}, state);
  ASSERT_FALSE(outcome.error);
  EXPECT_EQ(outcome.lines,
            Lines({"FS= 1.5", "PD = 0.00", "i =1.00", "Z2= 2.00", "NR= 325.00", "D1= 0.50",
                   "D2= 0.50", "L= 82.00", "C= 40.00", "Cin= 20.00", "L_= 41.00"}));
}

// The pitch is read in either notation, or as a fraction; the sizes it
// scales follow it.
TEST(RunCalculation, ReadsThePitchWithEitherDecimalMark) {
  struct Case {
    const char* paso;
    NumberFormat format;
    const char* d1;
    const char* l_;
  };
  const Case cases[] = {
      {".5", kFullStop, "D1= 3.20", "L_= 57.00"},
      {".5", kComma, "D1= 3,20", "L_= 57,00"},
      {"0,625", kComma, "D1= 4,00", "L_= 71,25"},
      {"0.625", kComma, "D1= 4,00", "L_= 71,25"},
      {"1 pulg", kFullStop, "D1= 6.39", "L_= 114.00"},
      {"5/8", kComma, "D1= 4,00", "L_= 71,25"},
      {"1 1/4", kFullStop, "D1= 7.99", "L_= 142.50"},
      {"1\u00BC", kComma, "D1= 7,99", "L_= 142,50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paso);
    DriveInputs inputs = Defaults();
    inputs.Paso = c.paso;
    inputs.carga = kLoad;
    inputs.impulsor = kDriver;
    DriveState state = Loaded();
    const Outcome outcome = Calculate(inputs, state, c.format);
    ASSERT_FALSE(outcome.error);
    EXPECT_EQ(outcome.lines[5].text, c.d1);
    EXPECT_EQ(outcome.lines[10].text, c.l_);
  }
}

TEST(RunCalculation, UsesTheUsersNumberFormat) {
  DriveInputs inputs = Defaults();
  inputs.Pm = "0,5";
  inputs.Paso = ".5";  // the full stop is a decimal point in a pitch under any format
  inputs.carga = "Choque Moderado";
  inputs.impulsor = "Motor Electrico";
  DriveState state = Loaded();
  const Outcome outcome = Calculate(inputs, state, kComma);
  ASSERT_FALSE(outcome.error);
  EXPECT_EQ(outcome.lines,
            Lines({"FS= 1,3", "PD = 0,65", "i =2,31", "Z2= 46,00", "NR= 326,09", "D1= 3,20",
                   "D2= 7,33", "L= 114,00", "C= 40,29", "Cin= 20,14", "L_= 57,00"}));
}

TEST(RunCalculation, RunsTheSameTwiceAndRemembersOnlyTheFactor) {
  DriveInputs inputs = Defaults();
  inputs.carga = "Choque Pesado";
  inputs.impulsor = "Motor de Combustion";
  DriveState state = Loaded();
  const Outcome first = Calculate(inputs, state);
  const Outcome second = Calculate(inputs, state);
  EXPECT_EQ(first.lines, second.lines);

  // A pair the table does not hold stops the calculation and keeps 1.7,
  // which then belongs to no pair that shows.
  for (const auto& [carga, impulsor] :
       {std::pair{kNoLoad, inputs.impulsor}, std::pair{std::string_view("Ligeras"), kDriver},
        std::pair{kLoad, std::string_view("Motor a gas")}}) {
    SCOPED_TRACE(std::string(carga) + " / " + std::string(impulsor));
    DriveInputs miss = inputs;
    miss.carga = carga;
    miss.impulsor = impulsor;
    const Outcome third = Calculate(miss, state);
    ASSERT_TRUE(third.error);
    EXPECT_EQ(*third.error, CalcErrorKind::NotInList);
    EXPECT_TRUE(third.lines.empty());
    EXPECT_EQ(state.FS, 1.7);
  }
}

// The fields written by steps 2 to 10, in step order.
std::array<double, 9> StepFields(const DriveState& s) {
  return {s.PD, s.i, static_cast<double>(s.z2), s.NR, s.D1, s.D2, s.L, s.C, s.Cin};
}

struct FailureCase {
  std::string name;
  DriveInputs inputs;
  NumberFormat format;
  CalcErrorKind kind;
  std::size_t failing_step;
};

TEST(RunCalculation, StopsAtTheFailingStep) {
  const std::vector<FailureCase> cases = {
      {"both prompts",
       {"750", "325", "5", "20", ".5", kNoLoad, kNoDriver},
       kFullStop,
       CalcErrorKind::NotInList,
       1},
      {"a driver spelled otherwise",
       {"750", "325", "5", "20", ".5", kLoad, "Motor Electrico."},
       kFullStop,
       CalcErrorKind::NotInList,
       1},
      {"Pm empty",
       {"750", "325", "", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::TypeMismatch,
       2},
      {"Pm negative",
       {"750", "325", "-5", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::InvalidArgument,
       2},
      {"ne not a number",
       {"x", "325", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::TypeMismatch,
       3},
      {"ns zero",
       {"750", "0", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::DivisionByZero,
       3},
      {"ns negative zero, which is no less than 0",
       {"750", "-0", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::DivisionByZero,
       3},
      {"ns negative",
       {"750", "-500", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::InvalidArgument,
       3},
      {"ne zero",
       {"0", "325", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::InvalidArgument,
       3},
      {"ne negative",
       {"-750", "325", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::InvalidArgument,
       3},
      // ne is refused before ns is read, and ns could not be.
      {"ne and ns zero",
       {"0", "0", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::InvalidArgument,
       3},
      {"ne zero and ns a word",
       {"0", "x", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::InvalidArgument,
       3},
      {"Z1 with a word",
       {"750", "325", "5", "20 dientes", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::TypeMismatch,
       4},
      {"Z1 with a fraction of a tooth",
       {"750", "325", "5", "19,5", ".5", kLoad, kDriver},
       kComma,
       CalcErrorKind::InvalidArgument,
       4},
      {"Z1 one tooth",
       {"750", "325", "5", "1", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::InvalidArgument,
       4},
      {"Z1 zero",
       {"750", "325", "5", "0", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::InvalidArgument,
       4},
      {"Z1 negative",
       {"750", "750", "5", "-1,000", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::InvalidArgument,
       4},
      {"Z1 just below two teeth",
       {"750", "325", "5", "1.9999999999", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::InvalidArgument,
       4},
      {"z2 beyond 16 bits",
       {"750", "325", "5", "1e6", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::Overflow,
       4},
      // 20 x 1 / 325 rounds to 0 teeth, 2 x 100 / 325 to 1.
      {"z2 rounds to zero",
       {"1", "325", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::InvalidArgument,
       4},
      {"z2 rounds to one",
       {"100", "325", "5", "2", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::InvalidArgument,
       4},
      {"NR beyond doubles",
       {"1e308", "1e308", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::Overflow,
       5},
      {"pitch beyond doubles",
       {"750", "325", "5", "20", "1e999", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::Overflow,
       6},
      {"pitch empty",
       {"750", "325", "5", "20", "", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::TypeMismatch,
       6},
      {"pitch a fraction over 0",
       {"750", "325", "5", "20", "3/0", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::TypeMismatch,
       6},
      {"pitch with a comma under a full stop",
       {"750", "325", "5", "20", "1,5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::TypeMismatch,
       6},
      {"pitch zero",
       {"750", "325", "5", "20", "0", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::InvalidArgument,
       6},
      {"pitch negative",
       {"750", "325", "5", "20", "-1", kLoad, kDriver},
       kComma,
       CalcErrorKind::InvalidArgument,
       6},
      // Read once, 0,2e2 is 20 teeth in every step: the pitch is at fault.
      {"Z1 with an exponent before a bad pitch",
       {"750", "325", "5", "0,2e2", "abc", kLoad, kDriver},
       kComma,
       CalcErrorKind::TypeMismatch,
       6},
      {"L beyond 32 bits",
       {"1", "1000000000", "5", "10000000000000", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::Overflow,
       8},
      // The pitch scales D2, then Cin, then the length: each of these pitches
      // is the smallest to overflow at that step and no earlier.
      {"D2 beyond doubles",
       {"750", "325", "5", "20", "1.3e307", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::Overflow,
       7},
      {"Cin beyond doubles",
       {"750", "325", "5", "20", "1e307", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::Overflow,
       10},
      {"L in the pitch's unit beyond doubles",
       {"750", "325", "5", "20", "3e306", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::Overflow,
       11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DriveState state = Loaded();
    // No factor of the table, so that the factor each case ends with shows
    // whether step 1 looked its pair up.
    constexpr double kNoFactor = 0.25;
    state.FS = kNoFactor;
    state.PD = state.i = state.NR = state.D1 = state.D2 = state.L = state.C = state.Cin = -7;
    state.z2 = -7;
    const Outcome outcome = Calculate(c.inputs, state, c.format);

    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(*outcome.error, c.kind);
    ASSERT_EQ(outcome.lines.size(), c.failing_step - 1);
    if (c.failing_step > 1) {
      EXPECT_EQ(outcome.lines.front(),
                (ResultLine{ResultLabel::FS, "FS= 1" + c.format.decimal + "5"}));
    }
    // The failing step changed no field at all.
    EXPECT_EQ(state, outcome.last_delivered);
    // And each step before it stored its value.
    const auto fields = StepFields(state);
    for (std::size_t step = 2; step < c.failing_step && step <= 10; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      EXPECT_NE(fields[step - 2], -7);
    }
    // Step 1 stores the pair's factor, or fails and keeps the one before.
    EXPECT_EQ(state.FS, c.failing_step > 1 ? 1.5 : kNoFactor);
    EXPECT_EQ(state.PI, kDrivePi);
  }
}

}  // namespace
}  // namespace rolvia
