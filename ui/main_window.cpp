// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <string>

#include "calc/calc_error.h"
#include "calc/drive_calculation.h"
#include "calc/service_factor.h"
#include "ui/error_message.h"
#include "ui/table_window.h"
#include "ui/twips.h"

namespace rolvia {
namespace {

enum class Kind {
  Caption,         // a label that sizes itself to its text
  WrappedCaption,  // a label of fixed size whose text wraps
  TextBox,
  List,  // an editable drop-down list
  Button,
  Result,  // a result label: sizes itself, its text replaced by each calculation
};

struct Control {
  Kind kind;
  const char* name;
  const char* text;  // caption, initial text, or the prompt of a list
  QRect twips;
  const char* buddy = nullptr;        // the box a caption names
  const char* description = nullptr;  // for screen readers, on result labels
};

// Everything inside Frame1, positions relative to the frame.
const Control kFrameControls[] = {
    {Kind::Caption, "Label1", "ne", {240, 360, 180, 195}, "txt_ne"},
    {Kind::TextBox, "txt_ne", "750", {600, 360, 1695, 285}},
    {Kind::Caption, "Label2", "ns", {240, 840, 165, 195}, "txt_ns"},
    {Kind::TextBox, "txt_ns", "325", {600, 840, 1695, 285}},
    {Kind::Caption, "label3", "Pm", {240, 1320, 225, 195}, "txt_Pm"},
    {Kind::TextBox, "txt_Pm", "5", {600, 1320, 1695, 285}},
    {Kind::Button, "cmd_Calcular", "Cacular", {2760, 720, 1935, 375}},
    {Kind::WrappedCaption, "Label7", "Tipo de Carga", {240, 1800, 615, 495}, "cbo_Carga"},
    {Kind::List, "cbo_Carga", "(Seleccione Tipo de Carga)", {1080, 1800, 2415, 315}},
    {Kind::WrappedCaption, "Label8", "Tipo de Impulsor", {240, 2280, 615, 495}, "cbo_Impulsor"},
    {Kind::List, "cbo_Impulsor", "(Seleccione Tipo de Impulsor)", {1080, 2400, 2415, 315}},
    {Kind::Caption, "Label5", "Z1", {240, 3240, 195, 195}, "txt_Z1"},
    {Kind::TextBox, "txt_Z1", "20", {600, 3240, 1695, 285}},
    {Kind::Caption, "Label6", "Paso", {120, 3720, 360, 195}, "txt_Paso"},
    {Kind::TextBox, "txt_Paso", ".5", {600, 3720, 1695, 285}},
    {Kind::Result, "lbl_Pd", "= PD", {4920, 360, 360, 195}, nullptr, "Potencia de diseño"},
    {Kind::Result, "lbl_i", "= i", {4920, 720, 165, 195}, nullptr, "Relación de velocidades"},
    {Kind::Result, "lbl_z2", "= z2", {4800, 1080, 300, 195}, nullptr, "Dientes de la rueda grande"},
    {Kind::Result,
     "lbl_nr",
     "= NR",
     {4800, 1440, 375, 195},
     nullptr,
     "Velocidad real de la rueda conducida"},
    {Kind::Result,
     "lbl_D1",
     "= D1",
     {4800, 1800, 345, 195},
     nullptr,
     "Diámetro de paso de la rueda pequeña"},
    {Kind::Result,
     "lbl_D2",
     "= D2",
     {4800, 2160, 345, 195},
     nullptr,
     "Diámetro de paso de la rueda grande"},
    {Kind::Result,
     "lbl_L",
     "= L",
     {4800, 2520, 225, 195},
     nullptr,
     "Longitud de la cadena en pasos"},
    {Kind::Result,
     "lbl_C",
     "= C",
     {4800, 2880, 240, 195},
     nullptr,
     "Distancia entre centros en pasos"},
    {Kind::Result,
     "lbl_Cin",
     "= Cin",
     {4800, 3120, 360, 195},
     nullptr,
     "Distancia entre centros en la unidad del paso"},
    {Kind::Result,
     "lbl_L_",
     "= L_",
     {4800, 3480, 315, 195},
     nullptr,
     "Longitud de la cadena en la unidad del paso"},
    {Kind::Result, "lbl_FS", "=FS", {4800, 3840, 285, 195}, nullptr, "Factor de servicio"},
};

// The order in which Tab walks the controls; nothing else takes the focus.
const char* const kFocusOrder[] = {"txt_ne",   "txt_ns",    "txt_Pm",    "cmd_Calcular", "txt_Z1",
                                   "txt_Paso", "cmd_Tabla", "cbo_Carga", "cbo_Impulsor"};

// The boxes of the wrapped captions were sized for a small font; a wider
// default font would cut "Tipo de Impulsor" short. Their font steps down
// until every wrapped caption fits its box, never below 6 points, and both
// share it so they read alike.
QFont WrappedCaptionFont(QFont font) {
  if (font.pointSizeF() <= 0) return font;
  // Widths grow with the point size, so the widest word at the default size
  // tells where to start and the loop below only corrects for hinting; each
  // size tried costs a font load at start-up.
  double scale = 1;
  const QFontMetricsF metrics(font);
  for (const Control& control : kFrameControls) {
    if (control.kind != Kind::WrappedCaption) continue;
    for (const QString& word : QString::fromUtf8(control.text).split(' ')) {
      scale = std::min(scale, TwipsRect(control.twips).width() / metrics.horizontalAdvance(word));
    }
  }
  font.setPointSizeF(std::max(6.0, std::floor(font.pointSizeF() * scale * 2) / 2));
  auto fits = [&font] {
    for (const Control& control : kFrameControls) {
      if (control.kind != Kind::WrappedCaption) continue;
      const QRect box = TwipsRect(control.twips);
      const QRect needed = QFontMetrics(font).boundingRect(
          QRect(QPoint(), box.size()), Qt::TextWordWrap, QString::fromUtf8(control.text));
      if (needed.width() > box.width() || needed.height() > box.height()) return false;
    }
    return true;
  };
  while (font.pointSizeF() > 6 && !fits()) font.setPointSizeF(font.pointSizeF() - 0.5);
  return font;
}

bool SizesItself(Kind kind) { return kind == Kind::Caption || kind == Kind::Result; }

QWidget* NewWidget(const Control& control, QWidget* parent) {
  const QString text = QString::fromUtf8(control.text);
  switch (control.kind) {
    case Kind::Caption: return new QLabel(text, parent);
    case Kind::Result: {
      auto* label = new QLabel(text, parent);
      // The accessible name stays the label's text, so a screen reader reads the result.
      label->setAccessibleDescription(QString::fromUtf8(control.description));
      return label;
    }
    case Kind::WrappedCaption: {
      auto* label = new QLabel(text, parent);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case Kind::TextBox: return new QLineEdit(text, parent);
    case Kind::List: {
      auto* list = new QComboBox(parent);
      list->setEditable(true);
      // The lists are fixed: what is typed in them is used as it stands, never added.
      list->setInsertPolicy(QComboBox::NoInsert);
      list->completer()->setCaseSensitivity(Qt::CaseSensitive);
      list->setEditText(text);
      return list;
    }
    case Kind::Button: {
      auto* button = new QPushButton(text, parent);
      // Enter presses a button that has the focus; no button is pressed from elsewhere.
      button->setAutoDefault(true);
      return button;
    }
  }
  return nullptr;
}

QWidget* Create(const Control& control, QWidget* parent) {
  QWidget* widget = NewWidget(control, parent);
  widget->setObjectName(control.name);
  const QRect pixels = TwipsRect(control.twips);
  if (SizesItself(control.kind)) {
    widget->move(pixels.topLeft());
    widget->adjustSize();
  } else {
    widget->setGeometry(pixels);
  }
  return widget;
}

// The two lists offer exactly the rows and columns of the service-factor
// table, and open showing their prompt rather than an entry.
void Fill(QComboBox* list, const auto& entries) {
  const QString prompt = list->currentText();
  for (std::string_view entry : entries) {
    list->addItem(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
  }
  list->setCurrentIndex(-1);
  list->setEditText(prompt);
  list->lineEdit()->setCursorPosition(0);  // from its start
}

}  // namespace

MainWindow::MainWindow(NumberFormat format, QWidget* parent)
    : QWidget(parent), format_(std::move(format)) {
  setObjectName("frm_Rolvia");
  setWindowTitle("<<< ROLVIA >>>");
  setGeometry(TwipsRect(3060, 915, 9570, 5055));
  state_.PI = kDrivePi;

  auto* frame = new QGroupBox("datos de entrada", this);
  frame->setObjectName("Frame1");
  frame->setGeometry(TwipsRect(360, 360, 7095, 4575));
  const QFont caption_font = WrappedCaptionFont(font());
  for (const Control& control : kFrameControls) {
    QWidget* widget = Create(control, frame);
    if (control.kind == Kind::WrappedCaption) widget->setFont(caption_font);
  }
  auto* tabla = static_cast<QPushButton*>(
      Create({Kind::Button, "cmd_Tabla", "Mostrar Tabla #80 ", {7680, 480, 1815, 615}}, this));

  for (const Control& control : kFrameControls) {
    if (control.buddy) {
      findChild<QLabel*>(control.name)->setBuddy(findChild<QWidget*>(control.buddy));
    }
  }
  for (ResultLabel label : kResultLabels) {
    results_[static_cast<std::size_t>(label)] =
        findChild<QLabel*>(QString::fromUtf8(LabelName(label).data()));
  }
  ne_ = findChild<QLineEdit*>("txt_ne");
  ns_ = findChild<QLineEdit*>("txt_ns");
  pm_ = findChild<QLineEdit*>("txt_Pm");
  z1_ = findChild<QLineEdit*>("txt_Z1");
  paso_ = findChild<QLineEdit*>("txt_Paso");
  carga_ = findChild<QComboBox*>("cbo_Carga");
  impulsor_ = findChild<QComboBox*>("cbo_Impulsor");
  Fill(carga_, kServiceFactors.loads);
  Fill(impulsor_, kServiceFactors.drivers);

  QWidget* previous = nullptr;
  for (const char* name : kFocusOrder) {
    QWidget* next = findChild<QWidget*>(name);
    if (previous) setTabOrder(previous, next);
    previous = next;
  }
  ne_->setFocus();

  connect(findChild<QPushButton*>("cmd_Calcular"), &QPushButton::clicked, this,
          &MainWindow::calculate);
  connect(tabla, &QPushButton::clicked, this, &MainWindow::showTable);
}

void MainWindow::calculate() {
  const std::string ne = ne_->text().toStdString();
  const std::string ns = ns_->text().toStdString();
  const std::string pm = pm_->text().toStdString();
  const std::string z1 = z1_->text().toStdString();
  const std::string paso = paso_->text().toStdString();
  const std::string carga = carga_->currentText().toStdString();
  const std::string impulsor = impulsor_->currentText().toStdString();
  try {
    RunCalculation({ne, ns, pm, z1, paso, carga, impulsor}, format_, state_,
                   [this](const ResultLine& line) { apply(line); });
  } catch (const CalcError& error) {
    QMessageBox::critical(this, "Rolvia", ErrorMessage(error.kind()));
  }
}

void MainWindow::apply(const ResultLine& line) {
  QLabel* label = results_[static_cast<std::size_t>(line.label)];
  label->setText(QString::fromStdString(line.text));
  label->adjustSize();
}

void MainWindow::showTable() {
  if (!table_) table_ = new TableWindow(this);
  table_->exec();
}

}  // namespace rolvia
