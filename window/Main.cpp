#include "Main.h"

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent) {}
