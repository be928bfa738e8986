/*
 * Draws lightweight controls that have no widget of their own. A TGraphicHost keeps a list of them
 * on one QWidget, paints them in list order, and routes the widget's mouse and hover events to the
 * topmost enabled, visible one under the pointer. Each control registers with its host when
 * constructed and unregisters when destroyed, and the host's destructor deletes any that remain. A
 * press grabs its control, so moves and the release go to that control even outside its rectangle.
 * TLabel draws a text with the widget's palette and its own font settings.
 */
#include "platform/ui/KelGraphicControl.h"

#include "platform/ui/KelMessages.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace kel {

// ---- TGraphicHost -----------------------------------------------------------------

TGraphicHost::~TGraphicHost() {
  // This is set before deleting, so the Update each control's destructor causes through Remove
  // schedules no repaint on a widget being torn down.
  fClosing = true;
  // The loop ends because each destructor calls Remove, which takes its control out of fControls.
  while (!fControls.isEmpty())
    delete fControls.back();
}

void TGraphicHost::Remove(TGraphicControl *Control) {
  fControls.removeOne(Control);
  // A removed control must not stay the grabber or the hovered one, or later events would reach a
  // deleted object.
  if (fGrabber == Control) fGrabber = nullptr;
  if (fHovered == Control) fHovered = nullptr;
  if (!Control->fHidden) Update(Control->fGeometry);
}

void TGraphicHost::Update(const QRect &Area) const {
  if (!fClosing) fWidget->update(Area);
}

TGraphicControl *TGraphicHost::ControlAt(QPoint Pos) const {
  // The search runs from the back, since later controls paint over earlier ones; hidden or
  // disabled controls let the pointer through to those beneath.
  for (auto it = fControls.rbegin(); it != fControls.rend(); ++it) {
    TGraphicControl *control = *it;
    if (!control->fHidden && !control->fDisabled && control->fGeometry.contains(Pos))
      return control;
  }
  return nullptr;
}

void TGraphicHost::Paint(QPainter &Painter, const QRect &Area) const {
  for (TGraphicControl *control : fControls) {
    if (control->fHidden || !control->fGeometry.intersects(Area)) continue;
    Painter.save();
    Painter.translate(control->fGeometry.topLeft());
    // IntersectClip keeps any clip the painter already had, so a control draws only inside both
    // the painted area and its own rectangle.
    Painter.setClipRect(control->rect(), Qt::IntersectClip);
    control->Paint(Painter);
    Painter.restore();
  }
}

void TGraphicHost::SetHovered(TGraphicControl *Control) {
  if (fHovered == Control) return;
  TGraphicControl *left = fHovered;
  fHovered = Control;
  // The control left behind is told first, then the new one, and both already see the new
  // fHovered.
  if (left) left->HoverChanged();
  if (Control) Control->HoverChanged();
}

bool TGraphicHost::Event(QEvent *event) {
  switch (event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
  // Mouse events fall through to the delivery below; every other event returns false, so the
  // widget still handles it itself.
  case QEvent::MouseButtonRelease: break;
  case QEvent::HoverEnter:
  case QEvent::HoverMove:
    SetHovered(ControlAt(static_cast<const QHoverEvent *>(event)->position().toPoint()));
    return false;
  case QEvent::HoverLeave:
  case QEvent::Leave: SetHovered(nullptr); return false;
  case QEvent::EnabledChange:
    for (TGraphicControl *control : fControls)
      if (!control->fDisabled) control->EnabledChanged();
    return false;
  default: return false;
  }
  const auto *mouse = static_cast<const QMouseEvent *>(event);
  TGraphicControl *target = fGrabber;
  if (!target) {
    target = ControlAt(mouse->position().toPoint());
    if (!target) return false;
    // A press or double click starts the grab; a move over a control with no grab in place does
    // not.
    if (event->type() != QEvent::MouseMove) fGrabber = target;
  }
  // The grab ends only when the last button is released: press left, press right, release left,
  // and the grab is kept.
  if (event->type() == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton)
    fGrabber = nullptr;
  // Last: what the control does may end the host.
  Deliver(target, mouse);
  return true;
}

void TGraphicHost::Deliver(TGraphicControl *Control, const QMouseEvent *event) {
  // Only the position is made local. For a control at (10, 20), a press at (15, 25) arrives at (5,
  // 5); the scene and global positions pass through unchanged.
  const QMouseEvent local(event->type(), event->position() - QPointF(Control->pos()),
                          event->scenePosition(), event->globalPosition(), event->button(),
                          event->buttons(), event->modifiers(), event->pointingDevice());
  Control->MouseEvent(&local);
}

// ---- TGraphicControl --------------------------------------------------------------

TGraphicControl::TGraphicControl(TGraphicHost &Host) : QObject(Host.Widget()), fHost(Host) {
  // From here on the host paints the control, routes events to it, and deletes it in its own
  // destructor if it still exists.
  Host.Add(this);
}

TGraphicControl::~TGraphicControl() { fHost.Remove(this); }

void TGraphicControl::setGeometry(const QRect &Value) {
  if (fGeometry == Value) return;
  // The old area is repainted before the move, so the control leaves no trace; update() then
  // repaints the new area.
  if (!fHidden) fHost.Update(fGeometry);
  fGeometry = Value;
  update();
}

bool TGraphicControl::isVisible() const { return !fHidden && fHost.Widget()->isVisible(); }

bool TGraphicControl::isVisibleTo(const QWidget *Ancestor) const {
  return !fHidden && (Ancestor == fHost.Widget() || fHost.Widget()->isVisibleTo(Ancestor));
}

void TGraphicControl::setVisible(bool Value) {
  if (fHidden == !Value) return;
  fHidden = !Value;
  fHost.Update(fGeometry);
  // A control being hidden stops being hovered directly, without HoverChanged being called.
  if (fHidden && fHost.fHovered == this) fHost.fHovered = nullptr;
}

bool TGraphicControl::isEnabled() const { return !fDisabled && fHost.Widget()->isEnabled(); }

void TGraphicControl::setEnabled(bool Value) {
  if (fDisabled == !Value) return;
  fDisabled = !Value;
  // While the host widget is disabled the control reads as disabled either way, so no change is
  // reported.
  if (fHost.Widget()->isEnabled()) EnabledChanged();
}

QPalette TGraphicControl::palette() const { return fHost.Widget()->palette(); }

QFont TGraphicControl::font() const { return fHost.Widget()->font(); }

void TGraphicControl::update() {
  if (!fHidden) fHost.Update(fGeometry);
}

void TGraphicControl::MouseEvent(const QMouseEvent *event) {
  if (fMouseEvents)
    CallGuarded([&] { fMouseEvents->MouseEventOf(this, rect(), event); }, parentWidget());
}

// ---- TLabel ------------------------------------------------------------------------

TLabel::TLabel(TGraphicHost &Host, const QString &Text) : TGraphicControl(Host), fText(Text) {}

void TLabel::setText(const QString &Value) {
  if (fText == Value) return;
  fText = Value;
  update();
}

void TLabel::setAlignment(Qt::Alignment Value) {
  if (fAlignment == Value) return;
  fAlignment = Value;
  update();
}

// Attributes set on fFont win; the rest come from the host widget's font.
QFont TLabel::font() const { return fFont.resolve(TGraphicControl::font()); }

void TLabel::setFont(const QFont &Value) {
  fFont = Value;
  update();
}

void TLabel::Paint(QPainter &Painter) {
  const QPalette colours = palette();
  // A label disabled on its own or through its host takes the palette's disabled text colour.
  Painter.setPen(isEnabled() ? colours.color(QPalette::WindowText)
                             : colours.color(QPalette::Disabled, QPalette::WindowText));
  Painter.setFont(font());
  Painter.drawText(rect(), int(fAlignment), fText);
}

} // namespace kel
