// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/centre_distance.h"

#include <algorithm>
#include <cmath>

#include "calc/calc_error.h"
#include "calc/drive_state.h"
#include "calc/text_to_number.h"

namespace rolvia {

double ChainLength(double centre, double n1, double n2) {
  const double spread = n2 - n1;
  return 2 * centre + (n1 + n2) / 2 + spread * spread / (4 * (kDrivePi * kDrivePi) * centre);
}

double ShortestChainCentre(double n1, double n2) {
  return std::fabs(n2 - n1) / (2 * std::sqrt(2.0) * kDrivePi);
}

double EvenLinks(double length, double tolerance) {
  return std::ceil((length - tolerance) / 2) * 2;
}

// In the order of operations of the main window's step 9, so that a whole,
// even length the main window computed gives its C to the last bit.
double CentreFor(double links, double n1, double n2) {
  const double half_sum = (n2 + n1) / 2;
  const double spread = n2 - n1;
  const double q = 8 * (spread * spread) / (4 * (kDrivePi * kDrivePi));
  const double slack = links - half_sum;
  return (slack + std::sqrt(std::max(0.0, slack * slack - q))) * 0.25;
}

CentreReading ReadCentreDistance(std::string_view text, DistanceUnit unit, double pitch, double n1,
                                 double n2, const NumberFormat& format) {
  using Status = CentreReading::Status;
  if (text.find_first_not_of(" \t") == std::string_view::npos) return {Status::Empty};
  double value = 0;
  try {
    value = StrictNumber(text, format);
  } catch (const CalcError& e) {
    return {e.kind() == CalcErrorKind::Overflow ? Status::OutOfRange : Status::NotANumber};
  }
  if (!(value > 0)) return {Status::NotPositive};
  const double pitches = unit == DistanceUnit::Pitches ? value : value / pitch;
  if (pitches < ShortestChainCentre(n1, n2)) return {Status::TooShort};
  // Written so that a value that is not a number is out of range too.
  if (!(pitches > 0) || !(ChainLength(pitches, n1, n2) < kLongestChain)) {
    return {Status::OutOfRange};
  }
  return {Status::Distance, pitches};
}

}  // namespace rolvia
