// The start-up baselines: a window of the demo's size, shown, ending once its first
// frame is painted exactly as the demo's --first-frame does. Empty by default; with
// --text it shows one line of text, so that it loads fonts before its first frame
// as any window with a caption on it must.

#include "demo/DemoFirstFrame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  const QString firstFrame = QStringLiteral("--first-frame");
  const bool withText = args == QStringList{firstFrame, QStringLiteral("--text")};
  if (!withText && args != QStringList{firstFrame}) return 2;
  QWidget window;
  window.resize(351, 378);
  if (withText) (new QLabel(QStringLiteral("Int Spin"), &window))->move(4, 4);
  window.show();
  kel::QuitAfterFirstFrame(window);
  return QApplication::exec();
}
