// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: --help, --version, and nothing else of its own.
#include "CommandLine.h"

#include <cstdio>

namespace {

const QString Program = QStringLiteral("velmor");

QString Usage() {
  return QStringLiteral("Использование: %1 [ПАРАМЕТР]\n"
                        "Вельмор: пошаговая игра на выживание на необитаемом острове.\n"
                        "\n"
                        "  -h, --help     показать эту справку и выйти\n"
                        "  -v, --version  показать версию и выйти\n"
                        "\n"
                        "Стандартные параметры Qt, например -platform и -style, тоже действуют.\n")
      .arg(Program);
}

QString VersionLine() {
  return QStringLiteral("Вельмор %1\n").arg(QStringLiteral(VELMOR_VERSION));
}

TCommandLine Answer(TCommand command, const QString &output) {
  TCommandLine answer;
  answer.Command = command;
  answer.Output = output;
  return answer;
}

TCommandLine Refusal(const QString &what) {
  return Answer(TCommand::cmRefuse,
                QStringLiteral("%1: %2 (справка: %1 --help)\n").arg(Program, what));
}

// An option of Qt's own, as the application object and its X11 plugin take
// it out of the arguments, with one dash or two.
struct TQtOption {
  const char *Name;
  // Followed by its value, the next argument whatever it reads.
  bool TakesValue;
  // Also given as "-name=value", which Qt reads for these alone.
  bool ValueAfterEquals = false;
};

// Every option is Qt's on any platform: those of X11 (from "display" on)
// are left alone by the others, where they do no harm. Qt takes "qdebug"
// and "qdevel" out and does nothing with them.
constexpr TQtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", true, true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"qdebug", false},
    {"qdevel", false},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"title", true},
    {"icon", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

const TQtOption *QtOption(const QString &name) {
  for (const TQtOption &option : QtOptions)
    if (name == QLatin1String(option.Name))
      return &option;
  return nullptr;
}

} // namespace

// Options are read the way Qt reads its own, a single dash starting a whole
// word, so that "-rv" is one unknown word rather than the letters r and v,
// of which v would ask for the version. "--" ends the options: whatever
// follows is an argument, which the game takes none of. Help and version
// are answered whatever else the line holds; otherwise the first mistake,
// in the order typed, is the one refused.
TCommandLine ParseCommandLine(const QStringList &rawArguments) {
  bool help = false, version = false;
  QString mistake;
  const auto note = [&mistake](const QString &what) {
    if (mistake.isEmpty())
      mistake = what;
  };
  bool optionsEnded = false;
  for (qsizetype i = 1; i < rawArguments.size(); ++i) {
    const QString &argument = rawArguments.at(i);
    if (!optionsEnded && argument == QStringLiteral("--")) {
      optionsEnded = true;
      continue;
    }
    if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument.size() < 2) {
      note(QStringLiteral("лишний аргумент «%1»").arg(argument));
      continue;
    }
    const QString word = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    const bool withValue = word.contains(QLatin1Char('='));
    const QString name = word.section(QLatin1Char('='), 0, 0);
    // As typed, dashes and all, without the value.
    const QString typed = argument.section(QLatin1Char('='), 0, 0);
    const bool asksHelp = name == QStringLiteral("h") || name == QStringLiteral("help");
    const bool asksVersion = name == QStringLiteral("v") || name == QStringLiteral("version");
    const TQtOption *qt = QtOption(name);
    if (!asksHelp && !asksVersion && !qt) {
      note(QStringLiteral("неизвестный параметр «%1»").arg(typed));
    } else if (withValue && !(qt && qt->ValueAfterEquals)) {
      note(qt && qt->TakesValue
               ? QStringLiteral("значение параметра «%1» пишется через пробел").arg(typed)
               : QStringLiteral("параметр «%1» не принимает значения").arg(typed));
    } else if (qt && qt->TakesValue && !withValue) {
      if (i + 1 < rawArguments.size())
        ++i; // the value, Qt's to judge
      else
        note(QStringLiteral("параметру «%1» нужно значение").arg(typed));
    } else {
      help = help || asksHelp;
      version = version || asksVersion;
    }
  }
  if (help)
    return Answer(TCommand::cmHelp, Usage());
  if (version)
    return Answer(TCommand::cmVersion, VersionLine());
  if (!mistake.isEmpty())
    return Refusal(mistake);
  return {};
}

QStringList RawArguments(int argc, char *argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

void PrintAnswer(const TCommandLine &answer) {
  std::FILE *stream = answer.Command == TCommand::cmRefuse ? stderr : stdout;
  const QByteArray text = answer.Output.toLocal8Bit();
  std::fwrite(text.constData(), 1, size_t(text.size()), stream);
  std::fflush(stream);
}
