#pragma once
// The colour sets: every colour decision of every control goes through one of
// these. A set holds a colour, font colour and font style for each visual state
// (read-write, read-only, focused, hot, disabled, each with a "special" variant),
// the flat-drawing switches and their border colours, and answers "which colour
// now" for a given state.
//
// Two marker values run through every colour property: clNone keeps the colour
// the control would use anyway, clDefault takes the property's built-in default.
//
// The sets live below the editors because the UI controller owns the complete
// set that all registered controls share.

#include "common/KelQalGlobals.h"
#include "common/KelQalSetters.h"
#include "platform/ui/KelColors.h"
#include "uisettings/KelUISettingsExport.h"

#include <QObject>
#include <QRect>

class QPainter;
class QPalette;

namespace kel {

/// The kinds of drop-down list, as a colour set draws their frames.
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

/// Puts the property's colour into Out: clNone leaves Out alone, clDefault gives
/// the property's built-in default.
KEL_UISETTINGS_EXPORT void TakeColor(TColor Property, TColor Default, TColor &Out);

/// The settings of each level of colour set, with their defaults. A level copies
/// and resets its own part as a whole; the field initialisers are the suite's
/// defaults and the only place they are written.
struct KEL_UISETTINGS_EXPORT TKelFrameColors {
  int fBorderSize = 1;
  TColor fBorderColor = clWindowFrame;
  TColor fBorderFocusColor = clHighlight;
  TColor fBorderHotColor = clHighlight;
  TColor fBorderDisabledColor = clWindow;
  bool fFlat = false;
  bool fShowFocus = false;
  bool fHotTracking = false;
};

/// The colours of each visual state of an editor; part of TKelBaseStartEditColorSet.
struct KEL_UISETTINGS_EXPORT TKelStateColors {
  TColor fHotColor = clYellow;
  TColor fFocusColor = 0x0080FFFF;
  TColor fROColor = 0x00FFFFF0;
  TColor fRWColor = clWindow;
  TColor fDisabledColor = clBtnFace;
  TColor fHotSpecialColor = clYellow;
  TColor fFocusSpecialColor = 0x0080FFFF;
  TColor fROSpecialColor = 0x00FFFFF0;
  TColor fRWSpecialColor = clWindow;
  TKelSpecialColorType fSpecialColorType = escNone;
};

/// The font colours and styles of each visual state; part of TKelBaseEditColorSet.
struct KEL_UISETTINGS_EXPORT TKelStateFonts {
  TColor fHotFontColor = clWindowText;
  TColor fFocusFontColor = clWindowText;
  TColor fROFontColor = clWindowText;
  TColor fRWFontColor = clWindowText;
  TColor fHotSpecialFontColor = clWindowText;
  TColor fFocusSpecialFontColor = clWindowText;
  TColor fROSpecialFontColor = clWindowText;
  TColor fRWSpecialFontColor = clWindowText;
  TFontStyles fHotFontStyle = 0;
  TFontStyles fFocusFontStyle = 0;
  TFontStyles fROFontStyle = 0;
  TFontStyles fRWFontStyle = 0;
  TFontStyles fHotSpecialFontStyle = 0;
  TFontStyles fFocusSpecialFontStyle = 0;
  TFontStyles fROSpecialFontStyle = 0;
  TFontStyles fRWSpecialFontStyle = 0;
};

/// The look settings an editor colour set adds: flat buttons, the line look, and the font colours
/// and styles that tell positive and negative numbers apart.
struct KEL_UISETTINGS_EXPORT TKelEditLook {
  bool fFlatBtns = true;
  bool fLineEdit = false;
  bool fNumDiff = false;
  TColor fNumPosFontColor = clNavy;
  TColor fNumNegFontColor = clRed;
  TFontStyles fNumPosFontStyle = 0;
  TFontStyles fNumNegFontStyle = 0;
};

/// The font and background colours of a drop-down list's items, plain and highlighted.
struct KEL_UISETTINGS_EXPORT TKelListColors {
  TColor fListFontColor = clWindowText;
  TColor fListHighlightFontColor = clHighlightText;
  TColor fListColor = clWindow;
  TColor fListHighLightColor = clHighlight;
};

/// The colours a complete colour set adds for the other controls a controller serves: boxes and
/// their marks, item texts, group headings and frames, and lines.
struct KEL_UISETTINGS_EXPORT TKelControlColors {
  int fBoxFrameSize = 1;
  TColor fBoxFrameColor = clWindowFrame;
  TColor fBoxFrameFocusColor = clHighlight;
  TColor fBoxFrameHotColor = clHighlight;
  TColor fBoxFrameDisabledColor = clWindow;
  TColor fBoxNullColor = clBtnFace;
  TColor fItemRWColor = clWindowText;
  TColor fItemROColor = clWindowText;
  TColor fItemFocusColor = clHighlight;
  TColor fItemHotColor = clHighlight;
  TColor fItemDisabledColor = clWindow;
  TColor fMarkRWColor = clWindowText;
  TColor fMarkROColor = clWindowText;
  TColor fMarkFocusColor = clHighlight;
  TColor fMarkHotColor = clHighlight;
  TColor fMarkDisabledColor = clWindow;
  TFontStyles fItemRWFontStyle = 0;
  TFontStyles fItemROFontStyle = 0;
  TFontStyles fItemFocusFontStyle = 0;
  TFontStyles fItemHotFontStyle = 0;
  TKelLabelStyle fItemStyle = elsNormal;
  TColor fHeadingColor = clWindowText;
  TColor fHeadingFocusColor = clHighlight;
  TColor fHeadingHotColor = clHighlight;
  TColor fHeadingDisabledColor = clWindow;
  TColor fHeadingBkColor = clBtnFace;
  TColor fHeadingFocusBkColor = clBtnFace;
  TColor fHeadingHotBkColor = clBtnFace;
  TColor fHeadingDisabledBkColor = clBtnFace;
  TFontStyles fHeadingFontStyle = 0;
  TFontStyles fHeadingFocusFontStyle = 0;
  TFontStyles fHeadingHotFontStyle = 0;
  TKelLabelStyle fHeadingStyle = elsNormal;
  TKelGroupFrameStyle fFrameStyle = egfsNormal;
  int fFrameWidth = 1;
  TColor fLineColor = clWindowText;
  TColor fLineHotColor = clHighlight;
  TColor fLineDisabledColor = clWindow;
};

/// The base of the colour sets: the flat look with its border colours, the defaults mark and the
/// change signals. Assign raises EConvertError for a source that is no colour set.
class KEL_UISETTINGS_EXPORT TKelColorSet : public QObject, protected TKelFrameColors {
  Q_OBJECT
public:
  explicit TKelColorSet(QObject *parent = nullptr);

  bool Flat() const { return fFlat; }
  virtual void SetFlat(bool Value);
  bool HotTracking() const { return fHotTracking; }
  void SetHotTracking(bool Value) { ChangeSetting(fHotTracking, Value); }
  bool ShowFocus() const { return fShowFocus; }
  void SetShowFocus(bool Value) { ChangeSetting(fShowFocus, Value); }
  /// True while every setting is at its default. Setting it True resets the set;
  /// setting it False only clears the mark.
  bool Set_Defaults() const { return fColor_Defaults; }
  void SetSet_Defaults(bool Value);
  int BorderSize() const { return fBorderSize; }
  /// 1 or 2; anything else is clamped into that range.
  void SetBorderSize(int Value);
  TColor BorderColor() const { return fBorderColor; }
  void SetBorderColor(TColor Value) { ChangeSetting(fBorderColor, Value); }
  TColor BorderFocusColor() const { return fBorderFocusColor; }
  void SetBorderFocusColor(TColor Value) { ChangeSetting(fBorderFocusColor, Value); }
  TColor BorderHotColor() const { return fBorderHotColor; }
  void SetBorderHotColor(TColor Value) { ChangeSetting(fBorderHotColor, Value); }
  TColor BorderDisabledColor() const { return fBorderDisabledColor; }
  void SetBorderDisabledColor(TColor Value) { ChangeSetting(fBorderDisabledColor, Value); }

  const TNotifyEvent &OnChange() const { return fOnChange; }
  void SetOnChange(TNotifyEvent Value) { fOnChange = std::move(Value); }
  const TNotifyEvent &OnFlatChange() const { return fOnFlatChange; }
  void SetOnFlatChange(TNotifyEvent Value) { fOnFlatChange = std::move(Value); }
  const TNotifyEvent &OnParentColor() const { return fOnParentColor; }
  void SetOnParentColor(TNotifyEvent Value) { fOnParentColor = std::move(Value); }
  const TNotifyEvent &OnParentFont() const { return fOnParentFont; }
  void SetOnParentFont(TNotifyEvent Value) { fOnParentFont = std::move(Value); }
  /// Unhooks all four events; owners do this before they free the set.
  void ClearEvents();

  /// Copies the settings of Source level by level, as far as Source has them, then
  /// signals one flat change. Raises EConvertError when Source is no colour set.
  virtual void Assign(const QObject *Source);
  /// Signals nothing until EndUpdate, which then signals one flat change.
  virtual void BeginUpdate();
  virtual void EndUpdate();
  /// Every setting back to its default, then one flat change.
  virtual void SetColor_Defaults();
  virtual void DoParentColor();
  virtual void DoParentFont();

  TColor GetFrameColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot) const;
  TColor GetFocusFrameColor() const;

  /// Paints the flat frame of a combo box over the whole of Rect: the drop-down
  /// button's surround in button colour (not for csSimple), a frame of BorderSize in
  /// the state's frame colour and a ring in the background colour. Nothing at all
  /// when the themed look is asked for and the platform draws themed controls.
  void FlattenComboControl(QPainter &Painter, const QRect &Rect, const QPalette &Palette,
                           int ButtonWidth, TComboBoxStyle Style, bool ReadOnly, bool Enabled,
                           bool Focused, bool Hot, TColor Color) const;

protected:
  /// What every setter of a colour set does: a changed value clears the defaults
  /// mark and signals once (a flat change for the switches of the flat look).
  template <typename T> void ChangeSetting(T &Field, T Value, bool FlatChange = false) {
    if (!SetIfChanged(Field, Value)) return;
    fColor_Defaults = false;
    FlatChange ? NotifyFlatChange() : NotifyChange();
  }
  virtual void NotifyChange();
  virtual void NotifyFlatChange();
  /// Raises the assignment error for a source this set cannot copy.
  [[noreturn]] void AssignError(const QObject *Source) const;
  TColor BaseFrameColor() const;

  bool fUpdating = false;
  bool fColor_Defaults = true;
  TNotifyEvent fOnChange;
  TNotifyEvent fOnFlatChange;
  TNotifyEvent fOnParentColor;
  TNotifyEvent fOnParentFont;
  /// Held here so that every set can answer for combo boxes; published only by the
  /// combo and complete sets.
  bool fXPThemesCombos = false;
};

/// The colour set of the simplest editors: a background colour for each visual state, the special
/// variants, and which one is in force now.
class KEL_UISETTINGS_EXPORT TKelBaseStartEditColorSet : public TKelColorSet,
                                                        protected TKelStateColors {
  Q_OBJECT
public:
  using TKelColorSet::TKelColorSet;

  TKelSpecialColorType SpecialColorType() const { return fSpecialColorType; }
  void SetSpecialColorType(TKelSpecialColorType Value) { ChangeSetting(fSpecialColorType, Value); }
  TColor RWColor() const { return fRWColor; }
  void SetRWColor(TColor Value) { ChangeSetting(fRWColor, Value); }
  TColor ROColor() const { return fROColor; }
  void SetROColor(TColor Value) { ChangeSetting(fROColor, Value); }
  TColor FocusColor() const { return fFocusColor; }
  void SetFocusColor(TColor Value) { ChangeSetting(fFocusColor, Value); }
  TColor HotColor() const { return fHotColor; }
  void SetHotColor(TColor Value) { ChangeSetting(fHotColor, Value); }
  TColor DisabledColor() const { return fDisabledColor; }
  void SetDisabledColor(TColor Value) { ChangeSetting(fDisabledColor, Value); }
  TColor RWSpecialColor() const { return fRWSpecialColor; }
  void SetRWSpecialColor(TColor Value) { ChangeSetting(fRWSpecialColor, Value); }
  TColor ROSpecialColor() const { return fROSpecialColor; }
  void SetROSpecialColor(TColor Value) { ChangeSetting(fROSpecialColor, Value); }
  TColor FocusSpecialColor() const { return fFocusSpecialColor; }
  void SetFocusSpecialColor(TColor Value) { ChangeSetting(fFocusSpecialColor, Value); }
  TColor HotSpecialColor() const { return fHotSpecialColor; }
  void SetHotSpecialColor(TColor Value) { ChangeSetting(fHotSpecialColor, Value); }

  void Assign(const QObject *Source) override;
  void SetColor_Defaults() override;

  /// The background for a state; EditColor comes in as the colour in use.
  void GetEditColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot, bool Special,
                    TColor &EditColor) const;
};

/// An editor colour set with font colours and styles for each state beside the backgrounds.
class KEL_UISETTINGS_EXPORT TKelBaseEditColorSet : public TKelBaseStartEditColorSet,
                                                   protected TKelStateFonts {
  Q_OBJECT
public:
  using TKelBaseStartEditColorSet::TKelBaseStartEditColorSet;

  TColor RWFontColor() const { return fRWFontColor; }
  void SetRWFontColor(TColor Value) { ChangeSetting(fRWFontColor, Value); }
  TColor ROFontColor() const { return fROFontColor; }
  void SetROFontColor(TColor Value) { ChangeSetting(fROFontColor, Value); }
  TColor FocusFontColor() const { return fFocusFontColor; }
  void SetFocusFontColor(TColor Value) { ChangeSetting(fFocusFontColor, Value); }
  TColor HotFontColor() const { return fHotFontColor; }
  void SetHotFontColor(TColor Value) { ChangeSetting(fHotFontColor, Value); }
  TColor RWSpecialFontColor() const { return fRWSpecialFontColor; }
  void SetRWSpecialFontColor(TColor Value) { ChangeSetting(fRWSpecialFontColor, Value); }
  TColor ROSpecialFontColor() const { return fROSpecialFontColor; }
  void SetROSpecialFontColor(TColor Value) { ChangeSetting(fROSpecialFontColor, Value); }
  TColor FocusSpecialFontColor() const { return fFocusSpecialFontColor; }
  void SetFocusSpecialFontColor(TColor Value) { ChangeSetting(fFocusSpecialFontColor, Value); }
  TColor HotSpecialFontColor() const { return fHotSpecialFontColor; }
  void SetHotSpecialFontColor(TColor Value) { ChangeSetting(fHotSpecialFontColor, Value); }
  TFontStyles RWFontStyle() const { return fRWFontStyle; }
  void SetRWFontStyle(TFontStyles Value) { ChangeSetting(fRWFontStyle, Value); }
  TFontStyles ROFontStyle() const { return fROFontStyle; }
  void SetROFontStyle(TFontStyles Value) { ChangeSetting(fROFontStyle, Value); }
  TFontStyles FocusFontStyle() const { return fFocusFontStyle; }
  void SetFocusFontStyle(TFontStyles Value) { ChangeSetting(fFocusFontStyle, Value); }
  TFontStyles HotFontStyle() const { return fHotFontStyle; }
  void SetHotFontStyle(TFontStyles Value) { ChangeSetting(fHotFontStyle, Value); }
  TFontStyles RWSpecialFontStyle() const { return fRWSpecialFontStyle; }
  void SetRWSpecialFontStyle(TFontStyles Value) { ChangeSetting(fRWSpecialFontStyle, Value); }
  TFontStyles ROSpecialFontStyle() const { return fROSpecialFontStyle; }
  void SetROSpecialFontStyle(TFontStyles Value) { ChangeSetting(fROSpecialFontStyle, Value); }
  TFontStyles FocusSpecialFontStyle() const { return fFocusSpecialFontStyle; }
  void SetFocusSpecialFontStyle(TFontStyles Value) { ChangeSetting(fFocusSpecialFontStyle, Value); }
  TFontStyles HotSpecialFontStyle() const { return fHotSpecialFontStyle; }
  void SetHotSpecialFontStyle(TFontStyles Value) { ChangeSetting(fHotSpecialFontStyle, Value); }

  void Assign(const QObject *Source) override;
  void SetColor_Defaults() override;

  /// Background, font colour and font style for a state; the three come in as the
  /// values in use and change only where the set has something to say.
  void GetColorStates(bool Enabled, bool ReadOnly, bool InFocus, bool Hot, bool Special,
                      TColor &Color, TColor &FontColor, TFontStyles &FontStyle) const;
};

/// The colour set of a typed editor: the state colours and fonts, flat buttons, the line look, and
/// positive and negative numbers in their own colours.
class KEL_UISETTINGS_EXPORT TKelEditColorSet : public TKelBaseEditColorSet, protected TKelEditLook {
  Q_OBJECT
public:
  using TKelBaseEditColorSet::TKelBaseEditColorSet;

  /// Switching Flat off also ends the line look; switching LineEdit on makes the
  /// set flat: a line edit is one way of being flat.
  void SetFlat(bool Value) override;
  bool FlatBtns() const { return fFlatBtns; }
  virtual void SetFlatBtns(bool Value) { ChangeSetting(fFlatBtns, Value, true); }
  bool LineEdit() const { return fLineEdit; }
  void SetLineEdit(bool Value);
  bool NumDiff() const { return fNumDiff; }
  void SetNumDiff(bool Value) { ChangeSetting(fNumDiff, Value); }
  TColor NumPosFontColor() const { return fNumPosFontColor; }
  void SetNumPosFontColor(TColor Value) { ChangeSetting(fNumPosFontColor, Value); }
  TColor NumNegFontColor() const { return fNumNegFontColor; }
  void SetNumNegFontColor(TColor Value) { ChangeSetting(fNumNegFontColor, Value); }
  TFontStyles NumPosFontStyle() const { return fNumPosFontStyle; }
  void SetNumPosFontStyle(TFontStyles Value) { ChangeSetting(fNumPosFontStyle, Value); }
  TFontStyles NumNegFontStyle() const { return fNumNegFontStyle; }
  void SetNumNegFontStyle(TFontStyles Value) { ChangeSetting(fNumNegFontStyle, Value); }

  void Assign(const QObject *Source) override;
  void SetColor_Defaults() override;

  /// GetColorStates, then the number colours by sign when NumDiff is on.
  void GetNumericColorStates(bool Enabled, bool ReadOnly, bool InFocus, bool Hot, bool Special,
                             int Sign, TColor &Color, TColor &FontColor,
                             TFontStyles &FontStyle) const;

  /// Paints the flat look of an edit box over the outer pixels of Rect: a frame of
  /// BorderSize in the state's frame colour, or, as a line edit, only an underline
  /// with the rest of the border in the background colour.
  void FlattenControl(QPainter &Painter, const QRect &Rect, const QPalette &Palette, bool ReadOnly,
                      bool Enabled, bool Focused, bool Hot, TColor Color) const;
};

/// The list colours and the themed-combo switch, which the combo and the complete
/// colour sets both publish, added to the colour set Base they extend. The sets stay
/// one chain of bases, so a setter taken as a member pointer of either set (as the
/// store's tables and tests do) needs no adjustment of the object's address.
template <typename Base> class TKelWithListColors : public Base, protected TKelListColors {
public:
  using Base::Base;

  TColor ListFontColor() const { return fListFontColor; }
  void SetListFontColor(TColor Value) { this->ChangeSetting(fListFontColor, Value); }
  TColor ListHighlightFontColor() const { return fListHighlightFontColor; }
  void SetListHighlightFontColor(TColor Value) {
    this->ChangeSetting(fListHighlightFontColor, Value);
  }
  TColor ListColor() const { return fListColor; }
  void SetListColor(TColor Value) { this->ChangeSetting(fListColor, Value); }
  TColor ListHighlightColor() const { return fListHighLightColor; }
  void SetListHighlightColor(TColor Value) { this->ChangeSetting(fListHighLightColor, Value); }
  bool XPThemesCombos() const { return this->fXPThemesCombos; }
  virtual void SetXPThemesCombos(bool Value) {
    this->ChangeSetting(this->fXPThemesCombos, Value, true);
  }

protected:
  /// The list colours and the switch of another set that publishes them.
  template <typename Other> void CopyListColors(const TKelWithListColors<Other> &Source) {
    fListFontColor = Source.ListFontColor();
    fListHighlightFontColor = Source.ListHighlightFontColor();
    fListColor = Source.ListColor();
    fListHighLightColor = Source.ListHighlightColor();
    this->fXPThemesCombos = Source.XPThemesCombos();
  }
  void ResetListColors() {
    static_cast<TKelListColors &>(*this) = TKelListColors{};
    this->fXPThemesCombos = false;
  }
};

/// The colour set of a drop-down list: the editor colours and the list's own.
class KEL_UISETTINGS_EXPORT TKelComboColorSet : public TKelWithListColors<TKelBaseEditColorSet> {
  Q_OBJECT

public:
  using TKelWithListColors::TKelWithListColors;

  /// Also takes the list colours of a complete colour set.
  void Assign(const QObject *Source) override;
  void SetColor_Defaults() override;
};

/// The UI controller's set: the edit colours plus those of lists, boxes, check
/// marks, item texts, group headings, group frames and lines.
class KEL_UISETTINGS_EXPORT TKelCompleteColorSet : public TKelWithListColors<TKelEditColorSet>,
                                                   protected TKelControlColors {
  Q_OBJECT

public:
  using TKelWithListColors::TKelWithListColors;

  int BoxFrameSize() const { return fBoxFrameSize; }
  /// 1 or 2; anything else is clamped into that range.
  void SetBoxFrameSize(int Value);
  TColor BoxFrameColor() const { return fBoxFrameColor; }
  void SetBoxFrameColor(TColor Value) { ChangeSetting(fBoxFrameColor, Value); }
  TColor BoxFrameFocusColor() const { return fBoxFrameFocusColor; }
  void SetBoxFrameFocusColor(TColor Value) { ChangeSetting(fBoxFrameFocusColor, Value); }
  TColor BoxFrameHotColor() const { return fBoxFrameHotColor; }
  void SetBoxFrameHotColor(TColor Value) { ChangeSetting(fBoxFrameHotColor, Value); }
  TColor BoxFrameDisabledColor() const { return fBoxFrameDisabledColor; }
  void SetBoxFrameDisabledColor(TColor Value) { ChangeSetting(fBoxFrameDisabledColor, Value); }
  TColor BoxNullColor() const { return fBoxNullColor; }
  void SetBoxNullColor(TColor Value) { ChangeSetting(fBoxNullColor, Value); }

  TColor ItemRWColor() const { return fItemRWColor; }
  void SetItemRWColor(TColor Value) { ChangeSetting(fItemRWColor, Value); }
  TColor ItemROColor() const { return fItemROColor; }
  void SetItemROColor(TColor Value) { ChangeSetting(fItemROColor, Value); }
  TColor ItemFocusColor() const { return fItemFocusColor; }
  void SetItemFocusColor(TColor Value) { ChangeSetting(fItemFocusColor, Value); }
  TColor ItemHotColor() const { return fItemHotColor; }
  void SetItemHotColor(TColor Value) { ChangeSetting(fItemHotColor, Value); }
  TColor ItemDisabledColor() const { return fItemDisabledColor; }
  void SetItemDisabledColor(TColor Value) { ChangeSetting(fItemDisabledColor, Value); }
  TColor MarkRWColor() const { return fMarkRWColor; }
  void SetMarkRWColor(TColor Value) { ChangeSetting(fMarkRWColor, Value); }
  TColor MarkROColor() const { return fMarkROColor; }
  void SetMarkROColor(TColor Value) { ChangeSetting(fMarkROColor, Value); }
  TColor MarkFocusColor() const { return fMarkFocusColor; }
  void SetMarkFocusColor(TColor Value) { ChangeSetting(fMarkFocusColor, Value); }
  TColor MarkHotColor() const { return fMarkHotColor; }
  void SetMarkHotColor(TColor Value) { ChangeSetting(fMarkHotColor, Value); }
  TColor MarkDisabledColor() const { return fMarkDisabledColor; }
  void SetMarkDisabledColor(TColor Value) { ChangeSetting(fMarkDisabledColor, Value); }
  TFontStyles ItemRWFontStyle() const { return fItemRWFontStyle; }
  void SetItemRWFontStyle(TFontStyles Value) { ChangeSetting(fItemRWFontStyle, Value); }
  TFontStyles ItemROFontStyle() const { return fItemROFontStyle; }
  void SetItemROFontStyle(TFontStyles Value) { ChangeSetting(fItemROFontStyle, Value); }
  TFontStyles ItemFocusFontStyle() const { return fItemFocusFontStyle; }
  void SetItemFocusFontStyle(TFontStyles Value) { ChangeSetting(fItemFocusFontStyle, Value); }
  TFontStyles ItemHotFontStyle() const { return fItemHotFontStyle; }
  void SetItemHotFontStyle(TFontStyles Value) { ChangeSetting(fItemHotFontStyle, Value); }
  TKelLabelStyle ItemStyle() const { return fItemStyle; }
  void SetItemStyle(TKelLabelStyle Value) { ChangeSetting(fItemStyle, Value); }

  TColor HeadingColor() const { return fHeadingColor; }
  void SetHeadingColor(TColor Value) { ChangeSetting(fHeadingColor, Value); }
  TColor HeadingFocusColor() const { return fHeadingFocusColor; }
  void SetHeadingFocusColor(TColor Value) { ChangeSetting(fHeadingFocusColor, Value); }
  TColor HeadingHotColor() const { return fHeadingHotColor; }
  void SetHeadingHotColor(TColor Value) { ChangeSetting(fHeadingHotColor, Value); }
  TColor HeadingDisabledColor() const { return fHeadingDisabledColor; }
  void SetHeadingDisabledColor(TColor Value) { ChangeSetting(fHeadingDisabledColor, Value); }
  TColor HeadingBkColor() const { return fHeadingBkColor; }
  void SetHeadingBkColor(TColor Value) { ChangeSetting(fHeadingBkColor, Value); }
  TColor HeadingFocusBkColor() const { return fHeadingFocusBkColor; }
  void SetHeadingFocusBkColor(TColor Value) { ChangeSetting(fHeadingFocusBkColor, Value); }
  TColor HeadingHotBkColor() const { return fHeadingHotBkColor; }
  void SetHeadingHotBkColor(TColor Value) { ChangeSetting(fHeadingHotBkColor, Value); }
  TColor HeadingDisabledBkColor() const { return fHeadingDisabledBkColor; }
  void SetHeadingDisabledBkColor(TColor Value) { ChangeSetting(fHeadingDisabledBkColor, Value); }
  TFontStyles HeadingFontStyle() const { return fHeadingFontStyle; }
  void SetHeadingFontStyle(TFontStyles Value) { ChangeSetting(fHeadingFontStyle, Value); }
  TFontStyles HeadingFocusFontStyle() const { return fHeadingFocusFontStyle; }
  void SetHeadingFocusFontStyle(TFontStyles Value) { ChangeSetting(fHeadingFocusFontStyle, Value); }
  TFontStyles HeadingHotFontStyle() const { return fHeadingHotFontStyle; }
  void SetHeadingHotFontStyle(TFontStyles Value) { ChangeSetting(fHeadingHotFontStyle, Value); }
  TKelLabelStyle HeadingStyle() const { return fHeadingStyle; }
  void SetHeadingStyle(TKelLabelStyle Value) { ChangeSetting(fHeadingStyle, Value); }

  TKelGroupFrameStyle GroupFrameStyle() const { return fFrameStyle; }
  virtual void SetGroupFrameStyle(TKelGroupFrameStyle Value) { ChangeSetting(fFrameStyle, Value); }
  int GroupFrameWidth() const { return fFrameWidth; }
  virtual void SetGroupFrameWidth(int Value) { ChangeSetting(fFrameWidth, Value); }

  TColor LineColor() const { return fLineColor; }
  void SetLineColor(TColor Value) { ChangeSetting(fLineColor, Value); }
  TColor LineHotColor() const { return fLineHotColor; }
  void SetLineHotColor(TColor Value) { ChangeSetting(fLineHotColor, Value); }
  TColor LineDisabledColor() const { return fLineDisabledColor; }
  void SetLineDisabledColor(TColor Value) { ChangeSetting(fLineDisabledColor, Value); }

  void Assign(const QObject *Source) override;
  void SetColor_Defaults() override;

  TColor GetBoxFrameColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot) const;
  void GetMarkColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot, TColor &MarkColor) const;
  void GetItemColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot, TColor &ItemColor,
                    TFontStyles &ItemFontStyle) const;
  void GetHeadingColors(bool Enabled, bool Focused, bool Hot, TColor &HeadColor,
                        TColor &HeadBkColor, TFontStyles &HeadFontStyle) const;
};

} // namespace kel
