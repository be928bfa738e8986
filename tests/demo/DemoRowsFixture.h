#pragma once
// The demo window shown and active with its "Miscellaneous" panel open, under
// English settings, and the steps a user takes on its rows (of any panel).

#include "demo/UInspectorBarKelEditors.h"

#include "tests/support/KelTestSupport.h"
#include "tests/support/KelUiTestSupport.h"

#include <QApplication>
#include <QTest>

namespace kel::test {

class DemoRows : public FormatSettingsFixture {
protected:
  DemoRows() {
    fForm.show();
    QApplication::setActiveWindow(&fForm);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fForm));
    fForm.MiscPanel->SetState(mpsOpen);
  }
  // The row of that caption in any panel.
  TInspectorItem *Row(const QString &caption) const {
    for (const TInspectorPanel *panel : {fForm.SpinPanel, fForm.ComboPanel, fForm.MiscPanel})
      for (int i = 0; i < panel->ItemCount(); ++i)
        if (panel->Item(i)->Caption() == caption) return panel->Item(i);
    return nullptr;
  }
  TInspectorItem *Row(const char *caption) const { return Row(QString::fromLatin1(caption)); }
  // Clicks the middle of a row's value cell, where its editor goes.
  void Click(TInspectorItem *item) {
    fForm.InspectorBar1->EnsureVisible(item);
    QTest::mouseClick(fForm.InspectorBar1, Qt::LeftButton, {},
                      fForm.InspectorBar1->ValueRect(item).center());
  }
  static void Type(const char *text) {
    QTest::keyClicks(KeyboardTarget(), QString::fromLatin1(text));
  }
  static void Press(Qt::Key key) { QTest::keyClick(KeyboardTarget(), key); }

  TForm1 fForm;
};

} // namespace kel::test
