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
      {"Date Time Edit", fForm.kelDateTimeEditLink2, "10/10/2002 14:30"},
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
        static_cast<TKelStartInspectorLink *>(fForm.kelDateTimeEditLink2),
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
  const TKelInspDateTimeEditLink *dateTime = fForm.kelDateTimeEditLink2;
  EXPECT_EQ(QList<int>({dateTime->Day(), dateTime->Month(), dateTime->Year(), dateTime->Hour(),
                        dateTime->Minute(), dateTime->Second(), dateTime->Millisecond()}),
            QList<int>({10, 10, 2002, 20, 14, 10, 10}));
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
      {"Date Time Edit", "10/10/2002", "251211", "25/12/2011 14:30"},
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

namespace kel {
namespace {

// What the calendar rows cannot read: the message shows once, the row stays in edit
// with the typed text, and keeps its own text, which Escape puts back. (A year is
// typed in digits only and a month name of no month reads as 0: those rows read
// anything that can be typed.)
TEST_F(DemoDateRows, an_unreadable_value_is_reported_and_loses_neither_the_text_nor_the_row) {
  struct Case {
    const char *Caption;
    const char *Typed;
    const char *Message;
    const char *Restored;
  };
  const Case cases[] = {
      {"Date Edit", "31/02/2011", "Invalid Date 31/02/2011", "10/10/2002"},
      {"Time Edit", "25:99", "Invalid Time 25:99", "14:30"},
      {"Date Time Edit", "31/02/2011", "Invalid Date 31/02/2011", "10/10/2002"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Caption);
    TRecordingMessageHandler boxes;
    TInspectorItem *row = Row(QString::fromLatin1(c.Caption));
    const QString before = row->TextValue();
    Click(row);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type(c.Typed);
    Click(Row(QStringLiteral("Edit")));
    EXPECT_EQ(boxes.Texts(), QStringList{QString::fromLatin1(c.Message)});
    EXPECT_EQ(fForm.InspectorBar1->EditedItem(), row);
    EXPECT_EQ(row->TextValue(), before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 1000));
    EXPECT_EQ(editor->text(), QString::fromLatin1(c.Typed));
    Press(Qt::Key_Escape);
    EXPECT_EQ(editor->text(), QString::fromLatin1(c.Restored));
    Click(Row(QStringLiteral("Edit")));
    EXPECT_EQ(row->TextValue(), before);
    EXPECT_EQ(boxes.Texts(), QStringList{QString::fromLatin1(c.Message)});
  }
}

} // namespace
} // namespace kel

namespace kel {
namespace {

// The time part of the "Date Time Edit" row cannot read what was typed: however
// the edit is ended, the message shows once, nothing is written and the row stays
// in edit with the typed text in the time part. Likewise a year beyond 16 bits in
// "Year Edit".
TEST_F(DemoDateRows, a_part_that_fails_keeps_the_row_in_edit_whatever_ends_it) {
  struct Case {
    const char *Caption;
    bool TimePart;
    const char *Typed;
    const char *Message;
    bool ByClick; // else Enter
  };
  const Case cases[] = {
      {"Date Time Edit", true, "428:3908", "Invalid Time 428:3908", true},
      {"Date Time Edit", true, "428:3908", "Invalid Time 428:3908", false},
      {"Year Edit", false, "72106", "Invalid Value", true},
      {"Year Edit", false, "72106", "Invalid Value", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.Caption) + (c.ByClick ? " click" : " Enter"));
    TRecordingMessageHandler boxes;
    TInspectorItem *row = Row(c.Caption);
    const QString before = row->TextValue();
    Click(row);
    if (c.TimePart) Press(Qt::Key_Tab);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type(c.Typed);
    if (c.ByClick)
      Click(Row("Edit"));
    else
      Press(Qt::Key_Return);
    EXPECT_EQ(boxes.Texts(), QStringList{QString::fromLatin1(c.Message)});
    EXPECT_EQ(fForm.InspectorBar1->EditedItem(), row);
    EXPECT_EQ(row->TextValue(), before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 1000));
    EXPECT_EQ(editor->text(), QString::fromLatin1(c.Typed));
    // A second try to leave fails the same way and writes nothing either.
    Click(Row("Edit"));
    EXPECT_EQ(row->TextValue(), before);
    EXPECT_EQ(fForm.InspectorBar1->EditedItem(), row);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 1000));
    Press(Qt::Key_Escape);
    Click(Row("Edit"));
    EXPECT_EQ(row->TextValue(), before);
    EXPECT_NE(fForm.InspectorBar1->EditedItem(), row);
  }
}

} // namespace
} // namespace kel
