#pragma once
// An inspector with one open panel in an active window under English settings, a
// UI controller for the links, and the steps a user takes on it.

#include "inspector/InspectorBar.h"
#include "tests/support/KelTestSupport.h"
#include "tests/support/KelUiTestSupport.h"
#include "uisettings/KelQalUICtrl.h"

#include <QApplication>
#include <QTest>

namespace kel::test {

class LinkFixture : public FormatSettingsFixture {
protected:
  LinkFixture() {
    fWindow.resize(400, 300);
    fCtrl = new TKelUICtrl(&fWindow);
    fBar = new TInspectorBar(&fWindow);
    fBar->setGeometry(0, 0, 300, 300);
    fBar->SetAutoAdvance(true);
    fPanel = fBar->AddPanel();
    fPanel->SetItemHeight(29);
    fPanel->SetVariableItemHeight(true);
    fPanel->SetState(mpsOpen);
    fWindow.show();
    QApplication::setActiveWindow(&fWindow);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fWindow));
  }

  template <typename Link> Link *AddLink() {
    auto *link = new Link(&fWindow);
    link->SetUICtrl(fCtrl);
    return link;
  }
  TInspectorItem *AddRow(const char *caption, const char *text, TInspectorEditLink *link,
                         int height = 29) {
    TInspectorItem *item = fPanel->AddItem();
    item->SetCaption(QString::fromLatin1(caption));
    item->SetTextValue(QString::fromLatin1(text));
    item->SetPropertyType(ptCustom);
    item->SetEditLink(link);
    item->SetHeight(height);
    return item;
  }
  // Clicks the caption cell of a row, which no editor covers.
  void Click(TInspectorItem *item) {
    const QRect r = fBar->ItemRect(item);
    QTest::mouseClick(fBar, Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
  }
  // Keys and text go to whatever has the focus, as the user's do.
  static void Type(const char *text) {
    QTest::keyClicks(KeyboardTarget(), QString::fromLatin1(text));
  }
  static void Press(Qt::Key key) { QTest::keyClick(KeyboardTarget(), key); }

  QWidget fWindow;
  TKelUICtrl *fCtrl;
  TInspectorBar *fBar;
  TInspectorPanel *fPanel;
};

} // namespace kel::test
