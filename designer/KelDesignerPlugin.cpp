/*
 * Makes each entry of the editor table a Qt Designer custom widget. The collection builds one
 * wrapper per entry, and each wrapper answers Designer's questions from the entry it holds by
 * reference, so the table must outlive the plugin. Making a widget is left to the entry's own
 * Create.
 */
#include "designer/KelDesignerPlugin.h"

#include <QFont>
#include <QIcon>
#include <QMetaObject>
#include <QPainter>
#include <QPixmap>

namespace kel {

TKelDesignerWidget::TKelDesignerWidget(const TKelEditorClass &Editor, QObject *Parent)
    : QObject(Parent), fEditor(Editor) {}

QString TKelDesignerWidget::name() const { return QString::fromLatin1(fEditor.Meta->className()); }

QString TKelDesignerWidget::group() const { return QStringLiteral("Kel Editors"); }

QString TKelDesignerWidget::toolTip() const { return QString::fromUtf8(fEditor.ToolTip); }

QString TKelDesignerWidget::whatsThis() const { return toolTip(); }

QString TKelDesignerWidget::includeFile() const { return QString::fromLatin1(fEditor.Header); }

QIcon TKelDesignerWidget::icon() const {
  // A tile with a hint of what the editor takes, in the widget box's size.
  QPixmap tile(32, 32);
  tile.fill(Qt::transparent);
  QPainter p(&tile);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0x4a, 0x5a, 0x7a));
  p.setBrush(QColor(0xe8, 0xee, 0xf8));
  // The half-pixel offset puts the one-pixel pen on whole pixels, so the frame stays sharp; the 31
  // by 23 rectangle fits inside the 32-pixel tile.
  p.drawRoundedRect(QRectF(0.5, 4.5, 31, 23), 3, 3);
  QFont font = p.font();
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(0, 4, 32, 24), Qt::AlignCenter, QString::fromUtf8(fEditor.IconText));
  return QIcon(tile);
}

QWidget *TKelDesignerWidget::createWidget(QWidget *Parent) { return fEditor.Create(Parent); }

QString TKelDesignerWidget::domXml() const {
  // The object name a new editor gets: the class name without namespace and "T",
  // first letter lower case ("kelFloatEdit").
  QString object = name().section(QStringLiteral("::"), -1);
  if (object.startsWith(QLatin1Char('T'))) object.remove(0, 1);
  // Checking for an empty name keeps object[0] from indexing past the end.
  if (!object.isEmpty()) object[0] = object.at(0).toLower();
  return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\"/></ui>")
      .arg(name(), object);
}

TKelDesignerWidgets::TKelDesignerWidgets(QObject *Parent) : QObject(Parent) {
  // Each wrapper's parent is the collection, so all of them are deleted with it.
  for (const TKelEditorClass &editor : KelEditorClasses())
    fWidgets.append(new TKelDesignerWidget(editor, this));
}

} // namespace kel
