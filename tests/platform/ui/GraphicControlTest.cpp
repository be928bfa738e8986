#include "platform/ui/KelGraphicControl.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace kel;

namespace {

// A widget that holds windowless controls, as a composite editor does.
class HostWidget : public QWidget {
public:
  HostWidget() {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    resize(100, 40);
  }
  TGraphicHost Graphics{this};
  QList<QPoint> OwnPresses;

protected:
  void paintEvent(QPaintEvent *event) override {
    QPainter painter(this);
    Graphics.Paint(painter, event->rect());
  }
  bool event(QEvent *event) override { return Graphics.Event(event) || QWidget::event(event); }
  void mousePressEvent(QMouseEvent *event) override { OwnPresses << event->position().toPoint(); }
};

// Paints itself in one colour, well past its edges, and writes down the mouse
// events that reach it.
class Probe : public TGraphicControl {
public:
  Probe(HostWidget &H, QRect Geometry, QColor Fill) : TGraphicControl(H.Graphics), fFill(Fill) {
    setGeometry(Geometry);
  }
  QStringList Heard;
  std::function<void()> OnRelease;

protected:
  void Paint(QPainter &Painter) override { Painter.fillRect(-50, -50, 200, 200, fFill); }
  void MouseEvent(const QMouseEvent *event) override {
    const QPoint p = event->position().toPoint();
    const char *kind = event->type() == QEvent::MouseButtonPress ? "press"
                       : event->type() == QEvent::MouseMove      ? "move"
                                                                 : "release";
    Heard << QStringLiteral("%1 %2,%3").arg(QLatin1String(kind)).arg(p.x()).arg(p.y());
    if (event->type() == QEvent::MouseButtonRelease && OnRelease) OnRelease();
  }
  void HoverChanged() override {
    Heard << (underMouse() ? QStringLiteral("over") : QStringLiteral("off"));
  }

private:
  QColor fFill;
};

} // namespace

// The control made last lies on top; a press makes the control under it hold the
// mouse, in its own coordinates, until the last button is up.
TEST(GraphicControl, the_control_under_a_press_holds_the_mouse_until_the_release) {
  HostWidget host;
  Probe below(host, QRect(0, 0, 30, 20), Qt::red);
  Probe above(host, QRect(20, 0, 30, 20), Qt::blue);
  QTest::mousePress(&host, Qt::LeftButton, {}, QPoint(25, 5));
  QTest::mouseMove(&host, QPoint(80, 30));
  QTest::mouseRelease(&host, Qt::LeftButton, {}, QPoint(80, 30));
  EXPECT_EQ(above.Heard, (QStringList{"press 5,5", "move 60,30", "release 60,30"}));
  EXPECT_TRUE(below.Heard.isEmpty());
  EXPECT_TRUE(host.OwnPresses.isEmpty());

  // Hidden or disabled, a control lets the mouse through to what lies beneath.
  above.hide();
  QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(25, 5));
  EXPECT_EQ(below.Heard, (QStringList{"press 25,5", "release 25,5"}));
  below.setEnabled(false);
  QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(25, 5));
  QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(90, 30));
  EXPECT_EQ(host.OwnPresses, (QList<QPoint>{QPoint(25, 5), QPoint(90, 30)}));
  EXPECT_EQ(below.Heard.size(), 2);
}

TEST(GraphicControl, a_control_deleted_by_its_own_release_lets_the_host_go_on) {
  HostWidget host;
  auto *probe = new Probe(host, QRect(0, 0, 30, 20), Qt::red);
  QPointer<Probe> alive(probe);
  probe->OnRelease = [probe] { delete probe; };
  QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(alive.isNull());
  QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(host.OwnPresses, QList<QPoint>{QPoint(5, 5)});
}

// Each control paints only its own place, and a hidden one not at all.
TEST(GraphicControl, each_visible_control_paints_its_own_place_only) {
  HostWidget host;
  Probe shown(host, QRect(10, 10, 20, 10), Qt::red);
  Probe hidden(host, QRect(50, 10, 20, 10), Qt::blue);
  hidden.hide();
  const QImage image = host.grab().toImage();
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(29, 19), QColor(Qt::red));
  for (QPoint outside : {QPoint(9, 10), QPoint(30, 15), QPoint(15, 20), QPoint(55, 15)})
    EXPECT_EQ(image.pixelColor(outside), QColor(Qt::white)) << outside.x() << "," << outside.y();
}

TEST(GraphicControl, knows_when_the_mouse_is_over_it) {
  HostWidget host;
  Probe probe(host, QRect(0, 0, 30, 20), Qt::red);
  host.setAttribute(Qt::WA_Hover);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  QTest::mouseMove(&host, QPoint(60, 30));
  EXPECT_FALSE(probe.underMouse());
  probe.Heard.clear();
  QTest::mouseMove(&host, QPoint(5, 5));
  EXPECT_TRUE(probe.underMouse());
  QTest::mouseMove(&host, QPoint(10, 10));
  QTest::mouseMove(&host, QPoint(60, 30));
  EXPECT_FALSE(probe.underMouse());
  EXPECT_EQ(probe.Heard, (QStringList{"over", "off"}));
}

// A label's font keeps what was set on it and takes the rest from its host's, and
// it draws in the host's text colour, greyed when disabled.
TEST(GraphicControl, a_label_draws_its_text_in_the_hosts_colours_and_its_own_size) {
  HostWidget host;
  QPalette colours = host.palette();
  colours.setColor(QPalette::Active, QPalette::WindowText, QColor(0, 160, 0));
  colours.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0, 160, 0));
  colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 0, 160));
  host.setPalette(colours);
  TLabel label(host.Graphics, QStringLiteral("\u2588\u2588"));
  label.setGeometry(0, 0, 100, 40);
  label.setAlignment(Qt::AlignCenter);
  QFont size;
  size.setPixelSize(21);
  label.setFont(size);
  QFont face = host.font();
  face.setItalic(true);
  host.setFont(face);
  EXPECT_EQ(label.font().pixelSize(), 21);
  EXPECT_TRUE(label.font().italic());

  const auto has = [&](QColor colour) {
    const QImage image = host.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == colour) return true;
    return false;
  };
  EXPECT_TRUE(has(QColor(0, 160, 0)));
  label.setEnabled(false);
  EXPECT_TRUE(has(QColor(160, 0, 160)));
  EXPECT_FALSE(has(QColor(0, 160, 0)));
}
