// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/centre_distance.h"
#include "calc/chain_selection.h"
#include "calc/chain_units.h"
#include "calc/drive_geometry.h"
#include "calc/number_format.h"

namespace rolvia {

// The words of the chain-selection window, which the desktop and the web
// page both show. Numbers use the user's decimal separator; hp to two
// decimals, percentages to one, teeth and speeds as whole numbers when they
// are whole. A value compared with a rule's limit is rounded away from the
// limit, so that "7,01, más de 7" never reads "7,00, más de 7"; in the
// rules on the centre distance and the safety factor, to the nearest
// hundredth unless that reaches the limit. Lengths and powers are given in
// both units, first in the one the user typed (texts/measure_text.h). The
// examples are of the default boxes with
// "Choque Moderado" and "Motor Electrico", under {",", "."}, in inches and
// hp at the main window's centre distance, unless they say otherwise.

// The window's caption, its own button that closes it, and the heading of
// the design rules. (The main window's button that opens it is
// "Elegir cadena", cmd_Cadena in the form's table.)
inline constexpr char kSelectionTitle[] = "Selección de cadena";
inline constexpr char kSelectionBack[] = "Regresar";
inline constexpr char kRulesTitle[] = "Reglas de diseño";

// The window's own inputs: the box of the centre distance with the list of
// its unit, and the lists of the units of Paso and of Pm, with their
// entries in the order of DistanceUnit, PitchUnit and PowerUnit. The
// distance's second entry is the pitch's unit: "pulg" or "mm".
inline constexpr char kDistanceCaption[] = "Distancia entre centros";
inline constexpr char kPitchUnitCaption[] = "Paso en";
inline constexpr char kPowerUnitCaption[] = "Pm en";
std::array<std::string, 2> DistanceUnitEntries(PitchUnit pitch_unit);
// Their help: the tooltip, and what a screen reader says after the name.
inline constexpr char kDistanceHelp[] =
    "Distancia entre centros de las ruedas, en la unidad de la lista de al lado. Vacía, la de "
    "la ventana principal: 40 pasos. Lo habitual es de 30 a 50 pasos.";
inline constexpr char kDistanceUnitHelp[] =
    "Unidad de la distancia entre centros: pasos de la cadena, o la unidad de Paso.";
inline constexpr char kPitchUnitHelp[] =
    "Unidad en que se escribió Paso: pulgadas o milímetros. Tras cada cálculo sigue al Paso "
    "cuando es el de una de las ocho cadenas.";
inline constexpr char kPowerUnitHelp[] =
    "Unidad en que se escribió Pm, y así PD: hp o kW. La tabla de potencias nominales está en "
    "hp.";
inline constexpr std::array<const char*, 2> kPitchUnitEntries = {"pulgadas", "milímetros"};
inline constexpr std::array<const char*, 2> kPowerUnitEntries = {"hp", "kW"};

// What the user has set in the window, which it keeps from one opening to
// the next: the distance as typed (empty: the main window's design, 40
// pitches), its unit, and the units of Paso and Pm. The unit of Paso is the
// list's, which follows each calculation's pitch by PitchUnitFor.
struct SelectionInputs {
  std::string distance;                                // txt_Distancia
  DistanceUnit distance_unit = DistanceUnit::Pitches;  // cbo_UnidadDistancia
  PitchUnit pitch_unit = PitchUnit::Inches;            // cbo_UnidadPaso
  PowerUnit power_unit = PowerUnit::Hp;                // cbo_UnidadPm

  friend bool operator==(const SelectionInputs&, const SelectionInputs&) = default;
};

// What the window says beside the distance box of a text that gives no
// distance, and nothing for one that does or for an empty box; `s` is the
// selection without a distance, for the sprockets' size:
//   NotANumber  -> "La distancia entre centros no es un número: escriba solo el
//                   número, como 30 o 39,37."
//   NotPositive -> "La distancia entre centros debe ser mayor que 0."
//   TooShort    -> (17 and 49 teeth, Paso 19,05 mm) "A esa distancia las ruedas
//                   se solapan y no cabe ninguna cadena: se tocan a 10,53 pasos,
//                   200,50 mm (7,89 pulg). Escriba una distancia mayor."
//   OutOfRange  -> "Con esa distancia entre centros la cadena tendría 2147483648
//                   pasos o más: no se puede calcular."
std::string DistanceMessage(CentreReading::Status status, const ChainSelection& s,
                            const NumberFormat& format);

// What the window shows alone when there is nothing to choose for: no
// calculation yet, or the most recent one stopped at an error.
std::string NoCalculationText();
std::string FailedCalculationText();

// The sentence that names the value the window cannot rate:
//   {Unratable::PD, PD 0} -> "No se puede elegir la cadena: PD es 0,00 hp y debe
//                              ser mayor que 0. Revise Pm y los tipos de carga e impulsor."
// PD is in `power_unit`: "PD es 0,00 kW" in kW.
std::string UnratableText(Unratable value, const CompletedDrive& drive, const NumberFormat& format,
                          const DesignLimits& limits = kDesignLimits,
                          PowerUnit power_unit = PowerUnit::Hp);

// What is rated: PD in hp and kW, and the smaller sprocket's teeth and speed:
//   "Se elige la cadena para PD = 6,50 hp (4,85 kW) en la rueda menor, la
//    motriz Z1: 20 dientes a 750 rpm."
// With Pm in kW: "... PD = 6,50 kW (8,72 hp) ...".
// In a speed increaser it says that the driven sprocket, Z2, is the smaller.
std::string RatedSprocketText(const ChainSelection& selection, const NumberFormat& format);

// The table of the eight sizes by one to four strands: its title, its
// header, a row per size and the legend of its marks. A cell that carries
// PD ends in "✓"; the typed pitch's size begins with "▶":
//   {"▶ n.º 40", "0,5", "5,04", "8,56 ✓", "12,59 ✓", "16,62 ✓", "II"}
inline constexpr std::size_t kSizeTableColumns = 7;
using SizeTableRow = std::array<std::string, kSizeTableColumns>;
std::string SizeTableTitle(const ChainSelection& selection, const NumberFormat& format);
SizeTableRow SizeTableHeader();
SizeTableRow SizeTableCells(const ChainSelection& selection, std::size_t size,
                            const NumberFormat& format);
std::string SizeTableLegend(const ChainSelection& selection);

// For the typed pitch, how many strands carry PD and by what margin, or
// that four do not; or, for a pitch none of the eight, which sizes the
// window rates:
//   "Con Paso 0,5, la cadena n.º 40 necesita 2 hileras: 8,56 hp, un 31,7 % más que PD."
// In millimetres and kW:
//   "Con Paso 12,7 mm, la cadena n.º 40 necesita 3 hileras: 9,39 kW (12,59 hp), un 44,5 %
//    más que PD."
std::string TypedPitchText(const ChainSelection& selection, const NumberFormat& format);

// The smallest size that carries PD on one strand, or that none does:
//   "La cadena más pequeña que transmite PD con una hilera es la n.º 50
//    (Paso 0,625), con 9,80 hp."
// In millimetres and kW: "... la n.º 50 (Paso 15,875 mm), con 7,31 kW (9,80 hp)."
std::string SmallestSizeText(const ChainSelection& selection, const NumberFormat& format);

// The typed size's rating at the strands the verdict names, in hp and kW
// (first in the unit of Pm), and the chain's speed in ft/min and m/s; for a pitch none of the
// eight, the speed alone:
//   "Con 2 hileras, la cadena n.º 40 da 8,56 hp (6,39 kW) y corre a 625 ft/min (3,18 m/s)."
//   "La cadena de Paso 0,3 pulg corre a 375 ft/min (1,91 m/s)."
std::string ChainSpeedText(const ChainSelection& selection, const NumberFormat& format);

// How the typed size is to be oiled at its speed, by the table's column,
// with the speeds its type spans for that size; or, for a pitch none of
// the eight, where the table gives it:
//   "Lubricación de la cadena n.º 40 a esa velocidad: tipo II, en baño o con
//    disco, de 300 a 2300 ft/min para esta cadena."
//   "La lubricación se da para las cadenas de las ocho medidas, en la última
//    columna de la tabla."
std::string LubricationText(const ChainSelection& selection, const NumberFormat& format);

// The chain's pull, F = 33000 · PD / v:
//   "La cadena tira con F = 33000 · PD / v = 343,20 lbf (1526,63 N), con PD en hp
//    y v en ft/min."
std::string PullText(const ChainSelection& selection, const NumberFormat& format);

// The typed size's least strength at the strands the verdict names and its
// safety factor, or that these are given for the ANSI sizes only:
//   "La cadena n.º 40 con 2 hileras resiste a la rotura al menos 6250,00 lbf
//    (27801,39 N), 12500 · p² lbf por hilera con p en pulgadas (ANSI/ASME B29.1):
//    un factor de seguridad de 18,21 sobre la tracción."
// (A safety factor under the least is rounded as its rule's sentence rounds it.)
//   "La resistencia a la rotura y el factor de seguridad se dan solo para las
//    cadenas ANSI de las ocho medidas, n.º 40 a 160."
std::string StrengthText(const ChainSelection& selection, const NumberFormat& format,
                         const DesignLimits& limits = kDesignLimits);

// Each sprocket's teeth, pitch diameter and outside diameter, Z1 then Z2:
//   "Rueda motriz Z1, 20 dientes: diámetro primitivo D1 = 3,20 pulg (81,18 mm),
//    exterior 3,46 pulg (87,80 mm)."
std::array<std::string, 2> SprocketTexts(const ChainSelection& selection,
                                         const NumberFormat& format);

// When to replace the chain:
//   "Desgaste: cambie la cadena cuando se haya alargado un 3,00 %, el menor de
//    3 % y 200 / 46 % (46 dientes en la rueda mayor); con centros fijos o para
//    una marcha suave, hacia el 1,5 %."
std::string WearText(const ChainSelection& selection, const NumberFormat& format,
                     const DesignLimits& limits = kDesignLimits);

// One broken design rule, with its number and its limit:
//   {RoughRunning, 16, 0.0192} -> "La rueda menor tiene 16 dientes, menos de
//   17: la cadena marcha a tirones, porque su velocidad varía un 1,9 % con cada diente."
//   {UnusualCentres, 25.39} -> "La distancia entre centros de la cadena real es de
//   25,39 pasos, menos de 30: lo habitual es de 30 a 50 pasos."
//   {LongCentres, 85.01} -> "La distancia entre centros de la cadena real es de 85,01
//   pasos, más de 80: no se recomienda, porque el ramal flojo cuelga y la cadena
//   azota. Acorte la distancia o ponga un tensor."
//   {WeakChain, 4.987} -> "El factor de seguridad a la rotura es 4,99, menos de 6:
//   la cadena tira con más de 1/6 de su resistencia mínima. Elija una cadena mayor
//   o más hileras."
//   {SpeedOff, 950, 900} -> "La velocidad real de la rueda conducida, NR = 950 rpm, se
//   aparta de la deseada, ns = 900 rpm, un 5,56 %, más del 2 %: pruebe con otro número
//   de dientes Z1."
// Every number in it that is a rule's comes from `limits`, the limits the
// selection checked the drive against.
std::string RuleWarningText(const RuleWarning& warning, const NumberFormat& format,
                            const DesignLimits& limits = kDesignLimits);
// What the window says when no rule is broken.
std::string NoRuleWarningText(const NumberFormat& format,
                              const DesignLimits& limits = kDesignLimits);
// And when no rule on the teeth is broken and there is no centre distance
// to check the others against:
//   "Cumple las reglas de diseño sobre los dientes: rueda menor de 17 dientes o
//    más, relación de 7 o menos y rueda mayor de 120 dientes o menos. Las de la
//    distancia entre centros esperan a una distancia válida."
std::string NoTeethRuleWarningText(const NumberFormat& format,
                                   const DesignLimits& limits = kDesignLimits);

// The real chain's links and centre distance, at the main window's design:
//   "Cadena real: 114 eslabones, el número par a partir de L = 114,00 pasos;
//    la distancia entre centros es de 40,29 pasos, 20,14 en la unidad de Paso."
// A length that takes the even number below it by the tolerance says so:
//   "Cadena real: 98 eslabones, el número par a partir de L = 98,01 pasos, con
//    una tolerancia de 0,01 pasos; la distancia ..."
// At a chosen distance, 30 pitches (15 in):
//   "Cadena real a la distancia elegida, 30,00 pasos, 15,00 pulg (381,00 mm): L =
//    93,57 pasos, así que 94 eslabones, el número par a partir de L; la distancia
//    entre centros exacta es de 30,22 pasos, 15,11 pulg (383,75 mm)."
// Nothing without a centre distance.
std::string RealChainText(const ChainSelection& selection, const NumberFormat& format,
                          const DesignLimits& limits = kDesignLimits);

// The real chain beside the main window's L, the length for 40 pitches:
//   "L = 114,00 pasos en la ventana principal es la longitud para 40 pasos; la
//    cadena real tiene 114 eslabones, un número entero y par, a 40,29 pasos entre
//    centros: 20,14 pulg (511,65 mm)."
// At a chosen distance:
//   "L = 114,00 pasos en la ventana principal es la longitud para 40 pasos; a la
//    distancia elegida, la cadena real tiene 94 eslabones, un número entero y par."
// Nothing without a centre distance.
std::string ChainRelationText(const ChainSelection& selection, const NumberFormat& format);

// Everything the window shows, in its order. With `notice` set the window
// shows it alone; otherwise everything else.
struct SelectionPage {
  // Set, by the drive session, when the inputs have changed since the
  // calculation the page is for; shown first, above everything else.
  std::string changed;
  std::string notice;
  std::string rated;
  std::string table_title;
  SizeTableRow header;
  std::vector<SizeTableRow> rows;                                // one per size, smallest first
  std::vector<std::array<bool, kStrandFactors.size()>> carries;  // which cells carry PD
  std::optional<std::size_t> typed;                              // the typed pitch's row
  std::string legend;
  std::string typed_pitch;
  std::string smallest;
  std::string speed;
  std::string lubrication;
  std::string pull;
  std::string strength;
  std::array<std::string, 2> sprockets;
  std::string wear;
  // NoRuleWarningText() alone when none, NoTeethRuleWarningText() without
  // a centre distance.
  std::vector<std::string> warnings;
  std::string chain;
  std::string chain_relation;
  // Beside the distance box, when its text gives no distance; then the
  // page has no chain, no relation and no geometry, and checks no rule on
  // the centre distance. Empty with a notice, which the window shows alone.
  std::string distance_message;
  std::optional<DriveGeometry> geometry;  // the drive to scale, for the drawing
};

// The page for the main window's most recent calculation: `completed` is its
// record when it delivered all eleven lines, `calculated` whether "Cacular"
// has run at all, `inputs` the window's own, read with ReadCentreDistance
// (the distance with StrictNumber in the user's format) once there is a
// drive to rate. One recomputation, as the user types, takes about 11 µs
// natively (BM_SelectionPage_ChosenDistance).
SelectionPage SelectionPageFor(const std::optional<CompletedDrive>& completed, bool calculated,
                               const NumberFormat& format, const SelectionInputs& inputs,
                               const DesignLimits& limits = kDesignLimits);
// The same with the window's inputs as they start: no distance, inches, hp.
SelectionPage SelectionPageFor(const std::optional<CompletedDrive>& completed, bool calculated,
                               const NumberFormat& format,
                               const DesignLimits& limits = kDesignLimits);

}  // namespace rolvia
