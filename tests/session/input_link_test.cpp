// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "session/input_link.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rolvia {
namespace {

// The texts a link gives, by Input; those past the end are nothing.
using Texts = std::vector<std::optional<std::string>>;

const NumberFormat kFullStop{".", ","};
const NumberFormat kComma{",", "."};

// What a link writes after the seven inputs for the dialog's defaults, under a full stop.
constexpr const char* kDefaultsAfter =
    "&distancia=&distanciaEn=pasos&pasoEn=pulgadas&pmEn=hp&decimal=.";

// A link written from any texts reads back to the same texts, with nothing
// left out; the encoded forms are worked out by hand from RFC 3986.
TEST(InputLink, WritesEveryInputAndReadsItBack) {
  const struct {
    InputTexts texts;
    const char* fragment;
  } kCases[] = {
      {InputTexts({"750", "325", "5", "20", ".5", "Choque Moderado", "Motor Electrico"}),
       "ne=750&ns=325&Pm=5&Z1=20&Paso=.5&carga=Choque%20Moderado&impulsor=Motor%20Electrico"},
      // The user's own texts, whatever they hold: an empty box, a comma, a
      // separator of the link itself, a percent sign, and UTF-8.
      {InputTexts({"", "1,5", "a&b=c", "50%", "1 pulg", "Ligera", "Impulsor Hidráulico"}),
       "ne=&ns=1%2C5&Pm=a%26b%3Dc&Z1=50%25&Paso=1%20pulg&carga=Ligera&"
       "impulsor=Impulsor%20Hidr%C3%A1ulico"},
      {InputTexts({"ñ", "→", "😀", "~-_.", "+", "#", "(Seleccione Tipo de Impulsor)"}),
       "ne=%C3%B1&ns=%E2%86%92&Pm=%F0%9F%98%80&Z1=~-_.&Paso=%2B&carga=%23&"
       "impulsor=%28Seleccione%20Tipo%20de%20Impulsor%29"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fragment);
    EXPECT_EQ(LinkFragment(c.texts, {}, kFullStop), c.fragment + std::string(kDefaultsAfter));
    const LinkInputs read = ReadLinkFragment(c.fragment, kFullStop);
    for (std::size_t k = 0; k < 5; ++k) {
      EXPECT_EQ(read.texts[k], c.texts[static_cast<Input>(k)]) << kInputKeys[k];
    }
  }
  const LinkInputs chosen = ReadLinkFragment(kCases[0].fragment, kFullStop);
  EXPECT_EQ(chosen.texts[5], "Choque Moderado");
  EXPECT_EQ(chosen.texts[6], "Motor Electrico");
  EXPECT_EQ(chosen.notice, "");
}

// What a link may hold that is not an input's text, and what it gives.
TEST(InputLink, LeavesOutWhatIsNoInputAndNamesIt) {
  const std::string long_box(4096, '7');
  const std::string too_long(4097, '7');
  // 4095 ASCII digits and one character outside the BMP: 4097 UTF-16 units.
  const std::string too_long_in_utf16 = std::string(4095, '7') + "%F0%9F%98%80";
  const struct {
    std::string fragment;
    Texts texts;
    std::string notice;
  } kCases[] = {
      {"", {}, ""},
      {"&&", {}, ""},
      {"ne=1000", {"1000"}, ""},
      // Read as given: judged by the calculation, not here.
      {"ne=abc&ns=&Pm=-5", {"abc", "", "-5"}, ""},
      {"ne", {""}, ""},
      {"ne=1=2", {"1=2"}, ""},
      {"ne=1&ne=2", {"2"}, ""},
      {"%6Ee=9", {"9"}, ""},
      {"ne=" + long_box, {long_box}, ""},
      // Keys: exactly the calculation's names.
      {"x=1&ne=5", {"5"}, "Del enlace se ignoró: «x», que no es un dato de Rolvia."},
      {"NE=1", {}, "Del enlace se ignoró: «NE», que no es un dato de Rolvia."},
      {"=1", {}, "Del enlace se ignoró: «», que no es un dato de Rolvia."},
      {"Pm%=1", {}, "Del enlace se ignoró: «Pm%», que no es un dato de Rolvia."},
      {"%C3%B1=1", {}, "Del enlace se ignoró: «ñ», que no es un dato de Rolvia."},
      {"a%0Ab%FF=1", {}, "Del enlace se ignoró: «a%0Ab%FF», que no es un dato de Rolvia."},
      {"%0A%7F=1", {}, "Del enlace se ignoró: «??», que no es un dato de Rolvia."},
      {std::string(40, 'k') + "=1",
       {},
       "Del enlace se ignoró: «" + std::string(32, 'k') + "…», que no es un dato de Rolvia."},
      // Values that are no valid percent-encoded UTF-8.
      {"Pm=%", {}, "Del enlace se ignoró: Pm, cuyo valor no es texto UTF-8 bien codificado."},
      {"Pm=%4", {}, "Del enlace se ignoró: Pm, cuyo valor no es texto UTF-8 bien codificado."},
      {"Pm=%G0", {}, "Del enlace se ignoró: Pm, cuyo valor no es texto UTF-8 bien codificado."},
      {"Pm=%FF", {}, "Del enlace se ignoró: Pm, cuyo valor no es texto UTF-8 bien codificado."},
      {"Pm=%C3", {}, "Del enlace se ignoró: Pm, cuyo valor no es texto UTF-8 bien codificado."},
      {"Pm=%C0%AF", {}, "Del enlace se ignoró: Pm, cuyo valor no es texto UTF-8 bien codificado."},
      {"Pm=%E0%80%AF",
       {},
       "Del enlace se ignoró: Pm, cuyo valor no es texto UTF-8 bien codificado."},
      {"Pm=%ED%A0%80",  // a surrogate
       {},
       "Del enlace se ignoró: Pm, cuyo valor no es texto UTF-8 bien codificado."},
      {"Pm=%F4%90%80%80",  // past U+10FFFF
       {},
       "Del enlace se ignoró: Pm, cuyo valor no es texto UTF-8 bien codificado."},
      {"Pm=%F4%8F%BF%BF", {{}, {}, "\xF4\x8F\xBF\xBF"}, ""},
      {"Pm=%80", {}, "Del enlace se ignoró: Pm, cuyo valor no es texto UTF-8 bien codificado."},
      {"Pm=\xC3", {}, "Del enlace se ignoró: Pm, cuyo valor no es texto UTF-8 bien codificado."},
      // Longer than a box holds.
      {"Z1=" + too_long, {}, "Del enlace se ignoró: Z1, de más de 4096 caracteres."},
      {"Z1=" + too_long_in_utf16, {}, "Del enlace se ignoró: Z1, de más de 4096 caracteres."},
      // A list takes only its own entries, as they are written.
      {"carga=Ligera&impulsor=Motor%20Electrico",
       {{}, {}, {}, {}, {}, "Ligera", "Motor Electrico"},
       ""},
      {"carga=ligera", {}, "Del enlace se ignoró: carga, que no es una entrada de su lista."},
      {"impulsor=Ligera", {}, "Del enlace se ignoró: impulsor, que no es una entrada de su lista."},
      {"carga=%28Seleccione%20Tipo%20de%20Carga%29",
       {},
       "Del enlace se ignoró: carga, que no es una entrada de su lista."},
      // Everything left out is named, in the link's order, on one line.
      {"x=1&Pm=%FF&ne=2&carga=Pesada",
       {"2"},
       "Del enlace se ignoró: «x», que no es un dato de Rolvia; Pm, cuyo valor no es texto "
       "UTF-8 bien codificado; carga, que no es una entrada de su lista."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fragment.substr(0, 80));
    const LinkInputs read = ReadLinkFragment(c.fragment, kFullStop);
    for (std::size_t k = 0; k < 7; ++k) {
      const std::optional<std::string> expected = k < c.texts.size() ? c.texts[k] : std::nullopt;
      EXPECT_EQ(read.texts[k], expected) << kInputKeys[k];
    }
    EXPECT_EQ(read.notice, c.notice);
  }
}

// The chain selection's inputs travel with the seven, so that a Pm in kW
// is not read as hp; and the numbers read in the reader's format whichever
// the writer's: "19,05" written under a comma is "19.05" under a full stop.
TEST(InputLink, TheSelectionsInputsAndTheDecimalSignTravelToo) {
  const SelectionInputs metric{"600", DistanceUnit::PasoUnit, PitchUnit::Millimetres,
                               PowerUnit::Kilowatts};
  const InputTexts texts({"1160", "400", "15", "17", "19,05", "Choque Pesado", "Motor Electrico"});
  const std::string written = LinkFragment(texts, metric, kComma);
  EXPECT_EQ(written,
            "ne=1160&ns=400&Pm=15&Z1=17&Paso=19%2C05&carga=Choque%20Pesado&impulsor=Motor%"
            "20Electrico&distancia=600&distanciaEn=mm&pasoEn=mil%C3%ADmetros&pmEn=kW&decimal=%2C");
  const struct {
    std::string fragment;
    NumberFormat format;
    Texts texts;
    std::optional<std::string> distance;
    std::optional<DistanceUnit> distance_unit;
    std::optional<PitchUnit> pitch_unit;
    std::optional<PowerUnit> power_unit;
    std::string notice;
  } kCases[] = {
      {written,
       kComma,
       {"1160", "400", "15", "17", "19,05", "Choque Pesado", "Motor Electrico"},
       "600",
       DistanceUnit::PasoUnit,
       PitchUnit::Millimetres,
       PowerUnit::Kilowatts,
       ""},
      {written,
       kFullStop,
       {"1160", "400", "15", "17", "19.05", "Choque Pesado", "Motor Electrico"},
       "600",
       DistanceUnit::PasoUnit,
       PitchUnit::Millimetres,
       PowerUnit::Kilowatts,
       ""},
      // Group separators too, wherever the sign comes in the link.
      {"decimal=.&ne=1.160&Pm=1%2C250.5&distancia=0.5",
       kComma,
       {"1,160", {}, "1.250,5"},
       "0,5",
       {},
       {},
       {},
       ""},
      {"Pm=1%2C250.5&decimal=.", NumberFormat{",", ""}, {{}, {}, "1250,5"}, {}, {}, {}, {}, ""},
      // Without the sign the texts stay as they are, for the calculation to judge.
      {"Pm=7.5&Paso=5%2F8", kComma, {{}, {}, "7.5", {}, "5/8"}, {}, {}, {}, {}, ""},
      {"distanciaEn=pulg&pasoEn=pulgadas&pmEn=hp",
       kComma,
       {},
       {},
       DistanceUnit::PasoUnit,
       PitchUnit::Inches,
       PowerUnit::Hp,
       ""},
      {"distanciaEn=pasos&distancia=", kComma, {}, "", DistanceUnit::Pitches, {}, {}, ""},
      {"decimal=%3B&pmEn=KW&distanciaEn=pulgadas&distancia=%FF",
       kComma,
       {},
       {},
       {},
       {},
       {},
       "Del enlace se ignoró: decimal, que no es «,» ni «.»; pmEn, que no es una entrada de su "
       "lista; distanciaEn, que no es una entrada de su lista; distancia, cuyo valor no es "
       "texto UTF-8 bien codificado."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fragment + " under \"" + c.format.decimal + "\"");
    const LinkInputs read = ReadLinkFragment(c.fragment, c.format);
    for (std::size_t k = 0; k < 7; ++k) {
      const std::optional<std::string> expected = k < c.texts.size() ? c.texts[k] : std::nullopt;
      EXPECT_EQ(read.texts[k], expected) << kInputKeys[k];
    }
    EXPECT_EQ(read.distance, c.distance);
    EXPECT_EQ(read.distance_unit, c.distance_unit);
    EXPECT_EQ(read.pitch_unit, c.pitch_unit);
    EXPECT_EQ(read.power_unit, c.power_unit);
    EXPECT_EQ(read.notice, c.notice);
  }
}

}  // namespace
}  // namespace rolvia
