/*
 * Tests that a TKelUICtrl's settings go through a TKelStoreCtrl into an ini file, a buffered ini
 * file or the registry file, and come back unchanged. Snapshot lists every persisted key with its
 * stored text, in the order a full save writes them. MakeNonDefault moves each setting off its
 * default. Comparing two snapshots therefore shows a key that is missing, out of order or read
 * into the wrong setting. A controller is tied to a store with SetStoreCtrl before SaveToStore or
 * LoadFromStore, and either side may be destroyed first. Other tests cover partial saves, bad
 * stored values, control notifications and failed writes that must leave the previous file whole.
 */
#include "uisettings/KelQalUICtrl.h"

#include "platform/KelFiles.h"
#include "platform/KelIniFile.h"
#include "platform/KelRegistry.h"
#include "platform/ui/KelMessages.h"
#include "tests/support/KelTestSupport.h"
#include "tests/uisettings/FakeUIClient.h"
#include "tests/uisettings/store/StoreTestSupport.h"
#include "uisettings/KelQalStoreCtrl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

using namespace kel;
using kel::test::FakeUIClient;

namespace {

// Every persisted setting of a controller as "<key>=<stored text>", in the order a
// full save writes them. Listed here independently of the code under test: the
// key list is a file format.
QStringList Snapshot(const TKelUICtrl &c) {
  // Every value except NullStr is read as an int, so booleans show as 0 or 1 and colours and
  // styles as plain numbers, which is the text the store is expected to write.
  const TKelCompleteColorSet &s = *c.ColorSet();
  QStringList out;
  auto add = [&out](const char *key, int value) {
    out << QString::fromLatin1(key) + u'=' + QString::number(value);
  };
  // NullStr is the only text setting and is written as it stands, so an empty value gives
  // "NullStr=" with nothing after it.
  out << QStringLiteral("NullStr=") + c.NullStr();
  // From here on each add call is one key. The 97 lines, counted from NullStr to NegAsBrackets,
  // are the count the first test checks.
  add("AllowKbdNull", c.AllowKbdNull());
  add("CurrUseTypesInBlanks", c.UseTypesInBlanks());
  add("BlankWhenNull", c.BlankWhenNull());
  add("BlankWhenZero", c.BlankWhenZero());
  add("BlankIsNull", c.BlankIsNull());
  add("DateBlankWhenNull", c.DateBlankWhenNull());
  add("DateBlankWhenZero", c.DateBlankWhenZero());
  add("DateBlankIsNull", c.DateBlankIsNull());
  add("CurrBlankWhenNull", c.CurrBlankWhenNull());
  add("CurrBlankWhenZero", c.CurrBlankWhenZero());
  add("CurrBlankIsNull", c.CurrBlankIsNull());
  add("Enter As Tab", c.EnterAsTab());
  add("ESC As Undo", c.ESCAsUndo());
  add("Arrows As Tab", c.ArrowsAsTab());
  add("No Tab on RO", c.NoTabStopOnReadOnly());
  add("Flat", s.Flat());
  add("ShowFocus", s.ShowFocus());
  add("HotTracking", s.HotTracking());
  add("Border Size", s.BorderSize());
  add("Border Color", s.BorderColor());
  add("Border Focus Color", s.BorderFocusColor());
  add("Border Hot Color", s.BorderHotColor());
  add("Border Disabled Color", s.BorderDisabledColor());
  add("FlatBtns", s.FlatBtns());
  add("LineEdit", s.LineEdit());
  add("NumDiff", s.NumDiff());
  add("Disabled Color", s.DisabledColor());
  add("RW Color", s.RWColor());
  add("RO Color", s.ROColor());
  add("Focus Color", s.FocusColor());
  add("Hot Color", s.HotColor());
  add("RW Font Color", s.RWFontColor());
  add("RO Font Color", s.ROFontColor());
  add("Focus Font Color", s.FocusFontColor());
  add("Hot Font Color", s.HotFontColor());
  add("RW Font Style", s.RWFontStyle());
  add("RO Font Style", s.ROFontStyle());
  add("Focus Font Style", s.FocusFontStyle());
  add("Hot Font Style", s.HotFontStyle());
  add("List Color", s.ListColor());
  add("List Font Color", s.ListFontColor());
  add("List Highlight Color", s.ListHighlightColor());
  add("List Highlight Font Color", s.ListHighlightFontColor());
  add("Special RW Color", s.RWSpecialColor());
  add("Special RO Color", s.ROSpecialColor());
  add("Special Focus Color", s.FocusSpecialColor());
  add("Special Hot Color", s.HotSpecialColor());
  add("Special RW Font Color", s.RWSpecialFontColor());
  add("Special RO Font Color", s.ROSpecialFontColor());
  add("Special Focus Font Color", s.FocusSpecialFontColor());
  add("Special Hot Font Color", s.HotSpecialFontColor());
  add("Special RW Font Style", s.RWSpecialFontStyle());
  add("Special RO Font Style", s.ROSpecialFontStyle());
  add("Special Focus Font Style", s.FocusSpecialFontStyle());
  add("Special Hot Font Style", s.HotSpecialFontStyle());
  add("XP Theme for Combos", s.XPThemesCombos());
  add("Number Positive Font Color", s.NumPosFontColor());
  add("Number Negative Font Color", s.NumNegFontColor());
  add("Number Positive Font Style", s.NumPosFontStyle());
  add("Number Negative Font Style", s.NumNegFontStyle());
  add("Box Frame Size", s.BoxFrameSize());
  add("Box Frame Color", s.BoxFrameColor());
  add("Box Frame Focus Color", s.BoxFrameFocusColor());
  add("Box Frame Hot Color", s.BoxFrameHotColor());
  add("Box Frame Disabled Color", s.BoxFrameDisabledColor());
  add("Box Null Color", s.BoxNullColor());
  add("Item RW Color", s.ItemRWColor());
  add("Item RO Color", s.ItemROColor());
  add("Item Focus Color", s.ItemFocusColor());
  add("Item Hot Color", s.ItemHotColor());
  add("Item Disabled Color", s.ItemDisabledColor());
  add("Mark RW Color", s.MarkRWColor());
  add("Mark RO Color", s.MarkROColor());
  add("Mark Focus Color", s.MarkFocusColor());
  add("Mark Hot Color", s.MarkHotColor());
  add("Mark Disabled Color", s.MarkDisabledColor());
  add("Item RW Font Style", s.ItemRWFontStyle());
  add("Item RO Font Style", s.ItemROFontStyle());
  add("Item Focus Font Style", s.ItemFocusFontStyle());
  add("Item Hot Font Style", s.ItemHotFontStyle());
  add("Item Style", s.ItemStyle());
  add("Heading Color", s.HeadingColor());
  add("Heading Focus Color", s.HeadingFocusColor());
  add("Heading Hot Color", s.HeadingHotColor());
  add("Heading Disabled Color", s.HeadingDisabledColor());
  add("Heading Background Color", s.HeadingBkColor());
  add("Heading Focus Background Color", s.HeadingFocusBkColor());
  add("Heading Hot Background Color", s.HeadingHotBkColor());
  add("Heading Disabled Background Color", s.HeadingDisabledBkColor());
  add("Heading Font Style", s.HeadingFontStyle());
  add("Heading Focus Font Style", s.HeadingFocusFontStyle());
  add("Heading Hot Font Style", s.HeadingHotFontStyle());
  add("Heading Style", s.HeadingStyle());
  add("Frame Style", s.GroupFrameStyle());
  add("Frame Width", s.GroupFrameWidth());
  // NegAsBrackets belongs to the controller, not the colour set, yet it comes last. This matches
  // the one-line file the format-only save produces further down.
  add("NegAsBrackets", c.NegAsBrackets());
  return out;
}

// Moves every persisted setting away from its default, each colour and style to a
// value of its own, so that a key read into the wrong setting shows.
void MakeNonDefault(TKelUICtrl &c) {
  // NullStr is set to a non-empty value so that the round trip also checks text, not only numbers.
  c.SetNullStr(QStringLiteral("<empty>"));
  c.SetAllowKbdNull(false);
  c.SetUseTypesInBlanks(true);
  c.SetBlankWhenNull(true);
  c.SetBlankWhenZero(true);
  c.SetBlankIsNull(true);
  c.SetDateBlankWhenNull(true);
  c.SetDateBlankWhenZero(true);
  c.SetDateBlankIsNull(true);
  c.SetCurrBlankWhenNull(true);
  c.SetCurrBlankWhenZero(true);
  c.SetCurrBlankIsNull(true);
  c.SetEnterAsTab(false);
  c.SetESCAsUndo(false);
  c.SetArrowsAsTab(false);
  c.SetNoTabStopOnReadOnly(false);
  c.SetNegAsBrackets(true);

  // The colour set is changed through the pointer the controller hands out, so these changes land
  // in the controller that is later saved.
  TKelCompleteColorSet &s = *c.ColorSet();
  using ColourSetter = void (TKelCompleteColorSet::*)(TColor);
  using StyleSetter = void (TKelCompleteColorSet::*)(TFontStyles);
  // Each colour() call adds 0x00010101 and returns the sum, so the first call gives 0x00020304 and
  // the second 0x00030405. Every colour setter below thus gets a different value, and none gets
  // the start value itself.
  TColor next = 0x00010203;
  auto colour = [&next] { return next += 0x00010101; };
  TFontStyles style = 0;
  // The style counter runs 1, 2, ..., 15 and then wraps to 1 because of "% 15 + 1", so it never
  // yields 0. The 17 style setters get 1 to 15 and then 1 and 2 again.
  auto styles = [&style] { return TFontStyles(style = style % 15 + 1); };
  s.SetFlat(true);
  s.SetShowFocus(true);
  s.SetHotTracking(true);
  s.SetBorderSize(2);
  s.SetBorderColor(clWindowText); // a system colour is a negative number on file
  for (ColourSetter set :
       {&TKelCompleteColorSet::SetBorderFocusColor, &TKelCompleteColorSet::SetBorderHotColor,
        &TKelCompleteColorSet::SetBorderDisabledColor})
    (s.*set)(colour());
  s.SetFlatBtns(false);
  s.SetLineEdit(true);
  s.SetNumDiff(true);
  for (ColourSetter set :
       std::initializer_list<ColourSetter>{&TKelCompleteColorSet::SetDisabledColor,
                                           &TKelCompleteColorSet::SetRWColor,
                                           &TKelCompleteColorSet::SetROColor,
                                           &TKelCompleteColorSet::SetFocusColor,
                                           &TKelCompleteColorSet::SetHotColor,
                                           &TKelCompleteColorSet::SetRWFontColor,
                                           &TKelCompleteColorSet::SetROFontColor,
                                           &TKelCompleteColorSet::SetFocusFontColor,
                                           &TKelCompleteColorSet::SetHotFontColor,
                                           &TKelCompleteColorSet::SetListColor,
                                           &TKelCompleteColorSet::SetListFontColor,
                                           &TKelCompleteColorSet::SetListHighlightColor,
                                           &TKelCompleteColorSet::SetListHighlightFontColor,
                                           &TKelCompleteColorSet::SetRWSpecialColor,
                                           &TKelCompleteColorSet::SetROSpecialColor,
                                           &TKelCompleteColorSet::SetFocusSpecialColor,
                                           &TKelCompleteColorSet::SetHotSpecialColor,
                                           &TKelCompleteColorSet::SetRWSpecialFontColor,
                                           &TKelCompleteColorSet::SetROSpecialFontColor,
                                           &TKelCompleteColorSet::SetFocusSpecialFontColor,
                                           &TKelCompleteColorSet::SetHotSpecialFontColor,
                                           &TKelCompleteColorSet::SetNumPosFontColor,
                                           &TKelCompleteColorSet::SetNumNegFontColor,
                                           &TKelCompleteColorSet::SetBoxFrameColor,
                                           &TKelCompleteColorSet::SetBoxFrameFocusColor,
                                           &TKelCompleteColorSet::SetBoxFrameHotColor,
                                           &TKelCompleteColorSet::SetBoxFrameDisabledColor,
                                           &TKelCompleteColorSet::SetBoxNullColor,
                                           &TKelCompleteColorSet::SetItemRWColor,
                                           &TKelCompleteColorSet::SetItemROColor,
                                           &TKelCompleteColorSet::SetItemFocusColor,
                                           &TKelCompleteColorSet::SetItemHotColor,
                                           &TKelCompleteColorSet::SetItemDisabledColor,
                                           &TKelCompleteColorSet::SetMarkRWColor,
                                           &TKelCompleteColorSet::SetMarkROColor,
                                           &TKelCompleteColorSet::SetMarkFocusColor,
                                           &TKelCompleteColorSet::SetMarkHotColor,
                                           &TKelCompleteColorSet::SetMarkDisabledColor,
                                           &TKelCompleteColorSet::SetHeadingColor,
                                           &TKelCompleteColorSet::SetHeadingFocusColor,
                                           &TKelCompleteColorSet::SetHeadingHotColor,
                                           &TKelCompleteColorSet::SetHeadingDisabledColor,
                                           &TKelCompleteColorSet::SetHeadingBkColor,
                                           &TKelCompleteColorSet::SetHeadingFocusBkColor,
                                           &TKelCompleteColorSet::SetHeadingHotBkColor,
                                           &TKelCompleteColorSet::SetHeadingDisabledBkColor})
    (s.*set)(colour());
  for (StyleSetter set : std::initializer_list<StyleSetter>{
           &TKelCompleteColorSet::SetRWFontStyle, &TKelCompleteColorSet::SetROFontStyle,
           &TKelCompleteColorSet::SetFocusFontStyle, &TKelCompleteColorSet::SetHotFontStyle,
           &TKelCompleteColorSet::SetRWSpecialFontStyle,
           &TKelCompleteColorSet::SetROSpecialFontStyle,
           &TKelCompleteColorSet::SetFocusSpecialFontStyle,
           &TKelCompleteColorSet::SetHotSpecialFontStyle, &TKelCompleteColorSet::SetNumPosFontStyle,
           &TKelCompleteColorSet::SetNumNegFontStyle, &TKelCompleteColorSet::SetItemRWFontStyle,
           &TKelCompleteColorSet::SetItemROFontStyle, &TKelCompleteColorSet::SetItemFocusFontStyle,
           &TKelCompleteColorSet::SetItemHotFontStyle, &TKelCompleteColorSet::SetHeadingFontStyle,
           &TKelCompleteColorSet::SetHeadingFocusFontStyle,
           &TKelCompleteColorSet::SetHeadingHotFontStyle})
    (s.*set)(styles());
  // The enum settings get values other than their defaults, so a key read into the wrong enum
  // setting shows in the snapshot.
  s.SetXPThemesCombos(true);
  s.SetBoxFrameSize(2);
  s.SetItemStyle(elsRaised);
  s.SetHeadingStyle(elsSunken);
  s.SetGroupFrameStyle(egfsRound);
  s.SetGroupFrameWidth(3);
}

// Each test works under the fixture's HomePath(), so files written here land in a per-test home.
class UICtrlStoreTest : public kel::test::GuestHomeFixture {
protected:
  // This is the file the stores made by MakeStore read and write. It is spelled with a forward
  // slash here because FileBytes and PutFile take it this way.
  QString IniPath() const { return HomePath() + QStringLiteral("/kel.ini"); }
  // Each call builds a fresh store for the same file. A second store therefore starts with nothing
  // buffered and must read back what the first one wrote.
  std::unique_ptr<TKelStoreCtrl> MakeStore(TKelRegIniType kind) const {
    auto store = std::make_unique<TKelStoreCtrl>();
    store->SetRegIniType(kind);
    // The ini path is given with a backslash. The tests then find the file at IniPath(), so the
    // store resolves this form to the same file.
    store->SetIniFile(HomePath() + QStringLiteral("\\kel.ini"));
    return store;
  }
};

// This test guards the fixture itself. If a setting kept its default value in MakeNonDefault, a
// load that skipped that key would still produce an equal snapshot and go unnoticed.
TEST(TKelUICtrlStore, every_setting_differs_from_its_default_in_the_fixture) {
  TKelUICtrl defaults, changed;
  MakeNonDefault(changed);
  const QStringList a = Snapshot(defaults), b = Snapshot(changed);
  // This fails first if a key is added to or dropped from Snapshot without the count here changing
  // with it.
  ASSERT_EQ(a.size(), 97);
  for (int i = 0; i < 97; ++i)
    EXPECT_NE(a[i], b[i]);
}

// No ini file is set on these stores. The test therefore expects them to use kelqal.ini beside the
// application, and it removes that file before and after running.
TEST(TKelUICtrlStore, a_full_save_to_kelqal_ini_lists_the_keys_in_order_and_loads_back) {
  const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/kelqal.ini");
  QFile::remove(file);
  {
    TKelStoreCtrl store;
    store.SetRegIniType(eriIniFile);
    TKelUICtrl saved;
    MakeNonDefault(saved);
    saved.SetStoreCtrl(&store);
    saved.SaveToStore();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A full save into an empty file writes one [Defaults] section, which is the controller's
    // default StoreSection. The section holds exactly the snapshot lines in snapshot order, each
    // ending with a newline.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral("[Defaults]\n") + Snapshot(saved).join(u'\n') + u'\n');
    EXPECT_TRUE(Snapshot(saved).contains(QStringLiteral("Border Color=-16777208")));

    // A second, separate store reads the file, so nothing that was buffered in the first store can
    // make the load pass.
    TKelStoreCtrl otherStore;
    otherStore.SetRegIniType(eriIniFile);
    TKelUICtrl loaded;
    loaded.SetStoreCtrl(&otherStore);
    // The load is started from the store side. It reaches the controller only because SetStoreCtrl
    // has listed the controller with otherStore.
    otherStore.LoadFromStore();
    EXPECT_EQ(Snapshot(loaded), Snapshot(saved));
  }
  QFile::remove(file);
}

class UICtrlStoreKindTest : public UICtrlStoreTest,
                            public ::testing::WithParamInterface<TKelRegIniType> {};

// This runs once for each storage kind. The save happens inside a block so that the store is
// destroyed before the load, and any buffered data must be written out when the store ends.
TEST_P(UICtrlStoreKindTest, all_settings_round_trip) {
  TKelUICtrl saved;
  MakeNonDefault(saved);
  // The section name is copied to the loading controller as it stands. Both controllers therefore
  // use the same section, whatever the store makes of that name.
  saved.SetStoreSection(QStringLiteral("Users\\%USER%"));
  {
    auto store = MakeStore(GetParam());
    saved.SetStoreCtrl(store.get());
    saved.SaveToStore();
  }
  // Destroying the store clears the controller's link to it, so saved is left without a dangling
  // store pointer.
  EXPECT_EQ(saved.StoreCtrl(), nullptr);
  auto store = MakeStore(GetParam());
  TKelUICtrl loaded;
  loaded.SetStoreSection(saved.StoreSection());
  loaded.SetStoreCtrl(store.get());
  loaded.LoadFromStore();
  EXPECT_EQ(Snapshot(loaded), Snapshot(saved));
}

// Fails its write number FailAt (counted from 1), as a crash or a full disk would
// part way through a save.
class TFailingStore : public TKelStoreCtrl {
public:
  // This is the write number that throws, counted from 1. The value 0 never matches after the
  // pre-increment, so with 0 every write goes through.
  int FailAt = 0;
  int Writes = 0;

protected:
  // Every key written goes through WriteRaw, so Writes counts keys. A full save of one controller
  // makes 97 writes.
  void WriteRaw(const QString &Ident, const QString &Text) override {
    if (++Writes == FailAt)
      throw EKelStoreError(QStringLiteral("injected failure at \"%1\"").arg(Ident));
    TKelStoreCtrl::WriteRaw(Ident, Text);
  }
};

TEST_P(UICtrlStoreKindTest, a_save_that_fails_half_way_leaves_the_previous_file_whole) {
  // The registry kind keeps its data in RegistryFileName(), while both ini kinds use IniPath().
  // The test compares the raw bytes of whichever file that is.
  const QString file = GetParam() == eriRegistry ? RegistryFileName() : IniPath();
  TKelUICtrl previous;
  {
    auto store = MakeStore(GetParam());
    previous.SetStoreCtrl(store.get());
    previous.SaveToStore();
  }
  const QByteArray before = FileBytes(file);
  // A first save of default settings must have produced a file, otherwise "left whole" would be
  // checked against nothing.
  ASSERT_FALSE(before.isEmpty());

  TFailingStore store;
  store.SetRegIniType(GetParam());
  store.SetIniFile(HomePath() + QStringLiteral("\\kel.ini"));
  TKelUICtrl changed;
  MakeNonDefault(changed);
  changed.SetStoreCtrl(&store);
  // The save fails on its 49th key, about halfway through the 97. By then earlier keys have
  // already gone into the store.
  store.FailAt = 49;
  EXPECT_THROW(changed.SaveToStore(), EKelStoreError);
  EXPECT_EQ(store.Writes, 49);
  // The file bytes must equal those from before the failed save. None of the 48 keys written
  // before the failure may reach the file.
  EXPECT_EQ(FileBytes(file), before);
  // Nor do the keys written before the failure stay behind to be read or written later.
  TKelUICtrl reread;
  reread.SetStoreCtrl(&store);
  reread.LoadFromStore();
  EXPECT_EQ(Snapshot(reread), Snapshot(previous));
  // reread is detached again so that the store-wide saves below cover only changed and other.
  reread.SetStoreCtrl(nullptr);

  // The store's save of all its controllers is one write as well: the second
  // controller's failure keeps the first one's settings out too.
  TKelUICtrl other;
  other.SetStoreSection(QStringLiteral("Other"));
  other.SetStoreCtrl(&store);
  store.Writes = 0;
  // changed's 97 writes come first and the failure lands on the 49th write of other, so 97 + 49 =
  // 146. Because the file stays unchanged, changed's completed keys are dropped as well.
  store.FailAt = 97 + 49;
  EXPECT_THROW(store.SaveToStore(), EKelStoreError);
  EXPECT_EQ(FileBytes(file), before);

  // With FailAt at 0 the same store now saves both controllers. UpdateFile is then called, and a
  // fresh store must read back changed's settings.
  store.FailAt = 0;
  store.SaveToStore();
  store.UpdateFile();
  auto fresh = MakeStore(GetParam());
  TKelUICtrl loaded;
  loaded.SetStoreCtrl(fresh.get());
  loaded.LoadFromStore();
  EXPECT_EQ(Snapshot(loaded), Snapshot(changed));
}

// The storage-kind tests run for the plain ini file, the buffered ini file and the registry.
// StorageKindName supplies the readable test names.
INSTANTIATE_TEST_SUITE_P(EveryStorage, UICtrlStoreKindTest,
                         ::testing::Values(eriIniFile, eriBufferedIniFile, eriRegistry),
                         kel::test::StorageKindName);

// The options choose which groups of settings are saved. The controller's own section is used
// instead of the store's ini section.
TEST_F(UICtrlStoreTest, options_pick_the_groups_and_the_stores_sections_come_back) {
  auto store = MakeStore(eriIniFile);
  store->SetIniSection(QStringLiteral("Ini"));
  store->SetRegSection(QStringLiteral("Reg"));
  TKelUICtrl c;
  c.SetStoreCtrl(store.get());
  c.SetStoreSection(QStringLiteral("Mine"));
  c.SetStoreOptions({eutFormat});
  c.SaveToStore();
  // With only eutFormat chosen, a save writes just NegAsBrackets, and it goes under [Mine], not
  // the store's "Ini" section.
  EXPECT_EQ(FileBytes(IniPath()), "[Mine]\nNegAsBrackets=0\n");
  c.SetStoreOptions({eutNavigation});
  c.LoadFromStore();
  // After a save and a load, the store's own ini and registry sections are as they were set, and
  // the store is closed again.
  EXPECT_EQ(store->IniSection(), QStringLiteral("Ini"));
  EXPECT_EQ(store->RegSection(), QStringLiteral("Reg"));
  EXPECT_FALSE(store->Opened());
}

TEST_F(UICtrlStoreTest, a_load_assigns_quietly_and_ends_with_one_update_and_one_redraw) {
  // The file sets only two keys. A load changes just these two settings and leaves every other
  // setting at its default.
  PutFile(IniPath(), "[Defaults]\nNullStr=-\nBlankWhenZero=1\n");
  auto store = MakeStore(eriIniFile);
  TKelUICtrl c;
  c.SetStoreCtrl(store.get());
  QStringList log;
  FakeUIClient edit(eckEditor, QStringLiteral("edit"), log);
  c.AddToNotifyList(&edit);
  int changes = 0;
  c.SetOnColorSetChange([&changes](QObject *) { ++changes; });
  const QStringList before = Snapshot(c);

  c.LoadFromStore();
  EXPECT_EQ(c.NullStr(), QStringLiteral("-"));
  EXPECT_TRUE(c.BlankWhenZero());
  // Although a load assigns many values, each listed control gets one UpdateColorSet and one
  // Redraw, and the OnColorSetChange event fires once.
  EXPECT_EQ(log,
            (QStringList{QStringLiteral("edit.UpdateColorSet"), QStringLiteral("edit.Redraw")}));
  EXPECT_EQ(changes, 1);

  // An empty section changes nothing but still tells the controls once.
  log.clear();
  c.SetStoreSection(QStringLiteral("Empty"));
  TKelUICtrl fresh;
  fresh.SetStoreCtrl(store.get());
  fresh.SetStoreSection(QStringLiteral("Empty"));
  fresh.AddToNotifyList(&edit);
  // A section with no keys leaves every setting at its default, yet the control still receives the
  // same single pair of pushes.
  fresh.LoadFromStore();
  EXPECT_EQ(Snapshot(fresh), before);
  EXPECT_EQ(log,
            (QStringList{QStringLiteral("edit.UpdateColorSet"), QStringLiteral("edit.Redraw")}));
}

TEST_F(UICtrlStoreTest, stored_values_out_of_range_are_clamped_masked_or_ignored) {
  // Each stored line below tests one way a bad value is handled. A border size of 7 becomes 2, and
  // a box frame size of 0 becomes 1. An item style of 9 and a frame style of -1 fall back to
  // normal. A font style of 255 keeps only the four style bits. An unreadable colour keeps its
  // default, and "maybe" reads as false. A frame width of -5 is kept as it is, and "0x10" is read
  // as 16.
  PutFile(IniPath(), "[Defaults]\n"
                     "Border Size=7\nBox Frame Size=0\nItem Style=9\nFrame Style=-1\n"
                     "Heading Style=2\nRW Font Style=255\nBorder Color=abc\nFlat=maybe\n"
                     "Frame Width=-5\nRW Color=0x10\nNullStr=\n");
  auto store = MakeStore(eriIniFile);
  TKelUICtrl c;
  // NullStr is set to "x" first, so the empty "NullStr=" line is seen to overwrite it with an
  // empty string rather than being skipped.
  c.SetNullStr(QStringLiteral("x"));
  c.SetStoreCtrl(store.get());
  c.LoadFromStore();
  const TKelCompleteColorSet &s = *c.ColorSet();
  EXPECT_EQ(s.BorderSize(), 2);
  EXPECT_EQ(s.BoxFrameSize(), 1);
  EXPECT_EQ(s.ItemStyle(), elsNormal);
  EXPECT_EQ(s.GroupFrameStyle(), egfsNormal);
  EXPECT_EQ(s.HeadingStyle(), elsSunken);
  EXPECT_EQ(s.RWFontStyle(), fsBold | fsItalic | fsUnderline | fsStrikeOut);
  EXPECT_EQ(s.BorderColor(), TKelUICtrl().ColorSet()->BorderColor());
  EXPECT_FALSE(s.Flat());
  EXPECT_EQ(s.GroupFrameWidth(), -5);
  EXPECT_EQ(s.RWColor(), 16);
  EXPECT_EQ(c.NullStr(), QString());
}

TEST_F(UICtrlStoreTest, a_failed_save_keeps_the_previous_file_and_restores_the_store) {
  PutFile(IniPath(), "[Defaults]\nNullStr=old\n");
  auto store = MakeStore(eriIniFile);
  store->SetIniSection(QStringLiteral("Ini"));
  TKelUICtrl c;
  MakeNonDefault(c);
  c.SetStoreCtrl(store.get());
  {
    // The limit of 24 sits just above the 23 bytes of the existing file, so a full save cannot
    // fit. The test expects the save to throw and the old file to stay as it was.
    kel::test::TFileSizeLimit limit(24);
    EXPECT_THROW(c.SaveToStore(), EIniFileException);
  }
  EXPECT_EQ(FileBytes(IniPath()), "[Defaults]\nNullStr=old\n");
  // Even after the throw, the store's ini section is put back and the store is closed.
  EXPECT_EQ(store->IniSection(), QStringLiteral("Ini"));
  EXPECT_FALSE(store->Opened());
}

TEST_F(UICtrlStoreTest, a_failed_load_still_updates_the_controls_and_restores_the_store) {
  auto store = MakeStore(eriRegistry);
  TKelUICtrl c;
  c.SetStoreCtrl(store.get());
  c.SaveToStore();
  // The stored registry file is overwritten with text that cannot be parsed, so the next load
  // fails in the registry layer.
  PutFile(RegistryFileName(), "not json");
  QStringList log;
  FakeUIClient edit(eckEditor, QStringLiteral("edit"), log);
  c.AddToNotifyList(&edit);
  EXPECT_THROW(c.LoadFromStore(), ERegistryException);
  // The control still gets its UpdateColorSet and Redraw pair when the load throws, so it never
  // stays out of step with the controller.
  EXPECT_EQ(log,
            (QStringList{QStringLiteral("edit.UpdateColorSet"), QStringLiteral("edit.Redraw")}));
  EXPECT_EQ(store->RegSection(), QStringLiteral("Defaults"));
  EXPECT_FALSE(store->Opened());
  // A failed load does not rewrite the registry file it could not read.
  EXPECT_EQ(FileBytes(RegistryFileName()), "not json");
}

// This test covers moving a controller between stores, destroying a store that still has
// controllers listed, and destroying a controller that is still listed with a store.
TEST_F(UICtrlStoreTest, attachment_is_undone_from_either_side) {
  auto first = MakeStore(eriIniFile);
  auto second = MakeStore(eriIniFile);
  second->SetIniFile(HomePath() + QStringLiteral("\\second.ini"));
  auto c = std::make_unique<TKelUICtrl>();
  TKelUICtrl other;
  other.SetStoreOptions({eutFormat});
  c->SetStoreOptions({eutFormat});
  c->SetStoreCtrl(first.get());
  c->SetStoreCtrl(first.get()); // the same store again: still listed once
  c->SetStoreCtrl(second.get());
  other.SetStoreCtrl(first.get());

  // The store c left no longer reaches it, and its end leaves c's new store alone.
  first->SaveToStore();
  EXPECT_EQ(FileBytes(IniPath()), "[Defaults]\nNegAsBrackets=0\n");
  // Destroying first clears other's link, and c's link to second is left untouched.
  first.reset();
  EXPECT_EQ(c->StoreCtrl(), second.get());
  EXPECT_EQ(other.StoreCtrl(), nullptr);
  other.SaveToStore(); // no store: nothing happens

  // A controller that goes first leaves the store's list.
  TKelUICtrl stays;
  stays.SetStoreOptions({eutNavigation});
  stays.SetStoreCtrl(second.get());
  // c is destroyed before second. second's save then writes only stays' four navigation keys, each
  // at its default of 1, into second.ini.
  c.reset();
  second->SaveToStore();
  EXPECT_EQ(FileBytes(HomePath() + QStringLiteral("/second.ini")),
            "[Defaults]\nEnter As Tab=1\nESC As Undo=1\nArrows As Tab=1\nNo Tab on RO=1\n");
}

class UICtrlIniKindTest : public UICtrlStoreTest,
                          public ::testing::WithParamInterface<TKelRegIniType> {};

// This runs for both ini kinds. A full save into a file that already has a comment, a stray line,
// a blank line and another section must keep all of them.
TEST_P(UICtrlIniKindTest, a_full_save_into_a_hand_edited_file_keeps_its_other_lines) {
  PutFile(IniPath(), "; my settings\n"
                     "[Defaults]\n"
                     "Flat = 0\n"
                     "an odd line\n"
                     "\n"
                     "[Mine]\n"
                     "x=1\n");
  TKelUICtrl saved;
  MakeNonDefault(saved);
  {
    auto store = MakeStore(GetParam());
    saved.SetStoreCtrl(store.get());
    saved.SaveToStore();
  }
  QStringList keys = Snapshot(saved);
  // The existing "Flat = 0" line is updated where it stands and keeps its spaces. It is removed
  // from the expected list because the remaining keys are appended after the odd line, before the
  // blank line that precedes [Mine].
  ASSERT_TRUE(keys.removeOne(QStringLiteral("Flat=1")));
  EXPECT_EQ(QString::fromUtf8(FileBytes(IniPath())),
            QStringLiteral("; my settings\n[Defaults]\nFlat = 1\nan odd line\n") +
                keys.join(u'\n') + QStringLiteral("\n\n[Mine]\nx=1\n"));
}

INSTANTIATE_TEST_SUITE_P(IniFiles, UICtrlIniKindTest,
                         ::testing::Values(eriIniFile, eriBufferedIniFile),
                         kel::test::StorageKindName);

// A buffered store that only loads must never rewrite its file. This holds for a normal file, a
// UTF-16 file and a file of random bytes: inode, modification time and bytes must all be
// unchanged.
TEST_F(UICtrlStoreTest, a_load_through_a_buffered_store_leaves_the_file_as_it_was) {
  struct Case {
    const char *name;
    QByteArray bytes;
  } const cases[] = {
      {"settings", "[Defaults]\nNullStr=-\nFlat=1\n"},
      {"UTF-16", kel::test::Utf16File(QStringLiteral("[Defaults]\r\nNullStr=-\r\n"))},
      {"random bytes", kel::test::RandomBytes(1000, 5)},
  };
  for (const Case &c : cases) {
    PutFile(IniPath(), c.bytes);
    const TFileStamp before = FileStampOf(IniPath());
    {
      auto store = MakeStore(eriBufferedIniFile);
      TKelUICtrl loaded;
      loaded.SetStoreCtrl(store.get());
      loaded.LoadFromStore();
      // The expected NullStr is "-" only for a case whose bytes begin with "[". For any other case
      // the load must leave the default empty string.
      EXPECT_EQ(loaded.NullStr(), c.bytes.startsWith("[") ? QStringLiteral("-") : QString())
          << c.name;
    }
    const TFileStamp after = FileStampOf(IniPath());
    EXPECT_EQ(after.Inode, before.Inode) << c.name;
    EXPECT_EQ(after.ModifiedNs, before.ModifiedNs) << c.name;
    EXPECT_EQ(FileBytes(IniPath()), c.bytes) << c.name;
  }
}

// A buffered store writes its file when it ends. If that write fails, the failure is reported
// through the message handler as an error naming the file, and the old file stays as it was.
TEST_F(UICtrlStoreTest, a_buffered_store_that_cannot_write_at_its_end_says_so_in_the_error_display) {
  const QString folder = HomePath() + QStringLiteral("/settings");
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString file = folder + QStringLiteral("/kel.ini");
  PutFile(file, "[Defaults]\nNullStr=old\n");
  TRecordingMessageHandler messages;
  auto store = MakeStore(eriBufferedIniFile);
  store->SetIniFile(folder + QStringLiteral("\\kel.ini"));
  TKelUICtrl c;
  MakeNonDefault(c);
  c.SetStoreCtrl(store.get());
  // This save goes only into the buffer. The file is not written until the store is reset inside
  // the read-only block.
  c.SaveToStore();
  {
    kel::test::TReadOnlyFolder readOnly(folder);
    // The test is skipped where a folder made read-only can still be written, because then the
    // final write would not fail.
    if (!readOnly.Works()) GTEST_SKIP() << "this system writes into read-only folders";
    store.reset();
  }
  ASSERT_EQ(messages.Messages().size(), 1);
  EXPECT_EQ(messages.Messages()[0].Type, mtError);
  EXPECT_TRUE(messages.Messages()[0].Text.contains(file)) << messages.Texts().join(u'\n').toStdString();
  EXPECT_EQ(FileBytes(file), "[Defaults]\nNullStr=old\n");
}

} // namespace
