// The program: its command line, the game's start-up and its event loop.
#include "CommandLine.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  // --help, --version and a mistyped option answer on the terminal, with no
  // display needed.
  if (const TCommandLine asked = AnswerBeforeApplication(RawArguments(argc, argv));
      asked.Command != TCommand::cmPlay) {
    PrintAnswer(asked);
    return asked.ExitStatus();
  }
  QApplication app(argc, argv); // takes Qt's own options out of the arguments
  if (const TCommandLine rest = ParseArguments(QApplication::arguments());
      rest.Command != TCommand::cmPlay) {
    PrintAnswer(rest);
    return rest.ExitStatus();
  }
  TStartup Velmor(app);
  return Velmor.Exec();
}
