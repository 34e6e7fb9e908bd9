// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/folded_text.h"

namespace rolvia {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kSmallEnye = "\u00F1";

std::string_view Trimmed(std::string_view text) {
  for (;;) {
    if (text.starts_with(' ') || text.starts_with('\t')) {
      text.remove_prefix(1);
    } else if (text.starts_with(kNoBreakSpace)) {
      text.remove_prefix(kNoBreakSpace.size());
    } else if (text.ends_with(' ') || text.ends_with('\t')) {
      text.remove_suffix(1);
    } else if (text.ends_with(kNoBreakSpace)) {
      text.remove_suffix(kNoBreakSpace.size());
    } else {
      return text;
    }
  }
}

// A Latin-1 vowel or y with an accent, U+00C0 to U+00FF (its second UTF-8
// byte is `low`, after 0xC3), as the plain letter in lower case; nothing for
// any other character.
std::string_view UnaccentedVowel(unsigned char low) {
  const unsigned code = 0xC0u + (low & 0x3Fu);
  const unsigned lower = code < 0xE0 && code != 0xDF ? code + 0x20 : code;
  if (lower >= 0xE0 && lower <= 0xE5) return "a";
  if (lower >= 0xE8 && lower <= 0xEB) return "e";
  if (lower >= 0xEC && lower <= 0xEF) return "i";
  if (lower >= 0xF2 && lower <= 0xF6) return "o";
  if (lower >= 0xF9 && lower <= 0xFC) return "u";
  if (lower == 0xFD || lower == 0xFF) return "y";
  return {};
}

}  // namespace

std::string FoldedText(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    const auto next = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0u;
    if (c >= 'A' && c <= 'Z') {
      folded += static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xC3 && (next & 0xC0u) == 0x80u) {
      const std::string_view letter = UnaccentedVowel(static_cast<unsigned char>(next));
      if (!letter.empty()) {
        folded += letter;
      } else {
        // ñ, ç, æ and the rest in lower case; the signs × and ÷ as they are.
        const unsigned code = 0xC0u + (next & 0x3Fu);
        const bool upper = code < 0xDF && code != 0xD7;
        folded += static_cast<char>(c);
        folded += static_cast<char>(upper ? next + 0x20 : next);
      }
      ++k;
    } else if (c == 0xCC &&
               (next == 0x80 || next == 0x81 || next == 0x82 || next == 0x83 || next == 0x88)) {
      // A combining grave, acute, circumflex, tilde or diaeresis: dropped,
      // but a tilde makes the n before it an ñ.
      if (next == 0x83 && folded.ends_with('n')) {
        folded.pop_back();
        folded += kSmallEnye;
      }
      ++k;
    } else {
      folded += static_cast<char>(c);
    }
  }
  // Trimmed last, so that a mark dropped after a blank leaves no blank behind.
  return std::string(Trimmed(folded));
}

}  // namespace rolvia
