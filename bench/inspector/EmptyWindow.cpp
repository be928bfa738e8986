// The start-up baseline: an empty window of the demo's size, shown, ending once its
// first frame is painted exactly as the demo's --first-frame does.

#include "demo/DemoFirstFrame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc != 2 || QString::fromLocal8Bit(argv[1]) != QLatin1String("--first-frame")) return 2;
  QWidget window;
  window.resize(351, 378);
  window.show();
  kel::QuitAfterFirstFrame(window);
  return QApplication::exec();
}
