// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/centre_distance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

namespace rolvia {
namespace {

const NumberFormat kFullStop{".", ","};
const NumberFormat kComma{",", "."};

// Published worked examples: Mott's Example 7-3 (17 and 65 teeth at 30
// pitches, printed to the figures shown) and a metric textbook's (21 and 63
// teeth, a 12.7 mm pitch at 500 mm).
TEST(CentreDistance, AgreesWithPublishedWorkedExamples) {
  const struct {
    const char* name;
    double n1, n2, centre;
    double length, length_within;
    double links;
    double exact, exact_within;  // pitches
  } kExamples[] = {
      {"Mott 7-3", 17, 65, 30, 102.9, 0.05, 104, 30.54, 0.005},
      {"metric, 500 mm", 21, 63, 500 / 12.7, 121.875, 0.0005, 122, 500.805 / 12.7, 0.0005 / 12.7},
  };
  for (const auto& e : kExamples) {
    SCOPED_TRACE(e.name);
    const double length = ChainLength(e.centre, e.n1, e.n2);
    EXPECT_NEAR(length, e.length, e.length_within);
    const double links = EvenLinks(length, 0.01);
    EXPECT_EQ(links, e.links);
    EXPECT_NEAR(CentreFor(links, e.n1, e.n2), e.exact, e.exact_within);
  }
}

// The formula as Shigley writes it, with the pitch diameters replaced by
// teeth: L/p = 2C/p + (N1 + N2)/2 + (N2 - N1)^2 / (4 pi^2 C/p), by hand.
TEST(CentreDistance, TheLengthIsTheTextbooksFormula) {
  EXPECT_DOUBLE_EQ(ChainLength(40, 20, 20), 100);  // no difference: two straight spans
  // 20 and 46 teeth at 40 pitches: 80 + 33 + 676 / 1579.14 = 113.428
  EXPECT_NEAR(ChainLength(40, 20, 46), 113.4281, 1e-4);
  // The sprockets can be given either way round.
  EXPECT_DOUBLE_EQ(ChainLength(25, 46, 20), ChainLength(25, 20, 46));
}

// On a real chain's length, the tolerance lets a hair above an even number
// take it, and no more.
TEST(CentreDistance, EvenLinksAtOrAboveTheLengthLessTheTolerance) {
  const struct {
    double length;
    double links;
  } kCases[] = {
      {98.003, 98}, {98.009, 98}, {98.011, 100}, {98, 98}, {97.995, 98}, {97.001, 98}, {96.99, 98},
      {102.9, 104}, {114, 114},   {119.67, 120}, {2, 2},   {1.5, 2},     {0.009, 0},   {-3.5, -2},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(EvenLinks(c.length, 0.01), c.links) << c.length;
  }
  EXPECT_EQ(EvenLinks(98.003, 0), 100);  // without it, the jump the tolerance prevents
}

// The inversion gives back the distance whose length is a whole even
// number, and equal sprockets a chain of two straight spans.
TEST(CentreDistance, TheCentreDistanceInvertsTheLength) {
  for (const double centre : {20.0, 30.0, 40.0, 47.5, 80.0, 1000.0}) {
    for (const auto& [n1, n2] : {std::pair{17.0, 65.0}, {20.0, 46.0}, {45.0, 15.0}}) {
      SCOPED_TRACE(std::to_string(centre) + " pitches, " + std::to_string(n1) + " and " +
                   std::to_string(n2) + " teeth");
      EXPECT_NEAR(CentreFor(ChainLength(centre, n1, n2), n1, n2), centre, 1e-9 * centre);
    }
  }
  EXPECT_EQ(CentreFor(100, 20, 20), 40);
  EXPECT_EQ(CentreFor(20, 20, 20), 0);
  // A chain too short for its sprockets leaves nothing under the root.
  EXPECT_EQ(CentreFor(34, 20, 46), (34 - 33) / 4.0);
}

// The length is shortest at ShortestChainCentre, and only from there on does
// the inversion give a distance back: below it, 0.42 pitches between 17 and
// 49 teeth make a length of 95.61, which is that of 31.08 pitches.
TEST(CentreDistance, BelowTheShortestChainsCentreTheLengthIsALongerDistances) {
  for (const auto& [n1, n2, centre] :
       {std::tuple{17.0, 49.0, 3.6013}, {20.0, 46.0, 2.9260}, {46.0, 20.0, 2.9260}}) {
    SCOPED_TRACE(std::to_string(n1) + " and " + std::to_string(n2) + " teeth");
    const double shortest = ShortestChainCentre(n1, n2);
    EXPECT_NEAR(shortest, centre, 5e-5);
    EXPECT_LT(ChainLength(shortest, n1, n2), ChainLength(shortest * 0.99, n1, n2));
    EXPECT_LT(ChainLength(shortest, n1, n2), ChainLength(shortest * 1.01, n1, n2));
    EXPECT_NEAR(CentreFor(ChainLength(shortest * 1.01, n1, n2), n1, n2), shortest * 1.01, 1e-6);
  }
  EXPECT_NEAR(ChainLength(8 / 19.05, 17, 49), 95.61, 0.005);
  EXPECT_NEAR(CentreFor(96, 17, 49), 31.08, 0.005);
  EXPECT_EQ(ShortestChainCentre(20, 20), 0);
}

TEST(ReadCentreDistance, ReadsTheBoxInTheUsersFormatAndUnit) {
  using Status = CentreReading::Status;
  const struct {
    const char* text;
    NumberFormat format;
    DistanceUnit unit;
    double pitch;
    Status status;
    double pitches;
  } kCases[] = {
      {"", kComma, DistanceUnit::Pitches, 0.5, Status::Empty, 0},
      {" \t ", kComma, DistanceUnit::Pitches, 0.5, Status::Empty, 0},
      {"30", kComma, DistanceUnit::Pitches, 0.5, Status::Distance, 30},
      {" 39,37 ", kComma, DistanceUnit::Pitches, 0.5, Status::Distance, 39.37},
      {"39.37", kFullStop, DistanceUnit::Pitches, 0.5, Status::Distance, 39.37},
      {"1.000,5", kComma, DistanceUnit::Pitches, 0.5, Status::Distance, 1000.5},
      {"1,000.5", kFullStop, DistanceUnit::Pitches, 0.5, Status::Distance, 1000.5},
      {"500", kComma, DistanceUnit::PasoUnit, 12.7, Status::Distance, 500 / 12.7},
      {"15", kFullStop, DistanceUnit::PasoUnit, 0.5, Status::Distance, 30},
      {"39.37", kComma, DistanceUnit::Pitches, 0.5, Status::NotANumber, 0},  // "39.37" is no group
      {"30 pasos", kComma, DistanceUnit::Pitches, 0.5, Status::NotANumber, 0},
      {"abc", kFullStop, DistanceUnit::Pitches, 0.5, Status::NotANumber, 0},
      {"inf", kFullStop, DistanceUnit::Pitches, 0.5, Status::NotANumber, 0},
      {"0", kComma, DistanceUnit::Pitches, 0.5, Status::NotPositive, 0},
      {"-30", kComma, DistanceUnit::Pitches, 0.5, Status::NotPositive, 0},
      {"1e-400", kFullStop, DistanceUnit::Pitches, 0.5, Status::NotPositive, 0},
      {"1e400", kFullStop, DistanceUnit::Pitches, 0.5, Status::OutOfRange, 0},
      // 2C alone reaches 2^31 pitches at 2^30.
      {"1073741824", kFullStop, DistanceUnit::Pitches, 0.5, Status::OutOfRange, 0},
      {"1073741800", kFullStop, DistanceUnit::Pitches, 0.5, Status::Distance, 1073741800},
      // Below 26 / (2 sqrt(2) pi) = 2.926 pitches, where the length is
      // shortest, no chain gives the distance.
      {"2.92", kFullStop, DistanceUnit::Pitches, 0.5, Status::TooShort, 0},
      {"2.93", kFullStop, DistanceUnit::Pitches, 0.5, Status::Distance, 2.93},
      {"1,46", kComma, DistanceUnit::PasoUnit, 0.5, Status::TooShort, 0},
      {"1e-300", kFullStop, DistanceUnit::Pitches, 0.5, Status::TooShort, 0},
      {"1e300", kFullStop, DistanceUnit::PasoUnit, 1e-300, Status::OutOfRange, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" under \"" + c.format.decimal + "\"");
    const CentreReading reading = ReadCentreDistance(c.text, c.unit, c.pitch, 20, 46, c.format);
    EXPECT_EQ(reading.status, c.status);
    if (c.status == Status::Distance) {
      EXPECT_DOUBLE_EQ(reading.pitches, c.pitches);
    }
  }
}

}  // namespace
}  // namespace rolvia
