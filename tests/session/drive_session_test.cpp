// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "session/drive_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixture.h"
#include "texts/control_help.h"

namespace rolvia {
namespace {

const NumberFormat kComma{",", "."};

InputTexts Chosen() {
  return InputTexts({"750", "325", "5", "20", ".5", "Choque Moderado", "Motor Electrico"});
}

std::vector<std::string> Texts(const std::vector<ResultLine>& lines) {
  std::vector<std::string> texts;
  texts.reserve(lines.size());
  for (const ResultLine& line : lines) texts.push_back(line.text);
  return texts;
}

LabelSet Labels(std::initializer_list<ResultLabel> labels) {
  LabelSet set;
  for (ResultLabel label : labels) set.set(static_cast<std::size_t>(label));
  return set;
}

// The default boxes with "Choque Moderado" and "Motor Electrico", worked by
// hand: FS 1.3, PD 6.5, i = 750 / 325, Z2 = 46, NR = 750 x 20 / 46, the
// pitch diameters of 20 and 46 teeth at a pitch of 0.5, L = 113.4 made even
// to 114, C = 40.29 pitches, 20.14 and 57 in the pitch's unit.
const std::vector<std::string> kChosenLines = {"FS= 1,3",    "PD = 6,50",  "i =2,31",  "Z2= 46,00",
                                               "NR= 326,09", "D1= 3,20",   "D2= 7,33", "L= 114,00",
                                               "C= 40,29",   "Cin= 20,14", "L_= 57,00"};

TEST(DriveSession, ACompleteCalculation) {
  DriveSession session(kComma);
  EXPECT_EQ(session.state().PI, kDrivePi);
  EXPECT_FALSE(session.calculated());

  std::vector<std::string> delivered;
  const Calculation c =
      session.Calculate(Chosen(), [&](const ResultLine& line) { delivered.push_back(line.text); });
  EXPECT_EQ(Texts(c.lines), kChosenLines);
  EXPECT_EQ(delivered, kChosenLines);
  EXPECT_FALSE(c.error);
  EXPECT_TRUE(c.earlier.none());
  EXPECT_TRUE(session.calculated());
  EXPECT_EQ(session.last_inputs(), Chosen());
  ASSERT_TRUE(session.completed());
  EXPECT_EQ(session.completed()->Z1, 20);
  EXPECT_EQ(session.completed()->pitch, 0.5);
  EXPECT_EQ(session.Selection(Chosen()).notice, "");
  EXPECT_EQ(session.Selection(Chosen()).rows.size(), 8u);
}

// A failure says which step, which box and why, in the user's words, and
// names the control that takes the focus; the lines it did not reach show
// the earlier calculation's, and nothing is left to rate.
TEST(DriveSession, AFailedCalculationAfterACompleteOne) {
  DriveSession session(kComma);
  session.Calculate(Chosen());
  InputTexts texts = Chosen();
  texts[Input::Pm] = "";
  const Calculation c = session.Calculate(texts);
  EXPECT_EQ(Texts(c.lines), std::vector<std::string>{"FS= 1,3"});
  ASSERT_TRUE(c.error);
  EXPECT_EQ(c.error->kind, CalcErrorKind::TypeMismatch);
  EXPECT_EQ(c.error->diagnosis, (Diagnosis{ResultLabel::Pd, Input::Pm, Fault::Empty}));
  EXPECT_EQ(c.error->message, "La casilla Pm está vacía.");
  EXPECT_EQ(c.error->hint, "Al calcular la potencia de diseño (PD). Revise Pm.");
  EXPECT_EQ(c.error->focus, "txt_Pm");
  LabelSet later = Labels({ResultLabel::FS});
  later.flip();
  EXPECT_EQ(c.earlier, later);
  EXPECT_EQ(session.last_inputs(), texts);
  EXPECT_FALSE(session.completed());
  EXPECT_EQ(session.Selection(texts).notice, FailedCalculationText());
  EXPECT_EQ(session.TablePointOfDrive(texts).text, "");

  // Written again, nothing is earlier.
  EXPECT_TRUE(session.Calculate(Chosen()).earlier.none());
}

struct MessageCase {
  InputTexts texts;
  NumberFormat format;
  CalcErrorKind kind;
  ResultLabel step;
  std::string message;
  std::string_view focus;
};

std::string Describe(const InputTexts& texts) {
  std::string shown;
  for (Input input :
       {Input::ne, Input::ns, Input::Pm, Input::Z1, Input::Paso, Input::carga, Input::impulsor}) {
    shown += "\"" + texts[input] + "\" ";
  }
  return shown;
}

// Inputs no drive can have stop the calculation at the step that reads
// them, with a plain message and the focus on the box it names first.
TEST(DriveSession, ImpossibleInputsStopWithTheirMessage) {
  const NumberFormat full_stop{".", ","};
  // Chosen() with one or two of its texts replaced.
  auto with = [](Input input, std::string text, Input other = Input::impulsor,
                 std::string other_text = "Motor Electrico") {
    InputTexts texts = Chosen();
    texts[input] = std::move(text);
    texts[other] = std::move(other_text);
    return texts;
  };
  using K = CalcErrorKind;
  using L = ResultLabel;
  const std::vector<MessageCase> cases = {
      {with(Input::Pm, "-5"), kComma, K::InvalidArgument, L::Pd, "Pm no puede ser negativa.",
       "txt_Pm"},
      {with(Input::ne, "0"), kComma, K::InvalidArgument, L::i, "ne debe ser mayor que 0.",
       "txt_ne"},
      {with(Input::ne, "-750", Input::ns, "abc"), kComma, K::InvalidArgument, L::i,
       "ne debe ser mayor que 0.", "txt_ne"},
      {with(Input::ns, "-500"), kComma, K::InvalidArgument, L::i, "ns no puede ser negativo.",
       "txt_ns"},
      {with(Input::ns, "0"), kComma, K::DivisionByZero, L::i, "ns no puede ser 0.", "txt_ns"},
      {with(Input::Z1, "19,5"), kComma, K::InvalidArgument, L::z2,
       "Z1 debe ser un número entero de 2 o más dientes.", "txt_Z1"},
      {with(Input::Z1, "1"), kComma, K::InvalidArgument, L::z2,
       "Z1 debe ser un número entero de 2 o más dientes.", "txt_Z1"},
      {with(Input::Z1, "0"), full_stop, K::InvalidArgument, L::z2,
       "Z1 debe ser un número entero de 2 o más dientes.", "txt_Z1"},
      // 2 teeth x 100 / 325 rounds to 1.
      {with(Input::Z1, "2", Input::ne, "100"), kComma, K::InvalidArgument, L::z2,
       "Z2 sale con menos de 2 dientes: Z1 es demasiado pequeño para esta relación.", "txt_Z1"},
      {with(Input::Paso, "3 /4"), kComma, K::TypeMismatch, L::D1,
       "Paso no es un número: escríbalo como .5, 0,625 o 5/8.", "txt_Paso"},
      {with(Input::Paso, "-3/4"), kComma, K::InvalidArgument, L::D1, "Paso debe ser mayor que 0.",
       "txt_Paso"},
      // A decimal full stop under a comma format, in a box other than Paso.
      {with(Input::Pm, "7.5"), kComma, K::TypeMismatch, L::Pd, "Pm no es un número: escriba 7,5.",
       "txt_Pm"},
      {with(Input::ns, ".5"), kComma, K::TypeMismatch, L::i, "ns no es un número: escriba 0,5.",
       "txt_ns"},
      {with(Input::Pm, "7,5"), full_stop, K::TypeMismatch, L::Pd, "Pm no es un número.", "txt_Pm"},
      // The message names the list or lists at fault, and the focus goes to the first.
      {with(Input::carga, "Ligeras"), kComma, K::NotInList, L::FS,
       "Elija el tipo de carga de la lista.", "cbo_Carga"},
      {with(Input::carga, "ligera", Input::impulsor, "Motor a gas"), kComma, K::NotInList, L::FS,
       "Elija el tipo de impulsor de la lista.", "cbo_Impulsor"},
      {with(Input::carga, std::string(fixture::kLoadPrompt), Input::impulsor,
            std::string(fixture::kDriverPrompt)),
       kComma, K::NotInList, L::FS, "Elija el tipo de carga y el tipo de impulsor de las listas.",
       "cbo_Carga"},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(Describe(c.texts));
    DriveSession session(c.format);
    const Calculation calculation = session.Calculate(c.texts);
    ASSERT_TRUE(calculation.error);
    EXPECT_EQ(calculation.error->kind, c.kind);
    EXPECT_EQ(calculation.error->diagnosis.step, c.step);
    EXPECT_EQ(calculation.lines.size(),
              static_cast<std::size_t>(
                  std::find(fixture::kStepOrder.begin(), fixture::kStepOrder.end(), c.step) -
                  fixture::kStepOrder.begin()));
    EXPECT_EQ(calculation.error->message, c.message);
    EXPECT_EQ(calculation.error->focus, c.focus);
  }
}

// A list's text typed as a designer writes it is its entry, with the
// entry's factor: Ligera with Motor Electrico is 1.
TEST(DriveSession, ATypedListTextIsItsEntry) {
  DriveSession session(kComma);
  InputTexts texts = Chosen();
  texts[Input::carga] = " ligera";
  texts[Input::impulsor] = "MOTOR ELÉCTRICO";
  const Calculation c = session.Calculate(texts);
  EXPECT_FALSE(c.error);
  ASSERT_EQ(c.lines.size(), 11u);
  EXPECT_EQ(c.lines[0].text, "FS= 1");
  EXPECT_EQ(c.lines[1].text, "PD = 5,00");
}

// A label that has only ever shown its placeholder is never earlier; one
// that a calculation wrote stays earlier until another writes it.
TEST(DriveSession, EarlierLinesAreThoseShownAndNotWritten) {
  DriveSession session(kComma);
  InputTexts texts = Chosen();
  texts[Input::ns] = "0";  // stops at i, after FS and PD
  Calculation c = session.Calculate(texts);
  EXPECT_EQ(c.lines.size(), 2u);
  EXPECT_EQ(c.error->focus, "txt_ns");
  EXPECT_TRUE(c.earlier.none());

  texts[Input::carga] = "Ligeras";  // stops at FS: PD is now an earlier line
  c = session.Calculate(texts);
  EXPECT_TRUE(c.lines.empty());
  EXPECT_EQ(c.error->focus, "cbo_Carga");
  EXPECT_EQ(c.earlier, Labels({ResultLabel::FS, ResultLabel::Pd}));
  EXPECT_EQ(session.state().FS, 1.3);  // kept from the first calculation
}

TEST(DriveSession, BeforeAnyCalculation) {
  const DriveSession session(kComma);
  EXPECT_EQ(session.Selection(Chosen()).notice, NoCalculationText());
  EXPECT_FALSE(session.last_inputs());
  EXPECT_FALSE(session.TablePointOfDrive(Chosen()).cell);
  EXPECT_TRUE(session.ChangedInputs(Chosen()).empty());
  EXPECT_EQ(session.Marks(Chosen()), LineMarks{});
}

// The No. 80 point is for the most recent complete calculation: 20 teeth at
// 750 rpm lie nearest the cell of 20 teeth and 700 rpm.
TEST(DriveSession, TheTablePointAtPasoOne) {
  DriveSession session(kComma);
  InputTexts texts = Chosen();
  texts[Input::Paso] = "1";
  session.Calculate(texts);
  const TablePoint point = session.TablePointOfDrive(texts);
  ASSERT_TRUE(point.cell);
  EXPECT_EQ(kTableTeeth[point.cell->row], 20);
  EXPECT_EQ(kTableSpeeds[point.cell->column], 700);
}

// After a calculation, what the boxes show now decides the marks: any input
// that differs marks every line that calculation wrote, and typing the old
// texts back clears them; the lines it did not reach keep their own mark.
TEST(DriveSession, InputsChangedSinceTheCalculation) {
  DriveSession session(kComma);
  InputTexts before = Chosen();
  before[Input::Pm] = "10";
  before[Input::Paso] = ".625";
  session.Calculate(before);

  InputTexts now = before;
  EXPECT_EQ(session.Marks(now), LineMarks{});
  now[Input::Pm] = "30";
  now[Input::Paso] = "1";
  EXPECT_EQ(session.ChangedInputs(now),
            (std::vector<InputChange>{{Input::Pm, "10", "30"}, {Input::Paso, ".625", "1"}}));
  LabelSet all;
  all.set();
  EXPECT_EQ(session.Marks(now).changed, all);
  EXPECT_TRUE(session.Marks(now).earlier.none());

  const SelectionPage page = session.Selection(now);
  EXPECT_EQ(page.changed,
            "Los datos cambiaron después del último cálculo (Pm: 10 → 30; Paso: .625 → 1): lo "
            "que sigue es de ese cálculo. Pulse «Cacular» para actualizarlo.");
  EXPECT_NE(page.typed_pitch.find("Paso 0,625"), std::string::npos);  // still the old drive's
  const TablePoint point = session.TablePointOfDrive(now);
  EXPECT_TRUE(point.stale);
  EXPECT_EQ(point.text.rfind("Los datos cambiaron", 0), 0u) << point.text;

  // Texts are compared as typed.
  now = before;
  now[Input::Pm] = "10,0";
  EXPECT_EQ(session.ChangedInputs(now), (std::vector<InputChange>{{Input::Pm, "10", "10,0"}}));
  now[Input::Pm] = "10";
  EXPECT_TRUE(session.ChangedInputs(now).empty());
  EXPECT_EQ(session.Selection(now).changed, "");
  EXPECT_FALSE(session.TablePointOfDrive(now).stale);
}

// A list's text typed otherwise than its entry is read as the entry, which
// the list then shows; shown so, it is no change.
TEST(DriveSession, AListShowsTheEntryItsTextWasReadAs) {
  DriveSession session(kComma);
  InputTexts typed = Chosen();
  typed[Input::carga] = " ligera ";
  typed[Input::impulsor] = "Motor Eléctrico";
  const Calculation c = session.Calculate(typed);
  EXPECT_FALSE(c.error);
  EXPECT_EQ(c.lines.front().text, "FS= 1");
  ASSERT_EQ(c.entries.size(), 2u);
  EXPECT_EQ(c.entries[0].list, Input::carga);
  EXPECT_EQ(c.entries[0].text, "Ligera");
  EXPECT_EQ(c.entries[1].list, Input::impulsor);
  EXPECT_EQ(c.entries[1].text, "Motor Electrico");
  InputTexts shown = typed;
  shown[Input::carga] = "Ligera";
  shown[Input::impulsor] = "Motor Electrico";
  EXPECT_TRUE(session.ChangedInputs(shown).empty());
  EXPECT_TRUE(session.Calculate(shown).entries.empty());
  shown[Input::carga] = "LIGERA";
  EXPECT_TRUE(session.ChangedInputs(shown).empty());
  shown[Input::carga] = "Choque Pesado";
  EXPECT_EQ(session.ChangedInputs(shown),
            (std::vector<InputChange>{{Input::carga, "Ligera", "Choque Pesado"}}));
}

TEST(DriveSession, ChangesAfterAFailedCalculationMarkWhatItWrote) {
  DriveSession session(kComma);
  session.Calculate(Chosen());
  InputTexts failing = Chosen();
  failing[Input::Z1] = "0";  // stops at Z2, after FS, PD and i
  session.Calculate(failing);
  const LabelSet reached = Labels({ResultLabel::FS, ResultLabel::Pd, ResultLabel::i});
  EXPECT_EQ(session.Marks(failing).earlier, ~reached);
  EXPECT_TRUE(session.Marks(failing).changed.none());
  InputTexts fixed = failing;
  fixed[Input::Z1] = "20";
  EXPECT_EQ(session.Marks(fixed).earlier, ~reached);
  EXPECT_EQ(session.Marks(fixed).changed, reached);
  // The selection asks for a calculation; it has nothing to say of the changes.
  EXPECT_EQ(session.Selection(fixed).changed, "");
}

// A result's help says what the line means; the chain lines add the real
// chain for 40 pitches after a complete calculation; and a marked line says
// why. The default drive's real chain: 114 links at 40.29 pitches, 20.14
// in the pitch's unit.
TEST(DriveSession, AResultsHelp) {
  DriveSession session(kComma);
  EXPECT_EQ(session.ResultHelp(ResultLabel::L, {}),
            "L: longitud de la cadena en pasos para 40 pasos entre centros;\n"
            "si sale impar, se añade un eslabón.");
  session.Calculate(Chosen());
  const std::string chain =
      "\nCadena real para 40 pasos entre centros: 114 eslabones, con una distancia entre "
      "centros de 40,29 pasos, 20,14 en la unidad del paso.";
  for (ResultLabel label : {ResultLabel::L, ResultLabel::C, ResultLabel::Cin, ResultLabel::L_}) {
    const std::string help = session.ResultHelp(label, {});
    EXPECT_TRUE(help.ends_with(chain)) << help;
  }
  EXPECT_EQ(session.ResultHelp(ResultLabel::nr, {}),
            "NR: velocidad real de la rueda conducida, ne × Z1 / Z2, en rpm.");
  LineMarks marks;
  marks.changed.set(static_cast<std::size_t>(ResultLabel::nr));
  marks.earlier.set(static_cast<std::size_t>(ResultLabel::L));
  EXPECT_TRUE(session.ResultHelp(ResultLabel::nr, marks)
                  .ends_with("\nLos datos cambiaron después de este cálculo: pulse «Cacular»."));
  const std::string earlier = session.ResultHelp(ResultLabel::L, marks);
  EXPECT_TRUE(
      earlier.ends_with("\nEste valor es de un cálculo anterior: el último cálculo se "
                        "detuvo antes de llegar aquí."))
      << earlier;
  EXPECT_EQ(earlier.find("Cadena real"), std::string::npos) << earlier;
}

// The selection window's inputs last with the session. A pitch that is a
// size's in millimetres (19.05 mm is No. 60's ¾ in) turns "Paso en" to
// millimetres; one in inches to inches; another keeps the choice.
TEST(DriveSession, KeepsTheSelectionWindowsInputs) {
  DriveSession session(kComma);
  EXPECT_EQ(session.selection_inputs(), SelectionInputs{});
  SelectionInputs chosen;
  chosen.distance = "500";
  chosen.distance_unit = DistanceUnit::PasoUnit;
  chosen.pitch_unit = PitchUnit::Millimetres;
  chosen.power_unit = PowerUnit::Kilowatts;
  session.SetSelectionInputs(chosen);

  InputTexts texts = Chosen();
  texts[Input::Paso] = "19,05";
  session.Calculate(texts);
  EXPECT_EQ(session.selection_inputs(), chosen);
  const SelectionPage page = session.Selection(texts);
  ASSERT_EQ(page.typed, 2u);  // No. 60
  EXPECT_NE(page.chain.find("mm"), std::string::npos) << page.chain;

  texts[Input::Paso] = "3";  // no size's pitch in either unit: the choice stays
  session.Calculate(texts);
  EXPECT_EQ(session.selection_inputs(), chosen);
  // A pitch in inches turns "Paso en" to inches, and the distance typed in
  // the pitch's unit with it: 500 / 25.4 = 19.685 in.
  texts[Input::Paso] = ".75";
  session.Calculate(texts);
  EXPECT_EQ(session.selection_inputs().pitch_unit, PitchUnit::Inches);
  EXPECT_EQ(session.selection_inputs().distance, "19,685");
  texts[Input::Pm] = "";  // a failed calculation changes nothing of it
  session.Calculate(texts);
  EXPECT_EQ(session.selection_inputs().pitch_unit, PitchUnit::Inches);
  EXPECT_EQ(session.selection_inputs().distance, "19,685");
  texts = Chosen();
  texts[Input::Paso] = "19,05";  // 19.685 x 25.4 = 499.999 mm, to two decimals
  session.Calculate(texts);
  EXPECT_EQ(session.selection_inputs(), chosen);
  // In pitches, or when it is no number, the distance stays as typed.
  const struct {
    const char* distance;
    DistanceUnit unit;
    const char* after;
  } kCases[] = {{"30", DistanceUnit::Pitches, "30"},
                {"30", DistanceUnit::PasoUnit, "1,1811"},  // 30 / 25.4 = 1.18110
                {"abc", DistanceUnit::PasoUnit, "abc"},
                {"-4", DistanceUnit::PasoUnit, "-4"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.distance);
    session.SetSelectionInputs({c.distance, c.unit, PitchUnit::Millimetres, PowerUnit::Hp});
    texts[Input::Paso] = ".5";
    session.Calculate(texts);
    EXPECT_EQ(session.selection_inputs().pitch_unit, PitchUnit::Inches);
    EXPECT_EQ(session.selection_inputs().distance, c.after);
  }
}

// The design sheet is of the last calculation that delivered all eleven
// lines, with its inputs as typed for it; none before one or after one
// that stopped.
TEST(DriveSession, TheDesignSheet) {
  DriveSession session(kComma);
  const SheetDate date{2026, 3, 4};
  InputTexts texts = Chosen();
  EXPECT_FALSE(session.Sheet(texts, date, "1"));
  session.Calculate(texts);
  texts[Input::Pm] = "7";  // typed after the calculation
  std::optional<DesignSheet> sheet = session.Sheet(texts, date, "1");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->sections[0].lines[2], "Pm (hp): 5");
  std::vector<std::string> results;
  for (const std::string& line : sheet->sections[1].lines) {
    results.push_back(line.substr(0, line.find(':')));
  }
  EXPECT_EQ(results, kChosenLines);
  EXPECT_EQ(sheet->changed,
            "Los datos cambiaron después del último cálculo (Pm: 5 → 7): lo que sigue es de ese "
            "cálculo. Pulse «Cacular» para actualizarlo.");
  EXPECT_EQ(sheet->changed, session.Selection(texts).changed);

  SelectionInputs window = session.selection_inputs();
  window.distance = "30";
  session.SetSelectionInputs(window);
  sheet = session.Sheet(texts, date, "1");
  EXPECT_EQ(sheet->sections[0].lines[7], "Distancia entre centros (pasos): 30");
  EXPECT_EQ(sheet->page.chain, session.Selection(texts).chain);

  texts[Input::Pm] = "";
  session.Calculate(texts);
  EXPECT_FALSE(session.Sheet(texts, date, "1"));
}

// The main window's tooltips of Pm and Paso follow the selection's units.
TEST(DriveSession, TheInputsHelpNamesTheChosenUnits) {
  DriveSession session(kComma);
  EXPECT_EQ(session.InputHelp("txt_Pm"), HelpFor("txt_Pm", kComma));
  SelectionInputs window;
  window.power_unit = PowerUnit::Kilowatts;
  session.SetSelectionInputs(window);
  EXPECT_NE(session.InputHelp("txt_Pm").find("en kW"), std::string::npos);
  InputTexts texts = Chosen();
  texts[Input::Paso] = "12,7";
  session.Calculate(texts);  // a pitch in millimetres turns "Paso en" to them
  EXPECT_NE(session.InputHelp("txt_Paso").find("en milímetros"), std::string::npos);
  EXPECT_EQ(session.InputHelp("txt_ne"), HelpFor("txt_ne", kComma));
}

}  // namespace
}  // namespace rolvia
