// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Debian package: where it puts the game, what it says about itself, and
// what lintian, Debian's own judge of packages, makes of it.
#include "BuildTree.h"
#include "Tools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString AppId = QStringLiteral(VELMOR_APP_ID);

using TRun = TToolRun;

TRun Run(const QString &program, const QStringList &arguments) {
  return RunTool(program, arguments);
}

} // namespace

class TPackageTest : public QObject {
  Q_OBJECT

  QTemporaryDir FOut;
  QString FDeb;

private slots:
  void initTestCase();
  void packageHoldsEachFileInDebiansPlace();
  void controlNamesAGameAndWhatItNeeds();
  void documentsAreCompressedAsDebianWantsThem_data();
  void documentsAreCompressedAsDebianWantsThem();
  void lintianHasNoErrorOrWarning();
};

// The package is built from the build tree as `make package` builds it, into
// a folder of the test's own.
void TPackageTest::initTestCase() {
  const QString failure = MakeFromBuildTree(QStringLiteral(VELMOR_CPACK_COMMAND),
                                            {QStringLiteral("--config"),
                                             QStringLiteral(VELMOR_BUILD_DIR "/CPackConfig.cmake"),
                                             QStringLiteral("-B")},
                                            FOut);
  QVERIFY2(failure.isEmpty(), qPrintable(failure));
  const QStringList debs = QDir(FOut.path()).entryList({QStringLiteral("velmor_*.deb")});
  QCOMPARE(debs.size(), 1);
  FDeb = FOut.filePath(debs.first());
}

void TPackageTest::packageHoldsEachFileInDebiansPlace() {
  const TRun listing = Run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), FDeb});
  QVERIFY2(listing.ExitCode == 0, qPrintable(listing.Errors));
  QStringList files;
  for (const QString &line : listing.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    // -rwxr-xr-x root/root 218312 2026-12-22 10:07 ./usr/games/velmor
    const QStringList fields = line.simplified().split(QLatin1Char(' '));
    QVERIFY2(fields.size() == 6, qPrintable(line));
    QCOMPARE(fields.at(1), QStringLiteral("root/root"));
    if (!fields.at(0).startsWith(QLatin1Char('d')))
      files << fields.at(5).mid(1) + (fields.at(0).contains(QLatin1Char('x')) ? "*" : "");
  }
  QStringList expected = {
      // A game: its program in /usr/games, by the policy for games.
      QStringLiteral("/usr/games/velmor*"),
      QStringLiteral("/usr/share/applications/%1.desktop").arg(AppId),
      QStringLiteral("/usr/share/metainfo/%1.metainfo.xml").arg(AppId),
      QStringLiteral("/usr/share/doc/velmor/copyright"),
      QStringLiteral("/usr/share/doc/velmor/changelog.gz"),
      QStringLiteral("/usr/share/man/man6/velmor.6.gz"),
      QStringLiteral("/usr/share/icons/hicolor/scalable/apps/%1.svg").arg(AppId),
  };
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    expected << QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
  files.sort();
  expected.sort();
  QCOMPARE(files, expected);
}

void TPackageTest::controlNamesAGameAndWhatItNeeds() {
  const TRun control = Run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), FDeb});
  QVERIFY2(control.ExitCode == 0, qPrintable(control.Errors));
  QHash<QString, QString> fields;
  for (const QString &line : control.Output.split(QLatin1Char('\n')))
    if (!line.startsWith(QLatin1Char(' ')) && line.contains(QLatin1Char(':')))
      fields.insert(line.section(QLatin1Char(':'), 0, 0),
                    line.section(QLatin1Char(':'), 1).trimmed());
  QCOMPARE(fields.value(QStringLiteral("Package")), QStringLiteral("velmor"));
  QCOMPARE(fields.value(QStringLiteral("Version")), QStringLiteral(VELMOR_VERSION));
  QCOMPARE(fields.value(QStringLiteral("Section")), QStringLiteral("games"));
  for (const QString &needed :
       {QStringLiteral("libqt6widgets6"), QStringLiteral("fonts-liberation2")})
    QVERIFY2(fields.value(QStringLiteral("Depends")).contains(needed),
             qPrintable(fields.value(QStringLiteral("Depends"))));
}

void TPackageTest::documentsAreCompressedAsDebianWantsThem_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("mustHold");
  // The changelog of a native version, its newest entry this version.
  QTest::newRow("changelog") << QStringLiteral("usr/share/doc/velmor/changelog.gz")
                             << QStringLiteral("velmor (%1) ").arg(QStringLiteral(VELMOR_VERSION));
  // The manual page names the game and lists its options.
  QTest::newRow("manual page") << QStringLiteral("usr/share/man/man6/velmor.6.gz")
                               << QStringLiteral("\\-\\-version");
}

// gzip at its best compression and without the name and time of the original,
// so that two builds give the same bytes.
void TPackageTest::documentsAreCompressedAsDebianWantsThem() {
  QFETCH(QString, path);
  QFETCH(QString, mustHold);
  QTemporaryDir unpacked;
  QVERIFY(unpacked.isValid());
  const TRun extract =
      Run(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), FDeb, unpacked.path()});
  QVERIFY2(extract.ExitCode == 0, qPrintable(extract.Errors));
  QFile file(unpacked.filePath(path));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray header = file.read(10);
  QCOMPARE(header.left(3), QByteArray("\x1f\x8b\x08"));
  QCOMPARE(int(header.at(3)), 0);                  // no name or comment stored
  QCOMPARE(header.mid(4, 4), QByteArray(4, '\0')); // no time
  QCOMPARE(int(quint8(header.at(8))), 2);          // best compression
  const TRun text = Run(QStringLiteral("gzip"), {QStringLiteral("-dc"), file.fileName()});
  QVERIFY(text.ExitCode == 0);
  QVERIFY2(text.Output.contains(mustHold), qPrintable(text.Output.left(300)));
}

// No error and no warning. lintian's informational tags (hardening hints and
// the like) are not counted. lintian has appstreamcli judge the metainfo and
// reports any complaint of it as one warning; while the project names no home
// page, AppStream 1.0 says that it is missing, so that warning passes when the
// validator, run on the package's own files, complains of the home page and
// of nothing else.
void TPackageTest::lintianHasNoErrorOrWarning() {
  if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
    QSKIP("lintian is not installed here; scripts/install-deps installs it");
  const TRun lintian = Run(QStringLiteral("lintian"), {FDeb});
  QVERIFY2(lintian.ExitCode == 0, qPrintable(lintian.Output + lintian.Errors));
  for (const QString &complaint : Complaints(lintian.Output)) {
    if (complaint != QStringLiteral("appstream-metadata-validation-failed"))
      QFAIL(qPrintable(lintian.Output));
    QVERIFY2(QStringLiteral(VELMOR_HOMEPAGE).isEmpty(), qPrintable(lintian.Output));
    QTemporaryDir unpacked;
    QVERIFY(unpacked.isValid());
    QCOMPARE(Run(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), FDeb, unpacked.path()})
                 .ExitCode,
             0);
    const TRun appstream =
        Run(QStringLiteral("appstreamcli"),
            {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), unpacked.path()});
    QCOMPARE(Complaints(appstream.Output), QStringList{QStringLiteral("url-homepage-missing")});
  }
}

QTEST_GUILESS_MAIN(TPackageTest)
#include "tst_package.moc"
