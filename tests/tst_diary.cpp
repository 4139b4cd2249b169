// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the diary: its lines, its Windows-1251 bytes and the file it saves to.
#include "Diaries.h"
#include "Diary.h"
#include "Texts.h"
#include "Tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The call runs during static initialisation, before main(), so DiaryHeader() has to work without
// an application object. The expected bytes below are spelled by hand, not made from this string,
// so a changed header text or a wrong encoding shows up as a mismatch between the two.
const QString kHeader = Texts::DiaryHeader();
// The header as the code page spells it: 21 spaces, then the capitals and the colon.
const QByteArray kHeaderBytes =
    QByteArray(21, ' ') + QByteArray::fromHex("c4cdc5c2cdc8ca20c2c5cbdcccced0c03a");

// What a file holding these lines must contain, byte for byte.
QByteArray fileOf(const QStringList &lines) {
  // Each line gets its own CR LF, the last one included, so {"", "1"} gives "\r\n1\r\n" and an
  // empty list gives no bytes. Since this goes through TDiary::Encode, it checks line order and
  // line ends but cannot reveal a wrong code table; the tests with hexadecimal bytes do that.
  QByteArray bytes;
  for (const QString &line : lines)
    bytes += TDiary::Encode(line) + "\r\n";
  return bytes;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order they are
// declared. A slot whose name ends in _data is not a test itself: it fills the table for the slot
// of the same name without the suffix, which then runs once for each row. The test slots build
// their own TDiary, and those that save use their own temporary folder, so no test depends on what
// another left behind.
class TestDiary : public QObject {
  Q_OBJECT

private slots:
  void reset_leavesHeaderAndEmptyLineOnly();
  // The part before _data must match the test's name exactly, or the test runs without rows and
  // its QFETCH calls find nothing to fetch.
  void addEntry_appendsDayLineAndStoresLine_data();
  void addEntry_appendsDayLineAndStoresLine();
  void addVictory_appendsEmptyLineAndClosingLine_data();
  void addVictory_appendsEmptyLineAndClosingLine();
  void encode_usesWindows1251_data();
  void encode_usesWindows1251();
  void encode_writesSubForCharactersTheCodePageLacks_data();
  void encode_writesSubForCharactersTheCodePageLacks();
  void codePage_agreesWithQtsOwnConverterOnEveryByte();
  void writeToFile_writesEveryLineWithCrLf();
  void writeToFile_replacesTheWholeFile();
  void writeToFile_failureReportsAndTouchesNothing_data();
  void writeToFile_failureReportsAndTouchesNothing();
};

void TestDiary::reset_leavesHeaderAndEmptyLineOnly() {
  TDiary diary;
  diary.Reset();
  // The entry and the victory give the second Reset() something to discard: 2 opening lines, 2 for
  // the entry and 2 for the victory make 6, which must fall back to 2.
  diary.AddEntry(1, QStringLiteral("Строил лодку"), 0, false, 20, 0, 6, 10, 100);
  diary.AddVictory(1);
  diary.Reset();

  QCOMPARE(diary.Count(), 2);
  QCOMPARE(diary.Line(0), kHeader);
  QCOMPARE(diary.Line(1), QString());
  QCOMPARE(diary.LineBytes(0), kHeaderBytes);
  QCOMPARE(diary.LineBytes(1), QByteArray());
  // The last line is closed as well, so the empty second line still adds a CR LF of its own after
  // the header's.
  QCOMPARE(diary.Bytes(), kHeaderBytes + "\r\n\r\n");
}

// The values in a row follow the order of the addColumn calls, and both the names and the types
// must agree with the QFETCH lines of the test. The last two columns hold the whole expected
// lines, so spacing and punctuation are checked too.
void TestDiary::addEntry_appendsDayLineAndStoresLine_data() {
  QTest::addColumn<int>("day");
  QTest::addColumn<QString>("activity");
  QTest::addColumn<int>("water");
  QTest::addColumn<bool>("wellInUse");
  QTest::addColumn<int>("wellDaysLeft");
  QTest::addColumn<int>("food");
  QTest::addColumn<int>("dwelling");
  QTest::addColumn<int>("clothes");
  QTest::addColumn<int>("boat");
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("second");

  // Without a well the well's days are not written, whatever they are.
  QTest::newRow("no well")
      << 1 << QStringLiteral("Запасался водой из ручья") << 0 << false << 17 << 0 << 6 << 10 << 100
      << QStringLiteral("1 день: Запасался водой из ручья.")
      << QStringLiteral("        Остаток: Воды:0 (колодца нет) Еды:0 Жильё:6 Одежда:10 Лодка:100");
  QTest::newRow("well in use")
      << 37 << QStringLiteral("Строил лодку") << 12 << true << 20 << 7 << 19 << 29 << 93
      << QStringLiteral("37 день: Строил лодку.")
      << QStringLiteral(
             "        Остаток: Воды:12 (+ колодец:20) Еды:7 Жильё:19 Одежда:29 Лодка:93");
  // The flag, not the number of days, selects the wording: a well in use with 0 days left is still
  // written as "(+ колодец:0)" and not as a missing well.
  QTest::newRow("well exhausted")
      << 150 << QStringLiteral("Чистил колодец") << 3 << true << 0 << 41 << 0 << 1 << 1
      << QStringLiteral("150 день: Чистил колодец.")
      << QStringLiteral("        Остаток: Воды:3 (+ колодец:0) Еды:41 Жильё:0 Одежда:1 Лодка:1");
  // The numbers are written as they come, with no clamping at zero. The well's 20 days must stay
  // out of the line here because the flag is false.
  QTest::newRow("negatives, no well")
      << 2 << QStringLiteral("Собирал фрукты") << -1 << false << 20 << -12 << -1 << -300 << -7
      << QStringLiteral("2 день: Собирал фрукты.")
      << QStringLiteral(
             "        Остаток: Воды:-1 (колодца нет) Еды:-12 Жильё:-1 Одежда:-300 Лодка:-7");
  QTest::newRow("negatives, well")
      << -4 << QStringLiteral("Ловил рыбу") << -10 << true << -1 << -2 << -3 << -4 << -5
      << QStringLiteral("-4 день: Ловил рыбу.")
      << QStringLiteral(
             "        Остаток: Воды:-10 (+ колодец:-1) Еды:-2 Жильё:-3 Одежда:-4 Лодка:-5");
  // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int: its
  // negation would have a wider type and would not match the int column.
  QTest::newRow("32-bit extremes")
      << 2147483647 << QStringLiteral("Охотился") << (-2147483647 - 1) << true << 2147483647
      << 1000000 << 0 << 0 << 0 << QStringLiteral("2147483647 день: Охотился.")
      << QStringLiteral("        Остаток: Воды:-2147483648 (+ колодец:2147483647) Еды:1000000 "
                        "Жильё:0 Одежда:0 Лодка:0");
  // The activity is inserted as it is, spaces and punctuation included.
  QTest::newRow("text unchanged")
      << 9 << QStringLiteral(" Ёж, № 5: %1 %2 %d %s ") << 1 << false << 20 << 2 << 3 << 4 << 5
      << QStringLiteral("9 день:  Ёж, № 5: %1 %2 %d %s .")
      << QStringLiteral("        Остаток: Воды:1 (колодца нет) Еды:2 Жильё:3 Одежда:4 Лодка:5");
}

void TestDiary::addEntry_appendsDayLineAndStoresLine() {
  QFETCH(int, day);
  QFETCH(QString, activity);
  QFETCH(int, water);
  QFETCH(bool, wellInUse);
  QFETCH(int, wellDaysLeft);
  QFETCH(int, food);
  QFETCH(int, dwelling);
  QFETCH(int, clothes);
  QFETCH(int, boat);
  QFETCH(QString, first);
  QFETCH(QString, second);

  TDiary diary;
  diary.Reset();
  diary.AddEntry(day, activity, water, wellInUse, wellDaysLeft, food, dwelling, clothes, boat);

  // An entry adds exactly two lines, so the opening 2 become 4, and the new ones sit at indexes 2
  // and 3.
  QCOMPARE(diary.Count(), 4);
  QCOMPARE(diary.Line(0), kHeader);
  QCOMPARE(diary.Line(1), QString());
  QCOMPARE(diary.Line(2), first);
  QCOMPARE(diary.Line(3), second);
  QCOMPARE(diary.LineBytes(2), TDiary::Encode(first));
  QCOMPARE(diary.LineBytes(3), TDiary::Encode(second));
  // A minus is the single byte 45, straight after the colon.
  QCOMPARE(diary.LineBytes(3).contains(":-"), water < 0 || food < 0 || dwelling < 0 ||
                                                  clothes < 0 || boat < 0 ||
                                                  (wellInUse && wellDaysLeft < 0));
  // The whole output is compared as well, so a stray byte between lines or after the last one
  // fails even when the single lines are right.
  QCOMPARE(diary.Bytes(), kHeaderBytes + "\r\n\r\n" + TDiary::Encode(first) + "\r\n" +
                              TDiary::Encode(second) + "\r\n");

  // A second entry goes after the first and leaves it as it was.
  // The next day's number, kept inside 32 bits on the row that starts at the top.
  const int next = day < 2147483647 ? day + 1 : 1;
  diary.AddEntry(next, QStringLiteral("Строил дом"), 5, false, 20, 5, 5, 5, 5);
  QCOMPARE(diary.Count(), 6);
  QCOMPARE(diary.Line(2), first);
  QCOMPARE(diary.Line(3), second);
  QCOMPARE(diary.Line(4), QString::number(next) + QStringLiteral(" день: Строил дом."));
  QCOMPARE(diary.Line(5),
           QStringLiteral("        Остаток: Воды:5 (колодца нет) Еды:5 Жильё:5 Одежда:5 Лодка:5"));
}

void TestDiary::addVictory_appendsEmptyLineAndClosingLine_data() {
  QTest::addColumn<int>("days");
  QTest::addColumn<QString>("closing");
  // These bytes are written out by hand, so the closing line is checked without relying on Encode.
  // The digits are plain ASCII: 150 appears as 31 35 30, and -3 as 2d 33.
  QTest::addColumn<QByteArray>("closingBytes");

  QTest::newRow("150") << 150 << QStringLiteral("На острове прожито 150 дней!!!")
                       << QByteArray::fromHex(
                              "cde020eef1f2f0eee2e520eff0eee6e8f2ee2031353020e4ede5e9212121");
  QTest::newRow("100") << 100 << QStringLiteral("На острове прожито 100 дней!!!")
                       << QByteArray::fromHex(
                              "cde020eef1f2f0eee2e520eff0eee6e8f2ee2031303020e4ede5e9212121");
  // The noun keeps the same form whatever the number, so 1 gives "1 дней" and not the singular.
  QTest::newRow("1") << 1 << QStringLiteral("На острове прожито 1 дней!!!")
                     << QByteArray::fromHex(
                            "cde020eef1f2f0eee2e520eff0eee6e8f2ee203120e4ede5e9212121");
  QTest::newRow("negative") << -3 << QStringLiteral("На острове прожито -3 дней!!!")
                            << QByteArray::fromHex(
                                   "cde020eef1f2f0eee2e520eff0eee6e8f2ee202d3320e4ede5e9212121");
}

void TestDiary::addVictory_appendsEmptyLineAndClosingLine() {
  QFETCH(int, days);
  QFETCH(QString, closing);
  QFETCH(QByteArray, closingBytes);

  TDiary diary;
  diary.Reset();
  diary.AddEntry(1, QStringLiteral("Строил лодку"), 0, false, 20, 0, 6, 10, 1);
  // The snapshot lets the last check prove that AddVictory only appends: the earlier bytes must
  // come back unchanged, followed by one empty line and the closing line.
  const QByteArray before = diary.Bytes();
  // The number comes from the argument and is not counted from the entries: the diary holds a
  // single day here, while the first row passes 150.
  diary.AddVictory(days);

  QCOMPARE(diary.Count(), 6);
  QCOMPARE(diary.Line(4), QString());
  QCOMPARE(diary.Line(5), closing);
  QCOMPARE(diary.LineBytes(5), closingBytes);
  QCOMPARE(diary.Bytes(), before + "\r\n" + closingBytes + "\r\n");
}

void TestDiary::encode_usesWindows1251_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("bytes");

  // The 32 capitals fill the unbroken range C0 to DF and the small letters E0 to FF. Ё and ё lie
  // outside both ranges, at A8 and B8, so they have rows of their own below; a plain offset from
  // the Unicode value would miss them.
  QTest::newRow("capitals")
      << QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ")
      << QByteArray::fromHex("c0c1c2c3c4c5c6c7c8c9cacbcccdcecfd0d1d2d3d4d5d6d7d8d9dadbdcdddedf");
  QTest::newRow("small letters")
      << QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюя")
      << QByteArray::fromHex("e0e1e2e3e4e5e6e7e8e9eaebecedeeeff0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
  QTest::newRow("Ё") << QStringLiteral("Ё") << QByteArray::fromHex("a8");
  QTest::newRow("ё") << QStringLiteral("ё") << QByteArray::fromHex("b8");
  QTest::newRow("№") << QStringLiteral("№") << QByteArray::fromHex("b9");
  QTest::newRow("ASCII") << QStringLiteral("09 -+:.!()%") << QByteArray("09 -+:.!()%");
  QTest::newRow("mixed") << QStringLiteral("Жильё:-1") << QByteArray::fromHex("c6e8ebfcb83a2d31");
  QTest::newRow("punctuation and signs")
      << QStringLiteral("„…†‡€‰‹›‘’“”•–—™«»§©°±")
      << QByteArray::fromHex("8485868788898b9b9192939495969799abbba7a9b0b1");
  QTest::newRow("other Cyrillic letters")
      << QStringLiteral("ЂЃѓЉЊЌЋЏђљњќћџЎўЈҐЄЇІіґєјЅѕї")
      << QByteArray::fromHex("8081838a8c8d8e8f909a9c9d9e9fa1a2a3a5aaafb2b3b4babcbdbebf");
  // U+0098 must become byte 98 and not SUB. Without this pairing the byte could not survive Decode
  // followed by Encode, which the test over all 256 bytes requires.
  QTest::newRow("0x98, which has no character of its own")
      << QString(QChar(0x98)) << QByteArray("\x98");
}

// A character the code page cannot write becomes SUB (0x1A), one for each
// character, even one that takes two UTF-16 code units.
void TestDiary::encode_writesSubForCharactersTheCodePageLacks_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("bytes");

  QTest::newRow("CJK") << QStringLiteral("日") << QByteArray("\x1a");
  // The emoji is a surrogate pair in UTF-16 and must give one SUB, not two. The expected literal
  // is split because a \x escape takes every hexadecimal digit that follows, and "b" is one:
  // "\x1ab" would be read as a single value.
  QTest::newRow("beyond the first plane") << QStringLiteral("a😀b")
                                          << QByteArray("a\x1a"
                                                        "b");
  // A high surrogate with no partner must not swallow what follows it: the x has to come out after
  // the SUB.
  QTest::newRow("lone high surrogate") << QString(QChar(0xd800)) + u'x'
                                       << QByteArray("\x1a"
                                                     "x");
  QTest::newRow("lone low surrogate") << QString(QChar(0xdc00)) << QByteArray("\x1a");
  QTest::newRow("Latin with a diacritic") << QStringLiteral("é") << QByteArray("\x1a");
}

void TestDiary::encode_writesSubForCharactersTheCodePageLacks() {
  QFETCH(QString, text);
  QFETCH(QByteArray, bytes);

  // There is no check in the other direction, since SUB does not tell which character it replaced.
  QCOMPARE(TDiary::Encode(text), bytes);
}

// The built-in table against Qt's own Windows-1251 converter, where this Qt
// has one: every byte reads as the same character, and writes back as itself.
void TestDiary::codePage_agreesWithQtsOwnConverterOnEveryByte() {
  QStringDecoder qt("windows-1251");
  // Whether Qt knows this code page by name depends on how it was built, so a missing converter
  // skips the test instead of failing it.
  if (!qt.isValid())
    QSKIP("this Qt has no Windows-1251 converter to compare with");
  QByteArray every;
  // The counter is an int because a char could never reach 256 and the loop would not end. Byte n
  // lands at index n, so the position of a mismatch is also the byte's value.
  for (int byte = 0; byte < 256; ++byte)
    every += char(byte);

  const QString text = TDiary::Decode(every);
  QCOMPARE(text, QString(qt.decode(every)));
  // Encoding the decoded text must restore all 256 bytes, which also proves that no two bytes
  // decode to the same character.
  QCOMPARE(TDiary::Encode(text), every);
}

// Each row is checked in both directions, then sent through AddEntry and WriteToFile as the
// activity, so the table is also tested on the way to the disk.
void TestDiary::encode_usesWindows1251() {
  QFETCH(QString, text);
  QFETCH(QByteArray, bytes);

  QCOMPARE(TDiary::Encode(text), bytes);
  QCOMPARE(TDiary::Decode(bytes), text);

  // The same bytes reach the file, inside a day's line.
  TDiary diary;
  diary.Reset();
  diary.AddEntry(1, text, 0, false, 20, 0, 6, 10, 100);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("alphabet.txt"));
  QVERIFY(diary.WriteToFile(path));
  const TSavedDiary saved = ReadDiaryFile(path);
  QCOMPARE(saved.Fault, QString());
  // Index 2 is the first line after the header and the empty line. The text stands between "1
  // день: " and the closing full stop, and value() gives an empty result instead of asserting if
  // the file has too few lines.
  QCOMPARE(saved.LineBytes.value(2), "1 " + QByteArray::fromHex("e4e5edfc") + ": " + bytes + '.');
}

// A diary of a few days and a win, saved and read back byte for byte.
void TestDiary::writeToFile_writesEveryLineWithCrLf() {
  TDiary diary;
  diary.Reset();
  diary.AddEntry(1, QStringLiteral("Запасался водой из ручья"), 0, false, 20, 0, 6, 10, 100);
  diary.AddEntry(2, QStringLiteral("Собирал фрукты"), 4, false, 20, 0, 5, 9, 100);
  // This day mixes the awkward cases: negative water and dwelling, and a well in use with 0 days
  // left.
  diary.AddEntry(3, QStringLiteral("Чистил колодец"), -1, true, 0, 12, -1, 0, 7);
  diary.AddVictory(3);
  const QStringList expectedLines = {
      kHeader,
      QString(),
      QStringLiteral("1 день: Запасался водой из ручья."),
      QStringLiteral("        Остаток: Воды:0 (колодца нет) Еды:0 Жильё:6 Одежда:10 Лодка:100"),
      QStringLiteral("2 день: Собирал фрукты."),
      QStringLiteral("        Остаток: Воды:4 (колодца нет) Еды:0 Жильё:5 Одежда:9 Лодка:100"),
      QStringLiteral("3 день: Чистил колодец."),
      QStringLiteral("        Остаток: Воды:-1 (+ колодец:0) Еды:12 Жильё:-1 Одежда:0 Лодка:7"),
      QString(),
      QStringLiteral("На острове прожито 3 дней!!!"),
  };
  // The lines in memory are settled first: 2 opening lines, 3 entries of 2 and 2 for the victory,
  // 10 in all. A later mismatch then points at encoding or saving, not at the text.
  QCOMPARE(DiaryLines(diary), expectedLines);

  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // The file name is Cyrillic on purpose, so a path that is not plain ASCII is covered too.
  const QString path = dir.filePath(QStringLiteral("Вельмор.txt"));
  QVERIFY(diary.WriteToFile(path));

  const QByteArray bytes = ReadFile(path);
  // The opening lines, spelled out in the code page's bytes.
  const QByteArray opening =
      kHeaderBytes + "\r\n\r\n" +
      QByteArray::fromHex("3120e4e5edfc3a20c7e0efe0f1e0ebf1ff20e2eee4eee920e8e720f0f3f7fcff2e") +
      "\r\n" +
      QByteArray::fromHex(
          "2020202020202020cef1f2e0f2eeea3a20c2eee4fb3a302028eaeeebeee4f6e020ede5f22920c5e4"
          "fb3a3020c6e8ebfcb83a3620cee4e5e6e4e03a313020cbeee4eae03a313030") +
      "\r\n";
  // The opening is independent of Encode, while fileOf in the next check uses it. Together they
  // cover both the code table and the full length of the file.
  QVERIFY(bytes.startsWith(opening));
  QCOMPARE(bytes, fileOf(expectedLines));
  QCOMPARE(bytes, diary.Bytes());
  // No byte-order mark, every line closed by CR LF and no CR or LF anywhere
  // else, and the lines decode back to the diary's own.
  const TSavedDiary saved = ReadDiary(bytes);
  QCOMPARE(saved.Fault, QString());
  QCOMPARE(saved.Lines, expectedLines);
  // Saving does not change the diary.
  QCOMPARE(DiaryLines(diary), expectedLines);
}

// Saving over an existing file, or saving twice, leaves exactly one copy of
// the current diary: nothing of the old contents, no leftovers beside it.
void TestDiary::writeToFile_replacesTheWholeFile() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("diary.txt"));
  // The old file is far longer than the three-day diary that replaces it, so writing over its
  // start without cutting the rest would leave x bytes at the end.
  QVERIFY(WriteFile(path, QByteArray(5000, 'x')));

  TDiary diary;
  diary.Reset();
  for (int day = 1; day <= 3; ++day)
    diary.AddEntry(day, QStringLiteral("Строил лодку"), 9 - day, day > 1, 21 - day, 4, 6 - day,
                   10 - day, 101 - day);

  QVERIFY(diary.WriteToFile(path));
  QCOMPARE(ReadFile(path), diary.Bytes());
  // Saving a second time must replace the first copy and not append to it.
  QVERIFY(diary.WriteToFile(path));
  QCOMPARE(ReadFile(path), diary.Bytes());
  // Three entries give 2 + 3 * 2 = 8 lines, so the file must hold 8 CR LF pairs.
  QCOMPARE(ReadFile(path).count("\r\n"), diary.Count());
  // Hidden and system entries are listed too, so a temporary file left by the save would be seen
  // even if its name starts with a dot.
  QCOMPARE(QDir(dir.path())
               .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
           QStringList{QStringLiteral("diary.txt")});

  // A shorter diary over the longer file: the file shrinks to it.
  diary.Reset();
  QVERIFY(diary.WriteToFile(path));
  QCOMPARE(ReadFile(path), kHeaderBytes + "\r\n\r\n");
}

void TestDiary::writeToFile_failureReportsAndTouchesNothing_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("folder does not exist") << QStringLiteral("missing folder");
  QTest::newRow("path is a folder") << QStringLiteral("folder");
  QTest::newRow("path is a named pipe") << QStringLiteral("pipe");
  QTest::newRow("read-only file") << QStringLiteral("read-only");
}

// The row's kind chooses how the path is made unusable. The folder's entries and the diary's
// contents are recorded before the save, which must return false, and are compared with the same
// queries afterwards.
void TestDiary::writeToFile_failureReportsAndTouchesNothing() {
  QFETCH(QString, kind);

  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QByteArray oldContents =
      QByteArray("an earlier diary\r\n") + QByteArray::fromHex("c4cdc5c2cdc8ca") + "\r\n";
  QString path;
  if (kind == QLatin1String("missing folder")) {
    // Nothing creates "absent", so the file's parent folder is missing. The save must fail and not
    // make the folder itself, which is checked at the end.
    path = dir.filePath(QStringLiteral("absent/diary.txt"));
  } else if (kind == QLatin1String("folder")) {
    path = dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
  } else if (kind == QLatin1String("pipe")) {
    // Not a file to be replaced by one, though the folder takes new files.
    path = dir.filePath(QStringLiteral("diary.txt"));
    // Opening a pipe for writing can block until something opens it for reading, so a save that
    // simply opened the path might hang here. encodeName turns the QString into the bytes the
    // system call expects.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  } else {
    path = dir.filePath(QStringLiteral("diary.txt"));
    QVERIFY(WriteFile(path, oldContents));
    // The permissions change only after the old contents are written. The folder stays writable,
    // and on POSIX systems that is enough to rename another file over this one, so the refusal has
    // to come from looking at the file itself.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  }
  // This is taken after the path is set up, so the folder, pipe or old file belongs to the
  // expected listing.
  const QStringList entriesBefore =
      QDir(dir.path())
          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

  TDiary diary;
  diary.Reset();
  diary.AddEntry(1, QStringLiteral("Запасался водой из ручья"), 0, false, 20, 0, 6, 10, 100);
  diary.AddVictory(1);
  const QStringList lines = DiaryLines(diary);
  const QByteArray bytes = diary.Bytes();

  QVERIFY(!diary.WriteToFile(path));

  // A failed save must not cost the player's text: the diary keeps the same lines and bytes and
  // can still be saved elsewhere.
  QCOMPARE(DiaryLines(diary), lines);
  QCOMPARE(diary.Bytes(), bytes);
  QCOMPARE(QDir(dir.path())
               .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
           entriesBefore);
  if (kind == QLatin1String("missing folder")) {
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("absent"))));
  } else if (kind == QLatin1String("folder")) {
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(
        QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
  } else if (kind == QLatin1String("pipe")) {
    // The path must still exist and still not be a regular file. The pipe is not read, because
    // that could block as well.
    QVERIFY(QFileInfo(path).exists());
    QVERIFY(!QFileInfo(path).isFile());
  } else {
    QCOMPARE(ReadFile(path), oldContents);
    // Only the three write bits are masked out and compared with none, since permissions() also
    // reports read bits and those of the current user.
    QCOMPARE(QFileInfo(path).permissions() &
                 (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    // Let QTemporaryDir remove it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  }
}

QTEST_GUILESS_MAIN(TestDiary)
#include "tst_diary.moc"
