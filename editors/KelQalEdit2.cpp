/*
 * Gives TKelSuperEdit typed views of its text: each getter parses the current text and turns any
 * std::exception into a zero value, and each setter formats a value and replaces the whole text.
 * No value is cached, so every view reflects the text as it stands at the call.
 */
#include "editors/KelQalEdit2.h"

#include "calendar/KelQalCurrency.h"
#include "calendar/KelQalDateTime.h"
#include "numtext/KelQalConvert.h"

#include <exception>

namespace kel {

namespace {

// A view never fails towards its caller: a text that does not read is 0.
template <typename Read> auto ReadOrZero(Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const std::exception &) {
    // Value-initialises the lambda's result type, so the integer views give 0; a throw not derived
    // from std::exception is not caught here and reaches the caller.
    return {};
  }
}

} // namespace

TKelSuperEdit::TKelSuperEdit(QWidget *parent) : TKelQalEdit(parent) {}

int32_t TKelSuperEdit::AsInteger() const {
  return ReadOrZero([this] { return TextToInt(Text()); });
}

void TKelSuperEdit::SetAsInteger(int32_t Value) {
  // The grouping switch is read at this call only, so turning it on later leaves text already
  // shown ungrouped.
  SetText(fShowThousandSeparators ? IntToGroupedText(Value, false) : IntToText(Value));
}

int64_t TKelSuperEdit::AsInt64() const {
  return ReadOrZero([this] { return TextToInt64(Text()); });
}

void TKelSuperEdit::SetAsInt64(int64_t Value) {
  SetText(fShowThousandSeparators ? Int64ToGroupedText(Value, false) : Int64ToText(Value));
}

Extended TKelSuperEdit::AsFloat() const {
  return ReadOrZero([this] { return TextToFloat(Text()); });
}

void TKelSuperEdit::SetAsFloat(Extended Value) {
  // fDecimalPlaces is used in both branches.
  SetText(fShowThousandSeparators ? FloatToGroupedText(Value, fDecimalPlaces, false)
                                  : FloatToFixedText(Value, fDecimalPlaces));
}

Currency TKelSuperEdit::AsCurrency() const {
  return ReadOrZero([this] { return TextToCurrency(Text()); });
}

void TKelSuperEdit::SetAsCurrency(Currency Value) {
  SetText(fShowThousandSeparators ? CurrencyToGroupedText(Value) : CurrencyToDefaultText(Value));
}

TDateTime TKelSuperEdit::AsDate() const {
  return ReadOrZero([this] { return TextToDate(Text(), false); });
}

void TKelSuperEdit::SetAsDate(TDateTime Value) { SetText(DateToText(Value)); }

TDateTime TKelSuperEdit::AsTime() const {
  return ReadOrZero([this] { return TextToTime(Text(), false); });
}

void TKelSuperEdit::SetAsTime(TDateTime Value) { SetText(TimeToHoursMinutesText(Value)); }

} // namespace kel
