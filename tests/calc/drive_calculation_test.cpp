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

TEST(RunCalculation, ANegativeLengthIsNotMadeEven) {
  // The nearest whole number of -74.63 is -75: odd, but not positive.
  DriveState state = Loaded();
  const Outcome outcome = Calculate({"750", "325", "5", "-100", ".5", kLoad, kDriver}, state);
  ASSERT_FALSE(outcome.error);
  EXPECT_EQ(outcome.lines[7].text, "L= -74.63");
  EXPECT_EQ(outcome.lines[10].text, "L_= -37.32");
}

// The pitch is read in either notation; the sizes it scales follow it.
TEST(RunCalculation, ReadsThePitchWithEitherDecimalMark) {
  struct Case {
    const char* paso;
    NumberFormat format;
    const char* d1;
    const char* l_;
  };
  const Case cases[] = {
      {".5", kFullStop, "D1= 3.20", "L_= 57.00"},      {".5", kComma, "D1= 3,20", "L_= 57,00"},
      {"0,625", kComma, "D1= 4,00", "L_= 71,25"},      {"0.625", kComma, "D1= 4,00", "L_= 71,25"},
      {"1 pulg", kFullStop, "D1= 6.39", "L_= 114.00"},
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
       {std::pair{kNoLoad, inputs.impulsor}, std::pair{std::string_view("ligera"), kDriver},
        std::pair{kLoad, std::string_view("Motor eléctrico")}}) {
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
       {"750", "325", "5", "20", ".5", kLoad, "Motor eléctrico"},
       kFullStop,
       CalcErrorKind::NotInList,
       1},
      {"Pm empty",
       {"750", "325", "", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::TypeMismatch,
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
      {"ne and ns zero",
       {"0", "0", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::Overflow,
       3},
      {"Z1 with a word",
       {"750", "325", "5", "20 dientes", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::TypeMismatch,
       4},
      {"z2 beyond 16 bits",
       {"750", "325", "5", "1e6", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::Overflow,
       4},
      {"ne zero",
       {"0", "325", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::Overflow,
       5},
      {"z2 rounds to zero",
       {"1", "325", "5", "20", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::DivisionByZero,
       5},
      {"Z1 leads with zero",
       {"750", "325", "5", "0,2e2", ".5", kLoad, kDriver},
       kComma,
       CalcErrorKind::DivisionByZero,
       6},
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
      {"pitch a fraction",
       {"750", "325", "5", "20", "3/4", kLoad, kDriver},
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
      {"Z1 leads with zero before a bad pitch",
       {"750", "325", "5", "0,2e2", "abc", kLoad, kDriver},
       kComma,
       CalcErrorKind::DivisionByZero,
       6},
      {"L beyond 32 bits",
       {"1", "1000000000", "5", "10000000000000", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::Overflow,
       8},
      {"negative under the root",
       {"750", "750", "5", "-1,000", ".5", kLoad, kDriver},
       kFullStop,
       CalcErrorKind::InvalidArgument,
       9},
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
