#pragma once
// TKelSuperEdit: the plain-text editor with typed views on its text. It keeps no
// value of its own: each view reads the current text through the suite's parsers
// (a text that does not read gives 0) and writes the whole text through the
// matching formatter. The formatting switches apply as they stand at the call.

#include "editors/KelEditorsExport.h"
#include "editors/KelQalEdit.h"
#include "platform/KelTypes.h"

#include <QVariant>
#include <cstdint>

namespace kel {

/// A plain-text editor with typed views of its text (AsInteger, AsFloat, AsCurrency, AsDate,
/// AsTime). It keeps no value of its own: a getter reads the text as it stands and never raises (a
/// text that does not read gives 0); a setter writes the whole text.
class KEL_EDITORS_EXPORT TKelSuperEdit : public TKelQalEdit {
  Q_OBJECT
public:
  explicit TKelSuperEdit(QWidget *parent = nullptr);

  int32_t AsInteger() const;
  void SetAsInteger(int32_t Value);
  int64_t AsInt64() const;
  void SetAsInt64(int64_t Value);
  /// Written with DecimalPlaces decimals.
  Extended AsFloat() const;
  void SetAsFloat(Extended Value);
  /// Ten-thousandths of the currency unit.
  Currency AsCurrency() const;
  void SetAsCurrency(Currency Value);
  TDateTime AsDate() const;
  void SetAsDate(TDateTime Value);
  /// Written as hours and minutes.
  TDateTime AsTime() const;
  void SetAsTime(TDateTime Value);
  QVariant AsVariant() const { return Text(); }
  void SetAsVariant(const QVariant &Value) { SetText(Value.toString()); }

  /// Western grouping in the typed writes; the text on show is left as it is.
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }
  uint8_t DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(uint8_t Value) { fDecimalPlaces = Value; }

protected:
  bool fShowThousandSeparators = false;
  uint8_t fDecimalPlaces = 2;
};

} // namespace kel
