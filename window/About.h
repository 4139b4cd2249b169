// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box: the program's name, version and pictures, and the rules of the game.
#pragma once

#include "ScreenCentre.h"

#include <QDialog>

#include <memory>

namespace Ui {
class AboutBox;
}

class TAboutBox : public QDialog {
  Q_OBJECT
public:
  explicit TAboutBox(QWidget *parent = nullptr);
  ~TAboutBox() override;

protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void ShowPicturesForScreen();
  void FitScreen();

  std::unique_ptr<Ui::AboutBox> ui;
  TScreenCentre FCentre{*this, parentWidget()};
};
