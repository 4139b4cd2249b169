// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's list of the diary's lines.
#pragma once

#include <QListView>

// The main window's list has no room on the form: it never shows a row. Qt
// lays out every row of a list again after each change to its rows, and it
// counts a list with no height as visible, so in a long game that layout
// would cost a day more the longer the diary grows. Without room to show a
// row and without the focus, the list leaves its rows unlaid out; once it has
// room or the focus, it lays them out as any list does.
class TDiaryList : public QListView {
  Q_OBJECT

public:
  explicit TDiaryList(QWidget *parent = nullptr);

  void doItemsLayout() override;

protected:
  void resizeEvent(QResizeEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;

private:
  bool HasRoom() const;

  bool FLayoutSkipped = false;
};
