/*
 * Draws a horizontal bar whose pen width is the widget's height, so LineWidth and height are one
 * value. Mouse events go first to an optional composite's handlers, then to the line's own, and
 * context-menu requests pass to the parent unless a handler takes them.
 */
#include "editors/KelQalLine.h"

#include "common/KelQalGlobals.h"
#include "platform/ui/KelMessages.h"

#include <QContextMenuEvent>
#include <QPainter>

namespace kel {

TKelHLine::TKelHLine(QWidget *parent) : QWidget(parent) { resize(65, 1); }

QString TKelHLine::Version() const { return KelQalVersion; }

void TKelHLine::SetLineColor(TColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  update();
}

void TKelHLine::SetLineWidth(int Value) {
  if (Value == LineWidth()) return;
  // Keeps the width. The height is the line width, so the bar is redrawn at the new thickness.
  resize(width(), Value);
  update();
}

void TKelHLine::SetRight(int Value) {
  // Moves so that the right edge lands on Value: at width 65, SetRight(100) puts x at 35.
  if (Value != Right()) move(Value - width(), y());
}

void TKelHLine::SetBottom(int Value) {
  if (Value != Bottom()) move(x(), Value - height());
}

void TKelHLine::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  QPen pen(ColorToQColor(FColor, palette()));
  pen.setWidth(LineWidth());
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  // The pen is centred on y, so a pen of width 3 at y = 1 covers rows 0 to 2 and fills the height.
  const int y = LineWidth() / 2;
  painter.drawLine(0, y, width(), y);
}

template <typename Report> void TKelHLine::ReportMouse(Report report) {
  CallGuarded(
      [&] {
        if (fAlsoMouse) report(*fAlsoMouse);
        report(static_cast<TMouseEvents &>(*this));
      },
      this);
}

void TKelHLine::mousePressEvent(QMouseEvent *event) {
  ReportMouse([&](TMouseEvents &to) { to.MousePress(this, event); });
}

void TKelHLine::mouseMoveEvent(QMouseEvent *event) {
  ReportMouse([&](TMouseEvents &to) { to.MouseMove(this, event); });
}

void TKelHLine::mouseReleaseEvent(QMouseEvent *event) {
  ReportMouse([&](TMouseEvents &to) { to.MouseRelease(this, event); });
}

void TKelHLine::mouseDoubleClickEvent(QMouseEvent *event) {
  ReportMouse([&](TMouseEvents &to) { to.MouseDoubleClick(this, event); });
}

// The line has no menu of its own: unless a handler takes the request, the parent
// gets it.
void TKelHLine::contextMenuEvent(QContextMenuEvent *event) {
  bool handled = false;
  if (fOnContextPopup) CallGuarded([&] { fOnContextPopup(this, event->pos(), handled); }, this);
  event->setAccepted(handled);
}

} // namespace kel
