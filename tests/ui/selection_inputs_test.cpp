// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers
#include <QTest>
class SelectionInputsTest : public QObject {
  Q_OBJECT
};
QTEST_MAIN(SelectionInputsTest)
#include "selection_inputs_test.moc"
