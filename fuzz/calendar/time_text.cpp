// TextToTime and TextToTimeDef under both error switches: a time of day or the
// parser's own error, never anything else; and a time shown with all its parts
// reads back to the same millisecond.

#include "calendar/KelQalDateTime.h"
#include "fuzz/calendar/CalendarFuzzSupport.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"

using namespace kel;

namespace {

struct TOutcome {
  TTime Value = 0;
  bool Raised = false;
};

// Catches only EConvertError, whose message must end "is not a valid time"; any other exception
// escapes and ends the run. A returned time must lie in [0, 1), within one day.
template <typename Parse> TOutcome Run(const QString &text, Parse parse) {
  TOutcome o;
  try {
    o.Value = parse();
  } catch (const EConvertError &e) {
    KEL_FUZZ_EXPECT(e.Message().endsWith(QStringLiteral("is not a valid time")), text);
    o.Raised = true;
  }
  if (!o.Raised) KEL_FUZZ_EXPECT(o.Value >= 0 && o.Value < 1, text);
  return o;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const fuzz::TInput in = fuzz::ReadCalendarInput(data, size);
  const QString &s = in.Text;
  // Bits 2 and 3 belong to this target: bit 2 is passed to both parsers, and bit 3 swaps in other
  // AM and PM strings.
  const bool allowFirst = in.Flag(2);
  if (in.Flag(3)) {
    FormatSettings().TimeAMString = QStringLiteral("vorm.");
    FormatSettings().TimePMString = QStringLiteral("nachm.");
  }

  const TOutcome plain = Run(s, [&] { return TextToTime(s, allowFirst); });
  const TOutcome def = Run(s, [&] { return TextToTimeDef(s, allowFirst, 0.25); });
  // Blank text yields TextToTimeDef's default of 0.25 rather than an error.
  if (TrimBlanks(s).isEmpty()) KEL_FUZZ_EXPECT(!def.Raised && def.Value == 0.25, s);
  {
    // With date errors switched off, the same calls return instead of raising: 0 for the plain
    // form, the default for the default form.
    TValueGuard<bool> errors(GlobalDateErrors, false);
    KEL_FUZZ_EXPECT(TextToTime(s, allowFirst) == (plain.Raised ? 0 : plain.Value), s);
    KEL_FUZZ_EXPECT(TextToTimeDef(s, allowFirst, 0.25) == (def.Raised ? 0.25 : def.Value), s);
  }

  if (!plain.Raised) {
    const QString shown = TimeToFormatText(QStringLiteral("hh:nn:ss.zzz"), plain.Value);
    const TOutcome back = Run(shown, [&] { return TextToTime(shown, false); });
    // The two times are compared by their decoded parts, so a difference finer than a millisecond
    // does not count.
    uint16_t h1, n1, s1, z1, h2, n2, s2, z2;
    DecodeTime(plain.Value, h1, n1, s1, z1);
    DecodeTime(back.Value, h2, n2, s2, z2);
    KEL_FUZZ_EXPECT(!back.Raised && h1 == h2 && n1 == n2 && s1 == s2 && z1 == z2,
                        s + QStringLiteral(" -> ") + shown);
  }
  return 0;
}
