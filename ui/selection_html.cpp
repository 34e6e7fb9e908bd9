// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/selection_html.h"

namespace rolvia {
namespace {

// Turns a SelectionPage into one string of HTML. SelectionPageHtml sets the order of the page and
// puts the table from RatingTableHtml in its midst. The page's texts pass through HtmlText on
// their way in, so a "<" in them shows as a character instead of opening a tag.
constexpr char kCarriesColour[] = "#cdeccd";
constexpr char kTypedColour[] = "#fff1bf";

// Empty text gives no paragraph at all, so callers can add optional lines without testing them.
QString Paragraph(const std::string& text) {
  return text.empty() ? QString() : "<p>" + HtmlText(text) + "</p>";
}

}  // namespace

QString HtmlText(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString RatingTableHtml(const SelectionPage& page) {
  QString html =
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse: "
      "collapse; border-color: #9a9a9a\"><tr>";
  for (const std::string& caption : page.header) html += "<th>" + HtmlText(caption) + "</th>";
  html += "</tr>";
  for (std::size_t row = 0; row < page.rows.size(); ++row) {
    const bool typed = page.typed == row;
    // The fill is light whatever the palette, so black text is set with it.
    html += typed ? QString("<tr bgcolor=\"%1\" style=\"color: #000000\">").arg(kTypedColour)
                  : QString("<tr>");
    const SizeTableRow& cells = page.rows[row];
    for (std::size_t column = 0; column < cells.size(); ++column) {
      // Strand columns start at index 2, one for each entry of this row's carries: with three
      // entries they are columns 2 to 4, and column 3 reads entry 1. The test must come before the
      // lookup, as column - 2 would wrap round for the first two columns.
      const bool strands = column >= 2 && column < 2 + page.carries[row].size();
      const bool carries = strands && page.carries[row][column - 2];
      QString cell = HtmlText(cells[column]);
      if (carries || (typed && column == 0)) cell = "<b>" + cell + "</b>";
      const char* align = column == 0 ? "left" : column == cells.size() - 1 ? "center" : "right";
      html += QString("<td align=\"%1\"").arg(align);
      // A carrying cell has its own fill, which shows over that of a typed row.
      if (carries) html += QString(" bgcolor=\"%1\" style=\"color: #000000\"").arg(kCarriesColour);
      html += ">" + cell + "</td>";
    }
    html += "</tr>";
  }
  return html + "</table>";
}

QString SelectionPageHtml(const SelectionPage& page, const std::string& after_notice) {
  // A notice stands in place of the whole page, and after_notice is used only here.
  if (!page.notice.empty()) return Paragraph(page.notice) + Paragraph(after_notice);
  // Above all else: what follows is for a calculation the boxes no longer show.
  QString html = page.changed.empty() ? QString() : "<p><b>" + HtmlText(page.changed) + "</b></p>";
  html += Paragraph(page.rated);
  html += "<p><b>" + HtmlText(page.table_title) + "</b></p>";
  html += RatingTableHtml(page);
  html += "<p><small>" + HtmlText(page.legend) + "</small></p>";
  html += Paragraph(page.typed_pitch) + Paragraph(page.smallest);
  html += Paragraph(page.speed) + Paragraph(page.lubrication);
  html += Paragraph(page.pull) + Paragraph(page.strength);
  // The title and the list's tags are written even when there are no warnings.
  html += "<p><b>" + HtmlText(kRulesTitle) + "</b></p><ul>";
  for (const std::string& warning : page.warnings) html += "<li>" + HtmlText(warning) + "</li>";
  html += "</ul>" + Paragraph(page.chain) + Paragraph(page.chain_relation);
  html += Paragraph(page.sprockets[0]) + Paragraph(page.sprockets[1]) + Paragraph(page.wear);
  return html;
}

}  // namespace rolvia
