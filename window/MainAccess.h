// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as a screen reader finds it: what it is told after each
// day, and what its review of the window reads.
#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QWidget;

// Gives the main window's controls the accessible objects that a screen
// reader's review of the window reads cleanly:
// - the bevels, which only draw lines, and a control without room (the diary
//   list) are not among the objects at all;
// - a radio group's name is said once, as the focus enters the group: its
//   buttons are not labelled by the group box as well;
// - a label stands on the row of the field it names, so that a review line
//   by line reads each label with its own field; the day and the boat, whose
//   fields have no label, have their group's caption standing there.
// Once per program; windows other than the main window keep Qt's own.
void InstallMainWindowAccess();

// One status field as the panel shows it.
struct TFieldReading {
  QString Caption; // the words of its label
  bool Shown;
  QString Text;
};
// Every status field, in the panel's reading order: the day first.
using TPanelReading = std::vector<TFieldReading>;

// What is said after a day: every field that came into view, vanished or
// shows another number, by its label's words and the number it shows now, in
// reading order; the day, whose number every day changes, first. "День 3,
// Запасов воды 3, Колодец рыть еще 4".
QString DayNews(const TPanelReading &before, const TPanelReading &after);

// Says a message to the screen reader without moving the focus. Qt 6.8 has an
// announcement for that; before it, a notification appears in the window,
// which screen readers read as it appears. The notification is no control:
// nothing on the screen, no stop in any review.
class TAnnouncer : public QObject {
  Q_OBJECT

public:
  explicit TAnnouncer(QWidget &window);

  void Say(const QString &message);
  // The last message said, which the notification reads.
  const QString &Message() const { return FMessage; }
  QWidget &Window() const { return FWindow; }

signals:
  // Each message as it is said.
  void Said(const QString &message);

private:
  QWidget &FWindow;
  QString FMessage;
};
