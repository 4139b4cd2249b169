// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number fields and task buttons of the game's window.
#pragma once

#include "Pictures.h"

#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>

#include <memory>
#include <vector>

// The style for the window's number fields (line edits) and task buttons
// (push buttons): the application's own style, under which each of them
// paints its whole area, so that when one changes it alone repaints, and not
// the group box, the panel and the window behind it.
//
// So what lies behind a control is part of its picture: its parent's own
// painting there, over the window's colour (for the window's controls, the
// group box's shade and the edges of its frame), then the line edit's panel
// or the whole button (its bevel and caption) as the style below draws it. A
// line edit then draws its text over the panel, as always. Nothing else of
// the window may lie behind such a control, and nothing else does.
//
// The picture is drawn once for each control, size and state and copied to
// the screen after: it is kept for the control's place in its parent, its
// size, the scale of the screen, its state, palette and font, the button's
// caption, and the parent's own look (its size, palette, font, enabled state
// and style, and a group box's caption, alignment and check box). Any change
// there draws it anew. A control paints whole from its second paint on: the
// first, as the window first shows, is the style's own over what the parent
// painted, as every widget's, so that what is painted once only makes no
// picture and keeps no memory.
//
// A push button repaints itself at once, on its own, as it is pressed and
// again as it is released, and only then does what the click does, each
// time a paint of the window and a copy to the screen. Here, from a button's
// press, release or change of focus until the event loop runs again, the
// window's repaints at once wait for the event loop, which paints the button
// with everything the press or the click changed a moment later: one paint
// and one copy to the screen for the whole of a day.
class TOpaqueStyle : public QProxyStyle {
  Q_OBJECT

public:
  // A new instance of the application's style to stand on, or none where
  // that style cannot be made again.
  static std::unique_ptr<TOpaqueStyle> ForApplication();

  void polish(QWidget *widget) override;
  void unpolish(QWidget *widget) override;
  using QProxyStyle::polish;
  using QProxyStyle::unpolish;

  void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
  void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                   const QWidget *widget) const override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  explicit TOpaqueStyle(QStyle *base);

  static bool PaintsWhole(const QWidget *widget);
  template <class TDraw>
  void DrawWhole(const QStyleOption &option, QPainter *painter, const QWidget &widget,
                 TDraw draw) const;
  void BecomeOpaque(QWidget *widget) const;
  void HoldRepaints(QWidget *window);
  void ReleaseRepaints();
  void Forget(QObject *widget);

  // What a picture shows, beyond its pixels.
  struct TKey {
    const QWidget *Widget;
    QRect Place; // in the parent
    qreal Scale;
    int State;
    qint64 Palette;
    int Group; // the palette's colour group
    QFont Font;
    QString Caption; // and the rest of a button's option
    int Features;
    qint64 Icon;
    // The parent behind it.
    QSize ParentSize;
    qint64 ParentPalette;
    QFont ParentFont;
    bool ParentEnabled;
    const QStyle *ParentStyle;
    int ParentDirection;
    QString ParentTitle;
    int ParentBox; // a group box's alignment, flatness and check box
    bool operator==(const TKey &) const = default;
  };
  static TKey KeyOf(const QStyleOption &option, const QPainter &painter, const QWidget &widget,
                    qreal scale);

  mutable TPictureCache<TKey, QPixmap> FPictures{256};
  // The controls to paint whole from the next paint on.
  mutable std::vector<QPointer<QWidget>> FBecomingOpaque;
  // The window whose repaints at once wait for the event loop, and whether
  // a request to repaint it is on its way.
  QPointer<QWidget> FHeldWindow;
  bool FUpdatePosted = false;
};
