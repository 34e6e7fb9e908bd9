// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/folded_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rolvia {
namespace {

// Bytes below the space and above the ASCII range show as \xNN, so that a
// broken UTF-8 sequence stays visible.
std::string Shown(const std::string& text) {
  std::string shown;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x80) {
      constexpr char kHex[] = "0123456789abcdef";
      shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    } else {
      shown += c;
    }
  }
  return shown;
}

TEST(FoldedText, IgnoresCaseAccentsAndTheBlanksAround) {
  struct Case {
    std::string text;
    std::string folded;
  };
  const std::vector<Case> cases = {
      {"Motor Eléctrico", "motor electrico"},
      {"MOTOR ELÉCTRICO", "motor electrico"},
      {"AZaz09", "azaz09"},
      // Every accented Latin-1 vowel, and y.
      {"ÀÁÂÃÄÅàáâãäå", "aaaaaaaaaaaa"},
      {"ÈÉÊËèéêë", "eeeeeeee"},
      {"ÌÍÎÏìíîï", "iiiiiiii"},
      {"ÒÓÔÕÖòóôõö", "oooooooooo"},
      {"ÙÚÛÜùúûü", "uuuuuuuu"},
      {"Ýýÿ", "yyy"},
      // ñ is a letter of its own, however it is written.
      {"AÑO", "año"},
      {"año", "año"},
      {"ano", "ano"},
      {"An\u0303o", "año"},
      {"AN\u0303O", "año"},
      // Accents written as a letter and a combining mark.
      {"Combustio\u0301n", "combustion"},
      {"e\u0300e\u0302e\u0308", "eee"},
      {"a\u0303", "a"},
      // Other letters only lose their case; signs stay.
      {"ÇçÆæØß", "ççææøß"},
      {"×÷", "×÷"},
      {"\u0131", "\u0131"},  // a dotless i is not an i
      // Blanks around the text: spaces, tabs, no-break spaces; inside, kept.
      {" \t\u00A0Ligera\u00A0\t ", "ligera"},
      {"Choque  Pesado", "choque  pesado"},
      {"Choque\u00A0Pesado", "choque\u00A0pesado"},
      {"\u00A0", ""},
      {"Ligera \u0301", "ligera"},
      {"", ""},
      {"\n", "\n"},
      // Bytes that are no UTF-8 stay as they are.
      {"\xC3", "\xC3"},
      {"\xC3(", "\xC3("},
      {"x\xC2", "x\xC2"},
      {"\xFF\xCC", "\xFF\xCC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + Shown(c.text) + "\"");
    EXPECT_EQ(Shown(FoldedText(c.text)), Shown(c.folded));
  }
}

TEST(FoldedText, ReadsAMegabyteText) {
  const std::string text = " " + std::string(1'000'000, 'A') + "É ";
  EXPECT_EQ(FoldedText(text), std::string(1'000'000, 'a') + "e");
}

}  // namespace
}  // namespace rolvia
