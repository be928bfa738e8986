#pragma once
// Numbers to display text and back, and the small text helpers that every editor
// uses for cutting, padding and cleaning what the user typed.
//
// Positions are 1-based and 0 means "not found", as everywhere in the suite.
// Formatting never throws; integer parsing never throws; float and address parsing
// throw only where their switch asks for it. Every routine that reads a separator
// or a switch takes them from its format argument F; left out, F is the
// process-wide settings and switches as they stand at the call.

#include "common/KelQalFormat.h"
#include "numtext/KelNumTextExport.h"
#include "platform/KelTypes.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace kel {

/// A set of the character codes 0-255; a character above 255 never belongs to one.
class KEL_NUMTEXT_EXPORT TKelCharSet {
public:
  constexpr TKelCharSet() = default;
  constexpr TKelCharSet(std::initializer_list<char16_t> chars) {
    for (char16_t c : chars)
      Include(c);
  }
  static constexpr TKelCharSet Range(char16_t first, char16_t last) {
    TKelCharSet s;
    for (unsigned c = first; c <= last && c < 256; ++c)
      s.Include(char16_t(c));
    return s;
  }
  constexpr TKelCharSet &Include(char16_t c) {
    if (c < 256) fBits[c >> 6] |= uint64_t(1) << (c & 63);
    return *this;
  }
  constexpr TKelCharSet operator+(const TKelCharSet &other) const {
    TKelCharSet s = *this;
    for (int i = 0; i < 4; ++i)
      s.fBits[i] |= other.fBits[i];
    return s;
  }
  constexpr bool Contains(char16_t c) const { return c < 256 && (fBits[c >> 6] >> (c & 63)) & 1; }
  constexpr bool Contains(QChar c) const { return Contains(c.unicode()); }
  constexpr bool Empty() const { return !(fBits[0] | fBits[1] | fBits[2] | fBits[3]); }

private:
  uint64_t fBits[4] = {0, 0, 0, 0};
};

inline constexpr TKelCharSet KelDigitChars = TKelCharSet::Range(u'0', u'9');
inline constexpr TKelCharSet KelBlankChars = TKelCharSet::Range(0, 32);

// ---- Text helpers ---------------------------------------------------------------

KEL_NUMTEXT_EXPORT QChar UpCaseChar(QChar Ch);
/// a-z as A-Z; every other character as it is.
constexpr char16_t AsciiUpperChar(char16_t Ch) {
  return Ch >= u'a' && Ch <= u'z' ? char16_t(Ch - (u'a' - u'A')) : Ch;
}
KEL_NUMTEXT_EXPORT QString AsciiUpper(const QString &S);
KEL_NUMTEXT_EXPORT QString LocaleUpper(const QString &S);
KEL_NUMTEXT_EXPORT QString LocaleLower(const QString &S);
KEL_NUMTEXT_EXPORT int CharPosFrom(QChar Ch, QStringView S, int Start);
KEL_NUMTEXT_EXPORT int CharPosNth(QChar Ch, QStringView S, int N, int Start);
KEL_NUMTEXT_EXPORT QString ProperCase(const QString &S);
KEL_NUMTEXT_EXPORT QString RepeatChar(QChar Ch, int Count);
KEL_NUMTEXT_EXPORT QString Blanks(int Count);
KEL_NUMTEXT_EXPORT QString LeftText(const QString &S, int Count);
KEL_NUMTEXT_EXPORT QString RightText(const QString &S, int Count);
KEL_NUMTEXT_EXPORT QString TextAfterPos(const QString &S, int P);
KEL_NUMTEXT_EXPORT QString TextBeforeChar(const QString &S, QChar Ch, int Start);
KEL_NUMTEXT_EXPORT QString TextAfterChar(const QString &S, QChar Ch);
KEL_NUMTEXT_EXPORT QString PadLeftWith(const QString &S, QChar Ch, int Width);
KEL_NUMTEXT_EXPORT QString StripTrailingChar(const QString &S, QChar Ch);
KEL_NUMTEXT_EXPORT QString ReplaceChar(const QString &S, QChar Old, QChar New);
KEL_NUMTEXT_EXPORT QString StripChar(const QString &S, QChar Ch);
KEL_NUMTEXT_EXPORT QString StripCharSet(const QString &S, const TKelCharSet &Set);
/// Characters with codes 0-32 removed from both ends.
KEL_NUMTEXT_EXPORT QString TrimBlanks(const QString &S);
KEL_NUMTEXT_EXPORT QStringView TrimBlanks(QStringView S);
KEL_NUMTEXT_EXPORT QString StripThousands(const QString &S,
                                          const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT QString StripThousandsTrim(const QString &S,
                                              const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT bool TextInCharSet(QStringView S, const TKelCharSet &Set);
KEL_NUMTEXT_EXPORT bool IsDigitText(QStringView S);

// ---- Integer text ---------------------------------------------------------------

KEL_NUMTEXT_EXPORT QString IntToText(int32_t Value, const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT QString Int64ToText(int64_t Value, const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT QString Int64ToHexText(int64_t Value,
                                          const TKelFormat &F = TKelFormat::Current());
/// Zero-padded to Width, the sign inside the width. A number wider than Width is
/// never cut.
KEL_NUMTEXT_EXPORT QString IntToZeroText(int32_t Value, uint8_t Width,
                                         const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT QString Int64ToZeroText(int64_t Value, uint8_t Width,
                                           const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT QString Int64ToZeroHexText(int64_t Value, uint8_t Width,
                                              const TKelFormat &F = TKelFormat::Current());
/// S is a run of digits without sign or decimals.
KEL_NUMTEXT_EXPORT void GroupDigits(QString &S, bool Lakh,
                                    const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT QString IntToGroupedText(int32_t Value, bool Lakh,
                                            const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT QString Int64ToGroupedText(int64_t Value, bool Lakh,
                                              const TKelFormat &F = TKelFormat::Current());
/// Puts the thousands separators of a partly typed number back in place. With
/// KeepBlanks the blanks at the ends stay: a currency string may be on its way.
KEL_NUMTEXT_EXPORT QString RegroupNumberText(const QString &S, bool Lakh, bool KeepBlanks = false,
                                             const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT QString LongWordToIPText(uint32_t Value,
                                            const TKelFormat &F = TKelFormat::Current());

// ---- Float text -----------------------------------------------------------------
// Fixed-point text is rounded on the value's 18-significant-digit decimal form,
// halves away from zero, so 2.675 shows 2.68 whatever the binary value's last bits
// are. Decimals above 18 count as 18; a value with more than 18 integer digits is
// written in scientific notation instead. Non-finite values read INF, -INF, NAN.

KEL_NUMTEXT_EXPORT QString FloatToFixedText(Extended Value, uint8_t Decimals,
                                            const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT QString FloatToTrimmedText(Extended Value, uint8_t Decimals,
                                              const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT QString FloatToGroupedText(Extended Value, uint8_t Decimals, bool Lakh,
                                              const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT QString FloatToGroupedTrimmedText(Extended Value, uint8_t Decimals, bool Lakh,
                                                     const TKelFormat &F = TKelFormat::Current());
/// Decimals + 1 significant digits (at most 18): 1234.5 with 2 decimals is 1.23E+3.
KEL_NUMTEXT_EXPORT QString FloatToSciText(Extended Value, uint8_t Decimals,
                                          const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT QString FloatToTrimmedSciText(Extended Value, uint8_t Decimals,
                                                 const TKelFormat &F = TKelFormat::Current());

/// Amount rounded once to Decimals decimals, half to even as money is, on the
/// 18-significant-digit form that fixed-point text rounds on (so that no binary
/// noise decides a half), in units of 10^-Units (Decimals <= Units). False when it
/// is not finite or is beyond Limit units; Money is then left unchanged.
KEL_NUMTEXT_EXPORT bool RoundMoney(Extended Amount, int Decimals, int Units, uint64_t Limit,
                                   int64_t &Money);

// ---- Integer parsing ------------------------------------------------------------

KEL_NUMTEXT_EXPORT int64_t TextToInt64(QStringView S, const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT int32_t TextToInt(QStringView S, const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT int32_t TextToIntDef(QStringView S, int32_t Default,
                                        const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT uint32_t TextToLongWord(QStringView S,
                                           const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT uint16_t TextToWord(QStringView S, const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT uint8_t TextToByte(QStringView S, const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT int32_t HexTextToInt(QStringView S, const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT uint32_t IPTextToLongWord(QStringView S,
                                             const TKelFormat &F = TKelFormat::Current());
/// The number of S as TextToInt64 reads it, when it lies within Min..Max; nothing
/// for a number beyond them, or beyond 64 bits (which TextToInt64 reads short), so
/// that an editor can refuse what its type cannot hold instead of saturating it.
KEL_NUMTEXT_EXPORT std::optional<int64_t>
TextToInt64Within(QStringView S, int64_t Min, int64_t Max,
                  const TKelFormat &F = TKelFormat::Current());

// ---- Float parsing --------------------------------------------------------------
// Forgiving: thousands separators, brackets, leading and trailing minus signs, a
// percent sign and an unfinished exponent are all taken.

KEL_NUMTEXT_EXPORT QString StripPercent(const QString &S);
/// The text without brackets and outer minus signs; Negative tells whether any was
/// there (it is only ever set, never toggled: --5 and (-5) are both negative).
KEL_NUMTEXT_EXPORT QString StripSignMarks(const QString &S, bool &Negative);
/// Valid is false (and Value 0) for text that is empty once cleaned; text that is
/// not a number raises EConvertError "'<cleaned text>' is not a valid floating
/// point value".
KEL_NUMTEXT_EXPORT bool ParseFloatText(QStringView S, Extended &Value,
                                       const TKelFormat &F = TKelFormat::Current());
/// With FloatErrors off these never raise and give 0 or Default for bad text;
/// with it on, the EConvertError of ParseFloatText passes through and empty text
/// raises EMathError "Invalid Value".
KEL_NUMTEXT_EXPORT Extended TextToFloat(QStringView S, const TKelFormat &F = TKelFormat::Current());
KEL_NUMTEXT_EXPORT Extended TextToFloatDef(QStringView S, Extended Default,
                                           const TKelFormat &F = TKelFormat::Current());
/// Default also when the value lies beyond +-1.7e308.
KEL_NUMTEXT_EXPORT double TextToDoubleDef(QStringView S, double Default,
                                          const TKelFormat &F = TKelFormat::Current());

} // namespace kel
