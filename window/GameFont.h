// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one font of the game's windows.
#pragma once

#include <QFont>

// "MS Sans Serif" at 11 pixels (8 points at 96 dots per inch) where it is
// installed, otherwise Liberation Sans, which keeps close to its proportions,
// and failing both the system's sans serif.
QFont GameFont();
