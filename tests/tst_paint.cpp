// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the main window paints: its number fields and task buttons paint their
// whole area from the pictures their style keeps, pixel for pixel as the
// application's style draws such a control over what lies behind it, in
// every state and after any change of it; a changed number repaints its
// field alone, and a click nothing at once, the button and the day's changes
// together right after; the group boxes' frames, drawn from their kept edges,
// are Fusion's frame picture stretched.
#include "GroupBox.h"
#include "IslandFields.h"
#include "Main.h"
#include "StyleBase.h"
#include "WindowGame.h"

#include <QApplication>
#include <QBackingStore>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>
#include <qdrawutil.h>

#include <functional>
#include <memory>

namespace {

// Runs the event loop until it has nothing more to do.
void Settle() {
  for (int round = 0; round < 10; ++round)
    QCoreApplication::processEvents();
}

// A game whose window has been painted and has settled: the controls that
// paint their whole area do from now on.
struct TPaintedGame : TGame {
  TPaintedGame() {
    Form.activateWindow();
    if (!QTest::qWaitForWindowActive(&Form))
      qFatal("the window does not come up");
    Settle();
  }
};

// The names of the widgets painted, one for each paint event, in order.
class TPaintLog : public QObject {
public:
  TPaintLog() { qApp->installEventFilter(this); }
  ~TPaintLog() override { qApp->removeEventFilter(this); }
  QStringList Painted;

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint)
      Painted << watched->objectName();
    return false;
  }
};

// What the window shows at the place of `control`, painted into a picture:
// its parent there, with every child.
QImage Seen(QWidget *control) {
  return control->parentWidget()->grab(control->geometry()).toImage();
}

// What the window shows on the screen at the place of `control`: what was
// painted last into its backing store, not what would be painted now. Read
// from the store itself, an image on the offscreen platform, in the screen's
// pixels.
QImage OnScreen(QWidget *control) {
  QWidget *window = control->window();
  QPaintDevice *store = window->backingStore()->paintDevice();
  if (store->devType() != QInternal::Image)
    qFatal("the window's backing store is no image");
  const auto *screen = static_cast<const QImage *>(store);
  const qreal scale = screen->devicePixelRatio();
  const QRect place(control->mapTo(window, QPoint()) * scale, control->size() * scale);
  QImage shown = screen->copy(place).convertToFormat(QImage::Format_RGB32);
  shown.setDevicePixelRatio(scale);
  return shown;
}

// A control of the same kind, properties and state as `control`, in its
// place on its parent, drawn by the application's own style; `control` is
// hidden while it is there.
class TTwin {
public:
  explicit TTwin(QWidget *control) : FControl(control) {
    QWidget *parent = control->parentWidget();
    if (auto *field = qobject_cast<QLineEdit *>(control)) {
      auto *twin = new QLineEdit(field->text(), parent);
      twin->setReadOnly(field->isReadOnly());
      twin->setFrame(field->hasFrame());
      twin->setAlignment(field->alignment());
      FTwin.reset(twin);
    } else {
      auto *button = qobject_cast<QPushButton *>(control);
      auto *twin = new QPushButton(button->text(), parent);
      twin->setDown(button->isDown());
      twin->setAutoDefault(button->autoDefault());
      twin->setAttribute(Qt::WA_UnderMouse, button->underMouse());
      FTwin.reset(twin);
    }
    FTwin->setObjectName(QStringLiteral("twin"));
    FTwin->setFocusPolicy(control->focusPolicy());
    FTwin->setPalette(control->palette());
    FTwin->setFont(control->font());
    FTwin->setEnabled(control->isEnabled());
    FTwin->setGeometry(control->geometry());
  }

  // The twin as the window shows it in the control's place.
  QImage Seen() {
    const bool focused = FControl->hasFocus();
    FControl->hide();
    FTwin->show();
    if (focused)
      FTwin->setFocus();
    const QImage seen = ::Seen(FTwin.get());
    FTwin->hide();
    FControl->show();
    if (focused)
      FControl->setFocus();
    return seen;
  }

private:
  QWidget *FControl;
  std::unique_ptr<QWidget> FTwin;
};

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

using TChange = std::function<void(QWidget *control)>;

} // namespace

class TPaintTest : public QObject {
  Q_OBJECT

private slots:
  // A day's change of a number: only its field repaints, not the group box,
  // the panel and the window behind it, once the field has its picture.
  void aChangedNumberRepaintsItsFieldAlone_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("by");
    QTest::newRow("day") << "Day"
                         << "Edit1" << 1;
    QTest::newRow("boat") << "BoatDaysLeft"
                          << "Edit14" << -1;
    QTest::newRow("water") << "Water"
                           << "Edit2" << 5;
    QTest::newRow("well to dig") << "WellDigDaysLeft"
                                 << "Edit7" << -1;
    QTest::newRow("food") << "Food"
                          << "Edit3" << 3;
    QTest::newRow("hunting gear") << "HuntGearDaysLeft"
                                  << "Edit11" << -1;
    QTest::newRow("clothes") << "PlainLife"
                             << "Edit5" << -1;
  }
  void aChangedNumberRepaintsItsFieldAlone() {
    QFETCH(QString, field);
    QFETCH(QString, edit);
    QFETCH(int, by);
    TPaintedGame game;
    TIsland &island = game.Form.Island();
    // The first change makes the field's picture, painting what lies behind
    // the field into it once.
    for (int day = 0; day < 4; ++day) {
      SetField(island, field, *GetField(island, field) + by);
      TPaintLog log;
      game.Form.ShowState();
      Settle();
      if (day > 0)
        QCOMPARE(log.Painted, QStringList{edit});
    }
  }

  // Each field and task button, as the window shows it, in the state it is
  // put in, is pixel for pixel what the application's style draws for such a
  // control there: first as its picture is made and then from the picture
  // kept, after the control has been painted in its state before.
  void controlsLookAsTheStyleDrawsThem_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<TChange>("change");
    const TChange none = [](QWidget *) {};
    QTest::newRow("the day as shown") << "Edit1" << none;
    QTest::newRow("water as shown") << "Edit2" << none;
    QTest::newRow("a plain field as shown") << "Edit7" << none;
    QTest::newRow("a field over the frame's top edge") << "Edit14" << none;
    QTest::newRow("a field disabled")
        << "Edit7" << TChange([](QWidget *c) { c->setEnabled(false); });
    QTest::newRow("a field wider and higher")
        << "Edit2" << TChange([](QWidget *c) { c->resize(c->width() + 6, c->height() + 3); });
    QTest::newRow("a field moved over the frame")
        << "Edit14" << TChange([](QWidget *c) { c->move(c->x() - 3, c->y() - 2); });
    QTest::newRow("a field in other colours") << "Edit3" << TChange([](QWidget *c) {
      QPalette palette = c->palette();
      palette.setColor(QPalette::Base, Qt::darkGreen);
      c->setPalette(palette);
    });
    // The field keeps its own font; the box's frame moves down.
    QTest::newRow("a field in a group box with a larger caption")
        << "Edit1" << TChange([](QWidget *c) {
             c->setFont(c->font());
             QFont font = c->parentWidget()->font();
             font.setPixelSize(17);
             c->parentWidget()->setFont(font);
           });
    QTest::newRow("a field in a group box without a caption")
        << "Edit14" << TChange([](QWidget *c) {
             qobject_cast<QGroupBox *>(c->parentWidget())->setTitle(QString());
           });
    QTest::newRow("a button as shown") << "BitBtn3" << none;
    QTest::newRow("the boat's tall button") << "BitBtn1" << none;
    QTest::newRow("a button disabled") << "BitBtn7" << none;
    QTest::newRow("a button enabled")
        << "BitBtn7" << TChange([](QWidget *c) { c->setEnabled(true); });
    QTest::newRow("a button pressed")
        << "BitBtn3" << TChange([](QWidget *c) { qobject_cast<QPushButton *>(c)->setDown(true); });
    QTest::newRow("a button with the focus from the keyboard")
        << "BitBtn3" << TChange([](QWidget *c) {
             c->window()->setAttribute(Qt::WA_KeyboardFocusChange);
             c->setFocus(Qt::TabFocusReason);
           });
    QTest::newRow("a button under the mouse")
        << "BitBtn5" << TChange([](QWidget *c) { c->setAttribute(Qt::WA_UnderMouse); });
    QTest::newRow("a button with another caption") << "BitBtn6" << TChange([](QWidget *c) {
      qobject_cast<QPushButton *>(c)->setText(QStringLiteral("Починить"));
    });
    QTest::newRow("a button narrower")
        << "BitBtn4" << TChange([](QWidget *c) { c->resize(c->width() - 20, c->height()); });
  }
  void controlsLookAsTheStyleDrawsThem() {
    QFETCH(QString, control);
    QFETCH(TChange, change);
    TPaintedGame game;
    QWidget *widget = game.Get(control);
    QVERIFY(widget->testAttribute(Qt::WA_OpaquePaintEvent));
    Seen(widget);
    Seen(widget); // the picture of the state before is kept
    change(widget);
    Settle();
    const QImage expected = TTwin(widget).Seen();
    QCOMPARE(Differing(Seen(widget), expected), 0);
    QCOMPARE(Differing(Seen(widget), expected), 0);
    widget->update();
    Settle();
    QCOMPARE(Differing(OnScreen(widget), expected), 0);
  }

  // A click paints nothing at once: the window paints the button and what
  // the day changed when the event loop runs, each once and nothing behind
  // them, and the screen shows the button pressed while it is held and
  // released after, as it looks then.
  void aClickPaintsOnceFromTheEventLoop() {
    TPaintedGame game;
    auto *button = game.Get<QPushButton>(QStringLiteral("BitBtn2")); // fetch water
    // Once with each of two buttons, pressed and released as slowly as a
    // hand does, so that both have their pictures for being pressed, having
    // the focus and losing it. The focus is then on the button pressed: its
    // press repaints nothing else.
    for (const char *name : {"BitBtn3", "BitBtn2"}) {
      QTest::mousePress(game.Get(name), Qt::LeftButton);
      Settle();
      QTest::mouseRelease(game.Get(name), Qt::LeftButton);
      Settle();
    }
    const QString day = game.Text(QStringLiteral("Edit1"));
    auto log = std::make_unique<TPaintLog>();
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(log->Painted, QStringList());
    Settle();
    QCOMPARE(log->Painted, QStringList{QStringLiteral("BitBtn2")});
    QVERIFY(button->isDown());
    const QImage pressed = OnScreen(button);
    QCOMPARE(Differing(pressed, Seen(button)), 0);

    log = std::make_unique<TPaintLog>();
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(log->Painted, QStringList());
    QCOMPARE(game.Text(QStringLiteral("Edit1")), QString::number(day.toInt() + 1));
    Settle();
    QVERIFY(!button->isDown());
    QCOMPARE(log->Painted.count(QStringLiteral("BitBtn2")), 1);
    QCOMPARE(log->Painted.count(QStringLiteral("Edit1")), 1);
    QCOMPARE(log->Painted.count(QStringLiteral("GroupBox15")), 0);
    log.reset();
    const QImage released = OnScreen(button);
    QCOMPARE(Differing(released, Seen(button)), 0);
    QVERIFY(released != pressed);
  }

  // While a button takes a key or the mouse the window's repaints at once
  // wait for the event loop; one asked for then, with nothing else to
  // repaint, is painted when the event loop runs.
  void aRepaintAtOnceWaitsAndIsNotLost() {
    TPaintedGame game;
    QWidget *field = game.Get(QStringLiteral("Edit1"));
    field->repaint(); // once, for its picture
    TPaintLog log;
    QTest::keyPress(game.Get(QStringLiteral("BitBtn2")), Qt::Key_A);
    field->repaint();
    QCOMPARE(log.Painted, QStringList());
    Settle();
    QCOMPARE(log.Painted, QStringList{QStringLiteral("Edit1")});
  }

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
    if (!IsFusion(*QApplication::style()))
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
