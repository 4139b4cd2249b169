// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the main window shows an island exactly: every number field's text,
// which task buttons are enabled, which radio buttons may be chosen and which
// are checked, and which labels and fields are shown. The controls are found
// once, so a long game can be checked after every day, and the buttons
// pressed through them.
#pragma once

#include "Island.h"

#include <QString>

#include <map>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TMainForm;

class TShownIsland {
public:
  explicit TShownIsland(TMainForm &window);

  // The first thing the window shows otherwise than `island`, or an empty
  // string when it shows it all.
  QString Differences(const TIsland &island) const;

  // The task button BitBtnN and the radio button RadioButtonN, as found.
  QPushButton *Button(int n) const { return FButtons.at(n); }
  QRadioButton *Radio(int n) const { return FRadios.at(n); }

private:
  std::map<QString, QLineEdit *> FEdits;
  std::map<int, QPushButton *> FButtons;
  std::map<int, QRadioButton *> FRadios;
  std::map<QString, QWidget *> FWidgets;
};
