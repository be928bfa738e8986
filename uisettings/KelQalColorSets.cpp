/*
 * Implements the colour sets: it resolves each colour property against the clNone and clDefault
 * markers, signals changes, copies and resets the sets level by level, maps a control state to its
 * colours, and paints flat frames for edit and combo boxes. Each level's Assign and
 * SetColor_Defaults first handle that level's own struct part and then call the base. So
 * TKelColorSet's version runs last and sends the single flat change, after every part is final.
 * BeginUpdate suppresses change signals until EndUpdate; the parent colour and font events are
 * never suppressed.
 */
#include "uisettings/KelQalColorSets.h"
#include "platform/KelTr.h"

#include "platform/KelExceptions.h"
#include "platform/ui/KelOSInfo.h"

#include <QMetaObject>
#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace kel {

namespace {

// clNone gives Fallback, clDefault the property's default.
TColor Resolve(TColor Property, TColor Default, TColor Fallback) {
  // clNone gives the caller's fallback, often the colour already in use; clDefault gives the
  // built-in default.
  if (Property == clNone) return Fallback;
  if (Property == clDefault) return Default;
  return Property;
}

// Strips the namespace from the Qt class name, so "kel::X" becomes "X"; a null object gives "nil".
QString ClassNameOf(const QObject *o) {
  if (!o) return QStringLiteral("nil");
  QString name = QString::fromLatin1(o->metaObject()->className());
  const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
  return colons < 0 ? name : name.mid(colons + 2);
}

// Rectangles as the drawing code of the suite thinks of them: right and bottom
// just outside.
struct TEdges {
  // Right and Bottom are exclusive, so width is Right - Left.
  int Left, Top, Right, Bottom;
  // A negative By grows the edges outward.
  void Shrink(int By) {
    Left += By;
    Top += By;
    Right -= By;
    Bottom -= By;
  }
};

// QRect's right() is left + width - 1, so +1 gives the exclusive edge: QRect(0, 0, 10, 5) gives
// {0, 0, 10, 5}.
TEdges EdgesOf(const QRect &r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

// A one-pixel frame just inside the edges.
void FrameEdges(QPainter &p, const TEdges &e, const QColor &c) {
  // An invalid colour or an empty or inverted rectangle paints nothing.
  if (!c.isValid() || e.Right <= e.Left || e.Bottom <= e.Top) return;
  const int w = e.Right - e.Left, h = e.Bottom - e.Top;
  // Top row, bottom row, left column, right column; the corners are painted twice.
  p.fillRect(e.Left, e.Top, w, 1, c);
  p.fillRect(e.Left, e.Bottom - 1, w, 1, c);
  p.fillRect(e.Left, e.Top, 1, h, c);
  p.fillRect(e.Right - 1, e.Top, 1, h, c);
}

} // namespace

void TakeColor(TColor Property, TColor Default, TColor &Out) {
  // Out is the fallback, so clNone leaves it as it came in.
  Out = Resolve(Property, Default, Out);
}

// ---- TKelColorSet -----------------------------------------------------------------

TKelColorSet::TKelColorSet(QObject *parent) : QObject(parent) {}

// Flat is a switch of the flat look, so it signals a flat change.
void TKelColorSet::SetFlat(bool Value) { ChangeSetting(fFlat, Value, true); }

// True resets every setting and signals; false only clears the mark and signals nothing.
void TKelColorSet::SetSet_Defaults(bool Value) {
  if (Value)
    SetColor_Defaults();
  else
    fColor_Defaults = false;
}

// For example, 5 becomes 2 and 0 becomes 1.
void TKelColorSet::SetBorderSize(int Value) { ChangeSetting(fBorderSize, std::clamp(Value, 1, 2)); }

void TKelColorSet::ClearEvents() {
  fOnChange = nullptr;
  fOnFlatChange = nullptr;
  fOnParentColor = nullptr;
  fOnParentFont = nullptr;
}

void TKelColorSet::NotifyChange() {
  // Suppressed between BeginUpdate and EndUpdate.
  if (!fUpdating && fOnChange) fOnChange(this);
}

void TKelColorSet::NotifyFlatChange() {
  // A flat change is also a change: OnChange fires first, then OnFlatChange.
  NotifyChange();
  if (!fUpdating && fOnFlatChange) fOnFlatChange(this);
}

void TKelColorSet::DoParentColor() {
  if (fOnParentColor) fOnParentColor(this);
}

void TKelColorSet::DoParentFont() {
  if (fOnParentFont) fOnParentFont(this);
}

void TKelColorSet::BeginUpdate() { fUpdating = true; }

void TKelColorSet::EndUpdate() {
  // The flag is cleared before notifying so the signals get through. EndUpdate signals even if
  // nothing changed, and one call ends any number of BeginUpdate calls.
  fUpdating = false;
  NotifyFlatChange();
}

void TKelColorSet::Assign(const QObject *Source) {
  // AssignError is noreturn, so the dereference below is reached only with a colour set.
  const auto *source = dynamic_cast<const TKelColorSet *>(Source);
  if (!source) AssignError(Source);
  // Copies only the frame part; the derived levels copied theirs before calling down here.
  static_cast<TKelFrameColors &>(*this) = *source;
  // The copied values need not be the defaults, so the mark is cleared whatever the source's mark
  // was.
  fColor_Defaults = false;
  NotifyFlatChange();
}

void TKelColorSet::AssignError(const QObject *Source) const {
  throw EConvertError(
      TKelTr::tr("Cannot assign a %1 to a %2").arg(ClassNameOf(Source), ClassNameOf(this)));
}

void TKelColorSet::SetColor_Defaults() {
  // fXPThemesCombos lies outside the frame part, so it is reset separately.
  static_cast<TKelFrameColors &>(*this) = TKelFrameColors{};
  fXPThemesCombos = false;
  fColor_Defaults = true;
  NotifyFlatChange();
}

TColor TKelColorSet::BaseFrameColor() const {
  // A border colour other than clNone is the base. Otherwise the focus colour is used, falling to
  // clWindowFrame when it is clNone as well. For example, border clNone with focus clDefault gives
  // clHighlight.
  if (fBorderColor != clNone) return Resolve(fBorderColor, clWindowFrame, clWindowFrame);
  return Resolve(fBorderFocusColor, clHighlight, clWindowFrame);
}

TColor TKelColorSet::GetFrameColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot) const {
  const TColor base = BaseFrameColor();
  // Order of precedence: disabled, then read-only, then focused (only with ShowFocus), then hot
  // (only with HotTracking); an unset state colour falls back to base.
  if (!Enabled) return Resolve(fBorderDisabledColor, clWindow, base);
  if (ReadOnly) return base;
  if (Focused && fShowFocus) return Resolve(fBorderFocusColor, clHighlight, base);
  if (Hot && fHotTracking) return Resolve(fBorderHotColor, clHighlight, base);
  return base;
}

TColor TKelColorSet::GetFocusFrameColor() const {
  // Ignores state: focus colour, else border colour, else clWindowFrame.
  return Resolve(fBorderFocusColor, clHighlight,
                 Resolve(fBorderColor, clWindowFrame, clWindowFrame));
}

void TKelColorSet::FlattenComboControl(QPainter &Painter, const QRect &Rect,
                                       const QPalette &Palette, int ButtonWidth,
                                       TComboBoxStyle Style, bool ReadOnly, bool Enabled,
                                       bool Focused, bool Hot, TColor Color) const {
  // The platform draws themed combo boxes itself.
  if (fXPThemesCombos && ThemesEnabled()) return;
  const QColor frame = ColorToQColor(GetFrameColor(ReadOnly, Enabled, Focused, Hot), Palette);
  const QColor background = ColorToQColor(Color, Palette);
  const QColor buttonFace = ColorToQColor(clBtnFace, Palette);
  const TEdges whole = EdgesOf(Rect);
  if (Style != csSimple) {
    // The button area is ButtonWidth wide, inset 2 pixels from the right, top and bottom, and
    // painted as three nested one-pixel rings in the button face colour. For example, with
    // Rect.right() 99 and ButtonWidth 16, Left is 82 and Right is 98.
    TEdges button{whole.Right - ButtonWidth - 2, whole.Top + 2, whole.Right - 2, whole.Bottom - 2};
    for (int i = 0; i < 3; ++i) {
      FrameEdges(Painter, button, buttonFace);
      button.Shrink(1);
    }
  }
  TEdges e = whole;
  FrameEdges(Painter, e, frame);
  e.Shrink(1);
  if (fBorderSize == 2) {
    FrameEdges(Painter, e, frame);
    e.Shrink(1);
  }
  FrameEdges(Painter, e, background);
  e.Shrink(-2);
  FrameEdges(Painter, e, frame);
}

// ---- TKelBaseStartEditColorSet ----------------------------------------------------

void TKelBaseStartEditColorSet::Assign(const QObject *Source) {
  // This level's part is copied only from a source of this level or below; otherwise it keeps its
  // values while the base parts are still copied.
  if (const auto *s = dynamic_cast<const TKelBaseStartEditColorSet *>(Source))
    static_cast<TKelStateColors &>(*this) = *s;
  TKelColorSet::Assign(Source);
}

void TKelBaseStartEditColorSet::SetColor_Defaults() {
  // The own part is reset first because the base call ends with the flat change, so listeners see
  // every part at its default.
  static_cast<TKelStateColors &>(*this) = TKelStateColors{};
  TKelColorSet::SetColor_Defaults();
}

void TKelBaseStartEditColorSet::GetEditColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot,
                                             bool Special, TColor &EditColor) const {
  // Holds the built-in defaults that clDefault resolves to.
  constexpr TKelStateColors d{};
  // Starts from the read-write colour; the state branches below override it, and a clNone state
  // colour keeps the read-write result.
  TakeColor(Special ? fRWSpecialColor : fRWColor, d.fRWColor, EditColor);
  if (!Enabled)
    TakeColor(fDisabledColor, d.fDisabledColor, EditColor);
  else if (ReadOnly)
    TakeColor(Special ? fROSpecialColor : fROColor, d.fROColor, EditColor);
  else if (Focused && fShowFocus)
    TakeColor(Special ? fFocusSpecialColor : fFocusColor, d.fFocusColor, EditColor);
  else if (Hot && fHotTracking)
    TakeColor(Special ? fHotSpecialColor : fHotColor, d.fHotColor, EditColor);
}

// ---- TKelBaseEditColorSet ---------------------------------------------------------

void TKelBaseEditColorSet::Assign(const QObject *Source) {
  if (const auto *s = dynamic_cast<const TKelBaseEditColorSet *>(Source))
    static_cast<TKelStateFonts &>(*this) = *s;
  TKelBaseStartEditColorSet::Assign(Source);
}

void TKelBaseEditColorSet::SetColor_Defaults() {
  static_cast<TKelStateFonts &>(*this) = TKelStateFonts{};
  TKelBaseStartEditColorSet::SetColor_Defaults();
}

void TKelBaseEditColorSet::GetColorStates(bool Enabled, bool ReadOnly, bool InFocus, bool Hot,
                                          bool Special, TColor &Color, TColor &FontColor,
                                          TFontStyles &FontStyle) const {
  // A disabled control keeps the incoming font colour and style.
  GetEditColor(ReadOnly, Enabled, InFocus, Hot, Special, Color);
  if (!Enabled) return;
  // Every font colour default is clWindowText, so one default serves all states.
  const TColor defaultFont = clWindowText;
  if (ReadOnly) {
    TColor font = Special ? fROSpecialFontColor : fROFontColor;
    // A read-only font colour of clNone borrows the read-write property before resolving.
    if (font == clNone) font = Special ? fRWSpecialFontColor : fRWFontColor;
    TakeColor(font, defaultFont, FontColor);
    FontStyle = Special ? fROSpecialFontStyle : fROFontStyle;
  } else if (InFocus && fShowFocus) {
    TakeColor(Special ? fFocusSpecialFontColor : fFocusFontColor, defaultFont, FontColor);
    FontStyle = Special ? fFocusSpecialFontStyle : fFocusFontStyle;
  } else if (Hot && fHotTracking) {
    TakeColor(Special ? fHotSpecialFontColor : fHotFontColor, defaultFont, FontColor);
    FontStyle = Special ? fHotSpecialFontStyle : fHotFontStyle;
  } else {
    TakeColor(Special ? fRWSpecialFontColor : fRWFontColor, defaultFont, FontColor);
    FontStyle = Special ? fRWSpecialFontStyle : fRWFontStyle;
  }
}

// ---- TKelEditColorSet -------------------------------------------------------------

void TKelEditColorSet::SetFlat(bool Value) {
  // An unchanged value sends no signal.
  if (fFlat == Value) return;
  fFlat = Value;
  if (!Value) fLineEdit = false;
  fColor_Defaults = false;
  NotifyFlatChange();
}

void TKelEditColorSet::SetLineEdit(bool Value) {
  if (fLineEdit == Value) return;
  fLineEdit = Value;
  // The line look requires flat.
  if (Value) fFlat = true;
  fColor_Defaults = false;
  NotifyFlatChange();
}

void TKelEditColorSet::Assign(const QObject *Source) {
  if (const auto *s = dynamic_cast<const TKelEditColorSet *>(Source))
    static_cast<TKelEditLook &>(*this) = *s;
  TKelBaseEditColorSet::Assign(Source);
}

void TKelEditColorSet::SetColor_Defaults() {
  static_cast<TKelEditLook &>(*this) = TKelEditLook{};
  TKelBaseEditColorSet::SetColor_Defaults();
}

void TKelEditColorSet::GetNumericColorStates(bool Enabled, bool ReadOnly, bool InFocus, bool Hot,
                                             bool Special, int Sign, TColor &Color,
                                             TColor &FontColor, TFontStyles &FontStyle) const {
  GetColorStates(Enabled, ReadOnly, InFocus, Hot, Special, Color, FontColor, FontStyle);
  // With NumDiff off, or Sign 0, the GetColorStates result stands.
  if (!fNumDiff) return;
  constexpr TKelEditLook d{};
  if (Sign < 0) {
    TakeColor(fNumNegFontColor, d.fNumNegFontColor, FontColor);
    FontStyle = fNumNegFontStyle;
  } else if (Sign > 0) {
    TakeColor(fNumPosFontColor, d.fNumPosFontColor, FontColor);
    FontStyle = fNumPosFontStyle;
  }
}

void TKelEditColorSet::FlattenControl(QPainter &Painter, const QRect &Rect, const QPalette &Palette,
                                      bool ReadOnly, bool Enabled, bool Focused, bool Hot,
                                      TColor Color) const {
  const QColor frame = ColorToQColor(GetFrameColor(ReadOnly, Enabled, Focused, Hot), Palette);
  const QColor background = ColorToQColor(Color, Palette);
  TEdges e = EdgesOf(Rect);
  // As a line edit, the two outer rings take the background colour, then the underline is drawn
  // over the bottom.
  if (fLineEdit) {
    FrameEdges(Painter, e, background);
    e.Shrink(1);
    FrameEdges(Painter, e, background);
    e.Shrink(1);
    // The underline: the bottom row across the whole width, BorderSize thick.
    if (frame.isValid()) {
      // After two shrinks, e.Bottom is two above the rect's exclusive bottom, so y is the rect's
      // last pixel row. The fill spans the full width and starts BorderSize - 1 rows higher. For
      // example, with height 20 and size 2 it covers rows 18 and 19.
      const int y = e.Bottom + 1;
      Painter.fillRect(e.Left - 2, y - (fBorderSize - 1), (e.Right + 2) - (e.Left - 2), fBorderSize,
                       frame);
    }
    // Lifts the inner ring's bottom row by one.
    --e.Bottom;
  } else {
    FrameEdges(Painter, e, frame);
    e.Shrink(1);
    if (fBorderSize == 2) {
      FrameEdges(Painter, e, frame);
      e.Shrink(1);
    }
  }
  // Covers what is left of the platform's own border.
  FrameEdges(Painter, e, background);
}

// ---- TKelComboColorSet ------------------------------------------------------------

void TKelComboColorSet::Assign(const QObject *Source) {
  // Both sets derive from TKelWithListColors on different bases, so each needs its own cast.
  if (const auto *s = dynamic_cast<const TKelComboColorSet *>(Source))
    CopyListColors(*s);
  else if (const auto *c = dynamic_cast<const TKelCompleteColorSet *>(Source))
    CopyListColors(*c);
  TKelWithListColors::Assign(Source);
}

void TKelComboColorSet::SetColor_Defaults() {
  ResetListColors();
  TKelWithListColors::SetColor_Defaults();
}

// ---- TKelCompleteColorSet ---------------------------------------------------------

void TKelCompleteColorSet::SetBoxFrameSize(int Value) {
  // Clamped the same way as BorderSize.
  ChangeSetting(fBoxFrameSize, std::clamp(Value, 1, 2));
}

void TKelCompleteColorSet::Assign(const QObject *Source) {
  // Only another complete set supplies the list colours and the control part; other sources go to
  // the edit levels through the base call.
  if (const auto *s = dynamic_cast<const TKelCompleteColorSet *>(Source)) {
    CopyListColors(*s);
    static_cast<TKelControlColors &>(*this) = *s;
  }
  TKelWithListColors::Assign(Source);
}

void TKelCompleteColorSet::SetColor_Defaults() {
  ResetListColors();
  // Resetting both own parts first lets the flat change at the end of the chain report the final
  // state.
  static_cast<TKelControlColors &>(*this) = TKelControlColors{};
  TKelWithListColors::SetColor_Defaults();
}

TColor TKelCompleteColorSet::GetBoxFrameColor(bool ReadOnly, bool Enabled, bool Focused,
                                              bool Hot) const {
  // The same base rule as BaseFrameColor, applied to the box frame properties.
  const TColor base = fBoxFrameColor != clNone
                          ? Resolve(fBoxFrameColor, clWindowFrame, clWindowFrame)
                          : Resolve(fBoxFrameFocusColor, clHighlight, clWindowFrame);
  if (!Enabled) return Resolve(fBoxFrameDisabledColor, clWindow, base);
  // A read-only box skips the focus and hot colours and keeps the base.
  if (!ReadOnly) {
    if (Focused && fShowFocus) return Resolve(fBoxFrameFocusColor, clHighlight, base);
    if (Hot && fHotTracking) return Resolve(fBoxFrameHotColor, clHighlight, base);
  }
  return base;
}

// The read-write mark and item colours fall back to their own default (the text
// colour), like every other state: the edit background would make them vanish.
void TKelCompleteColorSet::GetMarkColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot,
                                        TColor &MarkColor) const {
  constexpr TKelControlColors d{};
  TakeColor(fMarkRWColor, d.fMarkRWColor, MarkColor);
  if (!Enabled)
    TakeColor(fMarkDisabledColor, d.fMarkDisabledColor, MarkColor);
  else if (ReadOnly)
    TakeColor(fMarkROColor, d.fMarkROColor, MarkColor);
  else if (Focused && fShowFocus)
    TakeColor(fMarkFocusColor, d.fMarkFocusColor, MarkColor);
  else if (Hot && fHotTracking)
    TakeColor(fMarkHotColor, d.fMarkHotColor, MarkColor);
}

void TKelCompleteColorSet::GetItemColor(bool ReadOnly, bool Enabled, bool Focused, bool Hot,
                                        TColor &ItemColor, TFontStyles &ItemFontStyle) const {
  constexpr TKelControlColors d{};
  TakeColor(fItemRWColor, d.fItemRWColor, ItemColor);
  // The read-write style stands unless a later branch replaces it; a disabled item keeps it.
  ItemFontStyle = fItemRWFontStyle;
  if (!Enabled) {
    TakeColor(fItemDisabledColor, d.fItemDisabledColor, ItemColor);
  } else if (ReadOnly) {
    TakeColor(fItemROColor, d.fItemROColor, ItemColor);
    ItemFontStyle = fItemROFontStyle;
  } else if (Focused && fShowFocus) {
    TakeColor(fItemFocusColor, d.fItemFocusColor, ItemColor);
    ItemFontStyle = fItemFocusFontStyle;
  } else if (Hot && fHotTracking) {
    TakeColor(fItemHotColor, d.fItemHotColor, ItemColor);
    ItemFontStyle = fItemHotFontStyle;
  }
}

void TKelCompleteColorSet::GetHeadingColors(bool Enabled, bool Focused, bool Hot, TColor &HeadColor,
                                            TColor &HeadBkColor, TFontStyles &HeadFontStyle) const {
  constexpr TKelControlColors d{};
  // Text and background are resolved separately, each falling back to the incoming colour;
  // headings have no read-only state.
  TakeColor(fHeadingColor, d.fHeadingColor, HeadColor);
  TakeColor(fHeadingBkColor, d.fHeadingBkColor, HeadBkColor);
  HeadFontStyle = fHeadingFontStyle;
  if (!Enabled) {
    TakeColor(fHeadingDisabledColor, d.fHeadingDisabledColor, HeadColor);
    TakeColor(fHeadingDisabledBkColor, d.fHeadingDisabledBkColor, HeadBkColor);
  } else if (Focused && fShowFocus) {
    TakeColor(fHeadingFocusColor, d.fHeadingFocusColor, HeadColor);
    TakeColor(fHeadingFocusBkColor, d.fHeadingFocusBkColor, HeadBkColor);
    HeadFontStyle = fHeadingFocusFontStyle;
  } else if (Hot && fHotTracking) {
    TakeColor(fHeadingHotColor, d.fHeadingHotColor, HeadColor);
    TakeColor(fHeadingHotBkColor, d.fHeadingHotBkColor, HeadBkColor);
    HeadFontStyle = fHeadingHotFontStyle;
  }
}

} // namespace kel
