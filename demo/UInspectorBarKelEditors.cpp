/*
 * Builds the demo window the way a stored form is read. The constructor creates the inspector, its
 * edit links and the UI controller, reads their properties, adds the rows, runs the loaded pass
 * and then the create handler. Every component is put into loading state before any of its
 * properties is set, and LoadedPass(this) runs only once all are read. AddPanel and AddRow build
 * panels and rows from a caption, a link and initial text, and ReadLinkKeys gives each link its
 * keys and the controller. After construction the window takes the inspector's width and is kept
 * on screen, and from then on the inspector follows the window's size.
 */
#include "demo/UInspectorBarKelEditors.h"

#include "platform/ui/KelColors.h"
#include "platform/ui/KelFonts.h"
#include "platform/ui/KelMessages.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

namespace kel {

namespace {

// One font value, used by the form, by each panel's caption and row fonts.
const TFont kFormFont{QStringLiteral("MS Sans Serif"), -11};

} // namespace

// The order is needed. Components must exist and be loading before their properties are read. Rows
// need the panels and configured links that ReadProperties sets up first. FormCreate runs last, so
// it sizes the finished window.
TForm1::TForm1(QWidget *AParent) : QWidget(AParent) {
  BeginLoading();
  CreateComponents();
  ReadProperties();
  LoadedPass(this);
  FormCreate(this);
}

// The inspector and the links are created with the form as parent, so the form deletes them with
// itself.
void TForm1::CreateComponents() {
  // Stored order: the inspector, the links in the order of the links table, the
  // controller.
  InspectorBar1 = new TInspectorBar(this);
  kelSpinIntEditLink = new TKelInspIntSpinEditLink(this);
  kelSpinFloatEditLink = new TKelInspFloatSpinEditLink(this);
  kelSpinPosEditLink = new TKelInspPosSpinEditLink(this);
  kelSpinYearEditLink = new TKelInspYearSpinEditLink(this);
  kelSpinMonthEditLink = new TKelInspMonthSpinEditLink(this);
  kelSpinDOWEditLink = new TKelInspDOWSpinEditLink(this);
  kelComboMonthEditLink = new TKelInspMonthComboBoxEditLink(this);
  kelComboDOWEditLink = new TKelInspDOWComboBoxEditLink(this);
  kelComboTZEditLink = new TKelInspTZComboBoxEditLink(this);
  kelComboEMUEditLink = new TKelInspEMUComboBoxEditLink(this);
  kelComboCountryEditLink = new TKelInspCountryComboBoxEditLink(this);
  kelComboLookupEditLink = new TKelInspLookUpComboBoxEditLink(this);
  kelSuperEditLink = new TKelInspSuperEditLink(this);
  kelQalEditEditLink = new TKelInspQalEditLink(this);
  kelFractEditLink = new TKelInspFractEditLink(this);
  kelPosEditLink = new TKelInspPosEditLink(this);
  kelIntEditLink = new TKelInspIntEditLink(this);
  kelFloatEditLink = new TKelInspFloatEditLink(this);
  kelIPEditLink = new TKelInspIPEditLink(this);
  kelPercentEditLink = new TKelInspPercentEditLink(this);
  kelHexEditLink = new TKelInspHexEditLink(this);
  kelSciFloatEditLink = new TKelInspSciFloatEditLink(this);
  kelPosFloatEditLink = new TKelInspPosFloatEditLink(this);
  kelYearEditLink = new TKelInspYearEditLink(this);
  kelDateEditLink = new TKelInspDateEditLink(this);
  kelTimeEditLink = new TKelInspTimeEditLink(this);
  kelDOWEditLink = new TKelInspDOWEditLink(this);
  kelCurrEditLink = new TKelInspCurrEditLink(this);
  kelMonthEditLink = new TKelInspMonthEditLink(this);
  kelLongCurrEditLink = new TKelInspLongCurrEditLink(this);
  kelCurrencyEditLink = new TKelInspCurrencyEditLink(this);
  kelComplexEditLink = new TKelInspComplexEditLink(this);
  kelDateTimeEditLink2 = new TKelInspDateTimeEditLink(this);
  kelFractionEditLink2 = new TKelInspFractionEditLink(this);
  // The controller comes last in the stored order, but it still exists before any property is
  // read, so ReadLinkKeys can hand it to each link.
  KelUICtrl1 = new TKelUICtrl(this);
  // Every component starts loading (the links are the form's own QObject children);
  // the Loaded() pass ends it.
  InspectorBar1->BeginLoading();
  // Direct children only: this finds the links made above without walking into the inspector.
  // Panels and items come later; AddPanel and AddRow start their loading themselves.
  for (TInspectorEditLink *link : findChildren<TInspectorEditLink *>(Qt::FindDirectChildrenOnly))
    link->BeginLoading();
  KelUICtrl1->BeginLoading();
}

// Rows are read last because AddRow needs both the panels from ReadInspectorProperties and the
// links configured by ReadLinkProperties.
void TForm1::ReadProperties() {
  ReadFormProperties();
  ReadInspectorProperties();
  ReadLinkProperties();
  ReadControllerProperties();
  ReadRows();
}

void TForm1::ReadFormProperties() {
  setWindowTitle(tr("InspectorBar with Kel editors v%1").arg(KelQalVersion));
  // The stored design-time place and size. FormCreate later narrows the width to the inspector's,
  // and KeepOnScreen may move or shrink the window.
  move(213, 242);
  resize(477, 378);
  QPalette pal = palette();
  // ColorToQColor is given the window's current palette to turn the system colour clBtnFace into a
  // QColor.
  pal.setColor(QPalette::Window, ColorToQColor(clBtnFace, pal));
  setPalette(pal);
  setAutoFillBackground(true);
  setFont(kFormFont.ToQFont());
}

void TForm1::ReadInspectorProperties() {
  TInspectorBar *bar = InspectorBar1;
  // The height matches the form's stored 378. The width 351 becomes the window's width in
  // FormCreate.
  bar->setGeometry(0, 0, 351, 378);
  bar->SetAutoAdvance(true);
  bar->SetFlat(false);
  bar->SetEllipsis(false);
  bar->SetTabStop(true);
  TInspectorCaption &caption = bar->PanelCaption();
  caption.SetAlignment(taCenter);
  caption.SetVAlignment(vaTop);
  caption.SetColor(clBtnFace);
  caption.SetFont(TFont(QStringLiteral("Tahoma"), -13, fsBold, clWhite));
  // The active caption font is the same bold Tahoma, without the white colour given to the normal
  // one.
  caption.SetActiveFont(TFont(QStringLiteral("Tahoma"), -13, fsBold));
  caption.SetShadeType(stRMetal);
  caption.SetShadeGrain(20);
  bar->SetDefaultGradientDirection(gdVertical);
  // Forwards to InspectorBar1CustomEditButton, which picks the button from the row's tag.
  bar->SetOnCustomEditButton([this](QObject *Sender, TInspectorItem *Item, TEditButton &Button) {
    InspectorBar1CustomEditButton(Sender, Item, Button);
  });

  // Only the spin panel starts open; --open-panel numbers these panels 1, 2 and 3 in this order.
  // The miscellaneous panel alone takes variable item heights, matching its one 48-pixel row,
  // Fraction Edit, among rows of 29.
  SpinPanel = AddPanel(tr("Panel with Spin Editors"), mpsOpen, 48, false);
  ComboPanel = AddPanel(tr("Panel with ComboBox Editors"), mpsClose, 48, false);
  MiscPanel = AddPanel(tr("Miscellaneous"), mpsClose, 29, true);
}

TInspectorPanel *TForm1::AddPanel(const QString &Caption, TMenuPanelState State, int ItemHeight,
                                  bool VariableItemHeight) {
  TInspectorPanel *panel = InspectorBar1->AddPanel();
  // The panel goes into loading state right away, before any of its properties is set.
  panel->BeginLoading();
  panel->SetCaption(Caption);
  panel->SetBackground(pbGradient);
  panel->SetGradientStart(clWhite);
  // The gradient end and the grid line colour are given as numeric colour values.
  panel->SetGradientEnd(9216166);
  panel->SetGradientSteps(40);
  panel->SetGradientDirection(gdHorizontal);
  panel->SetColor(clWhite);
  panel->SetCaptionWidth(100);
  panel->SetCaptionColor(clNone);
  panel->SetCaptionFont(kFormFont);
  panel->SetFont(kFormFont);
  panel->SetModifiedFont(TFont(QStringLiteral("MS Sans Serif"), -11, fsBold, clNavy));
  panel->SetShowModified(false);
  panel->SetEditBox(true);
  panel->SetEditBorderColor(clNone);
  panel->SetGridLines(true);
  panel->SetGridLineColor(10461087);
  panel->SetItemHeight(ItemHeight);
  panel->SetVariableItemHeight(VariableItemHeight);
  panel->SetTag(0);
  panel->SetState(State);
  return panel;
}

// The five flags set which navigation keys the link wants; Escape is set unwanted for every link.
// Each link also gets KelUICtrl1 here, which is why the controller must exist before
// ReadLinkProperties runs.
void TForm1::ReadLinkKeys(TKelStartInspectorLink *Link, bool LeftRight, bool UpDown, bool HomeEnd,
                          bool PriorNext, bool Return) {
  Link->SetEditStyle(esInplace);
  Link->SetPopupWidth(0);
  Link->SetPopupHeight(0);
  Link->SetTag(0);
  Link->SetWantKeyLeftRight(LeftRight);
  Link->SetWantKeyUpDown(UpDown);
  Link->SetWantKeyHomeEnd(HomeEnd);
  Link->SetWantKeyPriorNext(PriorNext);
  Link->SetWantKeyReturn(Return);
  Link->SetWantKeyEscape(false);
  Link->SetUICtrl(KelUICtrl1);
}

// The super and country links keep one look: flat, without a border, in the
// window colour.
void TForm1::ReadKeptLook(TKelInspKeptLook *Link) {
  // All five colours are clWindow, so focus, unfocus, read-only and read-write look the same.
  Link->SetColorBorderFocus(clWindow);
  Link->SetColorBorderUnfocus(clWindow);
  Link->SetColorFocus(clWindow);
  Link->SetColorRO(clWindow);
  Link->SetColorRW(clWindow);
  Link->SetFlatBorder(0);
  Link->SetFlat(true);
}

// The links are set in the order CreateComponents made them, and every one starts with
// ReadLinkKeys, so each has its controller before its own properties are set.
void TForm1::ReadLinkProperties() {
  //                                          LR     UD    HE     PN     Ret
  // The spin rows leave Page Up/Down to their spin edits. Up/Down are wanted by all
  // but the month spin, yet the controller's ArrowsAsTab is on, so in every spin
  // row they move to the neighbouring row as in the other rows.
  ReadLinkKeys(kelSpinIntEditLink, true, true, true, false, false);
  kelSpinIntEditLink->SetNull(false);
  kelSpinIntEditLink->SetHeight(0);
  kelSpinIntEditLink->SetShowThousandSeparators(false);

  ReadLinkKeys(kelSpinFloatEditLink, true, true, true, false, false);
  kelSpinFloatEditLink->SetNull(false);
  kelSpinFloatEditLink->SetHeight(0);
  kelSpinFloatEditLink->SetDecimalPlaces(2);
  kelSpinFloatEditLink->SetShowThousandSeparators(false);

  ReadLinkKeys(kelSpinPosEditLink, true, true, true, false, false);
  kelSpinPosEditLink->SetNull(false);
  kelSpinPosEditLink->SetHeight(46);
  kelSpinPosEditLink->SetShowThousandSeparators(false);

  ReadLinkKeys(kelSpinYearEditLink, true, true, true, false, false);
  kelSpinYearEditLink->SetNull(false);
  kelSpinYearEditLink->SetHeight(0);
  kelSpinYearEditLink->SetYearCutOff(0);

  ReadLinkKeys(kelSpinMonthEditLink, true, false, true, false, false);
  kelSpinMonthEditLink->SetNull(false);
  kelSpinMonthEditLink->SetHeight(0);
  kelSpinMonthEditLink->SetMonth(0);

  ReadLinkKeys(kelSpinDOWEditLink, true, true, true, false, false);
  kelSpinDOWEditLink->SetNull(false);
  kelSpinDOWEditLink->SetHeight(0);

  // The combo links are the only ones that want Return, and none of them wants Left/Right. The
  // month and lookup combos also leave Home/End and Page Up/Down unwanted.
  ReadLinkKeys(kelComboMonthEditLink, false, true, false, false, true);
  kelComboMonthEditLink->SetDropDownCount(5);
  kelComboMonthEditLink->SetDropHeigth(100);

  ReadLinkKeys(kelComboDOWEditLink, false, true, true, true, true);
  kelComboDOWEditLink->SetDropDownCount(5);
  kelComboDOWEditLink->SetDropHeigth(100);

  ReadLinkKeys(kelComboTZEditLink, false, true, true, true, true);
  kelComboTZEditLink->SetDropDownCount(5);
  kelComboTZEditLink->SetDropHeigth(100);

  ReadLinkKeys(kelComboEMUEditLink, false, true, true, true, true);
  kelComboEMUEditLink->SetDropDownCount(5);
  kelComboEMUEditLink->SetDropHeigth(100);

  ReadLinkKeys(kelComboCountryEditLink, false, true, true, true, true);
  // An empty set: this link takes none of the controller's setting groups, and ReadKeptLook gives
  // it its colours instead.
  kelComboCountryEditLink->SetUIUsage({});
  ReadKeptLook(kelComboCountryEditLink);
  kelComboCountryEditLink->SetDropDownCount(5);
  kelComboCountryEditLink->SetDropHeigth(100);

  ReadLinkKeys(kelComboLookupEditLink, false, true, false, false, true);
  kelComboLookupEditLink->SetDropDownCount(5);
  kelComboLookupEditLink->SetDropDownHeigth(100);
  // Ten entries, Item 1 to Item 10; the Lookup Combo row starts on Item 2, one of them.
  QStringList lookupItems;
  for (int i = 1; i <= 10; ++i)
    lookupItems << QStringLiteral("Item %1").arg(i);
  kelComboLookupEditLink->SetItems(lookupItems);

  ReadLinkKeys(kelSuperEditLink, true, false, true, false, false);
  // As for the country combo: no controller groups, and the kept look instead.
  kelSuperEditLink->SetUIUsage({});
  ReadKeptLook(kelSuperEditLink);
  kelSuperEditLink->SetDecimalPlaces(0);
  kelSuperEditLink->SetNull(false);
  kelSuperEditLink->SetShowThousandSeparators(false);
  kelSuperEditLink->SetTrimLeading(false);
  kelSuperEditLink->SetTrimTrailing(false);

  ReadLinkKeys(kelQalEditEditLink, true, false, true, false, false);
  kelQalEditEditLink->SetNull(false);

  ReadLinkKeys(kelFractEditLink, true, false, true, false, false);
  kelFractEditLink->SetNull(false);
  kelFractEditLink->SetTrimTrailingZeroes(false);
  kelFractEditLink->SetBoundLower(0);
  kelFractEditLink->SetBoundUpper(0);
  kelFractEditLink->SetDecimalPlaces(0);
  kelFractEditLink->SetDecimalsFract(0);
  kelFractEditLink->SetBoundsEnabled(false);

  ReadLinkKeys(kelPosEditLink, true, true, true, false, false);
  kelPosEditLink->SetNull(false);
  kelPosEditLink->SetCustomSeparators(false);
  kelPosEditLink->SetCustomThousands(QChar());
  kelPosEditLink->SetShowThousandSeparators(false);

  ReadLinkKeys(kelIntEditLink, true, true, true, false, false);
  kelIntEditLink->SetNull(false);
  kelIntEditLink->SetCustomSeparators(false);
  kelIntEditLink->SetCustomThousands(QChar());
  kelIntEditLink->SetShowThousandSeparators(false);

  ReadLinkKeys(kelFloatEditLink, true, true, true, false, false);
  kelFloatEditLink->SetNull(false);
  kelFloatEditLink->SetCustomSeparators(false);
  kelFloatEditLink->SetCustomThousands(QChar());
  kelFloatEditLink->SetDecimalPlaces(4);
  kelFloatEditLink->SetShowThousandSeparators(false);
  kelFloatEditLink->SetTrimTrailingZeroes(true);

  ReadLinkKeys(kelIPEditLink, true, true, true, false, false);
  kelIPEditLink->SetNull(false);
  kelIPEditLink->SetBoundsEnabled(false);

  ReadLinkKeys(kelPercentEditLink, true, true, true, false, false);
  kelPercentEditLink->SetNull(false);
  kelPercentEditLink->SetCustomSeparators(false);
  kelPercentEditLink->SetCustomThousands(QChar());
  kelPercentEditLink->SetDecimalPlaces(2);
  kelPercentEditLink->SetCustomDecimal(QChar());
  kelPercentEditLink->SetShowThousandSeparators(false);
  kelPercentEditLink->SetShowPercent(false);

  ReadLinkKeys(kelHexEditLink, true, true, true, false, false);
  kelHexEditLink->SetNull(false);
  kelHexEditLink->SetBoundsEnabled(false);

  ReadLinkKeys(kelSciFloatEditLink, true, true, true, false, false);
  kelSciFloatEditLink->SetNull(false);
  kelSciFloatEditLink->SetDecimalPlaces(0);
  kelSciFloatEditLink->SetShowThousandSeparators(false);

  ReadLinkKeys(kelPosFloatEditLink, true, true, true, false, false);
  kelPosFloatEditLink->SetNull(false);
  kelPosFloatEditLink->SetCustomSeparators(false);
  kelPosFloatEditLink->SetCustomThousands(QChar());
  kelPosFloatEditLink->SetDecimalPlaces(0);
  kelPosFloatEditLink->SetShowThousandSeparators(false);
  kelPosFloatEditLink->SetTrimTrailingZeroes(false);

  ReadLinkKeys(kelYearEditLink, true, true, true, false, false);
  kelYearEditLink->SetNull(false);
  kelYearEditLink->SetBoundLowerYear(0);
  kelYearEditLink->SetBoundUpperYear(0);
  kelYearEditLink->SetBoundsEnabled(false);

  ReadLinkKeys(kelDateEditLink, true, true, true, false, false);
  kelDateEditLink->SetNull(false);
  kelDateEditLink->SetBoundLowerYear(0);
  kelDateEditLink->SetBoundUpperYear(0);
  kelDateEditLink->SetBoundsYearEnabled(false);
  kelDateEditLink->SetBoundsEnabled(false);
  kelDateEditLink->SetFormatDateType(edfShortDate);

  ReadLinkKeys(kelTimeEditLink, true, true, true, false, false);
  kelTimeEditLink->SetNull(false);
  kelTimeEditLink->SetBoundsEnabled(false);
  kelTimeEditLink->SetFormatTimeType(etfShortTime);

  // No row uses this link.
  ReadLinkKeys(kelDOWEditLink, true, true, true, false, false);
  kelDOWEditLink->SetNull(false);
  kelDOWEditLink->SetBoundsEnabled(false);
  kelDOWEditLink->SetBoundLower(0);
  kelDOWEditLink->SetBoundUpper(0);

  // The three currency links share ReadCurrLinkProperties, since they take the same list of
  // setters.
  ReadCurrLinkProperties(kelCurrEditLink);

  ReadLinkKeys(kelMonthEditLink, true, true, true, false, false);
  kelMonthEditLink->SetNull(false);
  kelMonthEditLink->SetBoundsEnabled(false);
  kelMonthEditLink->SetBoundLower(0);
  kelMonthEditLink->SetBoundUpper(0);

  ReadCurrLinkProperties(kelLongCurrEditLink);
  ReadCurrLinkProperties(kelCurrencyEditLink);

  ReadLinkKeys(kelComplexEditLink, true, false, true, false, false);
  kelComplexEditLink->SetNull(false);

  ReadLinkKeys(kelDateTimeEditLink2, true, true, true, false, false);
  kelDateTimeEditLink2->SetNull(false);
  kelDateTimeEditLink2->SetFormatDateType(edfShortDate);
  kelDateTimeEditLink2->SetFormatTimeType(etfShortTime);
  // Day, month and year give 10/10/2002, the date the Date Time Edit row starts with as text.
  kelDateTimeEditLink2->SetDay(10);
  kelDateTimeEditLink2->SetMonth(10);
  kelDateTimeEditLink2->SetYear(2002);
  kelDateTimeEditLink2->SetHour(20);
  kelDateTimeEditLink2->SetMinute(14);
  kelDateTimeEditLink2->SetSecond(10);
  kelDateTimeEditLink2->SetMillisecond(10);

  ReadLinkKeys(kelFractionEditLink2, true, false, true, false, false);
  kelFractionEditLink2->SetNull(false);
  kelFractionEditLink2->SetWidth(0);
  kelFractionEditLink2->SetHeight(40);
  kelFractionEditLink2->SetDenominator(0);
  kelFractionEditLink2->SetNumerator(0);
  kelFractionEditLink2->SetLineWidth(1);
}

// A template, so three link classes go through one list of setters by name. Each type must still
// convert to TKelStartInspectorLink* for ReadLinkKeys. It is defined here, in the only file that
// calls it.
template <typename Link> void TForm1::ReadCurrLinkProperties(Link *L) {
  ReadLinkKeys(L, true, true, true, false, false);
  L->SetNull(false);
  L->SetBoundsEnabled(false);
  L->SetBoundLower(0);
  L->SetBoundUpper(0);
  L->SetCustomSeparators(false);
  L->SetCustomDecimal(QChar());
  L->SetCustomThousands(QChar());
  L->SetDecimalPlaces(2);
  L->SetShowThousandSeparators(false);
}

// Settings the links take from the controller through their UIUsage: a flat colour set that shows
// focus, the store section, and <empty> as the text for a null value.
void TForm1::ReadControllerProperties() {
  KelUICtrl1->ColorSet()->SetFlat(true);
  KelUICtrl1->ColorSet()->SetShowFocus(true);
  KelUICtrl1->SetStoreSection(QStringLiteral("Defaults"));
  KelUICtrl1->SetNullStr(QStringLiteral("<empty>"));
}

// Each row is of custom type, so its editing goes through Link, and Text is the value it shows
// before any edit. Tag is set to 0, and InspectorBar1CustomEditButton changes the button only for
// tags 1 and 2. Each call appends the row after the panel's last one.
TInspectorItem *TForm1::AddRow(TInspectorPanel *Panel, const QString &Caption,
                               TInspectorEditLink *Link, const QString &Text, int Height) {
  TInspectorItem *item = Panel->AddItem();
  item->BeginLoading();
  item->SetCaption(Caption);
  item->SetPropertyType(ptCustom);
  item->SetEditLink(Link);
  item->SetTextValue(Text);
  item->SetHeight(Height);
  item->SetReadOnly(false);
  item->SetTag(0);
  item->SetLevel(0);
  item->SetIndent(0);
  item->SetModified(false);
  item->SetBoolValue(false);
  item->SetColorValue(clBlack);
  return item;
}

void TForm1::ReadRows() {
  // Only rows whose link exists are listed, in the order the panels show them.
  AddRow(SpinPanel, QStringLiteral("Int Spin"), kelSpinIntEditLink, QStringLiteral("0"), 48);
  AddRow(SpinPanel, QStringLiteral("Float Spin"), kelSpinFloatEditLink, QStringLiteral("0.00"), 48);
  AddRow(SpinPanel, QStringLiteral("Pos Spin"), kelSpinPosEditLink, QStringLiteral("0"), 48);
  AddRow(SpinPanel, QStringLiteral("Year Spin"), kelSpinYearEditLink, QStringLiteral("1900"), 48);
  AddRow(SpinPanel, QStringLiteral("Month Spin"), kelSpinMonthEditLink, QStringLiteral("jan"), 48);
  AddRow(SpinPanel, QStringLiteral("DOW Spin"), kelSpinDOWEditLink, QStringLiteral("zo"), 48);

  AddRow(ComboPanel, QStringLiteral("Month Combo"), kelComboMonthEditLink,
         QStringLiteral("January"), 48);
  AddRow(ComboPanel, QStringLiteral("DOW Combo"), kelComboDOWEditLink, QStringLiteral("Monday"),
         48);
  AddRow(ComboPanel, QStringLiteral("TZ Combo"), kelComboTZEditLink,
         QStringLiteral("(GMT-12:00) Eniwetok, Kwajalein"), 48);
  AddRow(ComboPanel, QStringLiteral("EMU Combo"), kelComboEMUEditLink, QStringLiteral("ATS"), 48);
  AddRow(ComboPanel, QStringLiteral("Lookup Combo"), kelComboLookupEditLink,
         QStringLiteral("Item 2"), 48);
  AddRow(ComboPanel, QStringLiteral("Country Combo"), kelComboCountryEditLink,
         QStringLiteral("Afghanistan"), 48);

  AddRow(MiscPanel, QStringLiteral("Edit"), kelQalEditEditLink, QString(), 29);
  AddRow(MiscPanel, QStringLiteral("Date Edit"), kelDateEditLink, QStringLiteral("10/10/2002"), 29);
  AddRow(MiscPanel, QStringLiteral("Time Edit"), kelTimeEditLink, QStringLiteral("14:30"), 29);
  AddRow(MiscPanel, QStringLiteral("Date Time Edit"), kelDateTimeEditLink2,
         QStringLiteral("10/10/2002 14:30"), 29);
  AddRow(MiscPanel, QStringLiteral("Year Edit"), kelYearEditLink, QStringLiteral("2000"), 29);
  AddRow(MiscPanel, QStringLiteral("Month Edit"), kelMonthEditLink, QStringLiteral("0"), 29);
  AddRow(MiscPanel, QStringLiteral("Curr Edit"), kelCurrEditLink, QStringLiteral("0"), 29);
  AddRow(MiscPanel, QStringLiteral("Long Curr Edit"), kelLongCurrEditLink, QStringLiteral("0"), 29);
  AddRow(MiscPanel, QStringLiteral("Currency Edit"), kelCurrencyEditLink, QStringLiteral("0"), 29);
  AddRow(MiscPanel, QStringLiteral("Int Edit"), kelIntEditLink, QStringLiteral("0"), 29);
  AddRow(MiscPanel, QStringLiteral("Pos Edit"), kelPosEditLink, QStringLiteral("0"), 29);
  AddRow(MiscPanel, QStringLiteral("Float Edit"), kelFloatEditLink, QStringLiteral("0"), 29);
  AddRow(MiscPanel, QStringLiteral("Pos Float Edit"), kelPosFloatEditLink, QStringLiteral("0"), 29);
  AddRow(MiscPanel, QStringLiteral("Sci Float Edit"), kelSciFloatEditLink, QStringLiteral("0.0E+0"),
         29);
  AddRow(MiscPanel, QStringLiteral("Complex Edit"), kelComplexEditLink, QStringLiteral("0:0"), 29);
  AddRow(MiscPanel, QStringLiteral("Fraction Edit"), kelFractionEditLink2, QStringLiteral("0/1"),
         48);
  AddRow(MiscPanel, QStringLiteral("Fract Edit"), kelFractEditLink, QStringLiteral("0"), 29);
  AddRow(MiscPanel, QStringLiteral("Percent Edit"), kelPercentEditLink, QStringLiteral("0"), 29);
  AddRow(MiscPanel, QStringLiteral("IP Edit"), kelIPEditLink, QStringLiteral("0.0.0.0"), 29);
  AddRow(MiscPanel, QStringLiteral("Hex Edit"), kelHexEditLink, QStringLiteral("00000000"), 29);
  AddRow(MiscPanel, QStringLiteral("Super Edit"), kelSuperEditLink, QString(), 29);
}

void TForm1::FormCreate(QObject *) {
  // At run time the window is exactly as wide as the inspector that fills it from
  // the left.
  resize(InspectorBar1->width(), height());
  // Runs after the narrowing, so it works on the window's final size.
  KeepOnScreen();
}

void TForm1::KeepOnScreen() {
  // The stored place and size are a design-time screen's: on a smaller one, or under
  // a scale factor that makes every screen smaller, the window would open partly off
  // it. It opens wholly on the screen it starts on, shrunk where it must be.
  const QScreen *where = QGuiApplication::screenAt(geometry().center());
  if (!where) where = QGuiApplication::primaryScreen();
  if (!where) return;
  // Room for the frame a window manager puts round the client area.
  const QRect room = where->availableGeometry().marginsRemoved(QMargins(8, 32, 8, 8));
  // An area smaller than the margins gives an empty room, and the window is then left as it is.
  if (room.isEmpty()) return;
  QRect g = geometry();
  // Shrinking first keeps the clamp bounds in order: with the width at most the room's,
  // room.right() + 1 - width is never left of room.left(), which std::clamp needs.
  g.setSize(g.size().boundedTo(room.size()));
  // right() is left + width - 1, hence the + 1. Example: a room from x 8 to 1911 and a width of
  // 351 allow a left of 8 to 1561, so a stored left of 1700 becomes 1561.
  g.moveLeft(std::clamp(g.left(), room.left(), room.right() + 1 - g.width()));
  g.moveTop(std::clamp(g.top(), room.top(), room.bottom() + 1 - g.height()));
  // setGeometry is called only on a change, so an unchanged window gets no extra move or resize.
  if (g != geometry()) setGeometry(g);
}

void TForm1::InspectorBar1CustomEditButton(QObject *, TInspectorItem *AInspectorItem,
                                           TEditButton &AEditButton) {
  // Any other tag leaves AEditButton as the bar passed it in.
  if (AInspectorItem->Tag() == 1) AEditButton = ebDropDown;
  if (AInspectorItem->Tag() == 2) AEditButton = ebMore;
}

// This also runs for the sizes FormCreate and KeepOnScreen set, so when the window is shrunk to
// fit a screen, the inspector shrinks with it.
void TForm1::resizeEvent(QResizeEvent *event) {
  // The base handler runs first, and only then is the inspector given the new size.
  QWidget::resizeEvent(event);
  // The inspector fills the window: its stored width is where the window starts,
  // and a wider window gives it the room rather than a grey strip, a narrower one
  // keeps its scroll bar in sight.
  CallGuarded([this] { InspectorBar1->resize(size()); }, this);
}

} // namespace kel
