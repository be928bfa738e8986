/*
 * Exercises TRegistry, a tree of keys and typed values kept in a file under the home folder, named
 * by RegistryFileName. TRegistryIniFile views the same tree with sections as subkeys. Paths open
 * relative to the current key, or absolutely with a leading backslash. Names match without case
 * and are listed in creation order, and the user and machine roots are separate trees. The tests
 * also cover misuse and damaged content raising ERegistryException without touching the file,
 * nested update batches, concurrent writers in child processes, and SetRegistryBytes, which puts
 * bytes in memory in place of the file until UseRegistryFile.
 */
#include "platform/KelRegistry.h"

#include "platform/KelFiles.h"

#include "tests/support/KelFileTestSupport.h"
#include "tests/support/KelTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

using namespace kel;

namespace {

class RegistryTest : public kel::test::TempHomeFixture {};

TEST_F(RegistryTest, lives_in_the_config_folder_and_survives_a_fresh_start) {
  {
    // The registry object in this block is destroyed before the file is checked.
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Kelwerk\\Defaults"), true));
    reg.WriteString(QStringLiteral("NullStr"), QStringLiteral("<empty>"));
    // The data holds a zero byte, so its length of 3 is given explicitly.
    reg.WriteBinaryData(QStringLiteral("TZI"), QByteArray("\x00\x01\xfe", 3));
  }
  const QString file = RegistryFileName();
  EXPECT_TRUE(file.startsWith(HomePath())) << file.toStdString();
  ASSERT_TRUE(QFileInfo::exists(file));

  // Another home with a copy of the file is a new process as far as the tree goes.
  QTemporaryDir otherHome;
  // Changing HOME moves RegistryFileName, so the copy below is where the next TRegistry looks.
  qputenv("HOME", otherHome.path().toLocal8Bit());
  ASSERT_TRUE(QDir().mkpath(QFileInfo(RegistryFileName()).absolutePath()));
  ASSERT_TRUE(QFile::copy(file, RegistryFileName()));
  TRegistry reg;
  // Path and value names are matched without case, both here and in the reads below.
  ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\kelwerk\\defaults")));
  EXPECT_EQ(reg.ReadString(QStringLiteral("nullstr")), QStringLiteral("<empty>"));
  EXPECT_EQ(reg.ReadBinary(QStringLiteral("tzi")), QByteArray("\x00\x01\xfe", 3));
  EXPECT_EQ(reg.GetDataType(QStringLiteral("TZI")), rdBinary);
  // GetDataSize reports 16 for the seven-character text, so it is not a count of characters.
  EXPECT_EQ(reg.GetDataSize(QStringLiteral("NullStr")), 16);
}

TEST_F(RegistryTest, opens_relative_and_absolute_paths_and_lists_in_creation_order) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software"), true));
  // Without a leading backslash the path is taken from the current key, \Software.
  ASSERT_TRUE(reg.OpenKey(QStringLiteral("Kelwerk\\Zeta"), true));
  EXPECT_EQ(reg.CurrentPath(), QStringLiteral("\\Software\\Kelwerk\\Zeta"));
  ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Kelwerk\\Alpha"), true));
  ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Kelwerk"), false));
  // Subkeys are listed in creation order, Zeta before Alpha, not in alphabetical order.
  EXPECT_EQ(reg.GetKeyNames(), (QStringList{QStringLiteral("Zeta"), QStringLiteral("Alpha")}));
  EXPECT_TRUE(reg.HasSubKeys());
  // A failed open leaves the current key where it was.
  EXPECT_FALSE(reg.OpenKey(QStringLiteral("Missing"), false));
  EXPECT_EQ(reg.CurrentPath(), QStringLiteral("\\Software\\Kelwerk"));

  reg.WriteString(QStringLiteral("b"), QStringLiteral("1"));
  reg.WriteString(QStringLiteral("a"), QStringLiteral("2"));
  reg.WriteString(QStringLiteral("B"), QStringLiteral("3"));
  // B rewrote b, so the name keeps its first spelling and place, and its value becomes 3.
  EXPECT_EQ(reg.GetValueNames(), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
  EXPECT_EQ(reg.ReadString(QStringLiteral("b")), QStringLiteral("3"));
  EXPECT_TRUE(reg.DeleteValue(QStringLiteral("A")));
  // A second delete of the same value reports false, and the missing value then reads as an empty
  // string.
  EXPECT_FALSE(reg.DeleteValue(QStringLiteral("A")));
  EXPECT_EQ(reg.ReadString(QStringLiteral("a")), QString());

  EXPECT_TRUE(reg.DeleteKey(QStringLiteral("\\Software\\Kelwerk\\Zeta")));
  EXPECT_FALSE(reg.KeyExists(QStringLiteral("\\Software\\Kelwerk\\Zeta")));
  // Alpha is found relative to the current key.
  EXPECT_TRUE(reg.KeyExists(QStringLiteral("Alpha")));
}

TEST_F(RegistryTest, the_two_roots_are_separate) {
  TRegistry user;
  ASSERT_TRUE(user.OpenKey(QStringLiteral("\\Software\\X"), true));
  user.WriteString(QStringLiteral("v"), QStringLiteral("user"));
  TRegistry machine;
  machine.SetRootKey(HKEY_LOCAL_MACHINE);
  // The user root has this key, but the machine root does not.
  EXPECT_FALSE(machine.OpenKeyReadOnly(QStringLiteral("\\Software\\X")));
  ASSERT_TRUE(machine.OpenKey(QStringLiteral("\\Software\\X"), true));
  machine.WriteString(QStringLiteral("v"), QStringLiteral("machine"));
  EXPECT_EQ(user.ReadString(QStringLiteral("v")), QStringLiteral("user"));
}

TEST_F(RegistryTest, misuse_raises_instead_of_writing_or_reading_the_wrong_thing) {
  TRegistry reg;
  // With no key open, a write raises.
  EXPECT_THROW(reg.WriteString(QStringLiteral("v"), QStringLiteral("x")), ERegistryException);
  ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), true));
  reg.WriteBinaryData(QStringLiteral("bin"), QByteArray(8, 'x'));
  reg.WriteString(QStringLiteral("str"), QStringLiteral("text"));
  // Reading a value as the other type raises, in both directions.
  EXPECT_THROW(reg.ReadString(QStringLiteral("bin")), ERegistryException);
  EXPECT_THROW(reg.ReadBinary(QStringLiteral("str")), ERegistryException);
  char small[4];
  // A buffer smaller than the data raises; a large enough one receives the data and gets the byte
  // count, 8.
  EXPECT_THROW(reg.ReadBinaryData(QStringLiteral("bin"), small, sizeof small), ERegistryException);
  char big[16];
  EXPECT_EQ(reg.ReadBinaryData(QStringLiteral("bin"), big, sizeof big), 8);

  TRegistry readOnly;
  ASSERT_TRUE(readOnly.OpenKeyReadOnly(QStringLiteral("\\K")));
  // A cursor opened read-only refuses writes and deletes.
  EXPECT_THROW(readOnly.WriteString(QStringLiteral("str"), QStringLiteral("y")),
               ERegistryException);
  EXPECT_THROW(readOnly.DeleteValue(QStringLiteral("str")), ERegistryException);

  // A key deleted under an open cursor reads as empty and refuses writes rather than
  // quietly coming back.
  ASSERT_TRUE(reg.DeleteKey(QStringLiteral("\\K")));
  // The deleted key reads as empty through the read-only cursor.
  EXPECT_EQ(readOnly.ReadString(QStringLiteral("str")), QString());
  EXPECT_THROW(reg.WriteString(QStringLiteral("str"), QStringLiteral("y")), ERegistryException);
  EXPECT_FALSE(reg.KeyExists(QStringLiteral("\\K")));
}

TEST_F(RegistryTest, a_damaged_file_is_refused_and_left_as_it_is) {
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software"), true));
  }
  // The content is valid JSON, but a key's name is a number.
  PutFile(RegistryFileName(), "{\"roots\": [ {\"name\": 1} ]}");
  TRegistry reg;
  // A read-only open merely fails, while a creating open raises; the file's bytes stay exactly as
  // they were.
  EXPECT_FALSE(reg.OpenKeyReadOnly(QStringLiteral("\\Software")));
  EXPECT_THROW(reg.OpenKey(QStringLiteral("\\Software\\New"), true), ERegistryException);
  EXPECT_EQ(FileBytes(RegistryFileName()), "{\"roots\": [ {\"name\": 1} ]}");
  // The INI view refuses the damaged file in its constructor.
  EXPECT_THROW(TRegistryIniFile(QStringLiteral("Software")), ERegistryException);
}

TEST_F(RegistryTest, ini_view_reads_sections_as_subkeys_over_repeated_openings) {
  // Each round reads what the one before wrote: round 0 sees none, round 1 sees 0 and round 2 sees
  // 1, leaving 2 stored.
  for (int round = 0; round < 3; ++round) {
    TRegistryIniFile ini(QStringLiteral("\\Software\\Kelwerk"));
    EXPECT_EQ(
        ini.ReadString(QStringLiteral("Users\\guest"), QStringLiteral("n"), QStringLiteral("none")),
        round == 0 ? QStringLiteral("none") : QString::number(round - 1));
    ini.WriteString(QStringLiteral("Users\\guest"), QStringLiteral("n"), QString::number(round));
  }
  TRegistry reg;
  // The section path Users\guest became nested subkeys, found here under a different case.
  ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("\\Software\\Kelwerk\\Users\\Guest")));
  EXPECT_EQ(reg.ReadString(QStringLiteral("n")), QStringLiteral("2"));
  // Without a leading backslash, the view opens the same key as with one.
  TRegistryIniFile ini(QStringLiteral("Software\\Kelwerk"));
  ini.DeleteKey(QStringLiteral("Users\\guest"), QStringLiteral("n"));
  EXPECT_FALSE(ini.ValueExists(QStringLiteral("Users\\guest"), QStringLiteral("n")));
}

TEST_F(RegistryTest, an_update_writes_once_at_its_end_and_a_failed_or_cancelled_one_not_at_all) {
  TRegistryIniFile ini(QStringLiteral("Software\\Kelwerk"));
  ini.WriteString(QStringLiteral("S"), QStringLiteral("old"), QStringLiteral("1"));
  const TFileStamp before = FileStampOf(RegistryFileName());
  BeginRegistryUpdate();
  // Updates nest, so only the outer EndRegistryUpdate writes.
  BeginRegistryUpdate();
  ini.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"));
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Other"), true));
  EndRegistryUpdate();
  EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("a"), {}), QStringLiteral("1"));
  // After the inner end the read already sees a, yet the unchanged stamp shows the file was not
  // written.
  EXPECT_EQ(FileStampOf(RegistryFileName()), before);
  // The outer end writes everything pending, the view's value and the key made through TRegistry
  // alike.
  EndRegistryUpdate();
  const QByteArray written = FileBytes(RegistryFileName());
  EXPECT_TRUE(written.contains("\"name\": \"a\"")) << written.constData();
  EXPECT_TRUE(written.contains("\"name\": \"Other\""));

  BeginRegistryUpdate();
  ini.WriteString(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("2"));
  // Cancelling drops the pending value, so b does not exist afterwards.
  CancelRegistryUpdate();
  EXPECT_FALSE(ini.ValueExists(QStringLiteral("S"), QStringLiteral("b")));

  BeginRegistryUpdate();
  ini.WriteString(QStringLiteral("S"), QStringLiteral("c"), QString(200, u'x'));
  {
    // The limit sits just above the current size, so the 200-character value cannot fit. The
    // ending raises, the pending value is dropped and the file keeps its previous bytes.
    kel::test::TFileSizeLimit limit(written.size() + 16);
    EXPECT_THROW(EndRegistryUpdate(), ERegistryException);
  }
  EXPECT_FALSE(ini.ValueExists(QStringLiteral("S"), QStringLiteral("c")));
  EXPECT_EQ(FileBytes(RegistryFileName()), written);

  // Outside an update every change is written at once again.
  ini.WriteString(QStringLiteral("S"), QStringLiteral("d"), QStringLiteral("4"));
  // Outside an update the write reaches the file at once.
  EXPECT_TRUE(FileBytes(RegistryFileName()).contains("\"name\": \"d\""));
}

} // namespace

namespace {

// Two programs at once, each writing a thousand values of its own into one key (fewer
// under a sanitizer):
// every write reads the file again under its lock, so neither loses the other's.
TEST_F(RegistryTest, two_programs_writing_their_own_values_at_once_both_keep_them) {
  constexpr int Count = kel::test::ConcurrentWrites;
  QProcess first, second;
  // The children get the shared home folder instead of a file, so they use the same registry file
  // as this test.
  for (auto [process, prefix] : {std::pair{&first, "a"}, std::pair{&second, "b"}})
    process->start(
        QStringLiteral(KEL_SETTINGS_WRITER),
        {QStringLiteral("registry"), HomePath(), QLatin1String(prefix), QString::number(Count)});
  for (QProcess *process : {&first, &second}) {
    ASSERT_TRUE(process->waitForFinished(120000));
    EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
  }
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("\\Software\\Kelwerk\\Keys")));
  // A lost write would show here as fewer than 2 * Count value names.
  EXPECT_EQ(reg.GetValueNames().size(), 2 * Count);
  for (int i = 0; i < Count; i += 97)
    for (const char *prefix : {"a", "b"})
      EXPECT_EQ(reg.ReadString(QLatin1String(prefix) + QString::number(i)), QString::number(i));
}

} // namespace

namespace {

// The in-memory entry: the tree read from bytes and written back to them, the file
// untouched, until the registry goes back to its file.
TEST_F(RegistryTest, registry_bytes_stand_in_for_the_file_until_it_is_used_again) {
  // The tree is stored as JSON with roots, and each key has a name, typed values and subkeys.
  SetRegistryBytes("{\"roots\": [{\"name\": \"HKEY_CURRENT_USER\", \"values\": [], \"keys\": "
                   "[{\"name\": \"Software\", \"values\": [{\"name\": \"A\", \"type\": "
                   "\"string\", \"data\": \"1\"}], \"keys\": []}]}]}");
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software"), false));
    EXPECT_EQ(reg.ReadString(QStringLiteral("A")), QStringLiteral("1"));
    reg.WriteString(QStringLiteral("B"), QStringLiteral("2"));
  }
  EXPECT_TRUE(RegistryBytes().contains("\"B\""));
  // While bytes are in use, the file is never created.
  EXPECT_FALSE(QFileInfo::exists(RegistryFileName()));

  SetRegistryBytes("not a registry");
  TRegistry reg;
  // Damaged bytes make the open raise, and the bytes stay exactly as they were given.
  EXPECT_THROW(reg.OpenKey(QStringLiteral("\\Software"), true), ERegistryException);
  EXPECT_EQ(RegistryBytes(), QByteArray("not a registry"));

  // Back on the file, which does not exist under this home, the key is absent until the creating
  // open makes both the key and the file.
  UseRegistryFile();
  EXPECT_FALSE(reg.KeyExists(QStringLiteral("\\Software")));
  ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software"), true));
  EXPECT_TRUE(QFileInfo::exists(RegistryFileName()));
}

// The bytes hold every write made outside an update, nothing held back by an open
// one, and a cancelled update leaves them at the write before it.
TEST_F(RegistryTest, registry_bytes_follow_writes_and_updates) {
  // Empty bytes start an empty tree, in which keys can be created.
  SetRegistryBytes({});
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Fuzz"), true));
  reg.WriteString(QStringLiteral("Kept"), QStringLiteral("1"));
  const QByteArray written = RegistryBytes();
  EXPECT_TRUE(written.contains("\"Kept\""));

  BeginRegistryUpdate();
  reg.WriteString(QStringLiteral("Held"), QStringLiteral("2"));
  // The bytes stay at the last write outside the update until the update ends.
  EXPECT_EQ(RegistryBytes(), written);
  CancelRegistryUpdate();
  EXPECT_EQ(RegistryBytes(), written);
  EXPECT_FALSE(reg.ValueExists(QStringLiteral("Held")));

  BeginRegistryUpdate();
  reg.WriteString(QStringLiteral("Held"), QStringLiteral("2"));
  EndRegistryUpdate();
  EXPECT_TRUE(RegistryBytes().contains("\"Held\""));
  reg.WriteString(QStringLiteral("Kept"), QStringLiteral("3"));
  EXPECT_TRUE(RegistryBytes().contains("\"3\""));

  // Damaged bytes raise alike at every access, and new bytes are read afresh.
  SetRegistryBytes("{\"roots\": 1}");
  // The same message is raised at each access, so the damage is not turned into an empty tree.
  const QString damage = test::RaisedMessage([&] { reg.KeyExists(QStringLiteral("\\Software")); });
  EXPECT_FALSE(damage.isEmpty());
  EXPECT_EQ(test::RaisedMessage([&] { reg.KeyExists(QStringLiteral("\\Software")); }), damage);
  // Valid bytes set again are read afresh, and the key written earlier is back.
  SetRegistryBytes(written);
  EXPECT_TRUE(reg.KeyExists(QStringLiteral("\\Software\\Fuzz")));
  // Switching back to the file keeps later tests from running against the bytes.
  UseRegistryFile();
}

} // namespace
