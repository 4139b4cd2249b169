// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every field of the island by name, with the value a new game gives it, so
// that tests can set up and compare whole states as "Name=value" lists.
#pragma once

#include "Island.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct TIslandField {
  const char *Name;
  qint64 (*Get)(const TIsland &);
  void (*Set)(TIsland &, qint64);
  qint64 Start; // the value after NewGame
};

// Every number, flag and choice of the island, in the order of its fields.
std::span<const TIslandField> IslandFields();
QStringList IslandFieldNames();

std::optional<qint64> GetField(const TIsland &island, QStringView name);
// A flag takes any value but 0 as true; an unknown name stops the test.
void SetField(TIsland &island, QStringView name, qint64 value);

// "Name=value Name=value": sets each named field.
void Apply(TIsland &island, const QString &assignments);
// The named fields that differ from their values in the list, as
// "Name=actual (expected e)"; empty when all agree.
QString Mismatches(const TIsland &island, const QString &expectations);
// Every field as "Name=value", in the form Apply and Mismatches take.
QString Snapshot(const TIsland &island);

// Every field of a new game, in the same form.
QString NewGameValues();
// An island holding the new game's values, set field by field from the
// table rather than by NewGame.
TIsland StartingIsland();

// Every field's value, for quick comparison in long runs.
using TFieldValues = std::vector<qint64>;
TFieldValues Values(const TIsland &island);
TFieldValues StartingValues();
// The fields where two sets of values differ, as "Name=a (expected b)".
QString Differences(const TFieldValues &actual, const TFieldValues &expected);
