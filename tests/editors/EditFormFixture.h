#pragma once
// An editor in a shown, active window between two plain line edits, so that
// focus moves, Enter and the arrow keys have somewhere to go.

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace kel::test {

// Types text with real key events; a character beyond ASCII ("€") comes as the
// key of a keyboard layout that has it, with its text.
inline void TypeInto(QWidget *widget, const QString &text) {
  for (QChar c : text) {
    if (c.unicode() < 0x80)
      QTest::keyClick(widget, char(c.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

template <typename Edit> class EditForm {
public:
  EditForm() : Before(new QLineEdit), Editor(new Edit), After(new QLineEdit) {
    auto *layout = new QVBoxLayout(&Form);
    layout->addWidget(Before);
    layout->addWidget(Editor);
    layout->addWidget(After);
    Form.show();
    Form.activateWindow();
    Active = QTest::qWaitForWindowActive(&Form);
  }

  // Enters the editor the way the Tab key does.
  void Enter() { Editor->setFocus(Qt::TabFocusReason); }
  // Leaves it for the next control.
  void Leave() { After->setFocus(Qt::TabFocusReason); }
  void Type(const char *text) { TypeInto(Editor, QString::fromUtf8(text)); }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(Editor, key, mods);
  }

  QWidget Form;
  QLineEdit *Before;
  Edit *Editor;
  QLineEdit *After;
  bool Active = false;
};

} // namespace kel::test
