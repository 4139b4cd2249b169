#include "About.h"

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent) {}
