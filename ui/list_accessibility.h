// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

class QComboBox;

namespace rolvia {

// Has screen readers name an editable list by its accessible name, its
// caption, and give the text it shows as its value. Qt names an editable
// list on Linux by the text it shows ("Motor Electrico"), leaving the caption
// to a relation that not every screen reader reads; a list of choices is
// better known by what it asks for ("Tipo de Impulsor").
void NameListByItsCaption(QComboBox* list);

}  // namespace rolvia
