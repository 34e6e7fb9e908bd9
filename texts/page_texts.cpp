// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/page_texts.h"

#include "texts/main_form.h"

namespace rolvia {

// Joins result lines, an error with its hint, or the ignored parts of a link into one text for the
// web page. List items are parted by semicolons, since decimal commas and clauses put commas
// inside them, and one full stop closes the list; an error keeps the punctuation of its message
// and hint.
std::string ResultsAnnouncement(const std::vector<std::string>& lines) {
  std::string text = "Resultados: ";
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) text += "; ";
    text += lines[k];
  }
  return text + ".";
}

std::string ErrorAnnouncement(std::string_view message, std::string_view hint) {
  std::string text = "Error: ";
  text += message;
  // Without a hint the text ends with the message, with no trailing space.
  if (!hint.empty()) {
    text += " ";
    text += hint;
  }
  return text;
}

std::string LinkNotice(const std::vector<IgnoredPart>& ignored) {
  // Nothing ignored gives an empty string, not a heading with no items.
  if (ignored.empty()) return {};
  std::string text = "Del enlace se ignoró: ";
  for (std::size_t k = 0; k < ignored.size(); ++k) {
    const IgnoredPart& part = ignored[k];
    if (k > 0) text += "; ";
    switch (part.fault) {
      case LinkFault::unknown_key:
        text += "«" + part.name + "», que no es un dato de Rolvia";
        break;
      case LinkFault::bad_encoding:
        text += part.name + ", cuyo valor no es texto UTF-8 bien codificado";
        break;
      case LinkFault::too_long:
        text += part.name + ", de más de " + std::to_string(kBoxLength) + " caracteres";
        break;
      case LinkFault::not_an_entry:
        text += part.name + ", que no es una entrada de su lista";
        break;
      case LinkFault::not_a_decimal_sign: text += part.name + ", que no es «,» ni «.»"; break;
    }
  }
  return text + ".";
}

}  // namespace rolvia
