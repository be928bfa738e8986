#include "platform/ui/KelApplication.h"

#include "platform/ui/KelMessages.h"

#include <QWidget>

namespace kel {

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject *receiver, QEvent *event) {
  bool handled = false;
  // The error box belongs to the window where the event happened.
  auto *widget = qobject_cast<QWidget *>(receiver);
  CallGuarded([&] { handled = QApplication::notify(receiver, event); }, widget);
  return handled;
}

} // namespace kel
