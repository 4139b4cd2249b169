// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's rules as the tests hold them, written out on their own.
#include "WindowRules.h"

#include "IslandRules.h"

#include <iterator>

namespace {

// Holds the expected window state as constant tables and hands them out as spans over static
// storage, valid for the whole run. Tasks pairs button numbers with actions, while Numbers and
// Pairs carry functions that work out a value or a visibility from an island. Single buttons and
// button names are found by scanning Tasks, and RadioEnabled turns a radio number into a dwelling
// or clothes before asking the island.
const TTaskButton Tasks[] = {
    {1, acBuildBoat},  {2, acFetchWater},     {3, acGatherFruit}, {4, acRepairClothes},
    {5, acDigWell},    {6, acRepairDwelling}, {7, acCleanWell},   {8, acMakeTackle},
    {9, acHunt},       {10, acRepairTackle},  {11, acFish},       {12, acMakeHuntGear},
    {13, acBuildFarm}, {14, acWorkFarm},      {15, acDigDugout},  {16, acBuildHouse},
    {18, acSewSuit},   {19, acSewHides},
};

// The lambdas capture nothing, which lets them convert to plain function pointers. With Food at -2
// Edit3 is expected to show 0, but Water at -2 is expected as -2.
const TNumberField Numbers[] = {
    {"Edit1", [](const TIsland &s) { return s.Day; }},
    {"Edit14", [](const TIsland &s) { return s.BoatDaysLeft; }},
    {"Edit2", [](const TIsland &s) { return s.Water; }},
    {"Edit7", [](const TIsland &s) { return s.WellDigDaysLeft; }},
    {"Edit15", [](const TIsland &s) { return s.WellDaysLeft; }},
    // Only the food store is held at 0 on the day it runs out.
    {"Edit3", [](const TIsland &s) { return s.Food < 0 ? 0 : s.Food; }},
    {"Edit13", [](const TIsland &s) { return s.TackleDaysLeft; }},
    {"Edit16", [](const TIsland &s) { return s.TackleUsesLeft; }},
    {"Edit17", [](const TIsland &s) { return s.TackleRepairDaysLeft; }},
    {"Edit12", [](const TIsland &s) { return s.FarmDaysLeft; }},
    {"Edit11", [](const TIsland &s) { return s.HuntGearDaysLeft; }},
    {"Edit9", [](const TIsland &s) { return ChosenDwellingLife(s); }},
    {"Edit4", [](const TIsland &s) { return s.DugoutDaysLeft; }},
    {"Edit6", [](const TIsland &s) { return s.HouseDaysLeft; }},
    {"Edit5", [](const TIsland &s) { return ChosenClothesLife(s); }},
    {"Edit8", [](const TIsland &s) { return s.SuitDaysLeft; }},
    {"Edit10", [](const TIsland &s) { return s.HidesDaysLeft; }},
};

// The three tackle rows exclude one another: not made shows Edit13, made but not worn Edit16, made
// and worn Edit17. The two well rows split on WellInUse in the same way.
const TShownPair Pairs[] = {
    {"Label2", "Edit7", [](const TIsland &s) { return !s.WellInUse; }},
    {"Label3", "Edit15", [](const TIsland &s) { return s.WellInUse; }},
    {"Label6", "Edit13", [](const TIsland &s) { return !s.TackleMade; }},
    {"Label7", "Edit16", [](const TIsland &s) { return s.TackleMade && !s.TackleWorn; }},
    {"Label9", "Edit17", [](const TIsland &s) { return s.TackleMade && s.TackleWorn; }},
    {"Label5", "Edit11", [](const TIsland &s) { return !s.HuntGearMade; }},
    {"Label10", "Edit12", [](const TIsland &s) { return !s.FarmBuilt; }},
    {"Label11", "Edit4", [](const TIsland &s) { return s.DugoutDaysLeft != 0; }},
    {"Label13", "Edit6", [](const TIsland &s) { return s.HouseDaysLeft != 0; }},
    {"Label14", "Edit8", [](const TIsland &s) { return s.SuitDaysLeft != 0; }},
    {"Label15", "Edit10", [](const TIsland &s) { return s.HidesDaysLeft != 0; }},
};

// None of these names occurs in Pairs; one in both tables would fail whenever its pair is meant to
// be hidden.
const char *const Always_Shown[] = {"Edit1", "Edit14", "Label1", "Edit2",   "Label4",
                                    "Edit3", "Label8", "Edit9",  "Label16", "Edit5"};

} // namespace

std::span<const TTaskButton> TaskButtons() {
  return Tasks;
}

const TTaskButton &TaskButton(TAction action) {
  for (const TTaskButton &row : Tasks)
    if (row.Action == action)
      return row;
  // Ends the test, so a caller never gets a reference to a row that does not match.
  qFatal("no task button for action %d", int(action));
}

QStringList TaskButtonNames() {
  QStringList names;
  for (const TTaskButton &row : Tasks)
    names << QStringLiteral("BitBtn%1").arg(row.Button);
  return names;
}

QStringList TabChain(const QString &checkedDwelling, const QString &checkedClothes) {
  // Twenty stops: the eighteen task buttons once each, and the two names passed in.
  return {"BitBtn2",       "BitBtn5",  "BitBtn7",  "BitBtn1",  "BitBtn3",
          "BitBtn8",       "BitBtn10", "BitBtn11", "BitBtn12", "BitBtn9",
          checkedDwelling, "BitBtn6",  "BitBtn15", "BitBtn16", checkedClothes,
          "BitBtn4",       "BitBtn18", "BitBtn19", "BitBtn14", "BitBtn13"};
}

std::span<const TNumberField> NumberFields() {
  return Numbers;
}

std::span<const TShownPair> ShownPairs() {
  return Pairs;
}

std::span<const char *const> AlwaysShown() {
  return Always_Shown;
}

TDwelling DwellingOfRadio(int number) {
  return number == 2 ? dwDugout : number == 3 ? dwHouse : dwHut;
}

TClothes ClothesOfRadio(int number) {
  return number == 5 ? ctSuit : number == 6 ? ctHides : ctPlain;
}

bool RadioEnabled(int number, const TIsland &s) {
  // The split at 3 keeps each mapping to its own numbers: 2 asks about dwDugout and 5 about
  // ctSuit, whereas DwellingOfRadio(5) would fall through to dwHut.
  return number <= 3 ? s.CanChooseDwelling(DwellingOfRadio(number))
                     : s.CanChooseClothes(ClothesOfRadio(number));
}
