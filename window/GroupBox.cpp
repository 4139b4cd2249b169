// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The group boxes of the game's window.
#include "GroupBox.h"

#include "StyleBase.h"

#include <QPaintEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

TGroupBox::TGroupBox(QWidget *parent) : QGroupBox(parent) {}

void TGroupBox::paintEvent(QPaintEvent *event) {
  QStylePainter painter(this);
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  // A pixel or two of room around the caption for the edges of its glyphs.
  const QRect caption =
      style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
  if (!event->region().intersects(caption.adjusted(-2, -2, 2, 2)))
    option.subControls &= ~QStyle::SC_GroupBoxLabel;
  painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

namespace {

// Where the Fusion style keeps its picture of a group box frame, and how much
// of each edge is the picture's corner, drawn as it is.
const QString FusionFramePicture =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr QMargins FramePictureCorners(6, 6, 6, 6);

// Room between the caption's line and the frame's top.
constexpr int FrameBelowCaption = 3;

} // namespace

TGroupBoxStyle::TGroupBoxStyle(QStyle *base) : QProxyStyle(base) {
  if (IsFusion(*base))
    FFramePicture = QPixmap(FusionFramePicture);
}

std::unique_ptr<TGroupBoxStyle> TGroupBoxStyle::ForApplication() {
  QStyle *base = NewApplicationStyle();
  return base ? std::unique_ptr<TGroupBoxStyle>(new TGroupBoxStyle(base)) : nullptr;
}

QRect TGroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                     SubControl part, const QWidget *widget) const {
  const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
  if (control != CC_GroupBox || !box)
    return QProxyStyle::subControlRect(control, option, part, widget);
  if (part == SC_GroupBoxFrame)
    return FramePlace(*box, widget);
  for (const TPlace &p : FPlaces)
    if (p.Widget == widget && p.Part == part && p.Rect == box->rect && p.Text == box->text &&
        p.Metrics == box->fontMetrics && p.Alignment == int(box->textAlignment) &&
        p.Features == int(box->features) && p.SubControls == int(box->subControls) &&
        p.LineWidth == box->lineWidth && p.MidLineWidth == box->midLineWidth &&
        p.State == int(box->state) && p.Direction == box->direction)
      return p.Place;
  // A handful of boxes, each asking about a few parts: the list stays short,
  // unless boxes keep changing, and then it starts again.
  if (FPlaces.size() >= 128)
    FPlaces.clear();
  const QRect place = QProxyStyle::subControlRect(control, option, part, widget);
  FPlaces.push_back({widget, part, box->rect, box->text, box->fontMetrics, int(box->textAlignment),
                     int(box->features), int(box->subControls), box->lineWidth, box->midLineWidth,
                     int(box->state), box->direction, place});
  return place;
}

QRect TGroupBoxStyle::FramePlace(const QStyleOptionGroupBox &box, const QWidget *widget) const {
  int top = FrameBelowCaption;
  if (!box.text.isEmpty() || (box.subControls & SC_GroupBoxCheckBox))
    top += std::max(box.fontMetrics.height(),
                    proxy()->pixelMetric(PM_ExclusiveIndicatorHeight, &box, widget));
  return box.rect.adjusted(0, top, 0, 0);
}

// The frame is drawn here, in its place; the style below draws the caption
// and the check box, as it would without the frame.
void TGroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                        QPainter *painter, const QWidget *widget) const {
  const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
  if (control != CC_GroupBox || !box || !(box->subControls & SC_GroupBoxFrame)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  QStyleOptionFrame frame;
  frame.QStyleOption::operator=(*box);
  frame.features = box->features;
  frame.lineWidth = box->lineWidth;
  frame.midLineWidth = box->midLineWidth;
  frame.rect = proxy()->subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
  proxy()->drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
  QStyleOptionGroupBox rest = *box;
  rest.subControls &= ~SC_GroupBoxFrame;
  QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

// A frame fills the rectangle it is given. The Fusion style itself does not
// always: Qt 6.4's lowers its picture within that rectangle by the caption's
// height, and Qt 6.8's fills it. Drawn here, the picture fills it on both.
void TGroupBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const {
  if (element == PE_FrameGroupBox && !FFramePicture.isNull())
    DrawFrame(painter, option->rect);
  else
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Drawn whole the first time a box of its size is painted, and where the kept
// edges would not land on whole pixels: at a scale between whole numbers, or
// under a transformation.
void TGroupBoxStyle::DrawFrame(QPainter *painter, const QRect &rect) const {
  const QMargins &corners = FramePictureCorners;
  const QRect inside = rect.marginsRemoved(corners);
  const qreal scale = WholePixelScale(*painter, rect);
  if (scale <= 0 || scale != std::round(scale) || inside.isEmpty()) {
    qDrawBorderPixmap(painter, rect, corners, FFramePicture);
    return;
  }
  const std::optional<TFrameEdges> edges =
      FFrames.Kept({rect.size(), scale, int(painter->renderHints())},
                   [&] { return FrameEdges(*painter, rect.size(), scale); });
  if (!edges) {
    qDrawBorderPixmap(painter, rect, corners, FFramePicture);
    return;
  }
  const QPoint at = rect.topLeft();
  painter->drawPixmap(at, edges->Top);
  painter->drawPixmap(at + QPoint(0, rect.height() - corners.bottom()), edges->Bottom);
  painter->drawPixmap(at + QPoint(0, corners.top()), edges->Left);
  painter->drawPixmap(at + QPoint(rect.width() - corners.right(), corners.top()), edges->Right);
  // The inside alone: the picture's corners and edges are given no room.
  qDrawBorderPixmap(painter, inside, QMargins(), FFramePicture, FFramePicture.rect(), corners);
}

// Each piece is the whole frame drawn as `like` would draw it, seen through
// the piece's place.
TGroupBoxStyle::TFrameEdges TGroupBoxStyle::FrameEdges(const QPainter &like, QSize size,
                                                       qreal scale) const {
  const QMargins &corners = FramePictureCorners;
  const auto piece = [&](const QRect &place) {
    QPixmap picture(place.size() * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(like.renderHints());
    painter.translate(-place.topLeft());
    qDrawBorderPixmap(&painter, QRect(QPoint(), size), corners, FFramePicture);
    return picture;
  };
  const int width = size.width(), height = size.height();
  const int between = height - corners.top() - corners.bottom();
  return {piece({0, 0, width, corners.top()}),
          piece({0, height - corners.bottom(), width, corners.bottom()}),
          piece({0, corners.top(), corners.left(), between}),
          piece({width - corners.right(), corners.top(), corners.right(), between})};
}
