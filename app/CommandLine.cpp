// The program's command line: --help, --version, and nothing else of its own.
#include "CommandLine.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

const QString Program = QStringLiteral("velmor");

// The parser for what Qt has left of the arguments. Options are read the way
// Qt reads its own, a single dash starting a whole word, so that "-rv" is one
// unknown word rather than the letters r and v, of which v would ask for the
// version.
struct TParser {
  QCommandLineParser Parser;
  QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")}};
  QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")}};

  explicit TParser(const QStringList &arguments) {
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.addOption(Help);
    Parser.addOption(Version);
    Parser.parse(arguments);
  }
};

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

} // namespace

TCommandLine AnswerBeforeApplication(const QStringList &rawArguments) {
  // Qt's own options, those of the application object and of its X11
  // plugin, which Qt takes with one dash or two. These are followed by a value.
  static const QStringList QtWithValue = {
      QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
      QStringLiteral("platformtheme"), QStringLiteral("plugin"),
      QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
      QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
      QStringLiteral("session"),       QStringLiteral("style"),
      QStringLiteral("stylesheet"),    QStringLiteral("display"),
      QStringLiteral("geometry"),      QStringLiteral("name"),
      QStringLiteral("title"),         QStringLiteral("visual"),
      QStringLiteral("ncols"),         QStringLiteral("cmap")};
  static const QStringList QtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"), QStringLiteral("dograb"),
                                      QStringLiteral("sync")};
  for (qsizetype i = 1; i < rawArguments.size(); ++i) {
    const QString &argument = rawArguments.at(i);
    if (argument == QStringLiteral("--"))
      break;
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
      continue;
    const bool twoDashes = argument.startsWith(QStringLiteral("--"));
    const QString word = argument.mid(twoDashes ? 2 : 1);
    const QString name = word.section(QLatin1Char('='), 0, 0);
    if (name == QStringLiteral("h") || name == QStringLiteral("help"))
      return Answer(TCommand::cmHelp, Usage());
    if (name == QStringLiteral("v") || name == QStringLiteral("version"))
      return Answer(TCommand::cmVersion, VersionLine());
    if (QtWithValue.contains(name)) {
      if (!word.contains(QLatin1Char('=')))
        ++i;
      continue;
    }
    // A word with two dashes that Qt does not know either is a mistake
    // whatever the display: refused here, so that no display is needed to
    // say so. With one dash it may be an option of another Qt plugin, which
    // only the application object knows.
    if (twoDashes && !QtFlags.contains(name))
      return Refusal(QStringLiteral("неизвестный параметр «%1»").arg(argument));
  }
  return {};
}

TCommandLine ParseArguments(const QStringList &arguments) {
  const TParser parsed(arguments);
  if (parsed.Parser.isSet(parsed.Help))
    return Answer(TCommand::cmHelp, Usage());
  if (parsed.Parser.isSet(parsed.Version))
    return Answer(TCommand::cmVersion, VersionLine());
  const QStringList unknown = parsed.Parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    // Shown as typed, with its dashes.
    const QString &name = unknown.first();
    QString typed = QStringLiteral("--") + name;
    for (const QString &argument : arguments)
      if (argument == QLatin1Char('-') + name ||
          argument.startsWith(QLatin1Char('-') + name + QLatin1Char('=')))
        typed = argument.section(QLatin1Char('='), 0, 0);
    return Refusal(QStringLiteral("неизвестный параметр «%1»").arg(typed));
  }
  // A value given to an option that takes none, "--version=2".
  if (!parsed.Parser.errorText().isEmpty())
    return Refusal(parsed.Parser.errorText());
  const QStringList extra = parsed.Parser.positionalArguments();
  if (!extra.isEmpty())
    return Refusal(QStringLiteral("лишний аргумент «%1»").arg(extra.first()));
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
