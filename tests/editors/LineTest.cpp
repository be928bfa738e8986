// The horizontal line: its height and its pen width are one, and it is drawn
// through the middle of the pen's width.

#include "editors/KelQalLine.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace kel {
namespace {

// Rows of the rendered line that carry the line colour.
QList<int> PaintedRows(TKelHLine &line) {
  // Renders the line onto a white image of its own size. A row counts when the pixel in the middle
  // column is red, so a width-4 line in a height of 4 paints every row.
  QImage image(line.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  line.render(&image);
  QList<int> rows;
  for (int y = 0; y < image.height(); ++y)
    if (image.pixelColor(line.width() / 2, y) == QColor(Qt::red)) rows << y;
  return rows;
}

TEST(TKelHLine, height_and_line_width_follow_each_other) {
  QWidget window;
  auto *line = new TKelHLine(&window);
  EXPECT_EQ(line->size(), QSize(65, 1));
  EXPECT_EQ(line->LineWidth(), 1);
  window.show();

  // Resizing a shown line sets its width to the new height, and setting the width sets the height.
  line->resize(line->width(), 3);
  EXPECT_EQ(line->LineWidth(), 3);
  line->SetLineWidth(4);
  EXPECT_EQ(line->height(), 4);

  line->SetLineColor(clRed);
  EXPECT_EQ(PaintedRows(*line), (QList<int>{0, 1, 2, 3}));
  line->SetLineWidth(1);
  EXPECT_EQ(PaintedRows(*line), QList<int>{0});
}

// Even unshown, setGeometry takes the height as the line width straight away.
TEST(TKelHLine, a_hidden_line_takes_its_height_as_line_width_at_once) {
  TKelHLine line;
  line.setGeometry(0, 0, 65, 5);
  EXPECT_EQ(line.LineWidth(), 5);
}

TEST(TKelHLine, moving_by_the_far_edges_keeps_the_size) {
  TKelHLine line;
  // SetRight and SetBottom move the line so its far edges land at 100 and 50 without resizing: 100
  // - 65 = 35 and 50 - 2 = 48.
  line.setGeometry(10, 20, 65, 2);
  line.SetRight(100);
  line.SetBottom(50);
  EXPECT_EQ(line.geometry(), QRect(35, 48, 65, 2));
  EXPECT_EQ(line.Version(), QStringLiteral("5.6.1"));
}

TEST(TKelHLine, a_left_click_on_the_line_is_a_click) {
  QWidget window;
  auto *line = new TKelHLine(&window);
  line->setGeometry(0, 10, 65, 4);
  window.show();
  QStringList heard;
  line->SetOnClick([&](QObject *) { heard << QStringLiteral("click"); });
  line->SetOnMouseDown([&](QObject *, TMouseButton b, TShiftState, int x, int y) {
    heard << QStringLiteral("down %1 %2,%3").arg(b).arg(x).arg(y);
  });
  line->SetOnMouseUp([&](QObject *, TMouseButton b, TShiftState, int, int) {
    heard << QStringLiteral("up %1").arg(b);
  });
  // Left press and release give down, up, then click. The right button gives down and up but no
  // click, and the events carry the button as 0 and 1.
  QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(5, 2));
  QTest::mouseClick(line, Qt::RightButton, {}, QPoint(5, 2));
  EXPECT_EQ(heard, (QStringList{QStringLiteral("down 0 5,2"), QStringLiteral("up 0"),
                                QStringLiteral("click"), QStringLiteral("down 1 5,2"),
                                QStringLiteral("up 1")}));
}

} // namespace
} // namespace kel
