#include "editors/KelQalSpinEdit.h"

#include "platform/ui/KelMessages.h"
#include "uisettings/KelQalUICtrl.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QWheelEvent>

namespace kel {

namespace {

// The editor's value within Min..Max: a value outside is replaced, in the editor
// too, by the nearest bound.
template <typename T, typename Edit>
T ReadWithin(Edit *E, T (Edit::*Get)(), void (Edit::*Set)(T), T Min, T Max) {
  const T value = (E->*Get)();
  const T within = std::max(std::min(value, Max), Min);
  if (within != value) (E->*Set)(within);
  return within;
}

// Value clamped to Max, then to Min, written only when the editor shows another.
template <typename T, typename Edit>
void WriteWithin(Edit *E, T (Edit::*Get)(), void (Edit::*Set)(T), T Value, T Min, T Max) {
  Value = std::max(std::min(Value, Max), Min);
  if (Value != (E->*Get)()) (E->*Set)(Value);
}

} // namespace

// ---- TKelCustomSpinEdit -----------------------------------------------------------

TKelCustomSpinEdit::TKelCustomSpinEdit(QWidget *parent, int EditWidth, int Width)
    : TKelPartsPanel(parent), UpBtn(new TKelSpeedBtn(Graphics())),
      DownBtn(new TKelSpeedBtn(Graphics())),
      fInitialWidth(Width) {
  UpBtn->setGeometry(EditWidth, 0, 16, 11);
  UpBtn->SetGlyph(ebgUp);
  DownBtn->setGeometry(EditWidth, 11, 16, 10);
  DownBtn->SetGlyph(ebgDown);
  for (TKelSpeedBtn *button : {UpBtn, DownBtn}) {
    button->SetRepeatable(true);
    button->SetInterval(fInterval);
  }
  UpBtn->SetOnClick([this](QObject *Sender) { UpBtnClick(Sender); });
  DownBtn->SetOnClick([this](QObject *Sender) { DownBtnClick(Sender); });
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  resize(Width, 21);
}

void TKelCustomSpinEdit::SetValueEdit(TKelCustomEdit *Edit) {
  fEdit = Edit;
  AddPart(Edit);
  // An editor moved in from elsewhere is hidden by the move; one made inside the
  // spin edit shows with it, and showing it here would only polish it ahead of it.
  if (Edit->parentWidget() != this) {
    Edit->setParent(this);
    Edit->show();
  }
  Edit->SetAlignment(fAlignment);
  Edit->SetArrowsStep(fArrows);
  RelayEditEvents(Edit);
  if (Relaying()) RelayPartSignals(Edit);
  Edit->SetOnChange([this](QObject *) {
    if (fOnChange) fOnChange(this);
  });
  Edit->SetOnExit([this](QObject *) { LeaveValue(); });
  Edit->SetOnKeyDown([this](QObject *Sender, uint16_t &Key, TShiftState Shift) {
    ValueEditKeyDown(Sender, Key, Shift);
  });
  Edit->SetOnKeyPress([this](QObject *Sender, QChar &Key) { ValueEditKeyPress(Sender, Key); });
  Edit->SetOnNull([this](QObject *) {
    if (fOnNull) fOnNull(this);
  });
  Relayout();
  Redraw();
}

// The editor outlives the spin edit's own fields for a moment: it must not call
// back. (The buttons call back only from the mouse or their timer, which a
// destructor never runs.)
TKelCustomSpinEdit::~TKelCustomSpinEdit() {
  if (!fEdit) return;
  fEdit->SetOnChange({});
  fEdit->SetOnExit({});
  fEdit->SetOnKeyDown({});
  fEdit->SetOnKeyPress({});
  fEdit->SetOnNull({});
  fEdit->SetOnNullChange({});
  fEdit->SetOnColorSetChange({});
  if (auto *typed = qobject_cast<TKelBaseEdit *>(fEdit)) typed->SetOnSignChange({});
}

// ---- layout

QSize TKelCustomSpinEdit::sizeHint() const {
  return QSize(fInitialWidth, fEdit ? fEdit->sizeHint().height() : 21);
}

// The editor takes the width beside the buttons and the whole height; the down
// button gets the lower half (rounded down), the up button the rest.
void TKelCustomSpinEdit::Relayout() {
  if (!fEdit) return;
  fHeight = height();
  const int buttonWidth = DownBtn->width();
  fEdit->setGeometry(0, 0, std::max(0, width() - buttonWidth), fHeight);
  const int downHeight = fHeight / 2;
  UpBtn->setGeometry(fEdit->width(), 0, buttonWidth, fHeight - downHeight);
  DownBtn->setGeometry(fEdit->width(), UpBtn->height(), buttonWidth, downHeight);
}

void TKelCustomSpinEdit::resizeEvent(QResizeEvent *event) {
  TKelPartsPanel::resizeEvent(event);
  FitAutoHeight();
  Relayout();
}

int TKelCustomSpinEdit::AutoHeight() const { return fEdit ? fEdit->sizeHint().height() : 0; }

// The editor has taken the panel's font; with AutoSize the panel takes its height.
void TKelCustomSpinEdit::FontChanged() {
  FitAutoHeight();
  Relayout();
}

// ---- settings of the buttons and the editor

void TKelCustomSpinEdit::SetInterval(uint32_t Value) {
  if (!SetIfChanged(fInterval, Value)) return;
  UpBtn->SetInterval(Value);
  DownBtn->SetInterval(Value);
}

void TKelCustomSpinEdit::SetNull(bool Value) { fEdit->SetNull(Value); }

// The buttons stand on the panel without being widgets: they follow it here.
void TKelCustomSpinEdit::changeEvent(QEvent *event) {
  TKelPartsPanel::changeEvent(event);
  if (event->type() != QEvent::EnabledChange) return;
  UpBtn->setEnabled(isEnabled());
  DownBtn->setEnabled(isEnabled());
  update();
}

int TKelCustomSpinEdit::MaxLength() const { return fEdit->MaxLength(); }
void TKelCustomSpinEdit::SetMaxLength(int Value) { fEdit->SetMaxLength(Value); }

bool TKelCustomSpinEdit::IsClear() const { return fEdit->IsClear(); }
void TKelCustomSpinEdit::SelectNone() { fEdit->SelectNone(); }
bool TKelCustomSpinEdit::Focused() const { return fEdit->hasFocus(); }

void TKelCustomSpinEdit::SetOnMouseMove(const TMouseMoveEvent &Value) {
  TKelPartsPanel::SetOnMouseMove(Value);
  UpBtn->SetOnMouseMove(Value);
  DownBtn->SetOnMouseMove(Value);
}

// ---- look

void TKelCustomSpinEdit::Redraw() {
  if (!fEdit) return;
  const TKelEditColorSet *set =
      UICtrl() && UICtrl()->ColorSet() ? UICtrl()->ColorSet() : fEdit->ColorSet();
  const bool flat = set->FlatBtns();
  UpBtn->SetFlat(flat);
  DownBtn->SetFlat(flat);
  fEdit->Redraw();
}

void TKelCustomSpinEdit::SetUICtrl(TKelUICtrl *Value) {
  TKelPartsPanel::SetUICtrl(Value);
  Redraw();
}

void TKelCustomSpinEdit::SetUIUsage(TKelUIUsageTypes Value) {
  TKelPartsPanel::SetUIUsage(Value);
  Redraw();
}

void TKelCustomSpinEdit::EditColorSetChange(QObject *Sender) {
  TKelPartsPanel::EditColorSetChange(Sender);
  Redraw();
}

void TKelCustomSpinEdit::EditNullChange(QObject *Sender) {
  fNull = fEdit->Null();
  TKelPartsPanel::EditNullChange(Sender);
}

// ---- stepping

void TKelCustomSpinEdit::UpBtnClick(QObject *Sender) { Step(Sender, true); }

void TKelCustomSpinEdit::DownBtnClick(QObject *Sender) { Step(Sender, false); }

void TKelCustomSpinEdit::Step(QObject *Sender, bool Up) {
  if (fReadOnly) return;
  if (FocusOnStep() && !fEdit->hasFocus() && isVisible()) fEdit->setFocus(Qt::OtherFocusReason);
  const TNotifyEvent &before = Up ? fOnUpClick : fOnDownClick;
  if (before) before(Sender);
  StepValue(Up, false);
  const TNotifyEvent &after = Up ? fOnAfterUpClick : fOnAfterDownClick;
  if (after) after(Sender);
}

// The spin edit's OnKeyDown sees the key first; the key it leaves steps. The key is
// not used up: the editor's own handling follows.
void TKelCustomSpinEdit::ValueEditKeyDown(QObject *Sender, uint16_t &Key, TShiftState Shift) {
  if (fReadOnly) return;
  if (fOnKeyDown) fOnKeyDown(Sender, Key, Shift);
  if (Shift & ssCtrl) {
    if (Key == VK_PRIOR) ValueToBound(true);
    else if (Key == VK_NEXT) ValueToBound(false);
    return;
  }
  switch (Key) {
  case VK_PRIOR: StepValue(true, true); break;
  case VK_NEXT: StepValue(false, true); break;
  case VK_UP: UpBtnClick(UpBtn); break;
  case VK_DOWN: DownBtnClick(DownBtn); break;
  default: break;
  }
}

void TKelCustomSpinEdit::ValueEditKeyPress(QObject *Sender, QChar &Key) {
  if (fOnKeyPress) fOnKeyPress(Sender, Key);
  if (!fEditorEnabled && Key.unicode() >= 32) Key = QChar();
}

// The step keys the editor leaves alone stop here: they are the spin edit's, not
// the container's (a scroll area would page with them).
void TKelCustomSpinEdit::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
  case Qt::Key_Up:
  case Qt::Key_Down:
  case Qt::Key_PageUp:
  case Qt::Key_PageDown:
    if (fEdit && fEdit->hasFocus()) return event->accept();
    break;
  default: break;
  }
  TKelPartsPanel::keyPressEvent(event);
}

// The wheel steps only the spin edit being typed in; over any other the wheel
// scrolls what lies beneath, so that scrolling a form never changes a value.
void TKelCustomSpinEdit::wheelEvent(QWheelEvent *event) {
  if (!fEdit || !fEdit->hasFocus() || fReadOnly) {
    fWheelDelta = 0;
    return event->ignore();
  }
  event->accept();
  fWheelDelta += event->angleDelta().y();
  CallGuarded(
      [this] {
        for (; fWheelDelta >= 120; fWheelDelta -= 120)
          UpBtnClick(UpBtn);
        for (; fWheelDelta <= -120; fWheelDelta += 120)
          DownBtnClick(DownBtn);
      },
      this);
}

// ---- focus

bool TKelCustomSpinEdit::EndEntry() {
  if (!TKelPartsPanel::EndEntry()) return false;
  LeaveValue();
  return true;
}

void TKelCustomSpinEdit::SetArrows(bool Value) {
  fArrows = Value;
  if (fEdit) fEdit->SetArrowsStep(Value);
}

// ---- TKelWholeSpinEdit ------------------------------------------------------------

// The editor is made inside the spin edit: made alone and moved in, it would be a
// window first and take its parent's palette and font afresh on the move.
TKelWholeSpinEdit::TKelWholeSpinEdit(QWidget *parent, TKelPosEdit *(*MakeEdit)(QWidget *),
                                     int64_t TypeMin, int64_t TypeMax)
    : TKelCustomSpinEdit(parent, 71, 87), TKelNumSpinSettings(MakeEdit(this)),
      fWholeEdit(static_cast<TKelPosEdit *>(NumEdit())), fTypeMin(TypeMin), fTypeMax(TypeMax) {
  SetValueEdit(fWholeEdit);
}

int64_t TKelWholeSpinEdit::GetValue64() {
  return ReadWithin<int64_t, TKelPosEdit>(fWholeEdit, &TKelPosEdit::AsInt64,
                                          &TKelPosEdit::SetAsInt64, fMin, fMax);
}

void TKelWholeSpinEdit::SetValue64(int64_t Value) {
  WriteWithin<int64_t, TKelPosEdit>(fWholeEdit, &TKelPosEdit::AsInt64, &TKelPosEdit::SetAsInt64,
                                    Value, fMin, fMax);
}

void TKelWholeSpinEdit::SetMax64(int64_t Value) {
  if (!SetIfChanged(fMax, std::clamp(Value, fTypeMin, fTypeMax))) return;
  if (fWholeEdit->AsInt64() > fMax) fWholeEdit->SetAsInt64(fMax);
  if (fMax != fTypeMax) fUnbounded = false;
  if (fMax < fMin) SetMin64(fMax);
}

void TKelWholeSpinEdit::SetMin64(int64_t Value) {
  if (!SetIfChanged(fMin, std::clamp(Value, fTypeMin, fTypeMax))) return;
  if (fWholeEdit->AsInt64() < fMin) fWholeEdit->SetAsInt64(fMin);
  if (fMin != fTypeMin) fUnbounded = false;
  if (fMin > fMax) SetMax64(fMin);
}

void TKelWholeSpinEdit::SetUnbounded64(bool Value) {
  fUnbounded = Value;
  if (!Value) return;
  fMin = fTypeMin;
  fMax = fTypeMax;
}

void TKelWholeSpinEdit::StepValue(bool Up, bool Page) {
  const int64_t step = Page ? fPageStep : fStep;
  SetValue64(SteppedValue<int64_t>(GetValue64(), step, fMin, fMax, fWrap, Up));
}

void TKelWholeSpinEdit::ValueToBound(bool Up) { SetValue64(Up ? fMax : fMin); }

TKelBaseSpinEdit::TKelBaseSpinEdit(QWidget *parent)
    : TKelBaseSpinEdit(parent, [](QWidget *p) -> TKelPosEdit * {
        return new TKelSpinValueEdit<TKelIntEdit>(p);
      }) {}

TKelBaseSpinEdit::TKelBaseSpinEdit(QWidget *parent, TKelPosEdit *(*MakeEdit)(QWidget *))
    : TKelWholeSpinEdit(parent, MakeEdit, INT32_MIN, INT32_MAX),
      ValueEdit(static_cast<TKelIntEdit *>(fWholeEdit)) {}

TKelPosSpinEdit::TKelPosSpinEdit(QWidget *parent)
    : TKelWholeSpinEdit(
          parent, [](QWidget *p) -> TKelPosEdit * { return new TKelSpinValueEdit<TKelPosEdit>(p); },
          0, UINT32_MAX),
      ValueEdit(fWholeEdit) {}

// ---- TKelFloatSpinEdit ------------------------------------------------------------

TKelFloatSpinEdit::TKelFloatSpinEdit(QWidget *parent)
    : TKelCustomSpinEdit(parent, 71, 87), TKelNumSpinSettings(new TKelFloatEdit(this)),
      ValueEdit(static_cast<TKelFloatEdit *>(NumEdit())) {
  SetValueEdit(ValueEdit);
}

Extended TKelFloatSpinEdit::GetValue() {
  return ReadWithin<Extended, TKelBaseNumericEdit>(ValueEdit, &TKelPosFloatEdit::AsFloat,
                                                   &TKelPosFloatEdit::SetAsFloat, fMin, fMax);
}

void TKelFloatSpinEdit::SetValue(Extended Value) {
  WriteWithin<Extended, TKelBaseNumericEdit>(ValueEdit, &TKelPosFloatEdit::AsFloat,
                                             &TKelPosFloatEdit::SetAsFloat, Value, fMin, fMax);
}

void TKelFloatSpinEdit::SetMax(Extended Value) {
  if (!SetIfChanged(fMax, Value)) return;
  if (ValueEdit->AsFloat() > fMax) ValueEdit->SetAsFloat(fMax);
  if (fMax < fMin) SetMin(fMax);
}

void TKelFloatSpinEdit::SetMin(Extended Value) {
  if (!SetIfChanged(fMin, Value)) return;
  if (ValueEdit->AsFloat() < fMin) ValueEdit->SetAsFloat(fMin);
  if (fMin > fMax) SetMax(fMin);
}

void TKelFloatSpinEdit::StepValue(bool Up, bool Page) {
  SetValue(SteppedValue<Extended>(GetValue(), Page ? fPageStep : fStep, fMin, fMax, fWrap, Up));
}

void TKelFloatSpinEdit::ValueToBound(bool Up) { SetValue(Up ? fMax : fMin); }

} // namespace kel
