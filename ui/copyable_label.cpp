// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/copyable_label.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>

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

}  // namespace

void MakeCopyable(QLabel* label) {
  new SelectableWhenReached(label);
  label->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(label, &QWidget::customContextMenuRequested, label, [label](QPoint at) {
    auto* menu = new QMenu(label);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString shortcut = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
    menu->addAction(QStringLiteral("&Copiar\t") + shortcut, label, [label] {
      QApplication::clipboard()->setText(label->hasSelectedText() ? label->selectedText()
                                                                  : label->text());
    });
    menu->addAction(QStringLiteral("Seleccionar todo"), label, [label] {
      AllowSelection(label);
      label->setSelection(0, static_cast<int>(label->text().size()));
    });
    menu->popup(label->mapToGlobal(at));
  });
}

}  // namespace rolvia
