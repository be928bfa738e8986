#pragma once
// TKelSpeedBtn: the small button of the spin edits. It takes no focus (the editor
// beside it keeps the keyboard), can be drawn flat, draws its own arrow glyph and,
// when Repeatable, clicks again every Interval milliseconds while it is held down
// over the button.
//
// The repeats run on a timer of the event loop, never in a loop inside the press
// handler: whatever the user does meanwhile (closing the window, an editor being
// deleted) happens in the ordinary event loop, not under the button's feet.

#include "common/KelQalGlobals.h"
#include "platform/ui/KelMouse.h"

#include <QAbstractButton>
#include <QBasicTimer>

#include <cstdint>

namespace kel {

// The glyph a button draws: a triangle pointing up or down, or none.
enum TKelBtnGlyph { ebgNone, ebgUp, ebgDown };

class TKelSpeedBtn : public QAbstractButton, public TMouseEvents {
  Q_OBJECT
public:
  explicit TKelSpeedBtn(QWidget *parent = nullptr);

  // Milliseconds between two repeated clicks while the button is held.
  uint32_t Interval() const { return fInterval; }
  void SetInterval(uint32_t Value);
  bool Repeatable() const { return fRepeatable; }
  void SetRepeatable(bool Value);
  // True while a press of a repeatable button runs.
  bool Repeating() const { return fRepeatTimer.isActive(); }
  // Moving by the far edges keeps the size.
  int Right() const { return x() + width(); }
  void SetRight(int Value) { move(Value - width(), y()); }
  int Bottom() const { return y() + height(); }
  void SetBottom(int Value) { move(x(), Value - height()); }
  // A flat button shows its frame only while pressed or under the mouse.
  bool Flat() const { return fFlat; }
  void SetFlat(bool Value);
  TKelBtnGlyph Glyph() const { return fGlyph; }
  void SetGlyph(TKelBtnGlyph Value);
  QString Version() const { return KelQalVersion; }
  void SetVersion(const QString &) {}

  QSize sizeHint() const override { return QSize(16, 11); }

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void timerEvent(QTimerEvent *event) override;

private:
  void Repeat();
  void StartRepeating();

  uint32_t fInterval = 400;
  bool fRepeatable = false;
  bool fFlat = false;
  TKelBtnGlyph fGlyph = ebgNone;
  // A timer of the event loop that is no object of its own: a spin edit makes two
  // buttons, and most never repeat.
  QBasicTimer fRepeatTimer;
};

// Paints the arrow glyph into Area: a triangle in the button-text colour of the
// palette (its disabled colour when Enabled is false), 7 pixels wide and 4 high,
// centred; drawn as a shape, so it stays sharp at any device pixel ratio.
void PaintBtnGlyph(QPainter &Painter, const QRectF &Area, TKelBtnGlyph Glyph,
                   const QPalette &Palette, bool Enabled);

} // namespace kel
