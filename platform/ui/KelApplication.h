#pragma once
// The application object of a program that uses the suite. The suite's own event
// handlers never let an exception out (CallGuarded), but a program's do: a slot
// that reads a value through a raising accessor (AsKelCurrency of a money editor
// holding an amount beyond its type) would throw through Qt's event loop, and
// that ends the program. Made with TApplication instead of QApplication, such an
// exception goes to the application's error display (HandleException: an error
// box with the message) and the program carries on with its next event.
//
// What Qt promises here: notify() is the documented place to catch an exception
// raised while an event is handled, and every event a program receives passes
// through it, slots called by a signal emitted inside that handling included (a
// button's clicked() in its mouse release). Qt does not promise that its own
// objects are left in a sound state by an exception that crossed their code: the
// frames in between (most of Qt is built without exception support) unwind
// without running their clean-up, so a widget may keep a half-finished state and
// what those frames held (a copy of the event, a guard pointer) is never freed, and
// an exception raised on another thread, or in code Qt calls outside an event (a
// model's data() while painting is an event; a destructor is not), is not caught.

#include "platform/ui/KelPlatformUIExport.h"
#include <QApplication>

namespace kel {

/// The application object for a program that uses the suite: an exception that leaves one of the
/// program's own slots (a raising accessor read there) goes to HandleException, an error box, and
/// the program goes on with its next event.
class KEL_PLATFORMUI_EXPORT TApplication : public QApplication {
  Q_OBJECT
public:
  TApplication(int &argc, char **argv);
  bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace kel
