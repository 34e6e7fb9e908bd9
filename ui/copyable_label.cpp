// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/copyable_label.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>

namespace rolvia {

void MakeCopyable(QLabel* label) {
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setFocusPolicy(Qt::ClickFocus);
  label->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(label, &QWidget::customContextMenuRequested, label, [label](QPoint at) {
    auto* menu = new QMenu(label);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString shortcut = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
    menu->addAction(QStringLiteral("&Copiar\t") + shortcut, label, [label] {
      QApplication::clipboard()->setText(label->hasSelectedText() ? label->selectedText()
                                                                  : label->text());
    });
    menu->addAction(QStringLiteral("Seleccionar todo"), label,
                    [label] { label->setSelection(0, static_cast<int>(label->text().size())); });
    menu->popup(label->mapToGlobal(at));
  });
}

}  // namespace rolvia
