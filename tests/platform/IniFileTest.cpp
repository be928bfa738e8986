/*
 * Exercises TIniFile, which writes each change to the file at once, and TMemIniFile, which holds
 * changes until UpdateFile. Both run against real files under the temporary home of
 * TempHomeFixture. The tests fix the bytes produced: names are matched without case but keep their
 * first spelling, untouched lines of a hand-edited file stay byte for byte, new keys join the last
 * block of their section, and a single-byte code page is kept until a character needs UTF-8. They
 * also cover refusals, where names the format cannot hold, non-text, non-regular or oversized
 * files, I/O failures and a held lock each raise EIniFileException and leave the file as it was.
 * RefreshSnapshot, ReadWholeFile and TFileWriteLock are checked directly, and two child processes
 * check that concurrent writers lose nothing.
 */
#include "platform/KelIniFile.h"

#include "platform/KelFiles.h"

#include "tests/support/KelFileTestSupport.h"
#include "tests/support/KelTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>

using namespace kel;
using kel::test::TempHomeFixture;

namespace {

class IniFileTest : public TempHomeFixture {
protected:
  // Builds a name inside the fixture's home folder, test.ini unless another is given.
  QString Path(const QString &name = QStringLiteral("test.ini")) const {
    return HomePath() + u'/' + name;
  }
};

TEST_F(IniFileTest, keeps_keys_in_first_write_order_and_matches_names_without_case) {
  TIniFile ini(Path());
  ini.WriteString(QStringLiteral("Defaults"), QStringLiteral("Zeta"), QStringLiteral("1"));
  ini.WriteString(QStringLiteral("Defaults"), QStringLiteral("alpha"), QStringLiteral("2"));
  ini.WriteString(QStringLiteral("Other"), QStringLiteral("k"), QStringLiteral("x"));
  // Differently cased names find the existing entries, so Zeta's line takes the value 3 and keeps
  // its spelling and place.
  ini.WriteString(QStringLiteral("DEFAULTS"), QStringLiteral("ZETA"), QStringLiteral("3"));
  ini.WriteString(QStringLiteral("defaults"), QStringLiteral("Mid"), QStringLiteral("4"));

  // Mid was added after Other existed, yet it goes into Defaults after alpha, and the two blank
  // lines before the later section stay in place.
  EXPECT_EQ(FileBytes(Path()), "[Defaults]\nZeta=3\nalpha=2\nMid=4\n\n\n[Other]\nk=x\n");
  EXPECT_EQ(ini.ReadString(QStringLiteral("dEfAuLtS"), QStringLiteral("ALPHA"), {}),
            QStringLiteral("2"));
  EXPECT_EQ(ini.ReadSection(QStringLiteral("Defaults")),
            (QStringList{QStringLiteral("Zeta"), QStringLiteral("alpha"), QStringLiteral("Mid")}));
}

TEST_F(IniFileTest, every_single_line_text_reads_back_as_written) {
  // Each value is one that a careless reader could alter: blanks at either end, surrounding
  // quotes, a lone quote, blanks only, comment and equals marks, a heredoc-like marker, and text
  // outside ASCII including a surrogate pair. The empty QString is included too.
  const QString values[] = {QString(),
                            QStringLiteral(" leading"),
                            QStringLiteral("trailing\t"),
                            QStringLiteral("\"quoted\""),
                            QStringLiteral("\""),
                            QStringLiteral("  "),
                            QStringLiteral("a = b ; c # d"),
                            QStringLiteral("<<<END"),
                            QStringLiteral("Grüße – € 𝄞")};
  {
    // The writer is destroyed at the end of this block, and a fresh TMemIniFile rereads the bytes,
    // so the round trip goes through the disk.
    TIniFile ini(Path());
    for (int i = 0; i < int(std::size(values)); ++i)
      ini.WriteString(QStringLiteral("S"), QStringLiteral("K%1").arg(i), values[i]);
  }
  TMemIniFile reread(Path());
  for (int i = 0; i < int(std::size(values)); ++i)
    EXPECT_EQ(reread.ReadString(QStringLiteral("S"), QStringLiteral("K%1").arg(i),
                                QStringLiteral("absent")),
              values[i])
        << i;
  // The non-ASCII value is stored verbatim as UTF-8, with no escaping.
  EXPECT_TRUE(FileBytes(Path()).contains("K8=Grüße – € 𝄞\n"));
}

TEST_F(IniFileTest, refuses_names_and_values_the_file_cannot_hold_and_writes_nothing) {
  struct Case {
    const char *name;
    QString section, ident, value;
  } const cases[] = {
      {"empty section", QString(), QStringLiteral("k"), QStringLiteral("v")},
      {"bracket in section", QStringLiteral("a]b"), QStringLiteral("k"), QStringLiteral("v")},
      {"blank around section", QStringLiteral(" s"), QStringLiteral("k"), QStringLiteral("v")},
      {"empty key", QStringLiteral("s"), QString(), QStringLiteral("v")},
      {"equals in key", QStringLiteral("s"), QStringLiteral("a=b"), QStringLiteral("v")},
      {"comment key", QStringLiteral("s"), QStringLiteral(";k"), QStringLiteral("v")},
      {"section-like key", QStringLiteral("s"), QStringLiteral("[k"), QStringLiteral("v")},
      {"blank around key", QStringLiteral("s"), QStringLiteral("k "), QStringLiteral("v")},
      {"line break in value", QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("a\nb")},
      {"NUL in value", QStringLiteral("s"), QStringLiteral("k"), QString(QChar(0))},
  };
  TIniFile ini(Path());
  // The valid first write gives a baseline, so any partial write by a refused call would show as
  // changed bytes.
  ini.WriteString(QStringLiteral("s"), QStringLiteral("keep"), QStringLiteral("1"));
  const QByteArray before = FileBytes(Path());
  for (const Case &c : cases) {
    EXPECT_THROW(ini.WriteString(c.section, c.ident, c.value), EIniFileException) << c.name;
    EXPECT_EQ(FileBytes(Path()), before) << c.name;
  }
}

TEST_F(IniFileTest, write_through_sees_other_writers_and_buffered_waits_for_update) {
  TIniFile first(Path());
  TIniFile second(Path());
  // Each TIniFile write rereads the file, so second keeps first's key a, and first then reads
  // second's b.
  first.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"));
  second.WriteString(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("2"));
  EXPECT_EQ(FileBytes(Path()), "[S]\na=1\nb=2\n");
  EXPECT_EQ(first.ReadString(QStringLiteral("S"), QStringLiteral("b"), {}), QStringLiteral("2"));

  TMemIniFile buffered(Path());
  buffered.WriteString(QStringLiteral("S"), QStringLiteral("c"), QStringLiteral("3"));
  buffered.DeleteKey(QStringLiteral("S"), QStringLiteral("a"));
  // TMemIniFile has changed nothing on disk yet, although its own read already returns c.
  EXPECT_EQ(FileBytes(Path()), "[S]\na=1\nb=2\n");
  EXPECT_EQ(buffered.ReadString(QStringLiteral("S"), QStringLiteral("c"), {}), QStringLiteral("3"));
  // Only now are the delete of a and the new c applied to the file together.
  buffered.UpdateFile();
  EXPECT_EQ(FileBytes(Path()), "[S]\nb=2\nc=3\n");
}

TEST_F(IniFileTest, a_fresh_file_is_read_again_though_its_stamp_looks_unchanged) {
  // Two writes of one size within a tick of the file system's clock may leave the
  // same stamp: a snapshot that has the file's current stamp but older bytes.
  PutFile(Path(), "[S]\nk=2\n");
  // The snapshot claims the file's current stamp but holds the older bytes k=1, which is the case
  // the first refresh must not be fooled by.
  TFileSnapshot snapshot{FileStampOf(Path()), "[S]\nk=1\n", true, false};
  bool changed = false;
  QString error;
  ASSERT_TRUE(RefreshSnapshot(Path(), snapshot, changed, error)) << error.toStdString();
  EXPECT_TRUE(changed);
  EXPECT_EQ(snapshot.Bytes, "[S]\nk=2\n");
  // Just written, the file is still fresh: its stamp alone is not trusted yet.
  EXPECT_TRUE(snapshot.Valid);
  EXPECT_FALSE(snapshot.Settled);
  // The second refresh finds bytes equal to those held and reports no change.
  ASSERT_TRUE(RefreshSnapshot(Path(), snapshot, changed, error));
  EXPECT_FALSE(changed);

  // A missing file reads as empty; one that cannot be read is an error.
  ASSERT_TRUE(RefreshSnapshot(Path(QStringLiteral("none.ini")), snapshot, changed, error));
  EXPECT_TRUE(changed);
  EXPECT_TRUE(snapshot.Bytes.isEmpty());
  // HomePath is a folder, so the read fails, fills error, and marks the snapshot invalid.
  EXPECT_FALSE(RefreshSnapshot(HomePath(), snapshot, changed, error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(snapshot.Valid);
}

TEST_F(IniFileTest, reads_a_backslash_path_as_folders) {
  ASSERT_TRUE(QDir(HomePath()).mkdir(QStringLiteral("sub")));
  // Backslashes are taken as folder separators, so the file lands in sub/ and is not a single name
  // that contains backslashes.
  TIniFile ini(HomePath() + QStringLiteral("\\sub\\kelqal.ini"));
  ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
  EXPECT_EQ(FileBytes(Path(QStringLiteral("sub/kelqal.ini"))), "[S]\nk=v\n");
}

TEST_F(IniFileTest, a_write_keeps_every_line_it_does_not_change) {
  // A hand-edited file: byte order mark, CRLF breaks, a key before any section,
  // indentation and blanks around "=", a line that is neither key nor section, a
  // key given twice, a comment that introduces the next section, and no line break
  // at the very end.
  const QByteArray original = "\xEF\xBB\xBF; settings of the tool\r\n"
                              "top=before any section\r\n"
                              "\r\n"
                              "[Defaults]\r\n"
                              "  Flat = 0   \r\n"
                              "this line is neither\r\n"
                              "# a comment\r\n"
                              "Flat\t=  1\r\n"
                              "\r\n"
                              "; about Other\r\n"
                              "[Other]\r\n"
                              "k=v";
  PutFile(Path(), original);
  TIniFile ini(Path());
  // The key matches without case, and of the two Flat lines the later one is read, giving 1 rather
  // than 0.
  EXPECT_EQ(ini.ReadString(QStringLiteral("Defaults"), QStringLiteral("flat"), {}),
            QStringLiteral("1"));
  // The stored value written again under another key spelling leaves the bytes exactly as they
  // were.
  ini.WriteString(QStringLiteral("Other"), QStringLiteral("K"), QStringLiteral("v"));
  EXPECT_EQ(FileBytes(Path()), original) << "a write of the stored value changes nothing";

  // Only the value of the later Flat line changes. Its tab and its blanks around = are kept, and
  // the file's CRLF breaks are followed.
  ini.WriteString(QStringLiteral("defaults"), QStringLiteral("FLAT"), QStringLiteral("2"));
  // New goes straight after the last key of Defaults, before the blank line and the comment that
  // leads into Other.
  ini.WriteString(QStringLiteral("Defaults"), QStringLiteral("New"), QStringLiteral("x"));
  // A new section adds the missing final break to k=v, then two blank lines, then the header and
  // key, all with CRLF.
  ini.WriteString(QStringLiteral("Third"), QStringLiteral("a"), QStringLiteral("b"));
  EXPECT_EQ(FileBytes(Path()), "\xEF\xBB\xBF; settings of the tool\r\n"
                               "top=before any section\r\n"
                               "\r\n"
                               "[Defaults]\r\n"
                               "  Flat = 0   \r\n"
                               "this line is neither\r\n"
                               "# a comment\r\n"
                               "Flat\t=  2\r\n"
                               "New=x\r\n"
                               "\r\n"
                               "; about Other\r\n"
                               "[Other]\r\n"
                               "k=v\r\n"
                               "\r\n"
                               "\r\n"
                               "[Third]\r\n"
                               "a=b\r\n");

  // The delete removes both Flat lines, the indented duplicate as well, and the lines between them
  // stay.
  ini.DeleteKey(QStringLiteral("Defaults"), QStringLiteral("Flat"));
  const QByteArray afterDelete = FileBytes(Path());
  EXPECT_FALSE(afterDelete.contains("Flat"));
  EXPECT_TRUE(afterDelete.contains("[Defaults]\r\nthis line is neither\r\n# a comment\r\nNew=x"));
  // The key written before any header is listed as a section with an empty name, in first place.
  EXPECT_EQ(TMemIniFile(Path()).ReadSections(),
            (QStringList{QString(), QStringLiteral("Defaults"), QStringLiteral("Other"),
                         QStringLiteral("Third")}));
}

TEST_F(IniFileTest, new_keys_join_the_last_block_of_their_section_in_write_order) {
  // Writes that alternate between sections, into a section given twice, around a
  // removal: each new key lands after the last content of its section's last block.
  TMemIniFile ini{QString()};
  // [A] and [a] are one section given twice, so its last block is the [a] one. C's block is
  // preceded by a blank line and a comment.
  ini.SetBytes("[A]\na=1\n[B]\nb=1\n[a]\nc=1\n\n; about C\n[C]\n");
  const auto write = [&](const char *section, const char *key) {
    ini.WriteString(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("n"));
  };
  write("A", "x");
  write("B", "y");
  write("A", "z");
  ini.DeleteKey(QStringLiteral("A"), QStringLiteral("c"));
  write("A", "w");
  write("D", "d");
  write("D", "e");
  write("C", "f");
  // Traced: y follows b=1 in B; x, z and w go in write order into the [a] block, where c was
  // deleted; f follows [C]; D is new, so it comes last after two blank lines.
  EXPECT_EQ(ini.GetBytes(), "[A]\na=1\n[B]\nb=1\ny=n\n[a]\nx=n\nz=n\nw=n\n\n; about C\n[C]\nf=n\n"
                            "\n\n[D]\nd=n\ne=n\n");
}

TEST_F(IniFileTest, a_single_byte_file_keeps_its_code_page_while_it_can) {
  // Windows-1252, as the suite's older versions wrote: "Grüße €".
  PutFile(Path(), "[S]\r\nk=Gr\xfc\xdf" "e \x80\r\n");
  TIniFile ini(Path());
  EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), {}),
            QStringLiteral("Grüße €"));
  // Characters the code page holds are written as single bytes in that same code page, and the
  // CRLF breaks are kept.
  ini.WriteString(QStringLiteral("S"), QStringLiteral("n"), QStringLiteral("é…"));
  EXPECT_EQ(FileBytes(Path()), "[S]\r\nk=Gr\xfc\xdf" "e \x80\r\nn=\xe9\x85\r\n");
  // A text the code page cannot hold turns the whole file into UTF-8, same text.
  ini.WriteString(QStringLiteral("S"), QStringLiteral("m"), QStringLiteral("Ω"));
  // After the switch the earlier values read the same, now encoded as UTF-8.
  EXPECT_EQ(QString::fromUtf8(FileBytes(Path())),
            QStringLiteral("[S]\r\nk=Grüße €\r\nn=é…\r\nm=Ω\r\n"));
}

TEST_F(IniFileTest, a_file_that_is_not_ini_text_reads_empty_and_is_never_written) {
  struct Case {
    const char *name;
    QByteArray bytes;
  } const cases[] = {
      {"NUL byte", QByteArray("[S]\nk=1\n") + '\0' + "[T]\nx=2\n"},
      {"UTF-16", kel::test::Utf16File(QStringLiteral("[S]\r\nk=1\r\n"))},
      {"control codes", "[S]\nk=\x01\xff\n"},
  };
  // Each kind of bad content is tried through both classes, by way of the shared TCustomIniFile
  // interface.
  for (const Case &c : cases) {
    PutFile(Path(), c.bytes);
    TIniFile plain(Path());
    TMemIniFile buffered(Path());
    for (TCustomIniFile *ini : {static_cast<TCustomIniFile *>(&plain),
                                static_cast<TCustomIniFile *>(&buffered)}) {
      // Content that is not INI text reads as having no keys at all, so the default is returned.
      EXPECT_EQ(ini->ReadString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")),
                QStringLiteral("d"))
          << c.name;
      try {
        ini->WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"));
        ADD_FAILURE() << c.name << ": written";
      } catch (const EIniFileException &e) {
        // The refusal names the file's path in its message.
        EXPECT_TRUE(e.Message().contains(Path())) << e.what();
      }
      // UpdateFile refuses as well, so no buffered change can be flushed over the content.
      EXPECT_THROW(ini->UpdateFile(), EIniFileException) << c.name;
      // DeleteKey does not raise here, but it leaves nothing modified, so no save is pending
      // afterwards.
      ini->DeleteKey(QStringLiteral("S"), QStringLiteral("k"));
      EXPECT_FALSE(ini->Modified()) << c.name;
    }
    // After both objects, the file still holds exactly the bytes that were put there.
    EXPECT_EQ(FileBytes(Path()), c.bytes) << c.name;
  }
}

TEST_F(IniFileTest, an_update_writes_once_at_its_end_and_a_cancelled_one_not_at_all) {
  PutFile(Path(), "[S]\nold=1\n");
  TIniFile ini(Path());
  const TFileStamp before = FileStampOf(Path());
  ini.BeginUpdate();
  ini.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"));
  ini.WriteString(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("2"));
  // The unchanged stamp shows that nothing reached the disk inside the update, while reads already
  // see the pending values.
  EXPECT_EQ(FileStampOf(Path()), before);
  EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("b"), {}), QStringLiteral("2"));
  // EndUpdate writes both pending keys at once, after the existing old=1.
  ini.EndUpdate();
  EXPECT_EQ(FileBytes(Path()), "[S]\nold=1\na=1\nb=2\n");

  ini.BeginUpdate();
  ini.WriteString(QStringLiteral("S"), QStringLiteral("c"), QStringLiteral("3"));
  ini.DeleteKey(QStringLiteral("S"), QStringLiteral("old"));
  // Cancelling drops both the pending write and the pending delete, in memory as well as on disk.
  ini.CancelUpdate();
  EXPECT_EQ(FileBytes(Path()), "[S]\nold=1\na=1\nb=2\n");
  EXPECT_FALSE(ini.ValueExists(QStringLiteral("S"), QStringLiteral("c")));
  EXPECT_TRUE(ini.ValueExists(QStringLiteral("S"), QStringLiteral("old")));
}

TEST_F(IniFileTest, io_failures_raise_with_the_file_name_and_touch_nothing) {
  // A folder where the file should be cannot be read: refusing it keeps a later
  // write from replacing content nobody saw.
  ASSERT_TRUE(QDir(HomePath()).mkdir(QStringLiteral("taken.ini")));
  try {
    // The constructor already refuses the folder, before any write is tried.
    TIniFile ini(Path(QStringLiteral("taken.ini")));
    FAIL() << "opened a folder as an INI file";
  } catch (const EIniFileException &e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("taken.ini"))) << e.what();
  }

  // A path in a missing folder is accepted at construction; the write then raises and does not
  // create the folder.
  TIniFile missingFolder(Path(QStringLiteral("nowhere/x.ini")));
  EXPECT_THROW(
      missingFolder.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")),
      EIniFileException);
  EXPECT_FALSE(QDir(Path(QStringLiteral("nowhere"))).exists());
}

TEST_F(IniFileTest, a_failed_write_keeps_the_previous_file_and_the_accessor_in_step) {
  PutFile(Path(), "[S]\nold=1\n");
  TIniFile ini(Path());
  {
    // TFileSizeLimit caps file sizes for this scope, so content longer than 16 bytes cannot be
    // written.
    kel::test::TFileSizeLimit limit(16);
    EXPECT_THROW(ini.WriteString(QStringLiteral("S"), QStringLiteral("new"),
                                 QStringLiteral("a long value that does not fit")),
                 EIniFileException);
  }
  EXPECT_EQ(FileBytes(Path()), "[S]\nold=1\n");
  // Only test.ini remains in the folder, with no temporary or partial file left beside it.
  EXPECT_EQ(QDir(HomePath()).entryList(QDir::Files), QStringList{QStringLiteral("test.ini")});
  // The value that never reached the file is not served afterwards either.
  EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("new"), QStringLiteral("none")),
            QStringLiteral("none"));
}

} // namespace

namespace {

// Two programs at once, each writing a thousand keys of its own through TIniFile (fewer
// under a sanitizer):
// every write reads the file again under its lock, so neither loses the other's.
TEST_F(IniFileTest, two_programs_writing_their_own_keys_at_once_both_keep_them) {
  // ConcurrentWrites comes from the test support, which keeps the count smaller under a sanitizer.
  constexpr int Count = kel::test::ConcurrentWrites;
  QProcess first, second;
  // Both children start before either is waited for, so their writes overlap. Each gets the mode,
  // the file, its own key prefix and the count.
  for (auto [process, prefix] : {std::pair{&first, "a"}, std::pair{&second, "b"}})
    process->start(QStringLiteral(KEL_SETTINGS_WRITER),
                   {QStringLiteral("ini"), Path(), QLatin1String(prefix), QString::number(Count)});
  for (QProcess *process : {&first, &second}) {
    // Each child gets up to 120 seconds; its standard error is shown if it exits with a failure.
    ASSERT_TRUE(process->waitForFinished(120000));
    EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
  }
  TMemIniFile ini(Path());
  const QStringList keys = ini.ReadSection(QStringLiteral("Keys"));
  // A lost write would show here as fewer than 2 * Count keys in the section.
  EXPECT_EQ(keys.size(), 2 * Count);
  // Every 97th index is read back for both prefixes as a sample of the values.
  for (int i = 0; i < Count; i += 97)
    for (const char *prefix : {"a", "b"})
      EXPECT_EQ(
          ini.ReadString(QStringLiteral("Keys"), QLatin1String(prefix) + QString::number(i), {}),
          QString::number(i));
}

// What is not a file of text on disk is refused at once, by name: a FIFO would
// wait for a writer for ever, a device read without end.
TEST_F(IniFileTest, only_a_regular_file_is_read_as_an_ini_file) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path(QStringLiteral("fifo.ini"))).constData(), 0600), 0);
  ASSERT_TRUE(QDir(HomePath()).mkdir(QStringLiteral("folder.ini")));
  // The link to a device is followed, so it is refused with the same reason as the device itself.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path(QStringLiteral("zero.ini"))));
  struct Case {
    QString File;
    const char *Reason;
  };
  const Case cases[] = {
      {Path(QStringLiteral("fifo.ini")), "it is not a regular file"},
      {QStringLiteral("/dev/zero"), "it is not a regular file"},
      {Path(QStringLiteral("zero.ini")), "it is not a regular file"},
      {Path(QStringLiteral("folder.ini")), "it is a folder"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.File.toStdString());
    // Both classes are expected to refuse in their constructor with one message, which names the
    // file and the reason.
    for (bool buffered : {false, true}) {
      try {
        // Each branch only constructs and at once destroys an object; construction alone is what
        // is under test.
        if (buffered)
          TMemIniFile ini(c.File);
        else
          TIniFile ini(c.File);
        ADD_FAILURE() << "read as an INI file";
      } catch (const EIniFileException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot read the INI file \"%1\": %2")
                                   .arg(c.File, QLatin1String(c.Reason)));
      }
    }
  }
}

TEST_F(IniFileTest, a_file_beyond_the_size_limit_is_refused_before_it_is_read) {
  QFile big(Path());
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // Sparse: the size is there without the bytes.
  ASSERT_TRUE(big.resize(MaxSettingsFileSize + 1));
  big.close();
  // The size is checked before the content is read, so the sparse file is refused without its
  // bytes being loaded.
  EXPECT_THROW(TMemIniFile ini(Path()), EIniFileException);
  QByteArray data;
  QString error;
  EXPECT_FALSE(ReadWholeFile(Path(), data, error));
  // The error text gives the limit as a count of bytes.
  EXPECT_EQ(error, QStringLiteral("it is larger than 67108864 bytes"));
  // A file of exactly MaxSettingsFileSize is still read, so the limit is inclusive.
  ASSERT_TRUE(big.resize(MaxSettingsFileSize));
  EXPECT_TRUE(ReadWholeFile(Path(), data, error));
  EXPECT_EQ(data.size(), MaxSettingsFileSize);
}

// A program that holds the lock for longer than anyone waits: the write raises and
// the file keeps what it had.
TEST_F(IniFileTest, a_lock_not_had_in_time_raises_and_writes_nothing) {
  PutFile(Path(), "[S]\nold=1\n");
  TIniFile ini(Path());
  // Another lock on the same path, held for the whole test, stands for the other program: the
  // write waits, then gives up.
  const TFileWriteLock other(Path());
  ASSERT_TRUE(other.Locked());
  try {
    ini.WriteString(QStringLiteral("S"), QStringLiteral("new"), QStringLiteral("2"));
    ADD_FAILURE() << "wrote without the lock";
  } catch (const EIniFileException &e) {
    // The message says the file is locked, and the content stays unchanged.
    EXPECT_TRUE(e.Message().contains(QStringLiteral("locked"))) << e.what();
  }
  EXPECT_EQ(FileBytes(Path()), "[S]\nold=1\n");
}

} // namespace
