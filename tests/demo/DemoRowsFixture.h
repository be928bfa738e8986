#pragma once
// The demo window shown and active with its "Miscellaneous" panel open, under
// English settings, and the steps a user takes on its rows.

#include "demo/UInspectorBarKelEditors.h"

#include "tests/support/KelTestSupport.h"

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
  TInspectorItem *Row(const QString &caption) const {
    for (int i = 0; i < fForm.MiscPanel->ItemCount(); ++i)
      if (fForm.MiscPanel->Item(i)->Caption() == caption) return fForm.MiscPanel->Item(i);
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
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
  }
  static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  TForm1 fForm;
};

} // namespace kel::test
