// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The random walk of the long tests: a seeded generator, the seeds a run
// plays, and the moves of a player who is careful only some of the time.
// Every walk takes its seed from VELMOR_SEED when it is set, and a failure
// names the seed, so that a run can be replayed.
#pragma once

#include "CarefulPlayer.h"
#include "Island.h"

#include <QString>

#include <initializer_list>
#include <random>

class TRandomWalk {
public:
  // Adds the column "seed" and a row for each seed: the one in VELMOR_SEED
  // alone when it is set, otherwise the given ones.
  static void AddSeedRows(std::initializer_list<quint64> seeds);
  // How far to walk: VELMOR_WALK_DAYS when it is set, otherwise `days`.
  static int Length(int days);

  explicit TRandomWalk(quint64 seed);

  quint64 Seed() const { return FSeed; }
  // Opens a failure message: the seed and how to replay it.
  QString Replay() const;

  bool Chance(double p);
  int Pick(int n); // 0 to n - 1

  // A new game draws a new way of playing: how often the player takes the
  // careful move, whether it fishes, and whether it turns careless one day.
  void NewGame();
  double Skill() const { return FSkill; }
  const TCarefulPlayer &Player() const { return FPlayer; }

  // The day's task: the careful player's, as often as the skill says, and
  // otherwise any task the island offers.
  TAction Task(const TIsland &s);
  // A finished dwelling or clothes, any of them.
  TDwelling AnyDwelling(const TIsland &s);
  TClothes AnyClothes(const TIsland &s);

private:
  quint64 FSeed;
  std::mt19937_64 FRandom;
  double FSkill = 1.0;
  TCarefulPlayer FPlayer;
};
