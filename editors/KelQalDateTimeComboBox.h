#pragma once
// The calendar drop-down lists.
//
//   TKelMonthComboBox  the twelve months, by number or by the locale's names
//   TKelDOWComboBox    the seven days of the week, Sunday first, or Monday first
//                      and numbered so (ISO 8601)
//   TKelTZComboBox     the system's time zones from west to east, with the chosen
//                      zone's details
//
// Both are one numbered list: item i holds the value i + 1, shown by number or by
// name. The value is 0 while nothing is chosen. Before the items exist the list
// keeps the value it was given and shows its text.

#include "calendar/KelQalTimeZones.h"
#include "editors/KelEditorsExport.h"
#include "editors/KelQalComboBox.h"
#include "editors/KelQalLocaleFormat.h"
#include "editors/KelQalQtValue.h"

#include <cstdint>

namespace kel {

/// A drop-down list of named numbers (months, weekdays). Its number and ItemIndex never raise: a
/// number beyond the list is refused.
class KEL_EDITORS_EXPORT TKelNumberedComboBox : public TKelCustomComboBox,
                                                public TKelValueTeller<TKelNumberedComboBox> {
  Q_OBJECT
  // The Qt face, as the editors have it (TKelCustomEdit): the number chosen, 1 to
  // Count(), or an invalid QVariant with none, as Value() without a choice reads
  // 0. Set: a number beyond the list is refused. Nothing of it raises.
  Q_PROPERTY(QVariant value READ value WRITE setValue RESET clearValue NOTIFY valueVariantChanged
                 USER true DESIGNABLE false)
  Q_PROPERTY(int number READ number WRITE setNumber NOTIFY valueChanged)
public:
  /// The value chosen, 1 to Count(); 0 for none.
  uint16_t Value() const;
  /// 0 to Count(); anything above changes nothing.
  void SetValue(uint16_t Value);
  int Count() const { return fCount; }

  QVariant value() const { return Value() ? QVariant(int(Value())) : QVariant(); }
  void setValue(const QVariant &Value) { trySetValue(Value); }
  bool trySetValue(const QVariant &Value);
  void clearValue() { trySetValue(QVariant()); }
  int number() const { return Value(); }
  bool setNumber(int Value) { return trySetValue(Value); }

Q_SIGNALS:
  void valueVariantChanged(const QVariant &value);
  void valueChanged(int value);
  void nullChanged(bool null);
  /// Leaving the list with a choice made.
  void editingFinished();

protected:
  TKelNumberedComboBox(int Count, uint16_t Value, QWidget *parent);
  /// The name of a value of 1 to Count() in the list's own numbering.
  virtual QString ShortName(int Value) const = 0;
  virtual QString LongName(int Value) const = 0;
  /// 0 numeric, 1 short names, 2 long names: the order of both format types.
  virtual int Format() const = 0;
  QString NameOf(uint16_t Value, bool Long) const;
  QString ItemText(int Value) const;
  void LoadItems() override;
  void Change() override;
  void DoExit() override;
  /// A new format or numbering: rebuilds the items once they exist, else shows the
  /// value's text.
  void Reformat();
  void ShowText();
  /// The names come from the list's locale (see TKelLocaleFormat); a new locale
  /// names the items anew.
  TKelFormat LocaleFormat() const { return fLocaleFormat.Of(locale()); }
  void changeEvent(QEvent *event) override;
  friend class TKelValueTeller<TKelNumberedComboBox>;
  void EmitTypedValue(const QVariant &Value) { Q_EMIT valueChanged(Value.toInt()); }
  void connectNotify(const QMetaMethod &signal) override;

private:
  int fCount;
  uint16_t fValue;
  TKelLocaleFormat fLocaleFormat;
};

/// A drop-down list of the months, by number or short or long name.
class KEL_EDITORS_EXPORT TKelMonthComboBox : public TKelNumberedComboBox {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKelMonthFormatType, MonthFormat)
public:
  explicit TKelMonthComboBox(QWidget *parent = nullptr);

  uint16_t Month() const { return Value(); }
  void SetMonth(uint16_t Value) { SetValue(Value); }
  QString MonthShort() const { return NameOf(Month(), false); }
  void SetMonthShort(const QString &Value);
  QString MonthLong() const { return NameOf(Month(), true); }
  void SetMonthLong(const QString &Value);
  TKelMonthFormatType MonthFormat() const { return fMonthFormat; }
  void SetMonthFormat(TKelMonthFormatType Value);
  void Today();

protected:
  QString ShortName(int Value) const override;
  QString LongName(int Value) const override;
  int Format() const override { return fMonthFormat; }

private:
  TKelMonthFormatType fMonthFormat = emfLongMonth;
};

/// A drop-down list of the days of the week, in the platform's or ISO numbering.
class KEL_EDITORS_EXPORT TKelDOWComboBox : public TKelNumberedComboBox {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKelDOWFormatType, DOWFormat)
public:
  explicit TKelDOWComboBox(QWidget *parent = nullptr);

  /// 1 = Sunday, or with ISO8601 1 = Monday; 0 with nothing chosen in either.
  uint16_t DOW() const { return Value(); }
  void SetDOW(uint16_t Value) { SetValue(Value); }
  QString DOWShort() const { return NameOf(DOW(), false); }
  void SetDOWShort(const QString &Value);
  QString DOWLong() const { return NameOf(DOW(), true); }
  void SetDOWLong(const QString &Value);
  TKelDOWFormatType DOWFormat() const { return fDOWFormat; }
  void SetDOWFormat(TKelDOWFormatType Value);
  /// The number stays, so the same position stays chosen.
  bool ISO8601() const { return fISO8601; }
  void SetISO8601(bool Value);
  void Today();

protected:
  QString ShortName(int Value) const override;
  QString LongName(int Value) const override;
  int Format() const override { return fDOWFormat; }

private:
  void SetFromName(const QString &Value);
  TKelDOWFormatType fDOWFormat = edfLongDOW;
  bool fISO8601 = false;
};

/// A drop-down list of the system's time zones, by display name, with the chosen zone's details
/// (biases, names, transition rules); every detail reads 0, false or empty text while no zone is
/// chosen.
class KEL_EDITORS_EXPORT TKelTZComboBox : public TKelCustomComboBox {
  Q_OBJECT
public:
  explicit TKelTZComboBox(QWidget *parent = nullptr);

  /// Stands for "GMT" in the display names ("UTC", say).
  QString GMTStr() const { return fGMTStr; }
  void SetGMTStr(const QString &Value);
  /// Setting a name chooses the first zone of that name ignoring case, none when no
  /// zone has it.
  QString DisplayName() const { return Zone().DisplayName; }
  void SetDisplayName(const QString &Value);
  QString KeyName() const { return Zone().KeyName; }
  void SetKeyName(const QString &Value);
  QString StandardName() const { return Zone().StandardName; }
  void SetStandardName(const QString &Value);
  QString DaylightName() const { return Zone().DaylightName; }
  void SetDaylightName(const QString &Value);
  /// The offsets in minutes, as texts: values to show, not to set (their setters,
  /// there for a form that stores them, do nothing).
  QString BIAS() const;
  void SetBIAS(const QString &) {}
  QString StandardBIAS() const;
  void SetStandardBIAS(const QString &) {}
  QString DaylightBIAS() const;
  void SetDaylightBIAS(const QString &) {}
  /// When standard and daylight time begin; "N/A" for a zone without daylight time.
  /// Shown, not set, as the offsets.
  QString StandardDate() const;
  void SetStandardDate(const QString &) {}
  QString DaylightDate() const;
  void SetDaylightDate(const QString &) {}
  bool UseDaylightTime() const { return Zone().UseDaylightTime; }
  void SetUseDaylightTime(bool) {}
  /// Switching it on chooses the machine's zone.
  bool UseLocal() const { return fUseLocal; }
  void SetUseLocal(bool Value);
  /// The chosen zone, or a record of zeros and empty texts.
  TKelTimeZoneInfo AsTimeZoneInfo() const { return Zone(); }
  TSystemTime StandardSystemTime() const { return Zone().StandardDate; }
  TSystemTime DaylightSystemTime() const { return Zone().DaylightDate; }
  const TKelTimeZoneArray &Zones() const { return fTZArray; }
  /// The chosen zone's place in Zones(), or -1.
  int CurrItem() const { return fCurrItem; }

protected:
  void LoadItems() override;
  void Change() override;

private:
  const TKelTimeZoneInfo &Zone() const;
  QString TransitionOf(const TSystemTime &T) const;
  void ShowSelection();
  void Choose(int Index);
  TKelTimeZoneArray fTZArray;
  int fCurrItem = -1;
  bool fUseLocal = false;
  QString fGMTStr = QStringLiteral("GMT");
};

} // namespace kel
