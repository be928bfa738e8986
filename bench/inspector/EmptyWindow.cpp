// The start-up baseline: an empty window of the demo's size, shown and written to
// a PNG file exactly as the demo's --screenshot does.

#include <QApplication>
#include <QPixmap>
#include <QWidget>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc != 3 || QString::fromLocal8Bit(argv[1]) != QLatin1String("--screenshot")) return 2;
  QWidget window;
  window.resize(351, 378);
  window.show();
  return window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
