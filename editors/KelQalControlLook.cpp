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
  return !now || now->window() == Control.window();
}

QPalette SystemPaletteOf(const QWidget &Control) {
  const QWidget *parent = Control.parentWidget();
  return parent ? parent->palette() : QApplication::palette(&Control);
}

TColor ParentColorOf(const QWidget &Control) {
  const QWidget *p = Control.parentWidget();
  return QColorToColor(p ? p->palette().color(p->backgroundRole())
                         : QApplication::palette().color(QPalette::Window));
}

void ApplyStateColors(QWidget &Control, TColor Color, TColor FontColor, TFontStyles FontStyle,
                      bool ButtonFace) {
  ApplyStatePalette(Control, Color, FontColor, ButtonFace);
  ApplyStateFont(Control, FontStyle);
}

void ApplyStatePalette(QWidget &Control, TColor Color, TColor FontColor, bool ButtonFace) {
  const QPalette system = SystemPaletteOf(Control);
  QPalette pal = Control.palette();
  if (const QColor c = ColorToQColor(Color, system); c.isValid()) {
    pal.setColor(QPalette::Base, c);
    if (ButtonFace) pal.setColor(QPalette::Button, c);
  }
  if (const QColor c = ColorToQColor(FontColor, system); c.isValid()) {
    pal.setColor(QPalette::Text, c);
    if (ButtonFace) pal.setColor(QPalette::ButtonText, c);
  }
  Control.setPalette(pal);
}

void ApplyStateFont(QWidget &Control, TFontStyles FontStyle) {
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
    if (Handler) Handler(Sender, useSpecial);
    return useSpecial;
  }
  case escPopup: return Menu != nullptr;
  case escAutoPopup: return Menu && Menu->AutoPopup();
  }
  return false;
}

} // namespace kel
