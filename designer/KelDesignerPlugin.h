#pragma once
// The suite's editors in Qt Designer: one custom widget per entry of the editor
// table (editors/KelQalEditorClasses.h), all in the "Kel Editors" group, each with
// an icon, a tool tip and the header that forms include.

#include "editors/KelQalEditorClasses.h"

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace kel {

class TKelDesignerWidget : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
  TKelDesignerWidget(const TKelEditorClass &Editor, QObject *Parent);

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override { return false; }
  QWidget *createWidget(QWidget *Parent) override;
  bool isInitialized() const override { return fInitialized; }
  void initialize(QDesignerFormEditorInterface *) override { fInitialized = true; }
  QString domXml() const override;

private:
  const TKelEditorClass &fEditor;
  bool fInitialized = false;
};

class TKelDesignerWidgets : public QObject, public QDesignerCustomWidgetCollectionInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
  Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
  explicit TKelDesignerWidgets(QObject *Parent = nullptr);
  QList<QDesignerCustomWidgetInterface *> customWidgets() const override { return fWidgets; }

private:
  QList<QDesignerCustomWidgetInterface *> fWidgets;
};

} // namespace kel
