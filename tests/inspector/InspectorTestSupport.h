#pragma once
// A link that records every call the inspector makes, with a plain line editor that
// passes its key-downs to the link first, as the suite's editors do; and a window
// holding an inspector with two panels of such rows.

#include "inspector/InspectorBar.h"
#include "platform/KelExceptions.h"
#include "platform/ui/KelKeys.h"
#include "tests/support/KelTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace kel::test {

class TRecordingLink;

class TRecordingEditor : public QLineEdit {
public:
  TRecordingEditor(TRecordingLink *link, QWidget *parent) : QLineEdit(parent), fLink(link) {}
  // Keys the link left to the editor's own handling.
  int KeysPassedOn() const { return fKeysPassedOn; }

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  QPointer<TRecordingLink> fLink;
  int fKeysPassedOn = 0;
};

class TRecordingLink : public TInspectorEditLink {
public:
  TRecordingLink(QStringList *log, QObject *owner = nullptr)
      : TInspectorEditLink(owner), fLog(log) {}
  ~TRecordingLink() override { delete fEditor.data(); }

  QWidget *GetEditor() override { return fEditor; }
  void CreateEditor(QWidget *AParent) override {
    Record(QStringLiteral("CreateEditor"));
    fParents.append(AParent);
    if (!fEditor) fEditor = new TRecordingEditor(this, AParent);
    fEditor->setParent(AParent);
    fEditor->hide();
  }
  void DestroyEditor() override {
    Record(QStringLiteral("DestroyEditor"));
    delete fEditor.data();
  }
  void SetProperties(const QRect &R, TInspectorItem *Item) override {
    TInspectorEditLink::SetProperties(R, Item);
    Record(QStringLiteral("SetProperties ") + Item->Caption());
    fLastRect = R;
    fEditor->setGeometry(R);
  }
  void StartEdit(TInspectorItem *Item) override {
    Record(QStringLiteral("StartEdit ") + Item->Caption());
    if (fThrowOnStart) throw EConvertError(QStringLiteral("Invalid Value"));
    fOrigValue = Item->TextValue();
    fEditor->setText(fOrigValue);
    fEditor->show();
    fEditor->setFocus();
  }
  // A refusing link stands for an editor whose entry fails its checks.
  bool EndEntry() override {
    if (!fRefuseEnd) return true;
    Record(QStringLiteral("EndEntry refused"));
    return false;
  }
  void StopEdit(TInspectorItem *Item) override {
    Record(QStringLiteral("StopEdit ") + Item->Caption());
    Item->SetTextValue(fEditor->text());
    fEditor->hide();
  }
  void SetOriginalValue() override {
    Record(QStringLiteral("SetOriginalValue"));
    fEditor->setText(fOrigValue);
  }

  TRecordingEditor *Editor() const { return fEditor; }
  QRect LastRect() const { return fLastRect; }
  const QList<QPointer<QWidget>> &Parents() const { return fParents; }
  void SetThrowOnStart(bool on) { fThrowOnStart = on; }
  void SetRefuseEnd(bool on) { fRefuseEnd = on; }

private:
  void Record(const QString &call) { fLog->append(call); }

  QStringList *fLog;
  QPointer<TRecordingEditor> fEditor;
  QString fOrigValue;
  QRect fLastRect;
  QList<QPointer<QWidget>> fParents;
  bool fThrowOnStart = false;
  bool fRefuseEnd = false;
};

inline void TRecordingEditor::keyPressEvent(QKeyEvent *event) {
  TKeyStroke stroke = KeyStrokeOf(event);
  if (stroke.Key != 0 && fLink) {
    fLink->EditKeyDown(this, stroke.Key, stroke.Shift);
    if (stroke.Key == 0) return;
  }
  ++fKeysPassedOn;
  QLineEdit::keyPressEvent(event);
}

// A window with the inspector at the left and one other control at the right.
// Panel "First" (open) has rows A..E; panel "Second" (closed) has rows P, Q. All
// rows are custom rows of one recording link unless a test changes them.
class InspectorFixture : public ::testing::Test {
protected:
  InspectorFixture() {
    fWindow.resize(420, 300);
    fBar = new TInspectorBar(&fWindow);
    fBar->setGeometry(0, 0, 300, 300);
    fOutside = new QLineEdit(&fWindow);
    fOutside->setGeometry(310, 10, 100, 22);
    fLink = new TRecordingLink(&fLog, &fWindow);
    fFirst = AddPanel(QStringLiteral("First"), {"A", "B", "C", "D", "E"});
    fSecond = AddPanel(QStringLiteral("Second"), {"P", "Q"});
    fFirst->SetState(mpsOpen);
    fWindow.show();
    QApplication::setActiveWindow(&fWindow);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fWindow));
  }

  TInspectorPanel *AddPanel(const QString &caption, std::initializer_list<const char *> rows) {
    TInspectorPanel *panel = fBar->AddPanel();
    panel->SetCaption(caption);
    panel->SetItemHeight(24);
    for (const char *row : rows) {
      TInspectorItem *item = panel->AddItem();
      item->SetCaption(QString::fromLatin1(row));
      item->SetTextValue(QStringLiteral("value ") + QString::fromLatin1(row));
      item->SetPropertyType(ptCustom);
      item->SetEditLink(fLink);
    }
    return panel;
  }

  TInspectorItem *Row(const char *caption) const {
    for (TInspectorPanel *panel : {fFirst, fSecond})
      for (int i = 0; i < panel->ItemCount(); ++i)
        if (panel->Item(i)->Caption() == QLatin1String(caption)) return panel->Item(i);
    return nullptr;
  }

  // Clicks the caption cell of a row, which the editor never covers.
  void Click(TInspectorItem *item) {
    const QRect r = fBar->ItemRect(item);
    ASSERT_FALSE(r.isEmpty()) << "row not shown";
    QTest::mouseClick(fBar, Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
  }
  void ClickCaption(TInspectorPanel *panel) {
    QTest::mouseClick(fBar, Qt::LeftButton, {}, fBar->PanelCaptionRect(panel).center());
  }
  // A key as the user presses it: to whatever has the focus.
  static void Press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, mods);
  }

  QStringList TakeLog() { return std::exchange(fLog, {}); }

  QStringList fLog;
  QWidget fWindow;
  TInspectorBar *fBar;
  QLineEdit *fOutside;
  TRecordingLink *fLink;
  TInspectorPanel *fFirst;
  TInspectorPanel *fSecond;
};

} // namespace kel::test
