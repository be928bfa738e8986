// TKelCustomEdit (null model, navigation keys, read-only rules), the plain-text
// TKelQalEdit and TKelBaseEdit, the base of the typed editors.

#include "editors/KelQalEdit.h"

#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"
#include "platform/ui/KelMessages.h"
#include "uisettings/KelQalUICtrl.h"
#include "platform/KelTr.h"

#include <utility>

namespace kel {

// ---- TKelCustomEdit ---------------------------------------------------------------

TKelCustomEdit::TKelCustomEdit(QWidget *parent) : TKelCustomStartEdit(parent) {
  // A change that no key and no SetText made (QLineEdit's own undo, a drop):
  // converted by the base's slot, which runs first.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (fValueHold == 0) NotifyValue();
  });
}

// ---- The Qt face ------------------------------------------------------------------

namespace {

// The message of the exception being handled.
QString HandledMessage() {
  try {
    throw;
  } catch (const Exception &e) {
    return e.Message();
  } catch (const std::exception &e) {
    return QString::fromLocal8Bit(e.what());
  } catch (...) {
    return {};
  }
}

} // namespace

QVariant TKelCustomEdit::value() const { return fNull ? QVariant() : QtValue(); }

QVariant TKelCustomEdit::QtValue() const { return ControlText(); }

bool TKelCustomEdit::SetQtValue(const QVariant &Value) {
  if (!Value.canConvert<QString>()) return false;
  SetText(Value.toString());
  return true;
}

bool TKelCustomEdit::trySetValue(const QVariant &Value) {
  return SetRefusingRaise([&] {
    if (Value.isValid()) return SetQtValue(Value);
    SetNull(true);
    return true;
  });
}

bool TKelCustomEdit::SetRefusingRaise(const std::function<bool()> &Set) {
  bool taken = false;
  {
    TValueGuard hold(fValueHold, fValueHold + 1);
    taken = RefusingRaise(Set);
  }
  NotifyValue();
  return taken;
}

void TKelCustomEdit::connectNotify(const QMetaMethod &signal) {
  TKelCustomStartEdit::connectNotify(signal);
  ListenToValue(signal);
}

TKelCustomStartEdit::TKelEntryState TKelCustomEdit::FinishEntry(TKelEntryState State) {
  NotifyValue();
  if (State == eesPassed) Q_EMIT editingFinished();
  return State;
}

void TKelCustomEdit::keyPressEvent(QKeyEvent *event) {
  {
    TValueGuard hold(fValueHold, fValueHold + 1);
    TKelCustomStartEdit::keyPressEvent(event);
  }
  NotifyValue();
}

bool TKelCustomEdit::BlankIsNull() const {
  if (TKelUICtrl *ctrl = CtrlFor(eutBlank_Null)) return ctrl->BlankIsNullFor(fDataType);
  return fBlankIsNull;
}

bool TKelCustomEdit::AllowKbdNull() const {
  if (TKelUICtrl *ctrl = CtrlFor(eutBlank_Null)) return ctrl->AllowKbdNull();
  return fAllowKbdNull;
}

void TKelCustomEdit::SetAlignment(TAlignment Value) {
  if (fAlignment == Value) return;
  fAlignment = Value;
  ReapplyStyle();
}

void TKelCustomEdit::ReapplyStyle() {
  setAlignment(QtAlignmentOf(fAlignment, vaCenter));
  TKelCustomStartEdit::ReapplyStyle();
}

void TKelCustomEdit::SetNull(bool Value) {
  if (fNull == Value) return;
  fNull = Value;
  DoDisplay();
  // After the display: putting text into the line edit clears its flag.
  if (!fReadOnly) setModified(true);
  if (fOnNullChange) fOnNullChange(this);
  if (fValueHold == 0) NotifyValue();
}

QString TKelCustomEdit::Text() const {
  fStrValue = ControlText();
  return fNull ? QString() : fStrValue;
}

void TKelCustomEdit::SetText(const QString &Value) {
  {
    TValueGuard hold(fValueHold, fValueHold + 1);
    SetTextHeld(Value);
  }
  if (fValueHold == 0) NotifyValue();
}

void TKelCustomEdit::SetTextHeld(const QString &Value) {
  const QString value = Value; // Value may be fStrValue itself
  TChangeBatch change(*this);
  if (BlankIsNull() && value.isEmpty() && !fNull) {
    SetNull(true);
    DoDisplay();
    return;
  }
  bool leftNull = false;
  if (fNull) {
    const bool stays = BlankWhenNull() ? value.isEmpty() : value == NullStr();
    // The value goes in first, so that the display on leaving the null state
    // shows it and not the null text.
    if (!stays) SetControlText(value);
    SetNull(stays);
    leftNull = !fNull;
  }
  SetControlText(value);
  if (value != fStrValue || leftNull) {
    fStrValue = value;
    ConvertText();
    fFollowedText = value;
    if (!fNoDisplayUpdate) DoDisplay();
  }
}

void TKelCustomEdit::Clear() {
  SetControlText(QString());
  fStrValue.clear();
  fNull = false;
}

// Leaving the null state this way shows nothing of the old value: a typed
// editor's display would put its formatted zero in front of what comes next.
void TKelCustomEdit::LeaveNullCleared() {
  Clear();
  if (!fReadOnly) setModified(true);
  if (fOnNullChange) fOnNullChange(this);
}

void TKelCustomEdit::MarkNull() {
  fNull = true;
  DoDisplay();
  if (fValueHold == 0) NotifyValue();
}

void TKelCustomEdit::ShowFormatted(const QString &Text) {
  TValueGuard formatted(fNoDisplayUpdate, true);
  SetText(Text);
}

void TKelCustomEdit::DoDisplay() {
  if (fNull) SetControlText(BlankWhenNull() ? QString() : NullStr());
}

void TKelCustomEdit::changeEvent(QEvent *event) {
  TKelCustomStartEdit::changeEvent(event);
  // QLineEdit::setReadOnly, not SetReadOnly: the editor's state follows.
  if (event->type() == QEvent::ReadOnlyChange && isReadOnly() != fReadOnly)
    CallGuarded([this] { SetReadOnly(isReadOnly()); }, this);
  if (event->type() == QEvent::LocaleChange && !IsLoading())
    CallGuarded([this] { DoDisplay(); }, this);
}

void TKelCustomEdit::PasteFromClipboard() {
  if (fReadOnly) return;
  {
    TValueGuard hold(fValueHold, fValueHold + 1);
    TChangeBatch change(*this);
    if (fNull) LeaveNullCleared();
    PasteWithinLimit();
    setModified(true);
  }
  if (fValueHold == 0) NotifyValue();
}

// The null text is no content: there is nothing to cut from a null editor.
void TKelCustomEdit::CutToClipboard() {
  if (fReadOnly || fNull) return;
  cut();
  setModified(true);
}

void TKelCustomEdit::PreviewKeyDown(uint16_t &Key, TShiftState Shift) {
  if (fOnCNKeyDown) fOnCNKeyDown(this, Key, Shift);
}

void TKelCustomEdit::KeyDown(uint16_t &Key, TShiftState Shift) {
  const TShiftState keys = Shift & (ssShift | ssAlt | ssCtrl);
  if (keys == 0) {
    // Delete would take the null text apart; a null editor has nothing to delete.
    if (Key == VK_DELETE && (fReadOnly || fNull)) {
      Key = 0;
    } else if (Key == VK_DECIMAL && fNumPadDecimal) {
      fNumPadPressed = true;
      Key = TextFormat().Settings().DecimalSeparator.unicode();
    }
  } else if (keys == ssShift && Key == VK_INSERT && fReadOnly) {
    Key = 0;
  }
  if (keys == 0 && (Key == VK_UP || Key == VK_DOWN) && ArrowsAsTabInForce()) {
    SelectNextControl(this, Key == VK_DOWN);
    Key = 0;
  }
  if (Key != 0) TKelCustomStartEdit::KeyDown(Key, Shift);
}

void TKelCustomEdit::KeyPress(QChar &Key) {
  if (fOnKeyPress) fOnKeyPress(this, Key);
  // The key-down noted the keypad's decimal key; it types the separator in force.
  if (std::exchange(fNumPadPressed, false) && !Key.isNull())
    Key = TextFormat().Settings().DecimalSeparator;
  if (!Key.isNull()) FilterKey(Key);
  if (!Key.isNull()) HandleKeyPress(Key);
}

void TKelCustomEdit::HandleKeyPress(QChar &Key) {
  const char16_t key = Key.unicode();
  if (key == 13) {
    if (fMultiLine) return;
    Key = QChar();
    if (EnterAsTabInForce()) SelectNextControl(this, true);
    return;
  }
  if (key == 27 && ESCAsUndoInForce()) {
    Key = QChar();
    undo();
    return;
  }
  if (key == 14 && AllowKbdNull() && !fReadOnly) {
    SetNull(true);
    if (fOnNull) fOnNull(this);
    Key = QChar();
    return;
  }
  if (key == 1) {
    selectAll();
    Key = QChar();
    return;
  }
  // Backspace would take the null text apart, as Delete would.
  if (key == 8 && fNull) {
    Key = QChar();
    return;
  }
  if (key < 32) return;
  if (fReadOnly || !(AllowsAnyChar() || IsValidChar(Key))) {
    Key = QChar();
    return;
  }
  if (fNull) LeaveNullCleared();
}

void TKelCustomEdit::KeyUp(uint16_t &Key, TShiftState Shift) {
  TKelCustomStartEdit::KeyUp(Key, Shift);
  if (IsLoading() || !fAutoAdvance || Shift == ssAlt || Key < 32) return;
  switch (Key) {
  case VK_UP:
  case VK_DOWN:
  case VK_LEFT:
  case VK_RIGHT:
  case VK_HOME:
  case VK_END: return;
  default: break;
  }
  if (!EntryComplete()) return;
  SelectNextControl(this, true);
  Key = 0;
}

bool TKelCustomEdit::EntryComplete() const {
  const int max = MaxLength();
  return max > 0 && ControlText().size() == max;
}

// ---- TKelQalEdit ------------------------------------------------------------------

TKelQalEdit::TKelQalEdit(QWidget *parent) : TKelCustomEdit(parent) {}

QString TKelQalEdit::TrimmedText() const { return TrimBlanks(Text()); }
QString TKelQalEdit::LowerText() const { return LocaleLower(TrimmedText()); }
QString TKelQalEdit::UpperText() const { return LocaleUpper(TrimmedText()); }
QString TKelQalEdit::ProperText() const { return ProperCase(TrimmedText()); }

TKelCustomStartEdit::TKelEntryState TKelQalEdit::DoEndEntry() {
  if (!fNull) {
    const QString text = ControlText();
    QStringView result = text;
    while (fTrimTrailing && !result.isEmpty() && KelBlankChars.Contains(result.back()))
      result.chop(1);
    while (fTrimLeading && !result.isEmpty() && KelBlankChars.Contains(result.front()))
      result = result.mid(1);
    const QString adjusted = fProperAdjust ? ProperCase(result.toString()) : result.toString();
    if (adjusted != text) {
      SetText(adjusted);
      if (!fReadOnly) setModified(true);
    }
    if (BlankIsNull() && adjusted.isEmpty()) MarkNull();
  }
  return FinishEntry(eesPassed);
}

// ---- TKelBaseEdit -----------------------------------------------------------------

TKelBaseEdit::TKelBaseEdit(QWidget *parent) : TKelCustomEdit(parent) { resize(81, height()); }

void TKelBaseEdit::SetMaxLength(int Value) {
  if (fMaxLength == Value) return;
  fMaxLength = Value;
  TKelCustomEdit::SetMaxLength(Value);
  DoDisplay();
}

void TKelBaseEdit::DoDisplay() {
  if (!fNull) {
    ShowFormatted(Text());
    return;
  }
  ShowFormatted(BlankWhenNull() ? QString() : NullStr());
}

void TKelBaseEdit::DoSignChange() {
  if (!IsLoading() && fOnSignChange) fOnSignChange(this);
  UpdateColors(true);
}

void TKelBaseEdit::DoEnter() {
  TKelCustomEdit::DoEnter();
  fConvertOK = false;
}

TKelCustomStartEdit::TKelEntryState TKelBaseEdit::DoEndEntry() {
  return FinishEntry(ConvertAndCheck());
}

TKelCustomStartEdit::TKelEntryState TKelBaseEdit::ConvertAndCheck() {
  fEntryFailed = false;
  bool furtherChecking = true;
  if (fOnExitStart) {
    // What the user typed, not the text last set from code.
    Text();
    fOnExitStart(this, fStrValue, furtherChecking);
    SetText(QString(fStrValue));
  }
  if (BlankIsNull() && ControlText().isEmpty()) fNull = true;
  if (!fIgnoreConvertError) {
    fCheckforErrors = furtherChecking;
    try {
      ConvertText();
    } catch (...) {
      fCheckforErrors = false;
      Q_EMIT conversionFailed(ControlText(), HandledMessage());
      if (fOnConvertError) {
        fOnConvertError(this, ControlText());
        RefocusLater();
      } else {
        // What the application shows for any error that reaches it; the focus comes
        // back, as it does after the handler, so the field holding the text it could
        // not read is the one the user types into (and the one that shows focus).
        CallGuarded([] { throw; }, this);
        RefocusLater();
      }
      return eesStopped;
    }
    fCheckforErrors = false;
    DoDisplay();
    if ((fBoundsValidation || fYearValidation) && furtherChecking) ValidateBounds();
    if (fEntryFailed) Q_EMIT boundsFailed(ControlText());
  }
  fConvertOK = true;
  return fEntryFailed ? eesFailed : eesPassed;
}

void TKelBaseEdit::RaiseConvertError(const QString &Message) {
  if (!OnConvertError()) RefocusLater();
  throw EConvertError(Message);
}

void TKelBaseEdit::ValidateBounds() {
  if (!fBoundsValidation) return;
  MarkEntryFailed();
  if (fOnBoundsError)
    fOnBoundsError(this, ControlText(), fBoundsValidationtype);
  else
    ShowErrorBox(TKelTr::tr("Your entered Value is not acceptable!"));
}

void TKelBaseEdit::ReportBounds(TKelBoundsValidationtype Type, const QString &Bound) {
  if (Type == evtNone) return;
  MarkEntryFailed();
  if (fOnBoundsError) {
    fOnBoundsError(this, ControlText(), Type);
    return;
  }
  ShowErrorBox((Type == evtBelowLower
                    ? TKelTr::tr("Your entered Value is below the acceptable limit of %1")
                    : TKelTr::tr("Your entered Value is above the acceptable limit of %1"))
                   .arg(Bound));
  RefocusLater();
}

} // namespace kel
