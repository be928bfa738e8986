#include "editors/KelQalEditorClasses.h"

#include "editors/KelQalComboBox.h"
#include "editors/KelQalComplexEdit.h"
#include "editors/KelQalCountryComboBox.h"
#include "editors/KelQalCurrComboBox.h"
#include "editors/KelQalCurrEdit.h"
#include "editors/KelQalDateTimeComboBox.h"
#include "editors/KelQalDateTimeEdit.h"
#include "editors/KelQalDateTimeEditNames.h"
#include "editors/KelQalDateTimeEditPanel.h"
#include "editors/KelQalDateTimeSpinEdit.h"
#include "editors/KelQalEdit.h"
#include "editors/KelQalEdit2.h"
#include "editors/KelQalFractionEdit.h"
#include "editors/KelQalLine.h"
#include "editors/KelQalNumEdit.h"
#include "editors/KelQalSpinEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QValidator>
#include <QCoreApplication>
#include <QHash>
#include <QtMath>
#include <cstring>

namespace kel {

namespace {

template <typename Editor>
TKelEditorClass Entry(const char *Header, const char *ToolTip, const char *IconText,
                      TKelEditorKind Kind) {
  return {&Editor::staticMetaObject, Header, ToolTip, IconText, Kind,
          [](QWidget *Parent) -> QWidget * { return new Editor(Parent); }};
}

} // namespace

const QList<TKelEditorClass> &KelEditorClasses() {
  static const QList<TKelEditorClass> classes = {
      Entry<TKelQalEdit>("editors/KelQalEdit.h", "Text, trimmed and in proper case if asked",
                         "abc", ekText),
      Entry<TKelSuperEdit>("editors/KelQalEdit2.h", "Text with number formatting on request",
                           "Ab1", ekText),
      Entry<TKelPosEdit>("editors/KelQalNumEdit.h", "Whole numbers from 0", "123", ekText),
      Entry<TKelIntEdit>("editors/KelQalNumEdit.h", "Whole numbers", "-12", ekText),
      Entry<TKelPosFloatEdit>("editors/KelQalNumEdit.h", "Decimal numbers from 0", "1.5",
                              ekText),
      Entry<TKelFloatEdit>("editors/KelQalNumEdit.h", "Decimal numbers", "-1.5", ekText),
      Entry<TKelPercentEdit>("editors/KelQalNumEdit.h", "Percentages", "%", ekText),
      Entry<TKelSciFloatEdit>("editors/KelQalNumEdit.h", "Numbers in scientific notation",
                              "E+3", ekText),
      Entry<TKelIPEdit>("editors/KelQalNumEdit.h", "IPv4 addresses", "IP", ekText),
      Entry<TKelHexEdit>("editors/KelQalNumEdit.h", "Hexadecimal numbers", "0x", ekText),
      Entry<TKelCurrEdit>("editors/KelQalCurrEdit.h", "Money in hundredths", "$", ekText),
      Entry<TKelLongCurrEdit>("editors/KelQalCurrEdit.h", "Money in millionths", "$$", ekText),
      Entry<TKelCurrencyEdit>("editors/KelQalCurrEdit.h", "Money in ten-thousandths", "$4",
                              ekText),
      Entry<TKelYearEdit>("editors/KelQalDateTimeEdit.h", "Years", "yyyy", ekText),
      Entry<TKelDateEdit>("editors/KelQalDateTimeEdit.h", "Dates", "d/m/y", ekText),
      Entry<TKelTimeEdit>("editors/KelQalDateTimeEdit.h", "Times of day", "h:mm", ekText),
      Entry<TKelMonthEdit>("editors/KelQalDateTimeEditNames.h", "Months, by number or name",
                           "Mar", ekText),
      Entry<TKelDOWEdit>("editors/KelQalDateTimeEditNames.h",
                         "Days of the week, by number or name", "Tue", ekText),
      Entry<TKelFractEdit>("editors/KelQalFractionEdit.h", "Mixed fractions on one line",
                           "1 ½", ekText),
      Entry<TKelFractionEdit>("editors/KelQalFractionEdit.h",
                              "A fraction: numerator over denominator", "a/b", ekComposite),
      Entry<TKelComplexEdit>("editors/KelQalComplexEdit.h", "Complex numbers as a pair",
                             "(x,y)", ekComposite),
      Entry<TKelDateTimeEdit>("editors/KelQalDateTimeEditPanel.h", "A date and a time of day",
                              "d h:m", ekComposite),
      Entry<TKelIntSpinEdit>("editors/KelQalSpinEdit.h", "Whole numbers, stepped", "±1", ekSpin),
      Entry<TKelPosSpinEdit>("editors/KelQalSpinEdit.h", "Whole numbers from 0, stepped", "+1",
                             ekSpin),
      Entry<TKelFloatSpinEdit>("editors/KelQalSpinEdit.h", "Decimal numbers, stepped", "±.1",
                               ekSpin),
      Entry<TKelYearSpinEdit>("editors/KelQalDateTimeSpinEdit.h", "Years, stepped", "±y", ekSpin),
      Entry<TKelMonthSpinEdit>("editors/KelQalDateTimeSpinEdit.h", "Months, stepped", "±m",
                               ekSpin),
      Entry<TKelDOWSpinEdit>("editors/KelQalDateTimeSpinEdit.h", "Days of the week, stepped",
                             "±d", ekSpin),
      Entry<TKelEMUComboBox>("editors/KelQalCurrComboBox.h", "The twelve EMU currencies", "€",
                             ekList),
      Entry<TKelMonthComboBox>("editors/KelQalDateTimeComboBox.h", "The twelve months", "Jan",
                               ekList),
      Entry<TKelDOWComboBox>("editors/KelQalDateTimeComboBox.h", "The days of the week", "Mon",
                             ekList),
      Entry<TKelTZComboBox>("editors/KelQalDateTimeComboBox.h", "The system's time zones",
                            "UTC", ekList),
      Entry<TKelCountryComboBox>("editors/KelQalCountryComboBox.h",
                                 "Countries from the country list", "CH", ekList),
      Entry<TKelLookUpComboBox>("editors/KelQalComboBox.h", "A list of items of your own",
                                "≡", ekList),
      Entry<TKelHLine>("editors/KelQalLine.h", "A horizontal line", "—", ekLine),
  };
  return classes;
}

const TKelEditorClass *KelEditorClassNamed(const char *ClassName) {
  for (const TKelEditorClass &c : KelEditorClasses())
    if (std::strcmp(c.Meta->className(), ClassName) == 0) return &c;
  return nullptr;
}

// ---- Accessibility ----------------------------------------------------------------
//
// What the editors tell assistive technology (screen readers). Lists are what Qt
// already describes well: a combo box whose value is the shown text. Line editors
// tell what Qt's line edit tells (editable text, the shown text as the value,
// which for a null editor is its null text) through an interface of ours, made
// cheaply (see TKelLineAccessible). The composites and the line get interfaces
// of their own too: a composite is a group (a spin editor a spin box) whose value
// is its text, or its null text while it is null, with its parts as children in
// the order Tab walks them; the line is a separator. The factory lives here, beside the one list of the classes it
// describes, so that no editor base needs to know its descendants.

namespace {

class TKelPanelAccessible : public QAccessibleWidget {
public:
  TKelPanelAccessible(TKelCustomBtnPanel *Panel, QAccessible::Role Role)
      : QAccessibleWidget(Panel, Role) {}

  QString text(QAccessible::Text Kind) const override {
    if (Kind != QAccessible::Value) return QAccessibleWidget::text(Kind);
    const auto *parts = qobject_cast<const TKelPartsPanel *>(Panel());
    if (parts && IsNull()) return parts->BlankWhenNull() ? QString() : parts->NullStr();
    return Panel()->Text();
  }
  int childCount() const override { return int(Parts().size()); }
  QAccessibleInterface *child(int Index) const override {
    const QList<QWidget *> parts = Parts();
    if (Index < 0 || Index >= parts.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(parts.at(Index));
  }
  int indexOfChild(const QAccessibleInterface *Child) const override {
    if (!Child || !Child->object() || !Child->object()->isWidgetType()) return -1;
    return int(Parts().indexOf(static_cast<QWidget *>(Child->object())));
  }

private:
  // The composites that have a null state keep it apart.
  bool IsNull() const {
    if (const auto *twoPart = qobject_cast<const TKelTwoPartPanel *>(Panel()))
      return twoPart->Null();
    if (const auto *spin = qobject_cast<const TKelCustomSpinEdit *>(Panel())) return spin->Null();
    return false;
  }
  const TKelCustomBtnPanel *Panel() const {
    return static_cast<const TKelCustomBtnPanel *>(widget());
  }
  // The controls inside that take the focus, in the order of the focus chain, which
  // is the order Tab walks them. A read-only part is out of the tab order but
  // still a part; labels and lines are decoration.
  QList<QWidget *> Parts() const {
    QList<QWidget *> parts;
    const QWidget *panel = widget();
    for (QWidget *w = panel->nextInFocusChain(); w && w != panel && panel->isAncestorOf(w);
         w = w->nextInFocusChain())
      if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy() && !w->isHidden())
        parts << w;
    return parts;
  }
};

// A line editor tells what Qt's own line edit tells: editable text whose value is
// the shown text (masked in a password mode), with the text and editing interfaces
// a screen reader reads and types through. It is made at the first of the editor's
// own classes Qt asks about: Qt otherwise asks every factory about each class of
// the editor's ancestry down to QLineEdit, and does so while the editor is built
// (its first text announces itself), which cost as much as the rest of making it.
class TKelLineAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
  explicit TKelLineAccessible(QLineEdit *Line)
      : QAccessibleWidget(Line, QAccessible::EditableText) {}

  void *interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
    if (Type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(Type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Line()->isReadOnly())
      state.readOnly = true;
    else
      state.editable = true;
    if (Line()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
    state.selectableText = true;
    return state;
  }

  QString text(QAccessible::Text Kind) const override {
    QString text;
    if (Kind == QAccessible::Value && Line()->echoMode() != QLineEdit::NoEcho)
      text = Line()->echoMode() == QLineEdit::Normal ? Line()->text()
                                                     : QString(Line()->text().size(), u'*');
    if (text.isEmpty()) text = QAccessibleWidget::text(Kind);
    if (text.isEmpty() && Kind == QAccessible::Description) text = Line()->placeholderText();
    return text;
  }

  // A screen reader sets the value as a program would, within the line's validator.
  void setText(QAccessible::Text Kind, const QString &Text) override {
    if (Kind != QAccessible::Value) {
      QAccessibleWidget::setText(Kind, Text);
      return;
    }
    if (Line()->isReadOnly()) return;
    QString text = Text;
    int pos = 0;
    if (const QValidator *v = Line()->validator();
        v && v->validate(text, pos) != QValidator::Acceptable)
      return;
    Line()->setText(text);
  }

  // ---- Text
  void selection(int Index, int *Start, int *End) const override {
    *Start = *End = 0;
    if (Index != 0 || !Line()->hasSelectedText()) return;
    *Start = Line()->selectionStart();
    *End = Line()->selectionEnd();
  }
  int selectionCount() const override { return Line()->hasSelectedText() ? 1 : 0; }
  void addSelection(int Start, int End) override { setSelection(0, Start, End); }
  void removeSelection(int Index) override {
    if (Index == 0) Line()->deselect();
  }
  void setSelection(int Index, int Start, int End) override {
    if (Index == 0) Line()->setSelection(Start, End - Start);
  }
  int cursorPosition() const override { return Line()->cursorPosition(); }
  void setCursorPosition(int Position) override { Line()->setCursorPosition(Position); }
  QString text(int Start, int End) const override {
    if (Start > End || Line()->echoMode() != QLineEdit::Normal) return {};
    return Line()->text().mid(Start, End - Start);
  }
  QString textBeforeOffset(int Offset, QAccessible::TextBoundaryType Boundary, int *Start,
                           int *End) const override {
    if (Masked(Start, End)) return {};
    return QAccessibleTextInterface::textBeforeOffset(Placed(Offset), Boundary, Start, End);
  }
  QString textAfterOffset(int Offset, QAccessible::TextBoundaryType Boundary, int *Start,
                          int *End) const override {
    if (Masked(Start, End)) return {};
    return QAccessibleTextInterface::textAfterOffset(Placed(Offset), Boundary, Start, End);
  }
  QString textAtOffset(int Offset, QAccessible::TextBoundaryType Boundary, int *Start,
                       int *End) const override {
    if (Masked(Start, End)) return {};
    return QAccessibleTextInterface::textAtOffset(Placed(Offset), Boundary, Start, End);
  }
  int characterCount() const override { return int(Line()->text().size()); }

  // Where a character stands on the line, on the screen. Qt's line edit keeps its
  // scroll offset and alignment to itself; the cursor's rectangle, centred on the
  // cursor, gives them away: the cursor stands where the shown text before it ends.
  QRect characterRect(int Offset) const override {
    const QString shown = Line()->displayText();
    if (Offset < 0 || Offset >= shown.size()) return {};
    const QFontMetricsF metrics(Line()->font());
    const qreal width = metrics.horizontalAdvance(shown.mid(Offset, 1));
    if (width <= 0) return {};
    const QRect cursor = Line()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const qreal x = cursor.center().x() + metrics.horizontalAdvance(shown.left(Offset)) -
                    metrics.horizontalAdvance(shown.left(Line()->cursorPosition()));
    const QRect place(qRound(x), cursor.y(), qCeil(width), qCeil(metrics.height()));
    return {Line()->mapToGlobal(place.topLeft()), place.size()};
  }
  int offsetAtPoint(const QPoint &Point) const override {
    return Line()->cursorPositionAt(Line()->mapFromGlobal(Point));
  }
  void scrollToSubstring(int Start, int End) override {
    Line()->setCursorPosition(End);
    Line()->setCursorPosition(Start);
  }
  QString attributes(int Offset, int *Start, int *End) const override {
    *Start = *End = Offset;
    return {};
  }

  // ---- Editing, which a read-only line refuses
  void deleteText(int Start, int End) override {
    Edit([&](QString &text) { text.remove(Start, End - Start); });
  }
  void insertText(int Offset, const QString &Text) override {
    Edit([&](QString &text) { text.insert(Offset, Text); });
  }
  void replaceText(int Start, int End, const QString &Text) override {
    Edit([&](QString &text) { text.replace(Start, End - Start, Text); });
  }

private:
  QLineEdit *Line() const { return static_cast<QLineEdit *>(widget()); }

  // Nothing of a masked text is told.
  bool Masked(int *Start, int *End) const {
    if (Line()->echoMode() == QLineEdit::Normal) return false;
    *Start = *End = -1;
    return true;
  }
  // -2 stands for the cursor.
  int Placed(int Offset) const { return Offset == -2 ? cursorPosition() : Offset; }

  template <typename Change> void Edit(Change change) {
    if (Line()->isReadOnly()) return;
    QString text = Line()->text();
    change(text);
    Line()->setText(text);
  }
};

// A spin edit tells its number as QSpinBox does: the value within the bounds, the
// bounds and the step, and a screen reader may set it.
class TKelSpinAccessible : public TKelPanelAccessible, public QAccessibleValueInterface {
public:
  explicit TKelSpinAccessible(TKelCustomSpinEdit *Spin)
      : TKelPanelAccessible(Spin, QAccessible::SpinBox) {}

  void *interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface *>(this);
    return TKelPanelAccessible::interface_cast(Type);
  }
  QVariant currentValue() const override { return Spin()->value(); }
  void setCurrentValue(const QVariant &Value) override { Spin()->setValue(Value); }
  QVariant maximumValue() const override { return Bound(true); }
  QVariant minimumValue() const override { return Bound(false); }
  QVariant minimumStepSize() const override {
    if (const auto *whole = qobject_cast<const TKelWholeSpinEdit *>(Spin())) return whole->Step();
    if (const auto *real = qobject_cast<const TKelFloatSpinEdit *>(Spin()))
      return double(real->Step());
    if (const auto *named = qobject_cast<const TKelNameSpinEdit *>(Spin())) return named->Step();
    return 1;
  }

private:
  TKelCustomSpinEdit *Spin() const { return static_cast<TKelCustomSpinEdit *>(widget()); }
  QVariant Bound(bool Upper) const {
    if (const auto *real = qobject_cast<const TKelFloatSpinEdit *>(Spin()))
      return double(Upper ? real->Max() : real->Min());
    // The month and weekday spin edits count from 1 to their number of names; the
    // whole-number ones publish theirs ("Max", "Min").
    if (const auto *named = qobject_cast<const TKelNameSpinEdit *>(Spin()))
      return Upper ? named->Count() : 1;
    return Spin()->property(Upper ? "Max" : "Min");
  }
};

// Qt asks the factory about every class of every widget's ancestry until one
// answers, so the composite, spin and line classes are found by one hash lookup,
// not by a walk of the table. The line editors are known by their base instead
// (their parts and a program's subclasses are not in the table), and the lists
// keep Qt's interface.
const TKelEditorClass *EditorWithOwnInterface(const QString &ClassName) {
  static const QHash<QString, const TKelEditorClass *> classes = [] {
    QHash<QString, const TKelEditorClass *> named;
    for (const TKelEditorClass &c : KelEditorClasses())
      if (c.Kind != ekText && c.Kind != ekList)
        named.insert(QString::fromLatin1(c.Meta->className()), &c);
    return named;
  }();
  return classes.value(ClassName);
}

QAccessibleInterface *EditorFactory(const QString &ClassName, QObject *Object) {
  if (!Object || !Object->isWidgetType()) return nullptr;
  const TKelEditorClass *editor = EditorWithOwnInterface(ClassName);
  if (!editor) {
    // A line editor of ours, named by its first class of ours: a program's own
    // subclass is offered to the program's factories first. The lists keep Qt's
    // combo box interface.
    if (!ClassName.startsWith(u"kel::")) return nullptr;
    auto *line = qobject_cast<TKelCustomStartEdit *>(Object);
    return line ? new TKelLineAccessible(line) : nullptr;
  }
  switch (editor->Kind) {
  case ekSpin:
    if (auto *spin = qobject_cast<TKelCustomSpinEdit *>(Object))
      return new TKelSpinAccessible(spin);
    [[fallthrough]];
  case ekComposite:
    if (auto *panel = qobject_cast<TKelCustomBtnPanel *>(Object))
      return new TKelPanelAccessible(
          panel, editor->Kind == ekSpin ? QAccessible::SpinBox : QAccessible::Grouping);
    return nullptr;
  case ekLine: return new QAccessibleWidget(static_cast<QWidget *>(Object), QAccessible::Separator);
  case ekText:
  case ekList: return nullptr; // not in the hash
  }
  return nullptr;
}

// Qt runs it with every application object a process makes; the factory goes in
// once.
void InstallEditorFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(&EditorFactory);
    return true;
  }();
  (void)installed;
}

// Installed once, as the application starts. The build links this unit into every
// program that uses the editors (see editors/CMakeLists.txt): a static library
// would otherwise leave it out of a program that never reads the table.
Q_COREAPP_STARTUP_FUNCTION(InstallEditorFactory)

} // namespace

} // namespace kel

extern "C" void KelEditorClassesLinked() {}
