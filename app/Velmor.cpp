// The program: the game's start-up and its event loop.
#include "Startup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  TStartup Velmor(app);
  return Velmor.Exec();
}
