// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Writes the rating table of roller chain No. 80 as data, and draws the
// picture that the table window shows from that data, once for ordinary
// screens and once at twice the size for high-density ones:
//
//   tn80_table data resources/tn80_ratings.csv
//   tn80_table draw resources/tn80_ratings.csv resources/tn80.png 1
//   tn80_table draw resources/tn80_ratings.csv resources/tn80@2x.png 2
//   tn80_table draw resources/tn80_ratings.csv resources/tn80_comma.png 1 ,
//   tn80_table draw resources/tn80_ratings.csv resources/tn80_comma@2x.png 2 ,
//
// The last two write its numbers with a decimal comma, for users whose
// numbers are written so; the others with a full stop.
//
// Drawing needs fonts, so run it with -platform offscreen where there is no
// display.

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <map>

#include "calc/chain_rating.h"
#include "calc/tn80_table.h"
#include "ui/tn80_picture.h"

#include "texts/rating_table_text.h"

namespace {

using rolvia::kTableSpeeds;
using rolvia::kTableTeeth;
using namespace rolvia::tn80_picture;

// The rating of one strand, in hp, by the program's own formula.
double RatedPower(int teeth, int rpm) {
  return rolvia::StrandRating(teeth, rpm, rolvia::kChainNo80.pitch);
}

// Lubrication by chain speed in ft/min: I up to 170, II up to 1500, III above.
QString Lubrication(int teeth, int rpm) {
  switch (rolvia::LubricationFor(rolvia::kChainNo80, teeth, rpm)) {
    case rolvia::Lubrication::I: return "I";
    case rolvia::Lubrication::II: return "II";
    case rolvia::Lubrication::III: return "III";
  }
  return {};
}

// Three significant figures, trailing zeros kept: 2.88, 37.7, 128, 0.342.
QString ThreeFigures(double value) {
  int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(value))));
  QString text = QString::number(value, 'f', decimals);
  // 9.996 rounds to 10.00: one figure too many.
  if (decimals > 0 && text.toDouble() >= std::pow(10.0, 3 - decimals)) {
    text = QString::number(value, 'f', decimals - 1);
  }
  return text;
}

int WriteData(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return 1;
  QTextStream out(&file);
  out << "dientes,rpm,hp,lubricacion\n";
  for (int teeth : kTableTeeth) {
    for (int rpm : kTableSpeeds) {
      out << teeth << ',' << rpm << ',' << ThreeFigures(RatedPower(teeth, rpm)) << ','
          << Lubrication(teeth, rpm) << '\n';
    }
  }
  return 0;
}

struct Cell {
  QString power;
  int type = 1;  // 1, 2 or 3
};

using Table = std::map<std::pair<int, int>, Cell>;  // by teeth, rpm

bool ReadData(const QString& path, Table& table) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  QTextStream in(&file);
  in.readLine();  // header
  while (!in.atEnd()) {
    const QStringList fields = in.readLine().split(',');
    if (fields.size() != 4) continue;
    const int type = fields[3] == "III" ? 3 : fields[3] == "II" ? 2 : 1;
    table[{fields[0].toInt(), fields[1].toInt()}] = {fields[2], type};
  }
  return table.size() == kTableTeeth.size() * kTableSpeeds.size();
}

const QColor kZone[] = {QColor("#ffffff"), QColor("#dbe8f6"), QColor("#fbe2c4")};

QFont Font(int pixels, bool bold = false) {
  QFont font("DejaVu Sans");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The stepped line between lubrication types `type` and `type + 1`.
QPolygon ZoneBoundary(const Table& table, int type) {
  QPolygon line;
  for (std::size_t row = 0; row < kTableTeeth.size(); ++row) {
    std::size_t column = 0;
    while (column < kTableSpeeds.size() &&
           table.at({kTableTeeth[row], kTableSpeeds[column]}).type <= type) {
      ++column;
    }
    line << QPoint(ColumnX(column), RowY(row)) << QPoint(ColumnX(column), RowY(row + 1));
  }
  return line;
}

void DrawTable(QPainter& p, const Table& table, const rolvia::NumberFormat& format) {
  const int right = ColumnX(kTableSpeeds.size());
  const int bottom = RowY(kTableTeeth.size());

  p.setFont(Font(26, true));
  p.drawText(QRect(0, 14, kWidth, 36), Qt::AlignCenter, QString::fromUtf8(rolvia::kRatingTitle));
  p.setFont(Font(19));
  p.drawText(QRect(0, 52, kWidth, 28), Qt::AlignCenter, QString::fromUtf8(rolvia::kRatingSubtitle));

  // Header: the speed band above the speeds, the teeth column at the left.
  p.fillRect(QRect(kLeft, kTableTop, right - kLeft, kBandHeight + kHeaderHeight),
             QColor("#e9e9e9"));
  p.fillRect(QRect(kLeft, RowY(0), kTeethColumn, bottom - RowY(0)), QColor("#e9e9e9"));
  p.setFont(Font(18, true));
  p.drawText(QRect(ColumnX(0), kTableTop, right - ColumnX(0), kBandHeight), Qt::AlignCenter,
             QString::fromUtf8(rolvia::kRatingSpeedHeader));
  p.setFont(Font(15, true));
  p.drawText(QRect(kLeft, kTableTop, kTeethColumn, kBandHeight + kHeaderHeight), Qt::AlignCenter,
             QString::fromUtf8(rolvia::kRatingTeethHeader));
  p.setFont(Font(16, true));
  for (std::size_t c = 0; c < kTableSpeeds.size(); ++c) {
    p.drawText(QRect(ColumnX(c), kTableTop + kBandHeight, kColumn, kHeaderHeight), Qt::AlignCenter,
               QString::number(kTableSpeeds[c]));
  }

  for (std::size_t r = 0; r < kTableTeeth.size(); ++r) {
    p.setFont(Font(17, true));
    p.setPen(Qt::black);
    p.drawText(QRect(kLeft, RowY(r), kTeethColumn, kRow), Qt::AlignCenter,
               QString::number(kTableTeeth[r]));
    p.setFont(Font(16));
    for (std::size_t c = 0; c < kTableSpeeds.size(); ++c) {
      const Cell& cell = table.at({kTableTeeth[r], kTableSpeeds[c]});
      const QRect box(ColumnX(c), RowY(r), kColumn, kRow);
      p.fillRect(box, kZone[cell.type - 1]);
      QString power = cell.power;
      power.replace('.', QString::fromStdString(format.decimal));
      p.drawText(box, Qt::AlignCenter, power);
    }
  }

  // Grid: thin lines, a heavier one every four rows to guide the eye.
  for (std::size_t r = 0; r <= kTableTeeth.size(); ++r) {
    p.setPen(QPen(QColor(r % 4 == 0 ? "#8a8a8a" : "#c4c4c4"), r % 4 == 0 ? 2 : 1));
    p.drawLine(kLeft, RowY(r), right, RowY(r));
  }
  p.setPen(QPen(QColor("#c4c4c4"), 1));
  for (std::size_t c = 1; c < kTableSpeeds.size(); ++c) {
    p.drawLine(ColumnX(c), kTableTop + kBandHeight, ColumnX(c), bottom);
  }
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(ColumnX(0), kTableTop + kBandHeight, right, kTableTop + kBandHeight);
  p.drawLine(kLeft, RowY(0), ColumnX(0), RowY(0));
  p.drawLine(ColumnX(0), kTableTop, ColumnX(0), bottom);
  p.drawRect(QRect(kLeft, kTableTop, right - kLeft, bottom - kTableTop));

  p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolyline(ZoneBoundary(table, 1));
  p.drawPolyline(ZoneBoundary(table, 2));

  // Legend.
  const auto kTypes = rolvia::LubricationTypes();
  int y = bottom + 16;
  p.setFont(Font(19));
  for (int type = 0; type < 3; ++type, y += 30) {
    const QRect swatch(kLeft + 8, y + 4, 36, 22);
    p.fillRect(swatch, kZone[type]);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(swatch);
    p.drawText(QRect(kLeft + 60, y, kWidth - kLeft - 80, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(kTypes[static_cast<std::size_t>(type)]));
  }

  // Beside the types, how to read the numbers.
  const auto kReading = rolvia::RatingReading(format);
  const int note_left =
      kLeft + 60 + p.fontMetrics().horizontalAdvance(QString::fromStdString(kTypes[0])) + 26;
  const QRect note(note_left, bottom + 14, right - note_left, 3 * 30 + 4);
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(note);
  for (int line = 0; line < 3; ++line) {
    p.setFont(Font(19, line == 0));
    p.drawText(QRect(note.left() + 14, bottom + 16 + 30 * line, note.width() - 28, 30),
               Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(kReading[static_cast<std::size_t>(line)]));
  }

  p.setFont(Font(16));
  p.drawText(QRect(kLeft + 8, y + 2, kWidth - 2 * kLeft, 26), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8(rolvia::kRatingNote));
}

// libpng reports an error by jumping back here; only plain C data lives
// between the setjmp and the jump, so no destructor is skipped.
bool EncodePng(const QImage& rgb, QByteArray& png) {
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (writer == nullptr) return false;
  png_infop info = png_create_info_struct(writer);
  if (info == nullptr || setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, &info);
    return false;
  }
  png_set_write_fn(
      writer, &png,
      [](png_structp w, png_bytep data, std::size_t size) {
        static_cast<QByteArray*>(png_get_io_ptr(w))
            ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
      },
      nullptr);
  png_set_IHDR(writer, info, static_cast<png_uint_32>(rgb.width()),
               static_cast<png_uint_32>(rgb.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(writer, Z_BEST_COMPRESSION);
  // zlib's default strategy rather than libpng's Z_FILTERED, and a buffer
  // larger than either picture's stream, so that all rows go into one IDAT
  // chunk: the pictures come out byte for byte as before libpng wrote them.
  png_set_compression_strategy(writer, Z_DEFAULT_STRATEGY);
  png_set_compression_buffer_size(writer, std::size_t{1} << 20);
  png_write_info(writer, info);
  for (int y = 0; y < rgb.height(); ++y) png_write_row(writer, rgb.constScanLine(y));
  png_write_end(writer, nullptr);
  png_destroy_write_struct(&writer, &info);
  return true;
}

// An 8-bit RGB PNG whose rows all use the "Sub" filter. Qt writes rows
// unfiltered; filtered rows make this picture smaller and about twice as
// fast to decode, which the table window does when it first opens.
bool SavePng(const QImage& image, const QString& path) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  QByteArray png;
  if (!EncodePng(rgb, png)) return false;
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
}

// `scale` 2 draws the picture at its full 1390 x 1146 pixels, 1 at half that.
int Draw(const QString& data, const QString& picture, int scale,
         const rolvia::NumberFormat& format) {
  Table table;
  if (!ReadData(data, table)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(data));
    return 1;
  }
  QImage image(kWidth * scale / 2, kHeight * scale / 2, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(scale / 2.0, scale / 2.0);
  DrawTable(painter, table, format);
  painter.end();
  return SavePng(image, picture) ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 3 && args[1] == "data") return WriteData(args[2]);
  if ((args.size() == 5 || args.size() == 6) && args[1] == "draw" &&
      (args[4] == "1" || args[4] == "2")) {
    const rolvia::NumberFormat format = args.size() == 6
                                            ? rolvia::NumberFormat{args[5].toStdString(), "."}
                                            : rolvia::NumberFormat{".", ","};
    return Draw(args[2], args[3], args[4].toInt(), format);
  }
  std::fprintf(stderr, "usage: tn80_table data CSV | draw CSV PNG 1|2 [DECIMAL]\n");
  return 2;
}
