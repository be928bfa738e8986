// The window at any size and scale factor (the suite runs these at 1, 1.5 and 2):
// it opens on its screen, the inspector fills it, and its scroll bar stays in reach.

#include "demo/UInspectorBarKelEditors.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace kel {
namespace {

class DemoGeometry : public ::testing::Test {
protected:
  DemoGeometry() {
    fForm.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fForm));
  }
  QRect Room() const { return fForm.screen()->availableGeometry(); }
  TInspectorBar *Bar() const { return fForm.InspectorBar1; }
  TForm1 fForm;
};

TEST_F(DemoGeometry, the_window_opens_wholly_on_its_screen) {
  EXPECT_TRUE(Room().contains(fForm.frameGeometry()))
      << "scale " << qgetenv("QT_SCALE_FACTOR").data();
  EXPECT_EQ(Bar()->geometry(), fForm.rect());
  // Where the screen has room, the window is as the form stores it: 351 wide.
  if (Room().width() > 400 && Room().height() > 440) {
    EXPECT_EQ(fForm.width(), 351);
    EXPECT_EQ(fForm.height(), 378);
  }
}

TEST_F(DemoGeometry, the_inspector_follows_the_window_and_keeps_its_scroll_bar_in_reach) {
  fForm.MiscPanel->SetState(mpsOpen);
  for (const int width : {180, 351, 900}) {
    fForm.resize(width, 300);
    EXPECT_EQ(Bar()->geometry(), fForm.rect()) << width;
    QScrollBar *bar = Bar()->ScrollBar();
    // "Miscellaneous" holds more rows than 300 pixels show.
    ASSERT_TRUE(bar->isVisible()) << width;
    EXPECT_TRUE(fForm.rect().contains(bar->geometry().translated(Bar()->pos()))) << width;
    // The rows run up to the scroll bar.
    const QRect value = Bar()->ValueRect(fForm.MiscPanel->Item(0));
    EXPECT_EQ(value.right() + 1, bar->x()) << width;
  }
}

} // namespace
} // namespace kel
