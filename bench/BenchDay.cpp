// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A day's response in the window: one click on a task button, through
// PerformAction, EndDay and ShowState, until the event loop is idle again,
// early in a game and, side by side, in games of every length and in the
// floor for a day, a plain form with the same number fields; ShowState
// alone; the memory a very long game takes; and, piece by piece, the work the
// program does before and right after its window first shows.
#include "About.h"
#include "CarefulPlayer.h"
#include "Dialogs.h"
#include "Figures.h"
#include "IslandFields.h"
#include "Main.h"
#include "Startup.h"
#include "WindowRules.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QThread>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// The tests' careful player, in games that last as long as wanted.
const TCarefulPlayer &Castaway = TCarefulPlayer::Endless();

// Answers every dialog at once: a death is met with a new game, so the
// benchmark never stops on a question.
class TSilentDialogs final : public TDialogs {
public:
  void Info(const QString &) override {}
  bool Question(const QString &) override { return true; }
  QString SaveFileName(const QString &) override { return {}; }
  void About(TAboutBox &) override {}
};

// Runs the event loop until it finds nothing more to do: the repaint that
// the day's changes asked for is part of the day.
void Drain() {
  QAbstractEventDispatcher *dispatcher = QThread::currentThread()->eventDispatcher();
  for (int round = 0; round < 100 && dispatcher->processEvents(QEventLoop::AllEvents); ++round) {
  }
}

// Counts paint events, to show that a day's figure includes its repaint.
class TPaintCounter : public QObject {
public:
  int Paints = 0;
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint)
      ++Paints;
    return false;
  }
};

// A line of /proc/self/status in MB; 0 if absent.
double StatusMb(const char *name) {
  const long kb = bench::StatusKb(name);
  return kb < 0 ? 0 : double(kb) / 1024;
}

// A main window of its own and its task buttons, played by the castaway.
struct TWindow {
  std::unique_ptr<TMainForm> Form;
  std::map<TAction, QPointer<QAbstractButton>> Buttons;

  explicit TWindow(TDialogs &dialogs) : Form(std::make_unique<TMainForm>(&dialogs)) {
    Form->show();
    for (const TActionInfo &info : TIsland::Actions())
      Buttons[info.Action] =
          Form->findChild<QAbstractButton *>(QStringLiteral("BitBtn%1").arg(info.Button));
  }

  bool Complete() const {
    for (const auto &[action, button] : Buttons)
      if (!button)
        return false;
    return true;
  }

  // One day as the player plays it: the mouse on the button the castaway
  // needs, then everything the window does about it.
  void PlayOneDay() {
    TIsland &island = Form->Island();
    TCarefulPlayer::MoveIn(island);
    QTest::mouseClick(Buttons[Castaway.Choose(island)], Qt::LeftButton);
    Drain();
  }

  // The same day without the click: what the window shows of the day's
  // changes, and nothing of the button.
  void PlayOneDayUnclicked() {
    Castaway.PlayDay(Form->Island());
    Drain();
  }

  // Plays on through the model alone, the display left out, until the game
  // has lasted `days` days, then brings the window up to date once: the list
  // of the diary then holds two lines for every day.
  void PlayOnTo(int days) {
    TIsland &island = Form->Island();
    const auto onChanged = std::move(island.OnChanged);
    island.OnChanged = nullptr;
    while (island.Day <= days)
      Castaway.PlayDay(island);
    island.OnChanged = onChanged;
    Form->ShowState();
    Drain();
  }
};

// The floor for a day: the least a Qt Widgets program does to show what a day
// changes in the game's window. The same 17 number fields, plain QLineEdits
// in a plain QWidget, where the game's window has them, in its font and
// colours, read-only and out of the focus chain as there. Its days are worked
// out before they are shown, from the same game played on through the model:
// a day sets the text of each field whose number changed and shows or hides
// each field whose pair the game shows or hides, nothing else, then lets the
// event loop paint.
class TFloorForm {
public:
  explicit TFloorForm(const TMainForm &game) {
    FWindow.setWindowTitle(QStringLiteral("Вельмор"));
    FWindow.setFixedSize(game.size());
    FWindow.setFont(game.font());
    FWindow.setPalette(game.palette());
    for (const TNumberField &number : NumberFields()) {
      const auto *shown = game.findChild<QLineEdit *>(QLatin1String(number.Edit));
      Q_ASSERT(shown);
      auto *field = new QLineEdit(&FWindow);
      field->setGeometry(QRect(shown->mapTo(&game, QPoint()), shown->size()));
      field->setPalette(shown->palette());
      field->setReadOnly(true);
      field->setFocusPolicy(Qt::NoFocus);
      field->setText(shown->text());
      field->setVisible(!shown->isHidden());
      FFields.push_back(field);
    }
    FWindow.show();
  }

  QWidget &Window() { return FWindow; }

  // Works out `days` days from `start` on, as the castaway plays them in the
  // game's window.
  void Prepare(const TIsland &start, int days) {
    TIsland island;
    for (const TIslandField &field : IslandFields())
      field.Set(island, field.Get(start));
    const std::span<const TNumberField> numbers = NumberFields();
    std::vector<QString> texts;
    std::vector<bool> shown;
    for (const QLineEdit *field : FFields) {
      texts.push_back(field->text());
      shown.push_back(!field->isHidden());
    }
    for (int d = 0; d < days; ++d) {
      Castaway.PlayDay(island);
      TDay day;
      for (std::size_t k = 0; k < numbers.size(); ++k) {
        const QString text = QString::number(numbers[k].Value(island));
        if (text != texts[k])
          day.Texts.emplace_back(FFields[k], texts[k] = text);
        bool show = shown[k];
        for (const TShownPair &pair : ShownPairs())
          if (qstrcmp(pair.Edit, numbers[k].Edit) == 0)
            show = pair.Shown(island);
        if (show != shown[k])
          day.Shown.emplace_back(FFields[k], shown[k] = show);
      }
      FDays.push_back(std::move(day));
    }
  }

  bool Ready() const { return FNext < FDays.size(); }

  // Whether the floor shows the same numbers in the same fields as `game`.
  bool Shows(const TMainForm &game) const {
    for (std::size_t k = 0; k < FFields.size(); ++k) {
      const auto *shown = game.findChild<QLineEdit *>(QLatin1String(NumberFields()[k].Edit));
      if (FFields[k]->text() != shown->text() || FFields[k]->isHidden() != shown->isHidden())
        return false;
    }
    return true;
  }

  void PlayOneDay() {
    const TDay &day = FDays[FNext++];
    for (const auto &[field, text] : day.Texts)
      field->setText(text);
    for (const auto &[field, show] : day.Shown)
      field->setVisible(show);
    Drain();
  }

private:
  struct TDay {
    std::vector<std::pair<QLineEdit *, QString>> Texts;
    std::vector<std::pair<QLineEdit *, bool>> Shown;
  };

  QWidget FWindow;
  std::vector<QLineEdit *> FFields;
  std::vector<TDay> FDays;
  std::size_t FNext = 0;
};

// Makes a window the active one and lets it repaint for that: the active
// window draws the focus and moves it on every click, which an inactive one
// does not, so every window is measured while it is the active one.
bool Activate(QWidget &window) {
  window.activateWindow();
  const bool active = QTest::qWaitForWindowActive(&window);
  Drain();
  return active;
}

// The platform's name as the table gives it.
QString PlatformLabel() {
  return QGuiApplication::platformName() == QLatin1String("xcb") ? QStringLiteral("Xvfb")
                                                                 : QGuiApplication::platformName();
}

} // namespace

class TBenchDay : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void cleanupTestCase();

  void dayFromClickToIdle();
  void showStateToIdle_data();
  void showStateToIdle();
  void showStateCallOnly();

  void createMainForm();
  void createAboutBox();
  void loadRussianTexts();

  // Print table rows of their own; each is run alone, in a process of its own.
  void daysSideBySide();
  void memoryAfterLongGame();

private:
  void ChangeADaysWorth();

  TSilentDialogs FDialogs;
  std::unique_ptr<TWindow> FWindow;
  // Which way ChangeADaysWorth turns the counters next.
  int FSign = 1;
};

void TBenchDay::initTestCase() {
  // Qt's Russian texts, as the program loads them before its first window:
  // one translator, through which every text of Qt's own goes.
  InstallRussianTexts(*qApp);
  FWindow = std::make_unique<TWindow>(FDialogs);
  QVERIFY(QTest::qWaitForWindowExposed(FWindow->Form.get()));
  QVERIFY(FWindow->Complete());
  Drain();

  TPaintCounter counter;
  qApp->installEventFilter(&counter);
  const std::int32_t day = FWindow->Form->Island().Day;
  FWindow->PlayOneDay();
  qApp->removeEventFilter(&counter);
  QCOMPARE(FWindow->Form->Island().Day, day + 1);
  qInfo("paint events in one day: %d", counter.Paints);
}

void TBenchDay::cleanupTestCase() {
  const TIsland &island = FWindow->Form->Island();
  qInfo("days played: %d, diary lines: %lld", int(island.Day), qlonglong(island.Diary().Count()));
  FWindow.reset();
}

// What a day changes in the status panel: the day, both stores and both wear
// counters, turned back and forth so that every call has text to set.
void TBenchDay::ChangeADaysWorth() {
  FSign = -FSign;
  TIsland &island = FWindow->Form->Island();
  island.Day += FSign;
  island.Water += FSign;
  island.Food += FSign;
  island.HutLife += FSign;
  island.PlainLife += FSign;
}

// A day early in a game.
void TBenchDay::dayFromClickToIdle() {
  QBENCHMARK {
    FWindow->PlayOneDay();
  }
}

void TBenchDay::showStateToIdle_data() {
  QTest::addColumn<bool>("changed");
  QTest::newRow("a day's changes") << true;
  QTest::newRow("nothing changed") << false;
}

void TBenchDay::showStateToIdle() {
  QFETCH(bool, changed);
  QBENCHMARK {
    if (changed)
      ChangeADaysWorth();
    FWindow->Form->ShowState();
    Drain();
  }
}

void TBenchDay::showStateCallOnly() {
  QBENCHMARK {
    FWindow->Form->ShowState();
  }
}

// The main window with its first game, its welcome message answered at once.
void TBenchDay::createMainForm() {
  QBENCHMARK {
    TSilentDialogs dialogs;
    TMainForm form(&dialogs);
  }
}

// Made at start-up right after the welcome message: its picture, its icon
// and the rules text.
void TBenchDay::createAboutBox() {
  QBENCHMARK {
    TAboutBox box(FWindow->Form.get());
  }
}

void TBenchDay::loadRussianTexts() {
  QBENCHMARK {
    InstallRussianTexts(*qApp);
  }
}

// A day in games of several lengths, one window for each, and in the floor
// for a day, measured side by side: each round plays a few days in every
// window, each round starting with another, each window made the active one
// before its days. A day in a long game and in the floor is given as a ratio
// to a day of the same round in the new game, which cancels whatever else
// the machine was doing in that round. The floor plays the same days as the
// new game. Then, untimed, the paint events of a day in the new game and in
// the floor.
void TBenchDay::daysSideBySide() {
  const int lengths[] = {0, 1'000, 10'000, 30'000, 100'000};
  constexpr int Rounds = 41;
  constexpr int DaysPerRound = 20;
  constexpr int CountedDays = 200;
  std::vector<std::unique_ptr<TWindow>> windows;
  for (const int days : lengths) {
    windows.push_back(std::make_unique<TWindow>(FDialogs));
    TWindow &window = *windows.back();
    QVERIFY(QTest::qWaitForWindowExposed(window.Form.get()));
    QVERIFY(window.Complete());
    window.PlayOnTo(days);
    window.PlayOneDay(); // untimed: the first day after a jump pays for it
  }
  TWindow &newGame = *windows.front();
  TFloorForm floor(*newGame.Form);
  QVERIFY(QTest::qWaitForWindowExposed(&floor.Window()));
  floor.Prepare(newGame.Form->Island(), Rounds * DaysPerRound + 2 * CountedDays);

  // The players in turn: the windows of every length, then the floor.
  struct TPlayer {
    QWidget *Window;
    std::function<void()> PlayOneDay;
  };
  std::vector<TPlayer> players;
  for (const std::unique_ptr<TWindow> &window : windows)
    players.push_back({window->Form.get(), [w = window.get()] { w->PlayOneDay(); }});
  players.push_back({&floor.Window(), [&floor] { floor.PlayOneDay(); }});
  const std::size_t floorIndex = players.size() - 1;

  std::vector<std::vector<double>> ms(players.size());
  for (int r = 0; r < Rounds; ++r)
    for (std::size_t k = 0; k < players.size(); ++k) {
      const std::size_t p = (std::size_t(r) + k) % players.size();
      QVERIFY(Activate(*players[p].Window));
      const std::int64_t start = bench::NowNs();
      for (int d = 0; d < DaysPerRound; ++d)
        players[p].PlayOneDay();
      ms[p].push_back(bench::MsSince(start) / DaysPerRound);
    }
  // A death would have started a new game and spoilt the lengths.
  for (std::size_t w = 0; w < windows.size(); ++w)
    QVERIFY2(windows[w]->Form->Island().Day > lengths[w] + Rounds * DaysPerRound,
             "the castaway died");
  QVERIFY2(floor.Shows(*newGame.Form), "the floor's days are not the new game's");

  // The paint events of a day, one for each widget painted: in the new game,
  // of days played without the click, which paint what the day changed and
  // nothing of the button, and of days clicked as before; in the floor, of
  // the same days.
  TPaintCounter counter;
  QVERIFY(Activate(*newGame.Form));
  qApp->installEventFilter(&counter);
  for (int d = 0; d < CountedDays; ++d)
    newGame.PlayOneDayUnclicked();
  const int changePaints = std::exchange(counter.Paints, 0);
  for (int d = 0; d < CountedDays; ++d)
    newGame.PlayOneDay();
  const int dayPaints = std::exchange(counter.Paints, 0);
  qApp->removeEventFilter(&counter);
  QVERIFY(Activate(floor.Window()));
  qApp->installEventFilter(&counter);
  for (int d = 0; d < 2 * CountedDays && floor.Ready(); ++d)
    floor.PlayOneDay();
  qApp->removeEventFilter(&counter);
  const int floorPaints = counter.Paints;
  QVERIFY2(floor.Shows(*newGame.Form), "the floor's days are not the new game's");

  const QString platform = PlatformLabel();
  const QString how = QStringLiteral("%1, click to idle event loop, one window per game length "
                                     "and the floor, %2 rounds of %3 days, each window active "
                                     "while measured")
                          .arg(platform)
                          .arg(Rounds)
                          .arg(DaysPerRound);
  bench::PrintRow(QStringLiteral("A day on a new game (%1), median").arg(how),
                  bench::Ms(bench::Median(ms[0])));
  bench::PrintRow(
      QStringLiteral("A day of the floor for a day (%1: the same 17 fields in a plain widget, "
                     "the texts that changed set), median")
          .arg(platform),
      bench::Ms(bench::Median(ms[floorIndex])));
  bench::PrintRow(
      QStringLiteral("A day on a new game / a day of the floor (%1), median of pairwise ratios")
          .arg(platform),
      bench::Ratio(bench::MedianRatio(ms[0], ms[floorIndex])), QStringLiteral("<= 1.0"));
  for (std::size_t w = 1; w < windows.size(); ++w) {
    QLocale grouped = QLocale::c();
    grouped.setNumberOptions({});
    const QString days = grouped.toString(lengths[w]);
    bench::PrintRow(QStringLiteral("A day after %1 days (%2), median").arg(days, platform),
                    bench::Ms(bench::Median(ms[w])));
    bench::PrintRow(
        QStringLiteral("A day after %1 days / a day on a new game (%2), median of pairwise ratios")
            .arg(days, platform),
        bench::Ratio(bench::MedianRatio(ms[w], ms[0])),
        lengths[w] == 100'000 ? QStringLiteral("<= 1.1") : QString());
  }
  const auto perDay = [](int paints, int days) {
    return QString::number(double(paints) / days, 'f', 1);
  };
  bench::PrintRow(
      QStringLiteral("Widgets painted per day for what the day changed (%1, paint events over "
                     "%2 days of the new game played without the click, and of the floor's "
                     "same days): game / floor")
          .arg(platform)
          .arg(CountedDays),
      perDay(changePaints, CountedDays) + QStringLiteral(" / ") +
          perDay(floorPaints, 2 * CountedDays),
      QStringLiteral("<= 6"));
  bench::PrintRow(
      QStringLiteral("Widgets painted per day with the click, the task button pressed and "
                     "released (%1, %2 more days of the new game)")
          .arg(platform)
          .arg(CountedDays),
      perDay(dayPaints, CountedDays));
}

// The memory of a game of 100,000 days played in the window: every day shown
// as a click shows it, the window repainted every hundred days. Run alone in
// its process, so that the peak is this game's.
void TBenchDay::memoryAfterLongGame() {
  constexpr int Days = 100'000;
  Drain();
  const double startPeak = StatusMb("VmHWM");
  const double startRss = StatusMb("VmRSS");
  TIsland &island = FWindow->Form->Island();
  const qsizetype startLines = island.Diary().Count();
  const std::int32_t startDay = island.Day;
  while (island.Day <= Days) {
    Castaway.PlayDay(island);
    if (island.Day % 100 == 0)
      Drain();
  }
  Drain();
  QVERIFY2(island.Day - startDay == Days + 1 - startDay, "the castaway died");
  const double peak = StatusMb("VmHWM");
  const double rss = StatusMb("VmRSS");
  const TDiary &diary = island.Diary();
  const qsizetype lines = diary.Count() - startLines;
  // What the diary holds itself: the text and where each line starts.
  const double diaryBytesPerLine =
      double(diary.Bytes().size()) / double(diary.Count()) + double(sizeof(qsizetype));

  bench::PrintRow(QStringLiteral("Peak RSS with the window up on a new game (same process)"),
                  bench::Mb(startPeak));
  bench::PrintRow(
      QStringLiteral("Peak RSS after 100,000 days in the window (each day shown, repainted "
                     "every 100 days)"),
      bench::Mb(peak), QStringLiteral("<= 60 MB"));
  bench::PrintRow(QStringLiteral("Memory per diary line over those days: RSS growth per line / the "
                                 "diary's own bytes per line (text and line start)"),
                  QStringLiteral("%1 / %2 bytes")
                      .arg((rss - startRss) * 1024 * 1024 / double(lines), 0, 'f', 0)
                      .arg(diaryBytesPerLine, 0, 'f', 0));
}

// Qt Test reads the command line: its own options and the benchmark
// functions' names, each alone or with ":" and a data tag; it refuses
// anything else, and the program ends without measuring.
QTEST_MAIN(TBenchDay)
#include "BenchDay.moc"
