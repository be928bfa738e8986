// The super edit's typed views: reads that never fail, and writes that replace the
// text with the formatter's, grouped or not.

#include "editors/KelQalEdit2.h"

#include "platform/KelDateLib.h"
#include "tests/editors/NumEditForm.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::NumForm;

TEST(TKelSuperEdit, a_text_that_does_not_read_is_zero_in_every_view) {
  // Empty text, letters, and a separator with no digits around it must each read as zero in every
  // view.
  for (const char *typed : {"", "abc", "x.y"}) {
    SCOPED_TRACE(typed);
    NumForm<TKelSuperEdit> f;
    f.Enter();
    f.Type(typed);
    EXPECT_EQ(f.E.AsInteger(), 0);
    EXPECT_EQ(f.E.AsInt64(), 0);
    EXPECT_EQ(f.E.AsFloat(), 0);
    EXPECT_EQ(f.E.AsCurrency(), 0);
    EXPECT_EQ(f.E.AsDate(), 0);
    EXPECT_EQ(f.E.AsTime(), 0);
  }
}

TEST(TKelSuperEdit, typed_text_reads_in_every_view) {
  NumForm<TKelSuperEdit> f;
  f.Enter();
  f.Type("1,234.5");
  // "1,234.5" is read with its grouping comma; the whole-number views drop the .5 and give 1234.
  EXPECT_EQ(f.E.AsInteger(), 1234);
  EXPECT_EQ(f.E.AsInt64(), 1234);
  EXPECT_EQ(f.E.AsFloat(), 1234.5L);
  // The currency view scales by 10000: 1234.5 becomes 12345000.
  EXPECT_EQ(f.E.AsCurrency(), 12345000);
  // The variant view returns the text exactly as typed, comma included.
  EXPECT_EQ(f.E.AsVariant().toString(), QStringLiteral("1,234.5"));
  f.E.selectAll();
  f.Type("25/12/2002");
  // The date is read day first: 25/12/2002 is 25 December.
  EXPECT_EQ(f.E.AsDate(), EncodeDate(2002, 12, 25));
  f.E.selectAll();
  f.Type("9:05");
  EXPECT_DOUBLE_EQ(f.E.AsTime(), EncodeTime(9, 5, 0, 0));
}

TEST(TKelSuperEdit, writes_use_the_formatters_with_or_without_grouping) {
  struct Case {
    const char *Name;
    bool Grouped;
    std::function<void(TKelSuperEdit &)> Write;
    const char *Shown;
  };
  // Floats and currency show two decimals, so 12345000 in currency shows as "1234.50"; the time
  // written with 30 seconds shows only hours and minutes as "9:05".
  const Case cases[] = {
      {"float", false, [](TKelSuperEdit &e) { e.SetAsFloat(1234.5L); }, "1234.50"},
      {"float_grouped", true, [](TKelSuperEdit &e) { e.SetAsFloat(1234.5L); }, "1,234.50"},
      {"integer", false, [](TKelSuperEdit &e) { e.SetAsInteger(-1234567); }, "-1234567"},
      {"integer_grouped", true, [](TKelSuperEdit &e) { e.SetAsInteger(-1234567); }, "-1,234,567"},
      {"int64_grouped", true, [](TKelSuperEdit &e) { e.SetAsInt64(12345678901LL); },
       "12,345,678,901"},
      {"currency", false, [](TKelSuperEdit &e) { e.SetAsCurrency(12345000); }, "1234.50"},
      {"currency_grouped", true, [](TKelSuperEdit &e) { e.SetAsCurrency(12345000); }, "1,234.50"},
      {"date", false, [](TKelSuperEdit &e) { e.SetAsDate(EncodeDate(2002, 10, 10)); },
       "10/10/2002"},
      {"time", false, [](TKelSuperEdit &e) { e.SetAsTime(EncodeTime(9, 5, 30, 0)); }, "9:05"},
      {"variant", false, [](TKelSuperEdit &e) { e.SetAsVariant(QVariant(42)); }, "42"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    NumForm<TKelSuperEdit> f;
    // The old text is set first, so each case shows that the write replaces the text rather than
    // adding to it.
    f.E.SetText(QStringLiteral("old text"));
    f.E.SetShowThousandSeparators(c.Grouped);
    c.Write(f.E);
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.Shown));
  }
}

TEST(TKelSuperEdit, new_settings_wait_for_the_next_write) {
  NumForm<TKelSuperEdit> f;
  f.E.SetAsFloat(1234.5L);
  f.E.SetDecimalPlaces(3);
  f.E.SetShowThousandSeparators(true);
  // Changing the decimals and grouping leaves "1234.50" as it was; only the next SetAsFloat shows
  // three places and the comma.
  EXPECT_EQ(f.E.text(), QStringLiteral("1234.50"));
  f.E.SetAsFloat(1234.5L);
  EXPECT_EQ(f.E.text(), QStringLiteral("1,234.500"));
}

} // namespace
} // namespace kel
