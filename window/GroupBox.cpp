// The group boxes of the game's window.
#include "GroupBox.h"

#include <QPaintEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

TGroupBox::TGroupBox(QWidget *parent) : QGroupBox(parent) {}

QRect TGroupBox::CaptionRect(const QStyleOptionGroupBox &option) {
  TCaption &c = FCaption;
  if (c.Style != style() || c.Rect != option.rect || c.Text != option.text ||
      c.Metrics != option.fontMetrics || c.Alignment != int(option.textAlignment) ||
      c.Features != int(option.features) || c.SubControls != int(option.subControls) ||
      c.Direction != option.direction) {
    c.Style = style();
    c.Rect = option.rect;
    c.Text = option.text;
    c.Metrics = option.fontMetrics;
    c.Alignment = int(option.textAlignment);
    c.Features = int(option.features);
    c.SubControls = int(option.subControls);
    c.Direction = option.direction;
    c.Caption =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
  }
  return c.Caption;
}

void TGroupBox::paintEvent(QPaintEvent *event) {
  QStylePainter painter(this);
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  // A pixel or two of room around the caption for the edges of its glyphs.
  if (!event->region().intersects(CaptionRect(option).adjusted(-2, -2, 2, 2)))
    option.subControls &= ~QStyle::SC_GroupBoxLabel;
  painter.drawComplexControl(QStyle::CC_GroupBox, option);
}
