#pragma once
// Every editor class of the suite, once. The Qt Designer plugin, the
// accessibility factory (installed by this unit as the application starts) and
// the tests that go over every editor all read this table, so a new editor class
// is one more entry in KelQalEditorClasses.cpp.

#include "editors/KelEditorsExport.h"
#include <QList>

class QMetaObject;
class QObject;
class QWidget;

namespace kel {

/// What an editor is to someone who cannot see it.
enum TKelEditorKind {
  ekText,      ///< one line of typed text
  ekSpin,      ///< a value stepped up and down
  ekList,      ///< a drop-down list
  ekComposite, ///< one value in several parts, each a control of its own
  ekLine,      ///< a drawn line, no value
};

/// One editor class of the suite as Designer, the delegate and the accessibility factory see it.
struct KEL_EDITORS_EXPORT TKelEditorClass {
  const QMetaObject *Meta; ///< the class; its name is the one forms use ("kel::TKelFloatEdit")
  const char *Header;      ///< its include path ("editors/KelQalNumEdit.h")
  const char *ToolTip;     ///< what it edits, in a few words
  const char *IconText;    ///< drawn on its icon ("1.5")
  TKelEditorKind Kind;
  QWidget *(*Create)(QWidget *Parent);
};

/// In the order a palette lists them.
KEL_EDITORS_EXPORT const QList<TKelEditorClass> &KelEditorClasses();
/// The entry whose class is called ClassName, or nullptr.
KEL_EDITORS_EXPORT const TKelEditorClass *KelEditorClassNamed(const char *ClassName);

} // namespace kel
