// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random play through the real window: tens of thousands of days over many
// games, with every dialog answered at random. After every event the model
// keeps its rules, the window shows exactly the model's state, and the hidden
// list holds the diary. A failure names the seed and the step to replay:
// VELMOR_SEED=<seed> runs that seed alone, VELMOR_WALK_DAYS sets how many days
// each seed plays.
#include "About.h"
#include "Dialogs.h"
#include "IslandFields.h"
#include "IslandRules.h"
#include "Main.h"
#include "RandomWalk.h"
#include "ScriptedDialogs.h"
#include "ShownIsland.h"
#include "Texts.h"
#include "Tools.h"
#include "WindowGame.h"
#include "WindowRules.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

namespace {

#ifdef VELMOR_SANITIZE
constexpr int DefaultDays = 45000; // the instrumented build is several times slower
#else
// Shared out over the three seeds of the data rows: a third of it is the default length for one
// seed, so 30000 days here and 15000 in the instrumented build.
constexpr int DefaultDays = 90000;
#endif

// What may come next while an event runs its course.
enum TAwait {
  // Also the state in which an event without any dialog ends, such as a radio click or a day that
  // was simply survived.
  awFree,       // the event's own first dialog, if any
  awRetry,      // the question after a death
  awSaveAsk,    // the question after the congratulation or a failed save
  awSaveDialog, // the save dialog, after Yes to saving
  awSaveFailed, // the failure message, after a path that cannot be saved
  awAgain,      // the question whether to play again
  awWelcome,    // the welcome of a new game
  awNothing,    // the event is over: a new game has begun or the player has left
};

// What the player did last. The dialog callbacks read it to tell whether a message fits the event,
// so it has to be set before the click that may open one.
enum TEvent { evTask, evRadio, evNewGame, evUndo, evAbout, evExit, evClose };

// Sums over all runs of one seed; nothing here is reset when the program is left and started
// again. Runs begins at 1 because the first start in Play is not counted, only the restarts in
// AfterEvent. The save counts are taken when the dialog is answered, before the result is checked.
struct TTally {
  int Days = 0, Games = 0, Wins = 0, Runs = 1, SavesOk = 0, SavesFailed = 0, SavesCancelled = 0,
      Menu = 0, RadioClicks = 0, MouseClicks = 0;
  // How many events left the game in each state worth seeing on the screen.
  std::map<QString, int> Seen;
  // A cause has an entry only once it has killed the player, so the size of the map is the number
  // of different deaths seen.
  std::map<TDeathCause, int> Deaths;
};

class TRandomPlay {
public:
  // The callbacks have to be in place before the first window is made, since its constructor
  // already shows the welcome through FDialogs.
  TRandomPlay(std::uint64_t seed, const QString &folder) : FWalk(seed), FFolder(folder) {
    FDialogs.Logging = false;
    FDialogs.WhileInfo = [this](const QString &text) { Info(text); };
    FDialogs.OnQuestion = [this](const QString &text) { return Question(text); };
    FDialogs.OnSave = [this](const QString &lastPath) { return Save(lastPath); };
    FDialogs.OnAbout = [this] { About(); };
    QDir(FFolder).mkdir(QStringLiteral("папка.txt")); // a folder where a file is asked for
  }

  // Plays until `days` days have passed; returns the first fault found.
  QString Play(int days) {
    // The first game and its welcome come from here, not from a step, so Step can rely on a window
    // that has been greeted.
    StartRun();
    // Only tasks count as days, so the number of steps is larger than the number of days: radio
    // clicks and menu items take steps of their own.
    while (FFailure.isEmpty() && FTally.Days < days) {
      ++FStep;
      Step();
      // After a fault the expected state means nothing any more, so further checks are skipped.
      if (FFailure.isEmpty())
        AfterEvent();
    }
    // During play the list is read in full only now and then; this covers the lines added since
    // the last full reading.
    if (FFailure.isEmpty() && FWindow)
      CheckList();
    if (!FFailure.isEmpty()) {
      QString trail;
      for (const QString &event : FTrail)
        trail += QStringLiteral("\n    ") + event;
      // The fault and the trail go in by one call of arg. In two calls, a "%5" inside the fault's
      // own text would be taken for the place of the trail.
      return QStringLiteral("%1, step %2 (%3 days played): %4\n  last events:%5")
          .arg(FWalk.Replay())
          .arg(FStep)
          .arg(FTally.Days)
          .arg(FFailure, trail);
    }
    return {};
  }

  const TTally &Tally() const { return FTally; }

private:
  // ----- the events -----

  void Step() {
    const TIsland &s = Island();
    // A full copy, not a reference: the checks after the event need the values from before it,
    // while the window's own island moves on.
    FBefore = s;
    FCountBefore = s.Diary().Count();
    FGenerationBefore = s.Diary().Generation();
    // These expectations are set afresh for each event. A welcome left over in FWelcomes would
    // make AfterEvent skip its comparison with FBefore.
    FAwait = awFree;
    FWelcomes = 0;
    FExpectTermination = false;

    // One move per step. When the careful player changes its dwelling or clothes, the step ends
    // there and the task waits for a later one, so the click is checked by itself before a day
    // passes. Value 0 of the dwelling is RadioButton1 and value 0 of the clothes is RadioButton4,
    // hence the 1 and the 4 added below.
    if (Chance(FWalk.Skill())) {
      // The careful player's move: first a better dwelling or clothes, then the day's task.
      const TDwelling dwelling = TCarefulPlayer::Dwelling(s);
      const TClothes clothes = TCarefulPlayer::Clothes(s);
      if (dwelling != s.Dwelling)
        return ClickRadio(1 + int(dwelling));
      if (clothes != s.Clothes)
        return ClickRadio(4 + int(clothes));
      return PressTask(FWalk.Player().Choose(s));
    }
    // The ranges give 75 in 100 to a task, 15 to a radio button, 3 each to a new game and to undo,
    // 2 to the About box and 1 each to the exit item and to closing the window. A roll of 92 is
    // still a new game, 93 is undo.
    const int roll = Pick(100);
    if (roll < 75)
      return PressTask(RandomEnabledTask());
    if (roll < 90)
      return ClickRadio(RandomEnabledRadio());
    if (roll < 93)
      return TriggerMenu(evNewGame, "N2");
    if (roll < 96)
      return TriggerMenu(evUndo, "N3");
    if (roll < 98)
      return TriggerMenu(evAbout, "N6");
    if (roll < 99)
      return TriggerMenu(evExit, "N5");
    Trace(QStringLiteral("close the window"));
    FEvent = evClose;
    // Closing has no question in between, so the end of the program is expected whatever else
    // happens.
    FExpectTermination = true;
    Window().close();
  }

  void PressTask(TAction action) {
    const TTaskButton &row = TaskButton(action);
    QPushButton *button = FShown->Button(row.Button);
    Trace(QStringLiteral("day %1: BitBtn%2").arg(Island().Day).arg(row.Button));
    if (!button->isEnabled() || !button->isVisible())
      return Fail(
          QStringLiteral("the player wants BitBtn%1, which is not enabled").arg(row.Button));
    FEvent = evTask;
    FAction = action;
    ++FTally.Days;
    // Now and then a real mouse click rather than the button's own click.
    if (Pick(16) == 0) {
      ++FTally.MouseClicks;
      QTest::mouseClick(button, Qt::LeftButton);
    } else {
      button->click();
    }
  }

  void ClickRadio(int number) {
    QRadioButton *radio = FShown->Radio(number);
    Trace(QStringLiteral("RadioButton%1").arg(number));
    if (!radio->isEnabled())
      return Fail(QStringLiteral("RadioButton%1 is not enabled").arg(number));
    FEvent = evRadio;
    ++FTally.RadioClicks;
    (number <= 3 ? FDwellingRadio : FClothesRadio) = number;
    radio->click();
  }

  void TriggerMenu(TEvent event, const char *name) {
    Trace(QString::fromLatin1(name));
    QAction *item = Control<QAction>(Window(), QString::fromLatin1(name));
    if (!item->isEnabled() || !item->isVisible())
      return Fail(QStringLiteral("menu item %1 is not enabled").arg(QString::fromLatin1(name)));
    FEvent = event;
    ++FTally.Menu;
    FExpectTermination = event == evExit;
    Choose(item);
  }

  TAction RandomEnabledTask() {
    std::vector<TAction> enabled;
    for (const TTaskButton &row : TaskButtons())
      if (FShown->Button(row.Button)->isEnabled())
        enabled.push_back(row.Action);
    return enabled[Pick(int(enabled.size()))];
  }

  int RandomEnabledRadio() {
    std::vector<int> enabled;
    for (int n = 1; n <= 6; ++n)
      if (FShown->Radio(n)->isEnabled())
        enabled.push_back(n);
    return enabled[Pick(int(enabled.size()))];
  }

  // ----- the dialogs -----

  void Info(const QString &text) {
    // The messages break their lines with a carriage return, which would garble the trail when
    // printed, so it is shown as a bar.
    Trace(QStringLiteral("  info: ") + QString(text).replace(QLatin1Char('\r'), QLatin1Char('|')));
    const TIsland &s = Island();
    // The expected radio buttons are put back before CheckDisplay runs, because that check
    // compares the window with them. After it, the values from the last game's choice would be
    // reported as a fault.
    if (text == Texts::Welcome()) {
      if (FAwait != awWelcome)
        return Fail(QStringLiteral("a welcome out of turn"));
      // The new game is on the screen before the welcome comes up, with the
      // hut and the plain clothes chosen again.
      FDwellingRadio = 1;
      FClothesRadio = 4;
    }
    // The window is checked with the message still open, so the state the player sees behind a
    // dialog has to be right too, not only the one left after it.
    CheckDisplay();
    CheckFlags();
    if (text == Texts::Welcome()) {
      Expect(Values(s) == StartingValues(), [&] {
        return QStringLiteral("the new game does not start from its values: ") +
               Differences(Values(s), StartingValues());
      });
      // These two lines are the fixed part in the count of CheckBetweenDays, which adds two for
      // each day played.
      Expect(s.Diary().Count() == 2,
             [] { return QStringLiteral("the new diary is not its header alone"); });
      CheckList();
      // Tells AfterEvent that the game changed within the event, so FBefore belongs to another
      // game. StartRun uses the same count to see that the constructor greeted exactly once.
      ++FWelcomes;
      ++FTally.Games;
      FWalk.NewGame();
      FAwait = awNothing;
      return;
    }
    // Cause 0 stands for "no death", so a real cause must never have that value. Running out means
    // below zero: a store at exactly 0 is still allowed between days. Hunger must also come with
    // the day counter past 2.
    if (const TDeathCause cause = DeathOf(text); cause != TDeathCause(0)) {
      if (FAwait != awFree || FEvent != evTask)
        return Fail(QStringLiteral("a death out of turn"));
      // The message names what ran out, and the display shows it run out.
      const bool shown = cause == dcThirst    ? s.Water < 0
                         : cause == dcHunger  ? s.Food < 0 && s.Day > 2
                         : cause == dcShelter ? ChosenDwellingLife(s) < 0
                                              : ChosenClothesLife(s) < 0;
      Expect(shown,
             [&] { return QStringLiteral("death message %1 with nothing run out of").arg(cause); });
      ++FTally.Deaths[cause];
      CheckList();
      // A death has to be followed by the retry question; a win goes through the save question
      // first.
      FAwait = awRetry;
      return;
    }
    // Only the beginning is matched here and the whole text after it, so a wrong number of days is
    // reported as such and not as an unknown message. The counter already stands on the next day:
    // with Day at 121 the message has to say 120.
    if (text.startsWith(QStringLiteral("Поздравляю!!!\r"))) {
      if (FAwait != awFree || FEvent != evTask)
        return Fail(QStringLiteral("a congratulation out of turn"));
      Expect(text ==
                 QStringLiteral("Поздравляю!!!\rВы прожили на острове %1 дней!!!").arg(s.Day - 1),
             [&] { return QStringLiteral("the congratulation counts the days wrong"); });
      Expect(s.BoatDaysLeft < 1, [] { return QStringLiteral("a win with the boat unfinished"); });
      // Four lines are the least possible: the two of the header and the two of the victory, an
      // empty one and the count of days. The test for n comes first, so the lines are not read
      // from too short a diary.
      const qsizetype n = s.Diary().Count();
      Expect(n >= 4 && s.Diary().Line(n - 2).isEmpty() &&
                 s.Diary().Line(n - 1) ==
                     QStringLiteral("На острове прожито %1 дней!!!").arg(s.Day - 1),
             [] { return QStringLiteral("the diary does not end with the victory lines"); });
      CheckList();
      ++FTally.Wins;
      FAwait = awSaveAsk;
      return;
    }
    if (text == Texts::Undo()) {
      Expect(FAwait == awFree && FEvent == evUndo,
             [] { return QStringLiteral("the undo message out of turn"); });
      FAwait = awNothing;
      return;
    }
    // The beginning identifies the message for whatever path, and the comparison with FSavePath
    // then holds it to the one that was given in the dialog.
    if (text.startsWith(Texts::SaveFailed(QString()))) {
      Expect(FAwait == awSaveFailed,
             [] { return QStringLiteral("a failed save that should have saved"); });
      Expect(text == Texts::SaveFailed(FSavePath),
             [&] { return QStringLiteral("the failure message names another path: ") + text; });
      // Nothing is lost: the diary is offered again.
      FAwait = awSaveAsk;
      return;
    }
    Fail(QStringLiteral("an unknown message: ") + text);
  }

  // Checks the screen, picks an answer and sets what must follow it. An unknown question is
  // answered with No.
  bool Question(const QString &text) {
    Trace(QStringLiteral("  question: ") + text);
    CheckDisplay();
    CheckFlags();
    bool yes = false;
    if (text == Texts::AskRetry()) {
      Expect(FAwait == awRetry, [] { return QStringLiteral("the retry question out of turn"); });
      // Leaving is kept rare at 3 in 100, since a refusal ends the run and the window has to be
      // built again.
      yes = Chance(0.97);
    } else if (text == Texts::AskSave()) {
      Expect(FAwait == awSaveAsk, [] { return QStringLiteral("the save question out of turn"); });
      yes = Chance(0.7);
      // An empty path tells CheckSavedFile that there is nothing to look for, both after No here
      // and after a cancelled dialog. The branch returns by itself because its answers lead to the
      // save dialog or to the play-again question, not to a welcome or the end.
      FSavePath.clear();
      FAwait = yes ? awSaveDialog : awAgain;
      Trace(yes ? QStringLiteral("  yes") : QStringLiteral("  no"));
      return yes;
    } else if (text == Texts::AskAgain()) {
      // Caught apart from other wrong turns: the path could not be written, and yet the program
      // went on as if it had been.
      if (FAwait == awSaveFailed) {
        Fail(QStringLiteral("no failure message after a save that cannot succeed"));
        return false;
      }
      Expect(FAwait == awAgain,
             [] { return QStringLiteral("the play-again question out of turn"); });
      // Done before the answer is given, because Yes starts a new game and the finished diary
      // would no longer be there to compare.
      CheckSavedFile();
      yes = Chance(0.9);
    } else if (text == Texts::AskNewGame()) {
      Expect(FAwait == awFree && FEvent == evNewGame,
             [] { return QStringLiteral("the new-game question out of turn"); });
      yes = Chance(0.4);
    } else {
      Fail(QStringLiteral("an unknown question: ") + text);
      return false;
    }
    Trace(yes ? QStringLiteral("  yes") : QStringLiteral("  no"));
    // Yes to any of the three questions that get here starts a game, so a welcome has to follow.
    // After No the event is over.
    FAwait = yes ? awWelcome : awNothing;
    // No to a retry or to another game ends the run; No to a new game does nothing.
    if (!yes && text != Texts::AskNewGame())
      FExpectTermination = true;
    return yes;
  }

  // Plays the save dialog: returns a path, or an empty string for cancel. FLastSavePath mirrors
  // what the program should remember within one run. A failed path is remembered like a good one,
  // while a cancelled dialog leaves the earlier path in place.
  QString Save(const QString &lastPath) {
    Trace(QStringLiteral("  save dialog: ") + lastPath);
    Expect(FAwait == awSaveDialog, [] { return QStringLiteral("the save dialog out of turn"); });
    Expect(lastPath == FLastSavePath, [&] {
      return QStringLiteral("the save dialog starts with \"%1\", not the last path \"%2\"")
          .arg(lastPath, FLastSavePath);
    });
    // Kept so that CheckSavedFile can tell a diary changed by saving from a file written wrongly.
    FDiaryAtSave = Island().Diary().Bytes();
    // Of 100 rolls, 0 to 19 cancel, 20 to 44 give a path that cannot be saved and 45 to 99 one
    // that can.
    const int roll = Pick(100);
    if (roll < 20) {
      ++FTally.SavesCancelled;
      FSavePath.clear();
      FAwait = awAgain;
      Trace(QStringLiteral("  cancelled"));
      return {};
    }
    if (roll < 45) {
      // Three ways to fail: a file in a folder that does not exist, the folder the constructor
      // made under a text file's name, and the working folder itself.
      const QString bad[] = {QDir(FFolder).filePath(QStringLiteral("нет такой папки/Дневник.txt")),
                             QDir(FFolder).filePath(QStringLiteral("папка.txt")), FFolder};
      FSavePath = bad[Pick(int(std::size(bad)))];
      FAwait = awSaveFailed;
      ++FTally.SavesFailed;
    } else {
      // A new file, or the last one again, which is then replaced.
      FSavePath = !FLastSavePath.isEmpty() && !FLastSaveFailed && Chance(0.3)
                      ? FLastSavePath
                      : QDir(FFolder).filePath(QStringLiteral("Дневник %1.txt").arg(++FFiles));
      FAwait = awAgain;
      ++FTally.SavesOk;
    }
    // Set only now, because the choice of path above still needed the outcome of the previous
    // save: a path that failed is not offered again as one that works.
    FLastSaveFailed = FAwait == awSaveFailed;
    FLastSavePath = FSavePath;
    Trace(QStringLiteral("  path: ") + FSavePath);
    return FSavePath;
  }

  void About() {
    Trace(QStringLiteral("  about"));
    Expect(FAwait == awFree && FEvent == evAbout,
           [] { return QStringLiteral("the About box out of turn"); });
    FAwait = awNothing;
  }

  // After a save, right before the play-again question: a saved file holds
  // the diary as it is, and a failed save changed nothing in it.
  void CheckSavedFile() {
    if (FSavePath.isEmpty())
      return;
    const QByteArray diary = Island().Diary().Bytes();
    Expect(diary == FDiaryAtSave, [] { return QStringLiteral("saving changed the diary"); });
    if (FLastSaveFailed)
      return;
    Expect(ReadFile(FSavePath) == diary,
           [&] { return QStringLiteral("%1 does not hold the diary").arg(FSavePath); });
  }

  // ----- the checks -----

  void AfterEvent() {
    // The chain of dialogs has to be finished when the click returns. A death message without its
    // retry question, for example, would leave awRetry here.
    if (FAwait != awFree && FAwait != awNothing)
      return Fail(QStringLiteral("the event ended with a dialog still to come (%1)").arg(FAwait));
    const bool terminated = Window().TerminationRequested();
    // Checked both ways: leaving must end the program, and nothing else may.
    if (terminated != FExpectTermination)
      return Fail(terminated ? QStringLiteral("the game ended unasked")
                             : QStringLiteral("the game goes on after the player left"));
    // The window is gone after this, so there is nothing to compare with FBefore. The tally and
    // the count of days go on.
    if (terminated) {
      // A new run of the program.
      ++FTally.Runs;
      StartRun();
      return;
    }
    const TIsland &s = Island();
    CheckDisplay();
    CheckFlags();
    CheckBetweenDays();
    // Counted before the return below, so the first state of a new game is included as well.
    Tally(s);
    if (FWelcomes > 0 || FFailure.size())
      return;

    // From here on the event stayed within one game, so FBefore and the counts taken in Step can
    // be compared with the present state.
    const TFieldValues now = Values(s);
    const bool sameDiary = s.Diary().Generation() == FGenerationBefore;
    switch (FEvent) {
    case evTask:
      CheckDay();
      break;
    case evRadio: {
      // A choice costs no day and writes nothing.
      TIsland expected = FBefore;
      // The expected island is the old one with only the two choices replaced, so a change in any
      // compared value shows up.
      expected.Dwelling = DwellingOfRadio(FDwellingRadio);
      expected.Clothes = ClothesOfRadio(FClothesRadio);
      Expect(now == Values(expected),
             [] { return QStringLiteral("choosing by a radio button changed the game"); });
      Expect(sameDiary && s.Diary().Count() == FCountBefore,
             [] { return QStringLiteral("choosing by a radio button wrote to the diary"); });
      break;
    }
    // A new game gets here only when the question was answered with No; Yes brings a welcome and
    // returns above.
    case evNewGame:
    case evUndo:
    case evAbout:
      Expect(now == Values(FBefore) && sameDiary && s.Diary().Count() == FCountBefore,
             [] { return QStringLiteral("a menu item changed the game"); });
      break;
    // Leaving was dealt with above, by the restart or by a fault.
    case evExit:
    case evClose:
      break;
    }
    // Reading all lines takes longer as the diary grows, so it is done on every 64th step. The
    // number of lines is still compared after each event, in CheckDisplay.
    if (FStep % 64 == 0)
      CheckList();
  }

  // One day played in the same game: the day moved on by one, each countdown
  // moved only if its own task was done, only the chosen dwelling and clothes
  // wore, and the diary got the day's two lines.
  void CheckDay() {
    const TIsland &s = Island();
    const TIsland &now = s;
    const TAction a = FAction;
    Expect(now.Day == FBefore.Day + 1,
           [] { return QStringLiteral("a task did not take exactly one day"); });
    // Each countdown with the one task that may move it. Building the boat at 100 days left must
    // give 99 and leave the other eight as they were; a task without a row here must leave all
    // nine alone.
    const struct {
      const char *Name;
      std::int32_t TIsland::*Field;
      TAction Task;
    } countdowns[] = {
        {"boat", &TIsland::BoatDaysLeft, acBuildBoat},
        {"well", &TIsland::WellDigDaysLeft, acDigWell},
        {"tackle", &TIsland::TackleDaysLeft, acMakeTackle},
        {"hunting gear", &TIsland::HuntGearDaysLeft, acMakeHuntGear},
        {"farm", &TIsland::FarmDaysLeft, acBuildFarm},
        {"dugout", &TIsland::DugoutDaysLeft, acDigDugout},
        {"house", &TIsland::HouseDaysLeft, acBuildHouse},
        {"suit", &TIsland::SuitDaysLeft, acSewSuit},
        {"hides", &TIsland::HidesDaysLeft, acSewHides},
    };
    for (const auto &c : countdowns)
      Expect(now.*c.Field == FBefore.*c.Field - (a == c.Task ? 1 : 0), [&] {
        return QStringLiteral("the %1 countdown went from %2 to %3")
            .arg(c.Name)
            .arg(FBefore.*c.Field)
            .arg(now.*c.Field);
      });
    // Uses the choice from before the day. With the hut and the plain clothes chosen, the other
    // four lives must be unchanged; how much the chosen two wore is left open here.
    const struct {
      std::int32_t TIsland::*Life;
      bool Chosen;
    } resting[] = {
        {&TIsland::HutLife, FBefore.Dwelling == dwHut},
        {&TIsland::DugoutLife, FBefore.Dwelling == dwDugout},
        {&TIsland::HouseLife, FBefore.Dwelling == dwHouse},
        {&TIsland::PlainLife, FBefore.Clothes == ctPlain},
        {&TIsland::SuitLife, FBefore.Clothes == ctSuit},
        {&TIsland::HidesLife, FBefore.Clothes == ctHides},
    };
    for (const auto &r : resting)
      if (!r.Chosen)
        Expect(now.*r.Life == FBefore.*r.Life,
               [] { return QStringLiteral("a dwelling or clothes not in use wore"); });

    // A won game never gets here: it goes on to a new game or the program ends.
    const TDiary &diary = s.Diary();
    // The generation is compared as well as the count, so a diary that was started anew cannot
    // pass by having the right length.
    const qsizetype grown = diary.Count() - FCountBefore;
    if (diary.Generation() != FGenerationBefore || grown != 2)
      return Fail(QStringLiteral("the diary grew by %1 lines in a day").arg(grown));
    const QStringList entry = Texts::DiaryEntry(Texts::DayStart(FBefore, a));
    for (int i = 0; i < 2; ++i)
      Expect(diary.Line(FCountBefore + i) == entry[i], [&] {
        return QStringLiteral("diary line \"%1\", not \"%2\"")
            .arg(diary.Line(FCountBefore + i), entry[i]);
      });
  }

  // One event can count for several states at once, such as a farm built while living in the
  // house. The test at the end requires all the names listed here, so both lists have to change
  // together.
  void Tally(const TIsland &s) {
    const struct {
      const char *State;
      bool Now;
    } states[] = {
        {"well in use", s.WellInUse && s.WellDaysLeft > 0},
        {"well exhausted", s.WellInUse && s.WellDaysLeft == 0},
        {"tackle in use", s.TackleMade && !s.TackleWorn},
        {"tackle under repair", s.TackleWorn},
        {"hunting gear made", s.HuntGearMade},
        {"farm built", s.FarmBuilt},
        {"in the dugout", s.Dwelling == dwDugout},
        {"in the house", s.Dwelling == dwHouse},
        {"in the suit", s.Clothes == ctSuit},
        {"in the hides", s.Clothes == ctHides},
    };
    for (const auto &state : states)
      if (state.Now)
        ++FTally.Seen[QLatin1String(state.State)];
  }

  // The window shows the model's state, exactly, and the radio buttons the
  // player checked are the island's choice.
  void CheckDisplay() {
    const TIsland &s = Island();
    if (const QString differences = FShown->Differences(s); !differences.isEmpty())
      return Fail(differences);
    if (s.Dwelling != DwellingOfRadio(FDwellingRadio) || s.Clothes != ClothesOfRadio(FClothesRadio))
      return Fail(QStringLiteral("the island's choice differs from the checked radio buttons"));
    if (ListRows() != s.Diary().Count())
      return Fail(QStringLiteral("the list has %1 lines, the diary %2")
                      .arg(ListRows())
                      .arg(s.Diary().Count()));
  }

  void CheckList() {
    const TDiary &diary = Island().Diary();
    if (ListRows() != diary.Count())
      return Fail(
          QStringLiteral("the list has %1 lines, the diary %2").arg(ListRows()).arg(diary.Count()));
    // Reads the model behind the list, so lines scrolled out of sight are compared too.
    for (int i = 0; i < ListRows(); ++i)
      if (const QString line = FList->model()->index(i, 0).data().toString(); line != diary.Line(i))
        return Fail(QStringLiteral("list line %1 is \"%2\", the diary's \"%3\"")
                        .arg(i)
                        .arg(line, diary.Line(i)));
  }

  int ListRows() const { return FList->model()->rowCount(); }

  // Finished work and the flags agree, and the bounded counters stay in
  // their bounds; true whenever a day is closed, dialogs included.
  void CheckFlags() {
    const QStringList broken = BrokenRules(Island());
    if (!broken.isEmpty())
      Fail(QStringLiteral("broken rule: %1").arg(broken.join(QStringLiteral("; "))));
  }

  // Between days, with the game still on: nothing has run out, and every
  // countdown lies between 0 and its full length.
  void CheckBetweenDays() {
    const TIsland &s = Island();
    // Both ends are allowed values. The boat starts at 1 and not at 0, since a finished boat is a
    // win and the game does not go on with it. The chosen dwelling and clothes may stand at 0, as
    // only a value below that kills.
    const struct {
      const char *Name;
      std::int32_t Value, Low, High;
    } ranges[] = {
        {"water", s.Water, 0, INT32_MAX},
        {"food", s.Food, 0, INT32_MAX},
        {"dwelling", ChosenDwellingLife(s), 0, INT32_MAX},
        {"clothes", ChosenClothesLife(s), 0, INT32_MAX},
        {"boat", s.BoatDaysLeft, 1, 100},
        {"well digging", s.WellDigDaysLeft, 0, 5},
        {"tackle making", s.TackleDaysLeft, 0, 10},
        {"hunting gear", s.HuntGearDaysLeft, 0, 22},
        {"farm", s.FarmDaysLeft, 0, 20},
        {"dugout", s.DugoutDaysLeft, 0, 5},
        {"house", s.HouseDaysLeft, 0, 19},
        {"suit", s.SuitDaysLeft, 0, 5},
        {"hides", s.HidesDaysLeft, 0, 10},
        {"day", s.Day, 1, INT32_MAX},
    };
    for (const auto &r : ranges)
      if (r.Value < r.Low || r.Value > r.High)
        return Fail(
            QStringLiteral("%1 at %2 between days").arg(QLatin1String(r.Name)).arg(r.Value));
    // Two header lines and two for each finished day: 2 on day 1, 8 on day 4.
    Expect(s.Diary().Count() == 2 + 2 * qsizetype(s.Day - 1), [&] {
      return QStringLiteral("%1 diary lines on day %2").arg(s.Diary().Count()).arg(s.Day);
    });
  }

  // ----- the run -----

  // The program starts: a window, its first game and its welcome.
  void StartRun() {
    // The old window has to be destroyed first, because Window searches the top-level widgets and
    // could otherwise find the old one again. Clearing the raw pointer then makes it search.
    FWindow.reset();
    FWindowRaw = nullptr;
    // A new run of the program remembers no path, so its first save dialog is expected to start
    // without one.
    FLastSavePath.clear();
    FLastSaveFailed = false;
    FAwait = awWelcome;
    FWelcomes = 0;
    FEvent = evTask;
    // The welcome arrives in Info before this assignment is finished; everything it reads must be
    // set above.
    FWindow = std::make_unique<TMainForm>(&FDialogs);
    FWindow->SetAboutBox(&FAboutBox);
    // The raw pointer was found during the welcome, and has to be the very window that was then
    // handed over.
    if (FWelcomes != 1 || FWindowRaw != FWindow.get())
      Fail(QStringLiteral("the program started without its welcome"));
  }

  const TIsland &Island() { return Window().Island(); }

  TMainForm &Window() {
    if (!FWindowRaw) {
      // The window greets the player from its constructor, so it is looked
      // up among the top-level widgets the first time.
      FWindowRaw = MainWindowOnScreen();
      if (!FWindowRaw)
        qFatal("no main window");
      FindControls();
    }
    return *FWindowRaw;
  }

  // The window's controls, found once per window.
  void FindControls() {
    FShown.emplace(*FWindowRaw);
    FList = Control<QAbstractItemView>(*FWindowRaw, QStringLiteral("List"));
  }

  // ----- helpers -----

  bool Chance(double p) { return FWalk.Chance(p); }
  // Random choices are drawn from FWalk so that a seed repeats them. Adding, removing or
  // reordering a draw changes what a known seed plays from there on.
  int Pick(int n) { return FWalk.Pick(n); }

  // The message of a death, or 0 for any other text.
  static TDeathCause DeathOf(const QString &text) {
    for (const TDeathCause cause : {dcThirst, dcHunger, dcClothes, dcShelter})
      if (text == Texts::Death(cause))
        return cause;
    return TDeathCause(0);
  }

  // Takes a function for the message, so the text is built only when the rule is broken; these
  // checks run many times per day.
  template <class F> void Expect(bool holds, F &&what) {
    if (!holds)
      Fail(what());
  }
  // Keeps the first fault, as later ones are often just its consequences. It does not stop the
  // callback or the click under way; the loop in Play ends once they return.
  void Fail(const QString &what) {
    if (FFailure.isEmpty())
      FFailure = what;
  }
  void Trace(const QString &event) {
    FTrail.push_back(event);
    // 24 entries cover the last few events with their dialogs, while the trail stays short over
    // thousands of days.
    if (FTrail.size() > 24)
      FTrail.pop_front();
  }

  TRandomWalk FWalk;
  const QString FFolder;
  TScriptedDialogs FDialogs;
  TAboutBox FAboutBox;
  std::unique_ptr<TMainForm> FWindow;
  TMainForm *FWindowRaw = nullptr;
  std::optional<TShownIsland> FShown;
  QAbstractItemView *FList = nullptr;

  std::int64_t FStep = 0;
  TEvent FEvent = evTask;
  TAction FAction = acBuildBoat;
  TAwait FAwait = awFree;
  int FWelcomes = 0;
  bool FExpectTermination = false;
  int FDwellingRadio = 1, FClothesRadio = 4;
  TIsland FBefore;
  qsizetype FCountBefore = 0;
  std::uint64_t FGenerationBefore = 0;
  // The first is what the next dialog should start with; the second belongs to the current save
  // and is empty when nothing was saved.
  QString FLastSavePath, FSavePath;
  bool FLastSaveFailed = false;
  QByteArray FDiaryAtSave;
  // Not reset with a new run, because all runs of a seed share the folder and a new file needs a
  // name not used yet.
  int FFiles = 0;
  TTally FTally;
  QString FFailure;
  std::deque<QString> FTrail;
};

} // namespace

class TestRandomPlay : public QObject {
  Q_OBJECT

private slots:
  void randomGames_keepWindowAndModelInStep_data();
  void randomGames_keepWindowAndModelInStep();
};

void TestRandomPlay::randomGames_keepWindowAndModelInStep_data() {
  // The number of seeds matches the division by 3 below; with another seed here, the total of days
  // would no longer be DefaultDays.
  TRandomWalk::AddSeedRows({1, 20240601, 0x5eed});
}

void TestRandomPlay::randomGames_keepWindowAndModelInStep() {
  QFETCH(quint64, seed);
  const int days = TRandomWalk::Length(DefaultDays / 3);

  // Declared before the player, so the folder is removed only after the window is gone.
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QElapsedTimer timer;
  timer.start();
  TRandomPlay play(seed, folder.path());
  const QString failure = play.Play(days);
  const TTally &t = play.Tally();
  // Printed before the fault is reported, so a failing seed shows its counts as well. A cause that
  // never came up has no entry, hence the test before at().
  qInfo(
      "seed %llu: %d days in %.1f s: %d games, %d won, deaths by thirst %d, hunger %d, clothes %d, "
      "shelter %d; "
      "%d runs; saves %d, failed %d, cancelled %d; %d radio clicks, %d menu items, %d mouse clicks",
      seed, t.Days, timer.elapsed() / 1000.0, t.Games, t.Wins,
      t.Deaths.count(dcThirst) ? t.Deaths.at(dcThirst) : 0,
      t.Deaths.count(dcHunger) ? t.Deaths.at(dcHunger) : 0,
      t.Deaths.count(dcClothes) ? t.Deaths.at(dcClothes) : 0,
      t.Deaths.count(dcShelter) ? t.Deaths.at(dcShelter) : 0, t.Runs, t.SavesOk, t.SavesFailed,
      t.SavesCancelled, t.RadioClicks, t.Menu, t.MouseClicks);
  QString seen;
  for (const auto &[state, count] : t.Seen)
    seen += QStringLiteral("%1 %2, ").arg(state).arg(count);
  qInfo("events ending in each state: %s", qPrintable(seen));
  if (!failure.isEmpty())
    QFAIL(qPrintable(failure));

  // A run of the full length has been everywhere: won, died of everything,
  // saved and failed to save, and left the program. A shorter replay only
  // looks for the fault.
  if (days == DefaultDays / 3) {
    // Changing the odds in Step or in the dialogs can make these fail without any fault in the
    // game, as a rare state may then not come up in the days given.
    QVERIFY2(t.Wins > 0, "no game was won");
    QVERIFY2(t.Deaths.size() == 4, "not every kind of death came up");
    QVERIFY2(t.SavesOk > 0 && t.SavesFailed > 0 && t.SavesCancelled > 0,
             "not every kind of save came up");
    QVERIFY2(t.Runs > 1, "the program was never left");
    for (const char *state : {"well in use", "well exhausted", "tackle in use",
                              "tackle under repair", "hunting gear made", "farm built",
                              "in the dugout", "in the house", "in the suit", "in the hides"})
      QVERIFY2(t.Seen.count(QLatin1String(state)),
               qPrintable(QStringLiteral("never %1").arg(QLatin1String(state))));
  }
}

QTEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
