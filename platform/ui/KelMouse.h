#pragma once
// The component model's mouse events on top of Qt's: a press, a move and a release
// with the button, the shift state and the position in the control, and a click
// when a left press is released over the control that took it.

#include "platform/ui/KelKeys.h"
#include "platform/ui/KelPlatformUIExport.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>

class QMouseEvent;
class QObject;
class QWidget;

namespace kel {

/// The mouse button of an event.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TMouseEvent =
    std::function<void(QObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(QObject *Sender, TShiftState Shift, int X, int Y)>;
/// Handled := True keeps the control's own context menu from showing.
using TContextPopupEvent = std::function<void(QObject *Sender, QPoint MousePos, bool &Handled)>;
using TMouseNotifyEvent = std::function<void(QObject *Sender)>;

/// The modifiers and the buttons held during a mouse event.
KEL_PLATFORMUI_EXPORT TShiftState MouseShiftStateOf(const QMouseEvent *event);

/// The mouse events of one control. The control passes its Qt mouse events on.
class KEL_PLATFORMUI_EXPORT TMouseEvents {
public:
  const TMouseNotifyEvent &OnClick() const { return fOnClick; }
  void SetOnClick(TMouseNotifyEvent Value) { fOnClick = std::move(Value); }
  const TMouseNotifyEvent &OnDblClick() const { return fOnDblClick; }
  void SetOnDblClick(TMouseNotifyEvent Value) { fOnDblClick = std::move(Value); }
  const TMouseEvent &OnMouseDown() const { return fOnMouseDown; }
  void SetOnMouseDown(TMouseEvent Value) { fOnMouseDown = std::move(Value); }
  const TMouseMoveEvent &OnMouseMove() const { return fOnMouseMove; }
  void SetOnMouseMove(TMouseMoveEvent Value) { fOnMouseMove = std::move(Value); }
  const TMouseEvent &OnMouseUp() const { return fOnMouseUp; }
  void SetOnMouseUp(TMouseEvent Value) { fOnMouseUp = std::move(Value); }

  /// Sender is the control the mouse is over; the event's position is in its own
  /// coordinates, and a left release inside Bounds (the control's own rectangle)
  /// after a left press is a click.
  void MousePress(QObject *Sender, const QMouseEvent *event);
  void MouseMove(QObject *Sender, const QMouseEvent *event);
  void MouseRelease(QObject *Sender, const QRect &Bounds, const QMouseEvent *event);
  void MouseDoubleClick(QObject *Sender, const QMouseEvent *event);
  void MouseRelease(QWidget *Control, const QMouseEvent *event);
  /// Any event of Control: the four mouse kinds go to the handlers above, every
  /// other kind is passed over.
  void MouseEventOf(QObject *Sender, const QRect &Bounds, const QEvent *event);
  void MouseEventOf(QWidget *Control, const QEvent *event);

private:
  TMouseNotifyEvent fOnClick;
  TMouseNotifyEvent fOnDblClick;
  TMouseEvent fOnMouseDown;
  TMouseMoveEvent fOnMouseMove;
  TMouseEvent fOnMouseUp;
  bool fLeftPressed = false;
};

/// Passes the mouse events of the widgets it watches to one TMouseEvents, each with
/// its own widget as sender: a composite control's labels and lines report through
/// the events of the whole.
class KEL_PLATFORMUI_EXPORT TMouseRelay : public QObject {
public:
  TMouseRelay(TMouseEvents &Events, QObject *Parent) : QObject(Parent), fEvents(Events) {}
  void Watch(QWidget *Control);

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  TMouseEvents &fEvents;
};

} // namespace kel
