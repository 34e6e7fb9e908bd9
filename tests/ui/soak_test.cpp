// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Drives frm_Rolvia through real clicks on "Cacular" with a few thousand
// generated inputs from a fixed seed. After each click every result label
// must read what the drive's formulas give for the same texts and factor,
// worked out here again from the documented rules, apart from the program's
// calculation; a message must have appeared exactly when those rules stop
// at a step, and the window must still answer.

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calc/drive_state.h"
#include "calc/number_format.h"
#include "calc/result_line.h"
#include "calc/service_factor.h"
#include "tests/fixture.h"
#include "tests/ui/modal.h"
#include "ui/main_window.h"

using rolvia::DriveState;
using rolvia::MainWindow;
using rolvia::NumberFormat;
using rolvia::ResultLabel;

namespace {

// Texts a person might type or paste, built from pieces of numbers, blanks,
// signs, exponents, both formats' separators, control characters and
// non-Latin letters; now and then a megabyte of digits.
class TextMaker {
 public:
  explicit TextMaker(std::uint32_t seed) : random_(seed) {}

  std::string box() {
    if (chance(400)) return std::string(1'000'000, pick({"7", "0", " "})[0]);
    const std::size_t kind = below(20);
    if (kind < 16) return pick(kOrdinary);
    if (kind < 18) return pick(kTricky);
    std::string text;
    const std::size_t pieces = below(6);
    for (std::size_t k = 0; k < pieces; ++k) text += pick(chance(2) ? kTricky : kPieces);
    return text;
  }

  std::string list(const std::vector<std::string>& entries, const std::string& prompt) {
    if (chance(3) || chance(2)) {
      std::string entry = entries[below(entries.size())];
      // Typed otherwise: in capitals, or with blanks around it.
      if (chance(4)) {
        for (char& c : entry) {
          if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
      } else if (chance(4)) {
        entry = " " + entry + "\t";
      }
      return entry;
    }
    if (chance(3)) return prompt;
    return box();
  }

 private:
  bool chance(std::size_t one_in) { return below(one_in) == 0; }
  std::size_t below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }
  std::string pick(const std::vector<std::string>& from) { return from[below(from.size())]; }

  // clang-format off
  const std::vector<std::string> kOrdinary = {
      "750", "325", "5", "20", "875", "250", "17", "1", "930", "300", "15", "2", "40", "1000"};
  const std::vector<std::string> kTricky = {
      ".5", "0", "-3.5", "1e3", "0,5", "1.000,25", "12,345,678", "-1,000", "1e6", "1e400",
      "1e-400", "4503599627370497", "32767.5", "0.0001", "99999999999999999999", "-0",
      "+.5E-3", " 20 ", "-20", "1e-9", "3/4", "5/8 pulg", "1 1/4", "1-1/4", "1\u00BC",
      "\u215D", "0/4", "3/0", "-3/4", "1.5 1/4", "19,5", "2.5"};
  const std::vector<std::string> kPieces = {
      " ", "\t", "+", "-", "e", "E", "e+", "e-308", ".", ",", "\u00A0", "\u202F", "\x01", "\n",
      "\r", "\x7f", "\u0663", "中文", "Ω", "ñ", "🚲", "dientes", "x", "/", "inf", "nan"};
  // clang-format on
  std::mt19937 random_;
};

// The offscreen platform warns each time a message box sizes itself; a few
// thousand of those would bury the test's own output.
QtMessageHandler previous_handler = nullptr;
void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains("propagateSizeHints")) return;
  previous_handler(type, context, text);
}

// The calculation again, from its rules as documented, with nothing of the
// program's own: each reading, each checked operation and each line.
class Reference {
 public:
  struct Stopped {};  // a step fails: no line, and no later step

  explicit Reference(NumberFormat format) : f_(std::move(format)) {}

  // The lines, in step order, and the record afterwards; `stopped` when a
  // step failed, with the lines and fields before it standing.
  struct Outcome {
    std::vector<std::pair<ResultLabel, std::string>> lines;
    DriveState state;
    bool stopped = false;
  };

  Outcome Run(const std::array<std::string, 7>& texts, DriveState state) const {
    Outcome out;
    try {
      Steps(texts, state, out);
    } catch (const Stopped&) {
      out.stopped = true;
    }
    out.state = state;
    return out;
  }

 private:
  static bool Digit(char c) { return c >= '0' && c <= '9'; }
  static bool Blank(char c) { return c == ' ' || c == '\t'; }

  // A result that is not a finite double stops the step.
  static double Ok(double value) {
    if (!std::isfinite(value)) throw Stopped{};
    return value;
  }

  // The digits taken so far, as a double; beyond the double range it stops.
  static double Value(bool negative, const std::string& whole, const std::string& fraction,
                      long long exponent) {
    std::string text = (negative ? "-" : "") + (whole.empty() ? "0" : whole) + "." +
                       (fraction.empty() ? "0" : fraction) + "e" + std::to_string(exponent);
    // Read as C reads it, whatever the process's locale.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return Ok(strtod_l(text.c_str(), nullptr, c));
  }

  // [e|E [+|-] digits] at `at`, taken only with its digits.
  static long long Exponent(std::string_view t, std::size_t& at) {
    std::size_t k = at;
    if (k >= t.size() || (t[k] != 'e' && t[k] != 'E')) return 0;
    ++k;
    bool negative = false;
    if (k < t.size() && (t[k] == '+' || t[k] == '-')) negative = t[k++] == '-';
    if (k >= t.size() || !Digit(t[k])) return 0;
    long long value = 0;
    for (; k < t.size() && Digit(t[k]); ++k)
      value = std::min(value * 10 + (t[k] - '0'), 1000000000LL);
    at = k;
    return negative ? -value : value;
  }

  static std::string Run(std::string_view t, std::size_t& at) {
    const std::size_t start = at;
    while (at < t.size() && Digit(t[at])) ++at;
    return std::string(t.substr(start, at - start));
  }

  static bool Sign(std::string_view t, std::size_t& at) {
    if (at < t.size() && (t[at] == '+' || t[at] == '-')) return t[at++] == '-';
    return false;
  }

  // The whole text as a number in the user's format, blanks around it.
  double Strict(std::string_view t) const {
    std::size_t at = 0;
    while (at < t.size() && Blank(t[at])) ++at;
    const bool negative = Sign(t, at);
    std::string whole = Run(t, at);
    // Grouped: a first group of one to three digits, not starting with 0,
    // then whole groups of three.
    const std::string& g = f_.group;
    if (!g.empty() && g != f_.decimal && !whole.empty() && whole.size() <= 3 && whole[0] != '0') {
      while (t.substr(at, g.size()) == g) {
        std::size_t k = at + g.size();
        const std::string group = Run(t, k);
        if (group.size() != 3) break;
        whole += group;
        at = k;
      }
    }
    std::string fraction;
    if (t.substr(at, f_.decimal.size()) == f_.decimal) {
      at += f_.decimal.size();
      fraction = Run(t, at);
    }
    if (whole.empty() && fraction.empty()) throw Stopped{};
    const long long exponent = Exponent(t, at);
    while (at < t.size() && Blank(t[at])) ++at;
    if (at != t.size()) throw Stopped{};
    return Value(negative, whole, fraction, exponent);
  }

  // The number at the start, with a full stop for its point; 0 for none.
  static double Leading(std::string_view t) {
    std::size_t at = 0;
    while (at < t.size() && Blank(t[at])) ++at;
    const bool negative = Sign(t, at);
    const std::string whole = Run(t, at);
    std::string fraction;
    if (at < t.size() && t[at] == '.') {
      ++at;
      fraction = Run(t, at);
    }
    if (whole.empty() && fraction.empty()) return 0;
    return Value(negative, whole, fraction, Exponent(t, at));
  }

  static bool PitchBlank(std::string_view t, std::size_t at, std::size_t& width) {
    if (at < t.size() && Blank(t[at])) return (width = 1);
    for (std::string_view space : {"\u00A0", "\u202F"}) {
      if (t.substr(at, space.size()) == space) return (width = space.size());
    }
    return false;
  }
  static void SkipPitchBlanks(std::string_view t, std::size_t& at) {
    for (std::size_t width = 0; PitchBlank(t, at, width);) at += width;
  }
  // ½ ¼ ¾ ⅛ ⅜ ⅝ ⅞ at `at`: its value, and its length in bytes.
  static std::optional<std::pair<double, std::size_t>> Vulgar(std::string_view t, std::size_t at) {
    static const std::pair<std::string_view, double> kVulgar[] = {
        {"\u00BD", 0.5},   {"\u00BC", 0.25},  {"\u00BE", 0.75}, {"\u215B", 0.125},
        {"\u215C", 0.375}, {"\u215D", 0.625}, {"\u215E", 0.875}};
    for (const auto& [mark, value] : kVulgar) {
      if (t.substr(at, mark.size()) == mark) return std::pair{value, mark.size()};
    }
    return std::nullopt;
  }
  static double Plain(const std::string& digits) { return Value(false, digits, "", 0); }

  // A pitch as designers write it: a decimal number with the full stop or
  // the user's separator for its point; a/b; a whole number and a/b after
  // blanks or a hyphen; a fraction character, alone or after a whole number.
  // What follows is ignored, unless a mark and a digit, or a slash or a
  // fraction character after blanks, hyphens or digits, would make it read
  // as another number. Above 0.
  double Pitch(std::string_view t) const {
    std::size_t at = 0;
    SkipPitchBlanks(t, at);
    const bool negative = Sign(t, at);
    const std::size_t start = at;
    const std::string whole = Run(t, at);
    double value = 0;
    std::size_t k = at;
    const auto fraction_at = [&](std::size_t from, double& fraction, std::size_t& end) {
      std::size_t j = from;
      const std::string a = Run(t, j);
      if (a.empty() || j >= t.size() || t[j] != '/') return false;
      ++j;
      const std::string b = Run(t, j);
      if (b.empty() || Plain(b) == 0) throw Stopped{};
      fraction = Ok(Plain(a) / Plain(b));
      end = j;
      return true;
    };
    double fraction = 0;
    std::size_t end = 0;
    std::size_t gap = k;
    SkipPitchBlanks(t, gap);
    const bool spaced = gap > k;
    if (!whole.empty() && fraction_at(start, fraction, end)) {
      value = fraction;
      at = end;
    } else if (!whole.empty() && (spaced || (k < t.size() && t[k] == '-')) &&
               fraction_at(spaced ? gap : k + 1, fraction, end)) {
      value = Ok(Plain(whole) + fraction);
      at = end;
    } else if (const auto vulgar = Vulgar(t, whole.empty() ? start : gap)) {
      value = Ok((whole.empty() ? 0 : Plain(whole)) + vulgar->first);
      at = (whole.empty() ? start : gap) + vulgar->second;
    } else {
      at = start;
      const std::string digits = Run(t, at);
      std::string decimals;
      if (at < t.size() && t[at] == '.') {
        ++at;
        decimals = Run(t, at);
      } else if (t.substr(at, f_.decimal.size()) == f_.decimal) {
        at += f_.decimal.size();
        decimals = Run(t, at);
      }
      if (digits.empty() && decimals.empty()) throw Stopped{};
      const long long exponent = Exponent(t, at);
      value = Value(false, digits, decimals, exponent);
    }
    for (const std::string& mark : {std::string("."), std::string(","), f_.decimal}) {
      if (t.substr(at, mark.size()) == mark && at + mark.size() < t.size() &&
          Digit(t[at + mark.size()])) {
        throw Stopped{};
      }
    }
    // Blanks, a hyphen and blanks, then digits: a slash or a fraction
    // character after any of them would have been part of the number.
    SkipPitchBlanks(t, at);
    if (at < t.size() && t[at] == '-') {
      ++at;
      SkipPitchBlanks(t, at);
    }
    Run(t, at);
    if ((at < t.size() && t[at] == '/') || Vulgar(t, at)) throw Stopped{};
    const double pitch = negative ? -value : value;
    if (!(pitch > 0)) throw Stopped{};
    return pitch;
  }

  // The nearest whole number, halves to the even one, within a range.
  static double Nearest(double value, double lowest, double highest) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= lowest && rounded <= highest)) throw Stopped{};
    return rounded;
  }

  // Two decimals: fifteen significant digits, as a person reads the double,
  // rounded half away from zero, with no minus sign on a zero.
  std::string Two(double value) const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string text(buffer);
    const std::string digits = text.substr(0, 1) + text.substr(2, 14);
    const int point = std::atoi(text.c_str() + text.find('e') + 1) + 1;  // digits before the point
    const auto places = static_cast<std::size_t>(std::abs(point));
    std::string whole;
    std::string fraction;
    if (point > 0) {
      whole = digits.substr(0, std::min<std::size_t>(places, 15));
      if (places > 15) whole += std::string(places - 15, '0');
      fraction = places < 15 ? digits.substr(places) : "";
    } else {
      whole = "0";
      fraction = std::string(places, '0') + digits;
    }
    fraction += "000";
    std::string kept = whole + fraction.substr(0, 2);
    if (fraction[2] >= '5') {
      std::size_t k = kept.size();
      while (k > 0 && kept[k - 1] == '9') kept[--k] = '0';
      if (k == 0) {
        kept.insert(kept.begin(), '1');
      } else {
        ++kept[k - 1];
      }
    }
    whole = kept.substr(0, kept.size() - 2);
    while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
    const bool zero = whole == "0" && kept.substr(kept.size() - 2) == "00";
    return (value < 0 && !zero ? "-" : "") + whole + f_.decimal + kept.substr(kept.size() - 2);
  }

  // A list's text as it is compared: without the blanks around it, in lower
  // case, the Latin-1 vowels without their accents (ñ stays ñ).
  static std::string Folded(std::string_view t) {
    static const std::pair<std::string_view, char> kAccented[] = {
        {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"à", 'a'},
        {"è", 'e'}, {"ì", 'i'}, {"ò", 'o'}, {"ù", 'u'}, {"â", 'a'}, {"ê", 'e'}, {"î", 'i'},
        {"ô", 'o'}, {"û", 'u'}, {"ä", 'a'}, {"ë", 'e'}, {"ï", 'i'}, {"ö", 'o'}, {"Á", 'a'},
        {"É", 'e'}, {"Í", 'i'}, {"Ó", 'o'}, {"Ú", 'u'}, {"Ü", 'u'}, {"À", 'a'}, {"È", 'e'},
        {"Ì", 'i'}, {"Ò", 'o'}, {"Ù", 'u'}, {"Â", 'a'}, {"Ê", 'e'}, {"Î", 'i'}, {"Ô", 'o'},
        {"Û", 'u'}, {"Ä", 'a'}, {"Ë", 'e'}, {"Ï", 'i'}, {"Ö", 'o'}};
    auto blank_at = [&](std::size_t at) -> std::size_t {
      if (at < t.size() && Blank(t[at])) return 1;
      return t.substr(at, 2) == "\u00A0" ? 2 : 0;
    };
    std::size_t first = 0;
    while (std::size_t w = blank_at(first)) first += w;
    std::size_t last = t.size();
    while (last > first) {
      if (Blank(t[last - 1])) {
        --last;
      } else if (last - first >= 2 && t.substr(last - 2, 2) == "\u00A0") {
        last -= 2;
      } else {
        break;
      }
    }
    std::string folded;
    for (std::size_t at = first; at < last;) {
      bool done = false;
      for (const auto& [accented, plain] : kAccented) {
        if (t.substr(at, accented.size()) == accented) {
          folded += plain;
          at += accented.size();
          done = true;
          break;
        }
      }
      if (done) continue;
      if (t.substr(at, 2) == "Ñ") {
        folded += "ñ";
        at += 2;
        continue;
      }
      const char c = t[at++];
      folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return folded;
  }

  void Steps(const std::array<std::string, 7>& in, DriveState& s, Outcome& out) const {
    auto line = [&](ResultLabel label, const std::string& text) {
      out.lines.emplace_back(label, text);
    };
    // 1: the service factor, from the two lists' texts as they show, but
    // for case, accents and the blanks around them, written as a person
    // writes it.
    struct Factor {
      const char* load;
      const char* driver;
      double value;
      const char* written;  // # for the decimal separator
    };
    static constexpr Factor kFactors[] = {
        {"Ligera", "Impulsor Hidráulico", 1.0, "1"},
        {"Ligera", "Motor Electrico", 1.0, "1"},
        {"Ligera", "Motor de Combustion", 1.2, "1#2"},
        {"Choque Moderado", "Impulsor Hidráulico", 1.2, "1#2"},
        {"Choque Moderado", "Motor Electrico", 1.3, "1#3"},
        {"Choque Moderado", "Motor de Combustion", 1.4, "1#4"},
        {"Choque Pesado", "Impulsor Hidráulico", 1.4, "1#4"},
        {"Choque Pesado", "Motor Electrico", 1.5, "1#5"},
        {"Choque Pesado", "Motor de Combustion", 1.7, "1#7"},
    };
    const Factor* factor = nullptr;
    for (const Factor& candidate : kFactors) {
      if (Folded(in[5]) == Folded(candidate.load) && Folded(in[6]) == Folded(candidate.driver)) {
        factor = &candidate;
      }
    }
    if (!factor) throw Stopped{};
    s.FS = factor->value;
    std::string fs = factor->written;
    if (const auto hash = fs.find('#'); hash != std::string::npos) fs.replace(hash, 1, f_.decimal);
    line(ResultLabel::FS, "FS= " + fs);
    // 2 to 5: no negative power or speed, a driving speed above 0, a whole
    // number of at least 2 teeth on each sprocket.
    const double pm = Strict(in[2]);
    if (pm < 0) throw Stopped{};
    s.PD = Ok(pm * s.FS);
    line(ResultLabel::Pd, "PD = " + Two(s.PD));
    const double ne = Strict(in[0]);
    if (!(ne > 0)) throw Stopped{};
    const double ns = Strict(in[1]);
    if (ns < 0 || ns == 0) throw Stopped{};
    s.i = Ok(ne / ns);
    line(ResultLabel::i, "i =" + Two(s.i));
    const double z1 = Strict(in[3]);
    if (!(z1 >= 2 && z1 == std::floor(z1))) throw Stopped{};
    const double teeth2 = Nearest(Ok(z1 * s.i), -32768, 32767);
    if (teeth2 < 2) throw Stopped{};
    s.z2 = static_cast<std::int16_t>(teeth2);
    line(ResultLabel::z2, "Z2= " + Two(s.z2));
    const double z2 = s.z2;
    s.NR = Ok(Ok(ne * z1) / z2);
    line(ResultLabel::nr, "NR= " + Two(s.NR));
    // 6 and 7: the sine of half the angle between teeth, with 57.2957
    // degrees to the radian, before the pitch is read.
    const double sine1 = Ok(std::sin(Ok(Ok(180 / z1) / 57.2957)));
    const double pitch = Pitch(in[4]);
    s.D1 = Ok(pitch / sine1);
    line(ResultLabel::D1, "D1= " + Two(s.D1));
    s.D2 = Ok(pitch / Ok(std::sin(Ok(Ok(180 / z2) / 57.2957))));
    line(ResultLabel::D2, "D2= " + Two(s.D2));
    // 8: the length for 40 pitches between centres, made even when its
    // nearest whole number is odd and positive.
    const double spread = Ok(z2 - z1);
    double length =
        Ok(Ok(Ok(Ok(z1 + z2) / 2) + 80) + Ok(Ok(spread * spread) / Ok(Ok(s.PI * 160) * s.PI)));
    const auto nearest = static_cast<long long>(Nearest(length, -2147483648.0, 2147483647.0));
    if (nearest % 2 == 1) length = std::nearbyint(length) + 1;
    s.L = s.Lp = length;
    line(ResultLabel::L, "L= " + Two(s.L));
    // 9 to 11.
    const double half_sum = Ok(Ok(z2 + z1) / 2);
    const double d = Ok(z2 - z1);
    const double q = Ok(Ok(8 * Ok(d * d)) / Ok(4 * Ok(s.PI * s.PI)));
    const double slack = Ok(s.L - half_sum);
    const double under_root = Ok(Ok(slack * slack) - q);
    if (under_root < 0) throw Stopped{};
    s.C = Ok(Ok(slack + std::sqrt(under_root)) * 0.25);
    line(ResultLabel::C, "C= " + Two(s.C));
    s.Cin = Ok(pitch * s.C);
    line(ResultLabel::Cin, "Cin= " + Two(s.Cin));
    s.L = Ok(pitch * s.L);
    line(ResultLabel::L_, "L_= " + Two(s.L));
  }

  NumberFormat f_;
};

std::vector<std::string> Entries(const auto& keys) {
  return std::vector<std::string>(keys.begin(), keys.end());
}

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void everyClickShowsWhatTheCalculationGives_data() {
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");
    QTest::newRow("full stop") << "."
                               << ",";
    QTest::newRow("comma") << ","
                           << ".";
  }

  void everyClickShowsWhatTheCalculationGives() {
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    const NumberFormat format{decimal.toStdString(), group.toStdString()};
    MainWindow window(format);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    rolvia::testing::MessageCloser closer;
    previous_handler = qInstallMessageHandler(DropSizeHintWarnings);

    std::array<QLineEdit*, 5> boxes;
    const char* const box_names[] = {"txt_ne", "txt_ns", "txt_Pm", "txt_Z1", "txt_Paso"};
    for (std::size_t k = 0; k < boxes.size(); ++k)
      boxes[k] = window.findChild<QLineEdit*>(box_names[k]);
    auto* carga = window.findChild<QComboBox*>("cbo_Carga");
    auto* impulsor = window.findChild<QComboBox*>("cbo_Impulsor");
    auto* calcular = window.findChild<QPushButton*>("cmd_Calcular");
    std::map<ResultLabel, QLabel*> labels;
    std::map<ResultLabel, QString> expected;
    for (ResultLabel label : rolvia::kResultLabels) {
      const std::string name(rolvia::fixture::ResultName(label));
      labels[label] = window.findChild<QLabel*>(QString::fromStdString(name));
      expected[label] = labels[label]->text();
    }

    TextMaker make(20261222);
    const auto loads = Entries(rolvia::kServiceFactors.loads);
    const auto drivers = Entries(rolvia::kServiceFactors.drivers);
    constexpr int kClicks = 1500;
    const Reference reference(format);
    int failures = 0;
    int complete = 0;
    for (int click = 0; click < kClicks; ++click) {
      for (QLineEdit* box : boxes) box->setText(QString::fromStdString(make.box()));
      carga->setEditText(
          QString::fromStdString(make.list(loads, std::string(rolvia::fixture::kLoadPrompt))));
      impulsor->setEditText(
          QString::fromStdString(make.list(drivers, std::string(rolvia::fixture::kDriverPrompt))));

      // What the formulas give for the texts the boxes actually hold.
      std::array<std::string, 7> texts;
      for (std::size_t k = 0; k < boxes.size(); ++k) texts[k] = boxes[k]->text().toStdString();
      texts[5] = carga->currentText().toStdString();
      texts[6] = impulsor->currentText().toStdString();
      const Reference::Outcome outcome = reference.Run(texts, window.state());
      for (const auto& [label, text] : outcome.lines)
        expected[label] = QString::fromStdString(text);
      const DriveState& state = outcome.state;
      const bool raises = outcome.stopped;
      if (raises) ++failures;
      if (outcome.lines.size() == 11) ++complete;

      const int messages_before = closer.shown;
      QTest::mouseClick(calcular, Qt::LeftButton);
      const QString context =
          QString("click %1, inputs [%2]")
              .arg(click)
              .arg(QString::fromStdString(texts[0] + "|" + texts[1] + "|" + texts[2] + "|" +
                                          texts[3] + "|" + texts[4] + "|" + texts[5] + "|" +
                                          texts[6])
                       .left(300));
      QVERIFY2(closer.shown - messages_before == (raises ? 1 : 0), qPrintable(context));
      for (const auto& [label, text] : expected) {
        QVERIFY2(labels[label]->text() == text, qPrintable(context + ": " + labels[label]->text()));
      }
      QVERIFY2(window.state() == state, qPrintable(context));
      // Still answering: no window left modal, and a queued event gets through.
      QVERIFY2(!QApplication::activeModalWidget(), qPrintable(context));
      bool answered = false;
      QTimer::singleShot(0, &window, [&] { answered = true; });
      QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
    }
    qInstallMessageHandler(previous_handler);
    qInfo("%d clicks, %d stopped by an error, %d with all eleven lines", kClicks, failures,
          complete);
    QVERIFY(failures > kClicks / 10 && failures < kClicks * 9 / 10);  // both paths exercised
    QVERIFY(complete > kClicks / 20);                                 // and every step
  }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
