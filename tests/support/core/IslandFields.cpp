// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every field of the island by name, with the value a new game gives it.
#include "IslandFields.h"

namespace {

// A number and a flag of the island, each reached through its member.
template <std::int32_t TIsland::*Member> TIslandField Number(const char *name, qint64 start) {
  // Member is a template argument, so the lambdas capture nothing and convert to the plain
  // function pointers that TIslandField holds.
  return {name, [](const TIsland &s) -> qint64 { return s.*Member; },
          [](TIsland &s, qint64 v) { s.*Member = std::int32_t(v); }, start};
}
// A flag reads as 1 or 0, whatever nonzero value set it, so it compares as a number; each flag
// starts at 0.
template <bool TIsland::*Member> TIslandField Flag(const char *name) {
  return {name, [](const TIsland &s) -> qint64 { return s.*Member ? 1 : 0; },
          [](TIsland &s, qint64 v) { s.*Member = v != 0; }, 0};
}

// Each field's name is written once: the macros only spell it as text too.
#define VELMOR_NUMBER(name, start) Number<&TIsland::name>(#name, start)
#define VELMOR_FLAG(name) Flag<&TIsland::name>(#name)

// The starting values are written out here, not read from the game's own
// constants, so that a wrong constant fails a test.
const TIslandField Fields[] = {
    VELMOR_NUMBER(Day, 1),
    VELMOR_NUMBER(Water, 0),
    VELMOR_NUMBER(Food, 0),
    VELMOR_NUMBER(BoatDaysLeft, 100),
    VELMOR_NUMBER(WellDigDaysLeft, 5),
    VELMOR_NUMBER(WellDaysLeft, 20),
    VELMOR_FLAG(WellInUse),
    VELMOR_NUMBER(TackleDaysLeft, 10),
    VELMOR_NUMBER(TackleUsesLeft, 12),
    VELMOR_NUMBER(TackleRepairDaysLeft, 0),
    VELMOR_FLAG(TackleMade),
    VELMOR_FLAG(TackleWorn),
    VELMOR_NUMBER(HuntGearDaysLeft, 22),
    VELMOR_FLAG(HuntGearMade),
    VELMOR_NUMBER(FarmDaysLeft, 20),
    VELMOR_FLAG(FarmBuilt),
    VELMOR_NUMBER(DugoutDaysLeft, 5),
    VELMOR_NUMBER(HouseDaysLeft, 19),
    VELMOR_NUMBER(SuitDaysLeft, 5),
    VELMOR_NUMBER(HidesDaysLeft, 10),
    VELMOR_NUMBER(HutLife, 6),
    VELMOR_NUMBER(DugoutLife, 20),
    VELMOR_NUMBER(HouseLife, 30),
    VELMOR_NUMBER(PlainLife, 10),
    VELMOR_NUMBER(SuitLife, 20),
    VELMOR_NUMBER(HidesLife, 30),
    {"Dwelling", [](const TIsland &s) -> qint64 { return int(s.Dwelling); },
     [](TIsland &s, qint64 v) { s.Dwelling = TDwelling(v); }, dwHut},
    {"Clothes", [](const TIsland &s) -> qint64 { return int(s.Clothes); },
     [](TIsland &s, qint64 v) { s.Clothes = TClothes(v); }, ctPlain},
};

#undef VELMOR_NUMBER
#undef VELMOR_FLAG

// Names must match exactly, case included. The result points into the static table, or is null for
// an unknown name: GetField passes that on as an empty optional, while SetField stops the run.
const TIslandField *Find(QStringView name) {
  for (const TIslandField &f : Fields)
    if (name == QLatin1String(f.Name))
      return &f;
  return nullptr;
}

// "Day=3 Food=0" gives the pairs (Day, 3) and (Food, 0), in the order written. Repeated names are
// kept, so in Apply the last one wins; empty text gives an empty list. Names are not looked up
// here but by the callers.
QList<std::pair<QString, qint64>> Parse(const QString &text) {
  QList<std::pair<QString, qint64>> result;
  for (const QString &item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    bool ok = false;
    // Requiring eq above 0 turns away both an item without "=" (-1) and one without a name (0). ok
    // then stays false, as it also does for "Food=" or "Food=x", and the run stops below.
    const qint64 value = eq > 0 ? item.mid(eq + 1).toLongLong(&ok) : 0;
    if (!ok)
      qFatal("bad assignment %s", qPrintable(item));
    result.append({item.left(eq), value});
  }
  return result;
}

} // namespace

std::span<const TIslandField> IslandFields() {
  return Fields;
}

QStringList IslandFieldNames() {
  QStringList names;
  for (const TIslandField &f : Fields)
    names << QLatin1String(f.Name);
  return names;
}

std::optional<qint64> GetField(const TIsland &island, QStringView name) {
  if (const TIslandField *f = Find(name))
    return f->Get(island);
  return std::nullopt;
}

void SetField(TIsland &island, QStringView name, qint64 value) {
  const TIslandField *f = Find(name);
  if (!f)
    qFatal("unknown field %s", qPrintable(name.toString()));
  f->Set(island, value);
}

// The whole list is parsed before the first field is set, so a malformed item stops the run with
// the island untouched. An unknown name is noticed only when its turn comes, after the fields
// before it are set.
void Apply(TIsland &island, const QString &assignments) {
  for (const auto &[name, value] : Parse(assignments))
    SetField(island, name, value);
}

QString Mismatches(const TIsland &island, const QString &expectations) {
  QStringList wrong;
  for (const auto &[name, value] : Parse(expectations)) {
    const std::optional<qint64> actual = GetField(island, name);
    // A misspelt name in a test's expectations must stop the run, or it would pass for a field
    // that agrees.
    if (!actual)
      qFatal("unknown field %s", qPrintable(name));
    // With Day at 3 and Water at 4, the list "Day=3 Water=5" gives "Water=4 (expected 5)".
    if (*actual != value)
      wrong << QStringLiteral("%1=%2 (expected %3)").arg(name).arg(*actual).arg(value);
  }
  return wrong.join(QLatin1Char(' '));
}

QString Snapshot(const TIsland &island) {
  QStringList parts;
  for (const TIslandField &f : Fields)
    parts << QStringLiteral("%1=%2").arg(QLatin1String(f.Name)).arg(f.Get(island));
  return parts.join(QLatin1Char(' '));
}

// Built from the table's Start values without any island, so that Mismatches can hold a new game
// against it.
QString NewGameValues() {
  QStringList parts;
  for (const TIslandField &f : Fields)
    parts << QStringLiteral("%1=%2").arg(QLatin1String(f.Name)).arg(f.Start);
  return parts.join(QLatin1Char(' '));
}

TIsland StartingIsland() {
  TIsland island;
  // Only fields in the table are set here; a member without an entry keeps what constructing
  // TIsland gave it.
  for (const TIslandField &f : Fields)
    f.Set(island, f.Start);
  return island;
}

// Value n belongs to Fields[n] and carries no name, so the result can only be compared with values
// taken in the same table order, as StartingValues gives them.
TFieldValues Values(const TIsland &island) {
  TFieldValues values;
  values.reserve(std::size(Fields));
  for (const TIslandField &f : Fields)
    values.push_back(f.Get(island));
  return values;
}

TFieldValues StartingValues() {
  TFieldValues values;
  for (const TIslandField &f : Fields)
    values.push_back(f.Start);
  return values;
}

QString Differences(const TFieldValues &actual, const TFieldValues &expected) {
  QStringList wrong;
  // The index finds the name again in the table. The loop ends with the shortest of the table and
  // the two lists, so no index runs past an end.
  for (std::size_t n = 0; n < std::size(Fields) && n < actual.size() && n < expected.size(); ++n)
    if (actual[n] != expected[n])
      wrong << QStringLiteral("%1=%2 (expected %3)")
                   .arg(QLatin1String(Fields[n].Name))
                   .arg(actual[n])
                   .arg(expected[n]);
  return wrong.join(QLatin1Char(' '));
}
