#pragma once
// The UI controller: one set of look-and-behaviour settings shared by every
// editor, list and composite control that points to it. It holds the complete
// colour set, the null and blank rules, the navigation keys and the bracket rule
// for negative numbers, and pushes each change to the controls in its notify list.
//
// Controls register themselves (AddToNotifyList) when their UICtrl is set and take
// from the controller only the groups named in their UIUsage.

#include "common/KelQalGlobals.h"
#include "common/KelQalSetters.h"
#include "platform/KelComponents.h"
#include "uisettings/KelQalColorSets.h"
#include "uisettings/KelQalStoreCtrl.h" // settings store
#include "uisettings/KelQalUIClient.h"
#include "uisettings/KelUISettingsExport.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

namespace kel {

class TKelStoreCtrl;

/// The UI controller: one look (a complete colour set, flat drawing) and one behaviour (null text,
/// blank rules, Enter/Escape/arrow navigation, negative brackets) shared by every control whose
/// UICtrl points to it; a change reaches each of them at once. Its settings are saved and loaded
/// through a TKelStoreCtrl, whose errors it passes on.
class KEL_UISETTINGS_EXPORT TKelUICtrl : public QObject,
                                         public TComponentState,
                                         public TKelStoreClient {
  Q_OBJECT
public:
  explicit TKelUICtrl(QObject *AOwner = nullptr);
  ~TKelUICtrl() override;

  /// None while the controller is being destroyed: controls then fall back to
  /// their own colour sets.
  TKelCompleteColorSet *ColorSet() const { return fColorSet.get(); }
  /// Copies Value's settings into the controller's own set.
  void SetColorSet(const TKelCompleteColorSet *Value);

  /// The settings store and the persistence of these settings are kept with the
  /// store (KelQalUICtrlStore.cpp); the controller only holds the reference and
  /// the two store settings.
  TKelStoreCtrl *StoreCtrl() const { return fStoreCtrl; }
  // ---- Settings store: KelQalUICtrlStore.cpp ----
  void SetStoreCtrl(TKelStoreCtrl *Value);
  void LoadFromStore() override;
  void SaveToStore() override;
  /// The number behind every stored setting but the null text, in a fixed order:
  /// two controllers with equal numbers, null texts and store options save the
  /// same keys with the same values.
  QList<int32_t> StoredNumbers() const;
  // ---- end settings store ----
  const QString &StoreSection() const { return fStoreSection; }
  void SetStoreSection(const QString &Value) { fStoreSection = Value; }
  TKelUIUsageTypes StoreOptions() const { return fStoreOptions; }
  void SetStoreOptions(TKelUIUsageTypes Value) { fStoreOptions = Value; }

  /// Read by the controls when they need them; a change notifies nobody.
  bool AllowKbdNull() const { return fAllowKbdNull; }
  void SetAllowKbdNull(bool Value) { fAllowKbdNull = Value; }
  bool BlankIsNull() const { return fBlankIsNull; }
  void SetBlankIsNull(bool Value) { fBlankIsNull = Value; }
  bool DateBlankIsNull() const { return fDateBlankIsNull; }
  void SetDateBlankIsNull(bool Value) { fDateBlankIsNull = Value; }
  bool CurrBlankIsNull() const { return fCurrBlankIsNull; }
  void SetCurrBlankIsNull(bool Value) { fCurrBlankIsNull = Value; }
  bool EnterAsTab() const { return fEnterAsTab; }
  void SetEnterAsTab(bool Value) { fEnterAsTab = Value; }
  bool ESCAsUndo() const { return fESCAsUndo; }
  void SetESCAsUndo(bool Value) { fESCAsUndo = Value; }
  bool ArrowsAsTab() const { return fArrowsAsTab; }
  void SetArrowsAsTab(bool Value) { fArrowsAsTab = Value; }
  bool NoTabStopOnReadOnly() const { return fNoTabStopOnReadOnly; }
  void SetNoTabStopOnReadOnly(bool Value) { fNoTabStopOnReadOnly = Value; }

  /// These change what a control shows: a change redisplays every registered
  /// editor and list.
  bool UseTypesInBlanks() const { return fUseTypesInBlanks; }
  void SetUseTypesInBlanks(bool Value) { ChangeDisplayed(fUseTypesInBlanks, Value); }
  bool BlankWhenNull() const { return fBlankWhenNull; }
  void SetBlankWhenNull(bool Value) { ChangeDisplayed(fBlankWhenNull, Value); }
  bool BlankWhenZero() const { return fBlankWhenZero; }
  void SetBlankWhenZero(bool Value) { ChangeDisplayed(fBlankWhenZero, Value); }
  bool DateBlankWhenNull() const { return fDateBlankWhenNull; }
  void SetDateBlankWhenNull(bool Value) { ChangeDisplayed(fDateBlankWhenNull, Value); }
  bool DateBlankWhenZero() const { return fDateBlankWhenZero; }
  void SetDateBlankWhenZero(bool Value) { ChangeDisplayed(fDateBlankWhenZero, Value); }
  bool CurrBlankWhenNull() const { return fCurrBlankWhenNull; }
  void SetCurrBlankWhenNull(bool Value) { ChangeDisplayed(fCurrBlankWhenNull, Value); }
  bool CurrBlankWhenZero() const { return fCurrBlankWhenZero; }
  void SetCurrBlankWhenZero(bool Value) { ChangeDisplayed(fCurrBlankWhenZero, Value); }
  bool NegAsBrackets() const { return fNegAsBrackets; }
  void SetNegAsBrackets(bool Value) { ChangeDisplayed(fNegAsBrackets, Value); }
  const QString &NullStr() const { return fNullStr; }
  void SetNullStr(const QString &Value) { ChangeDisplayed(fNullStr, Value); }

  /// The blank rules as they apply to a control of the given blank type: the date
  /// and currency variants count only with UseTypesInBlanks.
  bool BlankWhenNullFor(TKelBlankType DataType) const;
  bool BlankWhenZeroFor(TKelBlankType DataType) const;
  bool BlankIsNullFor(TKelBlankType DataType) const;

  QString Version() const { return KelQalVersion; }

  const TNotifyEvent &OnColorSetChange() const { return fOnColorSetChange; }
  void SetOnColorSetChange(TNotifyEvent Value) { fOnColorSetChange = std::move(Value); }
  const TKelSpecialColorEvent &OnSpecialColor() const { return fOnSpecialColor; }
  void SetOnSpecialColor(TKelSpecialColorEvent Value) { fOnSpecialColor = std::move(Value); }

  /// Appends Value when it is a control the controller serves (duplicates
  /// included); anything else is ignored.
  void AddToNotifyList(QObject *Value);
  /// Removes the first entry for Value, if any.
  void RemoveFromNotifyList(QObject *Value);
  /// The registered controls, in registration order.
  QList<QObject *> NotifyList() const;

protected:
  virtual void NotifyUpdateColorSet();
  virtual void NotifyRedraw();
  virtual void NotifyDisplay();
  virtual void ColorSetChange(QObject *Sender);
  virtual void ColorSetFlatChange(QObject *Sender);

  TKelStoreCtrl *fStoreCtrl = nullptr;
  QString fStoreSection = QStringLiteral("Defaults");

private:
  friend struct TKelUICtrlStoreAccess; // settings store: the persisted key table
  enum TBroadcast { ebUpdateColorSet, ebRedraw, ebDisplay };
  void Broadcast(TBroadcast What);
  /// The setters of what a control shows redisplay every registered one.
  template <typename T> void ChangeDisplayed(T &Field, const T &Value) {
    if (SetIfChanged(Field, Value)) NotifyDisplay();
  }

  std::unique_ptr<TKelCompleteColorSet> fColorSet;
  TKelUIUsageTypes fStoreOptions{eutColorSet, eutBlank_Null, eutNavigation, eutFormat};
  bool fEnterAsTab = true;
  bool fESCAsUndo = true;
  bool fArrowsAsTab = true;
  bool fNoTabStopOnReadOnly = true;
  QString fNullStr;
  bool fAllowKbdNull = true;
  bool fUseTypesInBlanks = false;
  bool fBlankWhenNull = false;
  bool fBlankWhenZero = false;
  bool fBlankIsNull = false;
  bool fDateBlankWhenNull = false;
  bool fDateBlankWhenZero = false;
  bool fDateBlankIsNull = false;
  bool fCurrBlankWhenNull = false;
  bool fCurrBlankWhenZero = false;
  bool fCurrBlankIsNull = false;
  bool fNegAsBrackets = false;
  TNotifyEvent fOnColorSetChange;
  TKelSpecialColorEvent fOnSpecialColor;
  /// Not owned; an entry clears itself if its control goes away unannounced.
  std::unique_ptr<QList<QPointer<QObject>>> fNotifyList;
};

/// What every control does when its UICtrl changes: leave the old controller's
/// notify list, take Value, watch it for destruction and join its list. When the
/// controller goes first, Field is cleared and OnFreed runs (the controller has
/// already forgotten its list by then). Returns false when Value is the one held.
KEL_UISETTINGS_EXPORT bool ReplaceUICtrl(QObject *Control, TKelUICtrl *&Field,
                                         QMetaObject::Connection &Freed, TKelUICtrl *Value,
                                         std::function<void()> OnFreed);
/// The same for a control that is going away: leave the list, stop watching.
KEL_UISETTINGS_EXPORT void ReleaseUICtrl(QObject *Control, TKelUICtrl *Field,
                                         QMetaObject::Connection &Freed);

} // namespace kel
