// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own texts that several tests compare with, written out once:
// its messages and questions, and the diary's lines.
#pragma once

#include "Island.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace Texts {

// The messages and questions, as the window hands them to its dialogs
// (lines separated by a carriage return). Functions rather than constants, so
// that other files' constants can be made from them.
QString Welcome();
QString Undo();
QString AskRetry();
QString AskSave();
QString AskAgain();
QString AskNewGame();
// The message for a death; causes the island never raises have their own.
QString Death(TDeathCause cause);
QString Congratulation(std::int32_t days);
QString SaveFailed(const QString &path);

// The diary's header line, and how it names each day's work (in the order of
// TAction), kept here on their own so that a wrong text in the game's table
// shows up in a test.
QString DiaryHeader();
QString DiaryText(TAction action);
QString VictoryLine(std::int32_t days);

// The stores of one day as it began, and what the player did with it.
struct TDayStart {
  std::int32_t Day, Water, WellDaysLeft, Food, DwellingLife, ClothesLife, BoatDaysLeft;
  bool WellInUse;
  TAction Action;
};
TDayStart DayStart(const TIsland &s, TAction action);
// The day's two diary lines: its number and work, then the stores as it began.
QStringList DiaryEntry(const TDayStart &d);

} // namespace Texts
