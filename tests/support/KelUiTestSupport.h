#pragma once
// Input the QTest helpers of this Qt version lack, delivered the way the window
// system delivers it.

#include "platform/ui/KelGraphicControl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <optional>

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

// A windowless control (a spin edit's button, a label) takes the mouse through the
// widget it stands on: Local, in the control's own coordinates (its centre when
// left out), as a point of that widget.
inline QPoint OnHost(const TGraphicControl &Control, std::optional<QPoint> Local = std::nullopt) {
  return Control.pos() + Local.value_or(Control.rect().center());
}

inline void ClickOn(TGraphicControl &Control, Qt::MouseButton Button = Qt::LeftButton,
                    std::optional<QPoint> Local = std::nullopt) {
  QTest::mouseClick(Control.parentWidget(), Button, {}, OnHost(Control, Local));
}

// Where a key the user presses goes: into an open popup (a dropped-down list), else
// to the control with the focus.
inline QWidget *KeyboardTarget() {
  if (QWidget *popup = QApplication::activePopupWidget())
    return popup->focusWidget() ? popup->focusWidget() : popup;
  return QApplication::focusWidget();
}

// A click on the button of a drop-down list, which drops it down.
inline void DropDownWithMouse(QComboBox &List) {
  QTest::mouseClick(&List, Qt::LeftButton, {}, QPoint(List.width() - 6, List.height() / 2));
}

// A click on a row of a list that is dropped down: the user's choice. The first
// release after a drop-down is ignored for a moment (the click that opened the list
// must not also choose); a user takes longer than that.
// A row out of sight is wheeled into view first.
inline void ClickListRow(QComboBox &List, int Row) {
  QAbstractItemView *view = List.view();
  const QModelIndex index = view->model()->index(Row, 0);
  for (int notch = 0; notch < 50 && !view->viewport()->rect().contains(view->visualRect(index));
       ++notch) {
    const bool below = view->visualRect(index).top() >= view->viewport()->height();
    WheelOver(*view->viewport(), view->viewport()->rect().center(), below ? -120 : 120);
  }
  const QRect item = view->visualRect(index);
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseMove(view->viewport(), item.center());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
}

} // namespace kel::test
