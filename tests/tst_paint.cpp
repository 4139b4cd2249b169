// How the main window paints: the group boxes' frames, drawn from their kept
// edges, are Fusion's frame picture stretched.
#include "GroupBox.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QTest>
#include <qdrawutil.h>

#include <functional>
#include <memory>

namespace {

// How many pixels differ, with a line on where when any do.
int Differing(const QImage &seen, const QImage &expected) {
  if (seen.size() != expected.size())
    return seen.width() * seen.height();
  const QImage a = seen.convertToFormat(QImage::Format_RGB32);
  const QImage b = expected.convertToFormat(QImage::Format_RGB32);
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        if (!differing)
          qInfo("first differing pixel at %d, %d: %08x, not %08x", x, y, a.pixel(x, y),
                b.pixel(x, y));
        ++differing;
      }
  return differing;
}

} // namespace

class TPaintTest : public QObject {
  Q_OBJECT

private slots:
  // The frame of a group box, drawn by the window's group box style the
  // first time and from its kept edges after, is Fusion's frame picture
  // stretched to the frame, at every size and screen scale.
  void groupBoxFrameIsFusionsPictureStretched_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scale");
    for (const QSize size : {QSize(13, 13), QSize(57, 30), QSize(185, 172), QSize(630, 263)})
      for (const int scale : {1, 2})
        QTest::addRow("%d x %d at scale %d", size.width(), size.height(), scale) << size << scale;
  }
  void groupBoxFrameIsFusionsPictureStretched() {
    QFETCH(QSize, size);
    QFETCH(int, scale);
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive))
      QSKIP("the frame is Fusion's picture only over the Fusion style");
    const std::unique_ptr<TGroupBoxStyle> style = TGroupBoxStyle::ForApplication();
    QVERIFY(style);
    const auto drawn = [&](const std::function<void(QPainter &, const QRect &)> &draw) {
      QImage image(size * scale + QSize(6, 6), QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(scale);
      image.fill(QColor(239, 239, 239));
      QPainter painter(&image);
      draw(painter, QRect(QPoint(1, 2), size));
      return image;
    };
    const QImage expected = drawn([](QPainter &painter, const QRect &rect) {
      const QPixmap picture(
          QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
      qDrawBorderPixmap(&painter, rect, QMargins(6, 6, 6, 6), picture);
    });
    for (int time = 1; time <= 3; ++time) {
      const QImage frame = drawn([&](QPainter &painter, const QRect &rect) {
        QStyleOptionFrame option;
        option.rect = rect;
        style->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, nullptr);
      });
      QVERIFY2(Differing(frame, expected) == 0, qPrintable(QString::number(time)));
    }
  }
};

QTEST_MAIN(TPaintTest)
#include "tst_paint.moc"
