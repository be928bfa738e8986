// What an editor is the moment its constructor returns: the text of its value in
// its final form, and for each of its widgets at most one accessibility interface,
// made for the finished class and not for a base that was still being built.

#include "editors/KelQalEditorClasses.h"
#include "editors/KelQalStartEdit.h"

#include "tests/support/KelTestSupport.h"

#include <QAccessible>
#include <QLineEdit>
#include <map>

using namespace kel;
using kel::test::FormatSettingsFixture;

namespace {

// The class names Qt asks the accessibility factories about, for each object. Qt
// builds an interface by a walk from the object's class at that moment up through
// its bases, asking every factory about each name until one answers; this one
// answers nothing and only takes note.
std::map<const QObject *, QStringList> *AskedNames = nullptr;

QAccessibleInterface *NoteAskedName(const QString &ClassName, QObject *Object) {
  if (AskedNames) (*AskedNames)[Object] << ClassName;
  return nullptr;
}

// Asked first of all factories while it lives: Qt asks the one installed last first,
// and the editors' own went in as the application started.
class TAskedNames {
public:
  TAskedNames() {
    QAccessible::installFactory(&NoteAskedName);
    AskedNames = &fNames;
  }
  ~TAskedNames() {
    AskedNames = nullptr;
    QAccessible::removeFactory(&NoteAskedName);
  }
  QStringList Of(const QObject *Object) const {
    const auto found = fNames.find(Object);
    return found == fNames.end() ? QStringList() : found->second;
  }
  void Clear() { fNames.clear(); }

private:
  std::map<const QObject *, QStringList> fNames;
};

QList<QWidget *> WidgetsOf(QWidget *Editor) {
  QList<QWidget *> widgets{Editor};
  widgets << Editor->findChildren<QWidget *>();
  return widgets;
}

QList<TKelCustomStartEdit *> LineEditorsOf(QWidget *Editor) {
  if (auto *line = qobject_cast<TKelCustomStartEdit *>(Editor)) return {line};
  return Editor->findChildren<TKelCustomStartEdit *>();
}

class EditorCreation : public FormatSettingsFixture {};

} // namespace

TEST_F(EditorCreation, each_widget_of_an_editor_has_one_interface_made_for_its_finished_class) {
  TAskedNames asked;
  QWidget window;
  for (const TKelEditorClass &c : KelEditorClasses()) {
    SCOPED_TRACE(c.Meta->className());
    asked.Clear();
    QWidget *editor = c.Create(&window);
    const QList<QWidget *> widgets = WidgetsOf(editor);
    // What a screen reader does first: it asks for every widget's interface, which
    // must be the one already made, if any was.
    for (QWidget *w : widgets)
      ASSERT_NE(QAccessible::queryAccessibleInterface(w), nullptr);
    for (QWidget *w : widgets) {
      const QString finished = QString::fromLatin1(w->metaObject()->className());
      SCOPED_TRACE(finished.toStdString());
      const QStringList names = asked.Of(w);
      ASSERT_FALSE(names.isEmpty());
      EXPECT_EQ(names.first(), finished) << names.join(u' ').toStdString();
      EXPECT_EQ(names.count(finished), 1) << names.join(u' ').toStdString();
    }
    delete editor;
  }
}

TEST_F(EditorCreation, each_line_editor_and_part_shows_its_value_in_its_final_form_once_made) {
  // The texts that do not depend on the day, the hour or the system's currency.
  const std::map<QString, QStringList> fixed = {
      {QStringLiteral("kel::TKelQalEdit"), {QString()}},
      {QStringLiteral("kel::TKelSuperEdit"), {QString()}},
      {QStringLiteral("kel::TKelPosEdit"), {QStringLiteral("0")}},
      {QStringLiteral("kel::TKelIntEdit"), {QStringLiteral("0")}},
      {QStringLiteral("kel::TKelPosFloatEdit"), {QStringLiteral("0.0000")}},
      {QStringLiteral("kel::TKelFloatEdit"), {QStringLiteral("0.0000")}},
      {QStringLiteral("kel::TKelPercentEdit"), {QStringLiteral("0.00")}},
      {QStringLiteral("kel::TKelIPEdit"), {QStringLiteral("0.0.0.0")}},
      {QStringLiteral("kel::TKelHexEdit"), {QStringLiteral("00000000")}},
      {QStringLiteral("kel::TKelFractionEdit"), {QStringLiteral("0"), QStringLiteral("1")}},
      {QStringLiteral("kel::TKelComplexEdit"),
       {QStringLiteral("0.0000"), QStringLiteral("0.0000")}},
  };
  QWidget window;
  for (const TKelEditorClass &c : KelEditorClasses()) {
    if (c.Kind != ekText && c.Kind != ekComposite) continue;
    const QString name = QString::fromLatin1(c.Meta->className());
    SCOPED_TRACE(name.toStdString());
    QWidget *editor = c.Create(&window);
    const QList<TKelCustomStartEdit *> lines = LineEditorsOf(editor);
    ASSERT_FALSE(lines.isEmpty());
    QStringList shown;
    for (TKelCustomStartEdit *line : lines) shown << line->QLineEdit::text();
    if (const auto f = fixed.find(name); f != fixed.end()) {
      EXPECT_EQ(shown, f->second);
    }
    for (int i = 0; i < lines.size(); ++i) {
      // Shown again, the value reads the same: what was on show was no base
      // class's text nor a first text replaced later.
      lines[i]->Display();
      EXPECT_EQ(lines[i]->QLineEdit::text(), shown[i]) << i;
      if (!fixed.count(name)) {
        EXPECT_FALSE(shown[i].isEmpty()) << i;
      }
    }
    delete editor;
  }
}
