// The UI controller's side of the settings store: attaching to a store, and
// writing and reading every setting under its fixed key. The key list is a
// persisted format: files and registry keys written by one version are read by
// another, so keys, order and encodings never change.

#include "uisettings/KelQalUICtrl.h"

#include "platform/KelComponents.h"
#include "uisettings/KelQalStoreCtrl.h"

#include <QObject>
#include <algorithm>
#include <array>

namespace kel {

// Friend of TKelUICtrl: the table reaches the controller's flags directly, because
// a load assigns them without the notification their setters send.
struct TKelUICtrlStoreAccess {
  // The kind picks the store calls. skString goes to the controller's null text directly.
  // skBoolean uses ReadBoolean and WriteBoolean, with Get compared against 0. skInteger uses
  // ReadInteger and WriteInteger with the raw value.
  enum TKind { skString, skBoolean, skInteger };
  // One row of the table: its key, the usage group whose presence in fStoreOptions decides whether
  // it is loaded or saved, its kind, and a getter/setter pair that carries every value as int32_t.
  // The string row has both pointers null, and Load and Save never call them for it.
  struct TStoredSetting {
    const char *Key;
    TKelUIUsageType Group;
    TKind Kind;
    int32_t (*Get)(const TKelUICtrl &);
    void (*Set)(TKelUICtrl &, int32_t);
  };
  // The one table, built on first call as a function-local static. KeyOf finds a row's key by its
  // offset from this array's data(), so every row passed to it must be an element of this array.
  static const std::array<TStoredSetting, 97> &Settings();
  // Settings in the order a load reads them.
  static const std::array<const TStoredSetting *, 97> &LoadOrder();
  // The key of a setting of Settings() as the store takes it, made once.
  static const QString &KeyOf(const TStoredSetting &Setting);
};

namespace {

// Only the four styles a font has; other bits of a stored number mean nothing.
constexpr int32_t FontStyleBits = fsBold | fsItalic | fsUnderline | fsStrikeOut;

// An ordinal outside its enumeration (a damaged or newer file) keeps the setting.
template <typename E> bool InRange(int32_t v, E last) { return v >= 0 && v <= int32_t(last); }

} // namespace

using TStoredSetting = TKelUICtrlStoreAccess::TStoredSetting;

// A boolean field of the controller itself. The setter assigns straight to the field, so no setter
// notification runs, and any nonzero stored value loads as true.
#define KEL_FLAG(key, group, field)                                                                \
  TStoredSetting {                                                                                 \
    key, group, TKelUICtrlStoreAccess::skBoolean,                                                  \
        [](const TKelUICtrl &c) -> int32_t { return c.field; },                                    \
        [](TKelUICtrl &c, int32_t v) { c.field = v != 0; }                                         \
  }
// A boolean colour set property. Unlike KEL_FLAG, the value is read through the property's getter
// and written through the matching Set##prop setter.
#define KEL_SET_BOOL(key, prop)                                                                    \
  TStoredSetting {                                                                                 \
    key, eutColorSet, TKelUICtrlStoreAccess::skBoolean,                                            \
        [](const TKelUICtrl &c) -> int32_t { return c.fColorSet->prop(); },                        \
        [](TKelUICtrl &c, int32_t v) { c.fColorSet->Set##prop(v != 0); }                           \
  }
// An integer colour set property, stored as its raw int32_t value; colours and sizes both use it.
#define KEL_SET_INT(key, prop)                                                                     \
  TStoredSetting {                                                                                 \
    key, eutColorSet, TKelUICtrlStoreAccess::skInteger,                                            \
        [](const TKelUICtrl &c) -> int32_t { return c.fColorSet->prop(); },                        \
        [](TKelUICtrl &c, int32_t v) { c.fColorSet->Set##prop(v); }                                \
  }
// A font style. The stored number is masked with FontStyleBits before the cast, so a value
// carrying extra high bits loads only its bold, italic, underline and strike-out bits.
#define KEL_SET_STYLE(key, prop)                                                                   \
  TStoredSetting {                                                                                 \
    key, eutColorSet, TKelUICtrlStoreAccess::skInteger,                                            \
        [](const TKelUICtrl &c) -> int32_t { return c.fColorSet->prop(); },                        \
        [](TKelUICtrl &c, int32_t v) { c.fColorSet->Set##prop(TFontStyles(v &FontStyleBits)); }    \
  }
// An enumerated property. A stored ordinal outside 0..last leaves the current value untouched;
// with last elsSunken, for example, a stored -1 is ignored.
#define KEL_SET_ENUM(key, prop, type, last)                                                        \
  TStoredSetting {                                                                                 \
    key, eutColorSet, TKelUICtrlStoreAccess::skInteger,                                            \
        [](const TKelUICtrl &c) -> int32_t { return c.fColorSet->prop(); },                        \
        [](TKelUICtrl &c, int32_t v) {                                                             \
          if (InRange(v, last)) c.fColorSet->Set##prop(type(v));                                   \
        }                                                                                          \
  }

// Within a group, Save writes rows in this order. The count 97 is part of the array type here and
// in every array and parameter of this file, so adding a row means changing each of them.
const std::array<TStoredSetting, 97> &TKelUICtrlStoreAccess::Settings() {
  static const std::array<TStoredSetting, 97> settings{{
      // The null text is the one string; Load and Save handle it by name.
      {"NullStr", eutBlank_Null, skString, nullptr, nullptr},
      KEL_FLAG("AllowKbdNull", eutBlank_Null, fAllowKbdNull),
      KEL_FLAG("CurrUseTypesInBlanks", eutBlank_Null, fUseTypesInBlanks),
      KEL_FLAG("BlankWhenNull", eutBlank_Null, fBlankWhenNull),
      KEL_FLAG("BlankWhenZero", eutBlank_Null, fBlankWhenZero),
      KEL_FLAG("BlankIsNull", eutBlank_Null, fBlankIsNull),
      KEL_FLAG("DateBlankWhenNull", eutBlank_Null, fDateBlankWhenNull),
      KEL_FLAG("DateBlankWhenZero", eutBlank_Null, fDateBlankWhenZero),
      KEL_FLAG("DateBlankIsNull", eutBlank_Null, fDateBlankIsNull),
      KEL_FLAG("CurrBlankWhenNull", eutBlank_Null, fCurrBlankWhenNull),
      KEL_FLAG("CurrBlankWhenZero", eutBlank_Null, fCurrBlankWhenZero),
      KEL_FLAG("CurrBlankIsNull", eutBlank_Null, fCurrBlankIsNull),
      KEL_FLAG("Enter As Tab", eutNavigation, fEnterAsTab),
      KEL_FLAG("ESC As Undo", eutNavigation, fESCAsUndo),
      KEL_FLAG("Arrows As Tab", eutNavigation, fArrowsAsTab),
      KEL_FLAG("No Tab on RO", eutNavigation, fNoTabStopOnReadOnly),
      KEL_SET_BOOL("Flat", Flat),
      KEL_SET_BOOL("ShowFocus", ShowFocus),
      KEL_SET_BOOL("HotTracking", HotTracking),
      KEL_SET_INT("Border Size", BorderSize),
      KEL_SET_INT("Border Color", BorderColor),
      KEL_SET_INT("Border Focus Color", BorderFocusColor),
      KEL_SET_INT("Border Hot Color", BorderHotColor),
      KEL_SET_INT("Border Disabled Color", BorderDisabledColor),
      KEL_SET_BOOL("FlatBtns", FlatBtns),
      KEL_SET_BOOL("LineEdit", LineEdit),
      KEL_SET_BOOL("NumDiff", NumDiff),
      KEL_SET_INT("Disabled Color", DisabledColor),
      KEL_SET_INT("RW Color", RWColor),
      KEL_SET_INT("RO Color", ROColor),
      KEL_SET_INT("Focus Color", FocusColor),
      KEL_SET_INT("Hot Color", HotColor),
      KEL_SET_INT("RW Font Color", RWFontColor),
      KEL_SET_INT("RO Font Color", ROFontColor),
      KEL_SET_INT("Focus Font Color", FocusFontColor),
      KEL_SET_INT("Hot Font Color", HotFontColor),
      KEL_SET_STYLE("RW Font Style", RWFontStyle),
      KEL_SET_STYLE("RO Font Style", ROFontStyle),
      KEL_SET_STYLE("Focus Font Style", FocusFontStyle),
      KEL_SET_STYLE("Hot Font Style", HotFontStyle),
      KEL_SET_INT("List Color", ListColor),
      KEL_SET_INT("List Font Color", ListFontColor),
      KEL_SET_INT("List Highlight Color", ListHighlightColor),
      KEL_SET_INT("List Highlight Font Color", ListHighlightFontColor),
      KEL_SET_INT("Special RW Color", RWSpecialColor),
      KEL_SET_INT("Special RO Color", ROSpecialColor),
      KEL_SET_INT("Special Focus Color", FocusSpecialColor),
      KEL_SET_INT("Special Hot Color", HotSpecialColor),
      KEL_SET_INT("Special RW Font Color", RWSpecialFontColor),
      KEL_SET_INT("Special RO Font Color", ROSpecialFontColor),
      KEL_SET_INT("Special Focus Font Color", FocusSpecialFontColor),
      KEL_SET_INT("Special Hot Font Color", HotSpecialFontColor),
      KEL_SET_STYLE("Special RW Font Style", RWSpecialFontStyle),
      KEL_SET_STYLE("Special RO Font Style", ROSpecialFontStyle),
      KEL_SET_STYLE("Special Focus Font Style", FocusSpecialFontStyle),
      KEL_SET_STYLE("Special Hot Font Style", HotSpecialFontStyle),
      KEL_SET_BOOL("XP Theme for Combos", XPThemesCombos),
      KEL_SET_INT("Number Positive Font Color", NumPosFontColor),
      KEL_SET_INT("Number Negative Font Color", NumNegFontColor),
      KEL_SET_STYLE("Number Positive Font Style", NumPosFontStyle),
      KEL_SET_STYLE("Number Negative Font Style", NumNegFontStyle),
      KEL_SET_INT("Box Frame Size", BoxFrameSize),
      KEL_SET_INT("Box Frame Color", BoxFrameColor),
      KEL_SET_INT("Box Frame Focus Color", BoxFrameFocusColor),
      KEL_SET_INT("Box Frame Hot Color", BoxFrameHotColor),
      KEL_SET_INT("Box Frame Disabled Color", BoxFrameDisabledColor),
      KEL_SET_INT("Box Null Color", BoxNullColor),
      KEL_SET_INT("Item RW Color", ItemRWColor),
      KEL_SET_INT("Item RO Color", ItemROColor),
      KEL_SET_INT("Item Focus Color", ItemFocusColor),
      KEL_SET_INT("Item Hot Color", ItemHotColor),
      KEL_SET_INT("Item Disabled Color", ItemDisabledColor),
      KEL_SET_INT("Mark RW Color", MarkRWColor),
      KEL_SET_INT("Mark RO Color", MarkROColor),
      KEL_SET_INT("Mark Focus Color", MarkFocusColor),
      KEL_SET_INT("Mark Hot Color", MarkHotColor),
      KEL_SET_INT("Mark Disabled Color", MarkDisabledColor),
      KEL_SET_STYLE("Item RW Font Style", ItemRWFontStyle),
      KEL_SET_STYLE("Item RO Font Style", ItemROFontStyle),
      KEL_SET_STYLE("Item Focus Font Style", ItemFocusFontStyle),
      KEL_SET_STYLE("Item Hot Font Style", ItemHotFontStyle),
      KEL_SET_ENUM("Item Style", ItemStyle, TKelLabelStyle, elsSunken),
      KEL_SET_INT("Heading Color", HeadingColor),
      KEL_SET_INT("Heading Focus Color", HeadingFocusColor),
      KEL_SET_INT("Heading Hot Color", HeadingHotColor),
      KEL_SET_INT("Heading Disabled Color", HeadingDisabledColor),
      KEL_SET_INT("Heading Background Color", HeadingBkColor),
      KEL_SET_INT("Heading Focus Background Color", HeadingFocusBkColor),
      KEL_SET_INT("Heading Hot Background Color", HeadingHotBkColor),
      KEL_SET_INT("Heading Disabled Background Color", HeadingDisabledBkColor),
      KEL_SET_STYLE("Heading Font Style", HeadingFontStyle),
      KEL_SET_STYLE("Heading Focus Font Style", HeadingFocusFontStyle),
      KEL_SET_STYLE("Heading Hot Font Style", HeadingHotFontStyle),
      KEL_SET_ENUM("Heading Style", HeadingStyle, TKelLabelStyle, elsSunken),
      KEL_SET_ENUM("Frame Style", GroupFrameStyle, TKelGroupFrameStyle, egfsRound),
      KEL_SET_INT("Frame Width", GroupFrameWidth),
      KEL_FLAG("NegAsBrackets", eutFormat, fNegAsBrackets),
  }};
  return settings;
}

#undef KEL_FLAG
#undef KEL_SET_BOOL
#undef KEL_SET_INT
#undef KEL_SET_STYLE
#undef KEL_SET_ENUM

namespace {
// Looks a key up by exact byte comparison with qstrcmp. Precondition: the key is in the table,
// because the find_if result is dereferenced directly.
const TStoredSetting *Find(const std::array<const TStoredSetting *, 97> &order, const char *key) {
  return *std::find_if(order.begin(), order.end(),
                       [key](const TStoredSetting *s) { return qstrcmp(s->Key, key) == 0; });
}

// Moves the entry for key to sit right after the entry for after, and shifts the entries between
// them one place forward. Rotating [from, to+1) by one does this: for A,K,B,C with key K and after
// C, the result is A,B,C,K.
void MoveAfter(std::array<const TStoredSetting *, 97> &order, const char *key, const char *after) {
  auto from = std::find(order.begin(), order.end(), Find(order, key));
  auto to = std::find(order.begin(), order.end(), Find(order, after));
  // If key already comes after after, nothing moves.
  if (from < to) std::rotate(from, from + 1, to + 1);
}

// Groups in the order they are handled, whichever way.
constexpr TKelUIUsageType GroupOrder[] = {eutBlank_Null, eutNavigation, eutColorSet, eutFormat};
} // namespace

// Loading reads two keys later than they are written; the order decides when each
// colour set notification goes out, so it stays as it always was.
const std::array<const TStoredSetting *, 97> &TKelUICtrlStoreAccess::LoadOrder() {
  // Built once, on first call: pointers to the rows in table order, with two entries moved.
  static const std::array<const TStoredSetting *, 97> order = [] {
    std::array<const TStoredSetting *, 97> o;
    std::transform(Settings().begin(), Settings().end(), o.begin(),
                   [](const TStoredSetting &s) { return &s; });
    // CurrUseTypesInBlanks is the table's second row, but it loads after CurrBlankIsNull, the last
    // eutBlank_Null flag.
    MoveAfter(o, "CurrUseTypesInBlanks", "CurrBlankIsNull");
    // Disabled Color is written before RW, RO, Focus and Hot Color, but it loads after all four.
    MoveAfter(o, "Disabled Color", "Hot Color");
    return o;
  }();
  return order;
}

// Every key is turned into a QString once, on first use, so loads and saves never convert a key
// again.
const QString &TKelUICtrlStoreAccess::KeyOf(const TStoredSetting &Setting) {
  static const std::array<QString, 97> keys = [] {
    std::array<QString, 97> k;
    std::transform(Settings().begin(), Settings().end(), k.begin(),
                   [](const TStoredSetting &s) { return QString::fromLatin1(s.Key); });
    return k;
  }();
  // The row's index is its offset within Settings(), so Setting must be an element of that array,
  // not a copy. Save iterates the array itself, and LoadOrder holds pointers into it.
  return keys[&Setting - Settings().data()];
}

// Attaches the controller to a store, or detaches it when Value is nullptr; setting the store
// already held does nothing.
void TKelUICtrl::SetStoreCtrl(TKelStoreCtrl *Value) {
  if (Value == fStoreCtrl) return;
  if (fStoreCtrl) {
    // The old store stops notifying this controller. The disconnect then drops every connection
    // from the old store's destroyed signal to this controller.
    fStoreCtrl->RemoveFromNotifyList(this);
    QObject::disconnect(fStoreCtrl, &QObject::destroyed, this, nullptr);
  }
  fStoreCtrl = Value;
  if (!Value) return;
  // The store is half gone when it says so: forget it without calling back.
  FreeNotification(Value, this, [this, Value] {
    if (fStoreCtrl == Value) fStoreCtrl = nullptr;
  });
  Value->AddToNotifyList(this);
}

namespace {
// Points both of the store's sections at the controller's for the duration of a
// load or save, with the storage open.
class TStoreSession {
public:
  // Remembers the store's current ini and registry sections before pointing both at section; Close
  // puts them back. Storage is not opened here: callers open it after constructing the session.
  TStoreSession(TKelStoreCtrl &store, const QString &section)
      : fStore(store), fIniSection(store.IniSection()), fRegSection(store.RegSection()) {
    fStore.SetIniSection(section);
    fStore.SetRegSection(section);
  }
  // Closes storage while both sections still name the controller's section, then restores them.
  // Nothing closes a session on destruction, so every path must call Close itself.
  void Close() {
    fStore.CloseStorage();
    fStore.SetIniSection(fIniSection);
    fStore.SetRegSection(fRegSection);
  }

private:
  TKelStoreCtrl &fStore;
  QString fIniSection, fRegSection;
};
} // namespace

// Reads each setting of the groups in fStoreOptions from section fStoreSection. A setting's
// current value is the default, so a missing key leaves it as it was. Without a store it does
// nothing.
void TKelUICtrl::LoadFromStore() {
  if (!fStoreCtrl) return;
  TKelStoreCtrl &store = *fStoreCtrl;
  TStoreSession session(store, fStoreSection);
  // Ends the load on every path: storage closed, one colour update and one redraw
  // for every control, the store's sections as they were.
  auto finish = [&] {
    session.Close();
    // With no colour set, finishing only closes the session.
    if (fColorSet) fColorSet->EndUpdate();
  };
  try {
    // One update: the storage is looked at once, not before every value, and
    // whatever opening it changes (a registry key made) is written once.
    TKelStoreUpdate update(store);
    // Storage opens inside the update, after the session has set the sections.
    store.OpenStorage();
    const auto &order = TKelUICtrlStoreAccess::LoadOrder();
    for (TKelUIUsageType group : GroupOrder) {
      // Groups the controller does not store are skipped entirely, and their values stay as they
      // are.
      if (!fStoreOptions.Contains(group)) continue;
      // LoadOrder, not table order, so the two moved keys are set after their neighbours.
      for (const TStoredSetting *s : order) {
        if (s->Group != group) continue;
        const QString &key = TKelUICtrlStoreAccess::KeyOf(*s);
        switch (s->Kind) {
        // The current null text is the default, so a missing key keeps it.
        case TKelUICtrlStoreAccess::skString: fNullStr = store.ReadString(key, fNullStr); break;
        case TKelUICtrlStoreAccess::skBoolean:
          // Get supplies the default. If BlankWhenNull is true and its key is absent, ReadBoolean
          // returns true and the flag is set to true again.
          s->Set(*this, store.ReadBoolean(key, s->Get(*this) != 0));
          break;
        case TKelUICtrlStoreAccess::skInteger:
          s->Set(*this, store.ReadInteger(key, s->Get(*this)));
          break;
        }
      }
    }
    // Reached only when every read succeeded. An exception skips the commit and goes through the
    // catch, which finishes and rethrows.
    update.Commit();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

// The stored numbers in table order, one per non-string row: 96 values. Every group is included
// whatever fStoreOptions holds, and controller flags give 0 or 1.
QList<int32_t> TKelUICtrl::StoredNumbers() const {
  QList<int32_t> numbers;
  numbers.reserve(qsizetype(TKelUICtrlStoreAccess::Settings().size()));
  for (const TStoredSetting &s : TKelUICtrlStoreAccess::Settings())
    if (s.Kind != TKelUICtrlStoreAccess::skString) numbers << s.Get(*this);
  return numbers;
}

// Writes the groups in fStoreOptions in Settings() order rather than LoadOrder, so the two keys
// that load late are written at their table positions. Without a store it does nothing.
void TKelUICtrl::SaveToStore() {
  if (!fStoreCtrl) return;
  TKelStoreCtrl &store = *fStoreCtrl;
  TStoreSession session(store, fStoreSection);
  try {
    // One update: every key reaches the file in one replacement, or none does.
    TKelStoreUpdate update(store);
    store.OpenStorage();
    for (TKelUIUsageType group : GroupOrder) {
      if (!fStoreOptions.Contains(group)) continue;
      for (const TStoredSetting &s : TKelUICtrlStoreAccess::Settings()) {
        if (s.Group != group) continue;
        const QString &key = TKelUICtrlStoreAccess::KeyOf(s);
        switch (s.Kind) {
        // The null text is written from the field directly; its row has no getter.
        case TKelUICtrlStoreAccess::skString: store.WriteString(key, fNullStr); break;
        // Comparing with 0 turns any nonzero value into a true write.
        case TKelUICtrlStoreAccess::skBoolean: store.WriteBoolean(key, s.Get(*this) != 0); break;
        case TKelUICtrlStoreAccess::skInteger: store.WriteInteger(key, s.Get(*this)); break;
        }
      }
    }
    update.Commit();
  } catch (...) {
    // Saving changes no colour set property, so a failure only has to close the session before
    // rethrowing.
    session.Close();
    throw;
  }
  session.Close();
}

} // namespace kel
