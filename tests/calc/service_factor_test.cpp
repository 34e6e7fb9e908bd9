// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/service_factor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calc_error.h"
#include "tests/calc/printers.h"
#include "tests/fixture.h"

namespace rolvia {
namespace {

// Checks the lookup of a service factor from a load text and a driver text. Leer_FS writes the
// factor into the DriveState it is given and returns the line to show, so the tests look at both
// results. ListEntryOf is tested on its own for which spellings count as an entry, and then
// through Leer_FS with typed texts. A text that matches no entry must raise NotInList and leave
// the state's factor as it was.
const NumberFormat kFullStop{".", ","};

struct FactorCase {
  std::string carga;
  std::string impulsor;
  double factor;
  std::string text;
};

TEST(Leer_FS, FindsEveryCellOfTheTable) {
  const std::vector<FactorCase> cases = {
      {"Ligera", "Impulsor Hidráulico", 1.0, "FS= 1"},
      {"Ligera", "Motor Electrico", 1.0, "FS= 1"},
      {"Ligera", "Motor de Combustion", 1.2, "FS= 1.2"},
      {"Choque Moderado", "Impulsor Hidráulico", 1.2, "FS= 1.2"},
      {"Choque Moderado", "Motor Electrico", 1.3, "FS= 1.3"},
      {"Choque Moderado", "Motor de Combustion", 1.4, "FS= 1.4"},
      {"Choque Pesado", "Impulsor Hidráulico", 1.4, "FS= 1.4"},
      {"Choque Pesado", "Motor Electrico", 1.5, "FS= 1.5"},
      {"Choque Pesado", "Motor de Combustion", 1.7, "FS= 1.7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.carga + " / " + c.impulsor);
    // A new state for each row, since neighbouring rows can share a factor: the second row's 1.0
    // would pass on what the first one left behind.
    DriveState state;
    const ResultLine line = Leer_FS(c.carga, c.impulsor, kFullStop, state);
    // Exact comparison holds because the factor is stored as looked up, with no arithmetic on it.
    EXPECT_EQ(state.FS, c.factor);
    EXPECT_EQ(line, (ResultLine{ResultLabel::FS, c.text}));
  }
}

// A text is the entry it equals when case, accents and the blanks around
// it are ignored; the entry comes back as the list writes it.
TEST(ListEntryOf, ReadsATypedTextAsTheEntryItMeans) {
  struct Case {
    std::string text;
    std::optional<std::string> load;
    std::optional<std::string> driver;
  };
  // Blanks are dropped only at the ends: a no-break space around "Ligera" is ignored, but one
  // inside "Choque Pesado", or a doubled space there, makes it no entry. Accents may come as one
  // character or as a letter with a combining mark.
  const std::vector<Case> cases = {
      {"Ligera", "Ligera", {}},
      {"ligera", "Ligera", {}},
      {"LIGERA", "Ligera", {}},
      {"  Ligera\t", "Ligera", {}},
      {"\u00A0Ligera\u00A0", "Ligera", {}},
      {"Lígera", "Ligera", {}},
      {"choque moderado", "Choque Moderado", {}},
      {"CHOQUE PESADO", "Choque Pesado", {}},
      {"Motor Eléctrico", {}, "Motor Electrico"},
      {"MOTOR ELÉCTRICO", {}, "Motor Electrico"},
      {"motor electrico ", {}, "Motor Electrico"},
      {"Impulsor Hidraulico", {}, "Impulsor Hidráulico"},
      {"IMPULSOR HIDRÁULICO", {}, "Impulsor Hidráulico"},
      {"Motor de Combustión", {}, "Motor de Combustion"},
      {"Motor de Combustio\u0301n", {}, "Motor de Combustion"},
      // None of the entries.
      {"Ligeras", {}, {}},
      {"Ligera.", {}, {}},
      {"Choque  Pesado", {}, {}},
      {"Choque\u00A0Pesado", {}, {}},
      {"ChoquePesado", {}, {}},
      {"Motor Electrıco", {}, {}},  // a dotless i
      {"", {}, {}},
      {" ", {}, {}},
      {std::string(fixture::kLoadPrompt), {}, {}},
      {std::string(fixture::kDriverPrompt), {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    // Each text is put to both lists, so a load must also miss among the drivers and the other way
    // round.
    const auto load = ListEntryOf(kServiceFactors.loads, c.text);
    const auto driver = ListEntryOf(kServiceFactors.drivers, c.text);
    // As optional strings, a hit compares by its text in the list's own spelling, and a miss
    // equals the case's {}.
    EXPECT_EQ(load ? std::optional<std::string>(*load) : std::nullopt, c.load);
    EXPECT_EQ(driver ? std::optional<std::string>(*driver) : std::nullopt, c.driver);
  }
}

TEST(Leer_FS, ATypedTextGivesItsEntrysFactor) {
  const std::vector<FactorCase> cases = {
      {"ligera", "motor de combustion", 1.2, "FS= 1.2"},
      {" Choque Moderado ", "IMPULSOR HIDRAULICO", 1.2, "FS= 1.2"},
      {"choque pesado", "Motor Eléctrico", 1.5, "FS= 1.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.carga + " / " + c.impulsor);
    DriveState state;
    const ResultLine line = Leer_FS(c.carga, c.impulsor, kFullStop, state);
    EXPECT_EQ(state.FS, c.factor);
    EXPECT_EQ(line, (ResultLine{ResultLabel::FS, c.text}));
  }
}

TEST(Leer_FS, ATextThatIsNoEntryStopsAndKeepsTheLastFactor) {
  const std::vector<std::pair<std::string, std::string>> misses = {
      {std::string(fixture::kLoadPrompt), std::string(fixture::kDriverPrompt)},
      {"Ligera", std::string(fixture::kDriverPrompt)},
      {std::string(fixture::kLoadPrompt), "Motor Electrico"},
      {"Ligeras", "Motor Electrico"},
      {"Ligera", "Motor a gas"},
      {"Motor Electrico", "Ligera"},  // the lists swapped
      {"", ""},
  };
  for (const auto& [carga, impulsor] : misses) {
    SCOPED_TRACE(carga + " / " + impulsor);
    DriveState fresh;
    try {
      Leer_FS(carga, impulsor, kFullStop, fresh);
      // Reached only when Leer_FS returns normally; without it a missing error would pass
      // unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.kind(), CalcErrorKind::NotInList);
    }
    // No cell of the table holds 0, so a factor written before the throw would show here.
    EXPECT_EQ(fresh.FS, 0);

    // The same miss after a successful call: the state holds 1.5 from the first lookup and must
    // still hold it after the second one throws.
    DriveState used;
    Leer_FS("Choque Pesado", "Motor Electrico", kFullStop, used);
    EXPECT_THROW(Leer_FS(carga, impulsor, kFullStop, used), CalcError);
    EXPECT_EQ(used.FS, 1.5);
  }
}

TEST(Leer_FS, ShowsTheFactorInTheUsersFormat) {
  DriveState state;
  EXPECT_EQ(Leer_FS("Choque Pesado", "Motor de Combustion", NumberFormat{",", "."}, state).text,
            "FS= 1,7");
}

}  // namespace
}  // namespace rolvia
