// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string>
#include <string_view>

namespace rolvia {

// A UTF-8 text as a designer means it when typing a list's entry: without
// the blanks around it (spaces, tabs and the no-break space U+00A0), in
// lower case, and with the accents of the Latin letters taken off, whether
// written as one character (é) or as a letter and a combining mark (e and
// U+0301). ñ stays a letter of its own, and Ñ becomes ñ:
//
//   FoldedText("  Motor Eléctrico\t") == "motor electrico"
//   FoldedText("ÀÉÎÕÜ") == "aeiou"    FoldedText("AÑO") == "año" != FoldedText("ano")
//   FoldedText("Choque  Pesado") == "choque  pesado"   (blanks inside are kept)
//
// Bytes that are not UTF-8 are kept as they are. Linear in the text's length.
std::string FoldedText(std::string_view text);

}  // namespace rolvia
