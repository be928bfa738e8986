#include "editors/KelQalComboBox.h"

#include "editors/KelQalChrome_p.h"
#include "editors/KelQalControlLook.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelFormatSettings.h"
#include "platform/ui/KelMessages.h"
#include "uisettings/KelQalUICtrl.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace kel {

namespace {

struct TListColours {
  TColor Color = clWindow, FontColor = clWindowText;
  TColor HighlightColor = clHighlight, HighlightFontColor = clHighlightText;
};

// A list's own set and the controller's complete set both carry list colours.
TListColours ListColoursOf(const TKelBaseEditColorSet *Set) {
  if (const auto *s = dynamic_cast<const TKelComboColorSet *>(Set))
    return {s->ListColor(), s->ListFontColor(), s->ListHighlightColor(),
            s->ListHighlightFontColor()};
  if (const auto *s = dynamic_cast<const TKelCompleteColorSet *>(Set))
    return {s->ListColor(), s->ListFontColor(), s->ListHighlightColor(),
            s->ListHighlightFontColor()};
  return {};
}

// Draws the rows of the drop-down list in the list colours of the colour set in
// use, at least ItemHeight high.
class TKelComboItemDelegate : public QStyledItemDelegate {
public:
  explicit TKelComboItemDelegate(TKelCustomComboBox *Combo)
      : QStyledItemDelegate(Combo), fCombo(Combo) {}

  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override {
    QStyleOptionViewItem opt(option);
    const bool selected = opt.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    if (fCombo->DrawListItem(*painter, index.row(), opt.rect, selected)) return;
    TColor color = clNone, fontColor = clNone; // clNone: the platform's stays
    if (fCombo->ListItemColors(selected, color, fontColor)) {
      const QPalette system = SystemPaletteOf(*fCombo);
      if (const QColor c = ColorToQColor(color, system); c.isValid()) {
        if (selected)
          opt.palette.setColor(QPalette::Highlight, c);
        else
          painter->fillRect(opt.rect, c);
      }
      if (const QColor c = ColorToQColor(fontColor, system); c.isValid())
        opt.palette.setColor(selected ? QPalette::HighlightedText : QPalette::Text, c);
    }
    QStyledItemDelegate::paint(painter, opt, index);
  }

  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), fCombo->ItemHeight()));
    int height = size.height();
    fCombo->MeasureListItem(index.row(), height);
    size.setHeight(height);
    return size;
  }

private:
  TKelCustomComboBox *fCombo;
};

} // namespace

TKelCustomComboBox::TKelCustomComboBox(QWidget *parent)
    : QComboBox(parent), fColorSet(std::make_unique<TKelComboColorSet>()),
      fChrome(std::make_unique<TKelControlChrome>(
          *this, [this](bool Invalidate) { UpdateColors(Invalidate); })) {
  fChrome->HookColorSet(
      *fColorSet, [this](QObject *Sender) { ColorSetChange(Sender); },
      [this](QObject *Sender) { ColorSetFlatChange(Sender); },
      [this](QObject *Sender) { ColorSetParentColor(Sender); }, {});
  fChrome->ControllerSetAlways();
  // With a placeholder Qt leaves an empty list without a choice when items arrive,
  // as the suite's lists are: nothing is chosen until someone chooses.
  setPlaceholderText(QStringLiteral(" "));
  // Not Qt's WheelFocus: the wheel over a list that is not being edited scrolls what
  // lies beneath and must not take the focus, let alone the value.
  setFocusPolicy(Qt::StrongFocus);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(8);
  setItemDelegate(new TKelComboItemDelegate(this));
  setEditable(true);
  ApplyEditFeatures();
  resize(145, height());
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    if (!fQuiet) CallGuarded([this] { Change(); }, this);
  });
  connect(this, &QComboBox::activated, this, [this] {
    if (fOnSelect) CallGuarded([this] { fOnSelect(this); }, this);
  });
  UpdateColors(false);
}

TKelCustomComboBox::~TKelCustomComboBox() = default;

KEL_CHROME_FORWARDS(TKelCustomComboBox)

// ---- Properties -------------------------------------------------------------------

void TKelCustomComboBox::SetUICtrl(TKelUICtrl *Value) {
  if (fChrome->SetUICtrl(Value, [this] { ReapplyStyle(); })) ReapplyStyle();
}

void TKelCustomComboBox::SetUIUsage(TKelUIUsageTypes Value) {
  if (fChrome->SetUIUsage(Value)) ReapplyStyle();
}

void TKelCustomComboBox::SetColorSet(const TKelComboColorSet *Value) {
  if (Value != fColorSet.get()) fColorSet->Assign(Value);
}

const TKelBaseEditColorSet *TKelCustomComboBox::UsedColorSet() const {
  return fChrome->UsedColorSet();
}

void TKelCustomComboBox::SetReadOnly(bool Value) {
  if (fReadOnly == Value) return;
  fReadOnly = Value;
  SetTabStop(fChrome->TabStopFor(Value));
  ApplyEditFeatures();
  UpdateColors(true);
  Redraw();
}

void TKelCustomComboBox::SetTabStop(bool Value) {
  setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

int TKelCustomComboBox::ItemIndex() const {
  const int current = currentIndex();
  if (!isEditable()) return current;
  const QString text = currentText();
  if (current >= 0 && itemText(current) == text) return current;
  return findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void TKelCustomComboBox::SetItemIndex(int Value) {
  EnsureItemsLoaded();
  if (Value == ItemIndex()) return;
  SetIndexQuietly(Value);
  // A choice made in code is the one a read-only list keeps from now on.
  fOldItemIndex = ItemIndex();
  if (fItemIndexChange) Change();
}

void TKelCustomComboBox::SetIndexQuietly(int Index) {
  TValueGuard<bool> quiet(fQuiet, true);
  setCurrentIndex(Index);
  // Qt leaves a typed text alone when the index it marks does not change.
  if (isEditable() && Index >= 0 && Index < count() && currentText() != itemText(Index))
    setEditText(itemText(Index));
}

void TKelCustomComboBox::SetStyle(TComboBoxStyle Value) {
  if (fStyle == Value) return;
  fStyle = Value;
  TValueGuard<bool> quiet(fQuiet, true);
  setEditable(Value == csDropDown || Value == csSimple);
  ApplyEditFeatures();
  UpdateColors(true);
}

void TKelCustomComboBox::SetCharCase(TEditCharCase Value) {
  if (fCharCase == Value) return;
  fCharCase = Value;
  ApplyEditFeatures();
  if (QLineEdit *edit = lineEdit()) edit->setText(ApplyCharCase(edit->text(), Value));
}

void TKelCustomComboBox::SetItemHeight(int Value) {
  if (fItemHeight == Value) return;
  fItemHeight = Value;
  view()->doItemsLayout();
}

void TKelCustomComboBox::SetAutoComplete(bool Value) {
  if (fAutoComplete == Value) return;
  fAutoComplete = Value;
  ApplyEditFeatures();
}

void TKelCustomComboBox::SetMaxLength(int Value) {
  Value = std::max(0, Value);
  if (fMaxLength == Value) return;
  fMaxLength = Value;
  ApplyEditFeatures();
}

// What the typing part takes from the list's settings. Qt makes a new line edit
// whenever the list becomes editable, so this runs again each time.
void TKelCustomComboBox::ApplyEditFeatures() {
  QLineEdit *edit = lineEdit();
  if (!edit) return;
  edit->setReadOnly(fReadOnly);
  auto *input = dynamic_cast<TEditInputValidator *>(const_cast<QValidator *>(edit->validator()));
  if (!input) {
    input = new TEditInputValidator(edit);
    edit->setValidator(input);
  }
  input->SetCharCase(fCharCase);
  input->SetMaxLength(fMaxLength);
  if (!fAutoComplete) {
    setCompleter(nullptr);
  } else if (!completer()) {
    auto *completer = new QCompleter(model(), edit);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    setCompleter(completer);
  }
  if (fHookedEdit != edit) {
    fHookedEdit = edit;
    connect(edit, &QLineEdit::textEdited, this, [this] {
      if (!fQuiet) CallGuarded([this] { Change(); }, this);
    });
  }
}

QStringList TKelCustomComboBox::Items() const {
  QStringList items;
  items.reserve(count());
  for (int i = 0; i < count(); ++i)
    items.append(itemText(i));
  return items;
}

void TKelCustomComboBox::SetItems(const QStringList &Value) {
  if (Items() == Value) return;
  const QString text = currentText();
  TValueGuard<bool> quiet(fQuiet, true);
  clear();
  addItems(Value);
  setCurrentIndex(-1);
  if (isEditable()) setEditText(text);
  fOldItemIndex = -1;
}

void TKelCustomComboBox::SetText(const QString &Value) {
  TValueGuard<bool> quiet(fQuiet, true);
  if (isEditable())
    setEditText(Value);
  else
    setCurrentIndex(findText(Value, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void TKelCustomComboBox::Clear() {
  {
    TValueGuard<bool> quiet(fQuiet, true);
    clear();
    clearEditText();
  }
  fOldItemIndex = -1;
}

void TKelCustomComboBox::SetPopupMenu(TPopupMenu *Value) {
  if (fPopupMenu == Value) return;
  fPopupMenu = Value;
  UpdateColors(true);
}

QString TKelCustomComboBox::TrimmedText() const { return TrimBlanks(Text()); }
QString TKelCustomComboBox::LowerText() const { return LocaleLower(TrimmedText()); }
QString TKelCustomComboBox::UpperText() const { return LocaleUpper(TrimmedText()); }
QString TKelCustomComboBox::ProperText() const { return ProperCase(TrimmedText()); }

// ---- Items and choices ------------------------------------------------------------

void TKelCustomComboBox::EnsureItemsLoaded() {
  if (fLoaded) return;
  fLoaded = true;
  {
    TValueGuard<bool> quiet(fQuiet, true);
    LoadItems();
  }
  fOldItemIndex = ItemIndex();
}

void TKelCustomComboBox::Change() {
  if (fInChange) return;
  TValueGuard<bool> inChange(fInChange, true);
  if (fReadOnly)
    SetIndexQuietly(fOldItemIndex);
  else
    fOldItemIndex = ItemIndex();
  if (fOnChange) fOnChange(this);
}

void TKelCustomComboBox::showPopup() {
  EnsureItemsLoaded();
  // Typing may have chosen another item than the one Qt marks: the list opens on
  // the chosen one, and the typed text stays.
  if (const int chosen = ItemIndex(); chosen != currentIndex()) {
    const QString text = currentText();
    SetIndexQuietly(chosen);
    if (isEditable() && currentText() != text) {
      TValueGuard<bool> quiet(fQuiet, true);
      setEditText(text);
    }
  }
  fOldItemIndex = ItemIndex();
  if (fOnDropDown) CallGuarded([this] { fOnDropDown(this); }, this);
  QComboBox::showPopup();
  WidenDropDown();
}

namespace {

// Waits for the last mouse button to come up, then opens the list (if it is still
// shown and has the keyboard: the edit may have ended meanwhile). The release goes
// on to the control it was meant for, not into the list opened before it.
class TDropDownOnRelease : public QObject {
public:
  explicit TDropDownOnRelease(TKelCustomComboBox *List) : QObject(List), fList(List) {
    qApp->installEventFilter(this);
  }
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        QGuiApplication::mouseButtons() == Qt::NoButton) {
      qApp->removeEventFilter(this);
      deleteLater();
      if (fList->isVisible() && fList->hasFocus()) fList->showPopup();
    }
    return false;
  }

private:
  TKelCustomComboBox *fList;
};

} // namespace

void TKelCustomComboBox::DropDown() {
  if (QGuiApplication::mouseButtons() == Qt::NoButton)
    showPopup();
  else
    new TDropDownOnRelease(this);
}

void TKelCustomComboBox::WidenDropDown() {
  // Qt opens the list as wide as the box; in a narrow cell a time zone's or a
  // country's name is then cut in the middle. The list takes what its longest entry
  // needs, within the screen, never narrower than the box.
  QAbstractItemView *list = view();
  QWidget *popup = list->window();
  if (!popup->isVisible() || popup == window()) return;
  const QScreen *where = popup->screen();
  if (!where) return;
  const QRect room = where->availableGeometry();
  const int chrome = popup->width() - list->viewport()->width();
  const int wanted = std::min(list->sizeHintForColumn(0) + chrome, room.width());
  if (wanted <= popup->width()) return;
  QRect g = popup->geometry();
  g.setWidth(wanted);
  if (g.right() > room.right()) g.moveRight(room.right());
  if (g.left() < room.left()) g.moveLeft(room.left());
  popup->setGeometry(g);
}

void TKelCustomComboBox::hidePopup() {
  const bool shown = view()->isVisible();
  QComboBox::hidePopup();
  if (shown && fOnCloseUp) CallGuarded([this] { fOnCloseUp(this); }, this);
}

void TKelCustomComboBox::Loaded() {
  TComponentState::Loaded();
  EnsureItemsLoaded();
  UpdateColors(true);
}

bool TKelCustomComboBox::event(QEvent *event) {
  switch (event->type()) {
  case QEvent::ParentChange:
    if (parentWidget()) CallGuarded([this] { EnsureItemsLoaded(); }, this);
    break;
  case QEvent::Show: CallGuarded([this] { EnsureItemsLoaded(); }, this); break;
  default: break;
  }
  return QComboBox::event(event);
}

// ---- Colours ----------------------------------------------------------------------

void TKelCustomComboBox::UpdateColors(bool Invalidate) {
  if (fChrome->ColorsHeld()) return;
  const TKelBaseEditColorSet *set = UsedColorSet();
  if (set->RWColor() == clNone) SetParentColor();
  TColor color = Color(), fontColor = FontColor();
  TFontStyles fontStyle = FontStylesOf(font());
  set->GetColorStates(isEnabled(), fReadOnly, fChrome->Focused(), fChrome->MouseOver(),
                      DecideSpecial(), color, fontColor, fontStyle);
  ApplyColors(color, fontColor, fontStyle);
  if (Invalidate || set->Flat()) update();
}

void TKelCustomComboBox::ApplyColors(TColor Color, TColor FontColor, TFontStyles FontStyle) {
  fChrome->SetColors(Color, FontColor);
  // A list that takes no typed text draws its face as a button.
  fChrome->ApplyPalette(!isEditable());
  fChrome->ApplyFontStyle(FontStyle);
  const auto applying = fChrome->ApplyingColorsScope();
  // The drop-down list's background behind its rows as the rows that are not chosen.
  const QPalette system = SystemPaletteOf(*this);
  TColor listColor = clNone, listFontColor = clNone;
  ListItemColors(false, listColor, listFontColor);
  QColor background = ColorToQColor(listColor, system);
  if (!background.isValid()) background = system.color(QPalette::Base);
  QPalette pal = view()->palette();
  pal.setColor(QPalette::Base, background);
  view()->setPalette(pal);
}

void TKelCustomComboBox::SetParentColor() {
  ApplyColors(ParentColorOf(*this), FontColor(), FontStylesOf(font()));
}

bool TKelCustomComboBox::ListItemColors(bool Selected, TColor &Color, TColor &FontColor) const {
  if (!isEnabled()) {
    FontColor = clInactiveCaption;
    return true;
  }
  if (fReadOnly && !Selected) return false;
  const TListColours list = ListColoursOf(UsedColorSet());
  if (Selected) {
    TakeColor(list.HighlightColor, clHighlight, Color);
    TakeColor(list.HighlightFontColor, clHighlightText, FontColor);
  } else {
    TakeColor(list.Color, clWindow, Color);
    TakeColor(list.FontColor, clWindowText, FontColor);
  }
  return true;
}

void TKelCustomComboBox::ColorSetChange(QObject *) { fChrome->ColorSetChanged(IsLoading()); }

void TKelCustomComboBox::ColorSetFlatChange(QObject *) { Redraw(); }

void TKelCustomComboBox::ColorSetParentColor(QObject *) {
  if (!IsLoading()) SetParentColor();
}

void TKelCustomComboBox::ColorSetParentFont(QObject *) {
  if (!IsLoading()) setFont(QFont());
}

void TKelCustomComboBox::Redraw() {
  if (!fColorSet->Flat()) ReapplyStyle();
}

void TKelCustomComboBox::ReapplyStyle() {
  ApplyEditFeatures();
  UpdateColors(true);
}

void TKelCustomComboBox::EndUpdate() {
  fChrome->EndUpdate();
  Redraw();
}

// ---- Keys -------------------------------------------------------------------------

void TKelCustomComboBox::KeyDown(uint16_t &Key, TShiftState Shift) {
  if (fOnKeyDown) fOnKeyDown(this, Key, Shift);
}

void TKelCustomComboBox::KeyPress(QChar &Key) {
  if (fOnKeyPress) fOnKeyPress(this, Key);
  if (!Key.isNull()) HandleKeyPress(Key);
}

void TKelCustomComboBox::KeyUp(uint16_t &Key, TShiftState Shift) {
  if (fOnKeyUp) fOnKeyUp(this, Key, Shift);
}

void TKelCustomComboBox::HandleKeyPress(QChar &Key) {
  const char16_t c = Key.unicode();
  if (c == 13) {
    if (EnterAsTabInForce()) {
      Key = QChar();
      SelectNextControl(this, true);
    }
    return;
  }
  if (c < 32) return;
  if (fReadOnly || !IsValidChar(Key)) Key = QChar();
}

void TKelCustomComboBox::keyPressEvent(QKeyEvent *event) {
  CallGuarded([&] { HandleKeyEvent(event); }, this);
}

void TKelCustomComboBox::HandleKeyEvent(QKeyEvent *event) {
  const TKeyPressOutcome key = RunKeyPress(*this, event);
  if (key.Used) return event->accept();
  if (key.Changed) {
    // A handler asked for another character: the list handles that one instead.
    QKeyEvent changed(event->type(),
                      key.Char.unicode() == 8 ? int(Qt::Key_Backspace) : event->key(),
                      event->modifiers(), QString(key.Char));
    QComboBox::keyPressEvent(&changed);
    return event->accept();
  }
  QComboBox::keyPressEvent(event);
}

void TKelCustomComboBox::keyReleaseEvent(QKeyEvent *event) {
  CallGuarded(
      [&] {
        if (RunKeyRelease(*this, event)) return event->accept();
        QComboBox::keyReleaseEvent(event);
      },
      this);
}

// ---- Focus, mouse and painting ----------------------------------------------------

void TKelCustomComboBox::focusInEvent(QFocusEvent *event) {
  QComboBox::focusInEvent(event);
  // As for the editors: focus given while the window was inactive arrives with the
  // window's activation and is the real entry.
  if (EntersOrLeaves(event, *this) || !fChrome->Focused())
    CallGuarded([this] { DoEnter(); }, this);
}

void TKelCustomComboBox::focusOutEvent(QFocusEvent *event) {
  QComboBox::focusOutEvent(event);
  if (EntersOrLeaves(event, *this)) CallGuarded([this] { DoExit(); }, this);
}

void TKelCustomComboBox::DoEnter() { fChrome->Enter(); }
void TKelCustomComboBox::DoExit() { fChrome->Exit(); }

void TKelCustomComboBox::enterEvent(QEnterEvent *event) {
  QComboBox::enterEvent(event);
  CallGuarded([this] { fChrome->SetMouseOver(true); }, this);
}

void TKelCustomComboBox::leaveEvent(QEvent *event) {
  QComboBox::leaveEvent(event);
  CallGuarded([this] { fChrome->SetMouseOver(false); }, this);
}

// The wheel changes the choice only of the list being edited; over any other list
// it scrolls whatever holds the list (an inspector, a form), so that scrolling past
// a list never changes its value.
void TKelCustomComboBox::wheelEvent(QWheelEvent *event) {
  if (!hasFocus()) return event->ignore();
  QComboBox::wheelEvent(event);
}

void TKelCustomComboBox::changeEvent(QEvent *event) {
  QComboBox::changeEvent(event);
  if (fChrome->ApplyingColors()) return;
  switch (event->type()) {
  case QEvent::EnabledChange: CallGuarded([this] { UpdateColors(true); }, this); break;
  case QEvent::FontChange:
    CallGuarded(
        [this] {
          UpdateColors(true);
          Redraw();
        },
        this);
    break;
  default: break;
  }
}

void TKelCustomComboBox::paintEvent(QPaintEvent *event) {
  QComboBox::paintEvent(event);
  const TKelBaseEditColorSet *set = UsedColorSet();
  if (!set->Flat()) return;
  QPainter painter(this);
  const int buttonWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  set->FlattenComboControl(painter, rect(), SystemPaletteOf(*this), buttonWidth, fStyle, fReadOnly,
                           isEnabled(), fChrome->Focused(), fChrome->MouseOver(), Color());
}

// ---- TKelLookUpComboBox -----------------------------------------------------------

TKelLookUpComboBox::TKelLookUpComboBox(QWidget *parent) : TKelCustomComboBox(parent) {}

void TKelLookUpComboBox::SetAsItem(const QString &Value) {
  if (Value == AsItem()) return;
  SetItemIndex(findText(Value, Qt::MatchExactly | Qt::MatchCaseSensitive));
  SetText(Value);
}

QString TKelLookUpComboBox::AsValue() const {
  const int index = ItemIndex();
  return index >= 0 && index < fValues.size() ? fValues.at(index) : QString();
}

void TKelLookUpComboBox::SetAsValue(const QString &Value) {
  if (Value == AsValue()) return;
  SetItemIndex(int(fValues.indexOf(Value)));
}

bool TKelLookUpComboBox::DrawListItem(QPainter &Canvas, int Index, const QRect &Rect,
                                      bool Selected) {
  const bool ownerDrawn = Style() == csOwnerDrawFixed || Style() == csOwnerDrawVariable;
  if (!fOnDrawItem || !ownerDrawn) return false;
  Canvas.save();
  CallGuarded([&] { fOnDrawItem(this, Canvas, Index, Rect, Selected); }, this);
  Canvas.restore();
  return true;
}

void TKelLookUpComboBox::MeasureListItem(int Index, int &Height) {
  if (fOnMeasureItem && Style() == csOwnerDrawVariable)
    CallGuarded([&] { fOnMeasureItem(this, Index, Height); }, this);
}

void TKelLookUpComboBox::KeyPress(QChar &Key) {
  TKelCustomComboBox::KeyPress(Key);
  // After the character is typed, so that it lands in the text, not in the list.
  if (fAutoDropDown && Key.unicode() >= 32)
    QMetaObject::invokeMethod(
        this, [this] { if (!view()->isVisible()) showPopup(); }, Qt::QueuedConnection);
}

void TKelLookUpComboBox::Clear() {
  fValues.clear();
  TKelCustomComboBox::Clear();
}

} // namespace kel
