#pragma once
// Input the QTest helpers of this Qt version lack, delivered the way the window
// system delivers it.

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace kel::test {

// One notch of the mouse wheel (Delta 120 away from the user, -120 towards) over
// Pos of Widget: the window hands it to the control under the cursor and on to the
// controls holding it while each leaves it unused.
inline void WheelOver(QWidget &Widget, QPoint Pos, int Delta) {
  QWidget *window = Widget.window();
  const QPointF at = Widget.mapTo(window, Pos);
  QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, Delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  // notify keeps the event spontaneous, as QTest does for keys; sendEvent would not.
  qApp->notify(window->windowHandle(), &wheel);
}

} // namespace kel::test
