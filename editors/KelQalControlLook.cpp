/*
 * Helpers a control uses to restyle itself and to filter focus changes. ApplyStatePalette and
 * ApplyStateFont write a state's colours and font style onto the widget. They read system colours
 * from the parent through SystemPaletteOf, because the control's own palette already holds earlier
 * state colours. DecideSpecialColor chooses according to the colour set's special-colour type.
 */
#include "editors/KelQalControlLook.h"

#include "platform/ui/KelPopupMenu.h"
#include "uisettings/KelQalColorSets.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace kel {

bool EntersOrLeaves(const QFocusEvent *event, const QWidget &Control) {
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
    return false;
  // While a focus-out is delivered, the application's focus widget is the new one.
  const QWidget *now = event->lostFocus() ? QApplication::focusWidget() : nullptr;
  // A focus-in counts, because lostFocus is false so now is null. A focus-out counts when no
  // widget has focus or the new one shares Control's window.
  return !now || now->window() == Control.window();
}

QPalette SystemPaletteOf(const QWidget &Control) {
  const QWidget *parent = Control.parentWidget();
  // A widget without a parent falls back to the application palette for its class.
  return parent ? parent->palette() : QApplication::palette(&Control);
}

TColor ParentColorOf(const QWidget &Control) {
  const QWidget *p = Control.parentWidget();
  return QColorToColor(p ? p->palette().color(p->backgroundRole())
                         : QApplication::palette().color(QPalette::Window));
}

void ApplyStatePalette(QWidget &Control, TColor Color, TColor FontColor, bool ButtonFace) {
  const QPalette system = SystemPaletteOf(Control);
  QPalette pal = Control.palette();
  const QColor ground = ColorToQColor(Color, system);
  // An invalid colour, from clNone or clDefault, leaves Base and Button untouched.
  if (ground.isValid()) {
    pal.setColor(QPalette::Base, ground);
    if (ButtonFace) pal.setColor(QPalette::Button, ground);
  }
  // A state's ground and text come from one scheme: the palette's text colour on a
  // colour set's fixed focus colour would be a dark palette's white on yellow.
  const QColor shown = ground.isValid() ? ground : pal.color(QPalette::Base);
  // True when the shown ground is a palette or system colour. This lets TextColorOn match the text
  // to the same scheme as the ground.
  const bool groundFromPalette = !ground.isValid() || IsSystemColor(Color);
  if (const QColor c = TextColorOn(FontColor, shown, groundFromPalette, system); c.isValid()) {
    pal.setColor(QPalette::Text, c);
    if (ButtonFace) pal.setColor(QPalette::ButtonText, c);
  }
  Control.setPalette(pal);
}

void ApplyStateFont(QWidget &Control, TFontStyles FontStyle) {
  // Returning early skips a setFont call, which would make Qt re-lay out and repaint the widget.
  if (FontStylesOf(Control.font()) == FontStyle) return;
  QFont f = Control.font();
  ApplyFontStyles(f, FontStyle);
  Control.setFont(f);
}

bool DecideSpecialColor(const TKelBaseStartEditColorSet &Set, const TKelSpecialColorEvent &Handler,
                        QObject *Sender, const TPopupMenu *Menu) {
  switch (Set.SpecialColorType()) {
  case escNone: return false;
  case escEvent: {
    bool useSpecial = false;
    // With no handler, useSpecial stays false, so escEvent then means no special colour.
    if (Handler) Handler(Sender, useSpecial);
    return useSpecial;
  }
  case escPopup: return Menu != nullptr;
  case escAutoPopup: return Menu && Menu->AutoPopup();
  }
  return false;
}

} // namespace kel
