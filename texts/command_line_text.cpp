// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/command_line_text.h"

#include <string>

namespace rolvia {
namespace {

// Adds the guillemets and nothing else: the text is neither escaped nor shortened, so an empty
// argument shows as «».
std::string Quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

// Callers pass the bare sentence, since the prefix and the closing line feed are added here. The
// help, version and short usage texts bypass it, so they carry no prefix and end their own lines.
std::string Line(std::string_view text) { return "rolvia: " + std::string(text) + "\n"; }

}  // namespace

// The option lines follow GNU's layout, which help2man reads: two spaces,
// the short and the long form, the description in a column of its own.
std::string HelpText() {
  // The options and exit statuses are plain text that nothing here ties to the code acting on
  // them, so a change to either must be repeated by hand.
  return "Uso: rolvia [OPCIÓN]...\n"
         "Calculadora, en español, para el diseño preliminar de una transmisión por\n"
         "cadena de rodillos: la transmisión, y la cadena que transmite la potencia de\n"
         "diseño, con una a cuatro hileras. Abre su ventana principal.\n"
         "\n"
         "  -h, --help     muestra esta ayuda y termina\n"
         "  -V, --version  muestra la versión y termina\n"
         "\n"
         "Las opciones de Qt, como -platform NOMBRE, -display PANTALLA o -style ESTILO,\n"
         "pasan a Qt tal cual.\n"
         "\n"
         "Estado de salida:\n"
         " 0  si todo fue bien,\n"
         " 1  si no hay pantalla gráfica o no se pudo escribir la salida,\n"
         " 2  si la línea de órdenes no es válida.\n"
         "\n"
         "Manual completo: man rolvia\n";
}

std::string VersionText(std::string_view version) {
  // The conversion to std::string makes the first + a string concatenation; the literals after it
  // are then appended in turn.
  return "rolvia (Rolvia) " + std::string(version) +
         "\n"
         "Copyright (C) 2026 The Rolvia developers.\n"
         "Licencia GPLv3+: GPL de GNU versión 3 o posterior <https://gnu.org/licenses/gpl.html>.\n"
         "Esto es software libre: usted es libre de cambiarlo y redistribuirlo.\n"
         "No hay NINGUNA GARANTÍA, hasta donde permite la ley.\n";
}

std::string ShortUsageText() {
  return "Uso: rolvia [OPCIÓN]...\n"
         "Pruebe «rolvia --help» para más información.\n";
}

std::string UnknownOptionText(std::string_view option) {
  return Line("opción no reconocida " + Quoted(option));
}

// Takes the letter without its dash: "x" gives "rolvia: opción incorrecta -- «x»", where the two
// dashes belong to the message.
std::string UnknownShortOptionText(std::string_view letter) {
  return Line("opción incorrecta -- " + Quoted(letter));
}

std::string UnexpectedValueText(std::string_view option) {
  return Line("la opción " + Quoted(option) + " no admite ningún argumento");
}

std::string MissingValueText(std::string_view option) {
  return Line("la opción " + Quoted(option) + " necesita un argumento");
}

std::string ExtraOperandText(std::string_view operand) {
  return Line("operando extra " + Quoted(operand));
}

std::string InvalidCommandLineText() { return Line("la línea de órdenes no es válida"); }

std::string NoDisplayText() { return Line("no hay pantalla gráfica (DISPLAY o WAYLAND_DISPLAY)"); }

std::string NoDisplayForPlatformText(std::string_view platform, std::string_view variable) {
  return Line("no hay pantalla gráfica para la plataforma " + std::string(platform) + " (" +
              std::string(variable) + ")");
}

std::string UnreachableDisplayText(std::string_view display, std::string_view platform) {
  std::string text = "no se puede abrir la pantalla gráfica " + Quoted(display);
  // An empty platform drops the whole parenthesis rather than leaving an empty one. Line comes
  // last so that the line feed follows this suffix: ":5" and "xcb" end in "«:5» (plataforma xcb)".
  if (!platform.empty()) text += " (plataforma " + std::string(platform) + ")";
  return Line(text);
}

std::string PlatformFailedText(std::string_view platform) {
  return Line("no se puede iniciar la plataforma gráfica " + Quoted(platform));
}

std::string WriteErrorText() { return Line("error de escritura"); }

}  // namespace rolvia
