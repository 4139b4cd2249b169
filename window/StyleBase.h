// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game's own styles stand on: each is a proxy over a fresh instance
// of the application's style, so that the application's style itself, which
// the message boxes and the save dialog use, stays as it is.
#pragma once

#include <QObject>
#include <QStyle>

#include <memory>

// A new instance of the application's style, or null where that style cannot
// be made again.
QStyle *NewApplicationStyle();

// Whether a style is Fusion, the one whose pictures the game's styles draw.
bool IsFusion(const QStyle &style);

// Hands a style to the object that deletes it (the window whose controls use
// it) and returns it, or null when there is none.
template <class TStyle> TStyle *OwnedBy(std::unique_ptr<TStyle> style, QObject *owner) {
  if (style)
    style->setParent(owner);
  return style.release();
}
