// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A careful player who keeps a game alive for as long as wanted, for the
// long-running tests and the benchmarks.
#pragma once

#include "Island.h"

#include <cstdint>

struct TPlayerOptions {
  // With a finishing day the player leaves the boat's last day of work for
  // that day and fills the time until then with every other task; 0 builds
  // the boat as soon as the projects allow.
  std::int32_t FinishDay = 0;
  // From this day on the player stops seeing to water, food and repairs, so
  // that the game ends in the death that comes first; 0 never.
  std::int32_t CarelessFrom = 0;
  // A fisher lives on fish while the tackle holds and repairs it when worn.
  bool Fisher = false;
};

// The player keeps every store and wear counter away from zero, gets the
// well, the farm and better dwellings and clothes built, moving into each as
// it is finished, then builds the boat.
class TCarefulPlayer {
public:
  explicit TCarefulPlayer(TPlayerOptions options = {}) : FOptions(options) {}

  // The player given a finishing day that no game reaches: the boat is left
  // one day short of done, and a game lasts as long as the caller wants, for
  // the benchmarks' games of any length.
  static const TCarefulPlayer &Endless();

  // Where the player would rather live and what to wear; choosing costs no
  // day, so the caller makes the choice before asking for the day's task.
  static TDwelling Dwelling(const TIsland &s);
  static TClothes Clothes(const TIsland &s);
  // Moves into the best finished dwelling and clothes, as a click on their
  // radio buttons would.
  static void MoveIn(TIsland &s);

  // The day's task; always one that is available.
  TAction Choose(const TIsland &s) const;
  // A day through the model alone: moves in, then does the day's task.
  void PlayDay(TIsland &s) const;

  const TPlayerOptions &Options() const { return FOptions; }

private:
  TAction BestFood(const TIsland &s) const;

  TPlayerOptions FOptions;
};
