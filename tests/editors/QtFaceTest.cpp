// The Qt face of the editors: the typed USER property and its signals beside the
// OnX events, and a program's slots that read it whatever the user typed.

#include "editors/KelQalComplexEdit.h"
#include "editors/KelQalCurrEdit.h"
#include "editors/KelQalDateTimeComboBox.h"
#include "editors/KelQalDateTimeEditPanel.h"
#include "editors/KelQalDateTimeSpinEdit.h"
#include "editors/KelQalFractionEdit.h"
#include "editors/KelQalNumEdit.h"
#include "editors/KelQalSpinEdit.h"

#include "platform/ui/KelMessages.h"
#include "tests/editors/DateEditForm.h"

#include <QAccessible>
#include <QMetaProperty>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

// Placed in Qt's namespace so gtest finds it by argument lookup and prints a failing QVariant as
// its type name and text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QVariant &v, std::ostream *os) {
  *os << v.typeName() << "(" << v.toString().toStdString() << ")";
}
QT_END_NAMESPACE

namespace kel {
namespace {

using test::NumForm;
using test::TypeInto;

// Trace: typing "7" gives one typed signal, and setting 42 gives a second. Setting 42 again,
// through the setter or the property, adds nothing. Setting null adds no typed signal but one
// nullChanged, so valueVariantChanged has fired three times: 7, 42 and an invalid variant.
TEST(QtFace, one_change_one_signal_typed_or_set_and_none_for_the_same_value) {
  NumForm<TKelIntEdit> f;
  TRecordingMessageHandler messages;
  int onChange = 0;
  f.E.SetOnChange([&](QObject *) { ++onChange; });
  QSignalSpy typed(&f.E, &TKelIntEdit::valueChanged);
  QSignalSpy any(&f.E, &TKelIntEdit::valueVariantChanged);
  QSignalSpy nulls(&f.E, &TKelIntEdit::nullChanged);

  f.Enter();
  f.E.selectAll();
  f.Type("7");
  ASSERT_EQ(typed.count(), 1);
  EXPECT_EQ(typed.at(0).at(0).toLongLong(), 7);
  EXPECT_EQ(onChange, 1) << "the OnChange event fires beside the signal";

  EXPECT_TRUE(f.E.setIntegerValue(42));
  ASSERT_EQ(typed.count(), 2);
  EXPECT_EQ(typed.at(1).at(0).toLongLong(), 42);
  EXPECT_EQ(f.E.text(), QStringLiteral("42"));

  EXPECT_TRUE(f.E.setIntegerValue(42));
  f.E.setProperty("value", QVariant(qlonglong(42)));
  EXPECT_EQ(typed.count(), 2) << "the same value again tells nothing";

  f.E.setValue(QVariant());
  EXPECT_EQ(typed.count(), 2) << "null has no typed value";
  ASSERT_EQ(nulls.count(), 1);
  EXPECT_TRUE(nulls.at(0).at(0).toBool());
  EXPECT_FALSE(any.last().at(0).isValid());
  EXPECT_FALSE(f.E.property("value").isValid());
  EXPECT_EQ(any.count(), 3);
  EXPECT_TRUE(messages.Texts().isEmpty());
}

// A fresh editor tells nothing for the value it was made with.
TEST(QtFace, a_new_editor_set_to_the_value_it_holds_tells_nothing) {
  // Each editor is set to the value it already holds, so none of the three spies may record a
  // signal.
  TKelFloatEdit number;
  TKelDateEdit date;
  TKelIntSpinEdit spin;
  QSignalSpy numbers(&number, &TKelFloatEdit::valueVariantChanged);
  QSignalSpy dates(&date, &TKelDateEdit::valueVariantChanged);
  QSignalSpy spins(&spin, &TKelIntSpinEdit::valueVariantChanged);
  number.setFloatValue(0);
  date.setValue(date.value());
  spin.setIntegerValue(0);
  EXPECT_EQ(numbers.count() + dates.count() + spins.count(), 0);
}

// The four values are text, a large 64-bit number, a fraction and a date. Each is expected to be
// refused, with the value, the text and the signals left as they were.
TEST(QtFace, a_value_the_editor_cannot_hold_is_refused_and_nothing_changes) {
  NumForm<TKelIntEdit> f;
  f.E.SetAsInteger(5);
  QSignalSpy any(&f.E, &TKelIntEdit::valueVariantChanged);
  for (const QVariant &bad : {QVariant(QStringLiteral("five")), QVariant(qlonglong(1) << 40),
                              QVariant(2.5), QVariant(QDate(2011, 6, 15))}) {
    EXPECT_FALSE(f.E.trySetValue(bad)) << bad.toString().toStdString();
    EXPECT_EQ(f.E.integerValue(), 5);
  }
  EXPECT_EQ(any.count(), 0);
  EXPECT_EQ(f.E.text(), QStringLiteral("5"));
}

// With bounds 1 to 10, "50" fails: boundsFailed carries the typed text, editingFinished stays
// silent, and the editor takes the focus back. "5" then passes and finishes once. Only the failure
// raised a message.
TEST(QtFace, editingFinished_tells_only_of_entries_that_passed) {
  NumForm<TKelIntEdit> f;
  TRecordingMessageHandler messages;
  f.E.SetBoundsEnabled(true);
  f.E.SetBoundLower(1);
  f.E.SetBoundUpper(10);
  QSignalSpy finished(&f.E, &TKelIntEdit::editingFinished);
  QSignalSpy bounds(&f.E, &TKelIntEdit::boundsFailed);
  f.Enter();
  f.E.selectAll();
  f.Type("50");
  f.Leave();
  EXPECT_EQ(finished.count(), 0);
  ASSERT_EQ(bounds.count(), 1);
  EXPECT_EQ(bounds.at(0).at(0).toString(), QStringLiteral("50"));
  ASSERT_TRUE(f.EditorRegainsFocus());
  f.E.selectAll();
  f.Type("5");
  f.Leave();
  EXPECT_EQ(finished.count(), 1);
  EXPECT_EQ(messages.Texts().size(), 1);
}

// The failed conversion signal carries the typed text and the same message text that was raised.
// No editingFinished follows, and the date keeps its earlier value.
TEST(QtFace, a_conversion_failure_is_signalled_with_the_text_and_the_message) {
  test::DateForm<TKelDateEdit> f;
  TRecordingMessageHandler messages;
  QSignalSpy failed(&f.E, &TKelDateEdit::conversionFailed);
  QSignalSpy finished(&f.E, &TKelDateEdit::editingFinished);
  f.Retype("31/02/2011");
  f.Leave();
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("31/02/2011"));
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_EQ(failed.at(0).at(1).toString(), messages.Texts().first());
  EXPECT_EQ(finished.count(), 0);
  EXPECT_EQ(f.E.date(), QDate(2011, 6, 15)) << "the last good date stays";
}

// The "Total" program: a button whose slot reads the amount the user is typing.
// TKelCurrency holds hundredths in 32 bits: the amount the keys last gave that it
// holds is 10,000,000; a digit more is beyond it.
TEST(QtFace, a_slot_reading_an_overflowing_amount_gets_the_last_good_one) {
  NumForm<TKelCurrEdit> f;
  TRecordingMessageHandler messages;
  f.E.setAmount(12.5);
  QPushButton total(QStringLiteral("Total"), &f.Form);
  // NoFocus keeps the click from taking the focus, so the slot reads the amount while the editor
  // is still being typed into.
  total.setFocusPolicy(Qt::NoFocus);
  total.show();
  QVariant read;
  bool raised = false;
  QObject::connect(&total, &QPushButton::clicked, &f.Form, [&] {
    try {
      read = f.E.property("amount");
    } catch (...) {
      raised = true;
    }
  });
  f.Enter();
  f.E.selectAll();
  f.Type("100000000000000000");
  QTest::mouseClick(&total, Qt::LeftButton);
  EXPECT_FALSE(raised);
  // 10,000,000 in hundredths is 1,000,000,000 units, which is what units() reports.
  EXPECT_EQ(read, QVariant(10000000.0));
  EXPECT_EQ(f.E.units(), 1000000000);
  EXPECT_THROW(f.E.AsKelCurrency(), EConvertError) << "the raising accessor keeps raising";

  f.Leave();
  QTest::mouseClick(&total, Qt::LeftButton);
  EXPECT_EQ(read, QVariant(10000000.0));
  EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Invalid Value")});
  EXPECT_EQ(f.E.text(), QStringLiteral("100000000000000000")) << "the typed text stays";
}

// Qt's setter and the suite's of one thing set one state, whichever is called;
// each row sets through one name and reads through the other, both ways.
TEST(QtFace, the_qt_and_the_suites_setter_of_one_thing_are_one_state) {
  test::EnglishSettings english;
  struct Case {
    const char *Name;
    std::function<bool()> Holds;
  };
  TKelFloatEdit number;
  TKelIntSpinEdit spin;
  // The rows run in order on the same two editors, so each row starts from the state the rows
  // before it left.
  const std::vector<Case> cases = {
      {"setReadOnly then ReadOnly",
       [&] {
         number.setReadOnly(true);
         return number.ReadOnly();
       }},
      {"SetReadOnly then isReadOnly",
       [&] {
         number.SetReadOnly(false);
         return !number.isReadOnly();
       }},
      {"readOnly property then ReadOnly",
       [&] {
         number.setProperty("readOnly", true);
         return number.ReadOnly();
       }},
      {"setMaxLength then MaxLength",
       [&] {
         number.setMaxLength(3);
         return number.MaxLength() == 3;
       }},
      {"SetMaxLength then maxLength property",
       [&] {
         number.SetMaxLength(5);
         return number.property("maxLength").toInt() == 5;
       }},
      {"setText shows as SetText does",
       [&] {
         number.SetDecimalPlaces(2);
         number.setText(QStringLiteral("3.5"));
         return number.text() == QStringLiteral("3.50") && number.AsFloat() == 3.5L;
       }},
      {"text property leaves the null state as SetText does",
       [&] {
         number.SetNull(true);
         number.setProperty("text", QStringLiteral("7"));
         return !number.Null() && number.AsFloat() == 7;
       }},
      {"spin setEnabled then Enabled",
       [&] {
         spin.setEnabled(false);
         // Disabling the spin edit must also disable its value editor and its buttons, and
         // enabling it must enable them again.
         return !spin.Enabled() && !spin.ValueEdit->isEnabled() && !spin.UpBtn->isEnabled();
       }},
      {"spin SetEnabled then isEnabled",
       [&] {
         spin.SetEnabled(true);
         return spin.isEnabled() && spin.ValueEdit->isEnabled() && spin.DownBtn->isEnabled();
       }},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(c.Holds()) << c.Name;
}

// Each editor of the suite, typed into with real keys through whichever of its
// widgets has the focus, and read through every property from a slot.
struct Kind {
  // Make returns a new widget with no parent; the caller reparents it into its form.
  const char *Name;
  std::function<QWidget *()> Make;
};

std::vector<Kind> EveryKind() {
  return {
      {"int", [] { return new TKelIntEdit; }},
      {"pos", [] { return new TKelPosEdit; }},
      {"float", [] { return new TKelFloatEdit; }},
      {"percent", [] { return new TKelPercentEdit; }},
      {"sci", [] { return new TKelSciFloatEdit; }},
      {"ip", [] { return new TKelIPEdit; }},
      {"hex", [] { return new TKelHexEdit; }},
      {"curr", [] { return new TKelCurrEdit; }},
      {"long curr", [] { return new TKelLongCurrEdit; }},
      {"year", [] { return new TKelYearEdit; }},
      {"date", [] { return new TKelDateEdit; }},
      {"time", [] { return new TKelTimeEdit; }},
      {"month", [] { return new TKelMonthEdit; }},
      {"weekday", [] { return new TKelDOWEdit; }},
      {"text", [] { return new TKelQalEdit; }},
      {"int spin", [] { return new TKelIntSpinEdit; }},
      {"pos spin", [] { return new TKelPosSpinEdit; }},
      {"float spin", [] { return new TKelFloatSpinEdit; }},
      {"month spin", [] { return new TKelMonthSpinEdit; }},
      {"date time", [] { return new TKelDateTimeEdit; }},
      {"fraction", [] { return new TKelFractionEdit; }},
      {"complex", [] { return new TKelComplexEdit; }},
      {"month list", [] { return new TKelMonthComboBox; }},
  };
}

// Reads every property the class adds to QWidget's, as a slot of the program does.
QVariantMap ReadAll(QWidget *w, bool &raised) {
  // Starts at QWidget's own property count, so only the properties a subclass adds are read. A
  // read that throws sets `raised` and leaves that property out of the map.
  QVariantMap all;
  const QMetaObject *meta = w->metaObject();
  for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
    const QMetaProperty p = meta->property(i);
    try {
      all.insert(QString::fromLatin1(p.name()), p.read(w));
    } catch (...) {
      raised = true;
    }
  }
  return all;
}

// Each kind is typed with an over-long number, a malformed date-like text, and nothing at all
// (Backspace after select-all). The value is read from a NoFocus button's slot while typing and
// again after leaving.
TEST(QtFace, no_typed_text_makes_a_read_raise_and_each_read_is_the_last_good_value_or_null) {
  test::FixedToday today;
  test::EnglishSettings english;
  TRecordingMessageHandler messages;
  for (const Kind &kind : EveryKind()) {
    for (const char *typed : {"99999999999999999999", "9/99/99x", ""}) {
      QWidget form;
      QWidget *editor = kind.Make();
      editor->setParent(&form);
      auto *after = new QLineEdit(&form);
      after->move(0, 60);
      QPushButton read(QStringLiteral("Read"), &form);
      read.setFocusPolicy(Qt::NoFocus);
      read.move(0, 90);
      form.show();
      form.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
      bool raised = false;
      QVariantMap values;
      QObject::connect(&read, &QPushButton::clicked, &form,
                       [&] { values = ReadAll(editor, raised); });
      const QVariant before = editor->property("value");
      ASSERT_TRUE(editor->metaObject()->userProperty().isValid()) << kind.Name;
      EXPECT_STREQ(editor->metaObject()->userProperty().name(), "value") << kind.Name;
      // Only editors that declare conversionFailed get a spy; the optional stays empty for the
      // others.
      const bool converts =
          editor->metaObject()->indexOfSignal("conversionFailed(QString,QString)") >= 0;
      std::optional<QSignalSpy> failed;
      if (converts) failed.emplace(editor, SIGNAL(conversionFailed(QString, QString)));

      editor->setFocus(Qt::TabFocusReason);
      // For editors made of parts, the widget holding the focus may be an inner part, so keys go
      // to it rather than to the editor.
      QWidget *keys = QApplication::focusWidget();
      ASSERT_TRUE(keys) << kind.Name;
      QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
      if (*typed)
        TypeInto(keys, QString::fromLatin1(typed));
      else
        QTest::keyClick(keys, Qt::Key_Backspace);
      QTest::mouseClick(&read, Qt::LeftButton);
      const QVariant whileTyping = values.value(QStringLiteral("value"));
      after->setFocus(Qt::TabFocusReason);
      QTest::mouseClick(&read, Qt::LeftButton);
      const QVariant left = values.value(QStringLiteral("value"));
      EXPECT_FALSE(raised) << kind.Name << " " << typed;
      // Whenever a read value and the starting value are both valid, they must be of the same
      // metatype.
      for (const QVariant &value : {whileTyping, left}) {
        if (value.isValid() && before.isValid()) {
          EXPECT_EQ(value.metaType(), before.metaType()) << kind.Name << " " << typed;
        }
      }
      // A text that gives no value leaves the last good one, or null.
      if (failed && failed->count() > 0 && left.isValid()) {
        EXPECT_EQ(left, whileTyping) << kind.Name << " " << typed;
      }
      messages.Clear();
    }
  }
}

// An editor made of parts tells of the value typed into a part, and of the passed
// entry, as its own, to whatever listens (it connects its parts when something
// first does); what it gives when it tells of the entry is the value typed, which
// is what a mapper or a delegate then commits.
template <typename E> QWidget *Committing(E *Editor, QVariant &Committed) {
  QObject::connect(Editor, &E::editingFinished, Editor,
                   [Editor, &Committed] { Committed = Editor->property("value"); });
  return Editor;
}

// For each composite editor, typing into the focused part and tabbing away must change the value.
// The last valueVariantChanged and the value committed on editingFinished must both equal it. The
// spy uses the SIGNAL string because the editor is only known as a QWidget.
TEST(QtFace, an_editor_made_of_parts_tells_of_a_typed_part_as_its_own) {
  test::FixedToday today;
  test::EnglishSettings english;
  const struct {
    const char *Name;
    std::function<QWidget *(QVariant &)> Make;
    const char *Typed;
  } cases[] = {
      {"fraction", [](QVariant &v) { return Committing(new TKelFractionEdit, v); }, "3"},
      {"complex", [](QVariant &v) { return Committing(new TKelComplexEdit, v); }, "2.5"},
      {"date time", [](QVariant &v) { return Committing(new TKelDateTimeEdit, v); },
       "20/07/2012"},
      {"int spin", [](QVariant &v) { return Committing(new TKelIntSpinEdit, v); }, "42"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    QWidget form;
    QVariant committed;
    QWidget *editor = c.Make(committed);
    editor->setParent(&form);
    auto *after = new QLineEdit(&form);
    after->move(0, 80);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QVariant before = editor->property("value");
    QSignalSpy values(editor, SIGNAL(valueVariantChanged(QVariant)));
    editor->setFocus(Qt::TabFocusReason);
    QWidget *part = QApplication::focusWidget();
    ASSERT_TRUE(part && editor->isAncestorOf(part));
    QTest::keyClick(part, Qt::Key_A, Qt::ControlModifier);
    TypeInto(part, QString::fromLatin1(c.Typed));
    after->setFocus(Qt::TabFocusReason);
    const QVariant now = editor->property("value");
    EXPECT_NE(now, before);
    ASSERT_GE(values.count(), 1);
    EXPECT_EQ(values.last().at(0), now);
    EXPECT_EQ(committed, now);
  }
}

// The spin edit's value interface reports 3 within 0 to 100 in steps of 1. Setting 7 goes through
// to the editor, and 500 is held to the upper bound of 100.
TEST(QtFace, a_spin_edit_tells_a_screen_reader_its_number_as_a_spin_box_does) {
  TKelIntSpinEdit spin;
  spin.setIntegerValue(3);
  QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(&spin);
  ASSERT_TRUE(reader);
  QAccessibleValueInterface *number = reader->valueInterface();
  ASSERT_TRUE(number);
  EXPECT_EQ(number->currentValue(), QVariant(3));
  EXPECT_EQ(number->maximumValue(), QVariant(100));
  EXPECT_EQ(number->minimumValue(), QVariant(0));
  EXPECT_EQ(number->minimumStepSize().toInt(), 1);
  number->setCurrentValue(7);
  EXPECT_EQ(spin.integerValue(), 7);
  number->setCurrentValue(500);
  EXPECT_EQ(spin.integerValue(), 100) << "pulled within the bounds";

  // The name spin edits run from 1 to their number of names.
  TKelMonthSpinEdit months;
  TKelDOWSpinEdit days;
  // The month and weekday spin edits report a range of 1 to 12 and 1 to 7.
  for (const auto &[edit, last] : {std::pair<QWidget *, int>{&months, 12}, {&days, 7}}) {
    QAccessibleInterface *spinReader = QAccessible::queryAccessibleInterface(edit);
    ASSERT_TRUE(spinReader);
    QAccessibleValueInterface *named = spinReader->valueInterface();
    ASSERT_TRUE(named);
    EXPECT_EQ(named->minimumValue(), QVariant(1));
    EXPECT_EQ(named->maximumValue(), QVariant(last));
    EXPECT_EQ(named->minimumStepSize().toInt(), 1);
  }
}

TEST(QtFace, Extended_goes_into_a_QVariant_and_qDebug_without_a_cast) {
  const Extended third = 1.0L / 3;
  const QVariant held = QVariant::fromValue(third);
  EXPECT_EQ(held.value<Extended>(), third) << "every digit kept";
  EXPECT_DOUBLE_EQ(held.toDouble(), 1.0 / 3);
  EXPECT_TRUE(held.toString().startsWith(QStringLiteral("0.3333333333333333333")));
  QString printed;
  QDebug(&printed) << third;
  EXPECT_TRUE(printed.startsWith(QStringLiteral("0.3333333333333333333"))) << printed.toStdString();
}

} // namespace
} // namespace kel
