#pragma once
// Start-up timing: a program that shows its window and ends once the window's
// first frame is painted. Header only, so that the empty program start-up is
// measured against does the same without linking the demo.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace kel {

class TFirstFrameWatch : public QObject {
public:
  explicit TFirstFrameWatch(QWidget *Window) : QObject(Window), fWindow(Window) {}

  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (!fSeen && Event->type() == QEvent::Paint && Watched->isWidgetType() &&
        static_cast<QWidget *>(Watched)->window() == fWindow) {
      fSeen = true;
      // Queued: the rest of the frame is painted and shown first.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [] {
            // The moment on the system's steady clock, for a caller that times
            // the start to this frame apart from the exit after it.
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("first frame at %lld ns\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            QCoreApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

private:
  QWidget *fWindow;
  bool fSeen = false;
};

// Call before the event loop runs; the loop then returns after the first frame.
inline void QuitAfterFirstFrame(QWidget &Window) {
  QCoreApplication::instance()->installEventFilter(new TFirstFrameWatch(&Window));
}

} // namespace kel
