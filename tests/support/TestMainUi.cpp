#include "platform/ui/KelApplication.h"
#include "platform/ui/KelMessages.h"

#include <gtest/gtest.h>

// No test may ever block on a real dialog: anything not recorded by a test's own
// handler lands here and fails the test that showed it.
namespace {
class FailingMessageHandler : public kel::TMessageHandler {
public:
  void ShowMessage(QWidget *, kel::TMsgDlgType, const QString &text) override {
    ADD_FAILURE() << "unexpected message box: " << text.toStdString();
  }
  void Beep() override {}
};
} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                   : qgetenv("QT_QPA_PLATFORM"));
  // As a program that uses the suite makes it: an error escaping an event of a
  // test's own widgets goes to the error display (and fails the test there).
  kel::TApplication app(argc, argv);
  FailingMessageHandler failing;
  kel::SetMessageHandler(&failing);
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  kel::SetMessageHandler(nullptr);
  return rc;
}
