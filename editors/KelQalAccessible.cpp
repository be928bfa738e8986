#include "editors/KelQalAccessible.h"

#include "editors/KelQalEditorClasses.h"
#include "editors/KelQalPanel.h"
#include "editors/KelQalSpinEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

namespace kel {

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
    return 1;
  }

private:
  TKelCustomSpinEdit *Spin() const { return static_cast<TKelCustomSpinEdit *>(widget()); }
  QVariant Bound(bool Upper) const {
    if (const auto *real = qobject_cast<const TKelFloatSpinEdit *>(Spin()))
      return double(Upper ? real->Max() : real->Min());
    // The whole-number spin edits publish theirs ("Max", "Min"); the month and day
    // spin edits count from 1.
    const QVariant bound = Spin()->property(Upper ? "Max" : "Min");
    if (bound.isValid()) return bound;
    return QVariant();
  }
};

// Qt asks the factory about every class of a widget's ancestry each time it makes
// an interface, and a line editor makes several while it is built, so the classes
// with an interface of ours are found by one hash lookup, not by a walk of the
// table. The text and list editors keep Qt's own interfaces and are left out.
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
  if (!editor) return nullptr;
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
  case ekList: return nullptr; // Qt's own line edit and combo box interfaces (not in the hash)
  }
  return nullptr;
}

} // namespace

void EnsureKelAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&EditorFactory);
    return true;
  }();
  (void)installed;
}

} // namespace kel
