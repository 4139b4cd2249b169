// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's flow: start-up, deaths, the win and the saved diary, the menu,
// and the real dialogs that carry them.
#include "About.h"
#include "Dialogs.h"
#include "Startup.h"
#include "Texts.h"
#include "Tools.h"
#include "WindowGame.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const QString Welcome = "Info: " + Texts::Welcome();
const QString TryAgain = "Question: " + Texts::AskRetry();
const QString Thirst = "Info: " + Texts::Death(dcThirst);
const QString Hunger = "Info: " + Texts::Death(dcHunger);
const QString AskSave = "Question: " + Texts::AskSave();
const QString AskAgain = "Question: " + Texts::AskAgain();

// Sets the stores of a game well under way, so that the next day has the
// outcome a test wants.
void Arrange(TIsland &island, int water, int food, int hut, int plain, int boat) {
  island.Day = 40;
  island.Water = water;
  island.Food = food;
  island.HutLife = hut;
  island.PlainLife = plain;
  island.BoatDaysLeft = boat;
}

} // namespace

class TFlowTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    // Qt's file dialog keeps its own settings; keep them away from the user's.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(InstallRussianTexts(*QCoreApplication::instance()));
  }

  // The welcome message comes up over a window that is already shown and
  // already holds the new game.
  void startUpWelcomesOverAFilledWindow() {
    TScriptedDialogs dialogs;
    QString behind;
    TMainForm *form = nullptr;
    dialogs.WhileInfo = [&](const QString &) {
      TMainForm *window = MainWindowOnScreen();
      if (!window) {
        behind = "no main window";
        return;
      }
      behind = QString("%1 %2 %3")
                   .arg(window->isVisible())
                   .arg(Control<QLineEdit>(*window, "Edit1")->text(),
                        Control<QLineEdit>(*window, "Edit14")->text());
    };
    form = new TMainForm(&dialogs);
    QCOMPARE(dialogs.Take(), QStringList{Welcome});
    QCOMPARE(behind, QString("1 1 100"));
    QVERIFY(!form->TerminationRequested());
    delete form;
  }

  // A death answered Yes starts the next game inside the hook, with its
  // welcome; answered No it ends the program without another word.
  void deathIsAnsweredWithANewGameOrTheEnd_data() {
    QTest::addColumn<QList<int>>("stores"); // water, food, hut, plain
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("again");
    const QList<std::pair<QList<int>, QString>> deaths = {
        {{0, 5, 5, 5}, Thirst},
        {{5, 0, 5, 5}, Hunger},
        {{5, 5, 0, 5}, "Info: " + Texts::Death(dcShelter)},
        {{5, 5, 5, 0}, "Info: " + Texts::Death(dcClothes)}};
    const char *names[] = {"thirst", "hunger", "shelter", "clothes"};
    for (int i = 0; i < 4; ++i) {
      QTest::addRow("%s, yes", names[i]) << deaths[i].first << deaths[i].second << true;
      QTest::addRow("%s, no", names[i]) << deaths[i].first << deaths[i].second << false;
    }
  }
  void deathIsAnsweredWithANewGameOrTheEnd() {
    QFETCH(QList<int>, stores);
    QFETCH(QString, message);
    QFETCH(bool, again);
    TGame game;
    game.Dialogs.Take();
    // The boat is finished on the same day: the win must not follow a death.
    Arrange(game.Form.Island(), stores[0], stores[1], stores[2], stores[3], 1);
    game.Dialogs.Answers = {again};
    QVERIFY(game.Press(1));
    if (again) {
      QCOMPARE(game.Dialogs.Take(), (QStringList{message, TryAgain, Welcome}));
      QCOMPARE(game.Text("Edit1"), QString("1"));
      QCOMPARE(game.Text("Edit14"), QString("100"));
      QCOMPARE(game.Form.Island().Diary().Count(), 2);
      QVERIFY(!game.Form.TerminationRequested());
    } else {
      QCOMPARE(game.Dialogs.Take(), (QStringList{message, TryAgain}));
      QVERIFY(game.Form.TerminationRequested());
    }
  }

  // A cause the island never raises still has its message.
  void unknownCauseHasItsOwnMessage() {
    TGame game;
    game.Dialogs.Take();
    game.Form.Die(TDeathCause(7));
    QCOMPARE(game.Dialogs.Take(), (QStringList{"Info: Вы умерли!", TryAgain}));
  }

  // Thirst and hunger on one day: after Yes the new game's values pass the
  // hunger check silently; after No nothing more is said at all.
  void twoDeathsOnOneDay_data() {
    QTest::addColumn<bool>("again");
    QTest::addColumn<QStringList>("dialogs");
    QTest::newRow("yes") << true << QStringList{Thirst, TryAgain, Welcome};
    QTest::newRow("no") << false << QStringList{Thirst, TryAgain};
  }
  void twoDeathsOnOneDay() {
    QFETCH(bool, again);
    QFETCH(QStringList, dialogs);
    TGame game;
    game.Dialogs.Take();
    Arrange(game.Form.Island(), 0, 0, 5, 5, 50);
    game.Dialogs.Answers = {again, again};
    QVERIFY(game.Press(1));
    QCOMPARE(game.Dialogs.Take(), dialogs);
    QCOMPARE(game.Form.TerminationRequested(), !again);
  }

  // The win: the victory lines in the diary, the congratulation, the offer
  // to save and the offer to play again, whatever became of the save.
  void victoryOffersTheDiaryThenAnotherGame_data() {
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("file"); // what the player confirms; empty: cancel
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<bool>("saved");
    const QString congratulation = "Info: " + Texts::Congratulation(40);
    const QString save = QStringLiteral("Save: ");
    QTest::newRow("saved, again") << QList<bool>{true, true} << "diary.txt"
                                  << QStringList{congratulation, AskSave, save, AskAgain, Welcome}
                                  << true;
    QTest::newRow("saved, leave") << QList<bool>{true, false} << "diary.txt"
                                  << QStringList{congratulation, AskSave, save, AskAgain} << true;
    QTest::newRow("not saved, again")
        << QList<bool>{false, true} << "" << QStringList{congratulation, AskSave, AskAgain, Welcome}
        << false;
    QTest::newRow("not saved, leave") << QList<bool>{false, false} << ""
                                      << QStringList{congratulation, AskSave, AskAgain} << false;
    QTest::newRow("cancelled") << QList<bool>{true, true} << ""
                               << QStringList{congratulation, AskSave, save, AskAgain, Welcome}
                               << false;
    QTest::newRow("failed, not saved again")
        << QList<bool>{true, false, false} << "no such folder/diary.txt"
        << QStringList{congratulation, AskSave, save, "Info: " + Texts::SaveFailed("%1"),
                       AskSave,        AskAgain}
        << false;
  }
  void victoryOffersTheDiaryThenAnotherGame() {
    QFETCH(QList<bool>, answers);
    QFETCH(QString, file);
    QFETCH(QStringList, dialogs);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString path = file.isEmpty() ? QString() : dir.filePath(file);
    TGame game;
    game.Dialogs.Take();
    Arrange(game.Form.Island(), 5, 5, 5, 5, 1);
    game.Dialogs.Answers = answers;
    game.Dialogs.SavePaths = QStringList{path};
    QVERIFY(game.Press(1));
    for (QString &line : dialogs)
      if (line.contains("%1"))
        line = line.arg(path);
    QCOMPARE(game.Dialogs.Take(), dialogs);
    QCOMPARE(game.Form.TerminationRequested(), !answers.last());
    QCOMPARE(QFile::exists(path), saved);
    if (saved) {
      const QByteArray bytes = ReadFile(path);
      QVERIFY(bytes.endsWith(TDiary::Encode("\r\nНа острове прожито 40 дней!!!\r\n")));
      if (!answers.last()) // no new game: the diary is still the saved one
        QCOMPARE(bytes, game.Form.Island().Diary().Bytes());
    }
  }

  // A failed save loses nothing: after the message the offer to save comes
  // again, and Yes opens the dialog with the failed path in its field, as
  // often as saving fails, until the diary is saved or the player says No. A
  // cancelled dialog writes nothing, says nothing and goes on to the
  // play-again question. The paths fail for the root user too: a folder that
  // does not exist, a regular file where a folder should be, a folder where
  // the file should be.
  void failedSaveIsOfferedAgain_data() {
    QTest::addColumn<QList<bool>>("answers"); // to the questions in turn, the last to play again
    QTest::addColumn<QStringList>("saves");   // confirmed in each save dialog, "" cancels
    QTest::addColumn<QStringList>("dialogs"); // {name} stands for the path of that name
    QTest::addColumn<QString>("saved");       // the path that holds the diary, "" for none
    const QString congratulation = "Info: " + Texts::Congratulation(40);
    const auto save = [](const QString &field) { return "Save: " + field; };
    const auto failed = [](const QString &path) { return "Info: " + Texts::SaveFailed(path); };
    const QString missing = "{missing}", underFile = "{underFile}", folder = "{folder}",
                  ok = "{ok}";
    QTest::newRow("failure, then success")
        << QList<bool>{true, true, false} << QStringList{missing, ok}
        << QStringList{congratulation, AskSave,       save(""), failed(missing),
                       AskSave,        save(missing), AskAgain}
        << ok;
    QTest::newRow("failure, then No")
        << QList<bool>{true, false, true} << QStringList{missing}
        << QStringList{congratulation, AskSave,  save(""), failed(missing),
                       AskSave,        AskAgain, Welcome}
        << "";
    QTest::newRow("failure twice, then success")
        << QList<bool>{true, true, true, false} << QStringList{missing, underFile, ok}
        << QStringList{congratulation, AskSave,           save(""), failed(missing), AskSave,
                       save(missing),  failed(underFile), AskSave,  save(underFile), AskAgain}
        << ok;
    QTest::newRow("failure three times, then No")
        << QList<bool>{true, true, true, false, false} << QStringList{folder, underFile, folder}
        << QStringList{congratulation,  AskSave,        save(""),          failed(folder),
                       AskSave,         save(folder),   failed(underFile), AskSave,
                       save(underFile), failed(folder), AskSave,           AskAgain}
        << "";
    QTest::newRow("failure, then the same path once its folder is made")
        << QList<bool>{true, true, false} << QStringList{missing, "{mended}"}
        << QStringList{congratulation, AskSave,       save(""), failed(missing),
                       AskSave,        save(missing), AskAgain}
        << missing;
    QTest::newRow("cancel") << QList<bool>{true, true} << QStringList{""}
                            << QStringList{congratulation, AskSave, save(""), AskAgain, Welcome}
                            << "";
    QTest::newRow("failure, then cancel")
        << QList<bool>{true, true, false} << QStringList{missing, ""}
        << QStringList{congratulation, AskSave,       save(""), failed(missing),
                       AskSave,        save(missing), AskAgain}
        << "";
  }
  void failedSaveIsOfferedAgain() {
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, saves);
    QFETCH(QStringList, dialogs);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    const QByteArray note = "Не дневник.\r\n";
    QVERIFY(WriteFile(dir.filePath("Записка.txt"), note));
    QVERIFY(QDir(dir.path()).mkdir("Папка"));
    const QMap<QString, QString> paths = {
        {"{missing}", dir.filePath("Нет такой папки/Дневник.txt")},
        {"{mended}", dir.filePath("Нет такой папки/Дневник.txt")},
        {"{underFile}", dir.filePath("Записка.txt/Дневник.txt")},
        {"{folder}", dir.filePath("Папка")},
        {"{ok}", dir.filePath("Дневник.txt")}};
    const auto expand = [&paths](QString text) {
      for (auto it = paths.begin(); it != paths.end(); ++it)
        text.replace(it.key(), it.value());
      return text;
    };

    TGame game;
    game.Dialogs.Take();
    Arrange(game.Form.Island(), 5, 5, 5, 5, 1);
    game.Dialogs.Answers = answers;
    // The player confirms the scripted paths in turn; before the last of
    // them, "{mended}", the player makes the missing folder.
    QStringList confirmed = saves;
    game.Dialogs.OnSave = [&](const QString &) {
      if (confirmed.isEmpty())
        return QString();
      const QString next = confirmed.takeFirst();
      if (next == "{mended}")
        QDir(dir.path()).mkdir("Нет такой папки");
      return expand(next);
    };
    QVERIFY(game.Press(1));

    for (QString &line : dialogs)
      line = expand(line);
    QCOMPARE(game.Dialogs.Take(), dialogs);
    QVERIFY2(game.Dialogs.Answers.isEmpty() && confirmed.isEmpty(), "the flow ended early");
    QCOMPARE(game.Form.TerminationRequested(), !answers.last());

    // On disk: the diary where it was saved, and nothing else changed.
    QStringList entries;
    QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
      entries << QDir(dir.path()).relativeFilePath(it.next());
    entries.sort();
    QStringList expected = {"Записка.txt", "Папка"};
    if (!saved.isEmpty())
      expected << QDir(dir.path()).relativeFilePath(expand(saved));
    if (saves.contains("{mended}"))
      expected << "Нет такой папки";
    expected.sort();
    QCOMPARE(entries, expected);
    QCOMPARE(ReadFile(dir.filePath("Записка.txt")), note);
    if (!saved.isEmpty()) {
      const QByteArray bytes = ReadFile(expand(saved));
      QVERIFY(bytes.endsWith(TDiary::Encode("\r\nНа острове прожито 40 дней!!!\r\n")));
      if (!answers.last())
        QCOMPARE(bytes, game.Form.Island().Diary().Bytes());
    }
  }

  // What the save dialog's file-name field holds at the next win: empty the
  // first time in a run, then the path the player last confirmed, whether
  // that save succeeded or failed; a cancelled dialog changes nothing, and
  // neither does the new game in between.
  void saveDialogFieldHoldsTheLastConfirmedPath_data() {
    QTest::addColumn<QStringList>("saves");  // at each win in turn; "" cancels
    QTest::addColumn<QStringList>("fields"); // what the field holds at each win
    const QString ok = QStringLiteral("ok.txt"), bad = QStringLiteral("нет папки/bad.txt");
    QTest::newRow("first save") << QStringList{ok} << QStringList{""};
    QTest::newRow("after a save") << QStringList{ok, ok} << QStringList{"", ok};
    QTest::newRow("after a failed save") << QStringList{bad, ok} << QStringList{"", bad};
    QTest::newRow("after a cancel") << QStringList{"", ok} << QStringList{"", ""};
    QTest::newRow("cancel after a save") << QStringList{ok, "", ok} << QStringList{"", ok, ok};
    QTest::newRow("cancel after a failed save")
        << QStringList{bad, "", ok} << QStringList{"", bad, bad};
    QTest::newRow("save after a failed save")
        << QStringList{bad, ok, ok} << QStringList{"", bad, ok};
  }
  void saveDialogFieldHoldsTheLastConfirmedPath() {
    QFETCH(QStringList, saves);
    QFETCH(QStringList, fields);
    QTemporaryDir dir;
    const auto full = [&dir](const QString &name) {
      return name.isEmpty() ? QString() : dir.filePath(name);
    };
    TGame game;
    for (qsizetype n = 0; n < saves.size(); ++n) {
      game.Dialogs.Take();
      Arrange(game.Form.Island(), 5, 5, 5, 5, 1);
      // A save into a missing folder fails; the player then lets the diary go
      // when it is offered again.
      const bool fails = !saves[n].isEmpty() && !QFileInfo(full(saves[n])).absoluteDir().exists();
      game.Dialogs.Answers = fails ? QList<bool>{true, false, true} : QList<bool>{true, true};
      game.Dialogs.SavePaths = {full(saves[n])};
      QVERIFY(game.Press(1));
      const QStringList opened = game.Dialogs.Take().filter(QRegularExpression("^Save: "));
      QVERIFY2(opened == QStringList{"Save: " + full(fields[n])},
               qPrintable(QStringLiteral("win %1: %2").arg(n + 1).arg(opened.join(", "))));
    }
  }

  // "Новая игра" asks first; Yes throws the game away, hut and plain
  // clothes again, and spends no day; No leaves everything as it was.
  void newGameFromTheMenu_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
  }
  void newGameFromTheMenu() {
    QFETCH(bool, yes);
    TGame game;
    game.Provision();
    QVERIFY(game.Press(15, 5));
    QVERIFY(game.Press(18, 5));
    game.Get<QRadioButton>("RadioButton2")->click();
    game.Get<QRadioButton>("RadioButton5")->click();
    QCOMPARE(game.Form.Island().Dwelling, dwDugout);
    game.Dialogs.Take();
    const QByteArray diary = game.Form.Island().Diary().Bytes();

    game.Dialogs.Answers = {yes};
    Choose(game.Get<QAction>("N2"));
    const TIsland &island = game.Form.Island();
    if (yes) {
      QCOMPARE(game.Dialogs.Take(), (QStringList{"Question: " + Texts::AskNewGame(), Welcome}));
      QCOMPARE(island.Day, 1);
      QCOMPARE(island.Diary().Count(), 2);
      QCOMPARE(island.Dwelling, dwHut);
      QCOMPARE(island.Clothes, ctPlain);
      QVERIFY(game.Get<QRadioButton>("RadioButton1")->isChecked());
      QVERIFY(game.Get<QRadioButton>("RadioButton4")->isChecked());
      for (const char *radio : {"RadioButton2", "RadioButton3", "RadioButton5", "RadioButton6"})
        QVERIFY2(!game.Enabled(radio), radio);
      QCOMPARE(game.Text("Edit9"), QString("6"));
      QCOMPARE(game.Text("Edit5"), QString("10"));
    } else {
      QCOMPARE(game.Dialogs.Take(), QStringList{"Question: " + Texts::AskNewGame()});
      QCOMPARE(island.Day, 11);
      QCOMPARE(island.Diary().Bytes(), diary);
      QCOMPARE(island.Dwelling, dwDugout);
      QVERIFY(game.Get<QRadioButton>("RadioButton2")->isChecked());
    }
  }

  // "Отменить ход..." answers with a joke and undoes nothing; "?" opens
  // the About box; neither spends a day.
  void undoAndAboutChangeNothing() {
    TGame game;
    QVERIFY(game.Press(2));
    TAboutBox box(&game.Form);
    game.Form.SetAboutBox(&box);
    game.Dialogs.Take();
    const QByteArray diary = game.Form.Island().Diary().Bytes();
    Choose(game.Get<QAction>("N3"));
    Choose(game.Get<QAction>("N6"));
    QCOMPARE(game.Dialogs.Take(), (QStringList{"Info: " + Texts::Undo(), "About"}));
    QCOMPARE(game.Form.Island().Day, 2);
    QCOMPARE(game.Form.Island().Diary().Bytes(), diary);
    QCOMPARE(game.Text("Edit2"), QString("4"));
  }

  // A radio button chooses what to live in or wear, at no cost in days;
  // the other item's counter waits where it stopped.
  void radioButtonsSpendNoDay() {
    TGame game;
    game.Provision();
    QVERIFY(game.Press(18, 5));
    game.Dialogs.Take();
    TIsland &island = game.Form.Island();
    const int day = island.Day;
    const qsizetype lines = island.Diary().Count();
    const QString plain = game.Text("Edit5");

    game.Get<QRadioButton>("RadioButton5")->click();
    QCOMPARE(island.Clothes, ctSuit);
    QCOMPARE(game.Text("Edit5"), QString("20"));
    QVERIFY(game.Press(3));
    QCOMPARE(game.Text("Edit5"), QString("19"));
    // Keyboard: the arrow keys move the choice within the group.
    auto *suit = game.Get<QRadioButton>("RadioButton5");
    game.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.Form));
    suit->setFocus();
    QTest::keyClick(suit, Qt::Key_Up);
    QVERIFY(game.Get<QRadioButton>("RadioButton4")->isChecked());
    QCOMPARE(island.Clothes, ctPlain);
    QCOMPARE(game.Text("Edit5"), QString::number(plain.toInt()));
    QCOMPARE(island.Day, day + 1);
    QCOMPARE(island.Diary().Count(), lines + 2);
    QVERIFY(game.Dialogs.Take().isEmpty());
  }

  // "Выход" and the window's close button end the program at once.
  void exitAndCloseEndWithoutAQuestion() {
    {
      TGame game;
      game.Dialogs.Take();
      Choose(game.Get<QAction>("N5"));
      QVERIFY(game.Form.TerminationRequested());
      QVERIFY(game.Dialogs.Take().isEmpty());
    }
    {
      TGame game;
      game.Dialogs.Take();
      QVERIFY(game.Form.close());
      QVERIFY(game.Form.TerminationRequested());
      QVERIFY(game.Dialogs.Take().isEmpty());
    }
  }

  // The real info message: captioned "Вельмор", no icon, one OK button
  // that Enter, Esc and the close button all press, its lines broken at the
  // carriage return.
  void realInfoMessageIsDismissedByKey_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("close button") << 0;
  }
  void realInfoMessageIsDismissedByKey() {
    QFETCH(int, key);
    TQtDialogs dialogs;
    QString seen;
    WhenOpen<QMessageBox>([&](QMessageBox *box) {
      QStringList buttons;
      for (QAbstractButton *button : box->buttons())
        buttons << button->text() + (button->icon().isNull() ? "" : "+icon");
      seen = QStringList{box->windowTitle(), box->text(), buttons.join(',')}.join('|');
      seen += box->icon() == QMessageBox::NoIcon ? "|no icon" : "|icon";
      seen += box->windowModality() == Qt::ApplicationModal ? "|modal" : "|modeless";
      if (key)
        QTest::keyClick(box, Qt::Key(key));
      else
        box->close();         // what the close button of the title bar asks for
      if (box->isVisible()) { // not dismissed: say so and go on
        seen += "|still open";
        box->done(0);
      }
    });
    dialogs.Info("Поздравляю!!!\rВы прожили на острове 7 дней!!!");
    QCOMPARE(seen, QString("Вельмор|Поздравляю!!!\nВы прожили на острове 7 дней!!!|OK|no "
                           "icon|modal"));
  }

  // The real question: "Да" and "Нет" with the question icon; only Yes
  // counts, and Enter gives Yes. A box that ends without any answer, as when
  // the program is told to stop while it waits, counts as No too.
  void realQuestionIsAnsweredByKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    QTest::newRow("no answer") << 0 << false;
  }
  void realQuestionIsAnsweredByKey() {
    QFETCH(int, key);
    QFETCH(bool, answer);
    TQtDialogs dialogs;
    QString seen;
    WhenOpen<QMessageBox>([&](QMessageBox *box) {
      seen = box->windowTitle() + "|" + box->text() + "|" +
             WithoutMnemonic(box->button(QMessageBox::Yes)->text()) + "," +
             WithoutMnemonic(box->button(QMessageBox::No)->text()) + "|" +
             (box->icon() == QMessageBox::Question ? "?" : "no ?");
      if (key)
        QTest::keyClick(box, Qt::Key(key));
      else
        box->done(0); // neither button
      if (box->isVisible()) {
        seen += "|still open";
        box->done(0);
      }
    });
    QCOMPARE(dialogs.Question(Texts::AskRetry()), answer);
    QCOMPARE(seen, "Вельмор|" + Texts::AskRetry() + "|Да,Нет|?");
  }

  // The real save dialog after a win: Qt's own, in Russian, placed a third
  // of the way down the screen, opening in "Дневники" when it exists; the
  // name typed without an extension gets ".txt", and the file holds the
  // diary's bytes. At the next win the field holds the path just used.
  void realSaveDialogWritesTheDiary() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("Дневники"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString diaries = QDir(dir.path()).absoluteFilePath("Дневники");

    TGame game;
    TQtDialogs real(&game.Form);
    game.Dialogs.ForwardSave = &real;
    Arrange(game.Form.Island(), 5, 5, 5, 5, 1);
    game.Dialogs.Answers = {true, true};
    QStringList seen;
    QRect placed;
    WhenOpen<QFileDialog>([&](QFileDialog *dialog) {
      auto *name = Control<QLineEdit>(*dialog, "fileNameEdit");
      seen << dialog->windowTitle() << dialog->objectName() << dialog->nameFilters().join(';')
           << QDir(dialog->directory()).absolutePath() << name->text()
           << WithoutMnemonic(Control<QLabel>(*dialog, "fileNameLabel")->text())
           << Control<QLabel>(*dialog, "fileTypeLabel")->text();
      seen << QString::number(dialog->testOption(QFileDialog::DontUseNativeDialog)) +
                  QString::number(dialog->testOption(QFileDialog::DontConfirmOverwrite)) +
                  QString::number(dialog->windowModality() == Qt::ApplicationModal) +
                  QString::number(dialog->isSizeGripEnabled() &&
                                  dialog->minimumSize() != dialog->maximumSize());
      // Qt keeps the dialog's folders and columns in a folder of this run,
      // not in the user's settings.
      seen << QString::number(QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
                                  .fileName()
                                  .startsWith(QDir::tempPath() + u'/'));
      placed = dialog->frameGeometry();
      name->clear();
      QTest::keyClicks(name, "diary");
      QTest::keyClick(name, Qt::Key_Return);
    });
    QVERIFY(game.Press(1));
    QDir::setCurrent(previous);
    const QString path = QDir(diaries).filePath("diary.txt");
    QCOMPARE(seen,
             (QStringList{"Сохранение дневника Вельмора", "SaveReport", "Текстовый файл (*.txt)",
                          diaries, "", "Имя файла:", "Типы файлов:", "1111", "1"}));
    const QRect area = game.Form.screen()->availableGeometry();
    QVERIFY(qAbs(placed.left() - (area.width() - placed.width()) / 2) <= 4);
    QVERIFY(qAbs(placed.top() - (area.height() - placed.height()) / 3) <= 4);

    // The diary as it stood at the win; the new game has reset it since.
    const QByteArray bytes = ReadFile(path);
    QVERIFY(
        bytes.startsWith(TDiary::Encode(TDiary().Line(0) + "\r\n\r\n40 день: Строил лодку.\r\n")));
    QVERIFY(bytes.endsWith("\r\n\r\n" + TDiary::Encode("На острове прожито 40 дней!!!") + "\r\n"));
    QCOMPARE(bytes.count("\r\n"), 6);

    // The next win: the full path is already in the field; accepting it
    // overwrites the file without asking.
    Arrange(game.Form.Island(), 5, 5, 5, 5, 1);
    game.Form.Island().Day = 20;
    game.Dialogs.Answers = {true, false};
    QString field;
    WhenOpen<QFileDialog>([&](QFileDialog *dialog) {
      auto *name = Control<QLineEdit>(*dialog, "fileNameEdit");
      field = name->text();
      QTest::keyClick(name, Qt::Key_Return);
    });
    QVERIFY(game.Press(1));
    QCOMPARE(field, path);
    QCOMPARE(ReadFile(path), game.Form.Island().Diary().Bytes());
    QVERIFY(game.Form.Island().Diary().Bytes().contains(TDiary::Encode("прожито 20 дней")));
  }

  // Where the real save dialog opens: in "Дневники" under the working
  // directory when that folder exists, else in the working directory itself.
  // Once the player has confirmed a path in it, the field holds that path
  // whole, and the dialog opens in the path's folder, wherever it is, as long
  // as that folder is there: after a failed save into a folder that is not,
  // the offer to save again opens it in the usual place.
  void realSaveDialogOpensInTheFolderOfTheLastSave_data() {
    QTest::addColumn<bool>("diaries");   // whether "Дневники" is there
    QTest::addColumn<QString>("first");  // the path the player confirms first
    QTest::addColumn<bool>("fails");     // whether saving there fails
    QTest::addColumn<QString>("folder"); // where the dialog opens next
    // The working directory is "Игра"; the paths are relative to the folder above it.
    const QString other = "Другая папка/Дневник.txt", missing = "Нет такой папки/Дневник.txt";
    QTest::newRow("another folder, with Дневники") << true << other << false << "Другая папка";
    QTest::newRow("another folder, without Дневники") << false << other << false << "Другая папка";
    QTest::newRow("a folder inside Дневники")
        << true << "Игра/Дневники/Старые/Дневник.txt" << false << "Игра/Дневники/Старые";
    QTest::newRow("the working directory, with Дневники")
        << true << "Игра/Дневник.txt" << false << "Игра";
    QTest::newRow("failed in a missing folder, with Дневники")
        << true << missing << true << "Игра/Дневники";
    QTest::newRow("failed in a missing folder, without Дневники")
        << false << missing << true << "Игра";
    QTest::newRow("failed under a regular file")
        << true << "Записка.txt/Дневник.txt" << true << "Игра/Дневники";
  }
  void realSaveDialogOpensInTheFolderOfTheLastSave() {
    QFETCH(bool, diaries);
    QFETCH(QString, first);
    QFETCH(bool, fails);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(root.mkpath("Другая папка"));
    QVERIFY(root.mkpath(diaries ? "Игра/Дневники/Старые" : "Игра"));
    QVERIFY(WriteFile(root.filePath("Записка.txt"), {}));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(root.filePath("Игра"));
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
    const QString path = root.filePath(first);

    TGame game;
    TQtDialogs real(&game.Form);
    game.Dialogs.ForwardSave = &real;
    QStringList seen; // at each opening: its folder and what its field holds
    const auto look = [&seen](QFileDialog *dialog) {
      seen << QDir(dialog->directory()).absolutePath()
           << Control<QLineEdit>(*dialog, "fileNameEdit")->text();
    };
    // Yes to saving; after a failure Yes to saving again, else Yes to another
    // game and Yes to saving at its win; then No to another game.
    game.Dialogs.Answers =
        fails ? QList<bool>{true, true, false} : QList<bool>{true, true, true, false};
    WhenOpen<QFileDialog>([&](QFileDialog *dialog) {
      look(dialog);
      auto *name = Control<QLineEdit>(*dialog, "fileNameEdit");
      name->setText(path); // the whole path, typed over the field
      // The next save dialog is only looked at, then cancelled.
      WhenOpen<QFileDialog>([&](QFileDialog *next) {
        look(next);
        next->reject();
      });
      QTest::keyClick(name, Qt::Key_Return);
    });
    Arrange(game.Form.Island(), 5, 5, 5, 5, 1);
    QVERIFY(game.Press(1));
    QCOMPARE(QFile::exists(path), !fails);
    if (!fails) {
      Arrange(game.Form.Island(), 5, 5, 5, 5, 1);
      QVERIFY(game.Press(1));
    }
    QVERIFY(game.Dialogs.Answers.isEmpty());
    QVERIFY(game.Form.TerminationRequested());
    QCOMPARE(seen, (QStringList{root.filePath(diaries ? "Игра/Дневники" : "Игра"), "",
                                root.filePath(folder), path}));
  }
};

QTEST_MAIN(TFlowTest)
#include "tst_flow.moc"
