#pragma once
// TKelHLine: a horizontal line, the fraction bar of the stacked fraction editor and
// usable on its own. The line always fills the control's height: the pen width is
// the height, so resizing the control sets LineWidth (even while it is hidden and
// Qt holds its resize events back), and setting LineWidth sets the height.

#include "editors/KelEditorsExport.h"
#include "editors/KelQalDesignable.h"
#include "platform/KelComponents.h"
#include "platform/ui/KelColors.h"
#include "platform/ui/KelMouse.h"

#include <QWidget>

namespace kel {

/// A drawn horizontal line (the fraction editor's bar). It has no value.
class KEL_EDITORS_EXPORT TKelHLine : public QWidget, public TComponentState, public TMouseEvents {
  Q_OBJECT
  KEL_DESIGNABLE(int, LineWidth)
  KEL_DESIGNABLE(int, LineColor)
public:
  /// 65 wide, one pixel high, in the window-text colour.
  explicit TKelHLine(QWidget *parent = nullptr);

  TColor LineColor() const { return FColor; }
  void SetLineColor(TColor Value);
  int LineWidth() const { return height(); }
  void SetLineWidth(int Value);
  /// Moving by the far edges keeps the size.
  int Right() const { return x() + width(); }
  void SetRight(int Value);
  int Bottom() const { return y() + height(); }
  void SetBottom(int Value);
  QString Version() const;
  void SetVersion(const QString &) {}

  const TContextPopupEvent &OnContextPopup() const { return fOnContextPopup; }
  void SetOnContextPopup(TContextPopupEvent Value) { fOnContextPopup = std::move(Value); }
  /// Mouse events that hear of the line's own too, first, with the line as sender:
  /// a composite's (none by default).
  void SetAlsoMouseEvents(TMouseEvents *Events) { fAlsoMouse = Events; }

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;

private:
  /// Both the other events and the line's own hear of a mouse event.
  template <typename Report> void ReportMouse(Report report);

  TColor FColor = clWindowText;
  TContextPopupEvent fOnContextPopup;
  TMouseEvents *fAlsoMouse = nullptr;
};

} // namespace kel
