// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The chain selection and the No. 80 table's words for every calculation
// that runs to its end on five arbitrary boxes and a listed pair of types:
// nothing raises, and no text shows "nan" or "inf".

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "calc/chain_selection.h"
#include "calc/drive_calculation.h"
#include "calc/service_factor.h"
#include "fuzz/fuzz_check.h"
#include "texts/selection_texts.h"
#include "texts/table_point_text.h"

using namespace rolvia;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const NumberFormat format = in.ConsumeBool() ? NumberFormat{",", "."} : NumberFormat{".", ","};
  std::array<std::string, 5> boxes;
  for (auto& box : boxes) box = in.ConsumeRandomLengthString(40);
  const std::string load(in.PickValueInArray(kServiceFactors.loads));
  const std::string driver(in.PickValueInArray(kServiceFactors.drivers));
  const DriveInputs inputs{boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], load, driver};

  DriveState state;
  state.PI = kDrivePi;
  std::optional<CompletedDrive> completed;
  try {
    RunCalculation(inputs, format, state, [](const ResultLine&) {});
    completed = CompletedDriveOf(inputs, format, state);
  } catch (const CalcError&) {
  }

  const SelectionPage page = SelectionPageFor(completed, true, format);
  std::vector<std::string> texts = {
      page.notice,      page.rated,    page.table_title, page.legend,
      page.typed_pitch, page.smallest, page.chain,       TablePointFor(completed, format).text};
  for (const auto& row : page.rows) texts.insert(texts.end(), row.begin(), row.end());
  texts.insert(texts.end(), page.warnings.begin(), page.warnings.end());
  for (const std::string& text : texts) FUZZ_CHECK(!ShowsNonNumber(text));
  FUZZ_CHECK(page.notice.empty() == !page.rows.empty());
  return 0;
}
