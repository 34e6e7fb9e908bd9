// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/table_window.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "ui/layout_font.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

namespace rolvia {
TableWindow::TableWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("frm_TN80");
  setWindowTitle("Tabla Numero 80");
  // A window of its own with the usual title-bar buttons, not a bare dialog frame.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setFont(LayoutFont(font(), *this));

  // On the main window's screen, where the user looks, placed from that
  // screen's corner. A screen too small for the window at its size, such as
  // 1366 x 768 at 125 %, gets the whole window scaled down until it fits,
  // frame included; picture and button scale alike, so nothing overlaps.
  const QScreen* on = parent ? parent->screen() : screen();
  const Placement placement =
      PlaceWindow(TwipsRect(2115, 540, 10380, 9330).translated(on->geometry().topLeft()),
                  FrameOf(parent), on->availableGeometry());
  const double scale = placement.scale;
  setGeometry(placement.geometry);

  // The table is drawn twice, for ordinary screens and at twice the size for
  // dense ones, so each shows sharp and decodes no more than it needs.
  // Image1 is a little wider than the window, whose edge cuts off its right strip.
  auto* image = new QLabel(this);
  image->setObjectName("Image1");
  image->setScaledContents(true);
  image->setPixmap(QPixmap(devicePixelRatioF() * scale > 1 ? ":/resources/tn80@2x.png"
                                                           : ":/resources/tn80.png"));
  image->setGeometry(ScaledRect(TwipsRect(0, 0, 10425, 8595), scale));

  auto* back = new QPushButton("Regresar", this);
  back->setObjectName("cmd_Regresar");
  back->setGeometry(ScaledRect(TwipsRect(7560, 8760, 2295, 375), scale));
  back->setAutoDefault(true);  // Enter presses it while it has the focus
  connect(back, &QPushButton::clicked, this, &QWidget::hide);
}

}  // namespace rolvia
