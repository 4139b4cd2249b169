// The group boxes of the game's window.
#pragma once

#include <QFontMetrics>
#include <QGroupBox>
#include <QProxyStyle>

#include <memory>
#include <vector>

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
// remembers where it puts a group box's parts. To draw a box the style works
// out where its frame, caption and check box go, laying out the caption's text
// for each of them, every time; the same box asks the same questions day
// after day. Given the same box and the same option, the answer is the same.
class TGroupBoxStyle : public QProxyStyle {
  Q_OBJECT

public:
  // A new instance of the application's style to stand on, or none where
  // that style cannot be made again.
  static std::unique_ptr<TGroupBoxStyle> ForApplication();

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                       const QWidget *widget) const override;

private:
  explicit TGroupBoxStyle(QStyle *base);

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
