// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The random walk of the long tests.
#include "RandomWalk.h"

#include <QTest>

#include <iterator>
#include <vector>

void TRandomWalk::AddSeedRows(std::initializer_list<quint64> seeds) {
  QTest::addColumn<quint64>("seed");
  bool ok = false;
  const quint64 seed = qEnvironmentVariable("VELMOR_SEED").toULongLong(&ok);
  // Unset or not a number, the variable leaves ok false and the given seeds are used; "0" is a
  // number and so a seed like any other.
  if (ok) {
    QTest::addRow("seed %llu from VELMOR_SEED", static_cast<unsigned long long>(seed)) << seed;
    return;
  }
  for (const quint64 fixed : seeds)
    QTest::addRow("seed %llu", static_cast<unsigned long long>(fixed)) << fixed;
}

int TRandomWalk::Length(int days) {
  bool ok = false;
  const int set = qEnvironmentVariableIntValue("VELMOR_WALK_DAYS", &ok);
  // Zero, a negative number or text that is no number falls back to `days`.
  return ok && set > 0 ? set : days;
}

// The generator is seeded before the body runs, which NewGame needs for its draws.
TRandomWalk::TRandomWalk(quint64 seed) : FSeed(seed), FRandom(seed) {
  NewGame();
}

QString TRandomWalk::Replay() const {
  return QStringLiteral("seed %1 (VELMOR_SEED=%1 replays it)").arg(FSeed);
}

// The draw lies from 0 up to but not including 1, so a p of 0 never succeeds and a p of 1 always
// does.
bool TRandomWalk::Chance(double p) {
  return std::uniform_real_distribution<double>(0, 1)(FRandom) < p;
}

// n must be at least 1, since the distribution needs a range that is not empty.
int TRandomWalk::Pick(int n) {
  return std::uniform_int_distribution<int>(0, n - 1)(FRandom);
}

// All draws come from the one generator, so adding, dropping or reordering one changes everything
// a seed plays afterwards.
void TRandomWalk::NewGame() {
  // From pure chance to never a wrong step.
  static constexpr double skills[] = {0.0, 0.3, 0.6, 0.75, 0.85, 0.9, 0.95, 1.0};
  FSkill = skills[Pick(int(std::size(skills)))];
  TPlayerOptions options;
  options.Fisher = Chance(0.5);
  // Now and then a game that has got far ends by neglect.
  if (Chance(0.2))
    options.CarelessFrom = 30 + Pick(200);
  FPlayer = TCarefulPlayer(options);
}

TAction TRandomWalk::Task(const TIsland &s) {
  if (Chance(FSkill))
    return FPlayer.Choose(s);
  // Choices are drawn evenly from what CanPerform allows at this moment.
  std::vector<TAction> offered;
  for (const TActionInfo &info : TIsland::Actions())
    if (s.CanPerform(info.Action))
      offered.push_back(info.Action);
  return offered.at(std::size_t(Pick(int(offered.size()))));
}

TDwelling TRandomWalk::AnyDwelling(const TIsland &s) {
  // The hut needs no building, so the list is never empty and Pick has something to choose from.
  std::vector<TDwelling> finished{dwHut};
  if (s.DugoutDaysLeft == 0)
    finished.push_back(dwDugout);
  if (s.HouseDaysLeft == 0)
    finished.push_back(dwHouse);
  return finished[std::size_t(Pick(int(finished.size())))];
}

TClothes TRandomWalk::AnyClothes(const TIsland &s) {
  std::vector<TClothes> finished{ctPlain};
  if (s.SuitDaysLeft == 0)
    finished.push_back(ctSuit);
  if (s.HidesDaysLeft == 0)
    finished.push_back(ctHides);
  return finished[std::size_t(Pick(int(finished.size())))];
}
