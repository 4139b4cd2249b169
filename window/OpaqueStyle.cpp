// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number fields and task buttons of the game's window.
#include "OpaqueStyle.h"

#include "StyleBase.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyleOption>

#include <algorithm>
#include <utility>

TOpaqueStyle::TOpaqueStyle(QStyle *base) : QProxyStyle(base) {}

std::unique_ptr<TOpaqueStyle> TOpaqueStyle::ForApplication() {
  QStyle *base = NewApplicationStyle();
  return base ? std::unique_ptr<TOpaqueStyle>(new TOpaqueStyle(base)) : nullptr;
}

bool TOpaqueStyle::PaintsWhole(const QWidget *widget) {
  return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPushButton *>(widget);
}

void TOpaqueStyle::polish(QWidget *widget) {
  QProxyStyle::polish(widget);
  if (!PaintsWhole(widget))
    return;
  if (qobject_cast<QPushButton *>(widget))
    widget->installEventFilter(this);
  connect(widget, &QObject::destroyed, this, &TOpaqueStyle::Forget, Qt::UniqueConnection);
}

void TOpaqueStyle::unpolish(QWidget *widget) {
  if (PaintsWhole(widget)) {
    widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    widget->removeEventFilter(this);
    disconnect(widget, &QObject::destroyed, this, &TOpaqueStyle::Forget);
    std::erase(FBecomingOpaque, widget);
    Forget(widget);
  }
  QProxyStyle::unpolish(widget);
}

void TOpaqueStyle::Forget(QObject *widget) {
  FPictures.Forget([widget](const TKey &key) { return key.Widget == widget; });
}

void TOpaqueStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const {
  if (element == PE_PanelLineEdit && qobject_cast<const QLineEdit *>(widget))
    DrawWhole(*option, painter, *widget, [&](QPainter *onPicture) {
      QProxyStyle::drawPrimitive(element, option, onPicture, widget);
    });
  else
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TOpaqueStyle::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const {
  if (element == CE_PushButton && qobject_cast<const QPushButton *>(widget))
    DrawWhole(*option, painter, *widget, [&](QPainter *onPicture) {
      QProxyStyle::drawControl(element, option, onPicture, widget);
    });
  else
    QProxyStyle::drawControl(element, option, painter, widget);
}

// The first paint draws the control as the style below does, over what its
// parent has painted behind it; from then on the control paints whole, from
// its pictures. A picture is drawn as `painter` would draw the control, with
// its font, pen and brush. Where it cannot be copied pixel for pixel it is
// drawn to fit, and not kept.
template <class TDraw>
void TOpaqueStyle::DrawWhole(const QStyleOption &option, QPainter *painter, const QWidget &widget,
                             TDraw draw) const {
  const QRect &rect = option.rect;
  const qreal whole = WholePixelScale(*painter, rect);
  if (!widget.testAttribute(Qt::WA_OpaquePaintEvent)) {
    draw(painter);
    if (whole > 0)
      BecomeOpaque(const_cast<QWidget *>(&widget));
    return;
  }
  const qreal scale = whole > 0 ? whole : painter->device()->devicePixelRatio();
  const auto make = [&] {
    QPixmap picture(rect.size() * scale);
    picture.setDevicePixelRatio(scale);
    // Rendering is no change to the parent: only what it paints is wanted.
    if (auto *parent = const_cast<QWidget *>(widget.parentWidget()))
      parent->render(&picture, QPoint(), QRect(widget.mapToParent(rect.topLeft()), rect.size()),
                     QWidget::DrawWindowBackground);
    else
      picture.fill(option.palette.window().color());
    QPainter onPicture(&picture);
    onPicture.setFont(painter->font());
    onPicture.setPen(painter->pen());
    onPicture.setBrush(painter->brush());
    onPicture.setBackground(painter->background());
    onPicture.setRenderHints(painter->renderHints());
    onPicture.translate(-rect.topLeft());
    draw(&onPicture);
    return picture;
  };
  if (whole > 0)
    painter->drawPixmap(rect.topLeft(),
                        FPictures.Get(KeyOf(option, *painter, widget, whole), make));
  else
    painter->drawPixmap(rect, make());
}

TOpaqueStyle::TKey TOpaqueStyle::KeyOf(const QStyleOption &option, const QPainter &painter,
                                       const QWidget &widget, qreal scale) {
  const QWidget *parent = widget.parentWidget();
  const auto *button = qstyleoption_cast<const QStyleOptionButton *>(&option);
  const auto *box = qobject_cast<const QGroupBox *>(parent);
  return {&widget,
          QRect(widget.mapToParent(option.rect.topLeft()), option.rect.size()),
          scale,
          int(option.state),
          option.palette.cacheKey(),
          int(option.palette.currentColorGroup()),
          painter.font(),
          button ? button->text : QString(),
          button ? int(button->features) : 0,
          button ? button->icon.cacheKey() : 0,
          parent ? parent->size() : QSize(),
          parent ? parent->palette().cacheKey() : 0,
          parent ? parent->font() : QFont(),
          parent && parent->isEnabled(),
          parent ? parent->style() : nullptr,
          parent ? int(parent->layoutDirection()) : 0,
          box ? box->title() : QString(),
          box ? int(box->alignment()) | box->isFlat() << 16 | box->isCheckable() << 17 |
                    box->isChecked() << 18
              : 0};
}

// The events on which a push button repaints itself at once, and those on
// which the focus moves: the button that loses it and the one that takes it
// change as a press begins, before the press reaches the button. And the
// window's repaints at once while they wait.
bool TOpaqueStyle::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  case QEvent::UpdateRequest:
    if (watched != FHeldWindow)
      break;
    if (!FUpdatePosted)
      QCoreApplication::postEvent(watched, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    FUpdatePosted = true;
    return true;
  case QEvent::MouseMove:
    if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
      break;
    [[fallthrough]];
  case QEvent::FocusIn:
  case QEvent::FocusOut:
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
    if (auto *button = qobject_cast<QPushButton *>(watched))
      HoldRepaints(button->window());
    break;
  default:
    break;
  }
  return QProxyStyle::eventFilter(watched, event);
}

// Until the event loop runs again, a repaint at once of the window is a
// request to repaint, which the event loop answers, painting whatever has
// changed by then. Painting the window into a picture is no repaint, and
// shows every control as it is.
void TOpaqueStyle::HoldRepaints(QWidget *window) {
  if (FHeldWindow == window)
    return;
  ReleaseRepaints();
  FHeldWindow = window;
  FUpdatePosted = false;
  window->installEventFilter(this);
  const auto release = [this] { ReleaseRepaints(); };
  QMetaObject::invokeMethod(this, release, Qt::QueuedConnection);
}

void TOpaqueStyle::ReleaseRepaints() {
  if (FHeldWindow)
    FHeldWindow->removeEventFilter(this);
  FHeldWindow = nullptr;
}

// Once the painting is over: what is painted behind a widget is worked out
// before it paints.
void TOpaqueStyle::BecomeOpaque(QWidget *widget) const {
  if (std::find(FBecomingOpaque.begin(), FBecomingOpaque.end(), widget) != FBecomingOpaque.end())
    return;
  if (FBecomingOpaque.empty())
    QMetaObject::invokeMethod(
        const_cast<TOpaqueStyle *>(this),
        [this] {
          for (const QPointer<QWidget> &widget : std::exchange(FBecomingOpaque, {}))
            if (widget)
              widget->setAttribute(Qt::WA_OpaquePaintEvent);
        },
        Qt::QueuedConnection);
  FBecomingOpaque.emplace_back(widget);
}
