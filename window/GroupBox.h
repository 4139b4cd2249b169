// The group boxes of the game's window.
#pragma once

#include <QFontMetrics>
#include <QGroupBox>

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

private:
  // Where the style puts the caption, worked out again only when something
  // it depends on has changed.
  QRect CaptionRect(const QStyleOptionGroupBox &option);

  struct TCaption {
    const QStyle *Style = nullptr;
    QRect Rect, Caption;
    QString Text;
    QFontMetrics Metrics{QFont()};
    int Alignment = 0, Features = 0, SubControls = 0;
    Qt::LayoutDirection Direction = Qt::LeftToRight;
  };
  TCaption FCaption;
};
