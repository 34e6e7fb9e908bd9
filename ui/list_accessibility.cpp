// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/list_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace rolvia {
namespace {

constexpr char kNamedList[] = "rolvia_named_list";

// A combo box as Qt describes it, but for its name and value; its line edit
// and drop-down stay its children, as they are widgets of its own.
class NamedList : public QAccessibleWidget {
 public:
  explicit NamedList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
    addControllingSignal(QStringLiteral("currentTextChanged(QString)"));
  }

  QString text(QAccessible::Text t) const override {
    auto* list = static_cast<QComboBox*>(widget());
    switch (t) {
      case QAccessible::Name: return list->accessibleName();
      case QAccessible::Value: return list->currentText();
      default: return QAccessibleWidget::text(t);
    }
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction()) {
      static_cast<QComboBox*>(widget())->showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

QAccessibleInterface* NamedListFactory(const QString&, QObject* object) {
  auto* list = qobject_cast<QComboBox*>(object);
  if (!list || !list->property(kNamedList).toBool()) return nullptr;
  return new NamedList(list);
}

}  // namespace

void NameListByItsCaption(QComboBox* list) {
  static const bool installed = [] {
    QAccessible::installFactory(NamedListFactory);
    return true;
  }();
  (void)installed;
  list->setProperty(kNamedList, true);
  // Qt may have made the list's interface already, as it was being built,
  // and keeps what it made: that one goes, so the next is this kind.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(list);
      made && !dynamic_cast<NamedList*>(made)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

}  // namespace rolvia
