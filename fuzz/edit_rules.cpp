// The typing rules of the number editors over any text and selection: the caret
// stays inside the text, no digit is lost or invented beyond the selection a key
// replaces, a refused key changes nothing, and regrouping twice changes nothing.

#include "editors/KelQalNumEditRules.h"
#include "fuzz/NumTextFuzzSupport.h"
#include "platform/KelFormatSettings.h"

#include <algorithm>

using namespace kel;

namespace {

int DigitCount(const QString &s) {
  return int(std::count_if(s.begin(), s.end(), [](QChar c) { return c.isDigit(); }));
}

bool CaretInside(const TEditText &e) {
  return e.SelStart >= 0 && e.SelLength >= 0 && e.SelStart + e.SelLength <= e.Text.size();
}

// What is left once a key has replaced the selection (or the whole null display).
TEditText Replaced(TEditText e, bool isNull) {
  if (isNull) return TEditText{};
  DeleteSelection(e);
  return e;
}

} // namespace

// Two bytes place the selection, the rest is the number text input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  const uint8_t start = data[0];
  const uint8_t length = data[1];
  const fuzz::TInput in = fuzz::ReadInput(data + 2, size - 2);
  const bool lakh = in.Flag(3);
  const bool isNull = in.Flag(4);
  const bool showPosSign = in.Flag(5);
  const bool keepBlanks = in.Flag(6);
  const QString &s = in.Text;

  TEditText edit;
  edit.Text = s;
  edit.SelStart = int(start % (s.size() + 1));
  edit.SelLength = int(length % (s.size() - edit.SelStart + 1));
  const QChar decimal = FormatSettings().DecimalSeparator;

  TEditText regrouped = edit;
  if (RegroupEdit(regrouped, lakh, keepBlanks)) {
    KEL_FUZZ_EXPECT(CaretInside(regrouped), s);
    KEL_FUZZ_EXPECT(DigitCount(regrouped.Text) == DigitCount(s), s);
    // A second pass may find nothing left to group; either way the text stays.
    TEditText twice = regrouped;
    RegroupEdit(twice, lakh, keepBlanks);
    KEL_FUZZ_EXPECT(twice.Text == regrouped.Text, s);
    KEL_FUZZ_EXPECT(CaretInside(twice), s);
  } else {
    KEL_FUZZ_EXPECT(regrouped == edit, s);
  }

  for (const QChar key : {QChar(u'+'), QChar(u'-')}) {
    TEditText signed_ = edit;
    SignKeyRule(key, signed_, isNull, showPosSign);
    KEL_FUZZ_EXPECT(CaretInside(signed_), s);
    KEL_FUZZ_EXPECT(signed_.Text == Replaced(edit, isNull).Text, s);
  }

  TEditText decimalKey = edit;
  if (DecimalKeyAccepted(decimalKey, decimal, isNull)) {
    KEL_FUZZ_EXPECT(decimalKey == Replaced(edit, isNull), s);
    KEL_FUZZ_EXPECT(!decimalKey.Text.contains(decimal), s);
  } else {
    KEL_FUZZ_EXPECT(decimalKey == edit, s);
  }
  KEL_FUZZ_EXPECT(CaretInside(decimalKey), s);

  // A refused digit would have grown a full decimal part.
  for (int places = 0; places < 4; ++places) {
    if (!ForceDecimalsRefuses(edit, decimal, places)) continue;
    TEditText typed = edit;
    DeleteSelection(typed);
    typed.Text.insert(typed.SelStart, u'1');
    const int sep = typed.Text.indexOf(decimal);
    KEL_FUZZ_EXPECT(sep >= 0 && typed.Text.size() - sep - 1 > places, s);
  }
  return 0;
}
