// An editor's format: made from the widget's locale, its own settings and its
// controller; one key, one paste or one SetText is one change of the text; and its
// messages in the language installed.

#include "editors/KelQalCurrEdit.h"
#include "editors/KelQalDateTimeComboBox.h"
#include "editors/KelQalDateTimeEdit.h"
#include "editors/KelQalNumEdit.h"
#include "platform/KelTranslations.h"
#include "platform/ui/KelMessages.h"

#include "tests/editors/NumEditForm.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QStringList>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace kel {
namespace {

using test::EditForm;
using test::NumForm;

// Counts the conversions of its text through the editor's own hook.
class CountingFloatEdit : public TKelFloatEdit {
public:
  using TKelFloatEdit::TKelFloatEdit;
  int Conversions = 0;

protected:
  void ConvertText() override {
    ++Conversions;
    TKelFloatEdit::ConvertText();
  }
};

// A regrouping float editor showing 1,234.0000 with its changes recorded.
struct RegroupingForm : NumForm<CountingFloatEdit> {
  QStringList Changes;
  RegroupingForm() {
    E.SetDecimalPlaces(4);
    E.SetThousandSeparators(essAuto);
    E.SetAsFloat(1234);
    E.SetOnChange([this](QObject *) { Changes << E.text(); });
    Enter();
    Changes.clear();
    E.Conversions = 0;
  }
};

TEST(OneChange, a_typed_digit_regroups_converts_once_and_reports_the_final_text) {
  RegroupingForm f;
  ASSERT_EQ(f.E.text(), QStringLiteral("1,234.0000"));
  f.E.setCursorPosition(5);
  f.Type("5");
  EXPECT_EQ(f.E.text(), QStringLiteral("12,345.0000"));
  EXPECT_EQ(f.Changes, QStringList{QStringLiteral("12,345.0000")});
  EXPECT_EQ(f.E.Conversions, 1);
  EXPECT_EQ(f.E.cursorPosition(), 6);
  // A digit after the separator needs no regrouping: still one conversion.
  f.E.Conversions = 0;
  f.Changes.clear();
  f.E.setCursorPosition(f.E.text().size());
  f.Type("7");
  EXPECT_EQ(f.Changes, QStringList{QStringLiteral("12,345.00007")});
  EXPECT_EQ(f.E.Conversions, 1);
  EXPECT_EQ(f.E.AsFloat(), 12345.00007L);
}

TEST(OneChange, paste_and_set_text_are_one_change_each_with_the_final_text) {
  RegroupingForm f;
  f.E.setCursorPosition(5);
  QApplication::clipboard()->setText(QStringLiteral("99"));
  f.Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f.Changes, QStringList{QStringLiteral("123,499.0000")});
  EXPECT_EQ(f.E.Conversions, 1);

  f.Changes.clear();
  f.E.SetText(QStringLiteral("5678.5"));
  EXPECT_EQ(f.Changes, QStringList{QStringLiteral("5,678.5000")});
  EXPECT_EQ(f.E.AsFloat(), 5678.5L);
}

// The program's default locale is German while the editors are made.
class GermanDefault : public ::testing::Test {
protected:
  GermanDefault() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
  ~GermanDefault() override {
    QLocale::setDefault(fSaved);
    InstallKelTranslations(QLocale(QLocale::English));
  }

private:
  QLocale fSaved;
};

// A float, a money and a date editor in one active window, and a field to leave to.
struct ThreeEditors {
  QWidget Form;
  TKelFloatEdit *Number = new TKelFloatEdit;
  TKelCurrencyEdit *Money = new TKelCurrencyEdit;
  TKelDateEdit *Date = new TKelDateEdit;
  QLineEdit *After = new QLineEdit;
  bool Active = false;

  ThreeEditors() {
    auto *layout = new QVBoxLayout(&Form);
    for (QWidget *w : std::initializer_list<QWidget *>{Number, Money, Date, After})
      layout->addWidget(w);
    Form.show();
    Form.activateWindow();
    Active = QTest::qWaitForWindowActive(&Form);
  }
  // Replaces the text of an editor as a user does, and leaves it.
  void Retype(QLineEdit *editor, const char *text) {
    editor->setFocus(Qt::TabFocusReason);
    editor->selectAll();
    test::TypeInto(editor, QString::fromUtf8(text));
    After->setFocus(Qt::TabFocusReason);
  }
};

TEST_F(GermanDefault, float_money_and_date_editors_show_and_read_german) {
  ThreeEditors f;
  ASSERT_TRUE(f.Active);
  f.Number->SetDecimalPlaces(2);
  f.Number->SetShowThousandSeparators(true);
  f.Number->SetAsFloat(1234.5L);
  EXPECT_EQ(f.Number->text(), QStringLiteral("1.234,50"));
  f.Money->SetFormatType(ecfSystem);
  f.Money->SetShowThousandSeparators(true);
  f.Money->SetAsFloat(1234.5L);
  EXPECT_EQ(f.Money->text(), QStringLiteral("1.234,50 €"));
  f.Date->SetAsDateTime(EncodeDate(2026, 12, 13));
  EXPECT_EQ(f.Date->text(), QStringLiteral("13.12.2026"));

  // What a German user types, shown again on leaving.
  f.Retype(f.Number, "2345,7");
  EXPECT_EQ(f.Number->AsFloat(), 2345.7L);
  EXPECT_EQ(f.Number->text(), QStringLiteral("2.345,70"));
  f.Retype(f.Money, "9876,5 €");
  EXPECT_EQ(f.Money->AsFloat(), 9876.5L);
  EXPECT_EQ(f.Money->text(), QStringLiteral("9.876,50 €"));
  f.Retype(f.Date, "24.12.2026");
  EXPECT_EQ(f.Date->AsDateTime(), EncodeDate(2026, 12, 24));
  EXPECT_EQ(f.Date->text(), QStringLiteral("24.12.2026"));
}

TEST_F(GermanDefault, an_impossible_date_is_reported_in_the_language_installed) {
  struct {
    QLocale::Language Language;
    const char *Message;
  } const cases[] = {
      {QLocale::German, "Ung\u00fcltiges Datum: 31.02.2026"},
      // No translation: the English text, exactly.
      {QLocale::English, "Invalid Date 31.02.2026"},
  };
  for (const auto &c : cases) {
    ASSERT_TRUE(InstallKelTranslations(QLocale(c.Language)));
    ThreeEditors f;
    ASSERT_TRUE(f.Active);
    TRecordingMessageHandler boxes;
    f.Retype(f.Date, "31.02.2026");
    EXPECT_EQ(boxes.Texts(), QStringList{QString::fromUtf8(c.Message)});
    EXPECT_EQ(f.Date->text(), QStringLiteral("31.02.2026"));
  }
}

TEST_F(GermanDefault, set_locale_moves_only_that_editor) {
  EditForm<TKelFloatEdit> first, second;
  for (TKelFloatEdit *e : {first.Editor, second.Editor}) {
    e->SetDecimalPlaces(2);
    e->SetShowThousandSeparators(true);
    e->SetAsFloat(1234.5L);
  }
  second.Editor->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(second.Editor->text(), QStringLiteral("1,234.50"));
  EXPECT_EQ(first.Editor->text(), QStringLiteral("1.234,50"));
  second.Enter();
  second.Editor->selectAll();
  second.Type("7654.2");
  second.Leave();
  EXPECT_EQ(second.Editor->AsFloat(), 7654.2L);
  EXPECT_EQ(second.Editor->text(), QStringLiteral("7,654.20"));
}

TEST_F(GermanDefault, a_month_list_names_and_reads_months_in_its_locale) {
  TKelMonthComboBox months;
  months.SetMonth(12);
  EXPECT_EQ(months.MonthLong(), QStringLiteral("Dezember"));
  months.SetMonthLong(QStringLiteral("März"));
  EXPECT_EQ(months.Month(), 3);
  months.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(months.MonthLong(), QStringLiteral("March"));
}

} // namespace
} // namespace kel
