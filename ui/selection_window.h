// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QDialog>
#include <QString>

#include "calc/number_format.h"
#include "texts/selection_texts.h"

class QTextBrowser;

namespace rolvia {

// frm_Cadena, "Selección de cadena": whether the chain carries the design
// power of the main window's most recent complete calculation. It rates
// chains Nos. 40 to 160 with one to four strands at the smaller sprocket,
// marks the cells that carry PD and the typed pitch's size, gives each
// size's lubrication, says how many strands the typed pitch needs and which
// size is the smallest on one strand, warns of the design rules the drive
// breaks, and gives the real chain. All of it is text that can be selected
// and copied. Shown modally over the main window until "Regresar" or Esc
// hides it; hiding keeps the window, with its place and size, for the next
// time. It first opens centred on the main window, large enough for the
// whole table, and smaller screens get it moved and scaled to fit.
class SelectionWindow : public QDialog {
  Q_OBJECT

 public:
  // `format` is the user's way of writing numbers, which the window is
  // sized for.
  SelectionWindow(const NumberFormat& format, QWidget* parent);

  // Shows the page of the drive session's most recent calculation: the
  // choice for its drive, or the request to run "Cacular" first.
  void showPage(const SelectionPage& page);

 private:
  // Makes the window as tall as the page it shows, where the screen allows.
  void growToPage();

  QTextBrowser* text_ = nullptr;
  QString shown_;  // the page it shows, as rich text
};

}  // namespace rolvia
