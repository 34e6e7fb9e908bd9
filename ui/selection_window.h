// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "session/drive_session.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace rolvia {

class DriveDrawing;

// frm_Cadena, "Selección de cadena": whether the chain carries the design
// power of the main window's most recent complete calculation, at a centre
// distance and in units of the user's choosing. Above the page, its own
// inputs: the box "Distancia entre centros" (txt_Distancia) with its unit
// (cbo_UnidadDistancia: "pasos", or the pitch's "pulg" or "mm"), and the
// units of Paso (cbo_UnidadPaso) and Pm (cbo_UnidadPm); each change goes to
// the session and redraws the page and the drawing at once, and a text that
// gives no distance has its message beside the box. The page rates chains
// Nos. 40 to 160 with one to four strands at the smaller sprocket, marks
// the cells that carry PD and the typed pitch's size, and says what a
// designer checks next: speed, lubrication, pull and strength, the design
// rules, the real chain, the sprockets and the wear limit; all of it text
// that can be selected and copied. Below it, the drive drawn to scale.
// "Imprimir…" and "Guardar PDF…" print the design sheet or save it as a
// PDF, once there is a complete calculation.
//
// Shown modally over the main window until "Regresar" or Esc hides it;
// Enter in its inputs presses nothing. Hiding keeps the window, with its
// place and size, for the next time. It first opens centred on the main
// window, large enough for the table, its inputs and the drawing; smaller
// screens get it moved and scaled to fit; it then grows to the page's
// height where the screen allows, and the page scrolls beyond that.
class SelectionWindow : public QDialog {
  Q_OBJECT

 public:
  // `session` is the main window's, and outlives the window; `now` gives
  // the texts its boxes and lists show now.
  SelectionWindow(DriveSession& session, std::function<InputTexts()> now, QWidget* parent);

  // Shows the session's page for what the main window shows now, with the
  // window's inputs as the session keeps them.
  void refresh();

 signals:
  // The user changed the distance or a unit, which the session now holds.
  void inputsChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The session's window inputs into the box and lists, and back.
  void showInputs();
  void readInputs();
  // Makes the window as tall as the page `html`, where the screen allows.
  void growToPage(const QString& html);
  void printSheet();
  void saveSheet();

  DriveSession& session_;
  std::function<InputTexts()> now_;
  QLineEdit* distance_ = nullptr;
  QComboBox* distance_unit_ = nullptr;
  QComboBox* pitch_unit_ = nullptr;
  QComboBox* power_unit_ = nullptr;
  QLabel* distance_message_ = nullptr;
  QTextBrowser* text_ = nullptr;
  DriveDrawing* drawing_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* save_ = nullptr;
  QString shown_;  // the page it shows, as rich text
};

}  // namespace rolvia
