#pragma once
// The suite's editors in Qt's item views.
//
//   TKelItemDelegate   edits a cell with the editor for its value's type, or with
//                      the class a program names in KelEditorClassRole; loads and
//                      commits through the editor's USER property "value" (null is
//                      an invalid QVariant both ways); Enter and Tab end the entry
//                      and commit only when it passed, else the editor stays open
//                      with the typed text and the editor's one message; Escape
//                      reverts.
//   KelItemEditorFactory  the same editors for QItemEditorFactory, for programs
//                      that use a plain QStyledItemDelegate.
//
//   auto *delegate = new kel::TKelItemDelegate(view);
//   view->setItemDelegate(delegate);
//   model->setData(index, "kel::TKelCurrEdit", kel::KelEditorClassRole);

#include "editors/KelEditorsExport.h"
#include <QItemEditorFactory>
#include <QStyledItemDelegate>

namespace kel {

/// A cell's editor class by name ("kel::TKelCurrEdit", as KelEditorClasses() names
/// them), in place of the one its value's type gives.
inline constexpr int KelEditorClassRole = Qt::UserRole + 0x4b45;

/// The suite's editors by value type: double, qlonglong (TKelIntEdit), int (an
/// integer spin edit), QDate, QTime, QDateTime and QString (TKelQalEdit); other
/// types get Qt's own. Made once; Qt's default factory is left as it is.
KEL_EDITORS_EXPORT const QItemEditorFactory *KelItemEditorFactory();

/// An item delegate that edits a model's cells with the suite's editors, by the value's type or by
/// KelEditorClassRole: it loads and commits through the value property, and ends the editor's entry
/// before it commits, so an entry that fails keeps the editor open. Nothing of it raises.
class KEL_EDITORS_EXPORT TKelItemDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit TKelItemDelegate(QObject *parent = nullptr);

  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const override;
  void setEditorData(QWidget *editor, const QModelIndex &index) const override;
  void setModelData(QWidget *editor, QAbstractItemModel *model,
                    const QModelIndex &index) const override;
  /// A double with every digit it has: Qt's six significant digits would show
  /// 15300.75 as 15300.8.
  QString displayText(const QVariant &value, const QLocale &locale) const override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  /// The editor Watched belongs to (it or one of its parts), or nullptr.
  QWidget *EditorOf(QObject *Watched) const;
  void Adopt(QWidget *Editor);
  /// Ends the editor's entry; true when it passed, and then commits and closes.
  bool Submit(QWidget *Editor, EndEditHint Hint);
};

} // namespace kel
