#include "editors/KelQalItemDelegate.h"

#include "editors/KelQalDateTimeEdit.h"
#include "editors/KelQalDateTimeEditPanel.h"
#include "editors/KelQalEdit.h"
#include "editors/KelQalEditorClasses.h"
#include "editors/KelQalEntry.h"
#include "editors/KelQalNumEdit.h"
#include "editors/KelQalSpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace kel {

namespace {

// Marks the top widget of an editor the delegate made, so that an event of one of
// its parts finds it.
constexpr char EditorMark[] = "kelItemEditor";

template <typename Editor> void Register(QItemEditorFactory &Factory, QMetaType Type) {
  Factory.registerEditor(Type.id(), new QStandardItemEditorCreator<Editor>());
}

} // namespace

const QItemEditorFactory *KelItemEditorFactory() {
  static QItemEditorFactory *const factory = [] {
    auto *made = new QItemEditorFactory;
    Register<TKelFloatEdit>(*made, QMetaType::fromType<double>());
    Register<TKelIntEdit>(*made, QMetaType::fromType<qlonglong>());
    Register<TKelIntSpinEdit>(*made, QMetaType::fromType<int>());
    Register<TKelDateEdit>(*made, QMetaType::fromType<QDate>());
    Register<TKelTimeEdit>(*made, QMetaType::fromType<QTime>());
    Register<TKelDateTimeEdit>(*made, QMetaType::fromType<QDateTime>());
    Register<TKelQalEdit>(*made, QMetaType::fromType<QString>());
    return made;
  }();
  return factory;
}

TKelItemDelegate::TKelItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {
  setItemEditorFactory(const_cast<QItemEditorFactory *>(KelItemEditorFactory()));
}

QWidget *TKelItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const {
  QWidget *editor = nullptr;
  const QString named = index.data(KelEditorClassRole).toString();
  if (const TKelEditorClass *kind =
          named.isEmpty() ? nullptr : KelEditorClassNamed(named.toLatin1()))
    editor = kind->Create(parent);
  else
    editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (!editor) return nullptr;
  // The view gives the focus to the editor itself: an editor of parts hands it to
  // its first part.
  if (!qobject_cast<TKelCustomEdit *>(editor))
    if (auto *part = editor->findChild<TKelCustomEdit *>()) editor->setFocusProxy(part);
  const_cast<TKelItemDelegate *>(this)->Adopt(editor);
  return editor;
}

// The view, or a QDataWidgetMapper, filters the editor's own events only: the keys
// and the focus of an editor of parts go to a part.
void TKelItemDelegate::Adopt(QWidget *Editor) {
  Editor->setProperty(EditorMark, true);
  for (QWidget *part : Editor->findChildren<QWidget *>())
    part->installEventFilter(this);
}

void TKelItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
  const QMetaProperty user = editor->metaObject()->userProperty();
  // Qt's own would make a null value the type's zero.
  if (user.isValid())
    user.write(editor, index.data(Qt::EditRole));
  else
    QStyledItemDelegate::setEditorData(editor, index);
}

void TKelItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const {
  const QMetaProperty user = editor->metaObject()->userProperty();
  if (user.isValid())
    model->setData(index, user.read(editor), Qt::EditRole);
  else
    QStyledItemDelegate::setModelData(editor, model, index);
}

QString TKelItemDelegate::displayText(const QVariant &value, const QLocale &locale) const {
  if (value.metaType() == QMetaType::fromType<double>())
    return locale.toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
  return QStyledItemDelegate::displayText(value, locale);
}

QWidget *TKelItemDelegate::EditorOf(QObject *Watched) const {
  for (QObject *o = Watched; o; o = o->parent())
    if (o->isWidgetType() && o->property(EditorMark).toBool()) return static_cast<QWidget *>(o);
  return nullptr;
}

bool TKelItemDelegate::Submit(QWidget *Editor, EndEditHint Hint) {
  auto *entry = dynamic_cast<TKelEntry *>(Editor);
  if (entry && !entry->EndEntry()) return false;
  Q_EMIT commitData(Editor);
  Q_EMIT closeEditor(Editor, Hint);
  return true;
}

bool TKelItemDelegate::eventFilter(QObject *watched, QEvent *event) {
  QWidget *editor = EditorOf(watched);
  // A suite editor that a QDataWidgetMapper handed over, seen for the first time.
  if (!editor && dynamic_cast<TKelEntry *>(watched)) {
    editor = static_cast<QWidget *>(watched);
    Adopt(editor);
  }
  if (!editor) return QStyledItemDelegate::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Submit(editor, SubmitModelCache); return true;
    case Qt::Key_Tab: Submit(editor, EditNextItem); return true;
    case Qt::Key_Backtab: Submit(editor, EditPreviousItem); return true;
    case Qt::Key_Escape: Q_EMIT closeEditor(editor, RevertModelCache); return true;
    default: return false;
    }
  }
  if (event->type() == QEvent::FocusOut) {
    // The editor's own leaving runs first and decides; a part taking the focus
    // from another, a menu or a message box is not leaving the editor.
    QTimer::singleShot(0, this, [this, guarded = QPointer<QWidget>(editor)] {
      QWidget *now = QApplication::focusWidget();
      if (!guarded || QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
          (now && (now == guarded || guarded->isAncestorOf(now))))
        return;
      Submit(guarded, NoHint);
    });
    return false;
  }
  return false;
}

} // namespace kel
