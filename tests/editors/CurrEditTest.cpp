// The money editors: currency text in three styles, typing it back, the decimal
// limits and the one-separator rule, the ends of each money type, scale and full
// accuracy, and the process-wide settings left as they were after every test.

#include "editors/KelQalCurrEdit.h"

#include "platform/ui/KelMessages.h"
#include "tests/editors/NumEditForm.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

// Everything the currency routines read from the process.
struct CurrencyProcess {
  // The snapshot is taken when a CurrencyProcess is made and compared as a whole by the defaulted
  // operator==, so a change to the separators or to any of the five globals fails the comparison.
  TFormatSettings Format = FormatSettings();
  bool Show = GlobalShowCurrency;
  TCurrencyFormatType Placement = GlobalCurrencyFormat;
  TNegativeFormatType Negative = GlobalNegativeFormat;
  bool Group = GlobalGroupCurrency;
  bool Blank = GlobalBlankWhenZero;
  bool operator==(const CurrencyProcess &) const = default;
};

// English settings with "£" before the amount and "-" in front; no currency shown.
struct KnownCurrencyProcess : test::EnglishSettings {
  TValueGuard<bool> Show{GlobalShowCurrency, false};
  TValueGuard<TCurrencyFormatType> Placement{GlobalCurrencyFormat, cftSymVal};
  TValueGuard<TNegativeFormatType> Negative{GlobalNegativeFormat, nftFront};
  TValueGuard<bool> Group{GlobalGroupCurrency, false};
  TValueGuard<bool> Blank{GlobalBlankWhenZero, false};
  // Members are made in declaration order after the English settings base, so AtStart is taken
  // after every guard has set its global and records the known values, not whatever the process
  // held before.
  CurrencyProcess AtStart;
};

// A currency editor in a shown window. Whatever a test did to it, raising or not,
// the process-wide currency settings and separators must be as they were.
template <typename Edit> struct CurrForm : KnownCurrencyProcess, test::EditForm<Edit> {
  // The body runs before the editor, the recorder and the guards are destroyed, so the comparison
  // sees what the test and editor left in the globals while the guards still hold them.
  ~CurrForm() {
    EXPECT_TRUE(CurrencyProcess() == AtStart) << "the process-wide currency settings changed";
  }
  // The format type is switched to ecfCustom first: under another type the symbol, placement and
  // negative setters leave the style as it is, so setting them before would have no effect.
  void Custom(const QString &symbol, TCurrencyFormatType placement, TNegativeFormatType negative) {
    E.SetFormatType(ecfCustom);
    E.SetCurrencyStr(symbol);
    E.SetCurrencyFormat(placement);
    E.SetNegativeFormat(negative);
  }
  // Selecting everything first makes the typed text replace the whole content instead of being
  // inserted at the cursor.
  void Retype(const QString &text) {
    E.selectAll();
    test::TypeInto(&E, text);
  }
  // A process negative style of the test's own, not one left behind by the editor.
  void ProcessNegativeFormat(TNegativeFormatType Value) {
    // AtStart is updated with the global so the destructor expects this value; otherwise the
    // test's own change would be reported as one left by the editor.
    GlobalNegativeFormat = Value;
    AtStart.Negative = Value;
  }
  bool EditorRegainsFocus() {
    // Polls for up to 1000 ms while events are processed; used after a refused exit to check that
    // focus comes back to the editor.
    return QTest::qWaitFor([this] { return E.hasFocus(); }, 1000);
  }

  // The EditForm base is made before the members, so its editor exists when E binds to it; Boxes
  // records the message texts and beeps raised through the test.
  Edit &E = *this->Editor;
  TRecordingMessageHandler Boxes;
};

// The symbol is taken from UTF-8 source text, which is why the expected texts below are read with
// QString::fromUtf8.
const QString kEuro = QStringLiteral("€");

TEST(TKelCurrEdit, shows_the_amount_in_each_currency_style) {
  struct Case {
    const char *Name;
    Extended Amount;
    std::function<void(CurrForm<TKelCurrEdit> &)> Set;
    const char *Shown;
  };
  // Each case sets the style before the amount; brackets for a positive amount add nothing ("kr
  // 7.25"), and at one decimal 0.25 is a tie that goes to the even 2, giving "0.2".
  const Case cases[] = {
      {"custom_symbol_after", -1234.5,
       [](auto &f) { f.Custom(kEuro, cftValSpaceSym, nftFront); }, "-1234.50 €"},
      {"custom_grouped", -1234.5,
       [](auto &f) {
         // Only the grouping differs from the case before it, so the pair shows that essExit adds
         // the comma to an amount that is set from code.
         f.Custom(kEuro, cftValSpaceSym, nftFront);
         f.E.SetThousandSeparators(essExit);
       },
       "-1,234.50 €"},
      {"float_takes_the_process_negative_style", -5,
       [](auto &f) { f.ProcessNegativeFormat(nftBrackets); }, "(5.00)"},
      {"system_style", -5, [](auto &f) { f.E.SetFormatType(ecfSystem); }, "-£5.00"},
      {"custom_brackets_before", 7.25,
       [](auto &f) { f.Custom(QStringLiteral("kr"), cftSymSpaceVal, nftBrackets); }, "kr 7.25"},
      {"one_decimal_half_to_even", 0.25, [](auto &f) { f.E.SetDecimalPlaces(1); }, "0.2"},
      {"blank_when_zero", 0,
       [](auto &f) {
         // Blank-when-zero is set under the system style, and a zero amount then shows as an empty
         // text.
         f.E.SetFormatType(ecfSystem);
         f.E.SetBlankWhenZero(true);
       },
       ""},
  };
  for (const Case &c : cases) {
    // A fresh form for every case, so a style or process setting from one case cannot reach the
    // next.
    CurrForm<TKelCurrEdit> f;
    // The style is set before SetAsFloat so the amount is formatted under it.
    c.Set(f);
    f.E.SetAsFloat(c.Amount);
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.Shown)) << c.Name;
  }
}

TEST(TKelCurrEdit, typed_currency_text_reads_back_as_its_amount) {
  struct Case {
    const char *Name;
    std::function<void(CurrForm<TKelCurrEdit> &)> Set;
    const char *Typed;
    const char *WhileTyped;
    TKelCurrency Amount;
    const char *OnExit;
  };
  // Amounts are in hundredths: "-1,234.50 €" reads as -123450, and "(5)" under the bracket style
  // reads as -500; while focused the text stays as typed, or regrouped under essAuto, and leaving
  // the field rewrites it with every decimal.
  const Case cases[] = {
      {"custom_grouped",
       [](auto &f) {
         f.Custom(kEuro, cftValSpaceSym, nftFront);
         f.E.SetThousandSeparators(essExit);
       },
       "-1,234.50 €", "-1,234.50 €", -123450, "-1,234.50 €"},
      {"brackets", [](auto &f) { f.ProcessNegativeFormat(nftBrackets); }, "(5)", "(5)", -500,
       "(5.00)"},
      {"symbol_in_any_case", [](auto &f) { f.Custom(QStringLiteral("EUR"), cftSymVal, nftBack); },
       "eur12.5-", "eur12.5-", -1250, "EUR12.50-"},
      {"regrouped_while_typing_with_the_blank_kept",
       [](auto &f) {
         f.Custom(kEuro, cftValSpaceSym, nftFront);
         f.E.SetThousandSeparators(essAuto);
       },
       "1234567.5 €", "1,234,567.5 €", 123456750, "1,234,567.50 €"},
  };
  for (const Case &c : cases) {
    CurrForm<TKelCurrEdit> f;
    c.Set(f);
    f.Enter();
    f.Retype(QString::fromUtf8(c.Typed));
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.WhileTyped)) << c.Name;
    // The amount is read both while the text is still being edited and after leaving, so parsing
    // does not wait for the exit.
    EXPECT_EQ(f.E.AsKelCurrency(), c.Amount) << c.Name;
    f.Leave();
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.OnExit)) << c.Name;
    EXPECT_EQ(f.E.AsKelCurrency(), c.Amount) << c.Name;
  }
}

TEST(TKelCurrEdit, DecimalPlaces_stops_at_the_decimals_of_the_money_type) {
  CurrForm<TKelCurrEdit> curr;
  // Each money type has its own limit: 2 decimals here, 6 for the long type and 4 for Currency;
  // asking for more shows a box and keeps the limit.
  curr.E.SetDecimalPlaces(3);
  EXPECT_EQ(curr.Boxes.Texts(), QStringList{QStringLiteral("Cannot have more than 2 Decimal Places")});
  EXPECT_EQ(curr.E.DecimalPlaces(), 2);

  CurrForm<TKelLongCurrEdit> longCurr;
  longCurr.E.SetDecimalPlaces(6);
  // At six decimals every millionth of 1.234567 is shown, so nothing is lost to rounding before
  // the refused change to seven.
  longCurr.E.SetAsFloat(1.234567);
  EXPECT_EQ(longCurr.E.text(), QStringLiteral("1.234567"));
  longCurr.E.SetDecimalPlaces(7);
  EXPECT_EQ(longCurr.Boxes.Texts(), QStringList{QStringLiteral("Cannot have more than 6 Decimal Places")});
  EXPECT_EQ(longCurr.E.DecimalPlaces(), 6);

  CurrForm<TKelCurrencyEdit> currency;
  currency.E.SetDecimalPlaces(4);
  // The box text names the type's limit, not the value that was asked for.
  currency.E.SetDecimalPlaces(5);
  EXPECT_EQ(currency.Boxes.Texts(), QStringList{QStringLiteral("Cannot have more than 4 Decimal Places")});
  EXPECT_EQ(currency.E.DecimalPlaces(), 4);
}

TEST(TKelCurrEdit, a_second_decimal_separator_beeps_and_leaves_the_text_and_selection_alone) {
  CurrForm<TKelCurrEdit> f;
  f.Enter();
  f.Retype(QStringLiteral("12.34"));
  // The text already holds a separator and the cursor is not on it, so the key is refused with a
  // beep.
  f.Type(".");
  EXPECT_EQ(f.E.text(), QStringLiteral("12.34"));
  EXPECT_EQ(f.Boxes.Beeps(), 1);
  f.E.setSelection(0, 2);
  // The selection "12" does not hold the separator, so this key beeps as well and keeps the
  // selection.
  f.Type(".");
  EXPECT_EQ(f.E.text(), QStringLiteral("12.34"));
  EXPECT_EQ(f.E.selectedText(), QStringLiteral("12"));
  EXPECT_EQ(f.Boxes.Beeps(), 2);
  // A selection holding the separator is replaced by the new one.
  f.E.setSelection(1, 2);
  // Positions 1 to 2 cover "2.", so the new separator replaces them: "12.34" becomes "1.34"
  // without a beep.
  f.Type(".");
  EXPECT_EQ(f.E.text(), QStringLiteral("1.34"));
  EXPECT_EQ(f.Boxes.Beeps(), 2);
  // Letters and symbols are typed: the currency string may be part of the text.
  f.Type("x");
  EXPECT_EQ(f.E.text(), QStringLiteral("1.x34"));
}

// Each type's largest and smallest amounts survive display, typing back and
// leaving the field; one unit beyond is refused and changes nothing.
template <typename Edit, typename Money>
void ExpectTheEndsOfTheType(Money largest, Money smallest, Extended aboveLargest,
                            Extended belowSmallest, const char *largestText) {
  CurrForm<Edit> f;
  // At the type's full decimals the shown text carries every unit, so retyping it must give back
  // exactly the same amount.
  f.E.SetDecimalPlaces(f.E.MaxDecimals());
  for (Money end : {largest, smallest}) {
    f.E.SetAsMoney(end);
    EXPECT_EQ(f.E.AsMoney(), end);
    EXPECT_EQ(f.E.AsInt64(), int64_t(end));
    const QString shown = f.E.text();
    f.Enter();
    // Retyping and leaving go through the parser, not only through the formatter.
    f.Retype(shown);
    f.Leave();
    EXPECT_EQ(f.E.text(), shown);
    EXPECT_EQ(f.E.AsMoney(), end);
  }
  f.E.SetAsMoney(largest);
  EXPECT_EQ(f.E.text(), QString::fromLatin1(largestText));

  const Extended stored = f.E.AsFloat();
  for (Extended bad : {aboveLargest, belowSmallest}) {
    // The same refusal holds for the upper bound, which stays at 0.
    EXPECT_EQ(test::RaisedMessage([&] { f.E.SetAsFloat(bad); }), QStringLiteral("Invalid Value"));
    EXPECT_EQ(test::RaisedMessage([&] { f.E.SetBoundUpper(bad); }),
              QStringLiteral("Invalid Value"));
    EXPECT_EQ(f.E.AsFloat(), stored);
    EXPECT_EQ(f.E.AsMoney(), largest);
    EXPECT_EQ(f.E.BoundUpper(), 0);
    EXPECT_EQ(f.E.text(), QString::fromLatin1(largestText));
  }
  // A refused value does not clear Null.
  f.E.SetNull(true);
  EXPECT_EQ(test::RaisedMessage([&] { f.E.SetAsFloat(aboveLargest); }),
            QStringLiteral("Invalid Value"));
  EXPECT_TRUE(f.E.Null());
  f.E.SetAsMoney(largest);

  // Typed beyond the end: the stored amount stays, and leaving the field tells.
  f.Enter();
  // One more digit after the last decimal makes an amount that rounds beyond the end; while the
  // text is kept, AsScaledMoney still returns the stored end, but AsMoney raises because the text
  // is no amount of the type.
  f.Retype(QString::fromLatin1(largestText) + u'9');
  EXPECT_EQ(f.E.AsScaledMoney(), largest);
  f.Leave();
  EXPECT_EQ(f.Boxes.Texts(), QStringList{QStringLiteral("Invalid Value")});
  EXPECT_TRUE(f.EditorRegainsFocus());
  EXPECT_EQ(f.E.AsScaledMoney(), largest);
  EXPECT_EQ(test::RaisedMessage([&] { f.E.AsMoney(); }), QStringLiteral("Invalid Value"));
}

TEST(TKelCurrEdit, the_ends_of_hundredths_come_back_and_one_cent_beyond_is_refused) {
  // INT32_MAX hundredths is 21474836.47, so one cent more is 21474836.48; INT32_MIN is
  // -21474836.48, so one cent less is -21474836.49.
  ExpectTheEndsOfTheType<TKelCurrEdit>(TKelCurrency(INT32_MAX), TKelCurrency(INT32_MIN),
                                       21474836.48L, -21474836.49L, "21474836.47");
}

TEST(TKelLongCurrEdit, the_ends_of_millionths_come_back_and_one_unit_beyond_is_refused) {
  // Millionths: INT64_MAX is 9223372036854.775807, and one unit beyond either end is a
  // seventh-place change.
  ExpectTheEndsOfTheType<TKelLongCurrEdit>(TKelLongCurrency(INT64_MAX), TKelLongCurrency(INT64_MIN),
                                           9223372036854.775808L, -9223372036854.775809L,
                                           "9223372036854.775807");
}

TEST(TKelCurrencyEdit, the_ends_of_ten_thousandths_come_back_and_one_unit_beyond_is_refused) {
  // Ten-thousandths: the same INT64 ends read as 922337203685477.5807 and -922337203685477.5808.
  ExpectTheEndsOfTheType<TKelCurrencyEdit>(Currency(INT64_MAX), Currency(INT64_MIN),
                                           922337203685477.5808L, -922337203685477.5809L,
                                           "922337203685477.5807");
}

// Fewer decimals round the largest amount up to one the type cannot hold: that is
// refused as a whole, not half done.
TEST(TKelLongCurrEdit, rounding_the_largest_amount_beyond_the_type_is_refused_as_a_whole) {
  CurrForm<TKelLongCurrEdit> f;
  f.E.SetDecimalPlaces(6);
  f.E.SetAsKelLongCurrency(INT64_MAX);
  // Rounding .775807 to two decimals gives 9223372036854.78, which is 9223372036854780000
  // millionths and beyond INT64_MAX, so the change raises and neither the decimals nor the amount
  // change.
  EXPECT_EQ(test::RaisedMessage([&] { f.E.SetDecimalPlaces(2); }), QStringLiteral("Invalid Value"));
  EXPECT_EQ(f.E.DecimalPlaces(), 6);
  EXPECT_EQ(f.E.text(), QStringLiteral("9223372036854.775807"));
  EXPECT_EQ(f.E.AsKelLongCurrency(), INT64_MAX);
}

TEST(TKelCurrEdit, Scale_divides_the_shown_amount_and_an_unusable_scale_is_ignored) {
  CurrForm<TKelCurrEdit> f;
  // A negative scale is taken by its size, so -100 becomes 100.
  f.E.SetScale(-100);
  EXPECT_EQ(f.E.Scale(), 100);
  // 12345 divided by the scale shows as 123.45; AsKelCurrency keeps the undivided amount in
  // hundredths (1234500), and AsScaledCurrency the shown one (12345).
  f.E.SetAsFloat(12345);
  EXPECT_EQ(f.E.text(), QStringLiteral("123.45"));
  EXPECT_EQ(f.E.AsKelCurrency(), 1234500);
  EXPECT_EQ(f.E.AsScaledCurrency(), 12345);
  // Zero, the tiny 1e-4940, infinity and NaN are each ignored, so the scale and text stay as they
  // were.
  for (Extended unusable : {Extended(0), 1e-4940L, Extended(INFINITY), Extended(NAN)}) {
    f.E.SetScale(unusable);
    EXPECT_EQ(f.E.Scale(), 100);
    EXPECT_EQ(f.E.text(), QStringLiteral("123.45"));
    EXPECT_EQ(f.E.AsScaledCurrency(), 12345);
  }
  // -250 hundredths is -2.50 shown, which reads back as -250 once multiplied by the scale; typing
  // 7 in the same way reads as 700.
  f.E.SetAsScaledCurrency(-250);
  EXPECT_EQ(f.E.AsFloat(), -250);
  f.Enter();
  f.Retype(QStringLiteral("7"));
  EXPECT_EQ(f.E.AsFloat(), 700);
}

TEST(TKelLongCurrEdit, full_accuracy_keeps_every_digit_while_the_text_shows_the_amount) {
  CurrForm<TKelLongCurrEdit> f;
  f.E.SetFullAccuracy(true);
  // With full accuracy the stored 125000 millionths stay whole while the text rounds the tie to
  // the even 0.12.
  f.E.SetAsKelLongCurrency(125000); // 0.125, shown half to even
  EXPECT_EQ(f.E.text(), QStringLiteral("0.12"));
  f.Enter();
  f.Leave();
  EXPECT_EQ(f.E.AsKelLongCurrency(), 125000);
  f.E.SetFullAccuracy(false);
  // Turning full accuracy off rounds the stored amount to the shown decimals: 0.125 becomes 0.12,
  // or 120000.
  EXPECT_EQ(f.E.AsKelLongCurrency(), 120000);
}

TEST(TKelCurrEdit, bounds_are_told_in_the_editors_currency_style) {
  CurrForm<TKelCurrEdit> f;
  f.Custom(kEuro, cftValSpaceSym, nftFront);
  f.E.SetBoundLower(-10);
  f.E.SetBoundUpper(100);
  f.E.SetBoundsEnabled(true);
  f.Enter();
  // 150 is above the bound of 100, so leaving shows a box whose limit is formatted with the
  // editor's own symbol and placement, and focus returns to the editor.
  f.Retype(QStringLiteral("150"));
  f.Leave();
  EXPECT_EQ(f.Boxes.Texts(),
            QStringList{QStringLiteral("Your entered Value is above the acceptable limit of 100.00 €")});
  EXPECT_TRUE(f.EditorRegainsFocus());
  f.Boxes.Clear();
  f.Retype(QStringLiteral("-10.01"));
  TKelBoundsValidationtype reported = evtNone;
  // With a bounds handler set, the handler gets the kind of error and no box is shown.
  f.E.SetOnBoundsError([&](QObject *, const QString &, TKelBoundsValidationtype t) { reported = t; });
  f.Leave();
  EXPECT_EQ(reported, evtBelowLower);
  EXPECT_TRUE(f.Boxes.Texts().isEmpty());
}

TEST(TKelCurrEdit, the_own_style_changes_only_under_ecfCustom) {
  CurrForm<TKelCurrEdit> f;
  const QString system = f.E.CurrencyStr();
  // Under the default format type these setters leave the style unchanged, and no box tells of it
  // outside designing.
  f.E.SetCurrencyStr(kEuro);
  f.E.SetNegativeFormat(nftBackBefore);
  EXPECT_EQ(f.E.CurrencyStr(), system);
  // The symbol is trimmed of blanks, and -2 under cftValSym with nftBackBefore shows as
  // "2.00-CHF".
  f.Custom(QStringLiteral("  CHF "), cftValSym, nftBackBefore);
  EXPECT_EQ(f.E.CurrencyStr(), QStringLiteral("CHF"));
  f.E.SetAsFloat(-2);
  EXPECT_EQ(f.E.text(), QStringLiteral("2.00-CHF"));
  // Another format type takes the locale's style afresh.
  f.E.SetFormatType(ecfSystem);
  EXPECT_EQ(f.E.CurrencyStr(), system);
  EXPECT_EQ(f.E.text(), QStringLiteral("-£2.00"));
  EXPECT_TRUE(f.Boxes.Texts().isEmpty());
  // A form designer is told why nothing happens.
  f.E.SetDesigning(true);
  f.E.SetCurrencyStr(kEuro);
  f.E.SetCurrencyFormat(cftValSym);
  f.E.SetNegativeFormat(nftBackBefore);
  EXPECT_EQ(f.Boxes.Texts(),
            (QStringList{
                QStringLiteral("CurrencyStr can only be changed for FormatType = ecfCustom"),
                QStringLiteral("CurrencyFormat can only be changed for FormatType = ecfCustom"),
                QStringLiteral("NegativeFormat can only be changed for FormatType = ecfCustom")}));
  EXPECT_EQ(f.E.CurrencyStr(), system);
}

// Letters may be typed for a currency string; a text that is still no amount when
// the field is left fails, keeping the text, where it once read as 0.
TEST(TKelCurrEdit, a_text_that_is_no_amount_fails_the_entry_and_keeps_the_text) {
  // "12.34abc", "abc" and "1,2x" do not parse: EndEntry returns false with one box, the typed text
  // stays, and the stored 123450 is not zeroed.
  for (const char *typed : {"12.34abc", "abc", "1,2x"}) {
    SCOPED_TRACE(typed);
    CurrForm<TKelCurrEdit> f;
    f.Custom(QStringLiteral("EUR"), cftSymVal, nftFront);
    f.E.SetAsFloat(1234.5);
    f.Enter();
    f.Retype(QString::fromUtf8(typed));
    EXPECT_FALSE(f.E.EndEntry());
    EXPECT_EQ(f.Boxes.Texts(), QStringList{QStringLiteral("Invalid Value")});
    EXPECT_EQ(f.E.text(), QString::fromUtf8(typed));
    EXPECT_NE(f.E.AsScaledCurrency(), 0);
  }
  // Empty text, and the currency string alone, read as nothing.
  CurrForm<TKelCurrEdit> f;
  f.Custom(QStringLiteral("EUR"), cftSymVal, nftFront);
  f.E.SetAsFloat(1234.5);
  f.Enter();
  // The symbol alone, in any case, reads as no amount: the entry succeeds as 0 and no box is
  // shown.
  f.Retype(QStringLiteral("eur"));
  EXPECT_TRUE(f.E.EndEntry());
  EXPECT_EQ(f.E.AsKelCurrency(), 0);
  EXPECT_TRUE(f.Boxes.Texts().isEmpty());
}

// Fewer decimals than the type holds round the amount once: never through the
// type's unit first. Halves still go to even, as money does.
TEST(TKelLongCurrEdit, fewer_decimals_round_the_amount_once) {
  const struct {
    Extended Amount;
    uint8_t Decimals;
    const char *Shown;
  } cases[] = {
      {0.1250004L, 2, "0.13"}, {-0.1250004L, 2, "-0.13"}, {0.125L, 2, "0.12"},
      {0.135L, 2, "0.14"},     {2.5000004L, 0, "3"},      {0.1250004L, 6, "0.125000"},
  };
  for (const auto &c : cases) {
    CurrForm<TKelLongCurrEdit> f;
    f.E.SetDecimalPlaces(c.Decimals);
    f.E.SetAsFloat(c.Amount);
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.Shown)) << double(c.Amount);
  }
}

TEST(TKelCurrEdit, custom_separators_null_and_a_conversion_handler) {
  CurrForm<TKelCurrEdit> f;
  f.E.SetCustomSeparators(true);
  // With custom separators the comma is the decimal and the dot the thousands, so 1234.5 shows as
  // "1.234,50".
  f.E.SetCustomDecimal(u',');
  f.E.SetCustomThousands(u'.');
  f.E.SetShowThousandSeparators(true);
  f.E.SetAsFloat(1234.5);
  EXPECT_EQ(f.E.text(), QStringLiteral("1.234,50"));
  f.Enter();
  f.Retype(QStringLiteral("2,5"));
  // The text already holds the custom decimal separator, so a second one is refused and "2,5"
  // still reads as 250.
  f.Type(",");
  EXPECT_EQ(f.E.text(), QStringLiteral("2,5"));
  EXPECT_EQ(f.E.AsKelCurrency(), 250);

  // Ctrl+N makes the editor Null, which reads as 0; typing a digit ends Null, and "3" reads as
  // 300.
  f.Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(f.E.Null());
  EXPECT_EQ(f.E.AsKelCurrency(), 0);
  f.Type("3");
  EXPECT_FALSE(f.E.Null());
  EXPECT_EQ(f.E.AsKelCurrency(), 300);

  // The handler gets the text and the parsed value by reference; "ten" is turned into 10, and on
  // leaving that is rewritten as "10,00", 1000 hundredths.
  f.E.SetOnConvert([](QObject *, const QString &text, Extended &value) {
    value = text.trimmed() == QStringLiteral("ten") ? 10 : value;
  });
  f.Retype(QStringLiteral("ten"));
  f.Leave();
  EXPECT_EQ(f.E.text(), QStringLiteral("10,00"));
  EXPECT_EQ(f.E.AsInt64(), 1000);
}

} // namespace
} // namespace kel
