// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/service_factor.h"

#include <string>

#include "calc/calc_error.h"
#include "calc/folded_text.h"
#include "calc/number_to_text.h"

namespace rolvia {
namespace {

std::optional<std::size_t> EntryIndex(const std::array<std::string_view, 3>& entries,
                                      std::string_view text) {
  const std::string typed = FoldedText(text);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (FoldedText(entries[k]) == typed) return k;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> ListEntryOf(const std::array<std::string_view, 3>& entries,
                                            std::string_view text) {
  if (const auto k = EntryIndex(entries, text)) return entries[*k];
  return std::nullopt;
}

ResultLine Leer_FS(std::string_view carga, std::string_view impulsor, const NumberFormat& format,
                   DriveState& state) {
  const auto& table = kServiceFactors;
  const auto row = EntryIndex(table.loads, carga);
  const auto column = EntryIndex(table.drivers, impulsor);
  // A factor kept from an earlier pair, or none at all, would look like the
  // factor of the pair that is showing.
  if (!row || !column) throw CalcError(CalcErrorKind::NotInList);
  state.FS = table.factors[*row][*column];
  return {ResultLabel::FS, "FS= " + GeneralNumber(state.FS, format)};
}

}  // namespace rolvia
