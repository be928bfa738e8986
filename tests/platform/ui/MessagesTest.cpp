/*
 * Checks that message boxes, beeps and the error shown for an exception reach a recording handler
 * while it lives, and that CallGuarded's result tells whether the call threw.
 */
#include "platform/KelExceptions.h"
#include "platform/ui/KelMessages.h"

#include <gtest/gtest.h>

using namespace kel;

TEST(Messages, recording_handler_sees_boxes_beeps_and_the_error_display) {
  TRecordingMessageHandler rec;
  MessageDlg(QStringLiteral("Your entered Value is not acceptable!"), mtWarning);
  MessageBeep();
  const bool ok = CallGuarded([] { throw EMathError(QStringLiteral("Invalid Value")); });

  EXPECT_FALSE(ok);
  // The beep is counted apart, so only the warning and the error for the exception are recorded as
  // messages.
  ASSERT_EQ(rec.Messages().size(), 2);
  EXPECT_EQ(rec.Messages()[0].Type, mtWarning);
  EXPECT_EQ(rec.Messages()[1].Type, mtError);
  EXPECT_EQ(rec.Texts()[1], QStringLiteral("Invalid Value"));
  EXPECT_EQ(rec.Beeps(), 1);
}

TEST(Messages, guarded_call_passes_through_when_nothing_throws) {
  TRecordingMessageHandler rec;
  int calls = 0;
  EXPECT_TRUE(CallGuarded([&] { ++calls; }));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(rec.Messages().isEmpty());
}

TEST(Messages, a_foreign_exception_shows_its_what_text) {
  TRecordingMessageHandler rec;
  CallGuarded([] { throw std::runtime_error("disk full"); });
  EXPECT_EQ(rec.Texts(), QStringList{QStringLiteral("disk full")});
}
