// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A library preloaded into a Qt Widgets program to time its start-up from the
// outside: it notes when the application object is made, when the first
// window is shown and painted, and when a dialog has been painted over a
// painted window, with the peak memory at that moment. Then it answers the
// dialog, as the player would, and notes when the program's event loop first
// waits for events: what a program does between the two is the rest of its
// start-up. Then it writes those times to a file and ends the process at
// once. The programs measured know nothing of it.
//
// The file is named by the environment variable VELMOR_PROBE_OUT; without it
// the library does nothing.
#include "Figures.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

class TProbe : public QObject {
public:
  std::int64_t AppNs = bench::NowNs();
  std::int64_t WindowShownNs = 0;
  std::int64_t WindowPaintedNs = 0;
  std::int64_t DialogPaintedNs = 0;
  std::int64_t ShownNs = 0;
  long Hwm = 0, Rss = 0;
  QPointer<QDialog> Dialog;
  bool Scheduled = false;

  bool eventFilter(QObject *object, QEvent *event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Paint && type != QEvent::Show) || !object->isWidgetType())
      return false;
    QWidget *window = static_cast<QWidget *>(object)->window();
    auto *dialog = qobject_cast<QDialog *>(window);
    if (type == QEvent::Show) {
      if (!dialog && object == window && !WindowShownNs)
        WindowShownNs = bench::NowNs();
      return false;
    }
    if (!dialog && !WindowPaintedNs)
      WindowPaintedNs = bench::NowNs();
    if (dialog && WindowPaintedNs && !DialogPaintedNs) {
      DialogPaintedNs = bench::NowNs();
      Dialog = dialog;
    }
    if (DialogPaintedNs && !Scheduled) {
      // The paint event comes before the painting; a zero timer fires once
      // this round of painting, the dialog's children and the flush of its
      // backing store included, is over.
      Scheduled = true;
      QTimer::singleShot(0, this, [this] { Finish(); });
    }
    return false;
  }

  void Finish() {
    ShownNs = bench::NowNs();
    Hwm = bench::StatusKb("VmHWM");
    Rss = bench::StatusKb("VmRSS");
    // The dialog answered: a message box by its first button, as a click
    // would, any other dialog accepted. The program goes on from the
    // dialog's own event loop until its main loop waits for the first time.
    QObject::connect(QThread::currentThread()->eventDispatcher(),
                     &QAbstractEventDispatcher::aboutToBlock, this, [this] { Write(); });
    auto *box = qobject_cast<QMessageBox *>(Dialog.data());
    if (QAbstractButton *button = box ? box->buttons().value(0) : nullptr)
      button->click();
    else if (Dialog)
      Dialog->done(QDialog::Accepted);
  }

  void Write() {
    const std::int64_t loopNs = bench::NowNs();
    if (FILE *f = std::fopen(std::getenv("VELMOR_PROBE_OUT"), "w")) {
      std::fprintf(f,
                   "app %" PRId64 "\nwindow_shown %" PRId64 "\nwindow_painted %" PRId64
                   "\ndialog_painted %" PRId64 "\nshown %" PRId64 "\nloop %" PRId64
                   "\nhwm_kb %ld\nrss_kb %ld\n",
                   AppNs, WindowShownNs, WindowPaintedNs, DialogPaintedNs, ShownNs, loopNs, Hwm,
                   Rss);
      std::fclose(f);
    }
    // Nothing after this point is measured.
    _exit(0);
  }
};

void Install() {
  if (QCoreApplication *app = QCoreApplication::instance())
    app->installEventFilter(new TProbe);
}

// Runs when the library is loaded, before main(); Qt calls Install from the
// application object's constructor.
struct TRegister {
  TRegister() {
    if (std::getenv("VELMOR_PROBE_OUT"))
      qAddPreRoutine(Install);
  }
} Register;

} // namespace
