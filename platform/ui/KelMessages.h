#pragma once
// Message boxes, the beep and the application's error display, behind one
// replaceable handler so that tests can record what a user would have seen.

#include "platform/KelExceptions.h"
#include "platform/ui/KelPlatformUIExport.h"

#include <QList>
#include <QString>
#include <exception>
#include <stdexcept>
#include <QStringList>
#include <utility>

class QWidget;

namespace kel {

/// The kind of a message box, which gives its title and icon.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

/// Where message boxes, the beep and the error display go; tests install one that records.
class KEL_PLATFORMUI_EXPORT TMessageHandler {
public:
  virtual ~TMessageHandler() = default;
  /// A modal box with an OK button, centred on the parent's window.
  virtual void ShowMessage(QWidget *parent, TMsgDlgType type, const QString &text) = 0;
  virtual void Beep() = 0;
};

/// Installs a handler (nullptr: the default, real dialogs) and returns the previous one.
KEL_PLATFORMUI_EXPORT TMessageHandler *SetMessageHandler(TMessageHandler *handler);

KEL_PLATFORMUI_EXPORT void MessageDlg(const QString &text, TMsgDlgType type,
                                      QWidget *parent = nullptr);
KEL_PLATFORMUI_EXPORT void MessageBeep();

// HandleException (platform/KelExceptions.h), the application's error display,
// shows an error box with the message through this handler.

/// Runs fn at an event boundary (an event override, a slot, a timer): whatever it
/// throws goes to the error display instead of into Qt's event loop. Returns false
/// when fn threw.
template <typename Fn> bool CallGuarded(Fn &&fn, QWidget *parent = nullptr) {
  try {
    std::forward<Fn>(fn)();
    return true;
  } catch (const std::exception &e) {
    HandleException(e, parent);
  } catch (...) {
    HandleException(std::runtime_error("Unknown error"), parent);
  }
  return false;
}

/// A message handler for tests: records every box and beep instead of showing it, and installs
/// itself for its lifetime.
class KEL_PLATFORMUI_EXPORT TRecordingMessageHandler : public TMessageHandler {
public:
  /// One box or beep as the recording handler saw it.
  struct Entry {
    TMsgDlgType Type;
    QString Text;
  };
  TRecordingMessageHandler();
  ~TRecordingMessageHandler() override;
  void ShowMessage(QWidget *parent, TMsgDlgType type, const QString &text) override;
  void Beep() override { ++fBeeps; }

  const QList<Entry> &Messages() const { return fMessages; }
  QStringList Texts() const;
  int Beeps() const { return fBeeps; }
  void Clear() { fMessages.clear(); fBeeps = 0; }

private:
  TMessageHandler *fPrevious;
  QList<Entry> fMessages;
  int fBeeps = 0;
};

} // namespace kel
