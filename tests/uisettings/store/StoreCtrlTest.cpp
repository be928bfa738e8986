/*
 * Tests the settings store controller against each storage kind: plain INI file, buffered INI
 * file, registry, no storage, and INI bytes held in memory. Tests build stores in the guest home,
 * write through one store and read back, often through a fresh one, comparing values and the exact
 * bytes on disk. Nested BeginUpdate and EndUpdate, CancelUpdate and UpdateFile decide when
 * buffered writes reach the storage. Other tests check that open failures, non-INI files and a
 * size limit leave files untouched. The notify list tests check that clients are called in list
 * order and that a stale address is not taken for a new object.
 */
#include "uisettings/KelQalStoreCtrl.h"

#include "platform/KelDateLib.h"
#include "platform/KelIniFile.h"
#include "platform/KelRegistry.h"
#include "tests/support/KelTestSupport.h"
#include "tests/uisettings/store/StoreTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

using namespace kel;

namespace {

// Fixture whose stores all keep their files in the test's private home.
class StoreTest : public kel::test::GuestHomeFixture {
protected:
  // The on-disk form of the backslash path that MakeStore gives; tests read file bytes through it.
  QString IniPath() const { return HomePath() + QStringLiteral("/sub/store.ini"); }
  // A store of the given kind whose files all live in the test's home.
  std::unique_ptr<TKelStoreCtrl> MakeStore(TKelRegIniType kind) const {
    auto store = std::make_unique<TKelStoreCtrl>();
    store->SetRegIniType(kind);
    // The path is given with backslashes, yet the writes land at the slash path IniPath reads, as
    // the byte checks below show.
    store->SetIniFile(HomePath() + QStringLiteral("\\sub\\store.ini"));
    return store;
  }
  // What the storage of the kind holds on disk.
  QByteArray StoredBytes(TKelRegIniType kind) const {
    // The registry kind keeps every section in the one shared registry file, so that whole file is
    // compared.
    return FileBytes(kind == eriRegistry ? RegistryFileName() : IniPath());
  }
};

// A default store has no storage kind and names kelqal.ini in the program folder; ExpandIniFile
// resolves %AppDir% to the program's directory.
TEST_F(StoreTest, defaults_point_to_kelqal_ini_beside_the_program) {
  TKelStoreCtrl store;
  EXPECT_EQ(store.RegIniType(), eriNeither);
  EXPECT_EQ(store.RegPath(), QStringLiteral("\\Software\\Kelwerk"));
  EXPECT_EQ(store.RegSection(), QStringLiteral("Defaults"));
  EXPECT_EQ(store.IniSection(), QStringLiteral("Defaults"));
  EXPECT_EQ(store.IniFile(), QStringLiteral("%AppDir%\\kelqal.ini"));
  EXPECT_EQ(store.ExpandIniFile(),
            QCoreApplication::applicationDirPath() + QStringLiteral("\\kelqal.ini"));
  // The given version is not taken: Version still reports 5.6.1.
  store.SetVersion(QStringLiteral("1.0"));
  EXPECT_EQ(store.Version(), QStringLiteral("5.6.1"));
  // %user% in the section expands to guest, the user set by the fixture.
  store.SetRegSection(QStringLiteral("Users\\%user%"));
  EXPECT_EQ(store.ExpandRegSection(), QStringLiteral("Users\\guest"));
}

// Runs each test once per storage kind listed in the instantiation below.
class StoreKindTest : public StoreTest, public ::testing::WithParamInterface<TKelRegIniType> {};

TEST_P(StoreKindTest, values_read_back_in_their_encodings_after_a_fresh_start) {
  {
    auto store = MakeStore(GetParam());
    store->WriteInteger(QStringLiteral("Int"), -16777211);
    store->WriteColor(QStringLiteral("Color"), 0x00FF8000);
    store->WriteBoolean(QStringLiteral("True"), true);
    store->WriteBool(QStringLiteral("False"), false);
    store->WriteString(QStringLiteral("Text"), QStringLiteral(" <empty> "));
    // Raw text written as strings checks how ReadInteger parses: 0x10 gives 16 and $1F gives 31,
    // while abc and a bare 0x are not numbers and give the default.
    for (const char *key : {"Hex", "Dollar", "Two", "Bad", "Short"}) {
      static const QHash<QString, QString> raw{{QStringLiteral("Hex"), QStringLiteral("0x10")},
                                               {QStringLiteral("Dollar"), QStringLiteral("$1F")},
                                               {QStringLiteral("Two"), QStringLiteral("2")},
                                               {QStringLiteral("Bad"), QStringLiteral("abc")},
                                               {QStringLiteral("Short"), QStringLiteral("0x")}};
      store->WriteString(QLatin1String(key), raw.value(QLatin1String(key)));
    }
  }
  auto store = MakeStore(GetParam());
  EXPECT_EQ(store->ReadInteger(QStringLiteral("Int"), 0), -16777211);
  EXPECT_EQ(store->ReadColor(QStringLiteral("Color"), 0), 0x00FF8000);
  EXPECT_EQ(store->ReadInteger(QStringLiteral("Hex"), 0), 16);
  EXPECT_EQ(store->ReadInteger(QStringLiteral("Dollar"), 0), 31);
  EXPECT_EQ(store->ReadInteger(QStringLiteral("Bad"), 7), 7);
  EXPECT_EQ(store->ReadInteger(QStringLiteral("Short"), 7), 7);
  EXPECT_EQ(store->ReadInteger(QStringLiteral("Missing"), 7), 7);
  EXPECT_TRUE(store->ReadBoolean(QStringLiteral("True"), false));
  EXPECT_FALSE(store->ReadBoolean(QStringLiteral("False"), true));
  // The text 2 reads as true. Bad holds text that is not a number, and with a true default it
  // reads true.
  EXPECT_TRUE(store->ReadBoolean(QStringLiteral("Two"), false));
  EXPECT_TRUE(store->ReadBool(QStringLiteral("Bad"), true));
  EXPECT_FALSE(store->ReadBoolean(QStringLiteral("Missing"), false));
  EXPECT_EQ(store->ReadString(QStringLiteral("Text"), {}), QStringLiteral(" <empty> "));
  EXPECT_EQ(store->ReadString(QStringLiteral("Missing"), QStringLiteral("d")), QStringLiteral("d"));

  // After DeleteKey the default comes back, as for a key that was never written.
  store->DeleteKey(QStringLiteral("Int"));
  EXPECT_EQ(store->ReadInteger(QStringLiteral("Int"), 3), 3);
}

TEST_P(StoreKindTest, custom_colours_fill_the_list_and_leave_keys_beyond_it) {
  auto store = MakeStore(GetParam());
  // These keys are written before the list so the test can see whether writing the list disturbs
  // them.
  store->WriteString(QStringLiteral("CustomColour 2"), QStringLiteral("ColorC=0000FF"));
  store->WriteString(QStringLiteral("CustomColour 15"), QStringLiteral("ColorP=FF00FF"));
  CustomColors = {QStringLiteral("ColorA=FFFFFF"), QString()};
  store->WriteCustomColors();
  // The list is cleared before the read so that its contents come only from storage.
  CustomColors.clear();
  store->ReadCustomColors();
  // The read list holds ColorA, then the values under keys 2 and 15. Writing the two-entry list
  // left both keys in place, and its empty entry adds nothing to the list read back.
  EXPECT_EQ(CustomColors,
            (QStringList{QStringLiteral("ColorA=FFFFFF"), QStringLiteral("ColorC=0000FF"),
                         QStringLiteral("ColorP=FF00FF")}));
  // CustomColors is global; clearing it keeps later tests from seeing this one's list.
  CustomColors.clear();
}

// BeginUpdate calls nest. Only after the outermost EndUpdate and an UpdateFile do the writes reach
// the storage, and a cancel drops the whole update.
TEST_P(StoreKindTest, an_update_reaches_the_storage_at_its_end_or_not_at_all) {
  const TKelRegIniType kind = GetParam();
  auto store = MakeStore(kind);
  store->WriteInteger(QStringLiteral("old"), 1);
  store->UpdateFile();
  // before is the storage right after an explicit flush: the baseline that no step inside the
  // update may change.
  const QByteArray before = StoredBytes(kind);
  store->BeginUpdate();
  store->BeginUpdate();
  store->WriteInteger(QStringLiteral("a"), 1);
  // A controller's save opens and closes the storage within the update.
  store->CloseStorage();
  store->OpenStorage();
  store->WriteInteger(QStringLiteral("b"), 2);
  store->CloseStorage();
  store->EndUpdate();
  // The inner EndUpdate leaves one level open, so the storage still holds the baseline, yet a read
  // within the update already sees b.
  EXPECT_EQ(StoredBytes(kind), before);
  EXPECT_EQ(store->ReadInteger(QStringLiteral("b"), 0), 2);
  store->EndUpdate();
  store->UpdateFile();
  // A new store reads 2 from the storage, which shows that the outer end and UpdateFile wrote it.
  EXPECT_EQ(MakeStore(kind)->ReadInteger(QStringLiteral("b"), 0), 2);

  const QByteArray saved = StoredBytes(kind);
  store->BeginUpdate();
  store->WriteInteger(QStringLiteral("c"), 3);
  store->BeginUpdate();
  store->WriteInteger(QStringLiteral("old"), 4);
  store->CancelUpdate(); // at any depth: the whole update is gone
  store->EndUpdate();
  store->UpdateFile();
  // Both c and the change of old to 4 were dropped: the storage is unchanged, old reads its
  // earlier value 1 and c gives its default.
  EXPECT_EQ(StoredBytes(kind), saved);
  EXPECT_EQ(store->ReadInteger(QStringLiteral("c"), 0), 0);
  EXPECT_EQ(store->ReadInteger(QStringLiteral("old"), 0), 1);
}

// eriNeither is left out here; StorageKindName gives each instance a readable name.
INSTANTIATE_TEST_SUITE_P(EveryStorage, StoreKindTest,
                         ::testing::Values(eriIniFile, eriBufferedIniFile, eriRegistry),
                         kel::test::StorageKindName);

// The guards turn the display switches on for this test only and restore them after.
TEST_F(StoreTest, ini_text_is_plain_whatever_the_display_switches_say) {
  TValueGuard<bool> blank(GlobalBlankWhenZero, true);
  TValueGuard<bool> plus(GlobalShowPosSign, true);
  auto store = MakeStore(eriIniFile);
  store->WriteInteger(QStringLiteral("Border Color"), -16777210);
  store->WriteBoolean(QStringLiteral("Flat"), true);
  store->WriteInteger(QStringLiteral("Zero"), 0);
  store->WriteInteger(QStringLiteral("Pos"), 5);
  store->WriteString(QStringLiteral("NullStr"), QStringLiteral("<empty>"));
  // The INI bytes hold plain text despite the switches: 1 for true, 0 not blanked, 5 without a
  // plus sign, and the literal <empty> text.
  EXPECT_EQ(FileBytes(IniPath()),
            "[Defaults]\nBorder Color=-16777210\nFlat=1\nZero=0\nPos=5\nNullStr=<empty>\n");
  // Zero was stored as 0, not blank, so it reads back as 0 rather than the default 9.
  EXPECT_EQ(store->ReadInteger(QStringLiteral("Zero"), 9), 0);
}

// The guard restores the format settings after the test forces an English day-month-year form.
// Even with float errors switched on, bad text gives the default.
TEST_F(StoreTest, floats_are_trimmed_fixed_point_and_bad_text_gives_the_default) {
  TFormatSettingsGuard restore;
  FormatSettings() = kel::test::EnglishDMY();
  TValueGuard<bool> loud(GlobalFloatErrors, true);
  auto store = MakeStore(eriIniFile);
  store->WriteFloat(QStringLiteral("Half"), 2.5, 3);
  store->WriteFloat(QStringLiteral("Whole"), 2, 3);
  store->WriteFloat(QStringLiteral("Zero"), 0, 2);
  store->WriteFloat(QStringLiteral("Round"), 1.23456, 2);
  store->WriteString(QStringLiteral("Bad"), QStringLiteral("x1"));
  // Each value is fixed point with the given digits, then trailing zeros are trimmed: 2.5 at 3
  // digits stays 2.5, 2 becomes 2, and 1.23456 at 2 digits becomes 1.23.
  EXPECT_EQ(FileBytes(IniPath()), "[Defaults]\nHalf=2.5\nWhole=2\nZero=0\nRound=1.23\nBad=x1\n");
  EXPECT_DOUBLE_EQ(store->ReadFloat(QStringLiteral("Half"), 0), 2.5);
  EXPECT_DOUBLE_EQ(store->ReadFloat(QStringLiteral("Zero"), 9), 0);
  EXPECT_DOUBLE_EQ(store->ReadFloat(QStringLiteral("Bad"), 9), 9);
  EXPECT_DOUBLE_EQ(store->ReadFloat(QStringLiteral("Missing"), 9), 9);
}

// In the English DMY form, WriteDate writes day/month/year and WriteTime writes hours and minutes,
// while an explicit format such as yyyy-mm-dd or hh:nn:ss is used as given.
TEST_F(StoreTest, dates_and_times_use_the_locale_forms_and_bad_text_gives_the_default) {
  TFormatSettingsGuard restore;
  FormatSettings() = kel::test::EnglishDMY();
  TValueGuard<bool> loud(GlobalDateErrors, true);
  TValueGuard<bool> blank(GlobalBlankWhenZero, true);
  const TDateTime christmas = EncodeDate(2011, 12, 25);
  const TDateTime afternoon = EncodeTime(13, 45, 30, 0);
  auto store = MakeStore(eriIniFile);
  store->WriteDate(QStringLiteral("Date"), christmas);
  store->WriteDate(QStringLiteral("Iso"), QStringLiteral("yyyy-mm-dd"), christmas);
  // Day 0 is written as its date, 30/12/1899, even with blanking on, and it reads back as 0.
  store->WriteDate(QStringLiteral("Day0"), 0);
  store->WriteTime(QStringLiteral("Time"), afternoon);
  store->WriteTime(QStringLiteral("Secs"), QStringLiteral("hh:nn:ss"), afternoon);
  store->WriteString(QStringLiteral("Bad"), QStringLiteral("xyz"));
  EXPECT_EQ(FileBytes(IniPath()), "[Defaults]\nDate=25/12/2011\nIso=2011-12-25\nDay0=30/12/1899\n"
                                  "Time=13:45\nSecs=13:45:30\nBad=xyz\n");
  EXPECT_EQ(store->ReadDate(QStringLiteral("Date"), 1), christmas);
  EXPECT_EQ(store->ReadDate(QStringLiteral("Iso"), QStringLiteral("yyyy-mm-dd"), 1), christmas);
  EXPECT_EQ(store->ReadDate(QStringLiteral("Day0"), 1), 0);
  // The default time form drops the seconds, so 13:45:30 reads back as 13:45; EXPECT_NEAR allows
  // for floating error.
  EXPECT_NEAR(store->ReadTime(QStringLiteral("Time"), 0), EncodeTime(13, 45, 0, 0), 1e-9);
  // Bad text gives the default for both dates and times, even with date errors on.
  EXPECT_EQ(store->ReadDate(QStringLiteral("Bad"), 7), 7);
  EXPECT_EQ(store->ReadTime(QStringLiteral("Bad"), 0.5), 0.5);
  EXPECT_EQ(store->ReadDate(QStringLiteral("Missing"), 7), 7);
}

TEST_F(StoreTest, without_storage_reads_give_their_defaults_and_writes_go_nowhere) {
  auto store = MakeStore(eriNeither);
  // A load from no storage must not wipe the settings it is loaded into.
  EXPECT_EQ(store->ReadString(QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
  EXPECT_TRUE(store->ReadBoolean(QStringLiteral("k"), true));
  EXPECT_EQ(store->ReadInteger(QStringLiteral("k"), 7), 7);
  // The write is dropped without an exception, unlike a storage that fails to open.
  store->WriteString(QStringLiteral("k"), QStringLiteral("v"));
  store->OpenStorage();
  EXPECT_FALSE(store->Opened());
  // Nothing was created in the home: no INI file and no registry file.
  EXPECT_TRUE(QDir(HomePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Each case lacks one setting its kind needs: an INI kind without a file or a section, or the
// registry without a path. Reads fall back to the default, while writes throw EKelStoreError.
TEST_F(StoreTest, a_storage_that_cannot_open_reads_defaults_and_refuses_writes) {
  struct Case {
    const char *name;
    TKelRegIniType kind;
    QString file, section, regPath;
  } const cases[] = {
      {"no INI file", eriIniFile, QString(), QStringLiteral("S"), QStringLiteral("\\P")},
      {"no INI section", eriBufferedIniFile, QStringLiteral("x.ini"), QString(),
       QStringLiteral("\\P")},
      {"no registry path", eriRegistry, QStringLiteral("x.ini"), QStringLiteral("S"), QString()},
  };
  for (const Case &c : cases) {
    TKelStoreCtrl store;
    store.SetRegIniType(c.kind);
    store.SetIniFile(c.file);
    store.SetIniSection(c.section);
    store.SetRegPath(c.regPath);
    EXPECT_EQ(store.ReadInteger(QStringLiteral("k"), 7), 7) << c.name;
    EXPECT_THROW(store.WriteInteger(QStringLiteral("k"), 1), EKelStoreError) << c.name;
  }
}

// Changing the section between a close and an open keeps the buffer. Both sections are held, and
// nothing reaches the file until the store is destroyed.
TEST_F(StoreTest, buffered_file_takes_the_new_section_and_writes_only_at_the_end) {
  auto store = MakeStore(eriBufferedIniFile);
  store->WriteString(QStringLiteral("a"), QStringLiteral("1"));
  store->CloseStorage();
  store->SetIniSection(QStringLiteral("Users\\%user%"));
  store->OpenStorage();
  store->WriteString(QStringLiteral("b"), QStringLiteral("2"));
  store->CloseStorage();
  EXPECT_FALSE(QFileInfo::exists(IniPath()));
  // Destroying the store writes the buffer. The new section, expanded to Users\guest, follows the
  // first after two empty lines.
  store.reset();
  EXPECT_EQ(FileBytes(IniPath()), "[Defaults]\na=1\n\n\n[Users\\guest]\nb=2\n");
}

// Opening storage on another file, or of another kind, first writes out the buffered file's
// contents.
TEST_F(StoreTest, leaving_a_buffered_file_writes_its_buffer_first) {
  auto store = MakeStore(eriBufferedIniFile);
  store->WriteString(QStringLiteral("a"), QStringLiteral("1"));
  store->SetIniFile(HomePath() + QStringLiteral("\\other.ini"));
  store->OpenStorage(); // another file
  EXPECT_EQ(FileBytes(IniPath()), "[Defaults]\na=1\n");
  store->WriteString(QStringLiteral("b"), QStringLiteral("2"));
  // Moving from buffered to plain INI flushes other.ini, and from then on writes reach the file at
  // once.
  store->SetRegIniType(eriIniFile);
  store->OpenStorage(); // another kind
  EXPECT_EQ(FileBytes(HomePath() + QStringLiteral("/other.ini")), "[Defaults]\nb=2\n");
  store->WriteString(QStringLiteral("c"), QStringLiteral("3"));
  EXPECT_EQ(FileBytes(HomePath() + QStringLiteral("/other.ini")), "[Defaults]\nb=2\nc=3\n");
}

TEST_F(StoreTest, registry_opens_and_closes_again_and_again_under_the_user_key) {
  auto store = MakeStore(eriRegistry);
  store->SetRegPath(QStringLiteral("\\Software\\Kelwerk\\%USER%"));
  // Each round opens, writes, closes, reads and closes again. A read with the storage closed still
  // gets the value, and a second close in a row is allowed.
  for (int round = 1; round <= 3; ++round) {
    store->OpenStorage();
    EXPECT_TRUE(store->Opened());
    store->WriteInteger(QStringLiteral("Round"), round);
    store->CloseStorage();
    EXPECT_EQ(store->ReadInteger(QStringLiteral("Round"), 0), round);
    store->CloseStorage();
  }
  TRegistry reg;
  // %USER% in the path became guest, and the section Defaults was added as a subkey. The integer
  // reads back as the text 3.
  ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("\\Software\\Kelwerk\\guest\\Defaults")));
  EXPECT_EQ(reg.ReadString(QStringLiteral("Round")), QStringLiteral("3"));
}

TEST_F(StoreTest, a_failed_final_write_keeps_the_previous_file_and_the_buffer) {
  ASSERT_TRUE(QDir(HomePath()).mkdir(QStringLiteral("sub")));
  PutFile(IniPath(), "[Defaults]\nold=1\n");
  auto store = MakeStore(eriBufferedIniFile);
  for (int i = 0; i < 20; ++i)
    store->WriteInteger(QStringLiteral("Key %1").arg(i), i);
  {
    // A file size limit of 64 bytes makes the flush of twenty keys fail with EIniFileException.
    kel::test::TFileSizeLimit limit(64);
    EXPECT_THROW(store->UpdateFile(), EIniFileException);
  }
  // The failed write left the old file whole rather than truncated.
  EXPECT_EQ(FileBytes(IniPath()), "[Defaults]\nold=1\n");
  store.reset();
  // The buffer survived the failure: once the limit is lifted, the store's destruction writes
  // every key, ending with Key 19.
  EXPECT_TRUE(FileBytes(IniPath()).endsWith("Key 19=19\n"));
}

TEST_F(StoreTest, a_file_that_is_not_ini_text_is_refused_on_write_and_left_byte_for_byte) {
  // A 1x1 PNG, a settings file with a stray NUL byte, another program's UTF-16 INI
  // file, random bytes.
  static const char pngBytes[] =
      "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89\0\0\0\r"
      "IDATx\x9c\x63\xf8\x0f\0\0\x01\x01\0\x05\x18\xd8N\0\0\0\0IEND\xae\x42\x60\x82";
  // sizeof counts the terminating NUL, so one is subtracted; the embedded NULs are kept because
  // the length is given.
  const QByteArray png(pngBytes, sizeof pngBytes - 1);
  struct Case {
    const char *name;
    QByteArray bytes;
  } const cases[] = {
      {"image", png},
      {"NUL byte", QByteArray("[Defaults]\nk=1\n") + '\0' + "[More]\nk=2\n"},
      {"UTF-16", kel::test::Utf16File(QStringLiteral("[Defaults]\r\nk=1\r\n"))},
      {"random bytes", kel::test::RandomBytes(1000, 17)},
  };
  ASSERT_TRUE(QDir(HomePath()).mkdir(QStringLiteral("sub")));
  for (const Case &c : cases) {
    // Each case is checked for both INI kinds, and the file is put back before each kind.
    for (TKelRegIniType kind : {eriIniFile, eriBufferedIniFile}) {
      PutFile(IniPath(), c.bytes);
      {
        auto store = MakeStore(kind);
        // A non-INI file reads as if the key were missing.
        EXPECT_EQ(store->ReadInteger(QStringLiteral("k"), 7), 7) << c.name;
        try {
          store->WriteInteger(QStringLiteral("k"), 1);
          ADD_FAILURE() << c.name << ": written";
        } catch (const EIniFileException &e) {
          // The exception's message names the file's path.
          EXPECT_TRUE(e.Message().contains(IniPath())) << e.what();
        }
      }
      // Once the store is destroyed, the file must still hold exactly the bytes put there.
      EXPECT_EQ(FileBytes(IniPath()), c.bytes) << c.name << ", kind " << kind;
    }
  }
}

// Another program's writes of a settings file: the file rewritten where it is, its
// size kept and its modification time put back, or a new file renamed over it.
void RewriteInPlace(const QString &path, const QByteArray &from, const QByteArray &to) {
  struct stat before {};
  // The stat taken before the rewrite holds both times, which utimensat puts back as access then
  // modification time.
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
  QByteArray bytes = kel::test::TempHome::FileBytes(path);
  ASSERT_TRUE(bytes.contains(from)) << bytes.constData();
  kel::test::TempHome::PutFile(path, bytes.replace(from, to));
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

void ReplaceByRename(const QString &path, const QByteArray &from, const QByteArray &to) {
  QByteArray bytes = kel::test::TempHome::FileBytes(path);
  ASSERT_TRUE(bytes.contains(from)) << bytes.constData();
  // The new content goes to a sibling .new file, and rename then puts it over the original path in
  // one step.
  kel::test::TempHome::PutFile(path + QStringLiteral(".new"), bytes.replace(from, to));
  ASSERT_EQ(::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                     QFile::encodeName(path).constData()),
            0);
}

TEST_F(StoreTest, a_load_sees_every_change_of_the_file_since_the_last_load) {
  // Loads share what they parsed of a file. Whoever changes it, the next load reads
  // the change: while the file is fresh (two writes of one size within a tick of
  // the clock leave the same stamp) and once it has settled (the stamp alone is
  // trusted), which takes a wait of a few seconds.
  enum TChange { InPlace, Renamed, SecondStore };
  struct Case {
    const char *name;
    TKelRegIniType kind;
    TChange change;
  } const cases[] = {
      {"INI file rewritten in place", eriIniFile, InPlace},
      {"INI file renamed over", eriIniFile, Renamed},
      {"INI file written by a second store", eriIniFile, SecondStore},
      {"buffered INI file rewritten in place", eriBufferedIniFile, InPlace},
      {"buffered INI file renamed over", eriBufferedIniFile, Renamed},
      {"buffered INI file written by a second store", eriBufferedIniFile, SecondStore},
      {"registry rewritten in place", eriRegistry, InPlace},
      {"registry renamed over", eriRegistry, Renamed},
      {"registry written by a second store", eriRegistry, SecondStore},
  };
  // Each case has a file, or a registry section, and a value of its own; the change
  // keeps the value's length.
  const auto storeOf = [&](int n, TKelRegIniType kind) {
    auto store = MakeStore(kind);
    store->SetIniFile(HomePath() + QStringLiteral("\\case%1.ini").arg(n));
    store->SetRegSection(QStringLiteral("Case %1").arg(n));
    return store;
  };
  const auto load = [&](int n, TKelRegIniType kind) {
    return storeOf(n, kind)->ReadString(QStringLiteral("Value"), QStringLiteral("absent"));
  };
  const auto value = [](const char *word, int n) {
    return QStringLiteral("%1%2").arg(QLatin1String(word)).arg(n);
  };
  // Registry cases change the one shared registry file; INI cases change their own case file,
  // reached by its slash path.
  const auto change = [&](int n, const Case &c) {
    const QString file = c.kind == eriRegistry ? RegistryFileName()
                                               : HomePath() + QStringLiteral("/case%1.ini").arg(n);
    // first and other have the same length, and both carry the case number, so the change keeps
    // the size of the file.
    const QByteArray from = value("first", n).toUtf8(), to = value("other", n).toUtf8();
    switch (c.change) {
    case InPlace: RewriteInPlace(file, from, to); break;
    case Renamed: ReplaceByRename(file, from, to); break;
    case SecondStore:
      storeOf(n, c.kind)->WriteString(QStringLiteral("Value"), value("other", n));
      break;
    }
  };

  // Fresh: each change follows its load at once.
  int n = 0;
  // n numbers every case, so no two cases share a file or a section.
  for (const Case &c : cases) {
    storeOf(n, c.kind)->WriteString(QStringLiteral("Value"), value("first", n));
    EXPECT_EQ(load(n, c.kind), value("first", n)) << c.name;
    change(n, c);
    EXPECT_EQ(load(n, c.kind), value("other", n)) << c.name << ", fresh";
    ++n;
  }

  // Settled: one registry case, as the file is shared and each change makes it
  // fresh again.
  std::vector<std::pair<int, const Case *>> settled;
  // Of the registry cases only InPlace is kept. Numbering goes on from n, so the settled cases get
  // new files and sections.
  for (const Case &c : cases)
    if (c.kind != eriRegistry || c.change == InPlace) settled.emplace_back(n++, &c);
  for (const auto &[m, c] : settled)
    storeOf(m, c->kind)->WriteString(QStringLiteral("Value"), value("first", m));
  // The wait of 3.2 seconds lets every written file settle before the loads below.
  std::this_thread::sleep_for(std::chrono::milliseconds(3200));
  // These loads parse the settled files, so the loads after each change check that the change is
  // seen over what was parsed before.
  for (const auto &[m, c] : settled)
    EXPECT_EQ(load(m, c->kind), value("first", m)) << c->name;
  for (const auto &[m, c] : settled) {
    change(m, *c);
    EXPECT_EQ(load(m, c->kind), value("other", m)) << c->name << ", settled";
  }
}

// Test client that logs its name and each call; it is also a QObject so that it can go in the
// notify list.
class RecordingClient : public QObject, public TKelStoreClient {
public:
  RecordingClient(QString name, QStringList &log) : fName(std::move(name)), fLog(log) {}
  void LoadFromStore() override { fLog << fName + QStringLiteral(" load"); }
  void SaveToStore() override { fLog << fName + QStringLiteral(" save"); }

private:
  QString fName;
  QStringList &fLog;
};

// The list keeps duplicates in the order they were added and skips a QObject that is not a store
// client.
TEST(TKelStoreCtrl, calls_its_controllers_in_list_order) {
  QStringList log;
  TKelStoreCtrl store;
  auto first = std::make_unique<RecordingClient>(QStringLiteral("first"), log);
  auto second = std::make_unique<RecordingClient>(QStringLiteral("second"), log);
  QObject notAController;
  store.AddToNotifyList(first.get());
  store.AddToNotifyList(&notAController);
  store.AddToNotifyList(second.get());
  store.AddToNotifyList(first.get());
  store.SaveToStore();
  EXPECT_EQ(log, (QStringList{QStringLiteral("first save"), QStringLiteral("second save"),
                              QStringLiteral("first save")}));

  log.clear();
  // first was added twice and one removal drops one entry, so a single load call for first
  // remains.
  store.RemoveFromNotifyList(first.get());
  store.RemoveFromNotifyList(&notAController);
  // second is destroyed without leaving the list, yet the load does not call it.
  second.reset(); // gone without leaving the list
  store.LoadFromStore();
  EXPECT_EQ(log, QStringList{QStringLiteral("first load")});
}

TEST(TKelStoreCtrl, a_controller_gone_unannounced_is_not_taken_for_its_successor) {
  QStringList log;
  TKelStoreCtrl store;
  // The successor is built where the first one lived, so both have one address.
  alignas(RecordingClient) unsigned char place[sizeof(RecordingClient)];
  auto *gone = new (place) RecordingClient(QStringLiteral("gone"), log);
  store.AddToNotifyList(gone);
  // The destructor runs without a removal, which leaves a stale entry at the address the successor
  // reuses.
  gone->~RecordingClient();
  auto *successor = new (place) RecordingClient(QStringLiteral("successor"), log);
  store.AddToNotifyList(successor);
  // Neither the stale entry nor the removed successor may be called, so the log stays empty.
  store.RemoveFromNotifyList(successor);
  store.LoadFromStore();
  EXPECT_EQ(log, QStringList());
  // An object built with placement new needs an explicit destructor call.
  successor->~RecordingClient();
}

} // namespace

namespace {

// The in-memory entry: INI text read and written as its file would be, with no
// file anywhere; another kind of storage lets it go.
TEST_F(StoreTest, ini_bytes_are_a_storage_of_their_own_that_touches_no_file) {
  TKelStoreCtrl store;
  store.SetIniFile(HomePath() + QStringLiteral("\\mem.ini"));
  // SetIniBytes switches the store to the buffered INI kind over the given bytes, and the file
  // name set above is not used.
  store.SetIniBytes("[Defaults]\nNullStr=<none>\n");
  EXPECT_EQ(store.RegIniType(), eriBufferedIniFile);
  EXPECT_EQ(store.ReadString(QStringLiteral("NullStr"), {}), QStringLiteral("<none>"));
  store.WriteBoolean(QStringLiteral("Flat"), true);
  // UpdateFile writes into the bytes, not into a file; the home stays without files, hidden ones
  // included.
  store.UpdateFile();
  EXPECT_EQ(store.IniBytes(), QByteArray("[Defaults]\nNullStr=<none>\nFlat=1\n"));
  EXPECT_TRUE(QDir(HomePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  // Switching to the plain INI kind lets the bytes go, so the key is gone and the default comes
  // back.
  store.SetRegIniType(eriIniFile);
  store.OpenStorage();
  EXPECT_EQ(store.ReadString(QStringLiteral("NullStr"), QStringLiteral("gone")),
            QStringLiteral("gone"));
}

} // namespace
