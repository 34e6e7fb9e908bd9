// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// What the main window's captions and lists show and whom they label, as a
// user and a screen reader meet them.

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <memory>

#include "tests/fixture.h"
#include "ui/main_window.h"

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The first and last rows of `widget` in which its text is drawn: pixels
// clearly darker than its background.
std::pair<int, int> InkedRows(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  const int background = qGray(image.pixel(image.width() - 1, image.height() - 1));
  int first = -1;
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < background - 64) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return {first, last};
}

}  // namespace

class CaptionsAndListsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<rolvia::MainWindow> window_;

  template <typename T = QWidget>
  T* child(const char* name) const {
    T* widget = window_->findChild<T*>(name);
    if (!widget) qFatal("no control named %s", name);
    return widget;
  }

 private slots:
  void init() {
    window_ = std::make_unique<rolvia::MainWindow>(rolvia::NumberFormat{".", ","});
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void cleanup() { window_.reset(); }

  // "Tipo de Carga" and "Tipo de Impulsor" start level with their lists'
  // tops, with the room their boxes have to spare left below them.
  void wrappedCaptionsStartAtTheTopOfTheirBoxes() {
    for (const char* name : {"Label7", "Label8"}) {
      auto* caption = child<QLabel>(name);
      const auto [first, last] = InkedRows(caption);
      QVERIFY2(first >= 0 && first <= 3 && caption->height() - last > 6,
               qPrintable(QString("%1 inked from row %2 to %3 of %4")
                              .arg(name)
                              .arg(first)
                              .arg(last)
                              .arg(caption->height())));
    }
  }

  // A result label names nothing but itself: none is the buddy of the
  // control after it, which a screen reader would read out as its name.
  void resultLabelsLabelNoOtherControl() {
    for (rolvia::ResultLabel result : rolvia::kResultLabels) {
      const std::string_view name = rolvia::fixture::ResultName(result);
      auto* label = child<QLabel>(std::string(name).c_str());
      QVERIFY2(!label->buddy(), name.data());
      QAccessibleInterface* access = QAccessible::queryAccessibleInterface(label);
      QVERIFY(access);
      QVERIFY2(access->relations(QAccessible::Labelled).isEmpty(), name.data());
      // Only its frame, "datos de entrada", labels it in turn.
      for (const auto& relation : access->relations(QAccessible::Label)) {
        QVERIFY2(!qobject_cast<QLabel*>(relation.first->object()), name.data());
      }
    }
  }

  // No entry stands behind a list's prompt, so the first Down picks the
  // first entry, as a user reading the prompt expects.
  void listsStartWithNoEntryBehindTheirPrompt() {
    const std::tuple<const char*, std::string_view, const char*> lists[] = {
        {"cbo_Carga", rolvia::fixture::kLoadPrompt, "Ligera"},
        {"cbo_Impulsor", rolvia::fixture::kDriverPrompt, "Impulsor Hidráulico"},
    };
    for (const auto& [name, prompt, first] : lists) {
      auto* list = child<QComboBox>(name);
      QCOMPARE(list->currentIndex(), -1);
      QCOMPARE(list->currentText(), Text(prompt));
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Down);
      QCOMPARE(list->currentIndex(), 0);
      QCOMPARE(list->currentText(), QString::fromUtf8(first));
    }
  }
};

QTEST_MAIN(CaptionsAndListsTest)
#include "captions_and_lists_test.moc"
