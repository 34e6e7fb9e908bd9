// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/drive_calculation.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "calc/calc_error.h"
#include "calc/checked_math.h"
#include "calc/number_to_text.h"
#include "calc/rounding.h"
#include "calc/service_factor.h"
#include "calc/text_to_number.h"

namespace rolvia {
namespace {

// Degrees in a radian as the drive formulas have always used it (not 180/pi).
constexpr double kDegreesPerRadian = 57.2957;

// The sine of half the angle between neighbouring teeth; a pitch diameter is
// the pitch over it.
double HalfToothSine(double teeth) { return Sine(Divide(Divide(180, teeth), kDegreesPerRadian)); }

}  // namespace

bool IsToothCount(double teeth) { return teeth >= kLeastTeeth && teeth == std::floor(teeth); }

void RunCalculation(const DriveInputs& in, const NumberFormat& format, DriveState& state,
                    const LineSink& deliver) {
  auto line = [&](ResultLabel label, std::string_view caption, double value) {
    ResultLine result{label, std::string(caption)};
    result.text += FixedTwo(value, format);
    deliver(result);
  };
  auto strict = [&](std::string_view text) { return StrictNumber(text, format); };

  deliver(Leer_FS(in.carga, in.impulsor, format, state));

  // A negative power, speed or tooth count has no drive: the steps would
  // show one, negative diameters and all, rather than stop.
  auto refuse = [] { throw CalcError(CalcErrorKind::InvalidArgument); };

  const double pm = strict(in.Pm);
  if (pm < 0) refuse();
  state.PD = Multiply(pm, state.FS);
  line(ResultLabel::Pd, "PD = ", state.PD);

  const double ne = strict(in.ne);
  if (!(ne > 0)) refuse();
  const double ns = strict(in.ns);
  if (ns < 0) refuse();
  state.i = Divide(ne, ns);
  line(ResultLabel::i, "i =", state.i);

  // Read once: every later step uses this one number of teeth.
  const double z1 = strict(in.Z1);
  if (!IsToothCount(z1)) refuse();
  const std::int16_t teeth2 = NearestInt16(Multiply(z1, state.i));
  if (teeth2 < kLeastTeeth) refuse();
  state.z2 = teeth2;
  line(ResultLabel::z2, "Z2= ", state.z2);

  const double z2 = state.z2;
  state.NR = Divide(Multiply(ne, z1), z2);
  line(ResultLabel::nr, "NR= ", state.NR);

  // The sine comes before the pitch is read; the pitch serves the later
  // steps too.
  const double sine1 = HalfToothSine(z1);
  const double pitch = PitchNumber(in.Paso, format);
  state.D1 = Divide(pitch, sine1);
  line(ResultLabel::D1, "D1= ", state.D1);

  state.D2 = Divide(pitch, HalfToothSine(z2));
  line(ResultLabel::D2, "D2= ", state.D2);

  {
    const double spread = Subtract(z2, z1);
    double length =
        Add(Add(Divide(Add(z1, z2), 2), 80),
            Divide(Multiply(spread, spread), Multiply(Multiply(state.PI, 160), state.PI)));
    // A chain has an even number of links: an odd length is made even by
    // adding a link. An even or non-positive one keeps its fraction.
    if (NearestInt32(length) % 2 == 1) length = RoundHalfEven(length) + 1;
    state.L = length;
    state.Lp = length;  // step 11 turns L into the pitch's unit; the chain is chosen in pitches
  }
  line(ResultLabel::L, "L= ", state.L);

  {
    const double half_sum = Divide(Add(z2, z1), 2);
    const double spread = Subtract(z2, z1);
    const double q =
        Divide(Multiply(8, Multiply(spread, spread)), Multiply(4, Multiply(state.PI, state.PI)));
    const double slack = Subtract(state.L, half_sum);
    state.C = Multiply(Add(slack, SquareRoot(Subtract(Multiply(slack, slack), q))), 0.25);
  }
  line(ResultLabel::C, "C= ", state.C);

  state.Cin = Multiply(pitch, state.C);
  line(ResultLabel::Cin, "Cin= ", state.Cin);

  state.L = Multiply(pitch, state.L);
  line(ResultLabel::L_, "L_= ", state.L);
}

}  // namespace rolvia
