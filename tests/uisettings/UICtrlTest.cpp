/*
 * Tests how TKelUICtrl pushes changes to the controls in its notify list. ControllerWithClients
 * registers one fake control of each kind, and all of them log into a shared list. Which push each
 * kind receives, and in what order, is read off that log. Further tests cover the order of the
 * event and the pushes, duplicate entries and entries that are not controls, controls destroyed
 * without being removed, suppression during loading, the controller's own destruction, blank rules
 * by type and the starting settings.
 */
#include "uisettings/KelQalUICtrl.h"

#include "tests/support/KelTestSupport.h"
#include "tests/uisettings/FakeUIClient.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace kel;
using kel::test::FakeUIClient;

namespace {

// Builds the expected log entries in the given name order. For example, ("Display", {"edit",
// "combo"}) gives "edit.Display" and "combo.Display".
QStringList Pushes(const QString &push, std::initializer_list<const char *> names) {
  QStringList out;
  for (const char *n : names)
    out << QString::fromLatin1(n) + QLatin1Char('.') + push;
  return out;
}

// A controller with one control of each kind it knows, registered in this order.
class ControllerWithClients : public ::testing::Test {
protected:
  ControllerWithClients() {
    // The registration order here is the order the broadcasts are expected to follow in every log
    // below.
    for (auto [kind, name] : {std::pair{eckEditor, "edit"},
                              {eckComboBox, "combo"},
                              {eckBtnPanel, "spin"},
                              {eckPanel, "panel"}}) {
      fClients.push_back(std::make_unique<FakeUIClient>(kind, QString::fromLatin1(name), fLog));
      fCtrl.AddToNotifyList(fClients.back().get());
    }
  }
  QStringList fLog;
  std::vector<std::unique_ptr<FakeUIClient>> fClients;
  TKelUICtrl fCtrl;
};

} // namespace

// The event fires before any push. UpdateColorSet reaches only edit and combo, while Redraw
// reaches edit, combo and spin. panel gets neither.
TEST_F(ControllerWithClients, a_flat_change_updates_colours_first_then_redraws_in_list_order) {
  fCtrl.SetOnColorSetChange([this](QObject *sender) {
    EXPECT_EQ(sender, &fCtrl);
    fLog << QStringLiteral("OnColorSetChange");
  });
  fCtrl.ColorSet()->SetFlat(true);
  EXPECT_EQ(fLog, QStringList{QStringLiteral("OnColorSetChange")} +
                      Pushes(QStringLiteral("UpdateColorSet"), {"edit", "combo"}) +
                      Pushes(QStringLiteral("Redraw"), {"edit", "combo", "spin"}));
}

TEST_F(ControllerWithClients, a_plain_colour_change_only_updates_colours) {
  fCtrl.ColorSet()->SetFocusColor(clRed);
  EXPECT_EQ(fLog, Pushes(QStringLiteral("UpdateColorSet"), {"edit", "combo"}));
}

// Each of these setters sends Display to editors and combos only. Setting the same value a second
// time must send nothing.
TEST_F(ControllerWithClients, display_rules_redisplay_editors_and_lists_once_per_real_change) {
  const std::function<void()> displayed[] = {[&] { fCtrl.SetNullStr(QStringLiteral("<empty>")); },
                                             [&] { fCtrl.SetUseTypesInBlanks(true); },
                                             [&] { fCtrl.SetBlankWhenNull(true); },
                                             [&] { fCtrl.SetBlankWhenZero(true); },
                                             [&] { fCtrl.SetDateBlankWhenNull(true); },
                                             [&] { fCtrl.SetDateBlankWhenZero(true); },
                                             [&] { fCtrl.SetCurrBlankWhenNull(true); },
                                             [&] { fCtrl.SetCurrBlankWhenZero(true); },
                                             [&] { fCtrl.SetNegAsBrackets(true); }};
  for (const auto &set : displayed) {
    fLog.clear();
    set();
    EXPECT_EQ(fLog, Pushes(QStringLiteral("Display"), {"edit", "combo"}));
    fLog.clear();
    set(); // the same value again
    EXPECT_TRUE(fLog.isEmpty()) << fLog.join(QLatin1Char(' ')).toStdString();
  }
}

// None of these settings is pushed to the controls.
TEST_F(ControllerWithClients, settings_the_controls_read_on_demand_push_nothing) {
  fCtrl.SetAllowKbdNull(false);
  fCtrl.SetBlankIsNull(true);
  fCtrl.SetDateBlankIsNull(true);
  fCtrl.SetCurrBlankIsNull(true);
  fCtrl.SetEnterAsTab(false);
  fCtrl.SetESCAsUndo(false);
  fCtrl.SetArrowsAsTab(false);
  fCtrl.SetNoTabStopOnReadOnly(false);
  fCtrl.SetStoreSection(QStringLiteral("Other"));
  fCtrl.SetStoreOptions({eutFormat});
  EXPECT_TRUE(fLog.isEmpty());
}

// The list keeps edit twice, along with a plain QObject and a null entry, for five entries in all.
// Only FakeUIClient entries receive pushes. A removal takes out the first matching entry, which
// leaves the order combo, edit.
TEST_F(ControllerWithClients, the_list_keeps_duplicates_and_removes_one_entry_at_a_time) {
  FakeUIClient &edit = *fClients[0];
  fCtrl.AddToNotifyList(&edit);
  QObject stranger;
  fCtrl.AddToNotifyList(&stranger);
  fCtrl.AddToNotifyList(nullptr);
  EXPECT_EQ(fCtrl.NotifyList().size(), 5);

  fCtrl.SetNullStr(QStringLiteral("-"));
  EXPECT_EQ(fLog, Pushes(QStringLiteral("Display"), {"edit", "combo", "edit"}));

  fCtrl.RemoveFromNotifyList(&edit);
  fCtrl.RemoveFromNotifyList(&stranger); // not listed: nothing happens
  fLog.clear();
  fCtrl.SetNullStr(QStringLiteral("--"));
  EXPECT_EQ(fLog, Pushes(QStringLiteral("Display"), {"combo", "edit"}));
}

// The first client is destroyed without being removed from the list. The next broadcast skips it
// instead of reaching a dead object.
TEST_F(ControllerWithClients, a_control_that_dies_unannounced_drops_out_of_the_broadcasts) {
  fClients.erase(fClients.begin());
  fCtrl.SetNullStr(QStringLiteral("-"));
  EXPECT_EQ(fLog, Pushes(QStringLiteral("Display"), {"combo"}));
}

TEST(TKelUICtrl, while_loading_colour_changes_reach_the_controls_but_not_the_event) {
  QStringList log;
  FakeUIClient edit(eckEditor, QStringLiteral("edit"), log);
  TKelUICtrl ctrl;
  ctrl.AddToNotifyList(&edit);
  int events = 0;
  ctrl.SetOnColorSetChange([&](QObject *) { ++events; });
  // Between BeginLoading and Loaded, colour changes still send UpdateColorSet to the controls but
  // do not fire OnColorSetChange. After Loaded, the event fires again.
  ctrl.BeginLoading();
  ctrl.ColorSet()->SetHotColor(clRed);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(log, QStringList{QStringLiteral("edit.UpdateColorSet")});
  ctrl.Loaded();
  ctrl.ColorSet()->SetHotColor(clBlue);
  EXPECT_EQ(events, 1);
}

namespace {
// Notes whether the controller still had a colour set when the push came.
class ColorSetWatcher : public FakeUIClient {
public:
  ColorSetWatcher(const TKelUICtrl &Ctrl, QStringList &Log)
      : FakeUIClient(eckEditor, QStringLiteral("watcher"), Log), fCtrl(Ctrl) {}
  void UpdateColorSet() override {
    SawColorSet = fCtrl.ColorSet() != nullptr;
    FakeUIClient::UpdateColorSet();
  }
  bool SawColorSet = true;

private:
  const TKelUICtrl &fCtrl;
};
} // namespace

TEST(TKelUICtrl, a_dying_controller_tells_its_controls_once_without_a_colour_set) {
  QStringList log;
  FakeUIClient edit(eckEditor, QStringLiteral("edit"), log);
  auto ctrl = std::make_unique<TKelUICtrl>();
  ColorSetWatcher watcher(*ctrl, log);
  ctrl->AddToNotifyList(&edit);
  ctrl->AddToNotifyList(&watcher);

  // Destroying the controller sends one UpdateColorSet to each control. By the time that push
  // arrives, the controller's ColorSet() is already null.
  ctrl.reset();

  EXPECT_EQ(log, Pushes(QStringLiteral("UpdateColorSet"), {"edit", "watcher"}));
  EXPECT_FALSE(watcher.SawColorSet);
}

// With UseTypesInBlanks false, every blank type follows the general rules, where only
// BlankWhenNull is set. With it true, btDate follows the date rules and btCurrency the currency
// rules, while btAll still follows the general rules.
TEST(TKelUICtrl, blank_rules_follow_the_blank_type_only_with_UseTypesInBlanks) {
  TKelUICtrl ctrl;
  ctrl.SetBlankWhenNull(true);
  ctrl.SetDateBlankWhenZero(true);
  ctrl.SetCurrBlankIsNull(true);
  struct {
    bool useTypes;
    TKelBlankType type;
    bool whenNull, whenZero, isNull;
  } rows[] = {{false, btAll, true, false, false},      {false, btDate, true, false, false},
              {false, btCurrency, true, false, false}, {true, btAll, true, false, false},
              {true, btDate, false, true, false},      {true, btCurrency, false, false, true}};
  for (const auto &r : rows) {
    ctrl.SetUseTypesInBlanks(r.useTypes);
    EXPECT_EQ(ctrl.BlankWhenNullFor(r.type), r.whenNull) << r.useTypes << r.type;
    EXPECT_EQ(ctrl.BlankWhenZeroFor(r.type), r.whenZero) << r.useTypes << r.type;
    EXPECT_EQ(ctrl.BlankIsNullFor(r.type), r.isNull) << r.useTypes << r.type;
  }
}

TEST(TKelUICtrl, starts_with_the_documented_settings) {
  TKelUICtrl ctrl;
  EXPECT_EQ(ctrl.StoreSection(), QStringLiteral("Defaults"));
  EXPECT_EQ(ctrl.StoreOptions(),
            (TKelUIUsageTypes{eutColorSet, eutBlank_Null, eutNavigation, eutFormat}));
  EXPECT_TRUE(ctrl.EnterAsTab() && ctrl.ESCAsUndo() && ctrl.ArrowsAsTab() &&
              ctrl.NoTabStopOnReadOnly() && ctrl.AllowKbdNull());
  EXPECT_TRUE(ctrl.NullStr().isEmpty());
  EXPECT_EQ(ctrl.Version(), QStringLiteral("5.6.1"));
  EXPECT_TRUE(ctrl.ColorSet()->Set_Defaults());
  EXPECT_EQ(ctrl.StoreCtrl(), nullptr);
}
