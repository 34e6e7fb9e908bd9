// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "session/input_link.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "texts/main_form.h"
#include "texts/page_texts.h"

namespace rolvia {
namespace {

// The ranges are written out in ASCII, so the locale has no say, and a byte of 0x80 or more is
// refused. LinkFragment therefore escapes every byte of a multi-byte UTF-8 character.
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Takes digits of either case, though LinkFragment writes capitals only; -1 marks a character that
// is no hex digit.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Works byte by byte, so the result need not be UTF-8; callers check that with Utf16Length. One
// bad escape refuses the whole text, a '+' stays a '+', and empty text decodes to an empty string
// rather than to nothing.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '%') {
      out += text[k];
      continue;
    }
    // Both digits must lie inside the text: "%4" stops here (0 + 2 >= 2), while "%41" goes on (2 <
    // 3).
    if (k + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[k + 1]);
    const int low = HexValue(text[k + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    k += 2;
  }
  return out;
}

// The length in UTF-16 code units of well-formed UTF-8, or nothing for text
// that is not: an overlong form, a surrogate, past U+10FFFF, or cut short.
std::optional<std::size_t> Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t k = 0; k < text.size();) {
    const auto lead = static_cast<unsigned char>(text[k]);
    // The count of continuation bytes after the lead, which also picks the entry of kLeadBits and
    // of kLeast below.
    std::size_t extra = 0;
    if (lead >= 0xF0) {
      extra = 3;
    } else if (lead >= 0xE0) {
      extra = 2;
    } else if (lead >= 0xC0) {
      extra = 1;
    }
    // A lone continuation byte, and leads of forms that are always overlong or too large.
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4) return std::nullopt;
    // The mask drops the lead's length marker. For "é", bytes C3 A9, 0xC3 & 0x1F is 3, and (3 <<
    // 6) | 0x29 gives 0xE9.
    constexpr std::uint32_t kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    std::uint32_t code = lead & kLeadBits[extra];
    // k + extra is the place of the character's last byte; checking it first keeps the loop below
    // from reading past the end.
    if (k + extra >= text.size()) return std::nullopt;
    for (std::size_t j = 1; j <= extra; ++j) {
      const auto next = static_cast<unsigned char>(text[k + j]);
      if ((next & 0xC0u) != 0x80u) return std::nullopt;
      code = (code << 6) | (next & 0x3Fu);
    }
    // The least code that needs each length: E0 80 80 decodes to 0, under 0x800, and is refused as
    // overlong.
    constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (code < kLeast[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
      return std::nullopt;
    }
    // Codes from U+10000 up take a surrogate pair in UTF-16.
    units += code >= 0x10000 ? 2 : 1;
    k += extra + 1;
  }
  return units;
}

// An unknown key as the notice names it: decoded where it decodes, on one
// line, short, and UTF-8 (a byte of a key that does not decode shows as ?).
std::string Shown(std::string_view key) {
  constexpr std::size_t kShownLength = 32;
  const std::optional<std::string> decoded = PercentDecoded(key);
  const bool valid = decoded && Utf16Length(*decoded);
  const std::string_view text = valid ? std::string_view(*decoded) : key;
  std::string shown;
  std::size_t characters = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool continuation = valid && (byte & 0xC0u) == 0x80u;
    // Continuation bytes are not counted, so the cut falls before a whole character. A key of
    // exactly 32 characters is shown in full; the 33rd brings the ellipsis.
    if (!continuation && ++characters > kShownLength) return shown + "…";
    // An escape such as %0A decodes to a line break, which would split the one-line notice.
    const bool control = byte < 0x20 || byte == 0x7F;
    shown += control || (!valid && byte >= 0x80) ? '?' : c;
  }
  return shown;
}

// The place of `text` among `entries`, if it is one of them.
template <typename Entries>
std::optional<std::size_t> EntryPlace(const Entries& entries, std::string_view text) {
  const auto found = std::find(entries.begin(), entries.end(), text);
  if (found == entries.end()) return std::nullopt;
  return static_cast<std::size_t>(found - entries.begin());
}

std::optional<Input> InputNamed(std::string_view key) {
  const std::optional<std::size_t> place = EntryPlace(kInputKeys, key);
  if (!place) return std::nullopt;
  // The cast holds only while kInputKeys keeps the order of Input.
  return static_cast<Input>(*place);
}

// A number written under one of the two usual formats, in `format`'s: the
// writer's decimal sign becomes `format`'s, and the other sign, its group
// separator, becomes `format`'s group separator.
std::string InFormat(std::string_view text, char written_decimal, const NumberFormat& format) {
  // One pass over the original text keeps a sign already replaced from being swapped back:
  // "1.000,5" written with ',' becomes "1,000.5" under {".", ","}.
  const char written_group = written_decimal == ',' ? '.' : ',';
  std::string out;
  for (const char c : text) {
    if (c == written_decimal) {
      out += format.decimal;
    } else if (c == written_group) {
      out += format.group;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string LinkFragment(const InputTexts& texts, const SelectionInputs& selection,
                         const NumberFormat& format) {
  std::string fragment;
  const auto add = [&fragment](std::string_view key, std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    if (!fragment.empty()) fragment += '&';
    fragment += key;
    fragment += '=';
    for (const char c : value) {
      // Unsigned, so that the shift below gives an index from 0 to 15 even for bytes of 0x80 and
      // more.
      const auto byte = static_cast<unsigned char>(c);
      if (Unreserved(byte)) {
        fragment += c;
      } else {
        fragment += '%';
        fragment += kHex[byte >> 4];
        fragment += kHex[byte & 0x0Fu];
      }
    }
  };
  for (std::size_t k = 0; k < kInputKeys.size(); ++k) {
    add(kInputKeys[k], texts[static_cast<Input>(k)]);
  }
  // An empty value is still written, as "distancia=", and reads back as an empty text, not as a
  // missing one.
  add("distancia", selection.distance);
  add("distanciaEn", selection.distance_unit == DistanceUnit::Pitches
                         ? "pasos"
                         : DistanceUnitEntries(selection.pitch_unit)[1]);
  // Place 1 is millimetres here and kilowatts in the next line; ReadLinkFragment maps the places
  // back the same way.
  add("pasoEn", kPitchUnitEntries[selection.pitch_unit == PitchUnit::Millimetres ? 1 : 0]);
  add("pmEn", kPowerUnitEntries[selection.power_unit == PowerUnit::Kilowatts ? 1 : 0]);
  add("decimal", format.decimal);
  return fragment;
}

LinkInputs ReadLinkFragment(std::string_view fragment, const NumberFormat& format) {
  LinkInputs read;
  std::vector<IgnoredPart> ignored;
  std::optional<char> written_decimal;
  while (!fragment.empty()) {
    // Without a further '&', find gives npos, and the minimum makes the rest of the fragment the
    // last part.
    const std::size_t end = std::min(fragment.find('&'), fragment.size());
    const std::string_view part = fragment.substr(0, end);
    // After the last part, end + 1 would pass the end, which remove_prefix does not allow.
    fragment.remove_prefix(std::min(end + 1, fragment.size()));
    if (part.empty()) continue;
    // Only the first '=' splits, so later ones belong to the value; a part without one is a key
    // with an empty value.
    const std::size_t equals = std::min(part.find('='), part.size());
    const std::string_view key = part.substr(0, equals);
    const std::string_view value = part.substr(std::min(equals + 1, part.size()));

    const std::optional<std::string> decoded_key = PercentDecoded(key);
    const std::optional<Input> input = decoded_key ? InputNamed(*decoded_key) : std::nullopt;
    const std::optional<std::size_t> selection_key =
        decoded_key ? EntryPlace(kLinkSelectionKeys, *decoded_key) : std::nullopt;
    if (!input && !selection_key) {
      ignored.push_back({Shown(key), LinkFault::unknown_key});
      continue;
    }
    // The table's spelling, not the link's: a key may arrive percent-encoded, and the comparisons
    // below need the plain name.
    const std::string name(input ? kInputKeys[static_cast<std::size_t>(*input)]
                                 : kLinkSelectionKeys[*selection_key]);
    std::optional<std::string> text = PercentDecoded(value);
    const std::optional<std::size_t> length = text ? Utf16Length(*text) : std::nullopt;
    // Tests for a missing length, not for zero: an empty value has length 0 and is accepted.
    if (!length) {
      ignored.push_back({name, LinkFault::bad_encoding});
    } else if (*length > static_cast<std::size_t>(kBoxLength)) {
      ignored.push_back({name, LinkFault::too_long});
    } else if (input) {
      if (ControlFor(*input).kind == ControlKind::List && !EntryPlace(ListEntries(*input), *text)) {
        ignored.push_back({name, LinkFault::not_an_entry});
      } else {
        // Only an accepted value overwrites an earlier one: "Z1=20&Z1=%FF" keeps 20 and reports
        // the second.
        read.texts[static_cast<std::size_t>(*input)] = std::move(text);
      }
    } else if (name == "distancia") {
      read.distance = std::move(text);
    } else if (name == "decimal") {
      if (*text == "," || *text == ".") {
        // Only noted here, because "decimal" may come before or after the numbers it applies to;
        // they are converted after the loop.
        written_decimal = (*text)[0];
      } else {
        ignored.push_back({name, LinkFault::not_a_decimal_sign});
      }
    } else {
      // One of the three unit lists, by its entries.
      const auto pitch = EntryPlace(kPitchUnitEntries, *text);
      const auto power = EntryPlace(kPowerUnitEntries, *text);
      // Either pitch unit's name is accepted, since "pasoEn" may not have been read yet. Both give
      // PasoUnit, and pitch_unit alone says which unit that is.
      if (name == "distanciaEn" &&
          (*text == "pasos" || *text == DistanceUnitEntries(PitchUnit::Inches)[1] ||
           *text == DistanceUnitEntries(PitchUnit::Millimetres)[1])) {
        read.distance_unit = *text == "pasos" ? DistanceUnit::Pitches : DistanceUnit::PasoUnit;
      } else if (name == "pasoEn" && pitch) {
        read.pitch_unit = *pitch == 1 ? PitchUnit::Millimetres : PitchUnit::Inches;
      } else if (name == "pmEn" && power) {
        read.power_unit = *power == 1 ? PowerUnit::Kilowatts : PowerUnit::Hp;
      } else {
        ignored.push_back({name, LinkFault::not_an_entry});
      }
    }
  }
  // The numbers as this format writes them, once the link has said how it wrote its own.
  if (written_decimal && std::string(1, *written_decimal) != format.decimal) {
    for (std::size_t k = 0; k < read.texts.size(); ++k) {
      // List entries are words matched exactly, so their commas and points must stay; inputs the
      // link did not give stay empty.
      if (read.texts[k] && ControlFor(static_cast<Input>(k)).kind != ControlKind::List) {
        read.texts[k] = InFormat(*read.texts[k], *written_decimal, format);
      }
    }
    if (read.distance) read.distance = InFormat(*read.distance, *written_decimal, format);
  }
  read.notice = LinkNotice(ignored);
  return read;
}

}  // namespace rolvia
