// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's list of the diary's lines.
#include "DiaryList.h"

TDiaryList::TDiaryList(QWidget *parent) : QListView(parent) {}

bool TDiaryList::HasRoom() const {
  return !viewport()->rect().isEmpty();
}

void TDiaryList::doItemsLayout() {
  if (HasRoom() || hasFocus()) {
    FLayoutSkipped = false;
    QListView::doItemsLayout();
    return;
  }
  // Only the item view's part: it ends the pending layout and sets the
  // scroll bars for a list without room, leaving the rows alone.
  FLayoutSkipped = true;
  QAbstractItemView::doItemsLayout();
}

void TDiaryList::resizeEvent(QResizeEvent *event) {
  QListView::resizeEvent(event);
  if (FLayoutSkipped && HasRoom())
    scheduleDelayedItemsLayout();
}

void TDiaryList::focusInEvent(QFocusEvent *event) {
  if (FLayoutSkipped)
    doItemsLayout();
  QListView::focusInEvent(event);
}
