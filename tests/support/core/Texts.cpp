// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own texts that several tests compare with, written out once.
#include "Texts.h"

#include "IslandRules.h"

#include <array>

namespace Texts {

QString Welcome() {
  return QStringLiteral("Добро пожаловать на необитаемый остров, Вельмор!!!");
}

// The carriage return and the three spaces after it belong to the text and count in a comparison.
QString Undo() {
  return QStringLiteral("Жизнь невозможно повернуть назад.\r   И время, блин, не остановишь !!!");
}

QString AskRetry() {
  return QStringLiteral("Вы хотите повторить попытку?");
}

QString AskSave() {
  return QStringLiteral("Вы хотите сохранить дневник Вельмора?");
}

QString AskAgain() {
  return QStringLiteral("Вы хотите ещё раз на остров?");
}

QString AskNewGame() {
  return QStringLiteral("Вы хотите начать заново?");
}

// The heading is pushed in by 21 spaces, which count when the line is compared.
QString DiaryHeader() {
  return QString(21, QLatin1Char(' ')) + QStringLiteral("ДНЕВНИК ВЕЛЬМОРА:");
}

QString Death(TDeathCause cause) {
  // A value without a case of its own gets the general text at the end rather than an error.
  switch (int(cause)) {
  case dcThirst:
    return QStringLiteral("Вы не запаслись водой и умерли от жажды!");
  case dcHunger:
    return QStringLiteral("Вы не запаслись едой и умерли от голода!");
  case dcClothes:
    return QStringLiteral(
        "Вы забыли подремонтировать одежду.\rОна пришла в негодность, вы заболели и умерли!");
  case dcShelter:
    return QStringLiteral(
        "Вы забыли отремонтировать своё жилище.\rОно разрушилось и вы умерли под обломками!");
  default:
    return QStringLiteral("Вы умерли!");
  }
}

// Only the number is filled in; the words around it stay the same for any count of days.
QString Congratulation(std::int32_t days) {
  return QStringLiteral("Поздравляю!!!\rВы прожили на острове %1 дней!!!").arg(days);
}

QString SaveFailed(const QString &path) {
  return QStringLiteral("Не могу сохранить дневник в %1").arg(path);
}

QString DiaryText(TAction action) {
  // The action's value is the index, so the texts must stay in the order of TAction, with
  // acSewHides the last. A text too many does not compile, but one too few leaves a null pointer
  // at the end, which reads as an empty string.
  static constexpr std::array<const char *, acSewHides + 1> texts = {
      "Строил лодку",
      "Запасался водой из ручья",
      "Собирал фрукты",
      "Ремонтировал одежду",
      "Рыл колодец",
      "Ремонтировал жилище",
      "Чистил колодец",
      "Изготавливал снасти",
      "Охотился",
      "Ремонтировал снасти",
      "Ловил рыбу",
      "Изготавливал оружие",
      "Строил ферму",
      "Работал на ферме",
      "Рыл землянку",
      "Строил дом",
      "Шил комплект одежды",
      "Шил одежду из шкур",
  };
  // at() throws for an action outside the table instead of reading past it.
  return QString::fromUtf8(texts.at(std::size_t(action)));
}

QString VictoryLine(std::int32_t days) {
  return QStringLiteral("На острове прожито %1 дней!!!").arg(days);
}

// The values are copied, so this must be called before the day is played; afterwards the island
// holds the next state.
TDayStart DayStart(const TIsland &s, TAction action) {
  // The values go in by position, and seven of them share one type, so a swapped pair would
  // compile and show up only as wrong numbers in the entry.
  return {s.Day,
          s.Water,
          s.WellDaysLeft,
          s.Food,
          ChosenDwellingLife(s),
          ChosenClothesLife(s),
          s.BoatDaysLeft,
          s.WellInUse,
          action};
}

QStringList DiaryEntry(const TDayStart &d) {
  const QString first = QStringLiteral("%1 день: %2.").arg(d.Day).arg(DiaryText(d.Action));
  // The well decides the form of the second line. With Water 2, WellDaysLeft 20 and Food 3 it
  // begins "Воды:2 (+ колодец:20) Еды:3".
  if (d.WellInUse)
    return {first, QStringLiteral(
                       "        Остаток: Воды:%1 (+ колодец:%2) Еды:%3 Жильё:%4 Одежда:%5 Лодка:%6")
                       .arg(d.Water)
                       .arg(d.WellDaysLeft)
                       .arg(d.Food)
                       .arg(d.DwellingLife)
                       .arg(d.ClothesLife)
                       .arg(d.BoatDaysLeft)};
  // Without a well WellDaysLeft is left out and each later placeholder moves down by one: the same
  // stores begin "Воды:2 (колодца нет) Еды:3".
  return {first, QStringLiteral(
                     "        Остаток: Воды:%1 (колодца нет) Еды:%2 Жильё:%3 Одежда:%4 Лодка:%5")
                     .arg(d.Water)
                     .arg(d.Food)
                     .arg(d.DwellingLife)
                     .arg(d.ClothesLife)
                     .arg(d.BoatDaysLeft)};
}

} // namespace Texts
