// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rolvia {

// The words of the web page that the desktop's window has no place for:
// the page's title and the installed app's name, what it says while the
// calculation loads or when it cannot load, "Copiar enlace" and what it
// says, the dialogs' close button, the chain selection's "Imprimir" and
// the name of its distance's unit list, and what a screen reader is told
// after a calculation. UTF-8. The page's build writes the fixed ones into
// the page; the page asks the core for the rest.

// The document's title, which says what the page is (its heading keeps
// the window's caption), and the app's names and description in its manifest.
inline constexpr std::string_view kPageTitle =
    "Rolvia: cálculo de una transmisión por cadena de rodillos";
inline constexpr std::string_view kAppName = "Rolvia: transmisión por cadena de rodillos";
inline constexpr std::string_view kAppShortName = "Rolvia";
inline constexpr std::string_view kAppDescription =
    "Diseño preliminar de una transmisión por cadena de rodillos y elección de la cadena, de "
    "una a cuatro hileras, con su lubricación.";

// Shown from the first paint until the calculation has loaded.
inline constexpr std::string_view kLoading = "Cargando el cálculo…";
// When it cannot load: the browser has no WebAssembly, or the files failed.
inline constexpr std::string_view kNoWebAssembly =
    "Este navegador no ejecuta WebAssembly, que Rolvia necesita para calcular. Ábrala en una "
    "versión reciente de Chrome, Edge, Firefox o Safari.";
inline constexpr std::string_view kNoCore =
    "No se pudo cargar el cálculo de Rolvia. Vuelva a cargar la página; si sigue sin cargarse, "
    "ábrala en una versión reciente de Chrome, Edge, Firefox o Safari.";
inline constexpr std::string_view kNoScript =
    "Rolvia necesita JavaScript para calcular; actívelo en este navegador.";

// The page's own button, after "Elegir cadena", with its help.
inline constexpr std::string_view kCopyLinkName = "cmd_Enlace";
inline constexpr std::string_view kCopyLinkCaption = "Copiar enlace";
inline constexpr std::string_view kCopyLinkHelp =
    "Copia un enlace con los datos de las casillas y de las listas: quien lo abre ve los mismos "
    "datos y, si están completos, su cálculo.";
// What it says once the link is on the clipboard, or where it is not allowed
// to put it there, before the link itself, selected for copying by hand.
inline constexpr std::string_view kLinkCopied =
    "Enlace copiado: al abrirlo se ven estos datos y se calcula.";
inline constexpr std::string_view kLinkToCopy = "Copie este enlace:";

// What was left out of a link's fragment, and why, for the one-line notice
// the page shows:
//
//   LinkNotice({{"x", LinkFault::unknown_key}, {"carga", LinkFault::not_an_entry}})
//     == "Del enlace se ignoró: «x», que no es un dato de Rolvia; carga, que no es una "
//        "entrada de su lista."
enum class LinkFault { unknown_key, bad_encoding, too_long, not_an_entry, not_a_decimal_sign };
struct IgnoredPart {
  std::string name;  // the input's key, or the unknown key as the link wrote it
  LinkFault fault;
};
std::string LinkNotice(const std::vector<IgnoredPart>& ignored);

// The close button at the top of each dialog, for its name.
inline constexpr std::string_view kCloseDialog = "Cerrar";

// The chain selection's button that prints the design sheet through the
// browser, where "Guardar como PDF" saves it too; its help and why it waits
// are the desktop's buttons' (texts/design_sheet.h).
inline constexpr std::string_view kPrintName = "cmd_Imprimir";
inline constexpr std::string_view kPrintCaption = "Imprimir";
// The name of the unit list beside the distance box, which shows no
// caption of its own: a screen reader says it.
inline constexpr std::string_view kDistanceUnitName = "Unidad de la distancia entre centros";

// What a screen reader is told after a calculation: the lines it wrote,
// each with its unit, or the error's message with its hint:
//
//   ResultsAnnouncement({"FS= 1,3", "PD = 6,50 hp"}) == "Resultados: FS= 1,3; PD = 6,50 hp."
//   ErrorAnnouncement("La casilla Pm está vacía.", "Al calcular ... Revise Pm.")
//     == "Error: La casilla Pm está vacía. Al calcular ... Revise Pm."
std::string ResultsAnnouncement(const std::vector<std::string>& lines);
std::string ErrorAnnouncement(std::string_view message, std::string_view hint);

}  // namespace rolvia
