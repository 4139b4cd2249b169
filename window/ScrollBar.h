// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scroll bars of the game's windows.
#pragma once

#include <QProxyStyle>

#include <memory>

// The style for the game's scroll bars: the application's own style, with
// the scroll bar drawn as the game's pictures show it. Over the Fusion style
// that is Fusion's scroll bar as Qt 6.4 drew it, which Qt 6.8 draws
// differently in the same places: its buttons framed on every side, their
// arrows placed in a smaller square, the handle's outline narrower, the
// groove's faint edge drawn to its very end. Where a part goes is left to the
// style below, which puts every part in the same place on both releases;
// over any other style, the scroll bar is that style's own.
class TScrollBarStyle : public QProxyStyle {
  Q_OBJECT

public:
  // A new instance of the application's style to stand on, or none where
  // that style cannot be made again.
  static std::unique_ptr<TScrollBarStyle> ForApplication();

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                          QPainter *painter, const QWidget *widget) const override;

private:
  explicit TScrollBarStyle(QStyle *base);

  // Whether the style below is Fusion, whose scroll bar this style draws.
  bool FOverFusion;
};
