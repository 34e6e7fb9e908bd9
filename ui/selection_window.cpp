// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/selection_window.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>
#include <string>

#include "session/drive_session.h"
#include "texts/selection_texts.h"
#include "ui/layout_font.h"
#include "ui/selection_text.h"
#include "ui/window_placement.h"

namespace rolvia {
namespace {

// Dark text on the marks' light backgrounds, whatever the desktop's colours.
constexpr char kCarriesColour[] = "#cdeccd";
constexpr char kTypedColour[] = "#fff1bf";

QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString Paragraph(const std::string& text) { return "<p>" + Html(text) + "</p>"; }

// A real table, so that its cells can be selected and copied, with the
// marks in their text as well as in their colour.
QString TableHtml(const SelectionPage& page) {
  QString html =
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse: "
      "collapse; border-color: #9a9a9a\"><tr>";
  for (const std::string& caption : page.header) html += "<th>" + Html(caption) + "</th>";
  html += "</tr>";
  for (std::size_t row = 0; row < page.rows.size(); ++row) {
    const bool typed = page.typed == row;
    html += typed ? QString("<tr bgcolor=\"%1\" style=\"color: #000000\">").arg(kTypedColour)
                  : QString("<tr>");
    const SizeTableRow& cells = page.rows[row];
    for (std::size_t column = 0; column < cells.size(); ++column) {
      const bool strands = column >= 2 && column < 2 + page.carries[row].size();
      const bool carries = strands && page.carries[row][column - 2];
      QString cell = Html(cells[column]);
      if (carries || (typed && column == 0)) cell = "<b>" + cell + "</b>";
      const char* align = column == 0 ? "left" : column == cells.size() - 1 ? "center" : "right";
      html += QString("<td align=\"%1\"").arg(align);
      if (carries) html += QString(" bgcolor=\"%1\" style=\"color: #000000\"").arg(kCarriesColour);
      html += ">" + cell + "</td>";
    }
    html += "</tr>";
  }
  return html + "</table>";
}

// The page as rich text, in the order the texts give it.
QString PageHtml(const SelectionPage& page) {
  if (!page.notice.empty()) return Paragraph(page.notice);
  // Above all else: what follows is for a calculation the boxes no longer show.
  QString html = page.changed.empty() ? QString() : "<p><b>" + Html(page.changed) + "</b></p>";
  html += Paragraph(page.rated);
  html += "<p><b>" + Html(page.table_title) + "</b></p>";
  html += TableHtml(page);
  html += "<p><small>" + Html(page.legend) + "</small></p>";
  html += Paragraph(page.typed_pitch) + Paragraph(page.smallest);
  html += "<p><b>" + Html(kRulesTitle) + "</b></p><ul>";
  for (const std::string& warning : page.warnings) html += "<li>" + Html(warning) + "</li>";
  html += "</ul>" + Paragraph(page.chain);
  return html;
}

// The page of a drive as wide as any and about as tall as most: the
// default boxes on 16 teeth, which break one rule.
SelectionPage SizingPage(const NumberFormat& format) {
  DriveSession sizing(format);
  const InputTexts texts({"750", "325", "5", "16", ".5", "Choque Moderado", "Motor Electrico"});
  sizing.Calculate(texts);
  return sizing.Selection(texts);
}

}  // namespace

SelectionWindow::SelectionWindow(const NumberFormat& format, QWidget* parent) : QDialog(parent) {
  setObjectName("frm_Cadena");
  setWindowTitle(QString::fromUtf8(kSelectionTitle));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  QFont font = LayoutFont(this->font(), *this);
  setFont(font);

  text_ = new SelectionText(this);
  text_->setObjectName("txt_Seleccion");
  text_->setOpenLinks(false);
  text_->setFrameShape(QFrame::NoFrame);
  auto* back = new QPushButton(QString::fromUtf8(kSelectionBack), this);
  back->setObjectName("cmd_Regresar");
  back->setAutoDefault(true);  // Enter presses it while it has the focus
  connect(back, &QPushButton::clicked, this, &QWidget::hide);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(back);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(buttons);

  // Large enough for the whole page of a typical drive, table and all, at
  // the layout's font: the table alone, unwrapped, sets the width, with room
  // for a scroll bar; the page wraps to it, and a few lines more leave room
  // for warnings.
  const SelectionPage sizing = SizingPage(format);
  QTextDocument table;
  table.setDefaultFont(font);
  table.setHtml(TableHtml(sizing));
  QTextDocument page;
  page.setDefaultFont(font);
  page.setHtml(PageHtml(sizing));
  page.setTextWidth(table.idealWidth() + 2 * table.documentMargin());
  const QMargins m = layout->contentsMargins();
  const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QSize full(
      static_cast<int>(std::ceil(page.textWidth())) + m.left() + m.right() + scroll_bar,
      static_cast<int>(std::ceil(page.size().height())) + 4 * QFontMetrics(font).lineSpacing() +
          m.top() + m.bottom() + layout->spacing() + back->sizeHint().height());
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

void SelectionWindow::showPage(const SelectionPage& page) {
  // Laying the page out again costs a few milliseconds; the same page keeps
  // its layout, and its selection.
  const QString html = PageHtml(page);
  if (html == shown_) return;
  shown_ = html;
  text_->setHtml(html);
  growToPage();
}

void SelectionWindow::growToPage() {
  // The page wraps to the width the window has; the window then grows down
  // to the page's whole height, as far as the free area holds it, moving up
  // where it must. What is still taller scrolls, from the top, where the
  // table is.
  layout()->activate();
  QTextDocument* document = text_->document();
  document->setTextWidth(text_->viewport()->width());
  const int missing =
      static_cast<int>(std::ceil(document->size().height())) - text_->viewport()->height();
  if (missing <= 0) return;
  const QWidget* main = parentWidget();
  const QRect available = (main ? main->screen() : screen())->availableGeometry();
  const QMargins frame = FrameOf(main);
  QRect client = geometry();
  const int room = available.height() - frame.top() - frame.bottom() - client.height();
  if (room <= 0) return;
  client.setHeight(client.height() + std::min(missing, room));
  if (client.bottom() + frame.bottom() > available.bottom()) {
    client.moveBottom(available.bottom() - frame.bottom());
  }
  setGeometry(client);
}

}  // namespace rolvia
