// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/selection_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <algorithm>

namespace rolvia {
namespace {

// Where QTextCursor::selectedText() marks a cell's start, a table's end and
// a paragraph's end.
constexpr char16_t kCellStart = 0xFDD0;
constexpr char16_t kFrameEnd = 0xFDD1;
constexpr char16_t kParagraphEnd = 0x2029;

// The page as a text widget for screen readers: Qt's own, but for the text
// itself, which comes from SelectionText::plainText, one character for each
// of the document's, so that every offset means what Qt's would.
class SelectionTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit SelectionTextAccessible(SelectionText* text)
      : QAccessibleWidget(text, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return edit()->plainText(0, characterCount());
    return QAccessibleWidget::text(t);
  }

  void selection(int index, int* start, int* end) const override {
    const QTextCursor cursor = edit()->textCursor();
    *start = index == 0 && cursor.hasSelection() ? cursor.selectionStart() : 0;
    *end = index == 0 && cursor.hasSelection() ? cursor.selectionEnd() : 0;
  }
  int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override {
    QTextCursor cursor = edit()->textCursor();
    cursor.clearSelection();
    edit()->setTextCursor(cursor);
  }
  void setSelection(int, int start, int end) override {
    QTextCursor cursor = edit()->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    edit()->setTextCursor(cursor);
  }
  int cursorPosition() const override { return edit()->textCursor().position(); }
  void setCursorPosition(int position) override { setSelection(0, position, position); }
  QString text(int start, int end) const override { return edit()->plainText(start, end); }
  int characterCount() const override {
    QTextCursor cursor(edit()->document());
    cursor.movePosition(QTextCursor::End);
    return cursor.position();
  }
  QRect characterRect(int offset) const override {
    QTextCursor cursor(edit()->document());
    cursor.setPosition(offset);
    const QRect rect = edit()->cursorRect(cursor);
    return QRect(edit()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit()->cursorForPosition(edit()->viewport()->mapFromGlobal(point)).position();
  }
  void scrollToSubstring(int start, int end) override {
    setSelection(0, start, end);
    edit()->ensureCursorVisible();
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = offset;
    *end = offset;
    return {};
  }

 private:
  SelectionText* edit() const { return static_cast<SelectionText*>(widget()); }
};

QAccessibleInterface* SelectionTextFactory(const QString&, QObject* object) {
  if (auto* text = qobject_cast<SelectionText*>(object)) return new SelectionTextAccessible(text);
  return nullptr;
}

// The column of the cell that begins at `position`, or -1 outside a table.
int ColumnAt(const QTextDocument* document, int position) {
  QTextCursor cursor(const_cast<QTextDocument*>(document));
  cursor.setPosition(position);
  const QTextTable* table = cursor.currentTable();
  return table ? table->cellAt(cursor).column() : -1;
}

}  // namespace

SelectionText::SelectionText(QWidget* parent) : QTextBrowser(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(SelectionTextFactory);
    return true;
  }();
  (void)installed;
  // Qt may have made this widget's interface as a plain text browser while
  // it was being built, and keeps what it made: that one goes.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
      made && !dynamic_cast<SelectionTextAccessible*>(made)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

QString SelectionText::plainText(int start, int end) const {
  QTextCursor cursor(document());
  cursor.setPosition(std::max(0, start));
  cursor.setPosition(std::max(cursor.position(), end), QTextCursor::KeepAnchor);
  QString text = cursor.selectedText();
  for (qsizetype k = 0; k < text.size(); ++k) {
    switch (text[k].unicode()) {
      case kCellStart:
        // The first cell of a row starts a line; any other follows a tab.
        text[k] = ColumnAt(document(), cursor.selectionStart() + static_cast<int>(k) + 1) > 0
                      ? u'\t'
                      : u'\n';
        break;
      case kFrameEnd:
      case kParagraphEnd: text[k] = u'\n'; break;
      default: break;
    }
  }
  return text;
}

QMimeData* SelectionText::createMimeDataFromSelection() const {
  const QTextCursor cursor = textCursor();
  QString text = plainText(cursor.selectionStart(), cursor.selectionEnd());
  // A selection that starts at a table's first cell starts with its row, not a blank line.
  if (text.startsWith(u'\n') && ColumnAt(document(), cursor.selectionStart() + 1) == 0) {
    text.remove(0, 1);
  }
  // Qt's own mime data writes its plain text from the selection whenever it
  // is asked for it; only its HTML is kept.
  auto* mime = new QMimeData;
  mime->setHtml(cursor.selection().toHtml());
  mime->setText(text);
  return mime;
}

}  // namespace rolvia
