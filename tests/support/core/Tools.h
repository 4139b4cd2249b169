// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files the tests write and read back, and the outside tools some of them
// judge the build with.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// How long a test waits at most for what is sure to come (a server's
// socket, a window manager, a window, a process's end): far longer than a
// busy machine needs, since every such wait ends as soon as the thing is
// there and only a fault makes a test wait this long.
constexpr int WaitLimitMs = 60000;

// The whole file, or a text that says it could not be read.
QByteArray ReadFile(const QString &path);
// Writes the file anew with these bytes alone and, when one is given, this
// time of its last change; false when it cannot.
bool WriteFile(const QString &path, const QByteArray &bytes, const QDateTime &modified = {});

struct TToolRun {
  // -1 when the tool could not be started, did not finish or crashed.
  int ExitCode = -1;
  QString Output; // standard output; with Merged, everything the tool printed
  QString Errors; // standard error, or why the tool did not run

  enum TChannels { Separate, Merged };
};

// The environment a tool runs in: `base` with a UTF-8 locale of the tools'
// own. What the tools print (the windows' Russian titles as xwininfo and
// xprop write them, the validators', dpkg's and lintian's messages) then
// reads the same whatever the language of whoever runs the tests: under the
// C locale xwininfo cannot write a Cyrillic title at all, and a translated
// lintian words its verdicts differently.
QProcessEnvironment
ToolEnvironment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment());

// Runs a tool to its end, for at most two minutes, in the tools' locale.
TToolRun RunTool(const QString &program, const QStringList &arguments,
                 TToolRun::TChannels channels = TToolRun::Separate,
                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The warnings and errors in what a validator printed, each by its tag:
// appstreamcli's "W: org.velmor.Velmor:~: url-homepage-missing" and lintian's
// "W: velmor: appstream-metadata-validation-failed ..." give their tags;
// desktop-file-validate, which has none, gives the whole line of its
// "file: warning: ..." or "file: error: ...". Notes and hints do not count.
QStringList Complaints(const QString &output);
