// The editors in Qt's model machinery: a QDataWidgetMapper over a row of typed
// columns, and a QTableView editing through TKelItemDelegate.

#include "editors/KelQalCurrEdit.h"
#include "editors/KelQalDateTimeComboBox.h"
#include "editors/KelQalComplexEdit.h"
#include "editors/KelQalDateTimeEditPanel.h"
#include "editors/KelQalFractionEdit.h"
#include "editors/KelQalItemDelegate.h"
#include "editors/KelQalNumEdit.h"
#include "editors/KelQalSpinEdit.h"

#include "platform/ui/KelMessages.h"
#include "tests/editors/DateEditForm.h"

#include <QDataWidgetMapper>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

// Declaring PrintTo in Qt's namespace lets gtest find it by argument-dependent lookup. It then
// prints a failing QVariant as its type name and text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QVariant &v, std::ostream *os) {
  *os << (v.isValid() ? v.typeName() : "invalid") << "(" << v.toString().toStdString() << ")";
}
QT_END_NAMESPACE

namespace kel {
namespace {

using test::TypeInto;

// Any Qt warning while it lives fails the test that made it.
class NoQtWarnings {
public:
  // Installs Record and keeps the handler it replaces, which the destructor restores. The warnings
  // live in one function-static list, cleared after each check so they cannot fail a later test.
  NoQtWarnings() { fPrevious = qInstallMessageHandler(&Record); }
  ~NoQtWarnings() {
    qInstallMessageHandler(fPrevious);
    EXPECT_TRUE(Warnings().isEmpty()) << Warnings().join(u'\n').toStdString();
    Warnings().clear();
  }

private:
  static QStringList &Warnings() {
    static QStringList warnings;
    return warnings;
  }
  static void Record(QtMsgType type, const QMessageLogContext &, const QString &text) {
    // The offscreen platform's own note on any top-level window, not the program's.
    if (text == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    // Debug and info messages pass; warnings, critical and fatal messages are kept.
    if (type != QtDebugMsg && type != QtInfoMsg) Warnings().append(text);
  }
  QtMessageHandler fPrevious;
};

// Replaces what the focused part holds with Text, by keys.
void Retype(const QString &Text) {
  // Ctrl+A selects all first so the typed text replaces the content rather than adding to it. The
  // ASSERT returns only from this helper.
  QWidget *keys = QApplication::focusWidget();
  ASSERT_TRUE(keys);
  QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
  TypeInto(keys, Text);
}

// One column of the mapped row: its editor, what the model starts with, what is
// typed into each part (Tab between parts) and what the model then holds.
struct Column {
  const char *Name;
  std::function<QWidget *()> Make;
  QVariant Start;
  QStringList Typed;
  // Typed_ is what the model must hold after the parts are typed and left, with the same type as
  // Start. Later is written into the model afterwards to check the editor follows it.
  QVariant Typed_;
  QVariant Later;
};

std::vector<Column> Row() {
  using L = QStringList;
  // Dates are typed day first, so 01/02/2012 is 1 February. A composite editor takes one string
  // per part.
  return {
      {"float", [] { return new TKelFloatEdit; }, 2.5, L{"3.25"}, 3.25, -1.5},
      {"money", [] { return new TKelCurrEdit; }, 10.0, L{"12.34"}, 12.34, 99.0},
      {"int", [] { return new TKelIntEdit; }, qlonglong(7), L{"42"}, qlonglong(42), qlonglong(-3)},
      {"date", [] { return new TKelDateEdit; }, QDate(2011, 6, 15), L{"01/02/2012"},
       QDate(2012, 2, 1), QDate(1999, 12, 31)},
      {"time", [] { return new TKelTimeEdit; }, QTime(9, 30), L{"10:45"}, QTime(10, 45),
       QTime(23, 59)},
      {"date time", [] { return new TKelDateTimeEdit; },
       QDateTime(QDate(2011, 6, 15), QTime(9, 30)), L{"01/02/2012", "10:45"},
       QDateTime(QDate(2012, 2, 1), QTime(10, 45)), QDateTime(QDate(2000, 1, 1), QTime(12, 0))},
      {"spin", [] { return new TKelIntSpinEdit; }, 3, L{"5"}, 5, 80},
      {"month list", [] { return new TKelMonthComboBox; }, 6, L{"3"}, 3, 12},
      {"text", [] { return new TKelQalEdit; }, QStringLiteral("abc"), L{"xyz"},
       QStringLiteral("xyz"), QStringLiteral("later")},
      {"fraction", [] { return new TKelFractionEdit; }, QStringLiteral("1/2"), L{"3", "4"},
       QStringLiteral("3/4"), QStringLiteral("5/8")},
      {"complex", [] { return new TKelComplexEdit; }, QStringLiteral("(1.0000, 2.0000)"),
       L{"3", "4"}, QStringLiteral("(3.0000, 4.0000)"), QStringLiteral("(5.0000, 6.0000)")},
  };
}

// Four passes: model into editors, typed text into the model with its type kept, later model
// values into editors, and an invalid QVariant as null in both directions.
TEST(ItemViews, a_data_widget_mapper_keeps_every_column_typed_both_ways_and_null_as_null) {
  test::FixedToday today;
  test::EnglishSettings english;
  TRecordingMessageHandler messages;
  NoQtWarnings noWarnings;
  const std::vector<Column> row = Row();
  QStandardItemModel model(1, int(row.size()));
  QWidget form;
  auto *layout = new QVBoxLayout(&form);
  QDataWidgetMapper mapper;
  mapper.setModel(&model);
  // The delegate carries values between the model and each editor's value property.
  mapper.setItemDelegate(new TKelItemDelegate(&mapper));
  std::vector<QWidget *> editors;
  for (int c = 0; c < int(row.size()); ++c) {
    model.setData(model.index(0, c), row[c].Start);
    editors.push_back(row[c].Make());
    layout->addWidget(editors.back());
    mapper.addMapping(editors.back(), c);
  }
  // Moving the focus to this line edit leaves the editor, which is what commits the typed value.
  auto *elsewhere = new QLineEdit;
  layout->addWidget(elsewhere);
  mapper.toFirst();
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

  for (int c = 0; c < int(row.size()); ++c)
    EXPECT_EQ(editors[c]->property("value"), row[c].Start) << row[c].Name;

  for (int c = 0; c < int(row.size()); ++c) {
    editors[c]->setFocus(Qt::TabFocusReason);
    for (qsizetype part = 0; part < row[c].Typed.size(); ++part) {
      if (part > 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      Retype(row[c].Typed[part]);
    }
    elsewhere->setFocus(Qt::TabFocusReason);
    // Running queued events lets the mapper's commit on focus loss reach the model before it is
    // read.
    QTest::qWait(0);
    const QVariant held = model.data(model.index(0, c));
    EXPECT_EQ(held, row[c].Typed_) << row[c].Name;
    // The type must match Start as well as the value: an int column must hold a qlonglong, not a
    // double or int.
    EXPECT_EQ(held.metaType(), row[c].Start.metaType()) << row[c].Name;
  }
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();

  for (int c = 0; c < int(row.size()); ++c) {
    model.setData(model.index(0, c), row[c].Later);
    EXPECT_EQ(editors[c]->property("value"), row[c].Later) << row[c].Name;
  }

  for (int c = 0; c < int(row.size()); ++c) {
    // An invalid QVariant makes each editor's value invalid. submit then writes those nulls back,
    // and the model must hold invalid values.
    model.setData(model.index(0, c), QVariant());
    EXPECT_FALSE(editors[c]->property("value").isValid()) << row[c].Name;
  }
  mapper.submit();
  for (int c = 0; c < int(row.size()); ++c)
    EXPECT_FALSE(model.data(model.index(0, c)).isValid()) << row[c].Name;
}

// The fixed-today and English settings are base classes, so they are in force before the model and
// view members are built.
struct TableForm : test::FixedToday, test::EnglishSettings {
  TableForm() : Model(1, 3) {
    Model.setData(Model.index(0, 0), 2.5);
    Model.setData(Model.index(0, 1), QDate(2011, 6, 15));
    Model.setData(Model.index(0, 2), 3);
    View.setModel(&Model);
    View.setItemDelegate(new TKelItemDelegate(&View));
    View.resize(400, 200);
    View.show();
    View.activateWindow();
    Active = QTest::qWaitForWindowActive(&View);
  }
  // Opens the cell's editor; the part with the focus.
  QWidget *Edit(int Column) {
    const QModelIndex index = Model.index(0, Column);
    View.setCurrentIndex(index);
    View.edit(index);
    return QApplication::focusWidget();
  }
  bool Editing(int Column) const { return View.indexWidget(Model.index(0, Column)) != nullptr; }
  QVariant At(int Column) const { return Model.data(Model.index(0, Column)); }

  QStandardItemModel Model;
  QTableView View;
  bool Active = false;
};

TEST(ItemViews, a_table_commits_on_Enter_keeps_a_failed_entry_open_and_reverts_on_Escape) {
  NoQtWarnings noWarnings;
  TRecordingMessageHandler messages;
  TableForm f;
  ASSERT_TRUE(f.Active);

  ASSERT_TRUE(f.Edit(0));
  Retype(QStringLiteral("7.5"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(f.At(0), QVariant(7.5));
  EXPECT_FALSE(f.Editing(0));

  QWidget *date = f.Edit(1);
  ASSERT_TRUE(qobject_cast<TKelDateEdit *>(date));
  // 31 February is no date. Return fails with one message, the editor stays open with the text as
  // typed, and the model keeps its date.
  Retype(QStringLiteral("31/02/2011"));
  QTest::keyClick(date, Qt::Key_Return);
  QTest::qWait(0);
  EXPECT_TRUE(f.Editing(1));
  EXPECT_EQ(static_cast<TKelDateEdit *>(date)->text(), QStringLiteral("31/02/2011"));
  EXPECT_EQ(messages.Texts().size(), 1);
  EXPECT_EQ(f.At(1), QVariant(QDate(2011, 6, 15)));
  // Escape closes the failed editor without writing and without a second message.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(f.Editing(1));
  EXPECT_EQ(f.At(1), QVariant(QDate(2011, 6, 15)));
  EXPECT_EQ(messages.Texts().size(), 1);

  QWidget *spin = f.Edit(2);
  ASSERT_TRUE(spin);
  // Two Up presses take the spin editor from 3 to 5, and Return commits it.
  QTest::keyClick(spin, Qt::Key_Up);
  QTest::keyClick(spin, Qt::Key_Up);
  QTest::keyClick(spin, Qt::Key_Return);
  EXPECT_EQ(f.At(2), QVariant(5));
  EXPECT_FALSE(f.Editing(2));
}

TEST(ItemViews, the_factory_gives_the_suites_editor_with_its_value_property) {
  // The factory maps double, int and QDate to the suite's classes and names "value" as their
  // property, the name the delegate and mapper read and write.
  const QItemEditorFactory *factory = KelItemEditorFactory();
  QWidget parent;
  struct Case {
    QMetaType Type;
    const char *Class;
  };
  for (const Case &c : {Case{QMetaType::fromType<double>(), "kel::TKelFloatEdit"},
                        Case{QMetaType::fromType<int>(), "kel::TKelIntSpinEdit"},
                        Case{QMetaType::fromType<QDate>(), "kel::TKelDateEdit"}}) {
    QWidget *editor = factory->createEditor(c.Type.id(), &parent);
    ASSERT_TRUE(editor) << c.Class;
    EXPECT_STREQ(editor->metaObject()->className(), c.Class);
    EXPECT_EQ(factory->valuePropertyName(c.Type.id()), QByteArray("value"));
  }
}

} // namespace
} // namespace kel
