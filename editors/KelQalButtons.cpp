#include "editors/KelQalButtons.h"

#include "common/KelQalSetters.h"
#include "platform/ui/KelMessages.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace kel {

TKelSpeedBtn::TKelSpeedBtn(QWidget *parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
  resize(16, 11);
}

void TKelSpeedBtn::SetInterval(uint32_t Value) {
  if (SetIfChanged(fInterval, Value) && fRepeatTimer.isActive()) StartRepeating();
}

void TKelSpeedBtn::StartRepeating() {
  fRepeatTimer.start(int(std::min<uint32_t>(fInterval, INT32_MAX)), this);
}

void TKelSpeedBtn::timerEvent(QTimerEvent *event) {
  if (event->timerId() != fRepeatTimer.timerId()) return QAbstractButton::timerEvent(event);
  CallGuarded([this] { Repeat(); }, this);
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

// A repeat clicks only while the button shows pressed: with the pointer moved off
// it the button is up, and the repeats pause until the pointer comes back.
void TKelSpeedBtn::Repeat() {
  // click() would let the button up while the mouse still holds it.
  if (isDown()) Q_EMIT clicked(isChecked());
}

void TKelSpeedBtn::mousePressEvent(QMouseEvent *event) {
  QAbstractButton::mousePressEvent(event);
  MousePress(this, event);
  if (fRepeatable && event->button() == Qt::LeftButton && isDown()) StartRepeating();
}

void TKelSpeedBtn::mouseMoveEvent(QMouseEvent *event) {
  QAbstractButton::mouseMoveEvent(event);
  MouseMove(this, event);
}

// The release over the button clicks once more (the button's own release does).
void TKelSpeedBtn::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton) fRepeatTimer.stop();
  QAbstractButton::mouseReleaseEvent(event);
  MouseRelease(this, event);
}

void TKelSpeedBtn::paintEvent(QPaintEvent *) {
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  option.initFrom(this);
  option.features = QStyleOptionToolButton::None;
  option.toolButtonStyle = Qt::ToolButtonIconOnly;
  option.subControls = QStyle::SC_ToolButton;
  option.activeSubControls = QStyle::SC_None;
  if (isDown()) option.state |= QStyle::State_Sunken;
  else option.state |= QStyle::State_Raised;
  if (fFlat) option.state |= QStyle::State_AutoRaise;
  painter.drawPrimitive(fFlat ? QStyle::PE_PanelButtonTool : QStyle::PE_PanelButtonBevel, option);
  QRectF area = rect();
  if (isDown()) area.translate(1, 1);
  PaintBtnGlyph(painter, area, fGlyph, palette(), isEnabled());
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
