// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Generates calculation inputs and prints what the native calculation makes
// of them, for a comparison with another build of the same core (the
// WebAssembly module, or an earlier version of the calculation):
//
//   calc_cases generate SEED COUNT DECIMAL GROUP > cases.txt
//   calc_cases run DECIMAL GROUP < cases.txt > lines.txt
//   calc_cases generate-selection SEED COUNT DECIMAL GROUP > cases.txt
//   calc_cases select DECIMAL GROUP < cases.txt > pages.txt
//
// A case is one line: "n" (a fresh record) or "c" (the record the previous
// case left, so that the service factor carries over), then the seven input
// texts in the order of DriveInputs, all separated by tabs, with backslash,
// tab and line feed written as \\, \t and \n. Its result is one line: the
// error's kind or "ok", each delivered line, and the record's eleven fields
// as the hexadecimal of their bits, separated by tabs.
//
// A selection case is the seven texts, then the chain selection's own
// inputs: the distance as typed, and the places of its unit, of Paso's and
// of Pm's in their lists (0 or 1). Its result, from a fresh drive session
// that calculates once and sets those inputs: every text of the selection's
// page, the drawing's words, the inputs the session holds after, and the
// design sheet's texts dated 4 March 2026, each escaped and separated by
// tabs; then a tab, "#", and the drawing's numbers (in the pitch's unit) as
// the hexadecimal of their bits, or nothing without a drawing.

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_error.h"
#include "calc/drive_calculation.h"
#include "calc/service_factor.h"
#include "session/drive_session.h"
#include "texts/design_sheet.h"
#include "texts/drawing_text.h"

namespace {

using rolvia::NumberFormat;

std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::string Unescape(std::string_view text) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\\' && k + 1 < text.size()) {
      const char next = text[++k];
      out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    } else {
      out += text[k];
    }
  }
  return out;
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// Inputs a designer types, and the mistakes and odd texts that make each
// step fail, in both separators so that a format meets the other's numbers.
class Generator {
 public:
  Generator(std::uint64_t seed, NumberFormat format) : random_(seed), format_(std::move(format)) {}

  std::array<std::string, 7> Case() {
    const bool plain = Chance(50);  // a design as a person types it, mostly valid
    return {
        Speed(plain, 100, 4000), Speed(plain, 50, 2000), Power(plain), Teeth(plain), Pitch(plain),
        List(kLoads()),          List(kDrivers())};
  }

  bool Chance(int percent) { return Below(100) < static_cast<std::uint64_t>(percent); }

  // The chain selection's own inputs: mostly a distance a designer types,
  // in pitches or in the pitch's unit, sometimes none, sometimes one that
  // gives no distance or one that overlaps the sprockets.
  std::array<std::string, 4> Selection() {
    std::string distance;
    const auto roll = Below(100);
    if (roll < 25) {
      distance = "";
    } else if (roll < 80) {
      distance = Decimal(2, 150, 50);
    } else if (roll < 90) {
      distance = Decimal(150, 2000, 30);
    } else {
      distance = Odd();
    }
    return {distance, Chance(50) ? "1" : "0", Chance(50) ? "1" : "0", Chance(50) ? "1" : "0"};
  }

 private:
  static const std::array<std::string_view, 3>& kLoads() { return rolvia::kServiceFactors.loads; }
  static const std::array<std::string_view, 3>& kDrivers() {
    return rolvia::kServiceFactors.drivers;
  }

  std::uint64_t Below(std::uint64_t n) { return random_() % n; }

  template <std::size_t N>
  std::string_view Pick(const std::array<std::string_view, N>& options) {
    return options[Below(N)];
  }

  std::string Digits(std::size_t count) {
    std::string digits;
    for (std::size_t k = 0; k < count; ++k) digits += static_cast<char>('0' + Below(10));
    return digits;
  }

  // A whole number from 1 to `high`, sometimes with a fraction or grouped.
  std::string Decimal(std::uint64_t low, std::uint64_t high, int fraction_percent) {
    std::string text = std::to_string(low + Below(high - low + 1));
    if (text.size() > 3 && Chance(20)) text.insert(text.size() - 3, format_.group);
    if (Chance(fraction_percent)) text += format_.decimal + Digits(1 + Below(4));
    return text;
  }

  // Any text that a number box may hold, far from the designer's values.
  std::string Odd() {
    static constexpr std::array<std::string_view, 40> kOdd = {"",
                                                              " ",
                                                              "abc",
                                                              "0",
                                                              "-0",
                                                              "+0",
                                                              "1e400",
                                                              "-1e400",
                                                              "1e-400",
                                                              "4.9e-324",
                                                              "2.5e-324",
                                                              "1e308",
                                                              "1e-308",
                                                              "inf",
                                                              "nan",
                                                              "0x10",
                                                              "20 dientes",
                                                              "1/2",
                                                              "3/4",
                                                              "1 pulg",
                                                              "\t7\t",
                                                              " 12 ",
                                                              "1,5",
                                                              "1.5",
                                                              "1.234,5",
                                                              "1,234.5",
                                                              "1.000",
                                                              "1,000",
                                                              ".",
                                                              ",",
                                                              "-",
                                                              "e5",
                                                              "5e",
                                                              "5e+",
                                                              "1E3",
                                                              "0,0001",
                                                              "\xc2\xbd",
                                                              "1\xc2\xa0"
                                                              "000",
                                                              "99999999999999999999",
                                                              "-12.5e-1"};
    std::string text(Pick(kOdd));
    if (Chance(10)) text = "  " + text;
    if (Chance(10)) text = Digits(1 + Below(40)) + format_.decimal + Digits(Below(40));
    if (Chance(5))
      text = Digits(1 + Below(3)) + "e" + (Chance(50) ? "-" : "") + Digits(1 + Below(4));
    if (Chance(5)) text = "-" + Decimal(1, 5000, 50);
    return text;
  }

  std::string Speed(bool plain, std::uint64_t low, std::uint64_t high) {
    if (plain || Chance(40)) return Decimal(low, high, 20);
    return Odd();
  }

  std::string Power(bool plain) {
    if (plain || Chance(40)) return Decimal(1, 200, 40);
    return Odd();
  }

  std::string Teeth(bool plain) {
    if (plain || Chance(30)) return std::to_string(9 + Below(60));
    static constexpr std::array<std::string_view, 14> kTeeth = {
        "0",   "0.01", "00017", "17 dientes", "1e5", "40000", "-20",
        "0.4", "2",    "1",     "300",        "999", "0,3",   "19.5"};
    if (Chance(50)) return std::string(Pick(kTeeth));
    return Odd();
  }

  std::string Pitch(bool plain) {
    static constexpr std::array<std::string_view, 8> kUsual = {".5",   "1", "0.625",  ".375",
                                                               "1.25", "2", "1 pulg", "12.7"};
    // The large pitches overflow the later steps one by one: D1 and D2, then
    // Cin, then only L_ (the length is nearly three times the distance).
    static constexpr std::array<std::string_view, 18> kOddPitch = {
        "0,625",  "1,5", "3/4", "",      "abc",   "0",     "-1",    "5e-1",    "1e400",
        "0.5 in", "1.",  "-.5", "1e306", "3e306", "1e307", "5e307", "1.7e308", "2e-310"};
    if (plain || Chance(30)) return std::string(Pick(kUsual));
    if (Chance(60)) return std::string(Pick(kOddPitch));
    return Odd();
  }

  std::string List(const std::array<std::string_view, 3>& entries) {
    const auto roll = Below(100);
    if (roll < 90) return std::string(Pick(entries));
    if (roll < 95)
      return entries == kLoads() ? "(Seleccione Tipo de Carga)" : "(Seleccione Tipo de Impulsor)";
    static constexpr std::array<std::string_view, 6> kNear = {
        "ligera", "Ligera ", "Motor eléctrico", "", "Choque  Pesado", "Motor Eléctrico"};
    return std::string(Pick(kNear));
  }

  std::mt19937_64 random_;
  NumberFormat format_;
};

std::string Bits(double value) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx",
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
  return text;
}

std::string Run(const std::array<std::string, 7>& texts, const NumberFormat& format,
                rolvia::DriveState& state) {
  const rolvia::DriveInputs inputs{texts[0], texts[1], texts[2], texts[3],
                                   texts[4], texts[5], texts[6]};
  std::string lines;
  std::string outcome = "ok";
  try {
    rolvia::RunCalculation(inputs, format, state, [&](const rolvia::ResultLine& line) {
      lines += '\t';
      lines += line.text;
    });
  } catch (const rolvia::CalcError& error) {
    outcome = error.what();
  }
  std::string fields;
  for (const double value : {state.PD, state.i, static_cast<double>(state.z2), state.NR, state.D1,
                             state.D2, state.L, state.PI, state.C, state.Cin, state.FS}) {
    fields += '\t';
    fields += Bits(value);
  }
  return outcome + lines + fields;
}

// What a fresh session makes of a selection case, as the file's header says.
std::string Select(const std::vector<std::string>& fields, const NumberFormat& format) {
  std::array<std::string, 7> texts;
  for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = Unescape(fields[k]);
  const rolvia::InputTexts inputs(texts);
  rolvia::DriveSession session(format);
  session.Calculate(inputs);
  rolvia::SelectionInputs chosen;
  chosen.distance = Unescape(fields[7]);
  chosen.distance_unit =
      fields[8] == "1" ? rolvia::DistanceUnit::PasoUnit : rolvia::DistanceUnit::Pitches;
  chosen.pitch_unit = fields[9] == "1" ? rolvia::PitchUnit::Millimetres : rolvia::PitchUnit::Inches;
  chosen.power_unit = fields[10] == "1" ? rolvia::PowerUnit::Kilowatts : rolvia::PowerUnit::Hp;
  session.SetSelectionInputs(chosen);
  const rolvia::SelectionPage page = session.Selection(inputs);

  std::vector<std::string> shown = {page.changed, page.notice, page.rated, page.table_title};
  if (!page.rows.empty()) shown.insert(shown.end(), page.header.begin(), page.header.end());
  for (std::size_t row = 0; row < page.rows.size(); ++row) {
    shown.insert(shown.end(), page.rows[row].begin(), page.rows[row].end());
    std::string carries;
    for (const bool cell : page.carries[row]) carries += cell ? '1' : '0';
    shown.push_back(carries);
  }
  shown.push_back(page.typed ? std::to_string(*page.typed) : "-");
  for (const std::string* text : {&page.legend, &page.typed_pitch, &page.smallest, &page.speed,
                                  &page.lubrication, &page.pull, &page.strength, &page.wear}) {
    shown.push_back(*text);
  }
  if (page.notice.empty()) shown.insert(shown.end(), page.sprockets.begin(), page.sprockets.end());
  shown.insert(shown.end(), page.warnings.begin(), page.warnings.end());
  shown.insert(shown.end(), {page.chain, page.chain_relation, page.distance_message});
  std::string numbers;
  if (page.geometry) {
    const rolvia::DriveGeometry& g = *page.geometry;
    const rolvia::DrawingTexts words = rolvia::DrawingTextsOf(g, format);
    shown.insert(shown.end(), {words.title, words.sprockets[0], words.sprockets[1], words.wrap,
                               words.centre, words.overlap, words.description});
    std::vector<double> values = {g.a};
    for (const rolvia::SprocketCircle& c : g.sprockets) {
      values.insert(values.end(),
                    {c.centre.x, c.centre.y, c.teeth, c.pitch_radius, c.outside_radius});
    }
    if (g.chain) {
      for (const rolvia::ChainSpan& span : g.chain->spans) {
        values.insert(values.end(), {span.driving.x, span.driving.y, span.driven.x, span.driven.y});
      }
      values.insert(values.end(),
                    {g.chain->wrap_degrees[0], g.chain->wrap_degrees[1], g.chain->span_length});
    }
    for (const double value : values) numbers += '\t' + Bits(value);
  }
  const rolvia::SelectionInputs& after = session.selection_inputs();
  shown.insert(shown.end(),
               {after.distance, after.distance_unit == rolvia::DistanceUnit::PasoUnit ? "1" : "0",
                after.pitch_unit == rolvia::PitchUnit::Millimetres ? "1" : "0",
                after.power_unit == rolvia::PowerUnit::Kilowatts ? "1" : "0"});
  if (const auto sheet = session.Sheet(inputs, {2026, 3, 4}, ROLVIA_VERSION)) {
    shown.insert(shown.end(), {sheet->title, sheet->heading, sheet->changed});
    for (const rolvia::SheetSection& section : sheet->sections) {
      shown.push_back(section.title);
      shown.insert(shown.end(), section.lines.begin(), section.lines.end());
      shown.push_back(section.table_after ? std::to_string(*section.table_after) : "-");
      shown.emplace_back(section.drawing ? "drawing" : "-");
    }
    shown.push_back(sheet->foot);
  }
  std::string line;
  for (std::size_t k = 0; k < shown.size(); ++k) line += (k == 0 ? "" : "\t") + Escape(shown[k]);
  return line + "\t#" + numbers;
}

int Usage() {
  std::cerr << "usage: calc_cases generate SEED COUNT DECIMAL GROUP\n"
               "       calc_cases run DECIMAL GROUP < cases\n"
               "       calc_cases generate-selection SEED COUNT DECIMAL GROUP\n"
               "       calc_cases select DECIMAL GROUP < cases\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 5 && args[0] == "generate") {
    Generator generator(std::strtoull(args[1].c_str(), nullptr, 10), {args[3], args[4]});
    const auto count = std::strtoull(args[2].c_str(), nullptr, 10);
    for (unsigned long long k = 0; k < count; ++k) {
      std::string line = k == 0 || generator.Chance(70) ? "n" : "c";
      for (const std::string& text : generator.Case()) line += '\t' + Escape(text);
      std::cout << line << '\n';
    }
    return 0;
  }
  if (args.size() == 3 && args[0] == "run") {
    const NumberFormat format{args[1], args[2]};
    rolvia::DriveState state;
    std::string line;
    while (std::getline(std::cin, line)) {
      const std::vector<std::string> fields = Split(line);
      if (fields.size() != 8) {
        std::cerr << "calc_cases: a case has " << fields.size() << " fields, not 8\n";
        return 1;
      }
      if (fields[0] == "n") {
        state = {};
        state.PI = rolvia::kDrivePi;
      }
      std::array<std::string, 7> texts;
      for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = Unescape(fields[k + 1]);
      std::cout << Run(texts, format, state) << '\n';
    }
    return 0;
  }
  if (args.size() == 5 && args[0] == "generate-selection") {
    Generator generator(std::strtoull(args[1].c_str(), nullptr, 10), {args[3], args[4]});
    const auto count = std::strtoull(args[2].c_str(), nullptr, 10);
    for (unsigned long long k = 0; k < count; ++k) {
      std::string line;
      for (const std::string& text : generator.Case()) line += Escape(text) + '\t';
      const auto chosen = generator.Selection();
      for (std::size_t n = 0; n < chosen.size(); ++n)
        line += (n == 0 ? "" : "\t") + Escape(chosen[n]);
      std::cout << line << '\n';
    }
    return 0;
  }
  if (args.size() == 3 && args[0] == "select") {
    const NumberFormat format{args[1], args[2]};
    std::string line;
    while (std::getline(std::cin, line)) {
      const std::vector<std::string> fields = Split(line);
      if (fields.size() != 11) {
        std::cerr << "calc_cases: a selection case has " << fields.size() << " fields, not 11\n";
        return 1;
      }
      std::cout << Select(fields, format) << '\n';
    }
    return 0;
  }
  return Usage();
}
