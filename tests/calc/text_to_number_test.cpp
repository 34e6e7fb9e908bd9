// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/text_to_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calc/calc_error.h"

namespace rolvia {
namespace {

const NumberFormat kFullStop{".", ","};
const NumberFormat kComma{",", "."};
const NumberFormat kCommaNbsp{",", "\u00A0"};
const NumberFormat kCommaSpace{",", " "};

struct NumberCase {
  std::string text;
  NumberFormat format;
  double expected;
};

struct MismatchCase {
  std::string text;
  NumberFormat format;
};

// Control characters show as \x0a, so that a newline in a text stays visible.
std::string Describe(const std::string& text, const NumberFormat& format) {
  std::string shown;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      shown += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
    } else {
      shown += c;
    }
  }
  return "text \"" + shown + "\" under decimal \"" + format.decimal + "\", group \"" +
         format.group + "\"";
}

TEST(StrictNumber, ReadsNumbersInTheUsersFormat) {
  const std::vector<NumberCase> cases = {
      {"20", kFullStop, 20},
      {"  20 ", kFullStop, 20},
      {"\t20\t", kFullStop, 20},
      {"-3.5", kFullStop, -3.5},
      {"+4", kFullStop, 4},
      {".5", kFullStop, 0.5},
      {"5.", kFullStop, 5},
      {"007", kFullStop, 7},
      {"1e3", kFullStop, 1000},
      {"2.5E-2", kFullStop, 0.025},
      {"1,234.5", kFullStop, 1234.5},
      {"12,345,678", kFullStop, 12345678},
      {"1234567", kFullStop, 1234567},
      {"1e-400", kFullStop, 0},
      {"0,5", kComma, 0.5},
      {",5", kComma, 0.5},
      {"5,", kComma, 5},
      {"1.000,25", kComma, 1000.25},
      {"12.345.678", kComma, 12345678},
      {"-1.000", kComma, -1000},
      {"1,5e2", kComma, 150},
      {"1\u00A0000,5", kCommaNbsp, 1000.5},
      {"1 000", kCommaSpace, 1000},
      {"1 ", kCommaSpace, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.text, c.format));
    EXPECT_EQ(StrictNumber(c.text, c.format), c.expected);
  }
}

TEST(StrictNumber, RefusesWhatIsNotOneWholeNumber) {
  const std::vector<MismatchCase> cases = {
      {"", kFullStop},           {" ", kFullStop},     {"abc", kFullStop},
      {"20 dientes", kFullStop}, {"1 2", kFullStop},   {"inf", kFullStop},
      {"nan", kFullStop},        {"0x10", kFullStop},  {".", kFullStop},
      {"-", kFullStop},          {"e5", kFullStop},    {"1e", kFullStop},
      {"1e+", kFullStop},        {"--1", kFullStop},   {"1.2.3", kFullStop},
      {"- 1", kFullStop},        {"1,5", kFullStop},   {"1,2345", kFullStop},
      {"12345,678", kFullStop},  {",5", kFullStop},    {"0.5", kComma},
      {"1.5", kComma},           {"1.00", kComma},     {"1000.000", kComma},
      {"0.500", kComma},         {"1.000.00", kComma}, {"1 000,5", kCommaNbsp},
      {"12 34", kCommaSpace},    {"٣", kFullStop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.text, c.format));
    try {
      StrictNumber(c.text, c.format);
      ADD_FAILURE() << "read as a number";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.kind(), CalcErrorKind::TypeMismatch);
    }
  }
}

// The edges of each part of the strict grammar: for every set of characters
// it accepts, the character just below and just above it in the code
// table, and each part at its shortest, longest and misplaced. Each text is
// handed in as the start of a longer one that goes on with a digit, as a
// box's text reaches the calculation as a view, so a read past its end
// would change the verdict.
TEST(StrictNumber, ReadsEachPartOfTheGrammarUpToItsEdges) {
  using Outcome = std::variant<double, CalcErrorKind>;
  constexpr auto kMismatch = CalcErrorKind::TypeMismatch;
  constexpr auto kOverflow = CalcErrorKind::Overflow;
  struct Case {
    std::string text;
    NumberFormat format;
    Outcome expected;
  };
  const std::string zeros(500, '0');
  const std::vector<Case> cases = {
      // Digits, '0' to '9', between '/' and ':'.
      {"0", kFullStop, 0.0},
      {"9", kFullStop, 9.0},
      {"90.09", kFullStop, 90.09},
      {"1/2", kFullStop, kMismatch},
      {"/1", kFullStop, kMismatch},
      {"1:2", kFullStop, kMismatch},
      {"1:", kFullStop, kMismatch},
      {"1.5:", kFullStop, kMismatch},
      {"1e1:", kFullStop, kMismatch},
      {"1,23:", kComma, kMismatch},
      // Blanks, the tab (between backspace and newline) and the space
      // (between unit separator and '!'), before and after the number.
      {"\t 7 \t", kFullStop, 7.0},
      {"\b7", kFullStop, kMismatch},
      {"7\b", kFullStop, kMismatch},
      {"\n7", kFullStop, kMismatch},
      {"7\n", kFullStop, kMismatch},
      {"\v7", kFullStop, kMismatch},
      {"\f7", kFullStop, kMismatch},
      {"7\r", kFullStop, kMismatch},
      {"\x1f"
       "7",
       kFullStop, kMismatch},
      {"7\x1f", kFullStop, kMismatch},
      {"!7", kFullStop, kMismatch},
      {"7!", kFullStop, kMismatch},
      // Signs, '+' (between '*' and ',') and '-' (between ',' and '.').
      {"+7", kComma, 7.0},
      {"-7", kComma, -7.0},
      {"*7", kFullStop, kMismatch},
      {"7+", kFullStop, kMismatch},
      {"7-", kComma, kMismatch},
      {"+-7", kFullStop, kMismatch},
      {"-+7", kFullStop, kMismatch},
      // A sign is an exponent's only after an e or E (between 'd'/'f', 'D'/'F').
      {"5-1", kFullStop, kMismatch},
      {"1+5", kFullStop, kMismatch},
      {"5-1", kComma, kMismatch},
      {"1+5", kComma, kMismatch},
      {"1e+5", kFullStop, 1e5},
      {"1E-5", kFullStop, 1e-5},
      {"-1,5e-1", kComma, -0.15},
      {"+,5E+1", kComma, 5.0},
      {"1.000e3", kComma, 1e6},
      {"1,000e3", kFullStop, 1e6},
      {"1d5", kFullStop, kMismatch},
      {"1f5", kFullStop, kMismatch},
      {"1D5", kComma, kMismatch},
      {"1F5", kComma, kMismatch},
      {"1e--5", kFullStop, kMismatch},
      {"1e+-5", kComma, kMismatch},
      {"1e5e5", kFullStop, kMismatch},
      {"1e5.5", kFullStop, kMismatch},
      {"1e5,5", kComma, kMismatch},
      {"1e 5", kFullStop, kMismatch},
      {"1 e5", kFullStop, kMismatch},
      {".e5", kFullStop, kMismatch},
      {",e5", kComma, kMismatch},
      // The decimal separator: '.' lies between '-' and '/', ',' between '+' and '-'.
      {"1.5", kFullStop, 1.5},
      {"1,5", kComma, 1.5},
      {"1/5", kFullStop, kMismatch},
      {"1-5", kComma, kMismatch},
      {"1.,23", kComma, kMismatch},
      {"1..5", kFullStop, kMismatch},
      {",5", kComma, 0.5},
      // Groups: a first group of one to three digits, not starting with 0,
      // then whole groups of three, never a group with no digit before it.
      {"123,456", kFullStop, 123456.0},
      {"999.999,5", kComma, 999999.5},
      {"1,234.", kFullStop, 1234.0},
      {"1234,567", kFullStop, kMismatch},
      {"012,345", kFullStop, kMismatch},
      {"0,123", kFullStop, kMismatch},
      {",234", kFullStop, kMismatch},
      {",234.5", kFullStop, kMismatch},
      {".500", kComma, kMismatch},
      {".5", kComma, kMismatch},
      {"-.500", kComma, kMismatch},
      {"1,.23", kFullStop, kMismatch},
      {"1,,234", kFullStop, kMismatch},
      {"1,234,", kFullStop, kMismatch},
      {"1,234,5", kFullStop, kMismatch},
      {"1,23", kFullStop, kMismatch},
      {"1,", kFullStop, kMismatch},
      {"1.", kComma, kMismatch},
      {"1+234", kFullStop, kMismatch},
      {"1-234", kFullStop, kMismatch},
      {"1/234", kComma, kMismatch},
      {"1-234", kComma, kMismatch},
      // Beyond the double's range: too large overflows, too small reads as
      // a zero of the number's sign, however many zeros lead the digits.
      {".5e400", kFullStop, kOverflow},
      {"-,5e400", kComma, kOverflow},
      {"0.1e309", kFullStop, 1e308},
      {"10e308", kFullStop, kOverflow},
      {"0." + zeros + "1e900", kFullStop, kOverflow},
      {"1e-400", kFullStop, 0.0},
      {"-1e-400", kFullStop, -0.0},
      {"-1,5e-400", kComma, -0.0},
      {zeros + "1e-400", kFullStop, 0.0},
      {"-" + zeros + "1e-400", kFullStop, -0.0},
      {"0." + zeros + "1e100", kFullStop, 0.0},
      {"1" + zeros + "e-400", kFullStop, 1e100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.text.substr(0, 40), c.format));
    const std::string longer = c.text + "9";
    const std::string_view text = std::string_view(longer).substr(0, c.text.size());
    if (const double* expected = std::get_if<double>(&c.expected)) {
      double read = 0;
      EXPECT_NO_THROW(read = StrictNumber(text, c.format));
      EXPECT_EQ(read, *expected);
      EXPECT_EQ(std::signbit(read), std::signbit(*expected));
    } else {
      try {
        StrictNumber(text, c.format);
        ADD_FAILURE() << "read as a number";
      } catch (const CalcError& e) {
        // By name, "Overflow", rather than as the kind's bytes.
        EXPECT_STREQ(e.what(), CalcError(std::get<CalcErrorKind>(c.expected)).what());
      }
    }
  }
}

TEST(LeadingNumber, ReadsTheLeadingNumberWithAFullStop) {
  const std::vector<std::pair<std::string, double>> cases = {
      {"", 0},      {"abc", 0},         {",", 0},        {"-", 0},       {".", 0},
      {"0x1A", 0},  {"20 dientes", 20}, {"-3.5e1", -35}, {".5", 0.5},    {"+.5", 0.5},
      {"1/2", 1},   {"0,5", 0},         {"1,000", 1},    {"1 2", 1},     {"  7", 7},
      {"\t-4", -4}, {"2e", 2},          {"2e+", 2},      {"2e3x", 2000}, {"1e-400", 0},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE("text \"" + text + "\"");
    EXPECT_EQ(LeadingNumber(text), expected);
  }
}

// A decimal pitch: either decimal mark, no grouping, anything after the
// number ignored unless it would make the pitch read as a plausible wrong
// number.
TEST(PitchNumber, ReadsAPitchInEitherNotation) {
  const std::vector<NumberCase> cases = {
      {".5", kFullStop, 0.5},    {".5", kComma, 0.5},       {"0,625", kComma, 0.625},
      {"0.625", kComma, 0.625},  {".500", kComma, 0.5},     {"1 pulg", kFullStop, 1},
      {"1 pulg", kComma, 1},     {" 1", kFullStop, 1},      {"1.", kFullStop, 1},
      {"1,", kComma, 1},         {"1,", kFullStop, 1},      {"1.000", kComma, 1},
      {"2,5 pulg", kComma, 2.5}, {"1e1", kFullStop, 10},    {"1.5x2", kFullStop, 1.5},
      {"+.5", kFullStop, 0.5},   {"1,5", kCommaSpace, 1.5}, {"3\"", kFullStop, 3},
      {"1-2", kFullStop, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.text, c.format));
    EXPECT_EQ(PitchNumber(c.text, c.format), c.expected);
  }
}

TEST(PitchNumber, RefusesWhatIsNoPitch) {
  struct Case {
    std::string text;
    NumberFormat format;
    CalcErrorKind kind;
  };
  const std::vector<Case> cases = {
      {"", kFullStop, CalcErrorKind::TypeMismatch},
      {"", kComma, CalcErrorKind::TypeMismatch},
      {"abc", kFullStop, CalcErrorKind::TypeMismatch},
      {"pulg 1", kComma, CalcErrorKind::TypeMismatch},
      {",5", kFullStop, CalcErrorKind::TypeMismatch},
      {"1,5", kFullStop, CalcErrorKind::TypeMismatch},
      {"1.5.2", kFullStop, CalcErrorKind::TypeMismatch},
      {"1,5,2", kComma, CalcErrorKind::TypeMismatch},
      {"1.5,2", kComma, CalcErrorKind::TypeMismatch},
      {"1.000,5", kComma, CalcErrorKind::TypeMismatch},
      {"1e2/3", kFullStop, CalcErrorKind::TypeMismatch},
      {"0", kFullStop, CalcErrorKind::InvalidArgument},
      {"0", kComma, CalcErrorKind::InvalidArgument},
      {"-1", kFullStop, CalcErrorKind::InvalidArgument},
      {"-1", kComma, CalcErrorKind::InvalidArgument},
      {"-0,5", kComma, CalcErrorKind::InvalidArgument},
      {"0 pulg", kFullStop, CalcErrorKind::InvalidArgument},
      {"1e-400", kFullStop, CalcErrorKind::InvalidArgument},
      {"1e400", kFullStop, CalcErrorKind::Overflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.text, c.format));
    try {
      PitchNumber(c.text, c.format);
      ADD_FAILURE() << "read as a pitch";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.kind(), c.kind);
    }
  }
}

// Fractions as designers and catalogues write pitches: a/b, a whole
// number and a/b after blanks or a hyphen, and the fraction characters.
TEST(PitchNumber, ReadsFractions) {
  const std::string nine_hundred(400, '9');
  const std::vector<NumberCase> cases = {
      {"3/4", kFullStop, 0.75},
      {"3/4", kComma, 0.75},
      {"5/8", kFullStop, 0.625},
      {"+3/4", kFullStop, 0.75},
      {"03/04", kFullStop, 0.75},
      {"7/4", kFullStop, 1.75},
      {"1/3", kFullStop, 1.0 / 3},
      {"1 1/4", kFullStop, 1.25},
      {"1-1/4", kComma, 1.25},
      {"1\t1/4", kFullStop, 1.25},
      {"1  1/4", kFullStop, 1.25},
      {"1\u00A01/4", kComma, 1.25},
      {"1\u202F1/4", kComma, 1.25},
      {"2 3/8", kFullStop, 2.375},
      {"1 5/4", kFullStop, 2.25},
      {"0 1/4", kFullStop, 0.25},
      {"\u00BD", kFullStop, 0.5},
      {"\u00BC", kFullStop, 0.25},
      {"\u00BE", kComma, 0.75},
      {"\u215B", kFullStop, 0.125},
      {"\u215C", kFullStop, 0.375},
      {"\u215D", kFullStop, 0.625},
      {"\u215E", kFullStop, 0.875},
      {"1\u00BC", kFullStop, 1.25},
      {"1 \u00BC", kComma, 1.25},
      {"1\u00A0\u00BD", kComma, 1.5},
      {"+1\u00BD", kComma, 1.5},
      // What follows is ignored as before, unless it is a fraction.
      {"5/8 pulg", kFullStop, 0.625},
      {"1 1/4 pulg", kComma, 1.25},
      {"\u215D pulg", kComma, 0.625},
      {"3/4 5", kFullStop, 0.75},
      {"1 2", kFullStop, 1},
      {"1-2", kFullStop, 1},
      {"1 -", kFullStop, 1},
      {" \u00A03/4", kFullStop, 0.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.text, c.format));
    EXPECT_EQ(PitchNumber(c.text, c.format), c.expected);
  }
}

TEST(PitchNumber, RefusesWhatWouldReadAsAnotherPitch) {
  struct Case {
    std::string text;
    NumberFormat format;
    CalcErrorKind kind;
  };
  constexpr auto kMismatch = CalcErrorKind::TypeMismatch;
  constexpr auto kNotPositive = CalcErrorKind::InvalidArgument;
  const std::vector<Case> cases = {
      // A slash without a fraction around it.
      {"3/", kFullStop, kMismatch},
      {"3/0", kFullStop, kMismatch},
      {"3/00", kComma, kMismatch},
      {"3 /4", kFullStop, kMismatch},
      {"3\u00A0/4", kComma, kMismatch},
      {"3/ 4", kFullStop, kMismatch},
      {"3/-4", kFullStop, kMismatch},
      {"3/+4", kFullStop, kMismatch},
      {"/4", kFullStop, kMismatch},
      {"1 1/", kFullStop, kMismatch},
      {"1 1/0", kFullStop, kMismatch},
      {"1-1/0", kFullStop, kMismatch},
      // A slash or a fraction after the pitch, right after it or after
      // blanks, a hyphen or digits.
      {"0.75/1", kFullStop, kMismatch},
      {"0,75/1", kComma, kMismatch},
      {"1./2", kFullStop, kMismatch},
      {"3/4/5", kFullStop, kMismatch},
      {"1 1/4/2", kFullStop, kMismatch},
      {"1.5 1/4", kFullStop, kMismatch},
      {"1,5 1/4", kComma, kMismatch},
      {"1.5-1/4", kFullStop, kMismatch},
      {"1 - 1/4", kFullStop, kMismatch},
      {"1- 1/4", kFullStop, kMismatch},
      {"1 -1/4", kFullStop, kMismatch},
      {"1-/4", kFullStop, kMismatch},
      {"1.5\u00BC", kFullStop, kMismatch},
      {"1.5 \u00BC", kFullStop, kMismatch},
      {"1-\u00BC", kFullStop, kMismatch},
      {"1 1/4 \u00BC", kFullStop, kMismatch},
      {"\u00BE\u00BC", kFullStop, kMismatch},
      {"\u00BE/4", kFullStop, kMismatch},
      {"1e2 1/4", kFullStop, kMismatch},
      // Fraction characters and slashes a pitch does not take.
      {"\u2153", kFullStop, kMismatch},
      {"1\u2153", kFullStop, kMismatch},
      {"1 \u2155", kFullStop, kMismatch},
      {"1\u215F4", kFullStop, kMismatch},
      {"1\u2189", kFullStop, kMismatch},
      {"3\u20444", kFullStop, kMismatch},
      {"3\u22154", kFullStop, kMismatch},
      // A decimal mark with a digit after the fraction.
      {"3/4.5", kFullStop, kMismatch},
      {"3/4,5", kFullStop, kMismatch},
      {"3/4,5", kComma, kMismatch},
      {"1 1/4.5", kComma, kMismatch},
      // A sign only at the start, for the whole value.
      {"- 3/4", kFullStop, kMismatch},
      {"-3/4", kFullStop, kNotPositive},
      {"-1 1/4", kComma, kNotPositive},
      {"-\u00BE", kFullStop, kNotPositive},
      {"0/4", kFullStop, kNotPositive},
      {"0 0/4", kFullStop, kNotPositive},
      {"1/" + std::string(400, '9'), kFullStop, CalcErrorKind::Overflow},
      {std::string(400, '9') + "/1", kFullStop, CalcErrorKind::Overflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.text, c.format));
    try {
      PitchNumber(c.text, c.format);
      ADD_FAILURE() << "read as a pitch";
    } catch (const CalcError& e) {
      EXPECT_STREQ(e.what(), CalcError(c.kind).what());
    }
  }
}

TEST(TextToNumber, ValuesBeyondTheDoubleRangeOverflow) {
  const std::vector<std::string> texts = {"1e400", "-1e400", std::string(400, '9'),
                                          "1" + std::string(1'000'000, '0')};
  for (const auto& text : texts) {
    SCOPED_TRACE("text of " + std::to_string(text.size()) + " chars: " + text.substr(0, 12));
    try {
      StrictNumber(text, kFullStop);
      ADD_FAILURE() << "StrictNumber read it";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.kind(), CalcErrorKind::Overflow);
    }
    try {
      LeadingNumber(text);
      ADD_FAILURE() << "LeadingNumber read it";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.kind(), CalcErrorKind::Overflow);
    }
  }
}

TEST(TextToNumber, ReadsMegabyteTexts) {
  const std::string zeros(1'000'000, '0');
  EXPECT_EQ(StrictNumber(zeros + "1", kFullStop), 1);
  EXPECT_EQ(StrictNumber("0." + zeros + "1e1000001", kFullStop), 1);
  EXPECT_EQ(StrictNumber("7" + std::string(1'000'000, ' '), kFullStop), 7);
  EXPECT_EQ(LeadingNumber("3.5" + std::string(1'000'000, 'x')), 3.5);
  EXPECT_EQ(LeadingNumber("0." + zeros + "1"), 0);
  // Exponents with more digits than any integer type holds.
  EXPECT_EQ(StrictNumber("1e-" + zeros + "9", kFullStop), 1e-9);
  EXPECT_EQ(StrictNumber("1e-9" + zeros, kFullStop), 0);
  EXPECT_THROW(LeadingNumber("1e9" + zeros), CalcError);
}

}  // namespace
}  // namespace rolvia
