// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What holds between the island's fields, as the tests hold it, written out on
// its own: the chosen dwelling's and clothes' wear read from the fields, and
// the rules that no day may break.
#pragma once

#include "Island.h"

#include <QStringList>

#include <cstdint>

// The wear counters of the chosen dwelling and clothes, read from the fields
// themselves rather than through the island's own lookups.
std::int32_t ChosenDwellingLife(const TIsland &s);
std::int32_t ChosenClothesLife(const TIsland &s);

// The rules that hold between the fields whenever no task is running (and
// inside every hook): finished work and its flag agree, the bounded counters
// stay in their bounds, and only finished items are chosen. Empty when all
// hold.
QStringList BrokenRules(const TIsland &s);
