#include "inspector/InspectorPainting_p.h"

#include "platform/ui/KelColors.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cstdint>

namespace kel {

QColor GradientBandColor(const QColor &start, const QColor &end, int steps, int band) {
  if (steps < 2) return start;
  band = std::clamp(band, 0, steps - 1);
  const auto mix = [&](int a, int b) { return a + (b - a) * band / (steps - 1); };
  return QColor(mix(start.red(), end.red()), mix(start.green(), end.green()),
                mix(start.blue(), end.blue()));
}

void PaintGradient(QPainter &p, const QRect &rect, const QColor &start, const QColor &end,
                   int steps, bool horizontal) {
  if (steps < 2 || rect.isEmpty()) {
    p.fillRect(rect, start);
    return;
  }
  const int length = horizontal ? rect.width() : rect.height();
  // Bands down the height are a fill each. Bands across the width are a strip of a
  // few lines of them copied down the rect: a fill a band would cost a call a band
  // and line, one image of the whole rect writing every pixel of it first, and a
  // brush or tiles over a large rect have the painter start threads to fill it.
  constexpr int kStripLines = 32;
  QImage strip;
  QRgb *first = nullptr;
  if (horizontal) {
    strip = QImage(length, std::min(kStripLines, rect.height()), QImage::Format_RGB32);
    first = reinterpret_cast<QRgb *>(strip.scanLine(0));
  }
  for (int band = 0; band < steps; ++band) {
    // Integer edges, so the bands tile without gaps whatever the length.
    const int from = int(int64_t(length) * band / steps);
    const int to = int(int64_t(length) * (band + 1) / steps);
    if (to <= from) continue;
    const QColor c = GradientBandColor(start, end, steps, band);
    if (horizontal)
      std::fill(first + from, first + to, c.rgb());
    else
      p.fillRect(rect.left(), rect.top() + from, rect.width(), to - from, c);
  }
  if (!horizontal) return;
  for (int y = 1; y < strip.height(); ++y)
    std::copy(first, first + length, reinterpret_cast<QRgb *>(strip.scanLine(y)));
  for (int y = rect.top(); y <= rect.bottom(); y += strip.height())
    p.drawImage(QPoint(rect.left(), y), strip,
                QRect(0, 0, length, std::min(strip.height(), rect.bottom() + 1 - y)));
}

QImage MetalShadeImage(QSize size, const QColor &base, int grain) {
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  const int width = image.width(), h = image.height();
  grain = std::clamp(grain, 0, 255);
  uint32_t seed = 0x2545F491u;
  const auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
  };
  const int red = base.red(), green = base.green(), blue = base.blue();
  for (int y = 0; y < h; ++y) {
    // From 64% of the base at the top down to 42% at the bottom.
    const int percent = 64 - (h > 1 ? 22 * y / (h - 1) : 0);
    const int streak = grain ? int(next() % uint32_t(grain + 1)) - grain / 2 : 0;
    const int r = red * percent / 100 + streak, g = green * percent / 100 + streak,
              b = blue * percent / 100 + streak;
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      // A finer grain along the streak gives the brushed look.
      const int fine = grain > 3 ? int(next() % uint32_t(grain / 4 + 1)) - grain / 8 : 0;
      line[x] = qRgb(std::clamp(r + fine, 0, 255), std::clamp(g + fine, 0, 255),
                     std::clamp(b + fine, 0, 255));
    }
  }
  return image;
}

void KeepTextReadable(QImage &shade, const QColor &text) {
  constexpr double kReadable = 4.5;
  const double textLum = RelativeLuminance(text);
  // Light text wants the ground darker, dark text lighter. At a luminance of about
  // 0.18 black and white contrast alike; above it the text counts as light.
  const bool darken = textLum > 0.18;
  const int width = shade.width(), height = shade.height();
  const auto worst = [&] {
    double w = darken ? 0.0 : 1.0;
    // Neighbouring pixels of a shade are often alike: a pixel like the one before
    // it is passed by.
    QRgb last = 0;
    bool any = false;
    for (int y = 0; y < height; ++y) {
      const auto *line = reinterpret_cast<const QRgb *>(shade.constScanLine(y));
      for (int x = 0; x < width; ++x) {
        if (any && line[x] == last) continue;
        last = line[x];
        any = true;
        const double l = RelativeLuminance(last);
        w = darken ? std::max(w, l) : std::min(w, l);
      }
    }
    return w;
  };
  const auto reads = [&](double groundLum) {
    return (std::max(textLum, groundLum) + 0.05) / (std::min(textLum, groundLum) + 0.05) >=
           kReadable;
  };
  // A tenth closer to black or white a round; a few rounds at most for any palette.
  for (int round = 0; round < 24 && !reads(worst()); ++round) {
    for (int y = 0; y < height; ++y) {
      auto *line = reinterpret_cast<QRgb *>(shade.scanLine(y));
      for (int x = 0; x < width; ++x) {
        const auto step = [darken](int v) {
          return darken ? v * 9 / 10 : 255 - (255 - v) * 9 / 10;
        };
        line[x] = qRgb(step(qRed(line[x])), step(qGreen(line[x])), step(qBlue(line[x])));
      }
    }
  }
}

QColor GradientColorAt(const QColor &start, const QColor &end, int steps, int length, int at) {
  if (steps < 2 || length <= 0) return start;
  const int64_t pos = std::clamp(at, 0, length - 1);
  return GradientBandColor(start, end, steps, int(pos * steps / length));
}

QSize LineEditSizeHint(const QFont &font, const QStyle &style) {
  // A line edit's font takes what it leaves unset from the font the application
  // gives line edits: one set for the class, or for a class it inherits.
  QFont base = QApplication::font();
  for (const char *className : {"QLineEdit", "QWidget", "QObject"}) {
    const QFont classFont = QApplication::font(className);
    if (classFont != base) {
      base = classFont;
      break;
    }
  }
  const QFontMetrics fm(font.resolve(base));
  // The line edit's own room: a pixel above and below the text (and at least the
  // height of a small icon), two to each side, seventeen x's wide.
  const int iconSize = style.pixelMetric(QStyle::PM_SmallIconSize, nullptr, nullptr);
  const int height = std::max(fm.height(), std::max(14, iconSize - 2)) + 2;
  const int width = fm.horizontalAdvance(QLatin1Char('x')) * 17 + 4;
  // Its frame as it describes it to the style: sunken, of the style's frame width.
  QStyleOptionFrame option;
  option.state = QStyle::State_Enabled | QStyle::State_Window | QStyle::State_Sunken;
  option.direction = QGuiApplication::layoutDirection();
  option.fontMetrics = fm;
  option.palette = QApplication::palette("QLineEdit");
  option.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, nullptr);
  option.midLineWidth = 0;
  option.features = QStyleOptionFrame::None;
  return style.sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), nullptr);
}

} // namespace kel
