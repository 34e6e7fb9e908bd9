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

#include "calc/calc_error.h"
#include "calc/diagnosis.h"
#include "calc/earlier_lines.h"
#include "calc/service_factor.h"
#include "texts/control_help.h"
#include "texts/error_text.h"
#include "texts/list_prompts.h"
#include "texts/selection_texts.h"
#include "ui/copyable_label.h"
#include "ui/layout_font.h"
#include "ui/selection_window.h"
#include "ui/table_window.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

namespace rolvia {
namespace {

enum class Kind {
  Frame,           // the titled frame that holds the inputs and results
  Caption,         // a label that sizes itself to its text
  WrappedCaption,  // a label of fixed size whose text wraps
  TextBox,
  List,  // an editable drop-down list
  Button,
  Result,  // a result label: sizes itself, its text replaced by each calculation
};

enum class Action { Calculate, ShowTable, ChooseChain };

// What the window does with a control beyond placing it: a box or a list
// feeds one of the calculation's inputs, a result label shows one line, a
// button runs an action.
using Role = std::variant<std::monostate, std::string_view DriveInputs::*, ResultLabel, Action>;

}  // namespace

// One row of the control table.
struct Control {
  Kind kind;
  const char* name;
  const char* text;  // caption, initial text, or the prompt of a list
  QRect twips;       // relative to the container
  int tab;           // place in the focus order, 0 for none
  Role role;
};

namespace {

// No number a person types is more than a few dozen characters long. A box
// holding a runaway paste relays its whole text on every keystroke and every
// blink of the cursor: at Qt's default bound of 32767 characters that costs
// more than 1 % of a processor while idle, at this one well under.
constexpr int kBoxLength = 4096;

// A caption labels the control on the row after it, for screen readers.
// clang-format off
const Control kWindowControls[] = {
  {Kind::Frame,  "Frame1",    "datos de entrada",   {360, 360, 7095, 4575}, 0, {}},
  {Kind::Button, "cmd_Tabla", "Mostrar Tabla #80 ", {7680, 480, 1815, 615}, 7, Action::ShowTable},
  {Kind::Button, "cmd_Cadena", kSelectionButton,    {7680, 1215, 1815, 615}, 10, Action::ChooseChain},
};

// Everything inside Frame1, positions relative to the frame.
const Control kFrameControls[] = {
  {Kind::Caption,        "Label1",       "ne",                           {240, 360, 180, 195},   0, {}},
  {Kind::TextBox,        "txt_ne",       "750",                          {600, 360, 1695, 285},  1, &DriveInputs::ne},
  {Kind::Caption,        "Label2",       "ns",                           {240, 840, 165, 195},   0, {}},
  {Kind::TextBox,        "txt_ns",       "325",                          {600, 840, 1695, 285},  2, &DriveInputs::ns},
  {Kind::Caption,        "label3",       "Pm",                           {240, 1320, 225, 195},  0, {}},
  {Kind::TextBox,        "txt_Pm",       "5",                            {600, 1320, 1695, 285}, 3, &DriveInputs::Pm},
  {Kind::Button,         "cmd_Calcular", "Cacular",                      {2760, 720, 1935, 375}, 4, Action::Calculate},
  {Kind::WrappedCaption, "Label7",       "Tipo de Carga",                {240, 1800, 615, 495},  0, {}},
  {Kind::List,           "cbo_Carga",    kLoadPrompt,                   {1080, 1800, 2415, 315}, 8, &DriveInputs::carga},
  {Kind::WrappedCaption, "Label8",       "Tipo de Impulsor",             {240, 2280, 615, 495},  0, {}},
  {Kind::List,           "cbo_Impulsor", kDriverPrompt,                 {1080, 2400, 2415, 315}, 9, &DriveInputs::impulsor},
  {Kind::Caption,        "Label5",       "Z1",                           {240, 3240, 195, 195},  0, {}},
  {Kind::TextBox,        "txt_Z1",       "20",                           {600, 3240, 1695, 285}, 5, &DriveInputs::Z1},
  {Kind::Caption,        "Label6",       "Paso",                         {120, 3720, 360, 195},  0, {}},
  {Kind::TextBox,        "txt_Paso",     ".5",                           {600, 3720, 1695, 285}, 6, &DriveInputs::Paso},
  {Kind::Result,         "lbl_Pd",       "= PD",                         {4920, 360, 360, 195},  0, ResultLabel::Pd},
  {Kind::Result,         "lbl_i",        "= i",                          {4920, 720, 165, 195},  0, ResultLabel::i},
  {Kind::Result,         "lbl_z2",       "= z2",                         {4800, 1080, 300, 195}, 0, ResultLabel::z2},
  {Kind::Result,         "lbl_nr",       "= NR",                         {4800, 1440, 375, 195}, 0, ResultLabel::nr},
  {Kind::Result,         "lbl_D1",       "= D1",                         {4800, 1800, 345, 195}, 0, ResultLabel::D1},
  {Kind::Result,         "lbl_D2",       "= D2",                         {4800, 2160, 345, 195}, 0, ResultLabel::D2},
  {Kind::Result,         "lbl_L",        "= L",                          {4800, 2520, 225, 195}, 0, ResultLabel::L},
  {Kind::Result,         "lbl_C",        "= C",                          {4800, 2880, 240, 195}, 0, ResultLabel::C},
  {Kind::Result,         "lbl_Cin",      "= Cin",                        {4800, 3120, 360, 195}, 0, ResultLabel::Cin},
  {Kind::Result,         "lbl_L_",       "= L_",                         {4800, 3480, 315, 195}, 0, ResultLabel::L_},
  {Kind::Result,         "lbl_FS",       "=FS",                          {4800, 3840, 285, 195}, 0, ResultLabel::FS},
};
// clang-format on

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
  for (const Control& control : kFrameControls) {
    if (control.kind != Kind::WrappedCaption) continue;
    for (const QString& word : QString::fromUtf8(control.text).split(' ')) {
      scale = std::min(scale, ScaledRect(TwipsRect(control.twips), window_scale).width() /
                                  metrics.horizontalAdvance(word));
    }
  }
  font.setPointSizeF(std::max(smallest, std::floor(font.pointSizeF() * scale * 2) / 2));
  auto fits = [&font, window_scale] {
    for (const Control& control : kFrameControls) {
      if (control.kind != Kind::WrappedCaption) continue;
      const QRect box = ScaledRect(TwipsRect(control.twips), window_scale);
      const QRect needed = QFontMetrics(font).boundingRect(
          QRect(QPoint(), box.size()), Qt::TextWordWrap, QString::fromUtf8(control.text));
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
QComboBox* NewList(const QString& prompt, std::string_view DriveInputs::*feeds, QWidget* parent) {
  auto* list = new QComboBox(parent);
  // Made editable by giving it a line edit: setEditable(true) would also
  // build the drop-down's view at once, which Qt otherwise builds on the
  // first click; that is a good part of the lists' start-up cost.
  list->setLineEdit(new QLineEdit(list));
  // Before the prompt: a new bound resets the text and leaves its end in view.
  list->lineEdit()->setMaxLength(kBoxLength);
  // The lists are fixed: what is typed in them is used as it stands, never added.
  list->setInsertPolicy(QComboBox::NoInsert);
  list->completer()->setCaseSensitivity(Qt::CaseSensitive);
  const auto& entries =
      feeds == &DriveInputs::carga ? kServiceFactors.loads : kServiceFactors.drivers;
  for (std::string_view entry : entries) list->addItem(Text(entry));
  list->setCurrentIndex(-1);
  list->setEditText(prompt);
  list->lineEdit()->setCursorPosition(0);  // from its start
  return list;
}

}  // namespace

MainWindow::MainWindow(NumberFormat format, QWidget* parent)
    : QWidget(parent), format_(std::move(format)) {
  setObjectName("frm_Rolvia");
  setWindowTitle("<<< ROLVIA >>>");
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
  state_.PI = kDrivePi;

  std::map<int, QWidget*> focus_order;
  QWidget* frame = nullptr;
  auto place = [&](const Control& control, QWidget* container) {
    QWidget* widget = create(control, container);
    if (control.tab > 0) focus_order[control.tab] = widget;
    if (control.kind == Kind::Frame) frame = widget;
    return widget;
  };
  for (const Control& control : kWindowControls) place(control, this);

  const QFont caption_font = WrappedCaptionFont(font(), scale_);
  QLabel* caption = nullptr;
  for (const Control& control : kFrameControls) {
    QWidget* widget = place(control, frame);
    if (caption) caption->setBuddy(widget);
    caption = qobject_cast<QLabel*>(widget);
    if (control.kind == Kind::WrappedCaption) widget->setFont(caption_font);
    if (control.kind != Kind::Caption && control.kind != Kind::WrappedCaption) caption = nullptr;
  }

  QWidget* previous = nullptr;
  for (const auto& [tab, widget] : focus_order) {
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  }
  // Selected, so that the first number typed replaces the default.
  focus_order.begin()->second->setFocus();
  inputs_.front().second->selectAll();
}

QWidget* MainWindow::create(const Control& control, QWidget* container) {
  const QString text = QString::fromUtf8(control.text);
  QWidget* widget = nullptr;
  bool sizes_itself = false;
  switch (control.kind) {
    case Kind::Frame: widget = new QGroupBox(text, container); break;
    case Kind::Caption:
      widget = new QLabel(text, container);
      sizes_itself = true;
      break;
    case Kind::WrappedCaption: {
      auto* label = new QLabel(text, container);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      widget = label;
      break;
    }
    case Kind::TextBox: {
      auto* box = new QLineEdit(text, container);
      box->setMaxLength(kBoxLength);
      inputs_.emplace_back(std::get<std::string_view DriveInputs::*>(control.role), box);
      widget = box;
      break;
    }
    case Kind::List: {
      const auto feeds = std::get<std::string_view DriveInputs::*>(control.role);
      auto* list = NewList(text, feeds, container);
      inputs_.emplace_back(feeds, list->lineEdit());
      widget = list;
      break;
    }
    case Kind::Button: {
      auto* button = new QPushButton(text, container);
      // Enter presses a button that has the focus; no button is pressed from elsewhere.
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
    case Kind::Result: {
      const auto label = std::get<ResultLabel>(control.role);
      auto* result = new QLabel(text, container);
      MakeCopyable(result);  // into a report; Tab still walks only the inputs
      results_[static_cast<std::size_t>(label)] = result;
      widget = result;
      sizes_itself = true;
      break;
    }
  }
  widget->setObjectName(control.name);
  // The accessible name stays the caption, or for a box its caption's text;
  // the description says what the control means, as the tooltip does.
  if (const std::string help = HelpFor(control.name, format_); !help.empty()) {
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

void MainWindow::calculate() {
  // The texts live here while the calculation reads them through DriveInputs.
  std::array<std::string, 7> texts;
  DriveInputs inputs;
  for (std::size_t k = 0; k < inputs_.size(); ++k) {
    texts[k] = inputs_[k].second->text().toStdString();
    inputs.*inputs_[k].first = texts[k];
  }
  std::size_t delivered = 0;
  calculated_ = true;
  completed_.reset();
  try {
    RunCalculation(inputs, format_, state_, [&](const ResultLine& line) {
      apply(line);
      ++delivered;
    });
    completed_ = CompletedDriveOf(inputs, format_, state_);
    markEarlierLines(delivered);
  } catch (const CalcError& error) {
    // The step that failed is the one after the last line delivered.
    const ResultLabel step = kStepOrder[delivered];
    markEarlierLines(delivered);
    const Diagnosis diagnosis = Diagnose(inputs, format_, state_, step, error.kind());
    report(ErrorText(diagnosis, format_), WhereToLook(step));
    focusInput(diagnosis.input);
  }
}

void MainWindow::report(const std::string& text, const std::string& hint) {
  // One box for every message: each new box would give its button a new
  // icon, whose picture Qt keeps in its pixmap cache until the cache fills.
  if (!message_) {
    message_ = new QMessageBox(QMessageBox::Critical, "Rolvia", {}, QMessageBox::Ok, this);
    message_->setDefaultButton(QMessageBox::Ok);
  }
  message_->setText(Text(text));
  message_->setInformativeText(Text(hint));
  message_->exec();
}

void MainWindow::focusInput(Input input) {
  const auto field = kInputFields[static_cast<std::size_t>(input)];
  const auto found = std::find_if(inputs_.begin(), inputs_.end(),
                                  [field](const auto& entry) { return entry.first == field; });
  QLineEdit* box = found->second;
  // A list's text is its line edit; the focus goes to the list itself.
  QWidget* target = qobject_cast<QComboBox*>(box->parentWidget());
  (target ? target : box)->setFocus(Qt::OtherFocusReason);
  box->selectAll();  // what is typed at once replaces the value at fault
}

void MainWindow::markEarlierLines(std::size_t delivered) {
  const LabelSet now = EarlierLines(shown_, delivered);
  for (std::size_t index = 0; index < results_.size(); ++index) {
    const bool earlier = now[index];
    if (earlier == earlier_[index]) continue;
    earlier_[index] = earlier;
    QLabel* label = results_[index];
    QPalette palette = label->parentWidget()->palette();
    if (earlier) {
      palette.setColor(QPalette::WindowText,
                       palette.color(QPalette::Disabled, QPalette::WindowText));
    }
    label->setPalette(palette);
    QString help = Text(HelpFor(label->objectName().toStdString(), format_));
    if (earlier) help += '\n' + Text(EarlierCalculationNote());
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
  if (!table_) table_ = new TableWindow(this);
  table_->showDrive(completed_, format_);
  table_->exec();
}

void MainWindow::chooseChain() {
  if (!selection_) selection_ = new SelectionWindow(format_, this);
  selection_->showDrive(completed_, calculated_);
  selection_->exec();
}

}  // namespace rolvia
