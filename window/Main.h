// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the status panel, the task panel and the menu of the game.
#pragma once

#include "Island.h"
#include "MainAccess.h"
#include "ScreenCentre.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Ui {
class TMainForm;
}
class QLineEdit;
class QPushButton;
class TAboutBox;
class TDialogs;
class TDiaryModel;

class TMainForm : public QMainWindow {
  Q_OBJECT

public:
  // Creating the window starts the first game (FormCreate): the window comes
  // up filled and greets the player. Every dialog goes through `dialogs`; by
  // default they are the real ones.
  explicit TMainForm(TDialogs *dialogs = nullptr, QWidget *parent = nullptr);
  ~TMainForm() override;

  TMainForm(const TMainForm &) = delete;
  TMainForm &operator=(const TMainForm &) = delete;

  // The box that the menu item "?" opens; created after the window.
  void SetAboutBox(TAboutBox *box) { FAboutBox = box; }

  TIsland &Island() { return FIsland; }
  const TIsland &Island() const { return FIsland; }

  // What the window says to a screen reader beyond the control in focus.
  const TAnnouncer &Announcer() const { return FAnnouncer; }

  // Whether the player has asked to leave; the program ends as soon as
  // control is back in the event loop.
  bool TerminationRequested() const { return FTerminating; }

  // Writes the whole game into the window: every number, which pairs of
  // label and field are shown, which buttons are enabled, and the diary.
  void ShowState();

  // Starts a new game: fresh island, hut and plain clothes, welcome message.
  void NewGame();

  // The handlers of the window and its controls.
  void FormCreate();                // the window's creation
  void BitBtnClick(TAction action); // every task button, through the action table
  void rbUpDate();                  // all six radio buttons
  void N2Click();                   // "Новая игра"
  void N3Click();                   // "Отменить ход..."
  void N5Click();                   // "Выход"
  void About();                     // "?"

  // The answers to the island's hooks.
  void Die(TDeathCause cause);
  void Win();
  // Asks where to save the diary and writes it there; a failure is told to
  // the player.
  enum TSaveOutcome { soSaved, soCancelled, soFailed };
  TSaveOutcome SaveDiary();

protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // The constructor's steps, in the order it takes them.
  void UseRealDialogsUnlessGiven();
  void CreateControls();
  void StyleControls();
  void ShowDiaryInList();
  void ColourBackground();
  void FitLabelsToText();
  void LetClicksThroughBevels();
  void CaptionStatusFields();
  void NameMenuSeparator();
  void FixWindowSize();
  void ConnectTaskButtons();
  void ConnectRadioButtons();
  void TrackFocus();
  void ConnectMenuItems();
  void HookIsland();

  void Info(const QString &text);
  bool Question(const QString &text);
  // Runs one dialog, then gives the focus back to the control that had it.
  template <class TDialog> auto KeepingFocus(TDialog dialog);
  QPointer<QWidget> FocusBeforeDialog() const;
  void FocusAfterDialog(const QPointer<QWidget> &control);
  static bool TakesFocus(const QWidget *widget);
  void RequestTermination();
  void ShowDiary();
  // The status fields as the panel shows them now.
  TPanelReading ReadPanel() const;

  std::unique_ptr<Ui::TMainForm> ui;
  std::unique_ptr<TDialogs> FOwnDialogs;
  TDialogs *FDialogs;
  TIsland FIsland;
  // The rows of the diary list, read from the island's diary.
  std::unique_ptr<TDiaryModel> FDiaryRows;
  TAboutBox *FAboutBox = nullptr;
  std::vector<std::pair<QPushButton *, TAction>> FTaskButtons;
  // Every status field with its label's words, in the panel's reading order.
  std::vector<std::pair<QLineEdit *, QString>> FStatusFields;
  QString FLastSavePath;
  // The last of the window's controls to have had the focus.
  QPointer<QWidget> FLastFocus;
  bool FTerminating = false;
  // Whether the day being played ended in a death or a win.
  bool FDayOutcome = false;
  TScreenCentre FCentre{*this};
  TAnnouncer FAnnouncer{*this};
};
