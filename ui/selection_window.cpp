// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/selection_window.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>
#include <string>
#include <utility>

#include "texts/design_sheet.h"
#include "texts/main_form.h"
#include "texts/selection_texts.h"
#include "ui/design_sheet_paint.h"
#include "ui/drive_drawing.h"
#include "ui/layout_font.h"
#include "ui/selection_html.h"
#include "ui/selection_text.h"
#include "ui/window_placement.h"

namespace rolvia {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The page of a drive as wide as any and about as tall as most: the
// default boxes on 16 teeth, which break one rule.
SelectionPage SizingPage(const NumberFormat& format) {
  DriveSession sizing(format);
  const InputTexts texts({"750", "325", "5", "16", ".5", "Choque Moderado", "Motor Electrico"});
  sizing.Calculate(texts);
  return sizing.Selection(texts);
}

QComboBox* NewUnitList(const char* name, const QString& help, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setToolTip(help);
  list->setAccessibleDescription(help);
  return list;
}

void Explain(QWidget* widget, const QString& help) {
  widget->setToolTip(help);
  widget->setAccessibleDescription(help);
}

SheetDate Today() {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

}  // namespace

SelectionWindow::SelectionWindow(DriveSession& session, std::function<InputTexts()> now,
                                 QWidget* parent)
    : QDialog(parent), session_(session), now_(std::move(now)) {
  setObjectName("frm_Cadena");
  setWindowTitle(Text(kSelectionTitle));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  QFont font = LayoutFont(this->font(), *this);
  setFont(font);

  // The window's own inputs, above the page they change.
  distance_ = new QLineEdit(this);
  distance_->setObjectName("txt_Distancia");
  distance_->setMaxLength(kBoxLength);
  distance_->setAccessibleName(Text(kDistanceCaption));
  Explain(distance_, Text(kDistanceHelp));
  distance_->installEventFilter(this);
  auto* distance_caption = new QLabel(Text(kDistanceCaption), this);
  distance_caption->setBuddy(distance_);
  distance_unit_ = NewUnitList("cbo_UnidadDistancia", Text(kDistanceUnitHelp), this);
  distance_unit_->setAccessibleName(Text(kDistanceCaption));
  pitch_unit_ = NewUnitList("cbo_UnidadPaso", Text(kPitchUnitHelp), this);
  for (const char* entry : kPitchUnitEntries) pitch_unit_->addItem(Text(entry));
  power_unit_ = NewUnitList("cbo_UnidadPm", Text(kPowerUnitHelp), this);
  for (const char* entry : kPowerUnitEntries) power_unit_->addItem(Text(entry));
  auto* pitch_caption = new QLabel(Text(kPitchUnitCaption), this);
  pitch_caption->setBuddy(pitch_unit_);
  auto* power_caption = new QLabel(Text(kPowerUnitCaption), this);
  power_caption->setBuddy(power_unit_);
  for (QComboBox* list : {distance_unit_, pitch_unit_, power_unit_}) list->installEventFilter(this);
  // Wide enough for the unit's entries, and for a distance such as 1.234,56.
  distance_->setMinimumWidth(QFontMetrics(font).horizontalAdvance("0000000000"));
  distance_message_ = new QLabel(this);
  distance_message_->setObjectName("lbl_MensajeDistancia");
  distance_message_->setWordWrap(true);
  distance_message_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  distance_message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* inputs = new QGridLayout;
  auto* distance_row = new QHBoxLayout;
  distance_row->addWidget(distance_);
  distance_row->addWidget(distance_unit_);
  auto* units_row = new QHBoxLayout;
  units_row->addWidget(pitch_unit_);
  units_row->addSpacing(QFontMetrics(font).horizontalAdvance("00"));
  units_row->addWidget(power_caption);
  units_row->addWidget(power_unit_);
  units_row->addStretch();
  inputs->addWidget(distance_caption, 0, 0);
  inputs->addLayout(distance_row, 0, 1);
  inputs->addWidget(pitch_caption, 1, 0);
  inputs->addLayout(units_row, 1, 1);
  inputs->addWidget(distance_message_, 0, 2, 2, 1);
  inputs->setColumnStretch(2, 1);

  text_ = new SelectionText(this);
  text_->setObjectName("txt_Seleccion");
  text_->setOpenLinks(false);
  text_->setFrameShape(QFrame::NoFrame);
  text_->document()->setDefaultStyleSheet(kSelectionPageStyle);
  // Always there, the scroll bar never makes the page wrap anew, and so
  // jump, as a distance typed makes it shorter or longer; the window's
  // width keeps room for it.
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  drawing_ = new DriveDrawing(this);
  drawing_->setObjectName("img_Transmision");

  print_ = new QPushButton(Text(kPrintButton), this);
  print_->setObjectName("cmd_Imprimir");
  save_ = new QPushButton(Text(kSavePdfButton), this);
  save_->setObjectName("cmd_GuardarPDF");
  auto* back = new QPushButton(Text(kSelectionBack), this);
  back->setObjectName("cmd_Regresar");
  // Enter presses a button that has the focus, and Regresar from the page.
  for (QPushButton* button : {print_, save_, back}) button->setAutoDefault(true);
  back->setDefault(true);
  connect(back, &QPushButton::clicked, this, &QWidget::hide);
  connect(print_, &QPushButton::clicked, this, &SelectionWindow::printSheet);
  connect(save_, &QPushButton::clicked, this, &SelectionWindow::saveSheet);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(print_);
  buttons->addWidget(save_);
  buttons->addStretch();
  buttons->addWidget(back);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(inputs);
  layout->addWidget(text_, 1);
  layout->addWidget(drawing_);
  layout->addLayout(buttons);
  setTabOrder(distance_, distance_unit_);
  setTabOrder(distance_unit_, pitch_unit_);
  setTabOrder(pitch_unit_, power_unit_);
  setTabOrder(power_unit_, text_);
  setTabOrder(text_, print_);
  setTabOrder(print_, save_);
  setTabOrder(save_, back);

  showInputs();
  connect(distance_, &QLineEdit::textEdited, this, &SelectionWindow::readInputs);
  for (QComboBox* list : {distance_unit_, pitch_unit_, power_unit_}) {
    connect(list, &QComboBox::activated, this, &SelectionWindow::readInputs);
  }

  // Large enough for the table of a typical drive, its inputs and the
  // drawing at the layout's font: the table, unwrapped, or the inputs, set
  // the width, with room for a scroll bar; the page wraps to it, and the window is made as tall as
  // the page down to the verdict. The rest of the page it grows to show once it is on the screen.
  const SelectionPage sizing = SizingPage(session_.format());
  QTextDocument table;
  table.setDefaultFont(font);
  table.setHtml(RatingTableHtml(sizing));
  SelectionPage head = sizing;
  head.speed = head.lubrication = head.pull = head.strength = {};
  head.warnings.clear();
  head.chain = head.chain_relation = head.wear = {};
  head.sprockets = {};
  QTextDocument page;
  page.setDefaultFont(font);
  page.setDefaultStyleSheet(kSelectionPageStyle);
  page.setHtml(SelectionPageHtml(head));
  const QMargins m = layout->contentsMargins();
  const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // A little wider than the table, so that the sentences below it take
  // fewer lines.
  page.setTextWidth(std::max<double>(1.15 * (table.idealWidth() + 2 * table.documentMargin()),
                                     inputs->sizeHint().width() - scroll_bar));
  const QSize full(
      static_cast<int>(std::ceil(page.textWidth())) + m.left() + m.right() + scroll_bar,
      inputs->sizeHint().height() + static_cast<int>(std::ceil(page.size().height())) +
          drawing_->sizeHint().height() + back->sizeHint().height() + 3 * layout->spacing() +
          m.top() + m.bottom());
  // Centred on the main window, on its screen; where that screen cannot
  // hold the window, it moves and is scaled, text and all, as the table is.
  const QScreen* on = parent ? parent->screen() : screen();
  QRect designed(QPoint(), full);
  designed.moveCenter(parent ? parent->geometry().center() : on->availableGeometry().center());
  const Placement placement = PlaceWindow(designed, FrameOf(parent), on->availableGeometry());
  if (placement.scale < 1) {
    font.setPointSizeF(font.pointSizeF() * placement.scale);
    setFont(font);
  }
  setGeometry(placement.geometry);
}

bool SelectionWindow::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the window's inputs has nothing to submit: the page follows
  // them as they change. It presses no button and leaves the window open.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const auto* list = qobject_cast<QComboBox*>(watched);
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (watched == distance_ || list)) {
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void SelectionWindow::showInputs() {
  const SelectionInputs& kept = session_.selection_inputs();
  if (distance_->text().toStdString() != kept.distance) {
    distance_->setText(QString::fromStdString(kept.distance));
  }
  const auto entries = DistanceUnitEntries(kept.pitch_unit);
  for (int k = 0; k < 2; ++k) {
    const QString entry = Text(entries[static_cast<std::size_t>(k)]);
    if (distance_unit_->count() <= k) {
      distance_unit_->addItem(entry);
    } else if (distance_unit_->itemText(k) != entry) {
      distance_unit_->setItemText(k, entry);
    }
  }
  distance_unit_->setCurrentIndex(kept.distance_unit == DistanceUnit::Pitches ? 0 : 1);
  pitch_unit_->setCurrentIndex(kept.pitch_unit == PitchUnit::Inches ? 0 : 1);
  power_unit_->setCurrentIndex(kept.power_unit == PowerUnit::Hp ? 0 : 1);
}

void SelectionWindow::readInputs() {
  SelectionInputs inputs;
  inputs.distance = distance_->text().toStdString();
  inputs.distance_unit =
      distance_unit_->currentIndex() == 1 ? DistanceUnit::PasoUnit : DistanceUnit::Pitches;
  inputs.pitch_unit = pitch_unit_->currentIndex() == 1 ? PitchUnit::Millimetres : PitchUnit::Inches;
  inputs.power_unit = power_unit_->currentIndex() == 1 ? PowerUnit::Kilowatts : PowerUnit::Hp;
  if (inputs == session_.selection_inputs()) return;
  session_.SetSelectionInputs(std::move(inputs));
  // The page stays where the user was reading it, the real chain perhaps,
  // while the distance is typed; its layout first, for the scroll range.
  QScrollBar* bar = text_->verticalScrollBar();
  const int place = bar->value();
  refresh();
  text_->document()->size();
  bar->setValue(place);
  emit inputsChanged();
}

void SelectionWindow::refresh() {
  showInputs();
  const SelectionPage page = session_.Selection(now_());
  const bool sheet = session_.completed().has_value();
  for (QPushButton* button : {print_, save_}) {
    button->setEnabled(sheet);
    Explain(button, Text(!sheet ? kSheetWaits : button == print_ ? kPrintHelp : kSavePdfHelp));
  }
  const QString message = Text(page.distance_message);
  distance_message_->setText(message);
  distance_message_->setVisible(!message.isEmpty());
  // A screen reader reads the message with the box.
  Explain(distance_, message.isEmpty() ? Text(kDistanceHelp) : message);
  drawing_->setDrive(page.geometry, session_.format());
  drawing_->setVisible(page.geometry.has_value());

  // Laying the page out costs a few milliseconds; the same page keeps its
  // layout, and its selection.
  const QString html = SelectionPageHtml(page, sheet ? std::string() : std::string(kSheetWaits));
  if (html == shown_) return;
  shown_ = html;
  growToPage(html);
  text_->setHtml(html);
}

void SelectionWindow::growToPage(const QString& html) {
  // The page wraps to the width the window has; the window grows down to
  // the page's whole height, as far as the free area holds it, moving up
  // where it must. What is still taller scrolls, from the top, where the
  // table is. The page is measured apart before the view gets it: grown
  // first, the view lays it out once, at its final size.
  layout()->activate();
  const QWidget* main = parentWidget();
  const QRect available = (main ? main->screen() : screen())->availableGeometry();
  const QMargins frame = FrameOf(main);
  QRect client = geometry();
  const int room = available.height() - frame.top() - frame.bottom() - client.height();
  if (room <= 0) return;
  QTextDocument page;
  page.setDefaultFont(text_->font());
  page.setDefaultStyleSheet(kSelectionPageStyle);
  page.setDocumentMargin(text_->document()->documentMargin());
  page.setHtml(html);
  // The view's size, beside its scroll bar.
  const QRect view = text_->contentsRect();
  page.setTextWidth(view.width() - text_->verticalScrollBar()->sizeHint().width());
  const int missing = static_cast<int>(std::ceil(page.size().height())) - view.height();
  if (missing <= 0) return;
  client.setHeight(client.height() + std::min(missing, room));
  if (client.bottom() + frame.bottom() > available.bottom()) {
    client.moveBottom(available.bottom() - frame.bottom());
  }
  setGeometry(client);
}

void SelectionWindow::printSheet() {
  const std::optional<DesignSheet> sheet = session_.Sheet(now_(), Today(), ROLVIA_VERSION);
  if (!sheet) return;
  QPrinter printer(QPrinter::HighResolution);
  SetUpSheetPage(printer);
  printer.setDocName(Text(sheet->title));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PaintDesignSheet(*sheet, printer, font());
}

void SelectionWindow::saveSheet() {
  const SheetDate today = Today();
  const std::optional<DesignSheet> sheet = session_.Sheet(now_(), today, ROLVIA_VERSION);
  if (!sheet) return;
  // The documents folder, or the home folder where there is none.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QDir(folder).exists()) folder = QDir::homePath();
  QString path = QFileDialog::getSaveFileName(
      this, Text(kSavePdfButton), QDir(folder).filePath(Text(SheetFileName(today))), "PDF (*.pdf)");
  if (path.isEmpty()) return;
  if (!path.endsWith(".pdf", Qt::CaseInsensitive)) path += ".pdf";
  if (!WriteDesignSheetPdf(*sheet, path, font())) {
    QMessageBox::warning(this, "Rolvia", Text(SheetNotWrittenText(path.toStdString())));
  }
}

}  // namespace rolvia
