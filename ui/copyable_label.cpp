// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/copyable_label.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QString>
#include <utility>

namespace rolvia {
namespace {

// A click gives the label the focus, for Ctrl+C; Tab still passes it by.
void AllowSelection(QLabel* label) {
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setFocusPolicy(Qt::ClickFocus);
}

// A selectable label, or one that takes the focus, keeps a text document
// behind it, whose layout costs every label time at start-up. So a label
// becomes selectable when the pointer first comes over it, before any click
// can reach it; it draws its text the same either way.
class SelectableWhenReached : public QObject {
 public:
  explicit SelectableWhenReached(QLabel* label) : QObject(label), label_(label) {
    label->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == label_ && (type == QEvent::Enter || type == QEvent::MouseButtonPress)) {
      AllowSelection(label_);
      deleteLater();  // once is enough
    }
    return false;
  }

 private:
  QLabel* label_;
};

// Where the number of a result line starts and how long it is: what follows
// its "=" and the blanks after it. A placeholder ("= PD") has no caption
// before its "=", and so no number.
std::pair<qsizetype, qsizetype> ValueSpan(const QString& text) {
  const qsizetype equals = text.lastIndexOf('=');
  if (equals <= 0) return {0, 0};
  qsizetype start = equals + 1;
  while (start < text.size() && text[start].isSpace()) ++start;
  return {start, text.size() - start};
}

// A double-click selects the whole number: Qt's own word selection would
// stop at its decimal separator, taking "20" or "14" of "Cin= 20,14".
class SelectsValueOnDoubleClick : public QObject {
 public:
  explicit SelectsValueOnDoubleClick(QLabel* label) : QObject(label), label_(label) {
    label->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != label_ || event->type() != QEvent::MouseButtonDblClick) return false;
    const auto [start, length] = ValueSpan(label_->text());
    if (length == 0) return false;
    AllowSelection(label_);
    label_->setSelection(static_cast<int>(start), static_cast<int>(length));
    return true;
  }

 private:
  QLabel* label_;
};

}  // namespace

QString ValueOf(const QString& line) {
  const auto [start, length] = ValueSpan(line);
  return line.mid(start, length);
}

void MakeCopyable(QLabel* label) {
  new SelectableWhenReached(label);
  new SelectsValueOnDoubleClick(label);
  label->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(label, &QWidget::customContextMenuRequested, label, [label](QPoint at) {
    auto* menu = new QMenu(label);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString shortcut = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
    menu->addAction(QStringLiteral("&Copiar\t") + shortcut, label, [label] {
      QApplication::clipboard()->setText(label->hasSelectedText() ? label->selectedText()
                                                                  : label->text());
    });
    // The number alone, as shown, for a spreadsheet.
    QAction* value = menu->addAction(QStringLiteral("Copiar &valor"), label, [label] {
      QApplication::clipboard()->setText(ValueOf(label->text()));
    });
    value->setEnabled(!ValueOf(label->text()).isEmpty());
    menu->addAction(QStringLiteral("Seleccionar todo"), label, [label] {
      AllowSelection(label);
      label->setSelection(0, static_cast<int>(label->text().size()));
    });
    menu->popup(label->mapToGlobal(at));
  });
}

}  // namespace rolvia
