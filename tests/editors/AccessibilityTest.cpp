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
#include <QComboBox>
#include <QLineEdit>
#include <memory>

using namespace kel;

namespace {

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

QAccessibleInterface *Accessible(QObject *object) {
  return QAccessible::queryAccessibleInterface(object);
}

} // namespace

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
    if (auto *line = qobject_cast<QLineEdit *>(editor)) shown = line->text();
    else if (auto *list = qobject_cast<QComboBox *>(editor)) shown = list->currentText();
    else if (auto *panel = qobject_cast<TKelCustomBtnPanel *>(editor)) shown = panel->Text();
    if (c.Kind != ekLine) {
      EXPECT_EQ(iface->text(QAccessible::Value), shown);
    }
  }
}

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

  fraction->SetNull(false);
  fraction->SetAsString(QStringLiteral("3/4"));
  EXPECT_EQ(Accessible(fraction)->text(QAccessible::Value), fraction->Text());
}

TEST(EditorAccessibility, composites_expose_their_named_parts_in_tab_order_read_only_ones_too) {
  QWidget window;
  auto *fraction = new TKelFractionEdit(&window);
  auto *complex = new TKelComplexEdit(&window);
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
    ASSERT_EQ(iface->childCount(), c.parts.size());
    for (int i = 0; i < c.parts.size(); ++i) {
      QAccessibleInterface *part = iface->child(i);
      ASSERT_NE(part, nullptr);
      EXPECT_EQ(part->object(), c.parts.at(i));
      EXPECT_EQ(part->role(), QAccessible::EditableText);
      EXPECT_EQ(part->text(QAccessible::Name), c.names.at(i));
      EXPECT_EQ(iface->indexOfChild(part), i);
      EXPECT_EQ(part->parent()->object(), c.composite);
    }
  }
}
