// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save dialog speaks Russian whatever the system's language: CTest runs
// this under the C locale, with which Qt's own texts, dates and sizes would
// be English.
#include "Dialogs.h"
#include "Tools.h"
#include "WindowGame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

// Checks the Russian texts, the file columns and the column widths of the save dialog that the
// program really opens. The set-up writes a small folder tree and makes its parent the current
// folder, so later tests depend on that having succeeded. Each test passes a callback to one
// helper, which starts a game, opens the dialog, waits for the listing, runs the callback and
// rejects the dialog. The callbacks only gather strings and widths into local variables. The
// checks follow once the dialog is closed, because a failing QCOMPARE inside a lambda would return
// from the lambda alone.
class TSaveDialogTest : public QObject {
  Q_OBJECT

  QTemporaryDir FDir;
  QString FPreviousDir;

  // Opens the real save dialog over the started game and hands it to `look`.
  void WithDialog(const std::function<void(QFileDialog *)> &look);

private slots:
  void initTestCase();
  void cleanupTestCase();
  void textsAreRussian();
  void filesShowRussianSizesTypesAndDates_data();
  void filesShowRussianSizesTypesAndDates();
  void columnsAreWholeAtTheDefaultSize();
};

void TSaveDialogTest::initTestCase() {
  // On a Russian system the texts could come out Russian without the program's help, so another
  // locale fails the set-up and Qt Test then skips the tests.
  QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
  // A folder "Дневники" with a sub-folder and two diaries of known size and
  // date, to be seen in the dialog's columns.
  QVERIFY(FDir.isValid());
  // Creates both levels at once; the files written below need the outer one.
  QVERIFY(QDir(FDir.path()).mkpath(QStringLiteral("Дневники/Старые")));
  const auto write = [this](const QString &name, int bytes, const QDateTime &time) {
    return WriteFile(FDir.filePath(QStringLiteral("Дневники/") + name), QByteArray(bytes, 'x'),
                     time);
  };
  QVERIFY(write(QStringLiteral("первый.txt"), 12, QDateTime(QDate(2026, 7, 14), QTime(9, 5))));
  QVERIFY(write(QStringLiteral("третий.txt"), 3, QDateTime(QDate(2026, 12, 1), QTime(0, 0))));
  QVERIFY(write(QStringLiteral("второй.txt"), 2000, QDateTime(QDate(2025, 1, 2), QTime(18, 30))));
  FPreviousDir = QDir::currentPath();
  // The parent becomes current, not "Дневники" itself, yet the four entries awaited later are
  // those inside "Дневники": the dialog has to start there by itself.
  QDir::setCurrent(FDir.path());
}

void TSaveDialogTest::cleanupTestCase() {
  // Leaves the temporary folder before FDir's destructor deletes it.
  QDir::setCurrent(FPreviousDir);
}

// A failed check here returns only from this helper, and the calling test carries on to its own
// checks.
void TSaveDialogTest::WithDialog(const std::function<void(QFileDialog *)> &look) {
  TStartedGame game; // the program's own start-up, with its translations
  // Declared after the game whose window it points to, so it is destroyed first.
  TQtDialogs real(&game.Window());
  bool looked = false;
  // Set up before SaveFileName is called, since the callback has to act while that call is still
  // running.
  WhenOpen<QFileDialog>([&](QFileDialog *dialog) {
    auto *details = Control<QTreeView>(*dialog, QStringLiteral("treeView"));
    // The folder is read in the background: wait for its four entries.
    if (QTest::qWaitFor([&] { return details->model()->rowCount(details->rootIndex()) == 4; }))
      look(dialog);
    // Records only that the dialog opened. If the entries never arrive, `look` is not run, and the
    // callers fail on their empty lists or zero width.
    looked = true;
    dialog->reject();
  });
  QCOMPARE(real.SaveFileName(QString()), QString());
  QVERIFY2(looked, "the save dialog did not open");
}

void TSaveDialogTest::textsAreRussian() {
  QStringList seen;
  WithDialog([&](QFileDialog *dialog) {
    seen << dialog->windowTitle();
    for (const char *label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
      seen << WithoutMnemonic(Control<QLabel>(*dialog, QString::fromLatin1(label))->text());
    QStringList buttons;
    // Buttons without text are left out, and sorting makes the result independent of child order:
    // "Отмена" comes before "Сохранить".
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
      if (!button->text().isEmpty())
        buttons << WithoutMnemonic(button->text());
    buttons.sort();
    seen << buttons.join(QLatin1Char(','));
    auto *details = Control<QTreeView>(*dialog, QStringLiteral("treeView"));
    QStringList headers;
    for (int column = 0; column < details->model()->columnCount(); ++column)
      headers << details->model()->headerData(column, Qt::Horizontal).toString();
    seen << headers.join(QLatin1Char(','));
  });
  QCOMPARE(seen, (QStringList{"Сохранение дневника Вельмора",
                              "Перейти к:", "Имя файла:", "Типы файлов:", "Отмена,Сохранить",
                              "Имя,Размер,Тип,Дата изменения"}));
}

// The sizes cover two plural forms, "12 байт" and "3 байта", and the decimal comma: 2000 / 1024 =
// 1.953, shown as "1,95 кБ".
void TSaveDialogTest::filesShowRussianSizesTypesAndDates_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("size");
  QTest::addColumn<QString>("type");
  QTest::addColumn<QString>("date");
  QTest::newRow("a small file") << "первый.txt"
                                << "12 байт"
                                << "Текстовый документ"
                                << "14.07.2026 09:05";
  QTest::newRow("three bytes") << "третий.txt"
                               << "3 байта"
                               << "Текстовый документ"
                               << "01.12.2026 00:00";
  QTest::newRow("a larger file") << "второй.txt"
                                 << "1,95 кБ"
                                 << "Текстовый документ"
                                 << "02.01.2025 18:30";
  QTest::newRow("a folder") << "Старые"
                            << ""
                            << "Папка"
                            << "";
}

void TSaveDialogTest::filesShowRussianSizesTypesAndDates() {
  QFETCH(QString, name);
  QFETCH(QString, size);
  QFETCH(QString, type);
  QFETCH(QString, date);
  QStringList row;
  WithDialog([&](QFileDialog *dialog) {
    auto *details = Control<QTreeView>(*dialog, QStringLiteral("treeView"));
    const QAbstractItemModel *model = details->model();
    // Finds the row by name, so the test does not rely on the sort order.
    for (int r = 0; r < model->rowCount(details->rootIndex()); ++r) {
      if (model->index(r, 0, details->rootIndex()).data().toString() != name)
        continue;
      for (int column = 1; column < 4; ++column)
        row << model->index(r, column, details->rootIndex()).data().toString();
    }
  });
  // Gives 0 if the name was not found and 6 if it was listed twice; it also guards the at() calls
  // below.
  QCOMPARE(row.size(), 3);
  QCOMPARE(row.at(0), size);
  QCOMPARE(row.at(1), type);
  // The folder's date is the moment the test made it, so its row leaves the date empty and
  // unchecked. Its empty size is still compared.
  if (!date.isEmpty())
    QCOMPARE(row.at(2), date);
}

// Every column's header and every entry's text fit their cells, with the name
// column left the widest, and the places on the left show their names whole.
void TSaveDialogTest::columnsAreWholeAtTheDefaultSize() {
  // Gathers every text that does not fit, so that one failure message names them all.
  QStringList cut;
  int nameWidth = 0;
  WithDialog([&](QFileDialog *dialog) {
    auto *details = Control<QTreeView>(*dialog, QStringLiteral("treeView"));
    const QHeaderView *header = details->header();
    const QAbstractItemModel *model = details->model();
    const QFontMetrics metrics(details->font());
    for (int column = 0; column < header->count(); ++column) {
      const QString label = model->headerData(column, Qt::Horizontal).toString();
      if (header->sectionSize(column) < header->sectionSizeHint(column))
        cut << label;
      if (column == 0)
        continue; // the names have an icon beside them; they get the rest
      for (int r = 0; r < model->rowCount(details->rootIndex()); ++r) {
        const QModelIndex cell = model->index(r, column, details->rootIndex());
        // Allows 6 pixels beyond the text itself: a text 100 pixels wide needs a cell of at least
        // 106.
        if (metrics.horizontalAdvance(cell.data().toString()) + 6 >
            details->visualRect(cell).width())
          cut << cell.data().toString();
      }
    }
    // Columns can each be wide enough and still run past the view's edge together, so their sum is
    // checked too.
    int total = 0;
    for (int column = 0; column < header->count(); ++column)
      total += header->sectionSize(column);
    if (total > details->viewport()->width())
      cut << QStringLiteral("(wider than the view)");
    nameWidth = header->sectionSize(0);
  });
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
  // Also catches a callback that never ran: `cut` would then be empty and pass, but the width
  // would still be 0.
  QVERIFY2(nameWidth >= 200, qPrintable(QString::number(nameWidth)));
}

QTEST_MAIN(TSaveDialogTest)
#include "tst_savedialog.moc"
