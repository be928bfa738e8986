// The calendar rows of the demo's "Miscellaneous" panel.

#include "tests/demo/DemoRowsFixture.h"

#include "platform/KelDateLib.h"
#include "platform/ui/KelMessages.h"

#include <QStringList>

namespace kel {
namespace {

class DemoDateRows : public test::DemoRows {
protected:
  TFixedNowGuard fToday{EncodeDate(2011, 6, 15) + EncodeTime(9, 30, 0, 0)};
};

TEST_F(DemoDateRows, the_calendar_rows_come_between_the_plain_edit_and_the_currency_rows) {
  struct Expected {
    const char *Caption;
    TInspectorEditLink *Link;
    const char *Text;
  };
  const Expected rows[] = {
      {"Edit", fForm.kelQalEditEditLink, ""},
      {"Date Edit", fForm.kelDateEditLink, "10/10/2002"},
      {"Time Edit", fForm.kelTimeEditLink, "14:30"},
      {"Year Edit", fForm.kelYearEditLink, "2000"},
      {"Month Edit", fForm.kelMonthEditLink, "0"},
      {"Curr Edit", fForm.kelCurrEditLink, "0"},
  };
  for (int i = 0; i < int(std::size(rows)); ++i) {
    SCOPED_TRACE(rows[i].Caption);
    const TInspectorItem *row = fForm.MiscPanel->Item(i);
    EXPECT_EQ(row->Caption(), QString::fromLatin1(rows[i].Caption));
    EXPECT_EQ(row->EditLink(), rows[i].Link);
    EXPECT_EQ(row->TextValue(), QString::fromLatin1(rows[i].Text));
    EXPECT_EQ(row->Height(), 29);
  }
  for (const TKelStartInspectorLink *link :
       {static_cast<TKelStartInspectorLink *>(fForm.kelDateEditLink),
        static_cast<TKelStartInspectorLink *>(fForm.kelTimeEditLink),
        static_cast<TKelStartInspectorLink *>(fForm.kelYearEditLink),
        static_cast<TKelStartInspectorLink *>(fForm.kelMonthEditLink),
        static_cast<TKelStartInspectorLink *>(fForm.kelDOWEditLink)}) {
    EXPECT_EQ(link->UICtrl(), fForm.KelUICtrl1);
    EXPECT_TRUE(link->WantKeyLeftRight());
    EXPECT_TRUE(link->WantKeyUpDown());
    EXPECT_TRUE(link->WantKeyHomeEnd());
    EXPECT_FALSE(link->WantKeyPriorNext());
    EXPECT_FALSE(link->WantKeyReturn());
  }
  EXPECT_EQ(fForm.kelDateEditLink->FormatDateType(), edfShortDate);
  EXPECT_EQ(fForm.kelTimeEditLink->FormatTimeType(), etfShortTime);
}

TEST_F(DemoDateRows, a_typed_value_is_written_back_in_the_editors_format) {
  struct Case {
    const char *Caption;
    const char *Shown;
    const char *Typed;
    const char *Written;
  };
  const Case cases[] = {
      {"Date Edit", "10/10/2002", "251211", "25/12/2011"},
      {"Time Edit", "14:30", "1015", "10:15"},
      {"Year Edit", "2000", "11", "2011"},
      {"Month Edit", "0", "dec", "12"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Caption);
    TInspectorItem *row = Row(QString::fromLatin1(c.Caption));
    Click(row);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QString::fromLatin1(c.Shown));
    editor->selectAll();
    Type(c.Typed);
    Click(Row(QStringLiteral("Edit")));
    EXPECT_EQ(row->TextValue(), QString::fromLatin1(c.Written));
  }
}

} // namespace
} // namespace kel
