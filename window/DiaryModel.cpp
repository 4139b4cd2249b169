// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The diary as the rows of a list.
#include "DiaryModel.h"

#include <algorithm>
#include <limits>

TDiaryModel::TDiaryModel(const TDiary &diary, QObject *parent)
    : QAbstractListModel(parent), FDiary(diary), FRows(DiaryRows()),
      FGeneration(diary.Generation()) {}

// A list counts its rows in an int; a diary longer than that (a game of a
// billion days) shows its first lines only.
int TDiaryModel::DiaryRows() const {
  return int(std::min<qsizetype>(FDiary.Count(), std::numeric_limits<int>::max()));
}

int TDiaryModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : FRows;
}

QVariant TDiaryModel::data(const QModelIndex &index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.model() != this || index.row() >= FRows)
    return {};
  return FDiary.Line(index.row());
}

// The lines are there to be read, never picked: the list takes no focus, and
// a line that could be selected would tell a screen reader that it takes the
// focus too.
Qt::ItemFlags TDiaryModel::flags(const QModelIndex &index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

void TDiaryModel::Refresh() {
  const int rows = DiaryRows();
  if (FDiary.Generation() != FGeneration || rows < FRows) {
    beginResetModel();
    FRows = rows;
    FGeneration = FDiary.Generation();
    endResetModel();
  } else if (rows > FRows) {
    beginInsertRows({}, FRows, rows - 1);
    FRows = rows;
    endInsertRows();
  }
}
