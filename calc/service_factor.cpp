// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/service_factor.h"

#include <algorithm>

#include "calc/calc_error.h"
#include "calc/number_to_text.h"

namespace rolvia {

ResultLine Leer_FS(std::string_view carga, std::string_view impulsor, const NumberFormat& format,
                   DriveState& state) {
  const auto& table = kServiceFactors;
  const auto row = std::find(table.loads.begin(), table.loads.end(), carga);
  const auto column = std::find(table.drivers.begin(), table.drivers.end(), impulsor);
  // A factor kept from an earlier pair, or none at all, would look like the
  // factor of the pair that is showing.
  if (row == table.loads.end() || column == table.drivers.end()) {
    throw CalcError(CalcErrorKind::NotInList);
  }
  state.FS = table.factors[static_cast<std::size_t>(row - table.loads.begin())]
                          [static_cast<std::size_t>(column - table.drivers.begin())];
  return {ResultLabel::FS, "FS= " + GeneralNumber(state.FS, format)};
}

}  // namespace rolvia
