// A program's own slot that reads a value through a raising accessor, in a program
// made with the suite's application object (the test binary is one): the error
// shows in the error display, and the program carries on with its next event.

#include "editors/KelQalCurrEdit.h"
#include "editors/KelQalFractionEdit.h"

#include "platform/ui/KelApplication.h"
#include "platform/ui/KelMessages.h"
#include "tests/editors/NumEditForm.h"
#include "values/KelQalFractions.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace kel {
namespace {

// A click whose slot raises. The exception crosses Qt's own frames on its way to
// the application object (the copy of the event QApplication::notify makes, the
// button's guard of itself), which Qt builds without clean-up for exceptions: what
// they held is left behind, a few hundred bytes an error. That is the price Qt puts
// on catching there, said in the application object's notes; the leak checker is
// told not to count it.
void ClickRaising(QWidget *Button) {
#if defined(__SANITIZE_ADDRESS__)
  __lsan::ScopedDisabler unwoundByQt;
#endif
  QTest::mouseClick(Button, Qt::LeftButton);
}

// The "Total" window: a money editor, a button whose slot reads the amount, and a
// label that shows what it read. The button takes no focus, as a tool button or a
// menu's action, so the amount is read while it is still being typed.
struct TotalForm : test::EnglishSettings, test::EditForm<TKelCurrEdit> {
  TotalForm() {
    Total->setFocusPolicy(Qt::NoFocus);
    Form.layout()->addWidget(Total);
    Form.layout()->addWidget(Shown);
    QObject::connect(Total, &QPushButton::clicked, Shown,
                     [this] { Shown->setText(QString::number(Editor->AsKelCurrency())); });
  }
  QPushButton *Total = new QPushButton(QStringLiteral("Total"));
  QLabel *Shown = new QLabel;
};

TEST(TApplication, an_error_in_a_programs_slot_is_shown_and_the_program_carries_on) {
  ASSERT_NE(qobject_cast<TApplication *>(QCoreApplication::instance()), nullptr);
  TotalForm f;
  TRecordingMessageHandler boxes;
  f.Enter();
  f.Type("100000000000000000");
  ClickRaising(f.Total);
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Invalid Value")});
  EXPECT_TRUE(f.Shown->text().isEmpty());

  // The next events are handled as ever.
  EXPECT_TRUE(f.Editor->hasFocus());
  f.Editor->selectAll();
  f.Type("12.5");
  QTest::mouseClick(f.Total, Qt::LeftButton);
  EXPECT_EQ(f.Shown->text(), QStringLiteral("1250"));
  EXPECT_EQ(boxes.Texts().size(), 1);
}

// The same with a fraction whose denominator is being typed as 0.
TEST(TApplication, a_fraction_read_over_zero_in_a_slot_is_shown_and_the_program_carries_on) {
  test::EditForm<TKelFractionEdit> f;
  auto *total = new QPushButton(QStringLiteral("Total"));
  total->setFocusPolicy(Qt::NoFocus);
  f.Form.layout()->addWidget(total);
  QStringList read;
  QObject::connect(total, &QPushButton::clicked, total,
                   [&] { read << FractionToText(f.Editor->AsFraction()); });
  TRecordingMessageHandler boxes;
  f.Editor->DenominatorEdit->setFocus(Qt::TabFocusReason);
  f.Editor->DenominatorEdit->selectAll();
  test::TypeInto(f.Editor->DenominatorEdit, QStringLiteral("0"));
  ClickRaising(total);
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Denominator cannot be 0")});
  test::TypeInto(f.Editor->DenominatorEdit, QStringLiteral("4"));
  f.Editor->NumeratorEdit->setFocus(Qt::TabFocusReason);
  f.Editor->NumeratorEdit->selectAll();
  test::TypeInto(f.Editor->NumeratorEdit, QStringLiteral("3"));
  QTest::mouseClick(total, Qt::LeftButton);
  EXPECT_EQ(read, QStringList{QStringLiteral("3/4")});
  EXPECT_EQ(boxes.Texts().size(), 1);
}

} // namespace
} // namespace kel
