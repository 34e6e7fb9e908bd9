// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QString>
#include <string>

#include "texts/selection_texts.h"

namespace rolvia {

// The chain selection as rich text, for the window and for the design sheet.

// The page's paragraphs, closer together than rich text's default, so that
// more of the page is in view: the document's default style sheet. Between
// two paragraphs the larger of the two margins applies.
inline constexpr char kSelectionPageStyle[] = "p { margin-top: 7px; margin-bottom: 7px; }";

// A text, escaped for rich text.
QString HtmlText(const std::string& text);

// The ratings table: a real table, so that its cells can be selected and
// copied, with its marks in the cells' text as well as in their colours
// (dark text on light grounds, whatever the desktop's colours): the cells
// that carry PD on green, the typed pitch's row on yellow, bold.
QString RatingTableHtml(const SelectionPage& page);

// The window's page, in the order a designer reads a selection: the
// changed inputs, what is rated, the table and its legend, the verdict, the
// smallest size, the chain's speed, its lubrication, pull and strength, the
// design rules, the real chain and how it stands beside the main window's
// L, the sprockets, and the wear limit; with a notice, the notice alone,
// followed by `after_notice` when it is not empty.
QString SelectionPageHtml(const SelectionPage& page, const std::string& after_notice = {});

}  // namespace rolvia
