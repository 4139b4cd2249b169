// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The diary as the rows of a list.
#pragma once

#include "Diary.h"

#include <QAbstractListModel>

#include <cstdint>

// One row for each line of the diary, read from the diary itself when a view
// asks for it: the lines are kept once, in the diary, however long the game.
// The diary does not announce its changes; Refresh() brings the rows up to
// date after them.
class TDiaryModel : public QAbstractListModel {
  Q_OBJECT

public:
  explicit TDiaryModel(const TDiary &diary, QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

  // A diary that has grown adds rows for its new lines; a diary that has been
  // reset since (a new game) replaces all of them.
  void Refresh();

private:
  int DiaryRows() const;

  const TDiary &FDiary;
  int FRows = 0;
  std::uint64_t FGeneration = 0;
};
