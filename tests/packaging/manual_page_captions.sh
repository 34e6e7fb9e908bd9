#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Checks that a manual page gives each input box and each result line of the
# main window an entry of its own, under its caption exactly as the window
# shows it, and names the window's other texts: its buttons, the entries of
# its lists, its messages and the rating-table window.
#   manual_page_captions.sh PAGE
set -euo pipefail
page=$1

entries=(ne ns Pm "Tipo de Carga" "Tipo de Impulsor" Z1 Paso
         "FS=" "PD =" "i =" "Z2=" "NR=" "D1=" "D2=" "L=" "C=" "Cin=" "L_=")
texts=("<<< ROLVIA >>>" "datos de entrada" Cacular "Mostrar Tabla #80"
       Ligera "Choque Moderado" "Choque Pesado"
       "Impulsor Hidráulico" "Motor Electrico" "Motor de Combustion"
       "La casilla Pm está vacía." "ns no puede ser 0." "Paso debe ser mayor que 0."
       "Copiar valor"
       "Tabla Numero 80" Regresar "Elegir cadena" "Selección de cadena")

# Wide enough that no caption is split over two lines.
text=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$page")
status=0
for entry in "${entries[@]}"; do
  # An entry's tag starts a line at the page's indentation.
  grep -q -E -e "^ {7}${entry}( |\$)" <<<"$text" ||
    { echo "$page: no entry for \"$entry\"" >&2; status=1; }
done
for wanted in "${texts[@]}"; do
  grep -q -F -e "$wanted" <<<"$text" || { echo "$page: \"$wanted\" is not named" >&2; status=1; }
done
exit $status
