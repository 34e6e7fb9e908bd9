// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/chain_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calc_error.h"
#include "calc/chain_rating.h"
#include "tests/drives.h"

namespace rolvia {
namespace {

const NumberFormat kFullStop{".", ","};

using fixture::Chosen;

// Runs the calculation to its end, as "Cacular" does, and returns its record.
CompletedDrive Completed(const DriveInputs& inputs, const NumberFormat& format = kFullStop) {
  return fixture::Completed(inputs, format).value();
}

ChainSelection Selected(const CompletedDrive& drive) {
  const SelectionOutcome outcome = SelectChain(drive);
  EXPECT_FALSE(outcome.unratable);
  return outcome.selection;
}

std::vector<RuleKind> Kinds(const ChainSelection& s) {
  std::vector<RuleKind> kinds;
  for (const RuleWarning& w : s.warnings) kinds.push_back(w.kind);
  return kinds;
}

TEST(SelectChain, TheDefaultsNeedTwoStrandsOfNo40) {
  const CompletedDrive drive = Completed(Chosen());
  EXPECT_EQ(drive,
            (CompletedDrive{6.5, 750, 20, 46, 750.0 * 20 / 46, 0.5, drive.D1, drive.D2, 114, 325}));
  const ChainSelection s = Selected(drive);

  EXPECT_FALSE(s.sprocket.driven);
  EXPECT_EQ(s.sprocket.teeth, 20);
  EXPECT_EQ(s.sprocket.rpm, 750);
  ASSERT_EQ(s.typed, 0u);  // Paso .5 is No. 40
  const SizeRating& no40 = s.sizes[0];
  EXPECT_NEAR(no40.hp[0], 5.04, 0.005);  // a quarter short of 6.50
  EXPECT_NEAR(no40.hp[1], 8.56, 0.005);
  EXPECT_EQ(no40.lubrication, Lubrication::II);  // 625 ft/min
  EXPECT_FALSE(no40.Carries(1, s.PD));
  EXPECT_TRUE(no40.Carries(2, s.PD));
  EXPECT_EQ(s.strands_needed, 2);
  ASSERT_TRUE(s.margin);
  EXPECT_NEAR(*s.margin, 8.5629 / 6.5 - 1, 1e-4);  // 31.7 %
  EXPECT_EQ(s.smallest_single, 1u);                // No. 50, 9.80 hp
  EXPECT_TRUE(s.warnings.empty());
  EXPECT_EQ(s.chain.links, 114);
  EXPECT_NEAR(s.chain.C, 40.29, 0.005);
  EXPECT_NEAR(s.chain.Cin, 20.14, 0.005);
}

// The real chain comes from the length in pitches, which the last step no
// longer holds in L: with Paso .5, L holds half of it.
TEST(SelectChain, TheRealChainHasTheEvenNumberOfLinksAtOrAboveTheLength) {
  const struct {
    const char* name;
    DriveInputs inputs;
    double pitch;
    double length_in_pitches;
    double links;
    double C;
  } kCases[] = {
      // L= 119.67 keeps its fraction, since 120 is even; the chain has 120 links.
      {"L 119.67", Chosen({"875", "250", "5", "17", ".5", {}, {}}), 0.5, 119.6709, 120, 40.167},
      // L= 114.00 was made even by the length step; it is the chain itself.
      {"defaults", Chosen(), 0.5, 114, 114, 40.2875},
      // 116.03 is nearest 116, so it keeps its fraction too; a chain needs 118.
      {"L 116.03", Chosen({"1200", "500", "5", "21", "1", {}, {}}), 1, 116.0326, 118, 40.9901},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    DriveState state;
    state.PI = kDrivePi;
    RunCalculation(c.inputs, kFullStop, state, [](const ResultLine&) {});
    EXPECT_NEAR(state.Lp, c.length_in_pitches, 1e-4);
    EXPECT_EQ(state.L, state.Lp * c.pitch);  // the last line's value
    const ChainSelection s = Selected(CompletedDriveOf(c.inputs, kFullStop, state));
    EXPECT_EQ(s.chain.links, c.links);
    EXPECT_NEAR(s.chain.C, c.C, 1e-3);
    EXPECT_DOUBLE_EQ(s.chain.Cin, s.chain.C * c.pitch);
  }
}

TEST(SelectChain, AWholeEvenLengthGivesTheCalculatedCentreDistanceExactly) {
  const DriveInputs inputs = Chosen();
  DriveState state;
  state.PI = kDrivePi;
  RunCalculation(inputs, kFullStop, state, [](const ResultLine&) {});
  EXPECT_EQ(Selected(CompletedDriveOf(inputs, kFullStop, state)).chain.C, state.C);
}

// The length in pitches is stored with L by the length step: a failure
// there leaves it alone, a failure later keeps it.
// Where the spread of the teeth is 40 pitches' worth, d = pi sqrt(12800),
// the square root in the centre distance is of zero, and rounding can take
// it a hair below. Built by hand, with a whole even length of 358 pitches:
// the length formula 2C + (Z1 + z2) / 2 + d^2 / (4 pi^2 C), here
// 2C + 198 + 3200 / C, gives 358 at C = 40 pitches.
TEST(SelectChain, ACentreDistanceWhoseRootIsOfZero) {
  constexpr double kPi = 3.14159265358979;
  const double spread = kPi * std::sqrt(12800.0);
  CompletedDrive d;
  d.PD = 1;
  d.ne = 100;
  d.Z1 = 198 - spread / 2;
  d.z2 = d.Z1 + spread;
  d.NR = 100 * d.Z1 / d.z2;
  d.pitch = 1;
  d.D1 = 1 / std::sin(kPi / d.Z1);
  d.D2 = 1 / std::sin(kPi / d.z2);
  d.Lp = 358;
  const ChainSelection s = Selected(d);
  EXPECT_EQ(s.chain.links, 358);
  EXPECT_NEAR(s.chain.C, 40, 1e-6);
  EXPECT_NEAR(2 * s.chain.C + (d.Z1 + d.z2) / 2 + spread * spread / (4 * kPi * kPi * s.chain.C),
              358, 1e-9);
}

TEST(SelectChain, TheLengthInPitchesIsStoredByTheLengthStep) {
  DriveState state;
  state.PI = kDrivePi;
  state.Lp = -7;
  const auto run = [&](const DriveInputs& inputs) {
    try {
      RunCalculation(inputs, kFullStop, state, [](const ResultLine&) {});
    } catch (const CalcError&) {
    }
  };
  run(Chosen({"1", "1000000000", "5", "10000000000000", ".5", {}, {}}));  // fails at step 8
  EXPECT_EQ(state.Lp, -7);
  run(Chosen({"750", "325", "5", "20", "1e307", {}, {}}));  // fails at step 10
  EXPECT_EQ(state.Lp, 114);                                 // 113.4 pitches, made even
}

// In a speed increaser the driven sprocket is the smaller: the chain is
// rated at z2 and NR, and the rules look at the real sprockets.
TEST(SelectChain, ASpeedIncreaserIsRatedAtTheDrivenSprocket) {
  const CompletedDrive drive = Completed(Chosen({"300", "900", "5", "45", ".5", {}, {}}));
  ASSERT_EQ(drive.z2, 15);
  const ChainSelection s = Selected(drive);
  EXPECT_TRUE(s.sprocket.driven);
  EXPECT_EQ(s.sprocket.teeth, 15);
  EXPECT_EQ(s.sprocket.rpm, 900);
  EXPECT_DOUBLE_EQ(s.sizes[0].hp[0], StrandRating(15, 900, 0.5));
  ASSERT_EQ(Kinds(s), std::vector{RuleKind::RoughRunning});
  EXPECT_EQ(s.warnings[0].value, 15);
  EXPECT_NEAR(s.warnings[0].other, 1 - std::cos(12 * 3.14159265358979 / 180), 1e-12);
}

// With equal sprockets (i = 1) neither is the smaller: the driving one is
// rated, as in any drive that does not multiply the speed.
TEST(SelectChain, EqualSprocketsAreRatedAtTheDrivingOne) {
  const CompletedDrive drive = Completed(Chosen({"750", "750", "5", "20", ".5", {}, {}}));
  ASSERT_EQ(drive.z2, 20);
  const ChainSelection s = Selected(drive);
  EXPECT_FALSE(s.sprocket.driven);
  EXPECT_EQ(s.sprocket.teeth, 20);
  EXPECT_EQ(s.sprocket.rpm, 750);
}

TEST(SelectChain, ExactlyPDPasses) {
  CompletedDrive drive = Completed(Chosen());
  const double two_strands = ChainRating(20, 750, 0.5, 2);
  for (const auto& [pd, needed] : {std::pair{two_strands, 2},
                                   {std::nextafter(two_strands, 1e9), 3},
                                   {ChainRating(20, 750, 0.5, 4), 4},
                                   {std::nextafter(ChainRating(20, 750, 0.5, 4), 1e9), 0}}) {
    SCOPED_TRACE(std::to_string(pd) + " hp");
    drive.PD = pd;
    const ChainSelection s = Selected(drive);
    EXPECT_EQ(s.strands_needed, needed);
    ASSERT_TRUE(s.margin);
    if (needed == 2 || needed == 4) {
      EXPECT_EQ(*s.margin, 0);
    } else if (needed == 0) {
      EXPECT_LT(*s.margin, 0);  // four strands fall short
    }
  }
}

TEST(SelectChain, TheSmallestSizeOnOneStrand) {
  CompletedDrive drive = Completed(Chosen());
  for (const auto& [pd, smallest] : {std::pair{5.0, std::optional<std::size_t>{0}},
                                     {6.5, std::optional<std::size_t>{1}},
                                     {ChainRating(20, 750, 2, 1), std::optional<std::size_t>{7}},
                                     {130.0, std::optional<std::size_t>{}}}) {
    SCOPED_TRACE(std::to_string(pd) + " hp");
    drive.PD = pd;
    EXPECT_EQ(Selected(drive).smallest_single, smallest);
  }
}

TEST(SelectChain, APitchNoneOfTheEightIsNotTyped) {
  for (const char* paso : {".3", "3", "0.51", "1 pulg"}) {
    SCOPED_TRACE(paso);
    const ChainSelection s = Selected(Completed(Chosen({"750", "325", "5", "20", paso, {}, {}})));
    EXPECT_EQ(s.typed.has_value(), std::string(paso) == "1 pulg");
    EXPECT_EQ(s.strands_needed, std::string(paso) == "1 pulg" ? 1 : 0);
  }
}

// Each rule on its threshold and just off it. The drives are built by hand:
// only the teeth, and for the wrap the diameters, matter.
TEST(SelectChain, EachRuleWarnsBeyondItsThresholdOnly) {
  const auto drive = [](double z1, double z2) {
    CompletedDrive d;
    d.PD = 1;
    d.ne = 100;
    d.Z1 = z1;
    d.z2 = z2;
    d.NR = 100 * z1 / z2;
    d.pitch = 1;
    d.D1 = 1 / std::sin(3.14159265358979 / z1);
    d.D2 = 1 / std::sin(3.14159265358979 / z2);
    d.Lp = (z1 + z2) / 2 + 80 + (z2 - z1) * (z2 - z1) / (160 * 3.14159265358979 * 3.14159265358979);
    return d;
  };
  const struct {
    const char* name;
    CompletedDrive drive;
    std::vector<RuleKind> kinds;
  } kCases[] = {
      {"17 teeth", drive(17, 34), {}},
      {"16 teeth", drive(16, 32), {RuleKind::RoughRunning}},
      {"12 teeth", drive(12, 24), {RuleKind::RoughRunning}},
      {"11 teeth", drive(11, 22), {RuleKind::TooFewTeeth}},
      {"16 driven teeth", drive(32, 16), {RuleKind::RoughRunning}},
      {"ratio 7", drive(17, 119), {}},
      {"ratio a little over 7", drive(17, 119.5), {RuleKind::TwoStages}},
      {"ratio over 7, increaser", drive(119.5, 17), {RuleKind::TwoStages}},
      {"120 teeth", drive(20, 120), {}},
      {"121 teeth", drive(20, 121), {RuleKind::LargeSprocket}},
      {"both",
       drive(10, 121),
       {RuleKind::TooFewTeeth, RuleKind::TwoStages, RuleKind::LargeSprocket}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Kinds(Selected(c.drive)), c.kinds);
  }
  // The ratio warned of is the more teeth over the fewer, whichever drives.
  for (const auto& [z1, z2] : {std::pair{17.0, 119.5}, {119.5, 17.0}, {10.0, 121.0}}) {
    SCOPED_TRACE(std::to_string(z1) + " and " + std::to_string(z2) + " teeth");
    const ChainSelection s = Selected(drive(z1, z2));
    const auto two_stages = std::find_if(s.warnings.begin(), s.warnings.end(), [](const auto& w) {
      return w.kind == RuleKind::TwoStages;
    });
    ASSERT_NE(two_stages, s.warnings.end());
    EXPECT_EQ(two_stages->value, std::max(z1, z2) / std::min(z1, z2));
  }
}

// Z2 is a whole number of teeth, so NR misses ns; by more than 2 % of ns the
// selection says so, with both speeds. The defaults miss 325 rpm by 0.33 %.
TEST(SelectChain, WarnsWhenTheActualSpeedMissesTheWantedOneByMoreThanTwoPercent) {
  CompletedDrive d = Completed(Chosen());
  EXPECT_TRUE(Kinds(Selected(d)).empty());
  const struct {
    double NR;
    double ns;
    bool warns;
  } kCases[] = {
      {950, 900, true},      // 5.6 % over, as an increaser asking for 900 rpm may get
      {918, 900, false},     // 2 % exactly
      {918.1, 900, true},    // a hair over 2 %
      {882, 900, false},     // 2 % under
      {881.9, 900, true},    //
      {326.09, 325, false},  // the defaults
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.NR) + " rpm for " + std::to_string(c.ns));
    d.NR = c.NR;
    d.ns = c.ns;
    const ChainSelection s = Selected(d);
    const bool warned = !s.warnings.empty() && s.warnings.back().kind == RuleKind::SpeedOff;
    EXPECT_EQ(warned, c.warns);
    if (warned) {
      EXPECT_EQ(s.warnings.back().value, c.NR);
      EXPECT_EQ(s.warnings.back().other, c.ns);
    }
  }
  d.ns = 0;  // a record without the wanted speed
  d.NR = 950;
  EXPECT_TRUE(Kinds(Selected(d)).empty());
}

TEST(SelectChain, SaysByHowMuchAFewTeethSprocketsSpeedVaries) {
  for (const auto& [teeth, percent] : {std::pair{16.0, 1.9}, {11.0, 4.1}}) {
    CompletedDrive d = Completed(Chosen());
    d.Z1 = teeth;
    const ChainSelection s = Selected(d);
    ASSERT_FALSE(s.warnings.empty());
    EXPECT_NEAR(s.warnings[0].other * 100, percent, 0.05) << teeth;
  }
}

// The wrap on the smaller sprocket is 180 - 2 asin(|D2 - D1| / 2a); it warns
// under 120 degrees, where |D2 - D1| = a. The sprockets overlap when
// (D1 + D2) / 2 reaches a.
TEST(SelectChain, WarnsOfAShortWrapAndOfOverlappingSprockets) {
  CompletedDrive d = Completed(Chosen());  // a = 20.14
  const double a = Selected(d).chain.Cin;
  const auto with = [&](double d1, double d2) {
    d.D1 = d1;
    d.D2 = d2;
    return Selected(d);
  };
  const double degree = 3.14159265358979 / 180;
  // Just over and just under 120 degrees.
  EXPECT_TRUE(with(1, 1 + 2 * a * std::sin(29.99 * degree)).warnings.empty());
  const ChainSelection short_wrap = with(1, 1 + 2 * a * std::sin(30.01 * degree));
  ASSERT_EQ(Kinds(short_wrap), std::vector{RuleKind::ShortWrap});
  EXPECT_NEAR(short_wrap.warnings[0].value, 119.98, 1e-6);

  // Exactly 120 degrees is no short wrap. The rule's formula gives 120.0 for
  // a sine of 0.4999999999999996; the diameters are nudged until their
  // difference over 2a is that value.
  const auto wrap_of = [](double d1, double d2, double centres) {
    return 180 - 2 * std::asin(std::fabs(d2 - d1) / (2 * centres)) * 180 / 3.14159265358979;
  };
  ASSERT_EQ(180 - 2 * std::asin(0.4999999999999996) * 180 / 3.14159265358979, 120.0);
  double d2 = 1 + 2 * a * 0.4999999999999996;
  for (int step = 0; step < 64 && wrap_of(1, d2, a) != 120.0; ++step) {
    d2 = std::nextafter(d2, wrap_of(1, d2, a) > 120 ? 1e9 : 0.0);
  }
  ASSERT_EQ(wrap_of(1, d2, a), 120.0);
  EXPECT_TRUE(with(1, d2).warnings.empty());

  // The sprockets touching at this centre distance, and nearly touching.
  const ChainSelection touching = with(a, a);
  ASSERT_EQ(Kinds(touching), std::vector{RuleKind::Overlap});
  EXPECT_EQ(touching.warnings[0].value, a);
  EXPECT_EQ(touching.warnings[0].other, a);
  EXPECT_TRUE(with(std::nextafter(a, 0), std::nextafter(a, 0)).warnings.empty());

  // A calculated drive whose driven sprocket reaches past the driving one's shaft.
  const ChainSelection overlap =
      Selected(Completed(Chosen({"1500", "100", "5", "20", ".5", {}, {}})));
  ASSERT_EQ(Kinds(overlap),
            (std::vector{RuleKind::TwoStages, RuleKind::LargeSprocket, RuleKind::Overlap}));
  EXPECT_NEAR(overlap.warnings[2].value, 25.47, 0.005);
  EXPECT_NEAR(overlap.warnings[2].other, 20.23, 0.005);
}

TEST(SelectChain, NamesTheFirstValueItCannotRate) {
  const CompletedDrive good = Completed(Chosen());
  const auto with = [&](double CompletedDrive::*field, double value) {
    CompletedDrive d = good;
    d.*field = value;
    return SelectChain(d).unratable;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(SelectChain(good).unratable);
  EXPECT_EQ(with(&CompletedDrive::ne, 0), Unratable::ne);
  EXPECT_EQ(with(&CompletedDrive::ne, -750), Unratable::ne);
  EXPECT_EQ(with(&CompletedDrive::ne, nan), Unratable::ne);
  EXPECT_EQ(with(&CompletedDrive::Z1, 1.99), Unratable::Z1);
  EXPECT_FALSE(with(&CompletedDrive::Z1, 2));
  EXPECT_EQ(with(&CompletedDrive::z2, 1), Unratable::z2);
  EXPECT_FALSE(with(&CompletedDrive::z2, 2));
  EXPECT_EQ(with(&CompletedDrive::NR, 0), Unratable::NR);
  EXPECT_EQ(with(&CompletedDrive::NR, -750), Unratable::NR);
  EXPECT_EQ(with(&CompletedDrive::NR, nan), Unratable::NR);
  EXPECT_EQ(with(&CompletedDrive::PD, 0), Unratable::PD);
  EXPECT_EQ(with(&CompletedDrive::PD, -1), Unratable::PD);
  EXPECT_EQ(with(&CompletedDrive::pitch, 0), Unratable::Paso);

  // With several, the first in that order: a speed of 0 makes NR 0 too.
  CompletedDrive still = good;
  still.ne = still.NR = still.PD = 0;
  EXPECT_EQ(SelectChain(still).unratable, Unratable::ne);
  // A whole calculation with Pm 0: its PD is 0.
  EXPECT_EQ(SelectChain(Completed(Chosen({"750", "325", "0", "20", ".5", {}, {}}))).unratable,
            Unratable::PD);
}

SelectionSettings At(double pitches, PitchUnit pitch_unit = PitchUnit::Inches,
                     PowerUnit power_unit = PowerUnit::Hp) {
  return {pitch_unit, power_unit, {CentreChoice::Kind::Chosen, pitches}};
}

ChainSelection Selected(const CompletedDrive& drive, const SelectionSettings& settings) {
  const SelectionOutcome outcome = SelectChain(drive, settings);
  EXPECT_FALSE(outcome.unratable);
  return outcome.selection;
}

// The centre distance, in pitches, of a chain of `links` on n1 and n2
// teeth, by Mott's formula, apart from the program's.
double MottCentre(double links, double n1, double n2) {
  const double pi = std::acos(-1.0);
  const double s = links - (n1 + n2) / 2;
  return (s + std::sqrt(s * s - 8 * (n2 - n1) * (n2 - n1) / (4 * pi * pi))) / 4;
}

// A length a hair above an even number is a chain of that number: 17 and
// 19 teeth at 40 pitches are 98.0025 pitches, 98 links; 16 and 20 teeth
// are 98.0101, beyond the tolerance, and 100.
TEST(SelectChain, TheRealChainTakesTheEvenNumberWithinTheTolerance) {
  const struct {
    const char* name;
    DriveInputs inputs;
    double length;
    double links;
  } kCases[] = {
      {"17 and 19 teeth", Chosen({"1900", "1700", "5", "17", ".5", {}, {}}), 98.0025, 98},
      {"16 and 20 teeth", Chosen({"1000", "800", "5", "16", ".5", {}, {}}), 98.0101, 100},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const CompletedDrive drive = Completed(c.inputs);
    EXPECT_NEAR(drive.Lp, c.length, 1e-4);
    const ChainSelection s = Selected(drive);
    EXPECT_EQ(s.chain.length, drive.Lp);
    EXPECT_EQ(s.chain.links, c.links);
    EXPECT_NEAR(s.chain.C, MottCentre(c.links, drive.Z1, drive.z2), 1e-9);
  }
  CompletedDrive d = Completed(Chosen());
  for (const auto& [length, links] :
       {std::pair{98.003, 98.0}, {98.0099, 98.0}, {98.0101, 100.0}, {97.2, 98.0}}) {
    d.Lp = length;
    EXPECT_EQ(Selected(d).chain.links, links) << length;
  }
}

// The main window's real chain is the chain at 40 pitches: its length step
// gives the length for 40 pitches, made even or not.
TEST(SelectChain, TheMainWindowsChainIsTheOneAtFortyPitches) {
  for (const DriveInputs& inputs : {Chosen(), Chosen({"875", "250", "5", "17", ".5", {}, {}}),
                                    Chosen({"1200", "500", "5", "21", "1", {}, {}}),
                                    Chosen({"1900", "1700", "5", "17", ".5", {}, {}}),
                                    Chosen({"300", "900", "5", "45", "12.7", {}, {}}),
                                    Chosen({"1500", "100", "5", "20", ".5", {}, {}})}) {
    SCOPED_TRACE(std::string(inputs.ne) + " " + std::string(inputs.ns) + " " +
                 std::string(inputs.Z1));
    const CompletedDrive drive = Completed(inputs);
    const ChainSelection main = Selected(drive);
    const ChainSelection forty = Selected(drive, At(40));
    EXPECT_EQ(main.centre.kind, CentreChoice::Kind::MainWindow);
    EXPECT_EQ(forty.centre, (CentreChoice{CentreChoice::Kind::Chosen, 40}));
    EXPECT_EQ(main.chain.links, forty.chain.links);
    EXPECT_EQ(main.chain.C, forty.chain.C);
    EXPECT_EQ(main.warnings, forty.warnings);
    EXPECT_EQ(main.main_length, drive.Lp);
    EXPECT_EQ(forty.main_length, drive.Lp);
  }
}

// Mott's Example 7-3: 17 and 65 teeth, 30 pitches apart, need 102.9
// pitches, so 104 links, whose centre distance is 30.54 pitches.
TEST(SelectChain, AtAChosenDistanceAsMottsExample) {
  const CompletedDrive drive = Completed(Chosen({"1300", "340", "5", "17", ".5", {}, {}}));
  ASSERT_EQ(drive.z2, 65);
  const ChainSelection s = Selected(drive, At(30));
  EXPECT_EQ(s.centre, (CentreChoice{CentreChoice::Kind::Chosen, 30}));
  EXPECT_NEAR(s.chain.length, 102.9, 0.05);
  EXPECT_EQ(s.chain.links, 104);
  EXPECT_NEAR(s.chain.C, 30.54, 0.005);
  EXPECT_DOUBLE_EQ(s.chain.Cin, s.chain.C * 0.5);
  EXPECT_DOUBLE_EQ(s.chain.C_other, s.chain.C * 12.7);  // mm
  // 30.54 pitches is within the usual 30 to 50.
  EXPECT_TRUE(s.warnings.empty());
}

// A metric textbook's drive: 21 and 63 teeth, a 12.7 mm pitch, shafts 500
// mm apart: 121.875 pitches, 122 links, 500.805 mm between centres. In
// millimetres Paso 12.7 is No. 40, rated as Paso .5 in inches.
TEST(SelectChain, InMillimetresAsAMetricTextbooksExample) {
  const CompletedDrive drive = Completed(Chosen({"1500", "500", "5", "21", "12.7", {}, {}}));
  ASSERT_EQ(drive.z2, 63);
  const CentreReading reading =
      ReadCentreDistance("500", DistanceUnit::PasoUnit, drive.pitch, drive.Z1, drive.z2, kFullStop);
  ASSERT_EQ(reading.status, CentreReading::Status::Distance);
  const ChainSelection mm = Selected(drive, At(reading.pitches, PitchUnit::Millimetres));
  EXPECT_NEAR(mm.chain.length, 121.875, 0.0005);
  EXPECT_EQ(mm.chain.links, 122);
  EXPECT_NEAR(mm.chain.Cin, 500.805, 0.0005);
  EXPECT_NEAR(mm.chain.C_other, 500.805 / 25.4, 0.0005 / 25.4);  // inches
  ASSERT_EQ(mm.typed, 0u);
  EXPECT_EQ(mm.pitch_unit, PitchUnit::Millimetres);
  EXPECT_EQ(mm.pitch_inches, 0.5);

  // The same drive typed in inches is rated alike.
  const ChainSelection inches =
      Selected(Completed(Chosen({"1500", "500", "5", "21", ".5", {}, {}})), At(reading.pitches));
  ASSERT_EQ(inches.typed, 0u);
  for (std::size_t k = 0; k < kChainSizes.size(); ++k) {
    EXPECT_EQ(mm.sizes[k].hp, inches.sizes[k].hp) << k;
  }
  EXPECT_EQ(mm.strands_needed, inches.strands_needed);
  EXPECT_EQ(mm.speed, inches.speed);
  EXPECT_EQ(mm.pull.pull, inches.pull.pull);
  EXPECT_EQ(mm.pull.strength, inches.pull.strength);
  EXPECT_EQ(mm.chain.links, inches.chain.links);

  // Read in inches, 12.7 is none of the eight.
  EXPECT_FALSE(Selected(drive, At(reading.pitches)).typed);
}

// PD typed in kW is rated as its hp: 6.5 kW are 8.72 hp, more than two
// strands of No. 40 carry (8.56 hp).
TEST(SelectChain, APowerInKilowattsIsRatedInHp) {
  const CompletedDrive drive = Completed(Chosen());
  const ChainSelection hp = Selected(drive);
  EXPECT_EQ(hp.PD, 6.5);
  EXPECT_NEAR(hp.PD_kW, 4.847, 5e-4);
  EXPECT_EQ(hp.strands_needed, 2);
  SelectionSettings in_kw;
  in_kw.power_unit = PowerUnit::Kilowatts;
  const ChainSelection kw = Selected(drive, in_kw);
  EXPECT_EQ(kw.power_unit, PowerUnit::Kilowatts);
  EXPECT_NEAR(kw.PD, 6.5 / 0.745699872, 1e-12);
  EXPECT_EQ(kw.PD_kW, 6.5);
  EXPECT_EQ(kw.strands_needed, 3);
  EXPECT_NEAR(*kw.margin, ChainRating(20, 750, 0.5, 3) / (6.5 / 0.745699872) - 1, 1e-12);
  EXPECT_EQ(kw.smallest_single, 1u);  // No. 50, 9.80 hp
  EXPECT_NEAR(kw.pull.pull, 33000 * (6.5 / 0.745699872) / 625, 1e-9);
}

// F = 33,000 PD / v against 12,500 p^2 lbf a strand, by hand.
TEST(SelectChain, ThePullAgainstTheStrength) {
  const struct {
    const char* name;
    DriveInputs inputs;
    double speed, pull;
    int strands;
    std::optional<double> strength, safety;
  } kCases[] = {
      // 0.5 x 20 x 750 / 12 = 625 ft/min; 33000 x 6.5 / 625 = 343.2 lbf.
      {"defaults", Chosen(), 625, 343.2, 2, 6250, 6250 / 343.2},
      // 20 hp is beyond four strands of No. 40 (16.62 hp): the four are named.
      {"four short", Chosen({"750", "325", "15.384615384615385", "20", ".5", {}, {}}), 625,
       33000 * 20.0 / 625, 4, 12500, 12500 / (33000 * 20.0 / 625)},
      // No. 80 on one strand: 1 x 20 x 750 / 12 = 1250 ft/min.
      {"No. 80", Chosen({"750", "325", "5", "20", "1", {}, {}}), 1250, 171.6, 1, 12500,
       12500 / 171.6},
      // None of the eight: the pull at Paso's own speed, no strength.
      {"Paso .3", Chosen({"750", "325", "5", "20", ".3", {}, {}}), 375, 572, 0, {}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ChainSelection s = Selected(Completed(c.inputs));
    EXPECT_DOUBLE_EQ(s.speed, c.speed);
    EXPECT_NEAR(s.pull.pull, c.pull, 1e-9);
    EXPECT_EQ(s.pull.strands, c.strands);
    EXPECT_EQ(s.pull.strength, c.strength);
    ASSERT_EQ(s.pull.safety.has_value(), c.safety.has_value());
    if (c.safety) {
      EXPECT_NEAR(*s.pull.safety, *c.safety, 1e-9);
    }
  }
}

// The safety factor's rule on its threshold and off it. No. 120 on 20
// teeth at 13,200 rpm runs at exactly 33,000 ft/min, so that the pull in
// lbf is PD in hp; four strands (none carries PD) hold 112,500 lbf, six
// times 18,750.
TEST(SelectChain, WarnsOfASafetyFactorUnderSix) {
  CompletedDrive d;
  d.ne = 13200;
  d.Z1 = 20;
  d.z2 = 40;
  d.NR = 6600;
  d.pitch = 1.5;
  d.D1 = 1.5 / std::sin(3.14159265358979 / 20);
  d.D2 = 1.5 / std::sin(3.14159265358979 / 40);
  d.Lp = 110;
  for (const auto& [pd, warns] :
       {std::pair{18750.0, false}, {18750 * 1.001, true}, {18750 * 0.999, false}, {1e6, true}}) {
    SCOPED_TRACE(std::to_string(pd) + " hp");
    d.PD = pd;
    const ChainSelection s = Selected(d);
    ASSERT_EQ(s.typed, 5u);
    EXPECT_EQ(s.speed, 33000);
    EXPECT_EQ(s.pull.strands, 4);
    EXPECT_EQ(s.pull.strength, 112500);
    EXPECT_EQ(Kinds(s), warns ? std::vector{RuleKind::WeakChain} : std::vector<RuleKind>{});
    if (warns) {
      EXPECT_NEAR(s.warnings[0].value, 112500 / pd, 1e-9);
    }
  }
}

// Each rule on the real chain's centre distance, on its threshold and just
// off it. Equal sprockets of N teeth make a chain of 2C + N pitches, so an
// even length gives back C itself; N off the whole number moves C off the
// threshold by as much.
TEST(SelectChain, TheRulesOnTheCentreDistance) {
  const auto equal = fixture::EqualSprockets;
  const struct {
    double teeth, chosen, C;
    std::vector<RuleKind> kinds;
  } kCases[] = {
      {20, 30, 30, {}},
      {20.02, 29.99, 29.99, {RuleKind::UnusualCentres}},
      {20, 50, 50, {}},
      {19.98, 50.01, 50.01, {RuleKind::UnusualCentres}},
      {20, 80, 80, {RuleKind::UnusualCentres}},
      {19.98, 80.01, 80.01, {RuleKind::LongCentres}},
      {20, 200, 200, {RuleKind::LongCentres}},
      // So close that the sprockets overlap: both rules.
      {20, 3, 3, {RuleKind::Overlap, RuleKind::UnusualCentres}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.teeth) + " teeth at " + std::to_string(c.chosen));
    const ChainSelection s = Selected(equal(c.teeth), At(c.chosen));
    EXPECT_NEAR(s.chain.C, c.C, 1e-9);
    EXPECT_EQ(Kinds(s), c.kinds);
    if (!s.warnings.empty()) {
      EXPECT_EQ(s.warnings.back().value, s.chain.C);
    }
  }
}

// The wrap and the overlap follow the chosen distance: 20 and 46 teeth on
// Paso .5 touch at (3.20 + 7.33) / 2 = 5.26, some 10.5 pitches.
TEST(SelectChain, TheWrapAndTheOverlapFollowTheChosenDistance) {
  const CompletedDrive drive = Completed(Chosen());
  const double touching = (drive.D1 + drive.D2) / 2 / 0.5;  // in pitches, about 10.52
  const ChainSelection close = Selected(drive, At(9));
  EXPECT_LE(close.chain.Cin, (drive.D1 + drive.D2) / 2);
  EXPECT_EQ(Kinds(close), (std::vector{RuleKind::Overlap, RuleKind::UnusualCentres}));
  // Clear of each other, they wrap the chain about 138 degrees: short only
  // by a stricter limit.
  EXPECT_EQ(Kinds(Selected(drive, At(touching + 1))), std::vector{RuleKind::UnusualCentres});
  DesignLimits strict;
  strict.least_wrap_degrees = 170;
  const SelectionOutcome outcome = SelectChain(drive, At(touching + 1), strict);
  ASSERT_FALSE(outcome.unratable);
  const ChainSelection& clear = outcome.selection;
  EXPECT_GT(clear.chain.Cin, (drive.D1 + drive.D2) / 2);
  ASSERT_EQ(Kinds(clear), (std::vector{RuleKind::ShortWrap, RuleKind::UnusualCentres}));
  const double wrap =
      180 - 2 * std::asin((drive.D2 - drive.D1) / (2 * clear.chain.Cin)) / (std::acos(-1.0) / 180);
  EXPECT_NEAR(clear.warnings[0].value, wrap, 1e-9);
  EXPECT_NEAR(wrap, 138, 1);
}

// Without a distance, nothing that depends on one; a chosen distance that
// gives no chain is none: 16 and 46 teeth have their shortest chain at
// 30 / (2 sqrt(2) pi) = 3.38 pitches, and 3.3 would read as 46 links at
// 5.38.
TEST(SelectChain, NoCentreDistanceNoChain) {
  CompletedDrive drive = Completed(Chosen());
  drive.Z1 = 16;  // one rule on the teeth
  SelectionSettings none;
  none.centre = {CentreChoice::Kind::None, 0};
  for (const SelectionSettings& settings : {none, At(0), At(-5), At(1e300), At(1e-300), At(3.3)}) {
    SCOPED_TRACE(settings.centre.pitches);
    const ChainSelection s = Selected(drive, settings);
    EXPECT_EQ(s.centre.kind, CentreChoice::Kind::None);
    EXPECT_EQ(Kinds(s), std::vector{RuleKind::RoughRunning});
    EXPECT_EQ(s.strands_needed, 2);  // the ratings stand
  }
}

// The sprockets as shown: the main window's pitch diameters and the
// outside ones; the wear limit of the larger.
TEST(SelectChain, TheSprocketsAndTheWearLimit) {
  const CompletedDrive drive = Completed(Chosen({"750", "250", "5", "40", ".5", {}, {}}));
  ASSERT_EQ(drive.z2, 120);
  const ChainSelection s = Selected(drive);
  EXPECT_EQ(s.sprockets[0].teeth, 40);
  EXPECT_EQ(s.sprockets[0].pitch_diameter, drive.D1);
  EXPECT_NEAR(s.sprockets[0].outside_diameter, 0.5 * (0.6 + 1 / std::tan(std::acos(-1.0) / 40)),
              1e-9);
  EXPECT_EQ(s.sprockets[1].teeth, 120);
  EXPECT_EQ(s.sprockets[1].pitch_diameter, drive.D2);
  EXPECT_NEAR(s.stretch_limit, 200.0 / 120, 1e-12);  // 1.67 %
}

}  // namespace
}  // namespace rolvia
