// The integer editors driven by real key events: sign keys, grouping while typing,
// custom separators, value views and the bounds report.

#include "editors/KelQalNumEdit.h"

#include "platform/ui/KelMessages.h"
#include "tests/editors/NumEditForm.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace kel {
namespace {

using test::NumForm;

// The loop tries the caret at the start, inside the digits and after the last digit. Each sign key
// acts on the whole value rather than inserting a character at the caret, so the text only gains
// or loses its leading minus. The caret is set again before "+" so that key is tried at the same
// place.
TEST(TKelIntEdit, minus_and_plus_set_the_sign_wherever_the_caret_is) {
  NumForm<TKelIntEdit> f;
  // With essExit the value set by code already shows grouped, as the assertion below requires
  // before any typing.
  f.E.SetThousandSeparators(essExit);
  f.E.SetAsInteger(1234);
  ASSERT_EQ(f.E.text(), QStringLiteral("1,234"));
  f.Enter();
  for (int caret : {0, 2, 5}) {
    f.E.setCursorPosition(caret);
    f.Type("-");
    EXPECT_EQ(f.E.text(), QStringLiteral("-1,234")) << "caret " << caret;
    EXPECT_EQ(f.E.Sign(), -1);
    f.Type("-"); // sets, does not toggle
    EXPECT_EQ(f.E.text(), QStringLiteral("-1,234")) << "caret " << caret;
    f.E.setCursorPosition(caret);
    f.Type("+");
    EXPECT_EQ(f.E.text(), QStringLiteral("1,234")) << "caret " << caret;
  }
  // After three rounds that each end on "+", the value reads back positive.
  EXPECT_EQ(f.E.AsInteger(), 1234);
}

// Each case types seven digits into an empty field. Lakh grouping puts the last group at three
// digits and the rest at two, so 1234567 shows as 12,34,567, against 1,234,567 for Western
// grouping. Both texts are nine characters long, and the caret must end at 9.
TEST(TKelIntEdit, essAuto_groups_while_typing_with_the_caret_after_the_last_digit) {
  struct Case {
    bool Lakh;
    const char *Shown;
  };
  for (const Case &c : {Case{false, "1,234,567"}, Case{true, "12,34,567"}}) {
    NumForm<TKelIntEdit> f;
    f.E.SetThousandSeparators(essAuto);
    f.E.SetLakhFormatting(c.Lakh);
    f.Enter();
    f.Type("1234567");
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.Shown));
    EXPECT_EQ(f.E.cursorPosition(), f.E.text().size());
    EXPECT_EQ(f.E.AsInt64(), 1234567);
  }
}

// The digits become 1923456, shown as "1,923,456". A separator now sits at index 1, so the caret
// behind the 9 is at index 3, not 2.
TEST(TKelIntEdit, a_digit_typed_in_the_middle_regroups_and_the_caret_stays_behind_it) {
  NumForm<TKelIntEdit> f;
  f.E.SetThousandSeparators(essAuto);
  f.E.SetAsInteger(123456);
  f.Enter();
  f.E.setCursorPosition(1); // 1|23,456
  f.Type("9");
  EXPECT_EQ(f.E.text(), QStringLiteral("1,923,456"));
  EXPECT_EQ(f.E.cursorPosition(), 3);
}

// The editor's own '.' is used both to show and to read the value. The global FormatSettings still
// holds the ',' that the form put there.
TEST(TKelIntEdit, custom_separators_show_and_read_without_touching_the_locale) {
  NumForm<TKelIntEdit> f;
  f.E.SetCustomSeparators(true);
  f.E.SetCustomThousands(u'.');
  f.E.SetThousandSeparators(essAuto);
  f.Enter();
  f.Type("1234567");
  EXPECT_EQ(f.E.text(), QStringLiteral("1.234.567"));
  EXPECT_EQ(f.E.AsInteger(), 1234567);
  EXPECT_EQ(FormatSettings().ThousandSeparator, u',');
}

// MaxLength 6 is the padded width. "-42" becomes "-00042", with the zeros between the sign and the
// digits. With ShowPosSign a positive value gets its "+" in the same place.
TEST(TKelIntEdit, zero_padding_puts_the_zeros_behind_the_sign) {
  NumForm<TKelIntEdit> f;
  f.E.SetMaxLength(6);
  f.E.SetZeroPad(true);
  f.E.SetAsInteger(-42);
  EXPECT_EQ(f.E.text(), QStringLiteral("-00042"));
  f.E.SetShowPosSign(true);
  f.E.SetAsInteger(42);
  EXPECT_EQ(f.E.text(), QStringLiteral("+00042"));
}

// -1 set as Integer reads as 4294967295 through the unsigned 32-bit view and stays -1 as Int64.
// 4294967295 set as LongWord reads as -1 through the signed 32-bit view but as 4294967295 through
// Int64.
TEST(TKelPosEdit, value_views_share_one_64_bit_value) {
  NumForm<TKelPosEdit> f;
  f.E.SetAsInteger(-1);
  EXPECT_EQ(f.E.AsLongWord(), 4294967295u);
  EXPECT_EQ(f.E.AsInt64(), -1);
  f.E.SetAsLongWord(4294967295u);
  EXPECT_EQ(f.E.text(), QStringLiteral("4294967295"));
  EXPECT_EQ(f.E.AsInteger(), -1);
  EXPECT_EQ(f.E.AsInt64(), 4294967295);
}

// From the keys "1-2a,3.4", the minus, the letter and the '.' are dropped, leaving "12,34". With
// AllowThouSepInput off, the ',' of ",5" is dropped too, so only the 5 is added.
TEST(TKelPosEdit, only_digits_plus_and_the_thousands_separator_get_through) {
  NumForm<TKelPosEdit> f;
  f.Enter();
  f.Type("1-2a,3.4");
  EXPECT_EQ(f.E.text(), QStringLiteral("12,34"));
  f.E.SetAllowThouSepInput(false);
  f.Type(",5");
  EXPECT_EQ(f.E.text(), QStringLiteral("12,345"));
}

// With BlankWhenZero the zero value shows as empty. A "+" there is swallowed unless ShowPosSign is
// on; then it is typed and "+7" stays as entered.
TEST(TKelPosEdit, plus_on_an_empty_field_is_typed_only_when_positives_show_their_sign) {
  NumForm<TKelPosEdit> f;
  f.E.SetBlankWhenZero(true);
  f.Enter();
  ASSERT_TRUE(f.E.text().isEmpty());
  f.Type("+");
  EXPECT_TRUE(f.E.text().isEmpty());
  f.E.SetShowPosSign(true);
  f.Type("+7");
  EXPECT_EQ(f.E.text(), QStringLiteral("+7"));
}

// The recorder catches the box that leaving would show. The box must be an error naming the bound
// 100, and the typed text must stay.
TEST(TKelPosEdit, leaving_above_the_upper_bound_reports_it_and_keeps_the_focus) {
  NumForm<TKelPosEdit> f;
  TRecordingMessageHandler boxes;
  f.E.SetBoundLower(0);
  f.E.SetBoundUpper(100);
  f.E.SetBoundsEnabled(true);
  f.Enter();
  f.Type("150");
  f.Leave();
  EXPECT_EQ(boxes.Texts(),
            QStringList{QStringLiteral("Your entered Value is above the acceptable limit of 100")});
  EXPECT_EQ(boxes.Messages().front().Type, mtError);
  EXPECT_EQ(f.E.text(), QStringLiteral("150"));
  EXPECT_TRUE(f.EditorRegainsFocus());
}

// With an OnBoundsError handler set, leaving with -5 calls the handler with the text and the
// below-lower kind, and no box is shown. The second entry, 50, lies inside 0..100, so heard must
// keep its two items.
TEST(TKelIntEdit, a_bounds_handler_hears_of_a_value_below_the_lower_bound_instead_of_a_box) {
  NumForm<TKelIntEdit> f;
  f.E.SetBoundLower(0);
  f.E.SetBoundUpper(100);
  f.E.SetBoundsEnabled(true);
  QStringList heard;
  f.E.SetOnBoundsError([&](QObject *, const QString &Value, TKelBoundsValidationtype Type) {
    // QString::number of the bool comparison gives "1" when the kind is evtBelowLower.
    heard << Value << QString::number(Type == evtBelowLower);
  });
  f.Enter();
  f.Type("-5");
  f.Leave();
  EXPECT_EQ(heard, (QStringList{QStringLiteral("-5"), QStringLiteral("1")}));
  f.Enter();
  f.E.selectAll();
  f.Type("50");
  f.Leave();
  EXPECT_EQ(heard.size(), 2); // inside the bounds: nothing to report
}

// The null display is replaced, not edited, wherever the caret sits. A digit or a minus typed at
// position 3 leaves only that text, and the editor stops being null.
TEST(TKelIntEdit, typing_into_a_null_editor_starts_a_fresh_entry) {
  for (const char *typed : {"5", "-5"}) {
    NumForm<TKelIntEdit> f;
    f.E.SetNullStr(QStringLiteral("<empty>"));
    f.E.SetNull(true);
    ASSERT_EQ(f.E.text(), QStringLiteral("<empty>"));
    f.Enter();
    f.E.setCursorPosition(3);
    f.Type(typed);
    EXPECT_EQ(f.E.text(), QString::fromLatin1(typed));
    EXPECT_FALSE(f.E.Null());
  }
}

// A sign key counts as an edit, so a read-only editor refuses it and the value stays 7.
TEST(TKelIntEdit, a_read_only_editor_keeps_its_sign) {
  NumForm<TKelIntEdit> f;
  f.E.SetAsInteger(7);
  f.E.SetReadOnly(true);
  f.Enter();
  f.Type("-");
  EXPECT_EQ(f.E.text(), QStringLiteral("7"));
  EXPECT_EQ(f.E.AsInteger(), 7);
}

} // namespace
} // namespace kel

namespace kel {
namespace {

using test::NumForm;

// A number its type cannot hold is refused, not cut to its low 32 bits: while
// typing, the getters answer the last value the text gave (the digits before the
// one too many), and leaving reports "Invalid Value" and keeps the text.
template <typename Edit> void ExpectRefused(const char *Typed, int64_t LastGood) {
  SCOPED_TRACE(Typed);
  NumForm<Edit> f;
  TRecordingMessageHandler boxes;
  f.Enter();
  f.E.selectAll();
  f.Type(Typed);
  // The text is captured after typing, so the check after EndEntry can prove the text was left
  // unchanged.
  const QString typed = f.E.text();
  EXPECT_EQ(f.E.AsInt64(), LastGood);
  EXPECT_EQ(f.E.AsInteger(), LastGood);
  // EndEntry must fail for a value the type cannot hold and show the "Invalid Value" box exactly
  // once.
  EXPECT_FALSE(f.E.EndEntry());
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Invalid Value")});
  EXPECT_EQ(f.E.text(), typed);
  EXPECT_EQ(f.E.AsInt64(), LastGood);
}

// LastGood is the number given by the digits before the one too many. For the signed editor,
// 999999999 has nine digits, and a tenth 9 would pass 2147483647. "-2147483649" stops at
// -214748364. For the unsigned editor, 4294967296 stops at 429496729.
TEST(TKelIntEdit, a_number_beyond_the_type_fails_on_leaving_and_is_never_wrapped) {
  ExpectRefused<TKelIntEdit>("99999999999999", 999999999);
  ExpectRefused<TKelIntEdit>("-2147483649", -214748364);
  ExpectRefused<TKelIntEdit>("99999999999999999999", 999999999);
  ExpectRefused<TKelPosEdit>("4294967296", 429496729);
}

// Both ends of the signed 32-bit range pass when typed. A value of 2^40 set by code is not refused
// when an entry ends without typing, and no box appears at all.
TEST(TKelIntEdit, the_ends_of_its_type_and_a_value_set_by_code_beyond_them_pass) {
  NumForm<TKelIntEdit> f;
  TRecordingMessageHandler boxes;
  // The same form is reused, so each round selects all and the new digits replace the previous
  // value.
  for (const char *typed : {"2147483647", "-2147483648"}) {
    f.Enter();
    f.E.selectAll();
    f.Type(typed);
    EXPECT_TRUE(f.E.EndEntry()) << typed;
    EXPECT_EQ(f.E.AsInt64(), QByteArray(typed).toLongLong());
  }
  f.E.SetAsInt64(int64_t(1) << 40);
  f.Enter();
  EXPECT_TRUE(f.E.EndEntry());
  EXPECT_EQ(f.E.AsInt64(), int64_t(1) << 40);
  EXPECT_TRUE(boxes.Texts().isEmpty());
}

} // namespace
} // namespace kel
