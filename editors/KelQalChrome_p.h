#pragma once
// TKelControlChrome: the look and behaviour that the line editors, the lists and
// the composite panels share, held by each of them as a member. It keeps the link
// to the UI controller and answers the rules the controller decides (Enter as Tab,
// Escape as undo, arrows as Tab, the read-only tab stop), which colour set is in
// force, whether the special colours apply, the focus and mouse-over state the
// colours go by, the colours in use, and the enter, exit, mouse and colour-set
// events. A control keeps its own names for all of it as forwards; what differs
// between the kinds (which colours, which palette roles, what a new controller
// rebuilds) stays with the control, which hands its colour update in here.
//
// Not installed: a program reaches all of this through the controls' own names.

#include "common/KelQalGlobals.h"
#include "platform/KelFormatSettings.h"
#include "platform/ui/KelColors.h"

#include <QMetaObject>
#include <functional>

class QWidget;

namespace kel {

class TKelBaseEditColorSet;
class TKelUICtrl;
class TPopupMenu;

class TKelControlChrome {
public:
  // Host names the sender of the events and is what the controller lists.
  // UpdateColors is the host's own colour update (none for a plain panel).
  TKelControlChrome(QWidget &Host, std::function<void(bool Invalidate)> UpdateColors);
  // Leaves the controller's notify list and unhooks the own colour set.
  ~TKelControlChrome();
  TKelControlChrome(const TKelControlChrome &) = delete;
  TKelControlChrome &operator=(const TKelControlChrome &) = delete;

  // The control's own colour set, whose events reach the control's handlers until
  // the chrome goes (ParentFont may be none: a list hooks only three).
  void HookColorSet(TKelBaseEditColorSet &Own, TNotifyEvent Change, TNotifyEvent FlatChange,
                    TNotifyEvent ParentColor, TNotifyEvent ParentFont);

  TKelUICtrl *UICtrl() const { return fUICtrl; }
  // False when Value is the one held. OnFreed runs when the controller goes first.
  bool SetUICtrl(TKelUICtrl *Value, std::function<void()> OnFreed);
  TKelUIUsageTypes UIUsage() const { return fUIUsage; }
  bool SetUIUsage(TKelUIUsageTypes Value);
  // The controller, when Usage says its settings of that kind apply.
  TKelUICtrl *CtrlFor(TKelUIUsageType Usage) const;
  // The navigation rules: the controller's under eutNavigation, else the defaults.
  bool EnterAsTab() const;
  bool ESCAsUndo() const;
  bool ArrowsAsTab() const;
  bool NoTabStopOnReadOnly() const;
  // Whether a control that is (or is not) read-only takes part in Tab.
  bool TabStopFor(bool ReadOnly) const { return !ReadOnly || !NoTabStopOnReadOnly(); }

  // The colour set that decides: the controller's (when it has one) under
  // eutColorSet, or for a list whatever UIUsage says (ControllerSetAlways); else
  // the own.
  const TKelBaseEditColorSet *UsedColorSet() const;
  void ControllerSetAlways() { fAnyUsage = true; }
  // Whether the special colours apply now; the controller's special-colour event
  // is asked when its colour set is the one in force.
  bool DecideSpecial(const TPopupMenu *Menu) const;

  // Colour updates wait until EndUpdate, and are not re-entered while the colours
  // are being applied (a palette or font change comes back as a change event).
  bool ColorsHeld() const { return fInUpdate || fApplyingColors; }
  void BeginUpdate() { fInUpdate = true; }
  void EndUpdate();
  bool ApplyingColors() const { return fApplyingColors; }
  // Marks the colours as being applied while it lives.
  [[nodiscard]] TValueGuard<bool> ApplyingColorsScope() { return {fApplyingColors, true}; }
  TColor Color() const { return fColor; }
  TColor FontColor() const { return fFontColor; }
  void SetColors(TColor Color, TColor FontColor);
  // Puts the colours in use into the host's palette (ButtonFace: into the button
  // roles too), and a font style into its font, without coming back here through
  // the change events that causes.
  void ApplyPalette(bool ButtonFace = false);
  void ApplyFontStyle(TFontStyles Style);

  bool Focused() const { return fFocused; }
  bool MouseOver() const { return fMouseOver; }
  // The focus state the colours go by; the colours follow.
  void SetFocused(bool Value);
  // The focus entered or left: SetFocused, then OnEnter / OnExit.
  void Enter();
  void Exit();
  // The mouse came or went: hot colours where the set tracks it, then OnMouseEnter /
  // OnMouseExit.
  void SetMouseOver(bool Over);
  // The own colour set changed: OnColorSetChange unless loading, then colours.
  void ColorSetChanged(bool Loading);

  TNotifyEvent OnColorSetChange;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseExit;
  TKelSpecialColorEvent OnSpecialColor;

private:
  // The controller's Rule under eutNavigation, else Default.
  bool NavigationRule(bool (TKelUICtrl::*Rule)() const, bool Default) const;
  void UpdateColors(bool Invalidate) {
    if (fUpdateColors) fUpdateColors(Invalidate);
  }

  QWidget &fHost;
  std::function<void(bool)> fUpdateColors;
  TKelBaseEditColorSet *fOwnSet = nullptr;
  TKelUICtrl *fUICtrl = nullptr;
  TKelUIUsageTypes fUIUsage{eutColorSet, eutBlank_Null, eutNavigation, eutFormat};
  QMetaObject::Connection fUICtrlFreed;
  TColor fColor = clWindow;
  TColor fFontColor = clWindowText;
  bool fFocused = false;
  bool fMouseOver = false;
  bool fInUpdate = false;
  bool fApplyingColors = false;
  bool fAnyUsage = false;
};

// The forwards of KEL_CHROME_NAMES (editors/KelQalChromeNames.h) that are the same
// in every class that declares them; Class holds fChrome and fPopupMenu.
#define KEL_CHROME_EVENT(Class, Type, Name)                                                        \
  const Type &Class::Name() const { return fChrome->Name; }                                        \
  void Class::Set##Name(Type Value) { fChrome->Name = std::move(Value); }
#define KEL_CHROME_FORWARDS(Class)                                                                 \
  TKelUICtrl *Class::UICtrl() const { return fChrome->UICtrl(); }                                  \
  TKelUIUsageTypes Class::UIUsage() const { return fChrome->UIUsage(); }                           \
  TColor Class::Color() const { return fChrome->Color(); }                                         \
  TColor Class::FontColor() const { return fChrome->FontColor(); }                                 \
  bool Class::DecideSpecial() { return fChrome->DecideSpecial(fPopupMenu); }                       \
  void Class::BeginUpdate() { fChrome->BeginUpdate(); }                                            \
  TKelUICtrl *Class::CtrlFor(TKelUIUsageType Usage) const { return fChrome->CtrlFor(Usage); }      \
  bool Class::EnterAsTabInForce() const { return fChrome->EnterAsTab(); }                          \
  bool Class::NoTabStopOnReadOnlyInForce() const { return fChrome->NoTabStopOnReadOnly(); }        \
  KEL_CHROME_EVENT(Class, TNotifyEvent, OnEnter)                                                   \
  KEL_CHROME_EVENT(Class, TNotifyEvent, OnExit)                                                    \
  KEL_CHROME_EVENT(Class, TNotifyEvent, OnMouseEnter)                                              \
  KEL_CHROME_EVENT(Class, TNotifyEvent, OnMouseExit)                                               \
  KEL_CHROME_EVENT(Class, TNotifyEvent, OnColorSetChange)                                          \
  KEL_CHROME_EVENT(Class, TKelSpecialColorEvent, OnSpecialColor)

} // namespace kel
