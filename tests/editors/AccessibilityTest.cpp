// What assistive technology reads from the editors, through QAccessible.

#include "editors/KelQalComboBox.h"
#include "editors/KelQalComplexEdit.h"
#include "editors/KelQalDateTimeEditPanel.h"
#include "editors/KelQalEditorClasses.h"
#include "editors/KelQalFractionEdit.h"
#include "editors/KelQalNumEdit.h"
#include "editors/KelQalSpinEdit.h"

#include "tests/support/KelTestSupport.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace kel;

namespace {

// Maps each kind of editor class to the role its accessible interface must report; a value outside
// the five kinds gives NoRole.
QAccessible::Role RoleOf(TKelEditorKind kind) {
  switch (kind) {
  case ekText: return QAccessible::EditableText;
  case ekSpin: return QAccessible::SpinBox;
  case ekList: return QAccessible::ComboBox;
  case ekComposite: return QAccessible::Grouping;
  case ekLine: return QAccessible::Separator;
  }
  return QAccessible::NoRole;
}

// Qt keeps the interfaces it gives out, so the tests never delete what this returns.
QAccessibleInterface *Accessible(QObject *object) {
  return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// Each registered class is made through its own creator, must be exactly that class, must report
// its kind's role, and must give as its Value text what it shows on screen.
TEST(EditorAccessibility, every_editor_class_reports_the_role_of_its_kind_and_its_shown_value) {
  QWidget window;
  for (const TKelEditorClass &c : KelEditorClasses()) {
    SCOPED_TRACE(c.Meta->className());
    QWidget *editor = c.Create(&window);
    ASSERT_NE(editor, nullptr);
    EXPECT_STREQ(editor->metaObject()->className(), c.Meta->className());
    QAccessibleInterface *iface = Accessible(editor);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), RoleOf(c.Kind));
    QString shown;
    // The shown text is read from whichever of the three widget types the editor is; any other
    // type leaves it empty.
    if (auto *line = qobject_cast<QLineEdit *>(editor)) shown = line->text();
    else if (auto *list = qobject_cast<QComboBox *>(editor)) shown = list->currentText();
    else if (auto *panel = qobject_cast<TKelCustomBtnPanel *>(editor)) shown = panel->Text();
    // A line has no value to read, so only its role is checked.
    if (c.Kind != ekLine) {
      EXPECT_EQ(iface->text(QAccessible::Value), shown);
    }
  }
}

// A null editor's Value is its null text; BlankWhenNull turns that into an empty string; a value
// set again is read as Text().
TEST(EditorAccessibility, a_null_editor_reads_as_its_null_text_unless_it_shows_blank) {
  QWidget window;
  auto *number = new TKelFloatEdit(&window);
  auto *fraction = new TKelFractionEdit(&window);
  auto *spin = new TKelIntSpinEdit(&window);
  number->SetNullStr(QStringLiteral("<none>"));
  fraction->SetNullStr(QStringLiteral("<none>"));
  spin->SetNullStr(QStringLiteral("<none>"));
  number->SetNull(true);
  fraction->SetNull(true);
  spin->SetNull(true);
  // The same check runs on a line editor, a composite and a spin edit.
  for (QWidget *editor : {static_cast<QWidget *>(number), static_cast<QWidget *>(fraction),
                          static_cast<QWidget *>(spin)})
    EXPECT_EQ(Accessible(editor)->text(QAccessible::Value), QStringLiteral("<none>"))
        << editor->metaObject()->className();

  number->SetBlankWhenNull(true);
  fraction->SetBlankWhenNull(true);
  spin->SetBlankWhenNull(true);
  for (QWidget *editor : {static_cast<QWidget *>(number), static_cast<QWidget *>(fraction),
                          static_cast<QWidget *>(spin)})
    EXPECT_EQ(Accessible(editor)->text(QAccessible::Value), QString())
        << editor->metaObject()->className();

  // BlankWhenNull stays on, so the Value must follow Text() once the fraction holds a value again.
  fraction->SetNull(false);
  fraction->SetAsString(QStringLiteral("3/4"));
  EXPECT_EQ(Accessible(fraction)->text(QAccessible::Value), fraction->Text());
}

// Each composite has exactly its two edit parts as children, in tab order, with names that follow
// the display: the same two edits of a polar complex editor are named Magnitude and Angle.
TEST(EditorAccessibility, composites_expose_their_named_parts_in_tab_order_read_only_ones_too) {
  QWidget window;
  auto *fraction = new TKelFractionEdit(&window);
  auto *complex = new TKelComplexEdit(&window);
  // This complex editor is read-only, so the parts must be exposed even then.
  complex->SetReadOnly(true);
  auto *dateTime = new TKelDateTimeEdit(&window);
  auto *polar = new TKelComplexEdit(&window);
  polar->SetComplexDisplay(ectPolar);
  const struct {
    QWidget *composite;
    QList<QWidget *> parts;
    QStringList names;
  } cases[] = {
      {fraction,
       {fraction->NumeratorEdit, fraction->DenominatorEdit},
       {QStringLiteral("Numerator"), QStringLiteral("Denominator")}},
      {complex,
       {complex->RealEdit, complex->ImaginaryEdit},
       {QStringLiteral("Real part"), QStringLiteral("Imaginary part")}},
      {polar,
       {polar->RealEdit, polar->ImaginaryEdit},
       {QStringLiteral("Magnitude"), QStringLiteral("Angle")}},
      {dateTime,
       {dateTime->DateEdit, dateTime->TimeEdit},
       {QStringLiteral("Date"), QStringLiteral("Time")}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.composite->metaObject()->className());
    QAccessibleInterface *iface = Accessible(c.composite);
    // Comparing the count first means the loop below checks every child there is.
    ASSERT_EQ(iface->childCount(), c.parts.size());
    for (int i = 0; i < c.parts.size(); ++i) {
      QAccessibleInterface *part = iface->child(i);
      ASSERT_NE(part, nullptr);
      EXPECT_EQ(part->object(), c.parts.at(i));
      EXPECT_EQ(part->role(), QAccessible::EditableText);
      EXPECT_EQ(part->text(QAccessible::Name), c.names.at(i));
      // Going from the part back to its index, and from the part to its parent, must both lead to
      // where the loop started.
      EXPECT_EQ(iface->indexOfChild(part), i);
      EXPECT_EQ(part->parent()->object(), c.composite);
    }
  }
}

// A line editor tells a screen reader what Qt's own line edit tells: the same
// states, value, text pieces, selection and character places, side by side with a
// QLineEdit of the same text, geometry and alignment.
TEST(EditorAccessibility, a_line_editor_tells_what_a_qt_line_edit_tells) {
  // Each case sets the same text, alignment, echo mode and read-only state on both lines.
  struct TCase {
    const char *Name;
    QString Text;
    Qt::Alignment Align;
    QLineEdit::EchoMode Echo;
    bool ReadOnly;
  };
  const TCase cases[] = {
      {"left", QStringLiteral("two words"), Qt::AlignLeft, QLineEdit::Normal, false},
      {"right, read-only", QStringLiteral("12,345.50"), Qt::AlignRight, QLineEdit::Normal, true},
      {"password", QStringLiteral("secret"), Qt::AlignLeft, QLineEdit::Password, false},
      {"no echo", QStringLiteral("hidden"), Qt::AlignLeft, QLineEdit::NoEcho, false},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    QWidget window;
    // The focus goes elsewhere, so that neither line selects its text on entry.
    auto *focused = new QLineEdit(&window);
    // It sits below the two compared lines, which are placed at y 0 and y 30.
    focused->move(0, 60);
    auto *ours = new TKelQalEdit(&window);
    auto *qt = new QLineEdit(&window);
    int y = 0;
    // Both lines get exactly the same setup, so any difference found below comes from their
    // accessible interfaces.
    for (QLineEdit *line : {static_cast<QLineEdit *>(ours), qt}) {
      line->setGeometry(0, y, 160, 24);
      y += 30;
      line->setAlignment(c.Align);
      line->setEchoMode(c.Echo);
      line->setText(c.Text);
      line->setReadOnly(c.ReadOnly);
      // A cursor at 3 rather than 0 makes the comparison of cursor positions mean something.
      line->setCursorPosition(3);
      line->setAccessibleName(QStringLiteral("Amount"));
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    focused->setFocus();
    QAccessibleInterface *a = Accessible(ours), *b = Accessible(qt);
    // The two interfaces must be different objects, or every comparison below would trivially
    // hold.
    ASSERT_NE(a->object(), b->object());
    EXPECT_EQ(a->role(), b->role());
    // Qt calls a read-only line editable too and lets a screen reader edit it; a
    // read-only editor of ours stays read-only.
    QAccessible::State oursState = a->state(), qtState = b->state();
    // For a read-only case, ours must say not editable; the flag is then copied from Qt's, so the
    // remaining state flags are compared on their own.
    EXPECT_EQ(oursState.editable, !c.ReadOnly);
    oursState.editable = qtState.editable;
    EXPECT_EQ(oursState, qtState);
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
      EXPECT_EQ(a->text(kind), b->text(kind)) << kind;

    QAccessibleTextInterface *at = a->textInterface(), *bt = b->textInterface();
    ASSERT_NE(at, nullptr);
    ASSERT_NE(a->editableTextInterface(), nullptr);
    EXPECT_EQ(at->characterCount(), bt->characterCount());
    EXPECT_EQ(at->cursorPosition(), bt->cursorPosition());
    // For "two words" the range from 1 to 5 is "wo w".
    EXPECT_EQ(at->text(1, 5), bt->text(1, 5));
    // Offset -2 lies before the text, 0 is at its start and 4 is inside the second word of "two
    // words"; the word found and its bounds must match Qt's in each case.
    for (int offset : {-2, 0, 4}) {
      int as = 0, ae = 0, bs = 0, be = 0;
      EXPECT_EQ(at->textAtOffset(offset, QAccessible::WordBoundary, &as, &ae),
                bt->textAtOffset(offset, QAccessible::WordBoundary, &bs, &be));
      EXPECT_EQ(std::pair(as, ae), std::pair(bs, be)) << offset;
    }
    // Each character's place is where Qt's own layout finds that character: a
    // point in its left quarter is before it (Qt's own interface leaves out the
    // frame and the alignment, so the places are not compared with it).
    if (c.Echo != QLineEdit::NoEcho) {
      for (int offset = 0; offset < int(c.Text.size()); ++offset) {
        const QRect r = at->characterRect(offset);
        ASSERT_FALSE(r.isEmpty()) << offset;
        // characterRect is in screen coordinates, so its corner is mapped into the editor to check
        // that the rectangle lies inside it.
        const QRect local(ours->mapFromGlobal(r.topLeft()), r.size());
        EXPECT_TRUE(ours->rect().contains(local)) << offset;
        // For a rectangle 8 pixels wide starting at x 40, the point tested is x 42, which must
        // give this character's offset.
        EXPECT_EQ(at->offsetAtPoint(QPoint(r.left() + r.width() / 4, r.center().y())), offset);
      }
    }
    // The place one past the last character must be a null rectangle.
    EXPECT_TRUE(at->characterRect(int(c.Text.size())).isNull());
    // Selection 0 is set from 1 to 4 on both lines; the bounds read back and the selection count
    // must match.
    at->setSelection(0, 1, 4);
    bt->setSelection(0, 1, 4);
    int as = -1, ae = -1, bs = -1, be = -1;
    at->selection(0, &as, &ae);
    bt->selection(0, &bs, &be);
    EXPECT_EQ(std::pair(as, ae), std::pair(bs, be));
    EXPECT_EQ(at->selectionCount(), bt->selectionCount());

    // Typing through the interface edits the line unless it is read-only.
    a->editableTextInterface()->insertText(0, QStringLiteral("9"));
    // For an editable line "9" is put before the text, so "two words" becomes "9two words".
    EXPECT_EQ(ours->text(), c.ReadOnly ? c.Text : u'9' + c.Text);
    a->setText(QAccessible::Value, QStringLiteral("7"));
    // Setting the Value replaces the whole text.
    EXPECT_EQ(ours->text(), c.ReadOnly ? c.Text : QStringLiteral("7"));
  }
}

// A program's subclass of an editor is offered to the program's own factory first.
class TProgramsEdit : public TKelIntEdit {
  Q_OBJECT
public:
  using TKelIntEdit::TKelIntEdit;
};

// A factory the program installs must be asked before the suite's own, and one that declines
// leaves the plain editor to the suite's own interface.
TEST(EditorAccessibility, a_programs_factory_describes_its_own_subclass_of_an_editor) {
  const auto factory = [](const QString &name, QObject *object) -> QAccessibleInterface * {
    // The factory matches on the class name, which Q_OBJECT gives TProgramsEdit; without it the
    // metaobject would report TKelIntEdit's name.
    if (name != QStringLiteral("TProgramsEdit")) return nullptr;
    // Chart is a role no editor has, so it shows which factory answered.
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
  };
  QAccessible::installFactory(factory);
  QWidget window;
  auto *mine = new TProgramsEdit(&window);
  auto *plain = new TKelIntEdit(&window);
  EXPECT_EQ(Accessible(mine)->role(), QAccessible::Chart);
  EXPECT_EQ(Accessible(plain)->role(), QAccessible::EditableText);
  // The factory is removed so that later tests in this binary get the suite's interfaces again.
  QAccessible::removeFactory(factory);
}

#include "AccessibilityTest.moc"
