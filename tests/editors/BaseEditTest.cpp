// The exit sequence of the typed editors: exit-start hook, conversion with and
// without an error handler, redisplay and the bounds report.

#include "editors/KelQalEdit.h"

#include "platform/KelExceptions.h"
#include "platform/ui/KelMessages.h"
#include "tests/editors/EditFormFixture.h"
#include "tests/support/KelTestSupport.h"

#include <QApplication>
#include <QStringList>
#include <gtest/gtest.h>

using namespace kel;
using kel::test::EditForm;

namespace {

// A typed editor whose conversion the test decides.
class ProbeEdit : public TKelBaseEdit {
public:
  using TKelBaseEdit::TKelBaseEdit;
  // Set by a test to decide the conversion; left empty, converting does nothing and does not
  // raise.
  std::function<void(const QString &)> Convert;
  // Records whether error checks were on at the moment of conversion, so a test can see what the
  // exit-start hook's FurtherChecking did.
  bool CheckingDuringConvert = false;

protected:
  // Called as part of the exit sequence; an exception thrown by Convert passes out through it into
  // that sequence.
  void ConvertText() override {
    CheckingDuringConvert = fCheckforErrors;
    if (Convert) Convert(Text());
  }
};

class BaseEdit : public ::testing::Test {
protected:
  void SetUp() override {
    // The form must be active, or Enter and Leave would give no focus events and no exit sequence
    // would run.
    ASSERT_TRUE(f.Active);
    e.SetOnExit([this](QObject *) { fLog << QStringLiteral("OnExit"); });
  }
  EditForm<ProbeEdit> f;
  // Declared after f, so f and its editor exist before this reference is bound.
  ProbeEdit &e = *f.Editor;
  TRecordingMessageHandler fBoxes;
  QStringList fLog;
};

const QString kNotAcceptable = QStringLiteral("Your entered Value is not acceptable!");

} // namespace

// With bounds on and no handler, each exit shows the error box, even with nothing typed; the
// second Enter/Leave counts a second box.
TEST_F(BaseEdit, every_exit_with_bounds_on_and_no_handler_shows_the_not_acceptable_box) {
  e.SetBoundsEnabled(true);
  f.Enter();
  f.Type("12");
  // While the text is being typed, ConvertOK is false; the exit turns it true even though the
  // bounds report was raised.
  EXPECT_FALSE(e.ConvertOK());
  f.Leave();
  EXPECT_EQ(fBoxes.Texts(), QStringList{kNotAcceptable});
  EXPECT_EQ(fBoxes.Messages().front().Type, mtError);
  EXPECT_EQ(e.Text(), QStringLiteral("12")); // the text stays as typed
  EXPECT_TRUE(e.ConvertOK());
  EXPECT_EQ(fLog, QStringList{QStringLiteral("OnExit")});

  f.Enter();
  f.Leave();
  EXPECT_EQ(fBoxes.Texts().size(), 2);
}

TEST_F(BaseEdit, a_bounds_handler_replaces_the_box) {
  e.SetBoundsEnabled(true);
  // The handler gets the editor, the text as typed and evtNone, and takes the place of the box;
  // the log shows it runs before OnExit.
  e.SetOnBoundsError([this](QObject *sender, const QString &value, TKelBoundsValidationtype t) {
    EXPECT_EQ(sender, &e);
    EXPECT_EQ(t, evtNone);
    fLog << QStringLiteral("OnBoundsError ") + value;
  });
  f.Enter();
  f.Type("7");
  f.Leave();
  EXPECT_TRUE(fBoxes.Texts().isEmpty());
  EXPECT_EQ(fLog, (QStringList{QStringLiteral("OnBoundsError 7"), QStringLiteral("OnExit")}));
}

TEST_F(BaseEdit, exit_start_sees_the_typed_text_may_change_it_and_may_stop_the_checks) {
  e.SetBoundsEnabled(true);
  // The hook gets the text by reference: "abc" changed to "ABC" is what the editor keeps, and
  // setting further to false turns the checks off for the conversion.
  e.SetOnExitStart([](QObject *, QString &text, bool &further) {
    EXPECT_EQ(text, QStringLiteral("abc"));
    text = QStringLiteral("ABC");
    further = false;
  });
  f.Enter();
  f.Type("abc");
  f.Leave();
  EXPECT_EQ(e.Text(), QStringLiteral("ABC"));
  EXPECT_FALSE(e.CheckingDuringConvert);
  EXPECT_TRUE(fBoxes.Texts().isEmpty()); // no bounds check after FurtherChecking = False
}

// With a handler, a failed conversion logs only the handler, OnExit is not reached, and ConvertOK
// stays false.
TEST_F(BaseEdit, a_conversion_error_with_a_handler_keeps_the_focus_and_skips_the_exit) {
  e.Convert = [](const QString &text) {
    if (text == QStringLiteral("bad")) throw EConvertError(QStringLiteral("Invalid Value"));
  };
  e.SetOnConvertError(
      [this](QObject *, const QString &text) { fLog << QStringLiteral("OnConvertError ") + text; });
  f.Enter();
  f.Type("bad");
  f.Leave();
  EXPECT_EQ(fLog, QStringList{QStringLiteral("OnConvertError bad")});
  EXPECT_FALSE(e.ConvertOK());
  // The focus comes back once the focus change is over, not inside it.
  EXPECT_TRUE(f.After->hasFocus());
  // The focus goes back to the editor only after queued events run, so it is given back after the
  // focus change, not during it.
  QApplication::processEvents();
  EXPECT_TRUE(e.hasFocus());
  EXPECT_TRUE(fBoxes.Texts().isEmpty());
}

// Without a handler, the exception's own message reaches the error display, OnExit is not logged,
// and the focus stays where the user moved it.
TEST_F(BaseEdit, a_conversion_error_without_a_handler_reaches_the_error_display) {
  e.Convert = [](const QString &) { throw EConvertError(QStringLiteral("Invalid Value")); };
  f.Enter();
  f.Type("x");
  f.Leave();
  EXPECT_EQ(fBoxes.Texts(), QStringList{QStringLiteral("Invalid Value")});
  EXPECT_TRUE(fLog.isEmpty());
  EXPECT_TRUE(f.After->hasFocus());
}

// Ending the entry on demand runs what leaving the field would, once: asked again
// it answers without a second report, a key asks afresh, and leaving afterwards
// only leaves.
TEST_F(BaseEdit, EndEntry_runs_the_exit_checks_once_and_leaving_then_only_leaves) {
  // Trace: "7" with bounds off gives only OnExitStart; with bounds on "78" fails and logs two
  // entries; a second EndEntry adds nothing; End makes the next call log both again; Leave adds
  // only OnExit.
  e.SetOnExitStart(
      [this](QObject *, QString &text, bool &) { fLog << QStringLiteral("OnExitStart ") + text; });
  e.SetOnBoundsError([this](QObject *, const QString &value, TKelBoundsValidationtype) {
    fLog << QStringLiteral("OnBoundsError ") + value;
  });
  f.Enter();
  f.Type("7");
  EXPECT_TRUE(e.EndEntry());
  EXPECT_TRUE(e.ConvertOK());
  EXPECT_TRUE(e.hasFocus());
  EXPECT_EQ(fLog, QStringList{QStringLiteral("OnExitStart 7")});

  e.SetBoundsEnabled(true);
  f.Type("8");
  EXPECT_FALSE(e.EndEntry());
  EXPECT_FALSE(e.EndEntry());
  f.Key(Qt::Key_End);
  EXPECT_FALSE(e.EndEntry());
  f.Leave();
  EXPECT_EQ(fLog, (QStringList{QStringLiteral("OnExitStart 7"), QStringLiteral("OnExitStart 78"),
                               QStringLiteral("OnBoundsError 78"), QStringLiteral("OnExitStart 78"),
                               QStringLiteral("OnBoundsError 78"), QStringLiteral("OnExit")}));
  EXPECT_EQ(e.Text(), QStringLiteral("78")); // the text stays as typed
}

// text() is the shown text: the null string, or an empty one with BlankWhenNull, while Null()
// stays true in both cases.
TEST_F(BaseEdit, a_null_editor_displays_its_null_text_through_the_text_setter) {
  e.SetNullStr(QStringLiteral("<empty>"));
  e.SetText(QStringLiteral("5"));
  e.SetNull(true);
  EXPECT_EQ(e.text(), QStringLiteral("<empty>"));
  EXPECT_TRUE(e.Null());
  e.SetBlankWhenNull(true);
  EXPECT_EQ(e.text(), QString());
  EXPECT_TRUE(e.Null());
}

// The filter takes only digits, so "a1" becomes "1"; a typed character also takes the editor out
// of null, and SetNull is called again before the second typing so that AllowAllChars is tested
// from the null state.
TEST_F(BaseEdit, AllowAllChars_lets_every_character_through_and_out_of_the_null_state) {
  struct FilteringEdit : ProbeEdit {
    bool IsValidChar(QChar Key) override { return Key.isDigit(); }
  };
  EditForm<FilteringEdit> g;
  ASSERT_TRUE(g.Active);
  g.Editor->SetNullStr(QStringLiteral("<empty>"));
  g.Editor->SetNull(true);
  g.Enter();
  g.Type("a1");
  EXPECT_EQ(g.Editor->Text(), QStringLiteral("1"));
  g.Editor->SetNull(true);
  g.Editor->SetAllowAllChars(true);
  g.Type("a1");
  EXPECT_EQ(g.Editor->Text(), QStringLiteral("a1"));
  EXPECT_FALSE(g.Editor->Null());
}

// Ctrl+A then Backspace empties the editor; on exit, BlankIsNull makes it null, so it shows its
// null text.
TEST_F(BaseEdit, BlankIsNull_on_exit_makes_an_emptied_editor_null) {
  e.SetNullStr(QStringLiteral("<empty>"));
  e.SetBlankIsNull(true);
  e.SetText(QStringLiteral("12"));
  f.Enter();
  f.Key(Qt::Key_A, Qt::ControlModifier);
  f.Key(Qt::Key_Backspace);
  f.Leave();
  EXPECT_TRUE(e.Null());
  EXPECT_EQ(e.text(), QStringLiteral("<empty>"));
}

// The first key must replace the null text by itself, "5", with no redisplayed "0" before it; two
// null changes are counted between SetNull(true) and that key.
TEST_F(BaseEdit, typing_into_a_null_editor_shows_no_formatted_value_before_the_key) {
  // An editor that shows its value as "0" whenever it displays a value.
  struct ZeroShowingEdit : ProbeEdit {
    // Outside null the editor always shows "0", so a redisplay run when the key ended the null
    // state would leave that "0" in the text.
    void DoDisplay() override {
      if (fNull)
        TKelBaseEdit::DoDisplay();
      else
        SetControlText(QStringLiteral("0"));
    }
  };
  EditForm<ZeroShowingEdit> g;
  ASSERT_TRUE(g.Active);
  int nullChanges = 0;
  g.Editor->SetOnNullChange([&](QObject *) { ++nullChanges; });
  g.Editor->SetNullStr(QStringLiteral("<empty>"));
  g.Editor->SetNull(true);
  g.Enter();
  g.Type("5");
  EXPECT_EQ(g.Editor->text(), QStringLiteral("5"));
  EXPECT_FALSE(g.Editor->Null());
  EXPECT_EQ(nullChanges, 2);
}
