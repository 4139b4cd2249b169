// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as a screen reader finds it: what it is told after each
// day, and what its review of the window reads.
#include "MainAccess.h"

#include "Main.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <cstddef>

namespace {

QString WithoutMnemonic(QString text) {
  return text.remove(QLatin1Char('&'));
}

QRect GlobalRect(const QWidget *widget) {
  return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Whether a control is one of the main window's own, for which the objects
// below stand in.
bool InMainWindow(const QWidget *widget) {
  return qobject_cast<const TMainForm *>(widget->window());
}

// A bare frame that contains nothing only draws its lines, and a control
// without room shows nothing: neither is an object to read. The rest are the
// children that Qt itself gives a widget's object.
bool Exposed(const QWidget *child) {
  static const QStringList parts = {QStringLiteral("qt_rubberband"),
                                    QStringLiteral("qt_qmainwindow_extended_splitter"),
                                    QStringLiteral("qt_spinbox_lineedit")};
  if (child->isWindow() || qobject_cast<const QFocusFrame *>(child) ||
      qobject_cast<const QMenu *>(child) || parts.contains(child->objectName()))
    return false;
  if (child->metaObject() == &QFrame::staticMetaObject && child->accessibleName().isEmpty() &&
      !child->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
    return false;
  return !child->size().isEmpty();
}

// A container whose objects are its exposed children, after any objects of
// its own that come first.
class TContainerAccess : public QAccessibleWidget {
public:
  explicit TContainerAccess(QWidget *widget, QAccessible::Role role = QAccessible::Client)
      : QAccessibleWidget(widget, role) {}

  int childCount() const override { return int(OwnChildren().size() + Children().size()); }
  QAccessibleInterface *child(int index) const override {
    const std::vector<QAccessibleInterface *> own = OwnChildren();
    if (index >= 0 && std::size_t(index) < own.size())
      return own[std::size_t(index)];
    const QList<QWidget *> children = Children();
    index -= int(own.size());
    return index >= 0 && index < children.size()
               ? QAccessible::queryAccessibleInterface(children.at(index))
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface *child) const override {
    if (!child)
      return -1;
    const std::vector<QAccessibleInterface *> own = OwnChildren();
    for (std::size_t i = 0; i < own.size(); ++i)
      if (own[i] == child)
        return int(i);
    const int index = Children().indexOf(qobject_cast<QWidget *>(child->object()));
    return index < 0 ? -1 : int(own.size()) + index;
  }

protected:
  virtual std::vector<QAccessibleInterface *> OwnChildren() const { return {}; }
  QList<QWidget *> Children() const {
    QList<QWidget *> children;
    for (QWidget *child : widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
      if (Exposed(child))
        children << child;
    return children;
  }
};

// A number field with no label of its own is named by its group's caption.
QLineEdit *UnlabelledField(const QGroupBox *box) {
  const QList<QWidget *> children =
      box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget *child : children) {
    auto *field = qobject_cast<QLineEdit *>(child);
    if (!field)
      continue;
    const bool labelled = std::any_of(children.begin(), children.end(), [field](QWidget *other) {
      const auto *label = qobject_cast<QLabel *>(other);
      return label && label->buddy() == field;
    });
    if (!labelled)
      return field;
  }
  return nullptr;
}

// The place of a label in a review: across, its own; down, its field's, as
// the row it starts. A review reads the window line by line, a line being
// what lies at one height; a label wrapped over two or three lines beside a
// field of one would otherwise stand on no line with its field, or on one
// with another group's field.
QRect OnRowOf(QRect own, const QWidget *field) {
  if (!field || field->isHidden())
    return own;
  const QRect row = GlobalRect(field);
  own.setTop(row.top());
  own.setHeight(row.height());
  return own;
}

// A group's caption as the label of the group's one unlabelled field: an
// object of the group's own, on that field's row.
class TCaptionAccess : public QAccessibleInterface {
public:
  explicit TCaptionAccess(QGroupBox *box) : FBox(box) {}

  bool isValid() const override { return FBox && UnlabelledField(FBox); }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override { return FBox ? FBox->window()->windowHandle() : nullptr; }
  QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
  relations(QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations;
    if (QLineEdit *field = FBox ? UnlabelledField(FBox) : nullptr;
        field && (match & QAccessible::Labelled))
      relations << qMakePair(QAccessible::queryAccessibleInterface(field), QAccessible::Labelled);
    return relations;
  }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *parent() const override {
    return FBox ? QAccessible::queryAccessibleInterface(FBox) : nullptr;
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && FBox ? WithoutMnemonic(FBox->title()) : QString();
  }
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override {
    if (!FBox || !FBox->isVisible())
      return QRect();
    QStyleOptionGroupBox option;
    option.initFrom(FBox);
    option.text = FBox->title();
    option.textAlignment = FBox->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect caption =
        FBox->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, FBox);
    return OnRowOf(QRect(FBox->mapToGlobal(caption.topLeft()), caption.size()),
                   UnlabelledField(FBox));
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !FBox || !FBox->isVisible();
    state.disabled = FBox && !FBox->isEnabled();
    return state;
  }

private:
  QPointer<QGroupBox> FBox;
};

// A radio group is said by its name as the focus enters it, once. Debian
// 12's screen reader (Orca 43, beside Qt 6.4) says a named panel as the focus
// enters it, and says nothing of a filler. Debian 13's (Orca 48, beside Qt
// 6.8) says a radio group by the name of the panel or filler around its
// buttons, and a panel again as the focus enters it: there a radio group is a
// filler.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr QAccessible::Role RadioGroupRole = QAccessible::Client;
#else
constexpr QAccessible::Role RadioGroupRole = QAccessible::Grouping;
#endif

// A group box: named by its caption, the label of what it holds, and for a
// group around one unlabelled field, its caption first.
class TGroupAccess : public TContainerAccess {
public:
  explicit TGroupAccess(QGroupBox *box) : TContainerAccess(box, QAccessible::Grouping) {}

  QAccessible::Role role() const override {
    return Box()->findChild<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly)
               ? RadioGroupRole
               : QAccessible::Grouping;
  }
  ~TGroupAccess() override {
    if (FCaption)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(FCaption));
  }

  QString text(QAccessible::Text t) const override {
    QString text = t == QAccessible::Name          ? widget()->accessibleName()
                   : t == QAccessible::Description ? widget()->accessibleDescription()
                                                   : QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Name)
      text = WithoutMnemonic(Box()->title());
    if (text.isEmpty() && t == QAccessible::Description)
      text = Box()->toolTip();
    return text;
  }
  QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
  relations(QAccessible::Relation match) const override {
    auto relations = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && !Box()->title().isEmpty())
      for (QWidget *child : Children())
        relations << qMakePair(QAccessible::queryAccessibleInterface(child), QAccessible::Labelled);
    return relations;
  }

protected:
  std::vector<QAccessibleInterface *> OwnChildren() const override {
    if (!UnlabelledField(Box()))
      return {};
    if (!FCaption) {
      FCaption = new TCaptionAccess(Box());
      QAccessible::registerAccessibleInterface(FCaption);
    }
    return {FCaption};
  }

private:
  QGroupBox *Box() const { return static_cast<QGroupBox *>(widget()); }

  mutable QAccessibleInterface *FCaption = nullptr;
};

// A label named by its text, the label of its buddy, on its buddy's row.
class TLabelAccess : public QAccessibleWidget {
public:
  explicit TLabelAccess(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name) {
      text = widget()->accessibleName();
      if (text.isEmpty())
        text = Label()->buddy() ? WithoutMnemonic(Label()->text()) : Label()->text();
    }
    return text;
  }
  QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
  relations(QAccessible::Relation match) const override {
    auto relations = QAccessibleWidget::relations(match);
    if (QWidget *buddy = Label()->buddy(); buddy && (match & QAccessible::Labelled))
      relations << qMakePair(QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled);
    return relations;
  }
  QRect rect() const override {
    const QRect own = QAccessibleWidget::rect();
    return own.isNull() ? own : OnRowOf(own, Label()->buddy());
  }

private:
  QLabel *Label() const { return static_cast<QLabel *>(widget()); }
};

// A radio button named by its caption. Its group box is no label of it: a
// screen reader says the group as the focus enters it, and once is enough.
class TRadioAccess : public QAccessibleWidget {
public:
  explicit TRadioAccess(QRadioButton *radio) : QAccessibleWidget(radio, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name) {
      text = widget()->accessibleName();
      if (text.isEmpty())
        text = WithoutMnemonic(Radio()->text());
    }
    return text;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Radio()->isChecked();
    state.pressed = Radio()->isDown();
    return state;
  }
  QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
  relations(QAccessible::Relation match) const override {
    auto relations = QAccessibleWidget::relations(match);
    relations.removeIf([this](const QPair<QAccessibleInterface *, QAccessible::Relation> &r) {
      return r.second == QAccessible::Label && r.first->object() == widget()->parentWidget() &&
             qobject_cast<QGroupBox *>(r.first->object());
    });
    return relations;
  }
  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled())
      names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString &action) override {
    if (action == toggleAction() || action == pressAction()) {
      if (widget()->isEnabled())
        Radio()->click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

private:
  QRadioButton *Radio() const { return static_cast<QRadioButton *>(widget()); }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The day's message as a notification of the window, read as it appears. It
// is no child of the window's: it stands nowhere and no review meets it.
class TNotificationAccess : public QAccessibleObject {
public:
  explicit TNotificationAccess(TAnnouncer *announcer) : QAccessibleObject(announcer) {}

  QWindow *window() const override { return Announcer()->Window().windowHandle(); }
  QAccessibleInterface *parent() const override {
    return QAccessible::queryAccessibleInterface(&Announcer()->Window());
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Announcer()->Message() : QString();
  }
  QRect rect() const override { return QRect(); }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

private:
  TAnnouncer *Announcer() const { return static_cast<TAnnouncer *>(object()); }
};
#endif

QAccessibleInterface *MainWindowAccess(const QString &, QObject *object) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  if (auto *announcer = qobject_cast<TAnnouncer *>(object))
    return new TNotificationAccess(announcer);
#endif
  if (!object || !object->isWidgetType())
    return nullptr;
  auto *widget = static_cast<QWidget *>(object);
  if (!InMainWindow(widget))
    return nullptr;
  if (auto *radio = qobject_cast<QRadioButton *>(widget))
    return new TRadioAccess(radio);
  if (auto *label = qobject_cast<QLabel *>(widget))
    return new TLabelAccess(label);
  if (auto *box = qobject_cast<QGroupBox *>(widget); box && !box->isCheckable())
    return new TGroupAccess(box);
  if (widget->metaObject() == &QWidget::staticMetaObject)
    return new TContainerAccess(widget);
  return nullptr;
}

} // namespace

void InstallMainWindowAccess() {
  static const bool installed = [] {
    QAccessible::installFactory(MainWindowAccess);
    return true;
  }();
  Q_UNUSED(installed);
}

QString DayNews(const TPanelReading &before, const TPanelReading &after) {
  QStringList parts;
  for (std::size_t i = 0; i < after.size(); ++i) {
    const TFieldReading &now = after[i];
    if (i >= before.size() || before[i].Shown != now.Shown ||
        (now.Shown && before[i].Text != now.Text))
      parts << now.Caption + QLatin1Char(' ') + now.Text;
  }
  return parts.join(QLatin1String(", "));
}

TAnnouncer::TAnnouncer(QWidget &window) : FWindow(window) {}

void TAnnouncer::Say(const QString &message) {
  FMessage = message;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(&FWindow, message);
#else
  QAccessibleEvent event(this, QAccessible::ObjectShow);
#endif
  QAccessible::updateAccessibility(&event);
  emit Said(message);
}
