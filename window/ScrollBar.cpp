// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scroll bars of the game's windows.
#include "ScrollBar.h"

#include "StyleBase.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// The colours of the Fusion style, worked out from the palette as Fusion
// does.

// The frame's lines: the window's colour, darker.
QColor Outline(const QPalette &palette) {
  if (palette.window().style() == Qt::TexturePattern)
    return QColor(0, 0, 0, 160);
  return palette.window().color().darker(140);
}

// A button's face: the palette's button colour a little lighter, the more so
// the darker it is, and less saturated.
QColor ButtonFace(const QPalette &palette) {
  QColor colour = palette.button().color();
  const int grey = qGray(colour.rgb());
  colour = colour.lighter(100 + std::max(1, (180 - grey) / 6));
  colour.setHsv(colour.hue(), int(colour.saturation() * 0.75), colour.value());
  return colour;
}

// `share` percent of one colour and the rest of the other, channel by channel.
QColor Mixed(const QColor &one, const QColor &other, int share) {
  QColor mixed = one;
  mixed.setRed(one.red() * share / 100 + other.red() * (100 - share) / 100);
  mixed.setGreen(one.green() * share / 100 + other.green() * (100 - share) / 100);
  mixed.setBlue(one.blue() * share / 100 + other.blue() * (100 - share) / 100);
  return mixed;
}

// A faint light line just inside a button's or the handle's edge.
const QColor InnerLight(255, 255, 255, 30);

} // namespace

TScrollBarStyle::TScrollBarStyle(QStyle *base) : QProxyStyle(base), FOverFusion(IsFusion(*base)) {}

std::unique_ptr<TScrollBarStyle> TScrollBarStyle::ForApplication() {
  QStyle *base = NewApplicationStyle();
  return base ? std::unique_ptr<TScrollBarStyle>(new TScrollBarStyle(base)) : nullptr;
}

// The groove, then the handle over it, then the two buttons with their
// arrows. A scroll bar that shows only while it is used (a transient one) is
// the style's own.
void TScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                         QPainter *painter, const QWidget *widget) const {
  const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
  if (control != CC_ScrollBar || !bar || !FOverFusion ||
      proxy()->styleHint(SH_ScrollBar_Transient, option, widget)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  painter->save();
  const bool horizontal = bar->orientation == Qt::Horizontal;
  const bool sunken = bar->state & State_Sunken;
  const QRect subLine = proxy()->subControlRect(control, bar, SC_ScrollBarSubLine, widget);
  const QRect addLine = proxy()->subControlRect(control, bar, SC_ScrollBarAddLine, widget);
  const QRect slider = proxy()->subControlRect(control, bar, SC_ScrollBarSlider, widget);
  const QRect groove = proxy()->subControlRect(control, bar, SC_ScrollBarGroove, widget);
  const QRect &rect = bar->rect;

  const QColor face = ButtonFace(bar->palette);
  const QColor lightFace = face.lighter(118);
  QColor outline = Outline(bar->palette);
  outline.setAlpha(180);

  // Across the bar: from left to right on a vertical one, from top to bottom
  // on a horizontal one.
  const auto across = [horizontal](const QRect &r) {
    return horizontal ? QLinearGradient(r.center().x(), r.top(), r.center().x(), r.bottom())
                      : QLinearGradient(r.left(), r.center().y(), r.right(), r.center().y());
  };

  if (bar->subControls & SC_ScrollBarGroove) {
    QLinearGradient shade = across(rect);
    shade.setColorAt(0, face.darker(107));
    shade.setColorAt(0.1, face.darker(105));
    shade.setColorAt(0.9, face.darker(105));
    shade.setColorAt(1, face.darker(107));
    painter->save();
    painter->fillRect(rect, shade);
    painter->setPen(outline);
    if (horizontal)
      painter->drawLine(rect.topLeft(), rect.topRight());
    else
      painter->drawLine(rect.topLeft(), rect.bottomLeft());
    // A faint edge along the groove, whose far end the clip leaves out.
    QColor faint = outline;
    faint.setAlpha(40);
    painter->setPen(faint);
    painter->setBrush(Qt::NoBrush);
    painter->setClipRect(groove.adjusted(1, 0, -1, -3));
    painter->drawRect(groove.adjusted(1, 0, -1, -1));
    painter->restore();
  }

  QLinearGradient plain = across(slider);
  QLinearGradient lit = plain;
  plain.setColorAt(0, face.lighter(108));
  plain.setColorAt(1, face);
  lit.setColorAt(0, lightFace.darker(102));
  lit.setColorAt(1, face.lighter(102));
  const QColor pressed = Mixed(lightFace, face, 40);

  const bool onSlider = bar->activeSubControls & SC_ScrollBarSlider;
  if (bar->subControls & SC_ScrollBarSlider) {
    painter->setPen(outline);
    if (sunken && onSlider)
      painter->setBrush(pressed);
    else if ((bar->state & State_MouseOver) && onSlider)
      painter->setBrush(lit);
    else
      painter->setBrush(plain);
    painter->drawRect(slider.adjusted(horizontal ? -1 : 0, horizontal ? 0 : -1, horizontal ? 0 : 1,
                                      horizontal ? 1 : 0));
    // Over the same fill.
    painter->setPen(InnerLight);
    painter->drawRect(slider.adjusted(horizontal ? 0 : 1, horizontal ? 1 : 0, -1, -1));
  }

  // The line between a button and the rest of the bar runs as long as the
  // handle is thick.
  QRect edge = slider;
  const QStyleOption arrowOption = *bar;
  const auto arrow = [&](PrimitiveElement element, const QRect &place) {
    QStyleOption where = arrowOption;
    where.rect = place;
    proxy()->drawPrimitive(element, &where, painter, widget);
  };
  const bool leftToRight = bar->direction == Qt::LeftToRight;
  const bool acrossHorizontally = bar->state & State_Horizontal;

  if (bar->subControls & SC_ScrollBarSubLine) {
    const bool on = bar->activeSubControls & SC_ScrollBarSubLine;
    if (on && sunken)
      painter->setBrush(face);
    else if (on)
      painter->setBrush(lit);
    else
      painter->setBrush(plain);
    painter->setPen(Qt::NoPen);
    painter->drawRect(subLine.adjusted(horizontal ? 0 : 1, horizontal ? 1 : 0, 0, 0));
    painter->setPen(outline);
    if (acrossHorizontally && !leftToRight) {
      edge.setLeft(subLine.left());
      painter->drawLine(edge.topLeft(), edge.bottomLeft());
    } else if (acrossHorizontally) {
      edge.setRight(subLine.right());
      painter->drawLine(edge.topRight(), edge.bottomRight());
    } else {
      edge.setBottom(subLine.bottom());
      painter->drawLine(edge.bottomLeft(), edge.bottomRight());
    }
    const QRect inside = subLine.adjusted(horizontal ? 0 : 1, horizontal ? 1 : 0,
                                          horizontal ? -2 : -1, horizontal ? -1 : -2);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(InnerLight);
    painter->drawRect(inside);
    arrow(!acrossHorizontally ? PE_IndicatorArrowUp
          : leftToRight       ? PE_IndicatorArrowLeft
                              : PE_IndicatorArrowRight,
          inside);
  }

  if (bar->subControls & SC_ScrollBarAddLine) {
    const bool on = bar->activeSubControls & SC_ScrollBarAddLine;
    if (on && sunken)
      painter->setBrush(face);
    else if (on)
      painter->setBrush(pressed);
    else
      painter->setBrush(plain);
    painter->setPen(Qt::NoPen);
    painter->drawRect(addLine.adjusted(horizontal ? 0 : 1, horizontal ? 1 : 0, 0, 0));
    painter->setPen(outline);
    if (acrossHorizontally && leftToRight) {
      edge.setLeft(addLine.left());
      painter->drawLine(edge.topLeft(), edge.bottomLeft());
    } else if (acrossHorizontally) {
      edge.setRight(addLine.right());
      painter->drawLine(edge.topRight(), edge.bottomRight());
    } else {
      edge.setTop(addLine.top());
      painter->drawLine(edge.topLeft(), edge.topRight());
    }
    const QRect inside = addLine.adjusted(1, 1, -1, -1);
    painter->setPen(InnerLight);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(inside);
    arrow(!acrossHorizontally ? PE_IndicatorArrowDown
          : leftToRight       ? PE_IndicatorArrowRight
                              : PE_IndicatorArrowLeft,
          inside);
  }
  painter->restore();
}
