/*
 * Tests the text helpers with fixed inputs and exact expected strings: proper casing as a
 * parameterized suite named after each case, one-based character search, cutting around positions
 * and characters, padding, stripping of single characters and of character sets, thousands
 * stripping, set membership and case mapping. Each test calls the helpers directly. Only the
 * thousands test changes the shared format settings, and it holds a guard while it does.
 */
#include "numtext/KelQalConvert.h"
#include "tests/numtext/NumTextTestSupport.h"

using namespace kel;

namespace {

// The name becomes the name of the generated test, so it has to be unique and made only of
// characters a test name allows.
struct ProperCaseCase {
  const char *name;
  const char16_t *text, *expected;
};

class ProperCaseTest : public ::testing::TestWithParam<ProperCaseCase> {};

TEST_P(ProperCaseTest, starts_each_word_with_a_capital) {
  EXPECT_EQ(ProperCase(QString::fromUtf16(GetParam().text)),
            QString::fromUtf16(GetParam().expected));
}

// The empty first argument leaves the instances without a prefix. The cases show which characters
// end a word: blanks, hyphens, apostrophes, underscores, braces, guillemets and digits start a new
// word, so "4th" becomes "4Th", while a grave accent joins, so "don`t" keeps its small t.
INSTANTIATE_TEST_SUITE_P(
    , ProperCaseTest,
    ::testing::Values(ProperCaseCase{"hyphen", u"hello world-wide", u"Hello World-Wide"},
                      ProperCaseCase{"shouting", u"JOHN SMITH", u"John Smith"},
                      ProperCaseCase{"apostrophe", u"o'neil", u"O'Neil"},
                      ProperCaseCase{"digits_separate", u"4th street", u"4Th Street"},
                      ProperCaseCase{"grave_joins", u"don`t", u"Don`t"},
                      ProperCaseCase{"underscore_and_brace", u"a_b{c", u"A_B{C"},
                      ProperCaseCase{"guillemets", u"\u00abjoli\u00bb", u"\u00abJoli\u00bb"},
                      ProperCaseCase{"accented", u"\u00e9lan vital", u"\u00c9lan Vital"},
                      ProperCaseCase{"empty", u"", u""}),
    [](const auto &info) { return std::string(info.param.name); });

// Positions count from one and 0 means not found. A start below one acts as one (-4 still finds
// the dot at 2), and a start past the last match or past the end gives 0, as does an empty string.
TEST(CharPos, counts_from_one_and_gives_zero_when_absent) {
  const QString s = QStringLiteral("1.2.3");
  EXPECT_EQ(CharPosFrom(u'.', s, 1), 2);
  EXPECT_EQ(CharPosFrom(u'.', s, -4), 2);
  EXPECT_EQ(CharPosFrom(u'.', s, 3), 4);
  EXPECT_EQ(CharPosFrom(u'.', s, 5), 0);
  EXPECT_EQ(CharPosFrom(u'.', s, 6), 0);
  EXPECT_EQ(CharPosFrom(u'x', s, 1), 0);
  EXPECT_EQ(CharPosFrom(u'.', QString(), 1), 0);

  // The third argument picks which match and the fourth where the search starts: the second dot
  // from 1 is at 4, and the first dot from 3 is also at 4. Asking for the zeroth match, or
  // starting beyond the end, gives 0.
  EXPECT_EQ(CharPosNth(u'.', s, 2, 1), 4);
  EXPECT_EQ(CharPosNth(u'.', s, 1, 3), 4);
  EXPECT_EQ(CharPosNth(u'.', s, 2, 3), 0);
  EXPECT_EQ(CharPosNth(u'.', s, 0, 1), 0);
  EXPECT_EQ(CharPosNth(u'.', s, 1, 9), 0);
}

// Counts are clamped to the length, and a negative or zero count gives empty text. In
// "key=value=x" a start of 5 skips the '=' at 4, finds the one at 10 and keeps "key=value". A
// character that is absent gives empty text, not the whole string.
TEST(TextCutting, takes_parts_around_positions_and_characters) {
  const QString s = QStringLiteral("key=value=x");
  EXPECT_EQ(LeftText(s, 3), u"key");
  EXPECT_EQ(LeftText(s, 99), s);
  EXPECT_EQ(LeftText(s, -1), u"");
  EXPECT_EQ(RightText(s, 1), u"x");
  EXPECT_EQ(RightText(s, 99), s);
  EXPECT_EQ(RightText(s, 0), u"");
  EXPECT_EQ(TextAfterPos(s, 4), u"value=x");
  EXPECT_EQ(TextAfterPos(s, 0), s);
  EXPECT_EQ(TextAfterPos(s, 11), u"");
  EXPECT_EQ(TextBeforeChar(s, u'=', 1), u"key");
  EXPECT_EQ(TextBeforeChar(s, u'=', 5), u"key=value");
  EXPECT_EQ(TextBeforeChar(QStringLiteral("=x"), u'=', 1), u"");
  EXPECT_EQ(TextBeforeChar(s, u'#', 1), u"");
  EXPECT_EQ(TextAfterChar(s, u'='), u"value=x");
  EXPECT_EQ(TextAfterChar(s, u'#'), u"");
}

// A text already longer than the width comes back whole.
TEST(TextPadding, pads_and_repeats_but_never_cuts) {
  EXPECT_EQ(PadLeftWith(QStringLiteral("42"), u'0', 5), u"00042");
  EXPECT_EQ(PadLeftWith(QStringLiteral("123456"), u'0', 3), u"123456");
  EXPECT_EQ(RepeatChar(u'*', 3), u"***");
  EXPECT_EQ(RepeatChar(u'*', 0), u"");
  EXPECT_EQ(Blanks(2), u"  ");
}

// Only a run at the end is stripped: "100." keeps its zeros because the dot ends it, and "000"
// becomes empty. An empty set strips nothing.
TEST(TextCleaning, strips_characters_and_sets) {
  EXPECT_EQ(StripTrailingChar(QStringLiteral("12.500"), u'0'), u"12.5");
  EXPECT_EQ(StripTrailingChar(QStringLiteral("000"), u'0'), u"");
  EXPECT_EQ(StripTrailingChar(QStringLiteral("100."), u'0'), u"100.");
  EXPECT_EQ(ReplaceChar(QStringLiteral("a-b-c"), u'-', u'+'), u"a+b+c");
  EXPECT_EQ(StripChar(QStringLiteral("(1,234)"), u','), u"(1234)");
  EXPECT_EQ(StripCharSet(QStringLiteral("a1b2c3"), KelDigitChars), u"abc");
  EXPECT_EQ(StripCharSet(QStringLiteral("a1"), TKelCharSet()), u"a1");
  // A character above 255 never belongs to a set.
  EXPECT_EQ(StripCharSet(QStringLiteral("x\u0130y"), TKelCharSet::Range(0, 255)), u"\u0130");
  EXPECT_EQ(TrimBlanks(QStringLiteral("\t a b \n")), u"a b");
}

// With a comma decimal the thousands separator is '.', so the dot goes and the comma stays; the
// trim variant also drops the outer blanks.
TEST(TextCleaning, thousands_follow_the_format_settings) {
  TFormatSettingsGuard restore;
  FormatSettings() = kel::test::EnglishDMYCommaDecimal();
  EXPECT_EQ(StripThousands(QStringLiteral("1.234,5")), u"1234,5");
  EXPECT_EQ(StripThousandsTrim(QStringLiteral("  1.234.567 ")), u"1234567");
}

// Empty text does not count as digit text.
TEST(TextInCharSet, needs_text_made_only_of_the_set) {
  EXPECT_TRUE(IsDigitText(u"0123456789"));
  EXPECT_FALSE(IsDigitText(u"12a"));
  EXPECT_FALSE(IsDigitText(u""));
  EXPECT_FALSE(IsDigitText(u"\uff11")); // a full-width one is not a digit here
  EXPECT_TRUE(TextInCharSet(u"abba", TKelCharSet{u'a', u'b'}));
}

// AsciiUpper maps only a to z, so é stays small; the locale versions map it both ways.
TEST(CaseHelpers, upper_case_only_ascii_or_by_locale) {
  EXPECT_EQ(AsciiUpper(QStringLiteral("abc\u00e9z")), u"ABC\u00e9Z");
  EXPECT_EQ(LocaleUpper(QStringLiteral("abc\u00e9")), u"ABC\u00c9");
  EXPECT_EQ(LocaleLower(QStringLiteral("ABC\u00c9")), u"abc\u00e9");
  EXPECT_EQ(UpCaseChar(u'\u00e9'), QChar(u'\u00c9'));
}

} // namespace
