// TextToDate and TextToDateDef under both error switches: only "Invalid Date - "
// with the text escapes (and float errors from relative dates while they are
// switched on), the default form agrees with the plain one, and a date shown in
// the short format reads back to itself.

#include "calendar/KelQalDateTime.h"
#include "fuzz/calendar/CalendarFuzzSupport.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"

#include <cmath>

using namespace kel;

namespace {

struct TOutcome {
  TDateTime Value = 0;
  bool Raised = false;
};

TOutcome Parse(const QString &text, bool implyHistoric) {
  TOutcome o;
  try {
    o.Value = TextToDate(text, implyHistoric);
  } catch (const EConvertError &e) {
    KEL_FUZZ_EXPECT(e.Message() == QStringLiteral("Invalid Date - ") + text, text);
    o.Raised = true;
  }
  return o;
}

bool IsRelative(const QString &text) {
  const QString t = TrimBlanks(text);
  return t.startsWith(u'+') || t.startsWith(u'-');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const fuzz::TInput in = fuzz::ReadCalendarInput(data, size);
  const QString &s = in.Text;
  GlobalYearDigitType = TKel2DigitYr((in.Flags >> 2) % 3);
  const bool implyHistoric = in.Flag(4);

  const TOutcome plain = Parse(s, implyHistoric);
  const bool relative = IsRelative(s);
  if (!plain.Raised && !relative) {
    // A calendar date: whole days from 1 January 0001 to 31 December 9999, or 0.
    KEL_FUZZ_EXPECT(plain.Value == std::trunc(plain.Value), s);
    KEL_FUZZ_EXPECT(plain.Value == 0 || (plain.Value >= -693593 && plain.Value <= 2958465), s);
  }

  // Without the error switch nothing escapes and a failure reads as 0.
  {
    TValueGuard<bool> errors(GlobalDateErrors, false);
    const TDateTime quiet = TextToDate(s, implyHistoric);
    KEL_FUZZ_EXPECT(quiet == (plain.Raised ? 0 : plain.Value) || std::isnan(quiet), s);
  }

  // The default form takes the same steps and gives its default where the plain
  // one fails.
  if (!implyHistoric) {
    const TDateTime def = TextToDateDef(s, -7);
    if (plain.Raised)
      KEL_FUZZ_EXPECT(def == -7, s);
    else if (!TrimBlanks(s).isEmpty())
      KEL_FUZZ_EXPECT(def == plain.Value || std::isnan(def), s);
  }

  // A date of a year from 100 on, shown in the short format, reads back the same.
  if (!plain.Raised && !relative && plain.Value != 0) {
    uint16_t y, m, d;
    DecodeDate(plain.Value, y, m, d);
    if (y >= 100) {
      const QString shown = DateToText(plain.Value);
      const TOutcome back = Parse(shown, false);
      KEL_FUZZ_EXPECT(!back.Raised && back.Value == plain.Value,
                          s + QStringLiteral(" -> ") + shown);
    }
  }
  return 0;
}
