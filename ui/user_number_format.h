// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QLocale>

#include "calc/number_format.h"

namespace rolvia {

// The separators of a locale, for the calculation. Under es_ES this is
// {",", "."}; under the C locale {".", ","}.
NumberFormat NumberFormatOf(const QLocale& locale);

}  // namespace rolvia
