// The group boxes of the game's window.
#include "GroupBox.h"

#include <QApplication>
#include <QPaintEvent>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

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

TGroupBoxStyle::TGroupBoxStyle(QStyle *base) : QProxyStyle(base) {}

std::unique_ptr<TGroupBoxStyle> TGroupBoxStyle::ForApplication() {
  QStyle *base = QStyleFactory::create(QApplication::style()->name());
  if (!base)
    return nullptr;
  return std::unique_ptr<TGroupBoxStyle>(new TGroupBoxStyle(base));
}

QRect TGroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                     SubControl part, const QWidget *widget) const {
  const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
  if (control != CC_GroupBox || !box)
    return QProxyStyle::subControlRect(control, option, part, widget);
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
