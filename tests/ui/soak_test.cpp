// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Drives frm_Rolvia through real clicks on "Cacular" with a few thousand
// generated inputs from a fixed seed. After each click every result label
// must read what the calculation gives for the same texts and factor, a
// message must have appeared exactly when the calculation raised, and the
// window must still answer.

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "calc/drive_calculation.h"
#include "calc/service_factor.h"
#include "tests/fixture.h"
#include "tests/ui/modal.h"
#include "ui/main_window.h"

using rolvia::DriveInputs;
using rolvia::DriveState;
using rolvia::MainWindow;
using rolvia::NumberFormat;
using rolvia::ResultLabel;
using rolvia::ResultLine;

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
    if (chance(3) || chance(2)) return entries[below(entries.size())];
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
      "+.5E-3", " 20 ", "-20", "1e-9"};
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
    int failures = 0;
    for (int click = 0; click < kClicks; ++click) {
      for (QLineEdit* box : boxes) box->setText(QString::fromStdString(make.box()));
      carga->setEditText(
          QString::fromStdString(make.list(loads, std::string(rolvia::fixture::kLoadPrompt))));
      impulsor->setEditText(
          QString::fromStdString(make.list(drivers, std::string(rolvia::fixture::kDriverPrompt))));

      // What the calculation gives for the texts the boxes actually hold.
      std::array<std::string, 7> texts;
      for (std::size_t k = 0; k < boxes.size(); ++k) texts[k] = boxes[k]->text().toStdString();
      texts[5] = carga->currentText().toStdString();
      texts[6] = impulsor->currentText().toStdString();
      DriveState state = window.state();
      bool raises = false;
      try {
        rolvia::RunCalculation(
            {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]}, format, state,
            [&](const ResultLine& line) {
              expected[line.label] = QString::fromStdString(line.text);
            });
      } catch (const rolvia::CalcError&) {
        raises = true;
        ++failures;
      }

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
    qInfo("%d clicks, %d stopped by an error", kClicks, failures);
    QVERIFY(failures > kClicks / 10 && failures < kClicks * 9 / 10);  // both paths exercised
  }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
