// A day's response in the window: one click on a task button, through
// PerformAction, EndDay and ShowState, until the event loop is idle again,
// next to ShowState alone; and, piece by piece, the work the program does
// before and right after its window first shows.
#include "About.h"
#include "Dialogs.h"
#include "Main.h"
#include "Startup.h"
#include "Strategy.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QThread>

#include <map>
#include <memory>

namespace {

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

} // namespace

class TBenchDay : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void cleanupTestCase();

  void dayFromClickToIdle_data();
  void dayFromClickToIdle();
  void showStateToIdle_data();
  void showStateToIdle();
  void showStateCallOnly();

  void createMainForm();
  void createAboutBox();
  void loadRussianTexts();

private:
  void PlayOneDay();
  void PlayOnTo(int days);
  void ChangeADaysWorth();

  TSilentDialogs FDialogs;
  std::unique_ptr<TMainForm> FForm;
  std::map<TAction, QPointer<QAbstractButton>> FButtons;
};

void TBenchDay::initTestCase() {
  FForm = std::make_unique<TMainForm>(&FDialogs);
  FForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
  for (const TActionInfo &info : TIsland::Actions()) {
    auto *button = FForm->findChild<QAbstractButton *>(QStringLiteral("BitBtn%1").arg(info.Button));
    QVERIFY2(button, qPrintable(QStringLiteral("no BitBtn%1").arg(info.Button)));
    FButtons[info.Action] = button;
  }
  Drain();

  TPaintCounter counter;
  qApp->installEventFilter(&counter);
  const std::int32_t day = FForm->Island().Day;
  PlayOneDay();
  qApp->removeEventFilter(&counter);
  QCOMPARE(FForm->Island().Day, day + 1);
  qInfo("paint events in one day: %d", counter.Paints);
}

void TBenchDay::cleanupTestCase() {
  qInfo("days played: %d, diary lines: %lld", int(FForm->Island().Day),
        qlonglong(FForm->Island().Diary().Count()));
  FForm.reset();
}

// One day as the player plays it: the mouse on the button the castaway
// needs, then everything the window does about it.
void TBenchDay::PlayOneDay() {
  const TAction action = bench::NextTask(FForm->Island());
  QAbstractButton *button = FButtons[action];
  QTest::mouseClick(button, Qt::LeftButton);
  Drain();
}

// Plays on through the model alone, the display left out, until the game
// has lasted `days` days, then brings the window up to date once: the list
// of the diary then holds two lines for every day.
void TBenchDay::PlayOnTo(int days) {
  TIsland &island = FForm->Island();
  const auto onChanged = std::move(island.OnChanged);
  island.OnChanged = nullptr;
  while (island.Day <= days)
    island.PerformAction(bench::NextTask(island));
  island.OnChanged = onChanged;
  FForm->ShowState();
  Drain();
}

// What a day changes in the status panel: the day, both stores and both wear
// counters, turned back and forth so that every call has text to set.
void TBenchDay::ChangeADaysWorth() {
  static int sign = 1;
  sign = -sign;
  TIsland &island = FForm->Island();
  island.Day += sign;
  island.Water += sign;
  island.Food += sign;
  island.HutLife += sign;
  island.PlainLife += sign;
}

// A day early in a game, and a day in a game that has gone on for long enough
// to fill its diary with tens of thousands of lines.
void TBenchDay::dayFromClickToIdle_data() {
  QTest::addColumn<int>("days");
  QTest::newRow("early in a game") << 0;
  QTest::newRow("after 1000 days") << 1'000;
  QTest::newRow("after 10000 days") << 10'000;
}

void TBenchDay::dayFromClickToIdle() {
  QFETCH(int, days);
  PlayOnTo(days);
  QBENCHMARK {
    PlayOneDay();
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
    FForm->ShowState();
    Drain();
  }
}

void TBenchDay::showStateCallOnly() {
  QBENCHMARK {
    FForm->ShowState();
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
    TAboutBox box(FForm.get());
  }
}

void TBenchDay::loadRussianTexts() {
  QBENCHMARK {
    InstallRussianTexts(*qApp);
  }
}

QTEST_MAIN(TBenchDay)
#include "BenchDay.moc"
