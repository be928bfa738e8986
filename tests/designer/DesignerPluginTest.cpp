// The Designer plugin, loaded as Designer loads it, and a form of the suite's
// editors built through uic.

#include "editors/KelQalComplexEdit.h"
#include "editors/KelQalCurrEdit.h"
#include "editors/KelQalDateTimeComboBox.h"
#include "editors/KelQalDateTimeEdit.h"
#include "editors/KelQalEditorClasses.h"
#include "editors/KelQalFractionEdit.h"
#include "editors/KelQalNumEdit.h"

#include "tests/support/KelTestSupport.h"
#include "ui_EditorsForm.h"

#include <QFileInfo>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

using namespace kel;

namespace {

// A load that fails is recorded as a failure that does not stop the test, and then the instance is
// null, so the cast gives null for the caller's assertion.
QDesignerCustomWidgetCollectionInterface *LoadPlugin(QPluginLoader &Loader) {
  Loader.setFileName(QStringLiteral(KEL_DESIGNER_PLUGIN));
  if (!Loader.load()) ADD_FAILURE() << Loader.errorString().toStdString();
  return qobject_cast<QDesignerCustomWidgetCollectionInterface *>(Loader.instance());
}

// The properties the suite's own classes declare (not Qt's) for Designer: not the
// USER property "value", a QVariant that Designer has no editor for (the typed
// property beside it is designable).
QList<QMetaProperty> OwnProperties(const QMetaObject *Meta) {
  // Collects, in metaobject order, the properties that pass the class-name and designable test.
  QList<QMetaProperty> properties;
  for (int i = 0; i < Meta->propertyCount(); ++i) {
    const QMetaProperty p = Meta->property(i);
    // The prefix test picks out properties whose declaring class is in namespace kel, so one
    // declared by QLineEdit, for example, is dropped even though the editor inherits it.
    if (QByteArray(p.enclosingMetaObject()->className()).startsWith("kel::") && p.isDesignable())
      properties << p;
  }
  return properties;
}

} // namespace

// Each entry must carry the group, tooltip, icon and include file Designer shows, make a widget of
// exactly its own class, and let every property of the suite's own go round a read and write
// unchanged.
TEST(DesignerPlugin, offers_every_editor_class_in_the_kel_editors_group) {
  QPluginLoader loader;
  QDesignerCustomWidgetCollectionInterface *collection = LoadPlugin(loader);
  ASSERT_NE(collection, nullptr);
  QStringList offered;
  // The created widgets all get this parent, so they are deleted with it at the end of the test.
  QWidget form;
  for (QDesignerCustomWidgetInterface *entry : collection->customWidgets()) {
    SCOPED_TRACE(entry->name().toStdString());
    offered << entry->name();
    EXPECT_EQ(entry->group(), QStringLiteral("Kel Editors"));
    EXPECT_FALSE(entry->toolTip().isEmpty());
    EXPECT_FALSE(entry->icon().isNull());
    EXPECT_FALSE(entry->isContainer());
    // The include file is looked up relative to the source tree, so a header that was moved fails
    // here.
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(KEL_SOURCE_DIR "/") + entry->includeFile()))
        << entry->includeFile().toStdString();
    // The XML Designer drops onto a form must name the class the entry offers.
    EXPECT_TRUE(entry->domXml().contains(QStringLiteral("class=\"%1\"").arg(entry->name())));

    QWidget *widget = entry->createWidget(&form);
    ASSERT_NE(widget, nullptr);
    // The exact class name is compared, so a widget of a base or derived class fails.
    EXPECT_EQ(QString::fromLatin1(widget->metaObject()->className()), entry->name());
    // Every property of the suite's own that Designer shows can be written back
    // as it reads.
    const QList<QMetaProperty> properties = OwnProperties(widget->metaObject());
    // A class with no designable kel property of its own fails too, so that the loop below always
    // has something to check.
    EXPECT_FALSE(properties.isEmpty());
    for (const QMetaProperty &p : properties) {
      SCOPED_TRACE(p.name());
      EXPECT_TRUE(p.isDesignable() && p.isWritable());
      const QVariant value = p.read(widget);
      // The value just read is written back; the write must succeed and leave the property reading
      // the same.
      EXPECT_TRUE(p.write(widget, value));
      EXPECT_EQ(p.read(widget), value);
    }
  }
  QStringList expected;
  for (const TKelEditorClass &editor : KelEditorClasses())
    expected << QString::fromLatin1(editor.Meta->className());
  // QStringList equality depends on order, so the plugin must offer the classes in the order
  // KelEditorClasses lists them, with none missing or added.
  EXPECT_EQ(offered, expected);
}

// The values checked come from the .ui file through setupUi, so this shows that uic sets the
// suite's properties.
TEST(DesignerForm, a_form_of_the_editors_built_by_uic_sets_their_properties) {
  QWidget window;
  Ui::EditorsForm form;
  form.setupUi(&window);
  EXPECT_EQ(form.kelFloatEdit->DecimalPlaces(), 2);
  EXPECT_EQ(form.kelFloatEdit->NullStr(), QStringLiteral("<none>"));
  EXPECT_TRUE(form.kelFloatEdit->ShowThousandSeparators());
  form.kelFloatEdit->SetAsFloat(1234.5L);
  // 1234.5 with two decimals and thousand separators shows as "1,234.50".
  EXPECT_EQ(form.kelFloatEdit->text(), QStringLiteral("1,234.50"));
  EXPECT_EQ(form.kelFractionEdit->AsString(), QStringLiteral("3/4"));
  EXPECT_EQ(form.kelLookUpComboBox->Items(), QStringList({QStringLiteral("red"), QStringLiteral("green")}));
  EXPECT_EQ(form.kelLookUpComboBox->Text(), QStringLiteral("green"));
  EXPECT_EQ(form.kelHLine->height(), 3);
  form.kelCurrEdit->SetAsFloat(-12.5L);
  // The negative amount takes the parentheses-and-symbol form the form sets for this editor.
  EXPECT_EQ(form.kelCurrEdit->text(), QStringLiteral("(CHF 12.50)"));
  EXPECT_EQ(form.kelCurrEdit->BoundUpper(), 500);
  EXPECT_TRUE(form.kelCurrEdit->BoundsEnabled());
}

// Each property must be designable and writable; an enumerated one must be an enum type so that
// Designer offers its enumerators by name, and a bound must be a plain number.
TEST(DesignerPlugin, shows_money_formats_bounds_and_enumerations_by_name) {
  struct {
    const QMetaObject *Meta;
    const char *Property;
    const char *Key; // an enumerator Designer offers, or none for a number
  } const cases[] = {
      {&TKelCurrEdit::staticMetaObject, "FormatType", "ecfSystem"},
      {&TKelCurrEdit::staticMetaObject, "CurrencyFormat", "cftValSpaceSym"},
      {&TKelCurrEdit::staticMetaObject, "NegativeFormat", "nftFrontAfter"},
      {&TKelCurrEdit::staticMetaObject, "BoundLower", nullptr},
      {&TKelFloatEdit::staticMetaObject, "BoundUpper", nullptr},
      {&TKelIntEdit::staticMetaObject, "BoundLower", nullptr},
      {&TKelFloatEdit::staticMetaObject, "ThousandSeparators", "essAuto"},
      {&TKelDateEdit::staticMetaObject, "FormatType", "edfLongDate"},
      {&TKelDateEdit::staticMetaObject, "YearDigitType", "edyHistoric"},
      {&TKelTimeEdit::staticMetaObject, "FormatType", "etfLongTime"},
      {&TKelMonthComboBox::staticMetaObject, "MonthFormat", "emfLongMonth"},
      {&TKelComplexEdit::staticMetaObject, "ComplexDisplay", "ectPolar"},
      {&TKelFractEdit::staticMetaObject, "FractionDisplay", "eftFloat"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Meta->className()) + "." + c.Property);
    const int index = c.Meta->indexOfProperty(c.Property);
    ASSERT_GE(index, 0);
    const QMetaProperty p = c.Meta->property(index);
    EXPECT_TRUE(p.isDesignable() && p.isWritable());
    // An enum type is expected exactly when the case names a key.
    EXPECT_EQ(p.isEnumType(), c.Key != nullptr);
    if (c.Key) {
      // keyToValue returns -1 for a name the enumerator lacks, so 0 or more means Designer can
      // offer that key.
      EXPECT_GE(p.enumerator().keyToValue(c.Key), 0);
    }
  }
}
