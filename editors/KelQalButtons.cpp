#include "editors/KelQalButtons.h"

#include "common/KelQalSetters.h"
#include "platform/ui/KelMessages.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTimerEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kel {

// The panel tells the button when the mouse comes over it, for the flat look.
TKelSpeedBtn::TKelSpeedBtn(TGraphicHost &Host) : TGraphicControl(Host) {
  Host.Widget()->setAttribute(Qt::WA_Hover);
  resize(16, 11);
}

void TKelSpeedBtn::SetInterval(uint32_t Value) {
  if (SetIfChanged(fInterval, Value) && fRepeatTimer.isActive()) StartRepeating();
}

void TKelSpeedBtn::StartRepeating() {
  fRepeatTimer.start(int(std::min<uint32_t>(fInterval, INT32_MAX)), this);
}

// A repeat clicks only while the button shows pressed: with the pointer moved off
// it the button is up, and the repeats pause until the pointer comes back.
void TKelSpeedBtn::timerEvent(QTimerEvent *event) {
  if (event->timerId() != fRepeatTimer.timerId()) return TGraphicControl::timerEvent(event);
  if (fDown) CallGuarded([this] { Click(); }, parentWidget());
}

void TKelSpeedBtn::SetRepeatable(bool Value) {
  if (SetIfChanged(fRepeatable, Value) && !Value) fRepeatTimer.stop();
}

void TKelSpeedBtn::SetFlat(bool Value) {
  if (SetIfChanged(fFlat, Value)) update();
}

void TKelSpeedBtn::SetGlyph(TKelBtnGlyph Value) {
  if (SetIfChanged(fGlyph, Value)) update();
}

void TKelSpeedBtn::SetDown(bool Value) {
  if (SetIfChanged(fDown, Value)) update();
}

void TKelSpeedBtn::Click() {
  if (!isEnabled()) return;
  const QPointer<TKelSpeedBtn> alive(this);
  if (OnClick()) OnClick()(this);
  if (alive) Q_EMIT clicked();
}

void TKelSpeedBtn::HoverChanged() {
  if (fFlat) update();
}

// A button disabled while held lets go without a click.
void TKelSpeedBtn::EnabledChanged() {
  if (!isEnabled()) {
    fRepeatTimer.stop();
    fPressed = false;
    fDown = false;
  }
  update();
}

// The left button holds it down while the pointer is over it; released over it,
// it clicks. The mouse events report as they do for any control, but the button
// decides the click itself: it is the release of a button that is down.
void TKelSpeedBtn::MouseEvent(const QMouseEvent *event) {
  const bool left = event->button() == Qt::LeftButton;
  const QPointer<TKelSpeedBtn> alive(this);
  CallGuarded(
      [&] {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
          if (left) {
            fPressed = true;
            SetDown(true);
            if (fRepeatable) StartRepeating();
          }
          if (event->type() == QEvent::MouseButtonPress) MousePress(this, event);
          else MouseDoubleClick(this, event);
          break;
        case QEvent::MouseMove:
          if (fPressed) SetDown(rect().contains(event->position().toPoint()));
          MouseMove(this, event);
          break;
        case QEvent::MouseButtonRelease: {
          const bool click = left && fDown;
          if (left) {
            fRepeatTimer.stop();
            fPressed = false;
            SetDown(false);
          }
          // The release over the button clicks once more, repeats or not.
          if (click) Click();
          if (alive) MouseRelease(this, QRect(), event);
          break;
        }
        default: break;
        }
      },
      parentWidget());
}

void TKelSpeedBtn::Paint(QPainter &Painter) {
  QWidget *panel = parentWidget();
  QStyleOptionToolButton option;
  option.initFrom(panel);
  option.rect = rect();
  option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Enabled);
  if (isEnabled()) option.state |= QStyle::State_Enabled;
  else option.palette.setCurrentColorGroup(QPalette::Disabled);
  if (underMouse()) option.state |= QStyle::State_MouseOver;
  option.features = QStyleOptionToolButton::None;
  option.toolButtonStyle = Qt::ToolButtonIconOnly;
  option.subControls = QStyle::SC_ToolButton;
  option.activeSubControls = QStyle::SC_None;
  option.state |= fDown ? QStyle::State_Sunken : QStyle::State_Raised;
  if (fFlat) option.state |= QStyle::State_AutoRaise;
  panel->style()->drawPrimitive(fFlat ? QStyle::PE_PanelButtonTool : QStyle::PE_PanelButtonBevel,
                                &option, &Painter, panel);
  QRectF area = rect();
  if (fDown) area.translate(1, 1);
  PaintBtnGlyph(Painter, area, fGlyph, option.palette, isEnabled());
}

void PaintBtnGlyph(QPainter &Painter, const QRectF &Area, TKelBtnGlyph Glyph,
                   const QPalette &Palette, bool Enabled) {
  if (Glyph == ebgNone) return;
  constexpr qreal Width = 7;
  constexpr qreal Height = 4;
  // Whole pixels for the corners and no antialiasing: at a device pixel ratio of 1
  // the rows are 1, 3, 5 and 7 pixels wide, and at any other ratio the edges stay
  // as sharp.
  const qreal left = std::floor(Area.center().x() - Width / 2 + 0.5);
  const qreal top = std::floor(Area.center().y() - Height / 2 + 0.5);
  const qreal bottom = top + Height;
  const qreal tipX = left + Width / 2;
  QPainterPath triangle;
  if (Glyph == ebgUp) {
    triangle.moveTo(left, bottom);
    triangle.lineTo(left + Width, bottom);
    triangle.lineTo(tipX, top);
  } else {
    triangle.moveTo(left, top);
    triangle.lineTo(left + Width, top);
    triangle.lineTo(tipX, bottom);
  }
  triangle.closeSubpath();
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(Palette.color(Enabled ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
  Painter.drawPath(triangle);
  Painter.restore();
}

} // namespace kel
