// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/chain_selection.h"
#include "calc/number_format.h"

namespace rolvia {

// The words of the chain-selection window, which the desktop and the web
// page both show. Numbers use the user's decimal separator; hp to two
// decimals, percentages to one, teeth and speeds as whole numbers when they
// are whole. A value compared with a rule's limit is rounded away from the
// limit, so that "7,01, más de 7" never reads "7,00, más de 7".

// The window's caption, its own button that closes it, and the heading of
// the design rules. (The main window's button that opens it is
// "Elegir cadena", cmd_Cadena in the form's table.)
inline constexpr char kSelectionTitle[] = "Selección de cadena";
inline constexpr char kSelectionBack[] = "Regresar";
inline constexpr char kRulesTitle[] = "Reglas de diseño";

// What the window shows alone when there is nothing to choose for: no
// calculation yet, or the most recent one stopped at an error.
std::string NoCalculationText();
std::string FailedCalculationText();

// The sentence that names the value the window cannot rate:
//   {Unratable::PD, PD 0} -> "No se puede elegir la cadena: PD es 0,00 hp y debe
//                              ser mayor que 0. Revise Pm y los tipos de carga e impulsor."
std::string UnratableText(Unratable value, const CompletedDrive& drive, const NumberFormat& format,
                          const DesignLimits& limits = kDesignLimits);

// What is rated: PD in hp and kW, and the smaller sprocket's teeth and speed:
//   "Se elige la cadena para PD = 6,50 hp (4,85 kW) en la rueda menor, la
//    motriz Z1: 20 dientes a 750 rpm."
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
std::string TypedPitchText(const ChainSelection& selection, const NumberFormat& format);

// The smallest size that carries PD on one strand, or that none does:
//   "La cadena más pequeña que transmite PD con una hilera es la n.º 50
//    (Paso 0,625), con 9,80 hp."
std::string SmallestSizeText(const ChainSelection& selection, const NumberFormat& format);

// One broken design rule, with its number and its limit:
//   {RoughRunning, 16, 0.0192} -> "La rueda menor tiene 16 dientes, menos de
//   17: la cadena marcha a tirones, porque su velocidad varía un 1,9 % con cada diente."
// Every number in it that is a rule's comes from `limits`, the limits the
// selection checked the drive against.
std::string RuleWarningText(const RuleWarning& warning, const NumberFormat& format,
                            const DesignLimits& limits = kDesignLimits);
// What the window says when no rule is broken.
std::string NoRuleWarningText(const NumberFormat& format,
                              const DesignLimits& limits = kDesignLimits);

// The real chain's links and centre distance:
//   "Cadena real: 114 eslabones, el número par a partir de L = 114,00 pasos;
//    la distancia entre centros es de 40,29 pasos, 20,14 en la unidad de Paso."
std::string RealChainText(const ChainSelection& selection, const NumberFormat& format);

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
  std::vector<std::string> warnings;  // NoRuleWarningText() alone when none
  std::string chain;
};

// The page for the main window's most recent calculation: `completed` is its
// record when it delivered all eleven lines, `calculated` whether "Cacular"
// has run at all.
SelectionPage SelectionPageFor(const std::optional<CompletedDrive>& completed, bool calculated,
                               const NumberFormat& format,
                               const DesignLimits& limits = kDesignLimits);

}  // namespace rolvia
