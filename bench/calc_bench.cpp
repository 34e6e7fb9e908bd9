// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The calculation's speed: a whole drive, and each conversion on short texts
// and on a megabyte of digits.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "calc/chain_selection.h"
#include "calc/drive_calculation.h"
#include "calc/number_to_text.h"
#include "calc/text_to_number.h"
#include "tests/fixture.h"
#include "texts/selection_texts.h"

namespace {

using namespace rolvia;

const NumberFormat kFullStop{".", ","};

void RunDrive(benchmark::State& bench, DriveInputs inputs) {
  DriveState state;
  state.PI = kDrivePi;
  std::size_t chars = 0;
  for (auto _ : bench) {
    RunCalculation(inputs, kFullStop, state,
                   [&](const ResultLine& line) { chars += line.text.size(); });
  }
  benchmark::DoNotOptimize(chars);
}

// The default boxes with the first pair a user is likely to pick.
void BM_RunCalculation_Defaults(benchmark::State& bench) {
  DriveInputs inputs = fixture::kDefaultInputs;
  inputs.carga = "Choque Moderado";
  inputs.impulsor = "Motor Electrico";
  RunDrive(bench, inputs);
}
BENCHMARK(BM_RunCalculation_Defaults);

// A factor found in the table, and an odd length made even: every branch taken.
void BM_RunCalculation_EveryStep(benchmark::State& bench) {
  RunDrive(bench,
           {"1,750", "325.5", "7.5e0", "19", "0.625", "Choque Pesado", "Motor de Combustion"});
}
BENCHMARK(BM_RunCalculation_EveryStep);

// The chain selection for the defaults' drive: the ratings alone, and the
// whole page of texts that the selection window shows.
CompletedDrive DefaultDrive() {
  DriveInputs inputs = fixture::kDefaultInputs;
  inputs.carga = "Choque Moderado";
  inputs.impulsor = "Motor Electrico";
  DriveState state;
  state.PI = kDrivePi;
  RunCalculation(inputs, kFullStop, state, [](const ResultLine&) {});
  return CompletedDriveOf(inputs, kFullStop, state);
}

void BM_SelectChain(benchmark::State& bench) {
  const CompletedDrive drive = DefaultDrive();
  for (auto _ : bench) benchmark::DoNotOptimize(SelectChain(drive));
}
BENCHMARK(BM_SelectChain);

void BM_SelectionPage(benchmark::State& bench) {
  const std::optional<CompletedDrive> drive = DefaultDrive();
  for (auto _ : bench) benchmark::DoNotOptimize(SelectionPageFor(drive, true, kFullStop));
}
BENCHMARK(BM_SelectionPage);

// What the window recomputes as the user types a centre distance: the whole
// page, geometry and all, for a metric drive (21 teeth, Paso 12.7 mm, Pm in
// kW) at 500 mm, read from the box's text.
void BM_SelectionPage_ChosenDistance(benchmark::State& bench) {
  DriveInputs inputs = {"1500", "500", "5", "21", "12.7", "Choque Moderado", "Motor Electrico"};
  DriveState state;
  state.PI = kDrivePi;
  RunCalculation(inputs, kFullStop, state, [](const ResultLine&) {});
  const std::optional<CompletedDrive> drive = CompletedDriveOf(inputs, kFullStop, state);
  const SelectionInputs window{"500", DistanceUnit::PasoUnit, PitchUnit::Millimetres,
                               PowerUnit::Kilowatts};
  for (auto _ : bench) {
    benchmark::DoNotOptimize(SelectionPageFor(drive, true, kFullStop, window));
  }
}
BENCHMARK(BM_SelectionPage_ChosenDistance);

// "1." and then digits, as long as the benchmark's argument; the short cases
// are typical boxes.
std::string Digits(benchmark::State& bench) {
  return "1." + std::string(static_cast<std::size_t>(bench.range(0)), '7');
}

void BM_StrictNumber_Short(benchmark::State& bench) {
  for (auto _ : bench) benchmark::DoNotOptimize(StrictNumber(" 1,234.5 ", kFullStop));
}
BENCHMARK(BM_StrictNumber_Short);

void BM_PitchNumber_Short(benchmark::State& bench) {
  for (auto _ : bench) benchmark::DoNotOptimize(PitchNumber(".5", kFullStop));
}
BENCHMARK(BM_PitchNumber_Short);

void BM_LeadingNumber_Short(benchmark::State& bench) {
  for (auto _ : bench) benchmark::DoNotOptimize(LeadingNumber(".5"));
}
BENCHMARK(BM_LeadingNumber_Short);

// From a kilobyte to a megabyte: the fitted complexity shows the time is linear.
void BM_StrictNumber_Long(benchmark::State& bench) {
  const std::string text = Digits(bench);
  for (auto _ : bench) benchmark::DoNotOptimize(StrictNumber(text, kFullStop));
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_StrictNumber_Long)
    ->RangeMultiplier(32)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_LeadingNumber_Long(benchmark::State& bench) {
  const std::string text = Digits(bench);
  for (auto _ : bench) benchmark::DoNotOptimize(LeadingNumber(text));
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_LeadingNumber_Long)
    ->RangeMultiplier(32)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_FixedTwo(benchmark::State& bench) {
  double value = 326.08695652173913;
  for (auto _ : bench) benchmark::DoNotOptimize(FixedTwo(value, kFullStop));
}
BENCHMARK(BM_FixedTwo);

void BM_GeneralNumber(benchmark::State& bench) {
  double value = 1.3;
  for (auto _ : bench) benchmark::DoNotOptimize(GeneralNumber(value, kFullStop));
}
BENCHMARK(BM_GeneralNumber);

}  // namespace

BENCHMARK_MAIN();
