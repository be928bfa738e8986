/*
 * Implements the look and behaviour that a host control delegates to its TKelControlChrome member.
 * Navigation rules and the colour set come from the UI controller when its usage allows, and
 * otherwise from defaults or the control's own set. Focus, mouse-over, colour-set changes and
 * EndUpdate record state and then call the host's colour callback, which reads that state back.
 * Palette and font writes run inside ApplyingColorsScope, so the host can ignore the change events
 * they cause.
 */
#include "editors/KelQalChrome_p.h"

#include "editors/KelQalControlLook.h"
#include "uisettings/KelQalColorSets.h"
#include "uisettings/KelQalUICtrl.h"

#include <QWidget>

namespace kel {

TKelControlChrome::TKelControlChrome(QWidget &Host,
                                     std::function<void(bool Invalidate)> UpdateColors)
    : fHost(Host), fUpdateColors(std::move(UpdateColors)) {}

TKelControlChrome::~TKelControlChrome() {
  // Drops the controller connection and unhooks the own set's events, whose handlers call into the
  // host.
  ReleaseUICtrl(&fHost, fUICtrl, fUICtrlFreed);
  if (fOwnSet) fOwnSet->ClearEvents();
}

void TKelControlChrome::HookColorSet(TKelBaseEditColorSet &Own, TNotifyEvent Change,
                                     TNotifyEvent FlatChange, TNotifyEvent ParentColor,
                                     TNotifyEvent ParentFont) {
  // Stored for UsedColorSet and DecideSpecial; DecideSpecial dereferences it, so it must be hooked
  // first.
  fOwnSet = &Own;
  Own.SetOnChange(std::move(Change));
  Own.SetOnFlatChange(std::move(FlatChange));
  Own.SetOnParentColor(std::move(ParentColor));
  Own.SetOnParentFont(std::move(ParentFont));
}

// ---- Controller -------------------------------------------------------------------

bool TKelControlChrome::SetUICtrl(TKelUICtrl *Value, std::function<void()> OnFreed) {
  return ReplaceUICtrl(&fHost, fUICtrl, fUICtrlFreed, Value, std::move(OnFreed));
}

bool TKelControlChrome::SetUIUsage(TKelUIUsageTypes Value) {
  // False on no change, so the caller can skip restyling.
  if (fUIUsage == Value) return false;
  fUIUsage = Value;
  return true;
}

TKelUICtrl *TKelControlChrome::CtrlFor(TKelUIUsageType Usage) const {
  // With the default usage and a controller set, eutNavigation yields the controller; a usage
  // without eutNavigation yields null.
  return fUICtrl && fUIUsage.Contains(Usage) ? fUICtrl : nullptr;
}

bool TKelControlChrome::NavigationRule(bool (TKelUICtrl::*Rule)() const, bool Default) const {
  const TKelUICtrl *ctrl = CtrlFor(eutNavigation);
  return ctrl ? (ctrl->*Rule)() : Default;
}

bool TKelControlChrome::EnterAsTab() const { return NavigationRule(&TKelUICtrl::EnterAsTab, true); }
bool TKelControlChrome::ESCAsUndo() const { return NavigationRule(&TKelUICtrl::ESCAsUndo, true); }

bool TKelControlChrome::ArrowsAsTab() const {
  // Unlike the other rules, falls back to the global setting instead of true.
  return NavigationRule(&TKelUICtrl::ArrowsAsTab, GlobalArrowsAsTab);
}

bool TKelControlChrome::NoTabStopOnReadOnly() const {
  return NavigationRule(&TKelUICtrl::NoTabStopOnReadOnly, true);
}

// ---- Colours ----------------------------------------------------------------------

const TKelBaseEditColorSet *TKelControlChrome::UsedColorSet() const {
  // After ControllerSetAlways the controller's set wins whatever fUIUsage holds.
  const TKelUICtrl *ctrl = fAnyUsage ? fUICtrl : CtrlFor(eutColorSet);
  if (ctrl && ctrl->ColorSet()) return ctrl->ColorSet();
  return fOwnSet;
}

bool TKelControlChrome::DecideSpecial(const TPopupMenu *Menu) const {
  const TKelUICtrl *ctrl = CtrlFor(eutColorSet);
  // The controller's special-colour event goes with its own set; otherwise the chrome's event
  // judges the own set.
  if (ctrl && ctrl->ColorSet())
    return DecideSpecialColor(*ctrl->ColorSet(), ctrl->OnSpecialColor(), &fHost, Menu);
  return DecideSpecialColor(*fOwnSet, OnSpecialColor, &fHost, Menu);
}

void TKelControlChrome::EndUpdate() {
  // Cleared first, since the host's update returns early while ColorsHeld is true.
  fInUpdate = false;
  UpdateColors(true);
}

void TKelControlChrome::SetColors(TColor Color, TColor FontColor) {
  fColor = Color;
  fFontColor = FontColor;
}

void TKelControlChrome::ApplyPalette(bool ButtonFace) {
  // Keeps fApplyingColors set for the call, so the palette change the host then sees is ignored.
  const auto applying = ApplyingColorsScope();
  ApplyStatePalette(fHost, fColor, fFontColor, ButtonFace);
}

void TKelControlChrome::ApplyFontStyle(TFontStyles Style) {
  const auto applying = ApplyingColorsScope();
  ApplyStateFont(fHost, Style);
}

void TKelControlChrome::ColorSetChanged(bool Loading) {
  if (!Loading && OnColorSetChange) OnColorSetChange(&fHost);
  UpdateColors(true);
}

// ---- Focus and mouse --------------------------------------------------------------

void TKelControlChrome::SetFocused(bool Value) {
  fFocused = Value;
  UpdateColors(true);
}

void TKelControlChrome::Enter() {
  SetFocused(true);
  if (OnEnter) OnEnter(&fHost);
}

void TKelControlChrome::Exit() {
  SetFocused(false);
  if (OnExit) OnExit(&fHost);
}

void TKelControlChrome::SetMouseOver(bool Over) {
  fMouseOver = Over;
  // The state is always kept for later updates, but it is only repainted when the set tracks
  // hovering.
  if (const TKelBaseEditColorSet *set = UsedColorSet(); set && set->HotTracking())
    UpdateColors(true);
  // An empty handler for the direction is skipped.
  if (const TNotifyEvent &event = Over ? OnMouseEnter : OnMouseExit) event(&fHost);
}

} // namespace kel
