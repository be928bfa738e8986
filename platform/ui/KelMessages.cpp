/*
 * Routes message boxes and the beep through one global handler pointer, which starts at a handler
 * that shows real QMessageBox dialogs. SetMessageHandler swaps the pointer and returns the old
 * one. A recording handler swaps itself in for its lifetime, so nested recorders must end in
 * reverse order. At static initialization the error box below also becomes the exception display.
 */
#include "platform/ui/KelMessages.h"
#include "platform/KelTr.h"

#include "platform/KelExceptions.h"

#include <QApplication>
#include <QMessageBox>

namespace kel {

namespace {

class TDialogMessageHandler : public TMessageHandler {
public:
  void ShowMessage(QWidget *parent, TMsgDlgType type, const QString &text) override {
    // Parented to the window rather than the widget, so the box centres on the whole window; with
    // no parent it stands alone.
    QMessageBox box(parent ? parent->window() : nullptr);
    const auto look = [&box](QMessageBox::Icon icon, const QString &title) {
      box.setIcon(icon);
      box.setWindowTitle(title);
    };
    switch (type) {
    case mtWarning: look(QMessageBox::Warning, TKelTr::tr("Warning")); break;
    case mtError: look(QMessageBox::Critical, TKelTr::tr("Error")); break;
    case mtInformation: look(QMessageBox::Information, TKelTr::tr("Information")); break;
    case mtConfirmation: look(QMessageBox::Question, TKelTr::tr("Confirm")); break;
    // Custom sets no icon and takes the application's name as its title.
    case mtCustom: box.setWindowTitle(QApplication::applicationName()); break;
    }
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
  }
  void Beep() override { QApplication::beep(); }
};

TDialogMessageHandler gDialogs;
TMessageHandler *gHandler = &gDialogs;

} // namespace

TMessageHandler *SetMessageHandler(TMessageHandler *handler) {
  TMessageHandler *previous = gHandler;
  // Null restores the dialogs, so gHandler is never null and MessageDlg needs no check.
  gHandler = handler ? handler : &gDialogs;
  return previous;
}

void MessageDlg(const QString &text, TMsgDlgType type, QWidget *parent) {
  gHandler->ShowMessage(parent, type, text);
}

void MessageBeep() { gHandler->Beep(); }

namespace {
void ShowErrorBox(const std::exception &error, QWidget *parent) {
  // The suite's Exception gives its own message; any other exception gives what(), read as UTF-8.
  const auto *own = dynamic_cast<const Exception *>(&error);
  const QString text = own ? own->Message() : QString::fromUtf8(error.what());
  // An object destroyed after the application (a global, say) may still report.
  if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
    qCritical("%s", qUtf8Printable(text));
    return;
  }
  MessageDlg(text, mtError, parent);
}
// The error box becomes the application's error display wherever these widgets are
// linked in, which every program with the suite's controls is.
const TExceptionDisplay gPreviousDisplay = SetExceptionDisplay(&ShowErrorBox);
} // namespace

TRecordingMessageHandler::TRecordingMessageHandler() : fPrevious(SetMessageHandler(this)) {}

TRecordingMessageHandler::~TRecordingMessageHandler() { SetMessageHandler(fPrevious); }

// The parent is not kept. Beeps are counted in fBeeps and never appear in fMessages.
void TRecordingMessageHandler::ShowMessage(QWidget *, TMsgDlgType type, const QString &text) {
  fMessages.append({type, text});
}

QStringList TRecordingMessageHandler::Texts() const {
  QStringList texts;
  for (const Entry &e : fMessages) texts.append(e.Text);
  return texts;
}

} // namespace kel
