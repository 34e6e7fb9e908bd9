// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// A result label's context menu, used as a user uses it: opened with the
// right button, an entry clicked or the menu dismissed with Esc.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <memory>

#include "ui/copyable_label.h"

class CopyableLabelTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> window_;
  QLabel* label_ = nullptr;

  QMenu* openMenu() {
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, label_->mapToGlobal(at));
    QApplication::sendEvent(label_, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu && !QTest::qWaitForWindowExposed(menu)) qWarning("menu not shown");
    return menu;
  }

  // Clicks the entry whose caption, without its access key and shortcut, is `caption`.
  static bool clickEntry(QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions()) {
      if (action->text().section('\t', 0, 0).remove('&') == caption) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return true;
      }
    }
    return false;
  }

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(200, 60);
    label_ = new QLabel("Cin= 20.14", window_.get());
    label_->move(10, 10);
    rolvia::MakeCopyable(label_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void selectAllSelectsTheWholeText() {
    QMenu* menu = openMenu();
    QVERIFY(menu);
    QVERIFY(clickEntry(menu, "Seleccionar todo"));
    QCOMPARE(label_->selectionStart(), 0);
    QCOMPARE(label_->selectedText(), "Cin= 20.14");
    // and Copiar then copies that selection.
    QApplication::clipboard()->clear();
    menu = openMenu();
    QVERIFY(clickEntry(menu, "Copiar"));
    QCOMPARE(QApplication::clipboard()->text(), "Cin= 20.14");
  }

  // A menu is made for each right-click; each goes once it has closed,
  // whether an entry was chosen or it was dismissed.
  void eachMenuIsDeletedOnceClosed() {
    QPointer<QMenu> chosen = openMenu();
    QVERIFY(chosen);
    QVERIFY(clickEntry(chosen, "Copiar"));
    QTRY_VERIFY(chosen.isNull());

    QPointer<QMenu> dismissed = openMenu();
    QVERIFY(dismissed);
    QTest::keyClick(dismissed, Qt::Key_Escape);
    QTRY_VERIFY(dismissed.isNull());
    QVERIFY(label_->findChildren<QMenu*>().isEmpty());
  }
};

QTEST_MAIN(CopyableLabelTest)
#include "copyable_label_test.moc"
