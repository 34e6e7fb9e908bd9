// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The design sheet as the desktop writes it, read back from the PDF with
// poppler's pdftotext and pdfinfo: the values of known drives, on one A4
// page. The PDFs stay in the test's folder (design_sheet_*.pdf), to be
// looked at.

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "session/drive_session.h"
#include "tests/ui/missing.h"
#include "ui/design_sheet_paint.h"

using rolvia::testing::Missing;

namespace {

const rolvia::SheetDate kDate{2026, 3, 4};

struct Drive {
  const char* name;  // of the PDF
  rolvia::NumberFormat format;
  std::array<std::string, 7> calculated;  // the inputs of the calculation
  rolvia::SelectionInputs window;
  std::optional<std::array<std::string, 7>> now;  // the boxes after it, when they differ
};

std::optional<rolvia::DesignSheet> SheetOf(const Drive& drive) {
  rolvia::DriveSession session(drive.format);
  session.SetSelectionInputs(drive.window);
  const rolvia::InputTexts texts(drive.calculated);
  session.Calculate(texts);
  return session.Sheet(drive.now ? rolvia::InputTexts(*drive.now) : texts, kDate, "0.1.0");
}

// A tool's output, or none when it did not run to its end.
std::optional<QString> Run(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(20000) || process.exitCode() != 0) return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text with every run of white space, the non-breaking ones
// included, as one space: a sentence may wrap anywhere on the page.
QString Words(const QString& text) {
  QString words = text;
  words.replace(QChar(0xA0), ' ');
  return words.replace(QRegularExpression("\\s+"), " ");
}

}  // namespace

Q_DECLARE_METATYPE(Drive)

class DesignSheetPdfTest : public QObject {
  Q_OBJECT

  // Writes the drive's sheet, and gives its words and pdfinfo's report.
  bool write(const Drive& drive, QString* words, QString* info) {
    const std::optional<rolvia::DesignSheet> sheet = SheetOf(drive);
    if (!sheet) return false;
    const QString path = QDir::current().filePath(QString("design_sheet_%1.pdf").arg(drive.name));
    QFile::remove(path);
    if (!rolvia::WriteDesignSheetPdf(*sheet, path, QApplication::font())) return false;
    const auto text = Run("pdftotext", {"-enc", "UTF-8", path, "-"});
    const auto report = Run("pdfinfo", {path});
    if (!text || !report) return false;
    *words = Words(*text);
    *info = *report;
    return true;
  }

 private slots:
  void initTestCase() {
    for (const char* tool : {"pdftotext", "pdfinfo"}) {
      if (QStandardPaths::findExecutable(tool).isEmpty()) return Missing(tool, "poppler-utils");
    }
  }

  // The values of each drive, worked out apart from the program: the
  // defaults' drive by hand (FS 1.3 and PD 6.5; 2 strands of No. 40 rated
  // 8.56 hp; 114 links at 40.29 pitches, C = 20.14 in; the wrap on Z1
  // 180 - 2 asin((D2 - D1) / 2C) = 168.2 degrees), on one A4 page.
  void holdsTheValuesOfAKnownDriveOnOnePage_data() {
    QTest::addColumn<Drive>("drive");
    QTest::addColumn<QStringList>("values");
    const std::array<std::string, 7> defaults = {
        "750", "325", "5", "20", ".5", "Choque Moderado", "Motor Electrico"};
    QTest::newRow("defaults, comma")
        << Drive{"defaults", {",", "."}, defaults, {}, {}}
        << QStringList{"Hoja de diseño de la transmisión por cadena de rodillos",
                       "4 de marzo de 2026 · Rolvia 0.1.0",
                       "ne (rpm): 750",
                       "Paso (pulg): .5",
                       "Tipo de Carga: Choque Moderado",
                       "FS= 1,3",
                       "PD = 6,50",
                       "L_= 57,00",
                       "PD = 6,50 hp (4,85 kW)",
                       "▶ n.º 40",
                       "8,56 ✓",
                       "16,62 ✓",
                       "necesita 2 hileras: 8,56 hp, un 31,7 % más que PD",
                       "625 ft/min (3,18 m/s)",
                       "tipo II",
                       "343,20 lbf (1526,63 N)",
                       "6250,00 lbf",
                       "factor de seguridad de 18,21",
                       "Cumple las reglas de diseño",
                       "114 eslabones",
                       "40,29 pasos",
                       "exterior 3,46 pulg (87,80 mm)",
                       "alargado un 3,00 %",
                       "Z1, motriz: 20 dientes, D1 = 3,20 pulg",
                       "Z2, conducida: 46 dientes, D2 = 7,33 pulg",
                       "C = 20,14 pulg",
                       "Abrazamiento 168,2°",
                       "el catálogo del fabricante de la cadena tiene la última palabra"};
    QTest::newRow("defaults, full stop")
        << Drive{"full_stop", {".", ","}, defaults, {}, {}}
        << QStringList{"PD = 6.50", "8.56 ✓", "C = 20.14 pulg", "343.20 lbf (1526.63 N)"};
    // Mott's Example 7-3 at 30 pitches: 104 links at 30.54 pitches.
    QTest::newRow("Mott, 30 pitches, kW")
        << Drive{"mott",
                 {",", "."},
                 {"1300", "340", "5", "17", ".5", "Choque Moderado", "Motor Electrico"},
                 {"30", rolvia::DistanceUnit::Pitches, rolvia::PitchUnit::Inches,
                  rolvia::PowerUnit::Kilowatts},
                 {}}
        << QStringList{"Distancia entre centros (pasos): 30", "Pm (kW): 5", "104 eslabones",
                       "30,54 pasos", "PD = 6,50 kW"};
    // Every rule on the teeth broken, a long centre distance, and boxes
    // changed since: the longest sheet, still one page.
    QTest::newRow("four rules, 85 pitches, changed")
        << Drive{"longest",
                 {",", "."},
                 {"750", "60", "5", "11", ".5", "Choque Moderado", "Motor Electrico"},
                 {"85", rolvia::DistanceUnit::Pitches, rolvia::PitchUnit::Inches,
                  rolvia::PowerUnit::Hp},
                 {{"751", "60", "5.5", "11", ".5", "Choque Moderado", "Motor Electrico"}}}
        << QStringList{
               "Los datos cambiaron después del último cálculo (ne: 750 → 751; Pm: 5 → 5.5)",
               "ne (rpm): 750",
               "menos de 12 dientes",
               "más de 80",
               "en dos etapas",
               "saltará de los dientes",
               "catálogo del fabricante"};
    QTest::newRow("nothing to rate")
        << Drive{"unratable",
                 {",", "."},
                 {"750", "325", "0", "20", ".5", "Choque Moderado", "Motor Electrico"},
                 {},
                 {}}
        << QStringList{"Pm (hp): 0", "PD = 0,00",
                       "No se puede elegir la cadena: PD es 0,00 hp y debe ser mayor que 0.",
                       "catálogo del fabricante"};
  }
  void holdsTheValuesOfAKnownDriveOnOnePage() {
    QFETCH(Drive, drive);
    QFETCH(QStringList, values);
    QString words;
    QString info;
    QVERIFY(write(drive, &words, &info));
    for (const QString& value : values) {
      QVERIFY2(words.contains(Words(value)), qPrintable(value + "\nnot in:\n" + words));
    }
    QVERIFY2(info.contains(QRegularExpression("^Pages: +1$", QRegularExpression::MultilineOption)),
             qPrintable(info));
    QVERIFY2(info.contains(
                 QRegularExpression("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Title: +Hoja de diseño")), qPrintable(info));
  }

  void aFileThatCannotBeWrittenIsSaid() {
    const std::optional<rolvia::DesignSheet> sheet =
        SheetOf({"none",
                 {",", "."},
                 {"750", "325", "5", "20", ".5", "Choque Moderado", "Motor Electrico"},
                 {},
                 {}});
    QVERIFY(sheet);
    QVERIFY(!rolvia::WriteDesignSheetPdf(*sheet, "/nonexistent/folder/rolvia.pdf",
                                         QApplication::font()));
  }
};

QTEST_MAIN(DesignSheetPdfTest)
#include "design_sheet_pdf_test.moc"
