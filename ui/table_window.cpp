// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/table_window.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "texts/rating_table_text.h"
#include "ui/layout_font.h"
#include "ui/tn80_picture.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

namespace rolvia {

// Drawn over the picture, which stays the program's own resource: a frame
// round the drive's cell, and thinner ones round its row's teeth and its
// column's speed, so the eye finds both.
class CellMark : public QWidget {
 public:
  explicit CellMark(QWidget* picture) : QWidget(picture) {
    setObjectName("Marca");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(picture->rect());
  }

  const std::optional<TableCell>& cell() const { return cell_; }
  // A stale cell is of a calculation whose inputs have changed since: its
  // frame is dashed.
  void setCell(const std::optional<TableCell>& cell, bool stale) {
    cell_ = cell;
    stale_ = stale;
    update();
  }
  bool stale() const { return stale_; }

  // Where the cell lies on the stretched picture, in this widget's pixels.
  QRectF cellRect() const { return OnScreen(CellInPicture()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!cell_) return;
    using namespace tn80_picture;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(200, 0, 0);
    p.setPen(QPen(red, 1.5));
    p.drawRect(OnScreen(QRectF(kLeft, RowY(cell_->row), kTeethColumn, kRow)));
    p.drawRect(
        OnScreen(QRectF(ColumnX(cell_->column), kTableTop + kBandHeight, kColumn, kHeaderHeight)));
    p.setPen(QPen(red, 3, stale_ ? Qt::DashLine : Qt::SolidLine));
    p.fillRect(cellRect(), QColor(200, 0, 0, 40));
    p.drawRect(cellRect());
  }

 private:
  QRectF CellInPicture() const {
    using namespace tn80_picture;
    if (!cell_) return {};
    return {double(ColumnX(cell_->column)), double(RowY(cell_->row)), double(kColumn),
            double(kRow)};
  }
  QRectF OnScreen(const QRectF& in_picture) const {
    const double sx = width() / double(tn80_picture::kWidth);
    const double sy = height() / double(tn80_picture::kHeight);
    return {in_picture.x() * sx, in_picture.y() * sy, in_picture.width() * sx,
            in_picture.height() * sy};
  }

  std::optional<TableCell> cell_;
  bool stale_ = false;
};

TableWindow::TableWindow(const NumberFormat& format, QWidget* parent) : QDialog(parent) {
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
  // dense ones, so each shows sharp and decodes no more than it needs; and
  // each of those twice, its numbers with a decimal comma and with a full
  // stop, as the sentences around it write them. Image1 is a little wider
  // than the window, whose edge cuts off its right strip.
  auto* image = new QLabel(this);
  image_ = image;
  image->setObjectName("Image1");
  image->setScaledContents(true);
  const QString form = format.decimal == "," ? "_comma" : "";
  const QString density = devicePixelRatioF() * scale > 1 ? "@2x" : "";
  image->setPixmap(QPixmap(":/resources/tn80" + form + density + ".png"));
  // What a screen reader says of the picture.
  image->setAccessibleName(QString::fromUtf8(kRatingTitle));
  image->setGeometry(ScaledRect(TwipsRect(0, 0, 10425, 8595), scale));
  mark_ = new CellMark(image);

  // Below the picture's legend, beside the button: the drive in words.
  point_ = new QLabel(this);
  point_->setObjectName("lbl_Punto");
  point_->setWordWrap(true);
  point_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  point_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  point_->setGeometry(ScaledRect(TwipsRect(120, 8610, 7320, 705), scale));
  // Three lines of words in a box scaled with the window: their font scales too.
  QFont words = font();
  words.setPointSizeF(words.pointSizeF() * scale);
  point_->setFont(words);

  auto* back = new QPushButton("Regresar", this);
  back->setObjectName("cmd_Regresar");
  back->setGeometry(ScaledRect(TwipsRect(7560, 8760, 2295, 375), scale));
  back->setAutoDefault(true);  // Enter presses it while it has the focus
  connect(back, &QPushButton::clicked, this, &QWidget::hide);
}

void TableWindow::showPoint(const TablePoint& point) {
  mark_->setCell(point.cell, point.stale);
  image_->setAccessibleDescription(QString::fromUtf8(kRatingSubtitle) + ". " +
                                   QString::fromStdString(point.text));
  point_->setText(QString::fromStdString(point.text));
}

}  // namespace rolvia
