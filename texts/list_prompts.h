// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

namespace rolvia {

// What the two lists show until the user picks an entry. Neither is an
// entry, so a calculation with a prompt showing stops at its first step.
inline constexpr char kLoadPrompt[] = "(Seleccione Tipo de Carga)";
inline constexpr char kDriverPrompt[] = "(Seleccione Tipo de Impulsor)";

}  // namespace rolvia
