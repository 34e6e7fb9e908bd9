// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/changed_inputs_text.h"

#include "texts/error_text.h"

namespace rolvia {
namespace {

// A box may hold a 4096-character paste; a sentence quotes its start.
constexpr std::size_t kQuotedLength = 24;

}  // namespace

std::string QuotedText(std::string_view text) {
  if (text.empty()) return "(vacía)";
  if (text.size() <= kQuotedLength) return std::string(text);
  std::size_t cut = kQuotedLength;
  // Never inside a UTF-8 sequence: continuation bytes are 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "…";
}

std::string ChangesText(const std::vector<InputChange>& changes) {
  std::string text;
  for (const InputChange& change : changes) {
    if (!text.empty()) text += "; ";
    text += std::string(InputCaption(change.input)) + ": " + QuotedText(change.before) + " → " +
            QuotedText(change.now);
  }
  return text;
}

std::string ChangedInputsSentence(const std::vector<InputChange>& changes) {
  return "Los datos cambiaron después del último cálculo (" + ChangesText(changes) +
         "): lo que sigue es de ese cálculo. Pulse «Cacular» para actualizarlo.";
}

std::string_view ChangedInputsNote() {
  return "Los datos cambiaron después de este cálculo: pulse «Cacular».";
}

}  // namespace rolvia
