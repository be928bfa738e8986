#pragma once
// Windowless controls: a label or a small button that has no widget of its own.
// The widget it stands on, its host, paints it and hands it the mouse, as a form
// of the component model does for its graphic controls.
//
// A composite editor's labels and buttons only paint and take clicks, yet a widget
// for each cost more than the rest of the editor: Qt's private widget data, the
// palette and font resolved, the polish, and the accessibility interface Qt makes
// for a text or a button even with no screen reader about. A windowless control
// costs a QObject.
//
// The host widget keeps a TGraphicHost, paints it from its paintEvent and offers
// it its events first from event().

#include "platform/ui/KelMouse.h"
#include "platform/ui/KelPlatformUIExport.h"

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QVarLengthArray>

class QEvent;
class QMouseEvent;
class QPainter;
class QWidget;

namespace kel {

class TGraphicControl;

/// What a widget keeps for the windowless controls on it: it paints them and hands them the mouse.
class KEL_PLATFORMUI_EXPORT TGraphicHost {
public:
  explicit TGraphicHost(QWidget *Widget) : fWidget(Widget) {}
  /// The controls still here go first: each reaches back to its host as it goes.
  ~TGraphicHost();
  TGraphicHost(const TGraphicHost &) = delete;
  TGraphicHost &operator=(const TGraphicHost &) = delete;

  QWidget *Widget() const { return fWidget; }
  bool HasControls() const { return !fControls.isEmpty(); }
  /// The visible control at Pos (host coordinates) that takes the mouse, the one
  /// made last where they overlap; none over an empty place or a disabled control.
  TGraphicControl *ControlAt(QPoint Pos) const;
  /// The visible controls that meet Area, the one made first underneath.
  void Paint(QPainter &Painter, const QRect &Area) const;
  /// The mouse over a control is the control's: a press, and every move and release
  /// until the last button is up, go to the control under the press, in its own
  /// coordinates. True when a control took the event; the host handles it no
  /// further. Hover and leave events only tell the controls where the mouse is.
  bool Event(QEvent *event);

private:
  friend class TGraphicControl;
  void Add(TGraphicControl *Control) { fControls.append(Control); }
  void Remove(TGraphicControl *Control);
  void SetHovered(TGraphicControl *Control);
  void Deliver(TGraphicControl *Control, const QMouseEvent *event);
  /// Repaints a control's place unless the host is going.
  void Update(const QRect &Area) const;

  QWidget *const fWidget;
  /// Panels hold two or three.
  QVarLengthArray<TGraphicControl *, 4> fControls;
  /// Holds the mouse from a press until the last button is released.
  TGraphicControl *fGrabber = nullptr;
  TGraphicControl *fHovered = nullptr;
  bool fClosing = false;
};

/// A windowless control (a label, a small button) painted and fed the mouse by the widget it stands
/// on, for composite editors where a widget per part would cost more than the editor.
class KEL_PLATFORMUI_EXPORT TGraphicControl : public QObject {
  Q_OBJECT
public:
  /// Stands on the host's widget, which owns it as a QObject child too.
  explicit TGraphicControl(TGraphicHost &Host);
  ~TGraphicControl() override;

  QWidget *parentWidget() const { return fHost.Widget(); }

  /// In the host widget's coordinates, as a child widget's.
  QRect geometry() const { return fGeometry; }
  void setGeometry(const QRect &Value);
  void setGeometry(int X, int Y, int W, int H) { setGeometry(QRect(X, Y, W, H)); }
  void move(int X, int Y) { setGeometry(QRect(QPoint(X, Y), fGeometry.size())); }
  void resize(int W, int H) { setGeometry(QRect(fGeometry.topLeft(), QSize(W, H))); }
  int x() const { return fGeometry.x(); }
  int y() const { return fGeometry.y(); }
  int width() const { return fGeometry.width(); }
  int height() const { return fGeometry.height(); }
  QPoint pos() const { return fGeometry.topLeft(); }
  QSize size() const { return fGeometry.size(); }
  QRect rect() const { return QRect(QPoint(), fGeometry.size()); }

  /// Shown on its host; visible when the host is shown too.
  bool isHidden() const { return fHidden; }
  bool isVisible() const;
  bool isVisibleTo(const QWidget *Ancestor) const;
  void setVisible(bool Value);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  /// The mouse events this control reports through, with itself as sender (none:
  /// it takes the mouse and reports nothing).
  void SetMouseEvents(TMouseEvents *Events) { fMouseEvents = Events; }
  /// Its own state and its host's, as a child widget's.
  bool isEnabled() const;
  void setEnabled(bool Value);
  /// Whether the mouse is over it (and over no other control made after it).
  bool underMouse() const { return fHost.fHovered == this; }

  /// The host's, as a child widget takes its parent's.
  QPalette palette() const;
  QFont font() const;
  /// Repaints the control's place on the host.
  void update();

protected:
  /// The painter stands at the control's top left and is clipped to it.
  virtual void Paint(QPainter &Painter) = 0;
  /// Press, move, release and double click, positions in the control's
  /// coordinates. Handed to the mouse events set with SetMouseEvents, with the
  /// control as sender.
  virtual void MouseEvent(const QMouseEvent *event);
  /// The mouse came over the control or left it.
  virtual void HoverChanged() {}
  /// Its enabled state changed, its own or the host's.
  virtual void EnabledChanged() { update(); }

private:
  friend class TGraphicHost;

  TGraphicHost &fHost;
  TMouseEvents *fMouseEvents = nullptr;
  QRect fGeometry;
  bool fHidden = false;
  bool fDisabled = false;
};

/// A text that stands on its host: the caption of a label, drawn in the host's
/// text colour (its disabled colour when disabled) in its own font.
class KEL_PLATFORMUI_EXPORT TLabel : public TGraphicControl {
  Q_OBJECT
public:
  explicit TLabel(TGraphicHost &Host, const QString &Text = QString());

  QString text() const { return fText; }
  void setText(const QString &Value);
  Qt::Alignment alignment() const { return fAlignment; }
  void setAlignment(Qt::Alignment Value);
  /// What is set here stands; the rest comes from the host's font, as a widget's
  /// font inherits from its parent's.
  QFont font() const;
  void setFont(const QFont &Value);

protected:
  void Paint(QPainter &Painter) override;

private:
  QString fText;
  QFont fFont;
  Qt::Alignment fAlignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace kel
