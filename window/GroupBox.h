// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The group boxes of the game's window.
#pragma once

#include "Pictures.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPixmap>
#include <QProxyStyle>

#include <memory>
#include <vector>

class QStyleOptionGroupBox;

// A group box repaints beneath every child that changes, a number field or a
// pressed button, since the children are not opaque. Painting its caption
// means laying out the caption's text each time; most of these repaints lie
// well below the caption, so the caption is drawn only when the region to
// paint reaches it. What ends up on the screen is the same.
class TGroupBox : public QGroupBox {
  Q_OBJECT

public:
  explicit TGroupBox(QWidget *parent = nullptr);

protected:
  void paintEvent(QPaintEvent *event) override;
};

// The style for the window's group boxes: the application's own style, which
// puts a box's frame where the game's window has it and remembers where it
// puts the box's other parts.
//
// The frame lies below the caption, as the window was drawn: its top is as
// far below the box's top as the caption's line or a check box is high,
// whichever is higher, and 3 pixels more; a box with neither caption nor check
// box has its frame 3 pixels below its top. The style answers that place
// itself and draws the frame in it, so the frame stays there whatever the
// style it stands on would choose: styles differ there from one Qt release to
// the next (Qt 6.8's Fusion style puts it 3 pixels higher than 6.4's for the
// window's font). With the Fusion style below it, the frame is Fusion's own
// picture; with any other, that style's frame, drawn in the same place.
//
// Fusion's frame picture is stretched to each frame in nine pieces, its
// corners drawn as they are and its edges and inside stretched between them.
// The corners and edges are drawn once for each size of frame and kept, as
// four pictures: the top and the bottom edge with their corners, and the two
// sides between them; from the second time a frame of that size is painted,
// for what is painted once only, as the window first shows, needs no
// pictures. The inside, a single shade stretched over the whole box, is drawn
// from the picture every time: kept, it would take as much memory as the box
// has pixels.
//
// To draw a box the style works out where its caption and check box go,
// laying out the caption's text for each of them, every time; the same box
// asks the same questions day after day. Given the same box and the same
// option, the answer is the same.
class TGroupBoxStyle : public QProxyStyle {
  Q_OBJECT

public:
  // A new instance of the application's style to stand on, or none where
  // that style cannot be made again.
  static std::unique_ptr<TGroupBoxStyle> ForApplication();

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                       const QWidget *widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                          QPainter *painter, const QWidget *widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;

private:
  explicit TGroupBoxStyle(QStyle *base);

  QRect FramePlace(const QStyleOptionGroupBox &box, const QWidget *widget) const;

  struct TFrameKey {
    QSize Size;
    qreal Scale;
    int Hints; // the painter's render hints
    bool operator==(const TFrameKey &) const = default;
  };
  struct TFrameEdges {
    QPixmap Top, Bottom, Left, Right;
  };
  void DrawFrame(QPainter *painter, const QRect &rect) const;
  TFrameEdges FrameEdges(const QPainter &like, QSize size, qreal scale) const;

  // The Fusion style's picture of a group box frame, stretched to each frame
  // between its corners; null over any other style.
  QPixmap FFramePicture;
  mutable TPictureCache<TFrameKey, TFrameEdges> FFrames{32};

  struct TPlace {
    const QWidget *Widget;
    SubControl Part;
    QRect Rect;
    QString Text;
    QFontMetrics Metrics;
    int Alignment, Features, SubControls, LineWidth, MidLineWidth, State;
    Qt::LayoutDirection Direction;
    QRect Place;
  };
  mutable std::vector<TPlace> FPlaces;
};
