// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's rules as the tests hold them, written out on their own:
// which button performs which task, the Tab chain, what the status display
// shows and which radio buttons may be chosen. When a task may be done is
// the island's rule (TIsland::CanPerform), not the window's: a task button
// is enabled exactly when the island offers its task.
#pragma once

#include "Island.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

// A task button and the task it performs.
struct TTaskButton {
  int Button; // the N of BitBtnN
  TAction Action;
};
// In the order of TAction.
std::span<const TTaskButton> TaskButtons();
const TTaskButton &TaskButton(TAction action);
QStringList TaskButtonNames(); // "BitBtn1" to "BitBtn19", without BitBtn17

// The window's Tab chain with every control enabled: the task panel column by
// column, but with the farm's two buttons last, each radio group standing in
// for its checked button (of each group only that one is a stop).
QStringList TabChain(const QString &checkedDwelling, const QString &checkedClothes);

// A number field and the value it shows.
struct TNumberField {
  const char *Edit;
  std::int32_t (*Value)(const TIsland &);
};
std::span<const TNumberField> NumberFields();

// A label and its field, shown and enabled together while the rule holds.
struct TShownPair {
  const char *Label, *Edit;
  bool (*Shown)(const TIsland &);
};
std::span<const TShownPair> ShownPairs();
// The fields and labels that are never hidden.
std::span<const char *const> AlwaysShown();

// RadioButton1 to RadioButton6: whether each may be chosen, which is whether
// the island would take the dwelling or clothes it stands for.
bool RadioEnabled(int number, const TIsland &s);
// What checking a radio button chooses.
TDwelling DwellingOfRadio(int number); // 1 to 3
TClothes ClothesOfRadio(int number);   // 4 to 6
