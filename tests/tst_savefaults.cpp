// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving the diary where it cannot be saved: missing and read-only folders, a
// read-only file, a folder in the file's place, a full disk, long and unusual
// names. A save either writes the whole diary or leaves everything on disk as
// it was, and it never changes the diary; after a win the player is told of a
// failed save and asked to play again either way.
#include "Diary.h"
#include "Main.h"
#include "ScriptedDialogs.h"
#include "Texts.h"
#include "Tools.h"
#include "WindowGame.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <vector>

namespace {

// What stands at the save path, or around it, before the save.
enum TSetup {
  suNothing,            // a new file in a writable folder
  suMissingFolder,      // the file's folder does not exist
  suExistingFile,       // a writable file with older, longer text
  suReadOnlyFile,       // an existing file without write permission
  suFolderAtPath,       // the path names a folder, with a file inside
  suReadOnlyFolder,     // a new file in a folder without write permission
  suReadOnlyFolderFile, // a writable file in a folder without write permission
  suDevFull,            // a device on which every write fails: the disk is full
  suFileSizeLimit,      // a regular file that cannot grow: the disk fills up mid-write
};

} // namespace
Q_DECLARE_METATYPE(TSetup)
namespace {

const QByteArray OldText = "An older diary, which a failed save must leave alone.\r\n";

// Plays the part of an ordinary user while the root user runs the tests, so
// that permissions count as they do for a player. Only the calling process's
// own identity changes, and the destructor changes it back.
class TPlayer {
public:
  TPlayer() {
    if (geteuid() != 0)
      return;
    const passwd *nobody = getpwnam("nobody");
    if (!nobody)
      return;
    FGroups.resize(size_t(std::max(getgroups(0, nullptr), 0)));
    if (getgroups(int(FGroups.size()), FGroups.data()) < 0)
      return;
    // The saved IDs stay root, which is what lets the destructor return.
    if (setgroups(0, nullptr) == 0 && setresgid(nobody->pw_gid, nobody->pw_gid, 0) == 0 &&
        setresuid(nobody->pw_uid, nobody->pw_uid, 0) == 0)
      FSwitched = true;
    else
      Restore();
  }
  ~TPlayer() { Restore(); }
  TPlayer(const TPlayer &) = delete;
  TPlayer &operator=(const TPlayer &) = delete;

  // False when the root user could not become an ordinary one.
  bool Ordinary() const { return FSwitched || geteuid() != 0; }

  static std::optional<std::pair<uid_t, gid_t>> Identity() {
    if (geteuid() != 0)
      return std::nullopt;
    const passwd *nobody = getpwnam("nobody");
    if (!nobody)
      return std::nullopt;
    return std::pair{nobody->pw_uid, nobody->pw_gid};
  }

private:
  void Restore() {
    if (!FSwitched)
      return;
    // Failing to get root back would leave every later test running with the
    // wrong rights: better to stop here.
    if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0 ||
        setgroups(FGroups.size(), FGroups.data()) != 0)
      qFatal("cannot return to the root user after acting as a player");
    FSwitched = false;
  }

  std::vector<gid_t> FGroups;
  bool FSwitched = false;
};

// Lets no file grow past a few bytes while it lives, the way a full disk
// stops a write part of the way through.
class TFileSizeLimit {
public:
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &FOld);
    // Without this the kernel ends the process at the first write too many.
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = FOld;
    limit.rlim_cur = bytes;
    FSet = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit &) = delete;
  TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;
  bool Set() const { return FSet; }

private:
  rlimit FOld{};
  void (*FOldHandler)(int) = SIG_DFL;
  bool FSet = false;
};

// A diary of a won game, some days long, with Cyrillic on every line.
TDiary WonGameDiary() {
  TDiary diary;
  for (int day = 1; day <= 12; ++day)
    diary.AddEntry(day,
                   day % 2 ? QStringLiteral("Запасался водой из ручья")
                           : QStringLiteral("Собирал фрукты"),
                   day, day > 6, 20 - day, -1, 6 - day, 10 - day, 100 - day);
  diary.AddVictory(12);
  return diary;
}

// Everything under a folder: each entry's kind, permissions and, for a file,
// its bytes. Two equal snapshots mean nothing was created, removed, renamed,
// truncated or rewritten.
QMap<QString, QByteArray> Snapshot(const QString &root) {
  QMap<QString, QByteArray> entries;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    QByteArray what = info.isDir() ? "folder " : "file ";
    what += QByteArray::number(int(info.permissions()), 16);
    if (info.isFile())
      what += ' ' + ReadFile(info.filePath());
    entries.insert(QDir(root).relativeFilePath(info.filePath()), what);
  }
  return entries;
}

// Hands the folder and all in it to the player the tests act as.
void GiveToPlayer(const QString &root) {
  const auto identity = TPlayer::Identity();
  if (!identity)
    return;
  const auto give = [&](const QString &path) {
    QVERIFY2(lchown(QFile::encodeName(path).constData(), identity->first, identity->second) == 0,
             qPrintable(path));
  };
  give(root);
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext())
    give(it.next());
}

// Makes the case's situation inside the folder and returns the save path.
QString Prepare(TSetup setup, const QString &dir, const QString &fileName) {
  const QDir root(dir);
  switch (setup) {
  case suNothing:
  case suFileSizeLimit:
    break;
  case suMissingFolder:
    return root.filePath(QStringLiteral("Дневники/") + fileName);
  case suExistingFile:
  case suReadOnlyFile:
    WriteFile(root.filePath(fileName), OldText + OldText + OldText);
    if (setup == suReadOnlyFile)
      QFile::setPermissions(root.filePath(fileName),
                            QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    break;
  case suFolderAtPath:
    root.mkdir(fileName);
    WriteFile(root.filePath(fileName + QStringLiteral("/внутри.txt")), OldText);
    break;
  case suReadOnlyFolder:
  case suReadOnlyFolderFile:
    root.mkdir(QStringLiteral("Дневники"));
    if (setup == suReadOnlyFolderFile)
      WriteFile(root.filePath(QStringLiteral("Дневники/") + fileName), OldText);
    QFile::setPermissions(root.filePath(QStringLiteral("Дневники")),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    return root.filePath(QStringLiteral("Дневники/") + fileName);
  case suDevFull:
    return QStringLiteral("/dev/full");
  }
  if (setup == suFileSizeLimit)
    WriteFile(root.filePath(fileName), OldText.left(8));
  return root.filePath(fileName);
}

bool IsCharacterDevice(const QString &path, dev_t *device = nullptr) {
  struct stat st = {};
  if (stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISCHR(st.st_mode))
    return false;
  if (device)
    *device = st.st_rdev;
  return true;
}

// A file name of the longest length a folder allows leaves no room for a
// temporary name beside it, so it saves only where the file system can make
// unnamed temporary files (Linux's O_TMPFILE); elsewhere it must fail safely.
bool UnnamedTemporaryFiles(const QString &folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY, 0600);
  if (fd < 0)
    return false;
  ::close(fd);
  return true;
}

// A file name of exactly `bytes` bytes in UTF-8, Cyrillic and ending in .txt.
QString NameOfBytes(int bytes) {
  QString name = QStringLiteral("Дневник");
  while (name.toUtf8().size() + 4 < bytes)
    name += name.toUtf8().size() + 4 + 2 <= bytes ? QStringLiteral("ы") : QStringLiteral("_");
  name += QStringLiteral(".txt");
  Q_ASSERT(name.toUtf8().size() == bytes);
  return name;
}

// The place of one case: a folder holding the case's situation, the save
// path in it, and everything that stood there before the save, so that a
// failed save can be shown to have changed nothing.
class TSavePlace {
public:
  TSavePlace(TSetup setup, const QString &fileName) : FSetup(setup) {
    if (!FDir.isValid())
      return;
    Path = Prepare(setup, FDir.path(), fileName);
    GiveToPlayer(FDir.path());
    Before = Snapshot(FDir.path());
    FReady = setup != suDevFull || IsCharacterDevice(Path, &FDevice);
  }

  bool Ready() const { return FReady; }
  QMap<QString, QByteArray> Now() const { return Snapshot(FDir.path()); }
  // The full disk is still the device it was, not a file put in its place.
  bool DeviceIntact() const {
    dev_t after = 0;
    return FSetup != suDevFull || (IsCharacterDevice(Path, &after) && after == FDevice);
  }

  QString Path;
  QMap<QString, QByteArray> Before;

private:
  QTemporaryDir FDir;
  TSetup FSetup;
  dev_t FDevice = 0;
  bool FReady = false;
};

// Scripted dialogs that also let the test act around the save itself: the
// player's identity and the full disk hold only while the diary is written,
// between the save dialog and the next dialog.
class TSaveDialogs final : public TScriptedDialogs {
public:
  std::function<void()> BeforeWrite, AfterWrite;
  QByteArray DiaryAtSave, DiaryAfterSave;
  const TDiary *Diary = nullptr;

  void Info(const QString &text) override {
    Written();
    TScriptedDialogs::Info(text);
  }
  bool Question(const QString &text) override {
    Written();
    return TScriptedDialogs::Question(text);
  }
  QString SaveFileName(const QString &lastPath) override {
    const QString path = TScriptedDialogs::SaveFileName(lastPath);
    DiaryAtSave = Diary->Bytes();
    if (BeforeWrite)
      BeforeWrite();
    FWriting = true;
    return path;
  }

private:
  void Written() {
    if (!FWriting)
      return;
    FWriting = false;
    if (AfterWrite)
      AfterWrite();
    DiaryAfterSave = Diary->Bytes();
  }
  bool FWriting = false;
};

} // namespace

class TestSaveFaults : public QObject {
  Q_OBJECT

private slots:
  void writeToFile_savesAllOrLeavesEverything_data() { Cases(); }
  void writeToFile_savesAllOrLeavesEverything();
  void saveAfterWin_reportsFailureAndAsksToPlayAgain_data() { Cases(); }
  void saveAfterWin_reportsFailureAndAsksToPlayAgain();

private:
  static void Cases();
};

void TestSaveFaults::Cases() {
  QTest::addColumn<TSetup>("setup");
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<bool>("saves");
  // Root may write where a player may not; such rows need an ordinary user.
  QTest::addColumn<bool>("needsOrdinaryUser");

  const QString plain = QStringLiteral("Дневник.txt");
  QTest::newRow("new file") << suNothing << plain << true << false;
  // An island, with its variation selector, and a sailing boat.
  const QString emoji = QStringLiteral("Мой дневник 🏝️ на острове ⛵.txt");
  QTest::newRow("name with spaces, Cyrillic and emoji") << suNothing << emoji << true << false;
  QTest::newRow("name of 255 bytes")
      << suNothing << NameOfBytes(255) << UnnamedTemporaryFiles(QDir::tempPath()) << false;
  QTest::newRow("name of 256 bytes") << suNothing << NameOfBytes(256) << false << false;
  QTest::newRow("existing file is replaced whole") << suExistingFile << plain << true << false;
  QTest::newRow("folder does not exist") << suMissingFolder << plain << false << false;
  QTest::newRow("read-only file") << suReadOnlyFile << plain << false << false;
  QTest::newRow("path is a folder")
      << suFolderAtPath << QStringLiteral("Дневник") << false << false;
  QTest::newRow("folder without write permission") << suReadOnlyFolder << plain << false << true;
  QTest::newRow("writable file in a folder without write permission")
      << suReadOnlyFolderFile << plain << true << true;
  QTest::newRow("full disk device") << suDevFull << QString() << false << false;
  QTest::newRow("disk fills up while writing") << suFileSizeLimit << plain << false << false;
}

void TestSaveFaults::writeToFile_savesAllOrLeavesEverything() {
  QFETCH(TSetup, setup);
  QFETCH(QString, fileName);
  QFETCH(bool, saves);
  QFETCH(bool, needsOrdinaryUser);

  const TSavePlace place(setup, fileName);
  QVERIFY(place.Ready());
  const QString &path = place.Path;

  const TDiary diary = WonGameDiary();
  const QByteArray diaryBefore = diary.Bytes();
  const qsizetype countBefore = diary.Count();
  bool saved = false;
  {
    TPlayer player;
    if (needsOrdinaryUser && !player.Ordinary())
      QSKIP("running as root, and the root user could not act as the ordinary user 'nobody'");
    std::optional<TFileSizeLimit> limit;
    if (setup == suFileSizeLimit) {
      limit.emplace(rlim_t(OldText.size()));
      QVERIFY(limit->Set());
    }
    saved = diary.WriteToFile(path);
  }

  QCOMPARE(saved, saves);
  QCOMPARE(diary.Bytes(), diaryBefore);
  QCOMPARE(diary.Count(), countBefore);
  if (saves) {
    QCOMPARE(ReadFile(path), diaryBefore);
    // The file has exactly the name asked for, and nothing else was left beside it.
    const QFileInfo info(path);
    const QStringList beside =
        info.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(beside, QStringList{info.fileName()});
  } else {
    QCOMPARE(place.Now(), place.Before);
  }
  QVERIFY2(place.DeviceIntact(), "the device node was replaced");
}

// The same places through the window: a game won on its first day, Yes to
// saving, the path given in the save dialog, No to saving again after a
// failure, No to another game.
void TestSaveFaults::saveAfterWin_reportsFailureAndAsksToPlayAgain() {
  QFETCH(TSetup, setup);
  QFETCH(QString, fileName);
  QFETCH(bool, saves);
  QFETCH(bool, needsOrdinaryUser);

  const TSavePlace place(setup, fileName);
  QVERIFY(place.Ready());
  const QString &path = place.Path;

  TSaveDialogs dialogs;
  TMainForm form(&dialogs);
  dialogs.Diary = &form.Island().Diary();
  QCOMPARE(dialogs.Take(), QStringList{"Info: " + Texts::Welcome()});

  // The player and the full disk exist only while the diary is written.
  std::optional<TPlayer> player;
  std::optional<TFileSizeLimit> limit;
  bool ordinary = true, limited = true;
  dialogs.BeforeWrite = [&] {
    player.emplace();
    ordinary = player->Ordinary();
    if (setup == suFileSizeLimit) {
      limit.emplace(rlim_t(OldText.size()));
      limited = limit->Set();
    }
  };
  dialogs.AfterWrite = [&] {
    limit.reset();
    player.reset();
  };
  if (needsOrdinaryUser && TPlayer::Identity() && !TPlayer().Ordinary())
    QSKIP("running as root, and the root user could not act as the ordinary user 'nobody'");

  // One day of boat building is left, with water and food for it.
  TIsland &island = form.Island();
  island.BoatDaysLeft = 1;
  island.Water = island.Food = 5;
  form.ShowState();
  dialogs.Answers = {true, false};
  dialogs.SavePaths = {path};
  Control<QPushButton>(form, QStringLiteral("BitBtn1"))->click();
  QVERIFY(ordinary || !needsOrdinaryUser);
  QVERIFY(limited);
  QVERIFY(!player && !limit);

  QStringList expected = {"Info: " + Texts::Congratulation(1), "Question: " + Texts::AskSave(),
                          QStringLiteral("Save: ")};
  // After a failure the diary is offered again, and the player lets it go.
  if (!saves)
    expected << "Info: " + Texts::SaveFailed(path) << "Question: " + Texts::AskSave();
  expected << "Question: " + Texts::AskAgain();
  QCOMPARE(dialogs.Take(), expected);
  QVERIFY(form.TerminationRequested());

  QCOMPARE(dialogs.DiaryAfterSave, dialogs.DiaryAtSave);
  QCOMPARE(island.Diary().Count(), 6); // header, empty line, the day, the victory lines
  if (saves)
    QCOMPARE(ReadFile(path), dialogs.DiaryAtSave);
  else
    QCOMPARE(place.Now(), place.Before);
  QVERIFY2(place.DeviceIntact(), "the device node was replaced");
}

QTEST_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
