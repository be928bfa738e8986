// The fast formatter and parser against their plain reference versions, over values
// chosen to hit the places where a fast path goes wrong: exact ties, values next to
// powers of ten, the ends of the fast range and random bit patterns.

#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"
#include "platform/KelFloatConv.h"
#include "tests/numtext/NumTextTestSupport.h"
#include "tests/support/reference/KelNumTextReference.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace kel;
using namespace Qt::StringLiterals;

namespace {

std::vector<Extended> AwkwardValues() {
  std::vector<Extended> v = {0.0L,  2.675L,   1.005L, 0.125L,   0.5L,  1.5L,
                             2.5L,  999.995L, 1e-9L,  1e18L,    1e17L, 9.5L,
                             0.05L, 1e-10L,   5e-19L, 4.4e-19L, 1e27L, 123456789.987654321L};
  // Dyadic values with exactly 19 significant digits sit on an 18-digit tie.
  for (int k = 1; k < 40; ++k)
    v.push_back(std::ldexp(Extended(2 * k + 1), -k) + 1000000000.0L);
  v.push_back(1000000000000000005.0L);
  v.push_back(std::nextafter(1e18L, 0.0L));
  v.push_back(std::nextafter(1e-9L, 0.0L));
  for (int e = -30; e <= 30; ++e) {
    const Extended p = std::pow(10.0L, Extended(e));
    v.push_back(p);
    v.push_back(std::nextafter(p, 0.0L));
    v.push_back(std::nextafter(p, 1e4000L));
    v.push_back(p * 0.5L);
  }
  std::mt19937_64 rng(20240611);
  for (int i = 0; i < 3000; ++i) {
    // Random mantissa bits under exponents of practical size.
    unsigned char bytes[sizeof(Extended)] = {};
    const uint64_t m = rng() | (uint64_t(1) << 63);
    const uint16_t se = uint16_t(16383 + int(rng() % 140) - 70);
    std::memcpy(bytes, &m, 8);
    std::memcpy(bytes + 8, &se, 2);
    Extended x;
    std::memcpy(&x, bytes, sizeof x);
    v.push_back(x);
    // Short decimals, the values people type.
    v.push_back(Extended(int64_t(rng() % 100000000)) / std::pow(10.0L, Extended(rng() % 9)));
  }
  return v;
}

void ExpectSameParse(const std::vector<QString> &texts);

class ReferenceAgreement : public kel::test::BothSeparators {};
KEL_BOTH_SEPARATORS(ReferenceAgreement);

TEST_P(ReferenceAgreement, formatting_matches_to_the_last_digit) {
  for (bool pos : {false, true}) {
    kel::test::TSwitchGuard guard({pos, false});
    for (Extended x : AwkwardValues()) {
      for (Extended v : {x, -x}) {
        for (int p : {0, 1, 2, 4, 6, 9, 12, 18}) {
          ASSERT_EQ(FloatToFixedText(v, uint8_t(p)), reference::FloatToFixedText(v, p))
              << double(v) << " p=" << p;
          ASSERT_EQ(FloatToGroupedText(v, uint8_t(p), p % 2),
                    reference::FloatToGroupedText(v, p, p % 2))
              << double(v) << " p=" << p;
          ASSERT_EQ(FloatToSciText(v, uint8_t(p)), reference::FloatToSciText(v, p))
              << double(v) << " p=" << p;
        }
      }
    }
  }
}

TEST_P(ReferenceAgreement, parsing_matches_value_and_error) {
  std::vector<QString> texts;
  for (Extended x : AwkwardValues()) {
    texts.push_back(FloatToFixedText(x, 12));
    texts.push_back(FloatToGroupedText(-x, 3, false));
    texts.push_back(FloatToSciText(x, 17));
  }
  for (const char16_t *t : {u"(1,234.50)", u"98,765.43-", u"1.5E-", u"1..2", u"12e", u"1e+-5",
                            u"--", u"(", u"%%", u"1 000", u"\t-3\n", u"- -3", u"1e99999",
                            u"0.000000000000000000000000000000000001", u"1e-4960"})
    texts.push_back(kel::test::Local(QString::fromUtf16(t)));
  // The edges of each way a short number is scaled: a power beyond 10^27 taken in
  // two exact steps while the digits times the rest fit in 64 bits, subnormals and
  // the ends of the range, and a value exactly halfway between two neighbours
  // (3 × 5^27 needs 65 bits) with its two next-door texts.
  for (const char16_t *t : {u"1e46",
                            u"1e47",
                            u"18e45",
                            u"19e45",
                            u"1844674407370955161e28",
                            u"1844674407370955162e28",
                            u"-9.99e40",
                            u"1e-4951",
                            u"3.6e-4951",
                            u"1e-4940",
                            u"3.362103143112093506e-4932",
                            u"3.3621031431120935063e-4932",
                            u"1e-5000",
                            u"1.18e4932",
                            u"1.19e4932",
                            u"1e4933",
                            u"22351741790771484375",
                            u"22351741790771484374",
                            u"22351741790771484376",
                            u"(2,235,174,179,077,148,437.5)"})
    texts.push_back(kel::test::Local(QString::fromUtf16(t)));
  ExpectSameParse(texts);
}

// Decimal texts that sit on, or a hair off, the halfway point between two
// neighbouring extended values, written with far more digits than the 38 the
// conversion keeps, and exponents across the whole extended range.
std::vector<QString> HalfwayTexts() {
  std::vector<QString> texts;
  std::mt19937_64 rng(7031);
  const auto add = [&](Extended x) {
    // Halves first: the sum of two values near the top would overflow.
    const _Float128 mid = _Float128(x) / 2 + _Float128(std::nextafter(x, 1e4000L)) / 2;
    char buf[1024];
    strfromf128(buf, sizeof buf, "%.700e", mid);
    std::string exact = buf;
    const size_t e = exact.find('e');
    std::string digits = exact.substr(0, e), exponent = exact.substr(e);
    while (digits.back() == '0')
      digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
    texts.push_back(QString::fromStdString(digits + exponent)); // the tie itself
    texts.push_back(QString::fromStdString(digits + "000000000000000000000000000001" + exponent));
    for (size_t keep : {21, 25, 38, 39, 40, 45}) // cut short: just below the tie
      if (keep + 2 < digits.size())
        texts.push_back(QString::fromStdString(digits.substr(0, keep + 2) + exponent));
  };
  for (int i = 0; i < 400; ++i) {
    unsigned char bytes[sizeof(Extended)] = {};
    const uint64_t m = rng() | (uint64_t(1) << 63);
    // Mostly where the 128-bit powers reach, some beyond them.
    const int range = i % 4 ? 2600 : 32000;
    const uint16_t se = uint16_t(16383 + int(rng() % range) - range / 2);
    std::memcpy(bytes, &m, 8);
    std::memcpy(bytes + 8, &se, 2);
    Extended x;
    std::memcpy(&x, bytes, sizeof x);
    add(x);
  }
  for (Extended x : {1.0L, 0.1L, 1e19L, 18446744073709551615.0L, 1e-30L, 1.5e-30L, 1e27L, 1e28L,
                     std::numeric_limits<Extended>::max(), std::numeric_limits<Extended>::min(),
                     std::numeric_limits<Extended>::denorm_min() * 12345})
    add(x);
  // Long digit strings: grouped, with a fraction, and beyond the stack buffer.
  std::string digits;
  for (int i = 0; i < 3000; ++i)
    digits.push_back(char('0' + rng() % 10));
  for (size_t n : {20, 21, 30, 38, 39, 100, 1000, 3000}) {
    const std::string d = "9" + digits.substr(0, n - 1);
    texts.push_back(QString::fromStdString(d));
    texts.push_back(QString::fromStdString(d.substr(0, n / 2) + "." + d.substr(n / 2)));
    texts.push_back(QString::fromStdString("0." + d + "e-300"));
    std::string grouped;
    for (size_t k = 0; k < d.size(); ++k) {
      if (k && (d.size() - k) % 3 == 0) grouped.push_back(',');
      grouped.push_back(d[k]);
    }
    texts.push_back(QString::fromStdString("(" + grouped + ")"));
  }
  return texts;
}

TEST_P(ReferenceAgreement, long_and_halfway_texts_round_as_the_c_library_does) {
  std::vector<QString> texts;
  for (const QString &t : HalfwayTexts())
    texts.push_back(kel::test::Local(t));
  ExpectSameParse(texts);
  // The strict conversion reads the same digits to the same value.
  for (const QString &t : texts) {
    if (t.startsWith(u'(')) continue;
    Extended strict = 1, forgiving = 2;
    bool valid = false;
    try {
      valid = ParseFloatText(t, forgiving);
    } catch (const EConvertError &) {
    }
    ASSERT_EQ(TryStrToFloat(t, strict), valid) << t.toStdString();
    if (valid) {
      ASSERT_EQ(strict, forgiving) << t.toStdString();
    }
  }
}

// Short texts built from the pieces users type, so that every way a sign mark, a
// bracket, a separator or an unfinished ending can sit before, among or after the
// digits is read as the cleaning and the trimming read it: signs at both ends or
// none, signed zeros, endings that end in a minus or do not, 19 and 20 significant
// digits.
std::vector<QString> PieceTexts() {
  const char *const leads[] = {"", "-", "(", "--", "+", "-(", " "};
  const char *const bodies[] = {"0",
                                "12",
                                "1.5",
                                ".5",
                                "1.",
                                "007.250",
                                "1,234.5",
                                "1e5",
                                "1.5e-3",
                                "2E+2",
                                "1e0005",
                                "9e-30",
                                "1234567890123456789",
                                "12345678901234567890",
                                "98765432109876543210e-5",
                                ".00000000000000000001",
                                "1,8,4,4,6,7,4,4,0,7,3,7,0,9,5,5,1,6,1,7",
                                "5e99999",
                                "1e-5000",
                                "."};
  const char *const tails[] = {"",    "-",  "+",  ".",  "e",   "E-", "e+", "e-", ".e-",
                               "-+",  "+-", "%",  ")",  "e-)", "--", " ",  "x",  "5",
                               "e5-", ",-", "-.", "ee", "e-5", ".5", "(-"};
  std::vector<QString> texts;
  for (const char *lead : leads)
    for (const char *body : bodies)
      for (const char *tail : tails)
        texts.push_back(kel::test::Local(QString::fromLatin1(std::string(lead) + body + tail)));
  return texts;
}

TEST_P(ReferenceAgreement, short_texts_of_every_shape_parse_as_cleaned_and_trimmed) {
  ExpectSameParse(PieceTexts());
}

// Separators that the fast path must not step over: a blank one, which the
// cleaning removes before it trims, and one among the characters of the grammar.
TEST(ReferenceAgreementSeparators, parsing_matches_when_the_separator_is_awkward) {
  TFormatSettingsGuard restore;
  const std::vector<QString> texts = {u"- -5"_s,       u"1 234.5"_s, u"-( 5 )"_s, u"5 -"_s,
                                      u"( 1 234 )-"_s, u"1 2 3"_s,   u" - 7 "_s,  u"12'345.5"_s,
                                      u"(12'345)"_s,   u"-'5"_s,     u"'-5"_s,    u"1'2.5'"_s};
  for (QChar thousands :
       {QChar(u' '), QChar(u'\''), QChar(u'e'), QChar(u'('), QChar(u'5'), QChar(u'-')}) {
    FormatSettings() = kel::test::EnglishDMY();
    FormatSettings().ThousandSeparator = thousands;
    ExpectSameParse(texts);
    ExpectSameParse(PieceTexts());
  }
  // A decimal separator beyond Latin-1, and one equal to the thousands separator.
  for (auto [decimal, thousands] :
       {std::pair(QChar(0x066B), QChar(0x066C)), std::pair(QChar(u','), QChar(u','))}) {
    FormatSettings() = kel::test::EnglishDMY();
    FormatSettings().DecimalSeparator = decimal;
    FormatSettings().ThousandSeparator = thousands;
    ExpectSameParse(PieceTexts());
  }
}

void ExpectSameParse(const std::vector<QString> &texts) {
  for (const QString &t : texts) {
    Extended fast = 1, ref = 2;
    QString fastError = QStringLiteral("none"), refError = QStringLiteral("none");
    bool fastValid = false, refValid = false;
    try {
      fastValid = ParseFloatText(t, fast);
    } catch (const EConvertError &e) {
      fastError = e.Message();
    }
    try {
      refValid = reference::ParseFloatText(t, ref);
    } catch (const EConvertError &e) {
      refError = e.Message();
    }
    ASSERT_EQ(fastError, refError) << t.toStdString();
    if (fastError == QStringLiteral("none")) {
      ASSERT_EQ(fastValid, refValid) << t.toStdString();
      // Bit for bit: -0 is not 0.
      ASSERT_EQ(std::memcmp(&fast, &ref, 10), 0) << t.toStdString() << " " << double(fast);
    }
  }
}

} // namespace
