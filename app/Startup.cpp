// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as it starts: the application set up, the main window and its About box.
#include "Startup.h"

#include "About.h"
#include "IconPictures.h"
#include "Main.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QObject>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

namespace {

// On X11, Qt writes the application's name as the class of every window's
// WM_CLASS, a Latin-1 property: the Russian name would come out garbled, and
// task bars could not match the windows to the desktop entry, whose
// StartupWMClass names the ASCII class. Qt works the class out once, when the
// first native window is created, so that window is created here, under the
// ASCII name, before the name becomes Russian for everything a person reads.
void FixX11Class() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    return;
  QCoreApplication::setApplicationName(QStringLiteral(VELMOR_X11_CLASS));
  QWindow first;
  first.create();
}

// The process-wide part, done before any window exists.
void SetUpApplication(QApplication &app) {
  // Wayland compositors find the window's desktop entry, and so its icon, by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(VELMOR_APP_ID));
  FixX11Class();
  // The title captions every message and names the program on the desktop.
  QApplication::setApplicationName(QStringLiteral("Вельмор"));
  InstallRussianTexts(app);
}

// On X11 a window whose icon comes from the application is sent all of its
// pictures twice as it is created (about 360 KB each time, a millisecond or
// so under Xvfb), once from the window system's side and once from the
// widget's. A window with an icon of its own, and none for the application
// yet, is sent it once. So the windows of the start-up, the main window and
// the welcome message, get the icon each as they are first shown, before
// they appear on the screen; once they are up, the icon becomes the
// application's, for every window after them.
class TWindowIcons final : public QObject {
public:
  explicit TWindowIcons(const QIcon &icon) : FIcon(icon) { qApp->installEventFilter(this); }

protected:
  bool eventFilter(QObject *object, QEvent *event) override {
    if (event->type() != QEvent::Show || !object->isWidgetType())
      return false;
    auto *widget = static_cast<QWidget *>(object);
    // Menus, tool tips and the like show no icon; a window of its own kind
    // (the About box's blank one) keeps its own.
    const Qt::WindowType type = widget->windowType();
    if ((type == Qt::Window || type == Qt::Dialog) && widget->windowIcon().isNull())
      widget->setWindowIcon(FIcon);
    return false;
  }

private:
  QIcon FIcon;
};

} // namespace

TStartup::TStartup(QApplication &app, TDialogs *dialogs) {
  SetUpApplication(app);
  const QIcon icon = ApplicationIcon();
  auto startupIcons = std::make_unique<TWindowIcons>(icon);
  // Creating the window starts the first game: it comes up filled, with the
  // welcome message over it.
  FMainForm = std::make_unique<TMainForm>(dialogs);
  FAboutBox = std::make_unique<TAboutBox>(FMainForm.get());
  FMainForm->SetAboutBox(FAboutBox.get());
  startupIcons.reset();
  QApplication::setWindowIcon(icon);
}

// The About box, a child of the main window, is destroyed first.
TStartup::~TStartup() = default;

bool TStartup::Finished() const {
  return FMainForm->TerminationRequested() || FTermination.Requested();
}

int TStartup::Exec() {
  if (Finished())
    return 0;
  return QApplication::exec();
}

QIcon ApplicationIcon() {
  // Every size drawn for itself, so that no task bar, switcher or title bar
  // has to scale the icon; 32 x 32 is the picture the About box shows. The
  // pixels are ready in the program, in the form X11 window managers are
  // sent them: no picture is decoded at start-up, and the pixmaps keep that
  // form so that the window's icon goes out without a conversion.
  QIcon icon;
  for (const TIconPicture &picture : IconPictures()) {
    const QImage pixels(reinterpret_cast<const uchar *>(picture.Pixels), picture.Size, picture.Size,
                        picture.Size * int(sizeof(quint32)), QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(pixels, Qt::NoFormatConversion));
  }
  return icon;
}

bool InstallRussianTexts(QCoreApplication &app) {
  // Dates and sizes in the file dialog as a Russian desktop writes them. The
  // game's own numbers never go through the locale.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  auto *translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ru"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}
