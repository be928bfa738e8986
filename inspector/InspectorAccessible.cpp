/*
 * Exposes the inspector bar, its panels and their rows to Qt accessibility through one factory
 * that builds a separate interface for each of the three kinds. The bar lists its panels first and
 * then its visible child widgets. A panel lists its rows only while it is open, and a row has no
 * children. Parents run row to panel to bar. Every index and count is worked out again from the
 * live state on each call, so they change as panels open and rows hide. The factory must be
 * installed before any interface is queried, and focus moves are announced separately through
 * NotifyInspectorFocus.
 */
#include "inspector/InspectorAccessible_p.h"

#include "inspector/InspectorBar.h"
#include "platform/ui/KelMessages.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>

namespace kel {

namespace {

// Keeps the size and moves the top-left corner to screen coordinates. An empty local rect, such as
// a hidden row or an unknown panel, gives an empty result, which a row's state then reports as
// invisible.
QRect GlobalRect(const TInspectorBar *Bar, const QRect &Local) {
  if (!Bar || Local.isEmpty()) return {};
  return QRect(Bar->mapToGlobal(Local.topLeft()), Local.size());
}

// The visible rows of an open panel; a closed one shows none.
QList<TInspectorItem *> ShownRows(const TInspectorPanel *Panel) {
  QList<TInspectorItem *> rows;
  if (Panel->State() != mpsOpen) return rows;
  // Hidden items are skipped, so a child index counts only visible rows: with items 0 to 3 and
  // item 1 hidden, child 1 is item 2.
  for (int i = 0; i < Panel->ItemCount(); ++i)
    if (Panel->Item(i)->Visible()) rows << Panel->Item(i);
  return rows;
}

class TBarAccessible : public QAccessibleWidget {
public:
  explicit TBarAccessible(TInspectorBar *Bar) : QAccessibleWidget(Bar, QAccessible::Grouping) {}

  // The panels, then the controls inside the bar that show (an editor, the scroll
  // bar).
  int childCount() const override { return Bar()->PanelCount() + int(ShownWidgets().size()); }
  // Indexes below the panel count are panels, and the rest index the shown widgets. For example,
  // with 3 panels and a visible scroll bar there are 4 children, and index 3 is the scroll bar.
  QAccessibleInterface *child(int Index) const override {
    const int panels = Bar()->PanelCount();
    if (Index >= 0 && Index < panels)
      return QAccessible::queryAccessibleInterface(Bar()->Panel(Index));
    const QList<QWidget *> widgets = ShownWidgets();
    Index -= panels;
    if (Index < 0 || Index >= widgets.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(widgets.at(Index));
  }
  int indexOfChild(const QAccessibleInterface *Child) const override {
    QObject *object = Child ? Child->object() : nullptr;
    if (!object) return -1;
    for (int i = 0; i < Bar()->PanelCount(); ++i)
      if (Bar()->Panel(i) == object) return i;
    // Panels are matched first; an object that is neither a panel nor a widget has no index.
    if (!object->isWidgetType()) return -1;
    const int at = int(ShownWidgets().indexOf(static_cast<QWidget *>(object)));
    return at < 0 ? -1 : Bar()->PanelCount() + at;
  }
  QAccessibleInterface *focusChild() const override {
    // During an edit this branch is skipped, and the default lookup is used instead.
    if (Bar()->hasFocus() && !Bar()->IsEditing()) {
      if (TInspectorItem *row = Bar()->SelectedItem())
        return QAccessible::queryAccessibleInterface(row);
      if (TInspectorPanel *caption = Bar()->SelectedCaption())
        return QAccessible::queryAccessibleInterface(caption);
    }
    return QAccessibleWidget::focusChild();
  }

private:
  TInspectorBar *Bar() const { return static_cast<TInspectorBar *>(widget()); }
  // Only direct children that are visible widgets are listed. The list is rebuilt on each call, so
  // it follows the scroll bar showing or hiding and editors coming and going.
  QList<QWidget *> ShownWidgets() const {
    QList<QWidget *> widgets;
    for (QObject *child : Bar()->children())
      if (child->isWidgetType() && static_cast<QWidget *>(child)->isVisible())
        widgets << static_cast<QWidget *>(child);
    return widgets;
  }
};

class TPanelAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
  explicit TPanelAccessible(TInspectorPanel *Panel) : QAccessibleObject(Panel) {}

  // Only the action interface is offered; any other interface type returns null.
  void *interface_cast(QAccessible::InterfaceType Type) override {
    return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
  }
  QAccessible::Role role() const override { return QAccessible::List; }
  QString text(QAccessible::Text Kind) const override {
    return Kind == QAccessible::Name ? Panel()->Caption() : QString();
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    const TInspectorBar *bar = Panel()->InspectorBar();
    s.expandable = true;
    s.expanded = Panel()->State() == mpsOpen;
    s.collapsed = !s.expanded;
    s.focusable = true;
    // A caption counts as focused only while it is the selected caption, the bar holds the
    // keyboard and no edit runs.
    s.focused = bar && bar->hasFocus() && !bar->IsEditing() && bar->SelectedCaption() == Panel();
    return s;
  }
  QRect rect() const override {
    const TInspectorBar *bar = Panel()->InspectorBar();
    return bar ? GlobalRect(bar, bar->PanelCaptionRect(Panel())) : QRect();
  }
  QAccessibleInterface *parent() const override {
    return QAccessible::queryAccessibleInterface(Panel()->InspectorBar());
  }
  int childCount() const override { return int(ShownRows(Panel()).size()); }
  QAccessibleInterface *child(int Index) const override {
    const QList<TInspectorItem *> rows = ShownRows(Panel());
    if (Index < 0 || Index >= rows.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(rows.at(Index));
  }
  int indexOfChild(const QAccessibleInterface *Child) const override {
    if (!Child) return -1;
    const QList<TInspectorItem *> rows = ShownRows(Panel());
    for (int i = 0; i < rows.size(); ++i)
      if (rows.at(i) == Child->object()) return i;
    return -1;
  }

  // Opening and closing, as a click on the caption does.
  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString &Name) override {
    // Any name other than the toggle is ignored. The toggle goes through TogglePanel, which does
    // nothing when a running edit refuses to stop.
    if (Name != toggleAction()) return;
    if (TInspectorBar *bar = Panel()->InspectorBar())
      CallGuarded([&] { bar->TogglePanel(Panel()); }, bar);
  }
  QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
  TInspectorPanel *Panel() const { return static_cast<TInspectorPanel *>(object()); }
};

class TRowAccessible : public QAccessibleObject {
public:
  explicit TRowAccessible(TInspectorItem *Item) : QAccessibleObject(Item) {}

  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QString text(QAccessible::Text Kind) const override {
    switch (Kind) {
    case QAccessible::Name: return Item()->Caption();
    case QAccessible::Value: return Item()->TextValue();
    default: return {};
    }
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    const TInspectorBar *bar = Bar();
    s.selectable = true;
    s.focusable = true;
    s.selected = bar && bar->SelectedItem() == Item();
    // Focus implies selection: a selected row loses focus while an edit runs or while the bar
    // lacks the keyboard.
    s.focused = s.selected && bar->hasFocus() && !bar->IsEditing();
    s.editable = Item()->CanEdit();
    s.readOnly = !s.editable;
    // ItemRect is empty for a hidden row, for one whose panel is closed and for one whose panel
    // belongs to another bar.
    s.invisible = rect().isEmpty();
    return s;
  }
  QRect rect() const override {
    const TInspectorBar *bar = Bar();
    return bar ? GlobalRect(bar, bar->ItemRect(Item())) : QRect();
  }
  QAccessibleInterface *parent() const override {
    return QAccessible::queryAccessibleInterface(Item()->InspectorPanel());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }

private:
  TInspectorItem *Item() const { return static_cast<TInspectorItem *>(object()); }
  const TInspectorBar *Bar() const {
    // A row outside any panel, or a panel without a bar, gives no bar; the row is then neither
    // selected nor focused and has an empty rect.
    const TInspectorPanel *panel = Item()->InspectorPanel();
    return panel ? panel->InspectorBar() : nullptr;
  }
};

// The class name must match exactly, and qobject_cast then confirms the type. Any other class
// gives null, leaving the object to Qt's other factories.
QAccessibleInterface *InspectorFactory(const QString &ClassName, QObject *Object) {
  if (ClassName == QLatin1String(TInspectorBar::staticMetaObject.className()))
    if (auto *bar = qobject_cast<TInspectorBar *>(Object)) return new TBarAccessible(bar);
  if (ClassName == QLatin1String(TInspectorPanel::staticMetaObject.className()))
    if (auto *panel = qobject_cast<TInspectorPanel *>(Object)) return new TPanelAccessible(panel);
  if (ClassName == QLatin1String(TInspectorItem::staticMetaObject.className()))
    if (auto *item = qobject_cast<TInspectorItem *>(Object)) return new TRowAccessible(item);
  return nullptr;
}

} // namespace

void EnsureInspectorAccessibility() {
  // The static local's initialiser runs only once, so the factory is installed a single time
  // however many bars are created.
  static const bool installed = [] {
    QAccessible::installFactory(&InspectorFactory);
    return true;
  }();
  (void)installed;
}

void NotifyInspectorFocus(TInspectorBar *Bar, QObject *Target) {
  // Nothing is sent when no assistive client is active, when either pointer is null, or when the
  // bar lacks the keyboard; selection changes made while the focus is elsewhere go unannounced.
  if (!QAccessible::isActive() || !Bar || !Target || !Bar->hasFocus()) return;
  QAccessibleEvent event(Target, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

} // namespace kel
