#pragma once
// TKelSpeedBtn: the small button of the spin edits. It has no window of its own:
// the panel it stands on paints it and hands it the mouse, so it never takes the
// focus (the editor beside it keeps the keyboard). It can be drawn flat, draws its
// own arrow glyph and, when Repeatable, clicks again every Interval milliseconds
// while it is held down over the button.
//
// The repeats run on a timer of the event loop, never in a loop inside the press
// handler: whatever the user does meanwhile (closing the window, an editor being
// deleted) happens in the ordinary event loop, not under the button's feet.

#include "common/KelQalGlobals.h"
#include "editors/KelEditorsExport.h"
#include "platform/ui/KelGraphicControl.h"
#include "platform/ui/KelMouse.h"

#include <QBasicTimer>

#include <cstdint>

namespace kel {

/// The glyph a button draws: a triangle pointing up or down, or none.
enum TKelBtnGlyph { ebgNone, ebgUp, ebgDown };

/// The small button of a spin editor: a windowless control that repeats while held.
class KEL_EDITORS_EXPORT TKelSpeedBtn : public TGraphicControl, public TMouseEvents {
  Q_OBJECT
public:
  /// A button stands on a panel, which paints it and hands it the mouse.
  explicit TKelSpeedBtn(TGraphicHost &Host);

  /// Milliseconds between two repeated clicks while the button is held.
  uint32_t Interval() const { return fInterval; }
  void SetInterval(uint32_t Value);
  bool Repeatable() const { return fRepeatable; }
  void SetRepeatable(bool Value);
  /// True while a press of a repeatable button runs.
  bool Repeating() const { return fRepeatTimer.isActive(); }
  /// Moving by the far edges keeps the size.
  int Right() const { return x() + width(); }
  void SetRight(int Value) { move(Value - width(), y()); }
  int Bottom() const { return y() + height(); }
  void SetBottom(int Value) { move(x(), Value - height()); }
  /// A flat button shows its frame only while pressed or under the mouse.
  bool Flat() const { return fFlat; }
  void SetFlat(bool Value);
  TKelBtnGlyph Glyph() const { return fGlyph; }
  void SetGlyph(TKelBtnGlyph Value);
  QString Version() const { return KelQalVersion; }
  void SetVersion(const QString &) {}
  /// Held down by the left button with the pointer over it.
  bool isDown() const { return fDown; }
  /// A click, as the user's: OnClick, then clicked(). A disabled button does nothing.
  void Click();

Q_SIGNALS:
  void clicked();

protected:
  void Paint(QPainter &Painter) override;
  void MouseEvent(const QMouseEvent *event) override;
  void HoverChanged() override;
  void EnabledChanged() override;
  void timerEvent(QTimerEvent *event) override;

private:
  void SetDown(bool Value);
  void StartRepeating();

  uint32_t fInterval = 400;
  bool fRepeatable = false;
  bool fFlat = false;
  bool fDown = false;
  /// The left press was made on this button and is still held.
  bool fPressed = false;
  TKelBtnGlyph fGlyph = ebgNone;
  /// A timer of the event loop that is no object of its own: a spin edit makes two
  /// buttons, and most never repeat.
  QBasicTimer fRepeatTimer;
};

/// Paints the arrow glyph into Area: a triangle in the button-text colour of the
/// palette (its disabled colour when Enabled is false), 7 pixels wide and 4 high,
/// centred; drawn as a shape, so it stays sharp at any device pixel ratio.
KEL_EDITORS_EXPORT void PaintBtnGlyph(QPainter &Painter, const QRectF &Area, TKelBtnGlyph Glyph,
                                      const QPalette &Palette, bool Enabled);

} // namespace kel
