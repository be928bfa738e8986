#pragma once
// The demo's only window: an inspector of three panels whose rows are edited by the
// suite's edit links, all sharing one UI controller.
//
// The window is built from its stored description (CreateComponents, then
// ReadProperties while every component is loading, then the Loaded() pass), and
// only then runs FormCreate, as a stored form would.
//
// Adding a row for a new link takes three small steps, each next to its kind:
//   1. a field for the link, created in CreateComponents in the order of the table;
//   2. its stored settings in ReadLinkProperties;
//   3. one AddRow line in the panel's list in ReadRows.

#include "inspector/InspectorBar.h"
#include "inspectorlinks/KelInspLinks.h"
#include "inspectorlinks/KelInspLinks_Calcs.h"
#include "inspectorlinks/KelInspLinks_Dates.h"
#include "inspectorlinks/KelInspLinks_xtras.h"
#include "platform/KelComponents.h"
#include "uisettings/KelQalUICtrl.h"

#include <QWidget>

namespace kel {

class TForm1 : public QWidget, public TComponentState {
  Q_OBJECT
public:
  // The components are the window's children and go with it, in any order: an
  // editor belongs to the inspector it is shown in, and links, editors and the
  // controller refer to one another only through guarded pointers.
  explicit TForm1(QWidget *AParent = nullptr);

  // Published fields, in their stored order.
  TInspectorBar *InspectorBar1 = nullptr;
  TKelInspIntSpinEditLink *kelSpinIntEditLink = nullptr;
  TKelInspFloatSpinEditLink *kelSpinFloatEditLink = nullptr;
  TKelInspPosSpinEditLink *kelSpinPosEditLink = nullptr;
  TKelInspYearSpinEditLink *kelSpinYearEditLink = nullptr;
  TKelInspMonthSpinEditLink *kelSpinMonthEditLink = nullptr;
  TKelInspDOWSpinEditLink *kelSpinDOWEditLink = nullptr;
  TKelInspMonthComboBoxEditLink *kelComboMonthEditLink = nullptr;
  TKelInspDOWComboBoxEditLink *kelComboDOWEditLink = nullptr;
  TKelInspTZComboBoxEditLink *kelComboTZEditLink = nullptr;
  TKelInspEMUComboBoxEditLink *kelComboEMUEditLink = nullptr;
  TKelInspCountryComboBoxEditLink *kelComboCountryEditLink = nullptr;
  TKelInspLookUpComboBoxEditLink *kelComboLookupEditLink = nullptr;
  TKelInspSuperEditLink *kelSuperEditLink = nullptr;
  TKelInspQalEditLink *kelQalEditEditLink = nullptr;
  TKelInspFractEditLink *kelFractEditLink = nullptr;
  TKelInspPosEditLink *kelPosEditLink = nullptr;
  TKelInspIntEditLink *kelIntEditLink = nullptr;
  TKelInspFloatEditLink *kelFloatEditLink = nullptr;
  TKelInspIPEditLink *kelIPEditLink = nullptr;
  TKelInspPercentEditLink *kelPercentEditLink = nullptr;
  TKelInspHexEditLink *kelHexEditLink = nullptr;
  TKelInspSciFloatEditLink *kelSciFloatEditLink = nullptr;
  TKelInspPosFloatEditLink *kelPosFloatEditLink = nullptr;
  TKelInspYearEditLink *kelYearEditLink = nullptr;
  TKelInspDateEditLink *kelDateEditLink = nullptr;
  TKelInspTimeEditLink *kelTimeEditLink = nullptr;
  TKelInspDOWEditLink *kelDOWEditLink = nullptr;
  TKelInspCurrEditLink *kelCurrEditLink = nullptr;
  TKelInspMonthEditLink *kelMonthEditLink = nullptr;
  TKelInspLongCurrEditLink *kelLongCurrEditLink = nullptr;
  TKelInspCurrencyEditLink *kelCurrencyEditLink = nullptr;
  TKelInspComplexEditLink *kelComplexEditLink = nullptr;
  TKelInspDateTimeEditLink *kelDateTimeEditLink2 = nullptr;
  TKelInspFractionEditLink *kelFractionEditLink2 = nullptr;
  TKelUICtrl *KelUICtrl1 = nullptr;

  // The panels, for convenience; they belong to InspectorBar1.
  TInspectorPanel *SpinPanel = nullptr;
  TInspectorPanel *ComboPanel = nullptr;
  TInspectorPanel *MiscPanel = nullptr;

  void FormCreate(QObject *Sender);
  // Moves (and if need be shrinks) the window to lie wholly on its screen.
  void KeepOnScreen();
  void InspectorBar1CustomEditButton(QObject *Sender, TInspectorItem *AInspectorItem,
                                     TEditButton &AEditButton);

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void CreateComponents();
  void ReadProperties();
  void ReadFormProperties();
  void ReadInspectorProperties();
  void ReadLinkProperties();
  void ReadControllerProperties();
  void ReadRows();
  TInspectorPanel *AddPanel(const QString &Caption, TMenuPanelState State, int ItemHeight,
                            bool VariableItemHeight);
  TInspectorItem *AddRow(TInspectorPanel *Panel, const QString &Caption, TInspectorEditLink *Link,
                         const QString &Text, int Height);
  // The settings every link of the window shares, and its keys.
  void ReadLinkKeys(TKelStartInspectorLink *Link, bool LeftRight, bool UpDown, bool HomeEnd,
                    bool PriorNext, bool Return);
  void ReadKeptLook(TKelInspKeptLook *Link);
  // The stored settings the three currency links share.
  template <typename Link> void ReadCurrLinkProperties(Link *L);
};

} // namespace kel
