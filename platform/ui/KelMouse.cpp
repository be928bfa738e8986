/*
 * Turns a control's Qt mouse events into the component model's handlers. MouseEventOf sorts each
 * event by type onto the press, move, release and double-click methods. TMouseEvents remembers a
 * left press until its release, so a release inside the bounds becomes a click. TMouseRelay
 * filters the events of the widgets it watches into one TMouseEvents.
 */
#include "platform/ui/KelMouse.h"

#include "platform/ui/KelMessages.h"

#include <QMouseEvent>
#include <QWidget>

namespace kel {

namespace {

// Only left, right and middle map. Any other button makes press, release and double click ignore
// the event.
bool ButtonOf(Qt::MouseButton button, TMouseButton &Button) {
  switch (button) {
  case Qt::LeftButton: Button = mbLeft; return true;
  case Qt::RightButton: Button = mbRight; return true;
  case Qt::MiddleButton: Button = mbMiddle; return true;
  default: return false;
  }
}

// Qt's floating position is rounded to whole pixels.
QPoint PosOf(const QMouseEvent *event) { return event->position().toPoint(); }

} // namespace

TShiftState MouseShiftStateOf(const QMouseEvent *event) {
  TShiftState s = ShiftStateOf(event->modifiers());
  // On a release Qt leaves the released button out of buttons(), so ssLeft is clear in a left
  // release.
  const Qt::MouseButtons held = event->buttons();
  if (held & Qt::LeftButton) s |= ssLeft;
  if (held & Qt::RightButton) s |= ssRight;
  if (held & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

void TMouseEvents::MousePress(QObject *Control, const QMouseEvent *event) {
  TMouseButton button;
  if (!ButtonOf(event->button(), button)) return;
  if (button == mbLeft) fLeftPressed = true;
  const QPoint p = PosOf(event);
  if (fOnMouseDown) fOnMouseDown(Control, button, MouseShiftStateOf(event), p.x(), p.y());
}

void TMouseEvents::MouseMove(QObject *Control, const QMouseEvent *event) {
  const QPoint p = PosOf(event);
  if (fOnMouseMove) fOnMouseMove(Control, MouseShiftStateOf(event), p.x(), p.y());
}

// A press dragged off the control and released elsewhere is no click.
void TMouseEvents::MouseRelease(QObject *Control, const QRect &Bounds, const QMouseEvent *event) {
  TMouseButton button;
  if (!ButtonOf(event->button(), button)) return;
  const QPoint p = PosOf(event);
  // With Bounds 0,0 80x20, a left release at (85,10) after a left press gives a mouse up but no
  // click.
  const bool click = button == mbLeft && fLeftPressed && Bounds.contains(p);
  // Cleared on every left release, so one press makes at most one click.
  if (button == mbLeft) fLeftPressed = false;
  if (fOnMouseUp) fOnMouseUp(Control, button, MouseShiftStateOf(event), p.x(), p.y());
  if (click && fOnClick) fOnClick(Control);
}

void TMouseEvents::MouseRelease(QWidget *Control, const QMouseEvent *event) {
  // A widget's positions are already in its own coordinates, so its rect serves as the bounds.
  MouseRelease(Control, Control->rect(), event);
}

// The second press of a double click is a press too, but its release is no second
// click.
void TMouseEvents::MouseDoubleClick(QObject *Control, const QMouseEvent *event) {
  TMouseButton button;
  if (!ButtonOf(event->button(), button)) return;
  // OnDblClick fires before OnMouseDown. fLeftPressed stays false, as the first release left it,
  // so the release that follows gives no click.
  if (button == mbLeft && fOnDblClick) fOnDblClick(Control);
  const QPoint p = PosOf(event);
  if (fOnMouseDown) fOnMouseDown(Control, button, MouseShiftStateOf(event), p.x(), p.y());
}

void TMouseRelay::Watch(QWidget *Control) { Control->installEventFilter(this); }

void TMouseEvents::MouseEventOf(QWidget *Control, const QEvent *event) {
  MouseEventOf(Control, Control->rect(), event);
}

void TMouseEvents::MouseEventOf(QObject *Control, const QRect &Bounds, const QEvent *event) {
  // The type is known before the event is read as a mouse event.
  switch (event->type()) {
  case QEvent::MouseButtonPress:
    return MousePress(Control, static_cast<const QMouseEvent *>(event));
  case QEvent::MouseMove: return MouseMove(Control, static_cast<const QMouseEvent *>(event));
  case QEvent::MouseButtonRelease:
    return MouseRelease(Control, Bounds, static_cast<const QMouseEvent *>(event));
  case QEvent::MouseButtonDblClick:
    return MouseDoubleClick(Control, static_cast<const QMouseEvent *>(event));
  default: return;
  }
}

// The widget goes on with the event as usual.
bool TMouseRelay::eventFilter(QObject *Watched, QEvent *Event) {
  switch (Event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseMove:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick: break;
  default: return false;
  }
  // Objects that are not widgets are passed over. CallGuarded sends whatever a handler throws to
  // the error display, with the widget as parent.
  if (auto *control = qobject_cast<QWidget *>(Watched))
    CallGuarded([&] { fEvents.MouseEventOf(control, Event); }, control);
  return false;
}

} // namespace kel
