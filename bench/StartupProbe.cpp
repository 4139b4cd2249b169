// A library preloaded into a Qt Widgets program to time its start-up from the
// outside: it notes when the application object is made, when the first
// window is shown and painted, and when a dialog has been painted over a
// painted window. Then it writes those times and the peak memory to a file
// and ends the process at once. The programs measured know nothing of it.
//
// The file is named by the environment variable VELMOR_PROBE_OUT; without it
// the library does nothing.
#include "ProcStatus.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

long long NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (long long)ts.tv_sec * 1'000'000'000 + ts.tv_nsec;
}

class TProbe : public QObject {
public:
  long long AppNs = NowNs();
  long long WindowShownNs = 0;
  long long WindowPaintedNs = 0;
  long long DialogPaintedNs = 0;
  bool Scheduled = false;

  bool eventFilter(QObject *object, QEvent *event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Paint && type != QEvent::Show) || !object->isWidgetType())
      return false;
    const QWidget *window = static_cast<QWidget *>(object)->window();
    const bool dialog = qobject_cast<const QDialog *>(window) != nullptr;
    if (type == QEvent::Show) {
      if (!dialog && object == window && !WindowShownNs)
        WindowShownNs = NowNs();
      return false;
    }
    if (!dialog && !WindowPaintedNs)
      WindowPaintedNs = NowNs();
    if (dialog && WindowPaintedNs && !DialogPaintedNs)
      DialogPaintedNs = NowNs();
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
    const long long shownNs = NowNs();
    const long hwm = StatusKb("VmHWM");
    const long rss = StatusKb("VmRSS");
    if (FILE *f = std::fopen(std::getenv("VELMOR_PROBE_OUT"), "w")) {
      std::fprintf(f,
                   "app %lld\nwindow_shown %lld\nwindow_painted %lld\ndialog_painted %lld\n"
                   "shown %lld\nhwm_kb %ld\nrss_kb %ld\n",
                   AppNs, WindowShownNs, WindowPaintedNs, DialogPaintedNs, shownNs, hwm, rss);
      std::fclose(f);
    }
    // Nothing after this point is measured, and the program under test may
    // not be written to leave its event loop from inside a dialog.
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
