// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The chain selection and the No. 80 table's words for every calculation
// that runs to its end on five arbitrary boxes and a listed pair of types,
// and for an arbitrary text in the selection's distance box with any of its
// units: nothing raises, no text shows "nan" or "inf", and the page has a
// real chain exactly when the box gives a distance or is empty.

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

  // Taken last, so that the seeds of five boxes keep their meaning: with
  // nothing left, the window's inputs are as they start.
  SelectionInputs window;
  window.distance = in.ConsumeRandomLengthString(40);
  window.distance_unit = in.ConsumeBool() ? DistanceUnit::PasoUnit : DistanceUnit::Pitches;
  window.pitch_unit = in.ConsumeBool() ? PitchUnit::Millimetres : PitchUnit::Inches;
  window.power_unit = in.ConsumeBool() ? PowerUnit::Kilowatts : PowerUnit::Hp;

  const SelectionPage page = SelectionPageFor(completed, true, format, window);
  std::vector<std::string> texts = {page.notice,
                                    page.rated,
                                    page.table_title,
                                    page.legend,
                                    page.typed_pitch,
                                    page.smallest,
                                    page.speed,
                                    page.pull,
                                    page.strength,
                                    page.sprockets[0],
                                    page.sprockets[1],
                                    page.wear,
                                    page.chain,
                                    page.chain_relation,
                                    page.distance_message,
                                    TablePointFor(completed, format).text};
  for (const auto& row : page.rows) texts.insert(texts.end(), row.begin(), row.end());
  texts.insert(texts.end(), page.warnings.begin(), page.warnings.end());
  for (const std::string& text : texts) FUZZ_CHECK(!ShowsNonNumber(text));
  FUZZ_CHECK(page.notice.empty() == !page.rows.empty());
  if (page.notice.empty()) {
    FUZZ_CHECK(page.chain.empty() == !page.distance_message.empty());
    FUZZ_CHECK(!page.geometry || !page.chain.empty());
  }
  return 0;
}
