// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/main_window.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <variant>

#include "texts/control_help.h"
#include "texts/error_text.h"
#include "texts/main_form.h"
#include "ui/copyable_label.h"
#include "ui/layout_font.h"
#include "ui/list_accessibility.h"
#include "ui/mark_colour.h"
#include "ui/selection_window.h"
#include "ui/table_window.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

namespace rolvia {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The boxes of the wrapped captions were sized for a small font; a wider
// default font would cut "Tipo de Impulsor" short. Their font steps down
// until every wrapped caption fits its box, never below two thirds of the
// window's other text (6 points at 96 dpi, as many pixels at any dpi, fewer
// in a window drawn smaller), and both share it so they read alike.
// `window_scale` is the scale the window is drawn at, below 1 on a screen
// too small for it.
QFont WrappedCaptionFont(QFont font, double window_scale) {
  if (font.pointSizeF() <= 0) return font;
  const double smallest = font.pointSizeF() * 2 / 3;
  // Widths grow with the point size, so the widest word at the default size
  // tells where to start and the loop below only corrects for hinting; each
  // size tried costs a font load at start-up.
  double scale = 1;
  const QFontMetricsF metrics(font);
  for (const FormControl& control : kMainForm) {
    if (control.kind != ControlKind::WrappedCaption) continue;
    for (const QString& word : Text(control.text).split(' ')) {
      scale = std::min(scale, ScaledRect(TwipsRect(control.twips), window_scale).width() /
                                  metrics.horizontalAdvance(word));
    }
  }
  font.setPointSizeF(std::max(smallest, std::floor(font.pointSizeF() * scale * 2) / 2));
  auto fits = [&font, window_scale] {
    for (const FormControl& control : kMainForm) {
      if (control.kind != ControlKind::WrappedCaption) continue;
      const QRect box = ScaledRect(TwipsRect(control.twips), window_scale);
      const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(), box.size()),
                                                           Qt::TextWordWrap, Text(control.text));
      if (needed.width() > box.width() || needed.height() > box.height()) return false;
    }
    return true;
  };
  while (font.pointSizeF() > smallest && !fits()) {
    font.setPointSizeF(std::max(smallest, font.pointSizeF() - 0.5));
  }
  return font;
}

// The two lists offer exactly the rows and the columns of the service-factor
// table, and open showing their prompt rather than an entry.
QComboBox* NewList(const QString& prompt, Input feeds, int bound, QWidget* parent) {
  auto* list = new QComboBox(parent);
  // Made editable by giving it a line edit: setEditable(true) would also
  // build the drop-down's view at once, which Qt otherwise builds on the
  // first click; that is a good part of the lists' start-up cost.
  list->setLineEdit(new QLineEdit(list));
  // Before the prompt: a new bound resets the text and leaves its end in view.
  list->lineEdit()->setMaxLength(bound);
  // The lists are fixed: what is typed in them is used as it stands, never added.
  list->setInsertPolicy(QComboBox::NoInsert);
  list->completer()->setCaseSensitivity(Qt::CaseSensitive);
  const auto& entries = ListEntries(feeds);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    list->addItem(Text(entries[k]));
    list->setItemData(static_cast<int>(k), Text(ListEntryHelp(feeds, k)), Qt::ToolTipRole);
  }
  list->setCurrentIndex(-1);
  list->setEditText(prompt);
  list->lineEdit()->setCursorPosition(0);  // from its start
  return list;
}

}  // namespace

MainWindow::MainWindow(NumberFormat format, QWidget* parent)
    : QWidget(parent), session_(std::move(format)) {
  setObjectName("frm_Rolvia");
  setWindowTitle(Text(kMainWindowTitle));
  // On a screen that cannot hold the window at its place, such as one at
  // twice the scale, the window moves into the free area; on one too small
  // for it even then, it is drawn smaller as a whole, text included.
  // The desktop's frame is not known before the window shows: room is kept
  // for one as large as common desktops draw.
  const QScreen* on = screen();
  const Placement placement =
      PlaceWindow(TwipsRect(3060, 915, 9570, 5055).translated(on->geometry().topLeft()),
                  QMargins(4, 30, 4, 4), on->availableGeometry());
  scale_ = placement.scale;
  setGeometry(placement.geometry);
  QFont text = LayoutFont(font(), *this);
  text.setPointSizeF(text.pointSizeF() * scale_);
  setFont(text);

  std::map<int, QWidget*> focus_order;
  QWidget* frame = nullptr;
  const QFont caption_font = WrappedCaptionFont(font(), scale_);
  QLabel* caption = nullptr;
  for (const FormControl& control : kMainForm) {
    QWidget* widget = create(control, control.in_frame ? frame : this);
    if (control.tab > 0) focus_order[control.tab] = widget;
    if (control.kind == ControlKind::Frame) frame = widget;
    if (caption) caption->setBuddy(widget);
    caption = nullptr;
    if (control.kind == ControlKind::WrappedCaption) widget->setFont(caption_font);
    if (control.kind == ControlKind::Caption || control.kind == ControlKind::WrappedCaption) {
      caption = qobject_cast<QLabel*>(widget);
    }
  }

  QWidget* previous = nullptr;
  for (const auto& [tab, widget] : focus_order) {
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  }
  // Selected, so that the first number typed replaces the default.
  focus_order.begin()->second->setFocus();
  inputs_[static_cast<std::size_t>(Input::ne)]->selectAll();

  // Whatever is typed after a calculation may make its lines an earlier one's.
  for (QLineEdit* box : inputs_) {
    connect(box, &QLineEdit::textChanged, this, [this] { markLines(false); });
  }
}

QWidget* MainWindow::create(const FormControl& control, QWidget* container) {
  const QString text = Text(control.text);
  QWidget* widget = nullptr;
  bool sizes_itself = false;
  switch (control.kind) {
    case ControlKind::Frame: widget = new QGroupBox(text, container); break;
    case ControlKind::Caption:
      widget = new QLabel(text, container);
      sizes_itself = true;
      break;
    case ControlKind::WrappedCaption: {
      auto* label = new QLabel(text, container);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      widget = label;
      break;
    }
    case ControlKind::TextBox: {
      auto* box = new QLineEdit(text, container);
      box->setMaxLength(control.bound);
      // Enter in a box calculates, as a form's Enter submits it.
      connect(box, &QLineEdit::returnPressed, this, &MainWindow::calculate);
      inputs_[static_cast<std::size_t>(std::get<Input>(control.role))] = box;
      widget = box;
      break;
    }
    case ControlKind::List: {
      const Input feeds = std::get<Input>(control.role);
      auto* list = NewList(text, feeds, control.bound, container);
      inputs_[static_cast<std::size_t>(feeds)] = list->lineEdit();
      // Named by its caption, which is the row before it, not by the text it
      // shows; before anything asks for its interface.
      NameListByItsCaption(list);
      list->setAccessibleName(Text((&control - 1)->text));
      widget = list;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(text, container);
      // Enter presses a button that has the focus; from a box it calculates.
      button->setAutoDefault(true);
      switch (std::get<Action>(control.role)) {
        case Action::Calculate:
          connect(button, &QPushButton::clicked, this, &MainWindow::calculate);
          break;
        case Action::ShowTable:
          connect(button, &QPushButton::clicked, this, &MainWindow::showTable);
          break;
        case Action::ChooseChain:
          connect(button, &QPushButton::clicked, this, &MainWindow::chooseChain);
          break;
      }
      widget = button;
      break;
    }
    case ControlKind::Result: {
      const auto label = std::get<ResultLabel>(control.role);
      auto* result = new QLabel(text, container);
      MakeCopyable(result);  // into a report; Tab still walks only the inputs
      results_[static_cast<std::size_t>(label)] = result;
      widget = result;
      sizes_itself = true;
      break;
    }
  }
  widget->setObjectName(Text(control.name));
  // The accessible name stays the caption, or for a box its caption's text;
  // the description says what the control means, as the tooltip does.
  if (const std::string help = session_.InputHelp(control.name); !help.empty()) {
    widget->setToolTip(Text(help));
    widget->setAccessibleDescription(Text(help));
  }
  const QRect pixels = ScaledRect(TwipsRect(control.twips), scale_);
  if (sizes_itself) {
    widget->move(pixels.topLeft());
    widget->adjustSize();
  } else {
    widget->setGeometry(pixels);
  }
  return widget;
}

InputTexts MainWindow::texts() const {
  InputTexts texts;
  for (std::size_t k = 0; k < inputs_.size(); ++k) {
    texts[static_cast<Input>(k)] = inputs_[k]->text().toStdString();
  }
  return texts;
}

void MainWindow::calculate() {
  const Calculation result =
      session_.Calculate(texts(), [this](const ResultLine& line) { apply(line); });
  for (const Calculation::Entry& entry : result.entries) {
    inputs_[static_cast<std::size_t>(entry.list)]->setText(Text(entry.text));
  }
  markLines(true);
  showUnitHelp();  // a pitch of a size's in millimetres turns "Paso en" to them
  if (result.error) {
    report(result.error->message, result.error->hint);
    focusInput(result.error->diagnosis.input);
  }
}

void MainWindow::report(const std::string& text, const std::string& hint) {
  // One box for every message: each new box would give its button a new
  // icon, whose picture Qt keeps in its pixmap cache until the cache fills.
  if (!message_) {
    // Every message is about what was typed: a warning, not a failure of the program.
    message_ = new QMessageBox(QMessageBox::Warning, "Rolvia", {}, QMessageBox::Ok, this);
    message_->setDefaultButton(QMessageBox::Ok);
  }
  message_->setText(Text(text));
  message_->setInformativeText(Text(hint));
  message_->exec();
}

void MainWindow::focusInput(Input input) {
  QLineEdit* box = inputs_[static_cast<std::size_t>(input)];
  // A list's text is its line edit; the focus goes to the list itself.
  QWidget* target = qobject_cast<QComboBox*>(box->parentWidget());
  (target ? target : box)->setFocus(Qt::OtherFocusReason);
  box->selectAll();  // what is typed at once replaces the value at fault
}

void MainWindow::markLines(bool calculated) {
  const LineMarks marks = session_.Marks(texts());
  // A keystroke that changes no mark leaves the labels alone; a calculation
  // changes the chain lines' help too.
  if (marks == marks_ && !calculated) return;
  marks_ = marks;
  const LabelSet marked = marks.any();
  for (const ResultLabel name : kResultLabels) {
    const auto index = static_cast<std::size_t>(name);
    QLabel* label = results_[index];
    QPalette palette = label->parentWidget()->palette();
    QFont font = label->parentWidget()->font();
    if (marked[index]) {
      palette.setColor(QPalette::WindowText, MarkColour(palette));
      font.setItalic(true);
    }
    label->setPalette(palette);
    label->setFont(font);
    label->adjustSize();
    const QString help = Text(session_.ResultHelp(name, marks));
    label->setToolTip(help);
    label->setAccessibleDescription(help);
  }
}

void MainWindow::apply(const ResultLine& line) {
  const auto index = static_cast<std::size_t>(line.label);
  QLabel* label = results_[index];
  label->setText(QString::fromStdString(line.text));
  label->adjustSize();
}

bool MainWindow::event(QEvent* event) {
  // The desktop's frame is known only once the window is on the screen; if
  // it then reaches beyond the free area, the window moves in, once.
  if (event->type() == QEvent::WindowActivate && !frame_fitted_) {
    frame_fitted_ = true;
    const QScreen* on = screen();
    const Placement framed = PlaceWindow(geometry(), FrameOf(this), on->availableGeometry());
    // A window drawn smaller to fit keeps its client area where it is, on
    // the screen, rather than shrink again. setGeometry() places the client
    // area, where move() would place the frame.
    if (framed.scale == 1 && framed.geometry.topLeft() != geometry().topLeft()) {
      setGeometry(QRect(framed.geometry.topLeft(), size()));
    }
  }
  return QWidget::event(event);
}

void MainWindow::showTable() {
  if (!table_) table_ = new TableWindow(session_.format(), this);
  table_->showPoint(session_.TablePointOfDrive(texts()));
  table_->exec();
}

void MainWindow::chooseChain() {
  if (!selection_) {
    selection_ = new SelectionWindow(
        session_, [this] { return texts(); }, this);
    connect(selection_, &SelectionWindow::inputsChanged, this, &MainWindow::showUnitHelp);
  }
  selection_->refresh();
  selection_->exec();
}

void MainWindow::showUnitHelp() {
  for (const Input input : {Input::Pm, Input::Paso}) {
    QLineEdit* box = inputs_[static_cast<std::size_t>(input)];
    const QString help = Text(session_.InputHelp(ControlFor(input).name));
    if (box->toolTip() == help) continue;
    box->setToolTip(help);
    box->setAccessibleDescription(help);
  }
}

}  // namespace rolvia
