// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>

namespace rolvia {

// The rated power of ANSI standard roller chain (ANSI/ASME B29.1), as the
// chain makers' catalogues and the textbooks (Shigley, Mott) tabulate it: at
// the teeth N and speed n (rpm) of the smaller sprocket, one strand carries
// the lower of two limits, in hp, with the pitch p in inches:
//
//   link plates        H1 = K1 x N^1.08 x n^0.9 x p^(3 - 0.07 p)      K1 = 0.004
//   rollers, bushings  H2 = 1000 x Kr x N^1.5 x p^0.8 / n^1.5         Kr = 17
//
// for chains Nos. 40 to 240. H1 governs at low speeds and H2 above the peak:
// No. 40 on 17 teeth is rated 0.69 hp at 100 rpm, 5.48 at 1000 and 8.96 at
// 1800, No. 80 on 17 teeth 37.7 hp at 1000 rpm. The ratings assume the
// makers' conditions: the lubrication below, aligned sprockets, a chain of
// standard quality, a life of about 15,000 hours.
inline constexpr double kPlateFactor = 0.004;  // K1
inline constexpr double kRollerFactor = 17;    // Kr

// One mechanical horsepower, 550 ft lbf/s, in kW: the ratings are in hp.
inline constexpr double kKilowattsPerHp = 0.745699872;

// H1 and H2 above, and the rating of one strand, the lower of the two. A
// speed of 0 gives a rating of 0.
double PlateLimit(double teeth, double rpm, double pitch);
double RollerLimit(double teeth, double rpm, double pitch);
double StrandRating(double teeth, double rpm, double pitch);

// Several strands on one sprocket share the load unevenly: two carry 1.7
// times what one carries, three 2.5 times, four 3.3 times.
inline constexpr std::array<double, 4> kStrandFactors = {1.0, 1.7, 2.5, 3.3};
inline constexpr int kMostStrands = static_cast<int>(kStrandFactors.size());

// The rating of `strands` strands, 1 to 4: StrandRating x its factor.
//   ChainRating(17, 1000, 0.5, 2) == 1.7 x 5.48... = 9.32 hp
double ChainRating(double teeth, double rpm, double pitch, int strands);

// How the chain is to be oiled, by its speed and size.
enum class Lubrication {
  I,    // manual or drip
  II,   // oil bath or slinger disc
  III,  // oil stream from a pump
};

// One of the eight sizes the selection rates, with the chain speeds (ft/min)
// up to which lubrication types I and II serve; type III serves above.
struct ChainSize {
  int number;    // ANSI chain number
  double pitch;  // inches
  double type_one_up_to;
  double type_two_up_to;
};

inline constexpr std::array<ChainSize, 8> kChainSizes = {{
    {40, 0.5, 300, 2300},
    {50, 0.625, 250, 2000},
    {60, 0.75, 220, 1800},
    {80, 1, 170, 1500},
    {100, 1.25, 150, 1300},
    {120, 1.5, 130, 1200},
    {140, 1.75, 115, 1100},
    {160, 2, 100, 1000},
}};

// The size of chain No. 80, the one the rating-table picture shows.
inline constexpr const ChainSize& kChainNo80 = kChainSizes[3];

// The chain's speed in ft/min, p x N x n / 12 with p in inches:
//   ChainSpeed(0.5, 20, 750) == 625
double ChainSpeed(double pitch, double teeth, double rpm);

// The lubrication a size needs at the teeth and speed of its smaller
// sprocket; each limit belongs to the lower type:
//   No. 80 at 10 teeth: 1800 rpm is 1500 ft/min, type II; 2000 rpm is type III.
Lubrication LubricationFor(const ChainSize& size, double teeth, double rpm);

}  // namespace rolvia
