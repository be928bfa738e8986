/*
 * Tests TKelXML, which holds a document as a list of text lines and finds tags and values by line
 * index. It also tests the numeric character references that EncodeXMLText and DecodeXMLText use
 * for text, and LoadCountryList, which fills a TKelCountryRec list from a KelCountries table.
 * Documents are written as raw bytes into a temporary directory, so each test controls encoding,
 * line ends and where a file is cut. Line indexes count from 0, and token ranges include their end
 * line. LoadCountryList replaces the list's contents and returns whether the table's end tag was
 * reached; an error raised while reading names the file, the country and its lines.
 */
#include "calendar/KelQalCountries.h"
#include "calendar/KelQalXML.h"
#include "common/KelQalGlobals.h"
#include "platform/KelExceptions.h"
#include "tests/support/KelTestSupport.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

using namespace kel;

namespace {

class XMLFileTest : public ::testing::Test {
protected:
  // Writes the bytes unchanged. The QFile closes when it goes out of scope, before the caller
  // reads the path.
  QString Write(const QByteArray &content, const char *name = "doc.xml") {
    const QString path = fDir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }
  QTemporaryDir fDir;
};

// Puts the declaration, a blank line and the KelCountries element around the given countries.
QByteArray Countries(const QByteArray &body) {
  return "<?xml version=\"1.0\"?>\n\n<KelCountries>\n" + body + "</KelCountries>\n";
}

} // namespace

TEST(XMLText, encodes_markup_and_everything_from_160_up) {
  // Markup characters become decimal references by their code, so < becomes 60.
  EXPECT_EQ(EncodeXMLText(QStringLiteral("A<B")), QStringLiteral("A&#60;B"));
  EXPECT_EQ(EncodeXMLText(QStringLiteral("\"B&W\" > é ~")),
            QStringLiteral("&#34;B&#38;W&#34; &#62; &#233; ~"));
  // A character beyond 16 bits becomes one reference to its code point, 128512, not two references
  // to its surrogates.
  EXPECT_EQ(EncodeXMLText(QStringLiteral("€ 😀")), QStringLiteral("&#8364; &#128512;"));
  // 159 lies below the limit and stays as it is.
  EXPECT_EQ(EncodeXMLText(QString(QChar(159))), QString(QChar(159)));
}

TEST(XMLText, decodes_references) {
  const struct {
    const char16_t *text, *decoded;
  } cases[] = {
      {u"B&#38;W", u"B&W"},
      {u"&#233;t&#233;", u"été"},
      {u"&#8364;5", u"€5"}, // beyond a byte: read whole
      {u"&#128512;", u"😀"}, // beyond 16 bits
      {u"&#0065;", u"A"},
      {u"&# 65;", u"A"},            // not digits: three characters make a byte
      {u"&#65", u"65"},             // no ";": the marker goes
      {u"&#1114112;", u"1114112;"}, // above the last code point
      {u"a&#", u"a"},
      {u"&amp;", u"&amp;"}, // named references are not part of the subset
  };
  // "&#0065;" shows that leading zeros are read. "&#1114112;" is one past 0x10FFFF, so only its
  // marker is dropped.
  for (const auto &c : cases)
    EXPECT_EQ(DecodeXMLText(QString::fromUtf16(c.text)), QString::fromUtf16(c.decoded))
        << QString::fromUtf16(c.text).toStdString();
}

TEST(XMLText, every_text_survives_a_write_and_a_read) {
  // Includes a no-break space and the 0xFFFF noncharacter. Below, a lone high surrogate must also
  // come back without being joined or dropped.
  const QString text =
      QStringLiteral("Côte d'Ivoire & <São Tomé> \"€\" 😀 ") + QChar(0xA0) + QChar(0xFFFF);
  EXPECT_EQ(DecodeXMLText(EncodeXMLText(text)), text);
  const QString loneSurrogate = QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b");
  EXPECT_EQ(DecodeXMLText(EncodeXMLText(loneSurrogate)), loneSurrogate);
}

TEST_F(XMLFileTest, a_written_document_reads_back_value_for_value) {
  const QString path = fDir.filePath(QStringLiteral("new.xml"));
  {
    // The block ends the writer before the same path is opened for reading.
    TKelXML xml(path);
    // NewFile is true for a path with no file yet, and false once the file has been saved.
    EXPECT_TRUE(xml.NewFile());
    xml.InitializeFile();
    xml.PutStartToken(QStringLiteral("Country"), 1);
    xml.PutValue(QStringLiteral("DisplayName"), QStringLiteral("Curaçao €"), 2);
    xml.PutEndToken(QStringLiteral("Country"), 1);
    // InitializeFile makes the declaration, a blank line and a Root_Element pair. Each start tag,
    // value and end tag goes before the root's end tag, indented three spaces per level.
    EXPECT_EQ(xml.Lines(),
              (QStringList{QStringLiteral("<?xml version=\"1.0\"?>"), QString(),
                           QStringLiteral("<Root_Element>"), QStringLiteral("   <Country>"),
                           QStringLiteral("      <DisplayName>Cura&#231;ao &#8364;</DisplayName>"),
                           QStringLiteral("   </Country>"), QStringLiteral("</Root_Element>")}));
    xml.SaveFile();
  }
  TKelXML xml(path);
  EXPECT_FALSE(xml.NewFile());
  int s, e;
  xml.GetNextTokenRange(QStringLiteral("Country"), s, e);
  EXPECT_EQ(s, 3);
  EXPECT_EQ(e, 5);
  QString value;
  // Searches lines s to e and decodes the references back to text.
  xml.GetFirstValue(QStringLiteral("DisplayName"), s, value, e);
  EXPECT_EQ(value, QStringLiteral("Curaçao €"));
}

TEST_F(XMLFileTest, values_count_only_on_one_line_with_the_end_tag_after_the_start) {
  TKelXML xml(Write("<A>\n<V>split\n</V>\n<W></W><W>late</W>\n<X>one</X>\n</A>\n"));
  QString value = QStringLiteral("stale");
  // A value counts only when its start and end tags share a line. The split V therefore leaves the
  // value empty, replacing the stale text.
  xml.GetFirstValue(QStringLiteral("V"), 0, value, 5);
  EXPECT_EQ(value, QString());
  xml.GetFirstValue(QStringLiteral("W"), 0, value, 5);
  EXPECT_EQ(value, QString()); // the first end tag closes the empty value
  xml.GetFirstValue(QStringLiteral("X"), 0, value, 3);
  EXPECT_EQ(value, QString()); // outside the range
  xml.GetFirstValue(QStringLiteral("X"), 0, value, 4);
  EXPECT_EQ(value, QStringLiteral("one"));
}

TEST_F(XMLFileTest, a_range_ends_at_the_first_end_tag_after_its_start) {
  TKelXML xml(Write("</B><B>\n<B></B>\n"));
  int s, e;
  xml.GetNextTokenRange(QStringLiteral("B"), s, e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 1); // the end tag before the start on line 0 does not count
  xml.SetCurrentLine(1);
  xml.GetNextTokenRange(QStringLiteral("B"), s, e);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(e, 1);
  xml.GetNextTokenRange(QStringLiteral("C"), s, e);
  EXPECT_EQ(s, -1);
  EXPECT_EQ(e, -1);
}

TEST_F(XMLFileTest, removes_only_ranges_that_exist) {
  TKelXML xml(Write("0\n1\n2\n3\n"));
  // A range past the last line, one starting below 0, and one ending before it starts all leave
  // the lines alone. The range 1 to 2 removes two lines, since the end is inclusive.
  xml.RemoveTokenRange(QString(), 2, 4);
  xml.RemoveTokenRange(QString(), -1, 1);
  xml.RemoveTokenRange(QString(), 2, 1);
  EXPECT_EQ(xml.Lines().size(), 4);
  xml.RemoveTokenRange(QString(), 1, 2);
  EXPECT_EQ(xml.Lines(), (QStringList{QStringLiteral("0"), QStringLiteral("3")}));
}

TEST_F(XMLFileTest, reads_crlf_and_latin1_files) {
  // Line ends lose their carriage return. The single byte in Côte reads as Latin-1, as the
  // expected value shows.
  TKelXML crlf(Write("a\r\nb\r\n"));
  EXPECT_EQ(crlf.Lines(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
  TKelXML latin1(Write("<N>C\xf4te</N>\n"));
  QString value;
  latin1.GetFirstValue(QStringLiteral("N"), 0, value, 0);
  EXPECT_EQ(value, QStringLiteral("Côte"));
}

TEST_F(XMLFileTest, a_file_that_cannot_be_read_raises) {
  // A directory cannot be read as a file, so it raises at once. A path in a missing directory
  // opens as a new file and raises only when saved.
  EXPECT_THROW(TKelXML xml(fDir.path()), Exception);
  TKelXML xml(fDir.filePath(QStringLiteral("missing/new.xml")));
  EXPECT_THROW(xml.SaveFile(), Exception);
}

TEST_F(XMLFileTest, country_values_take_their_record_rules) {
  TKelCountryList list;
  // Codes longer than their field are cut, GBR to GB and FRAN to FRA. 074 reads as 74, and a
  // population above 32 bits is kept. A value split over lines and a missing field both leave
  // empty text, and B&#38;W is decoded.
  LoadCountryList(list,
                  Write(Countries("<Country>\n<ISOA2>GBR</ISOA2>\n<ISOA3>FRAN</ISOA3>\n"
                                  "<DisplayName>B&#38;W</DisplayName>\n<ISOCode>074</ISOCode>\n"
                                  "<Population>8000000000</Population>\n<PhCode>44</PhCode>\n"
                                  "<Area>0.44</Area>\n<Capital>\n</Capital>\n</Country>\n")));
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list[0].ISOA2, QStringLiteral("GB"));
  EXPECT_EQ(list[0].ISOA3, QStringLiteral("FRA"));
  EXPECT_EQ(list[0].DisplayName, QStringLiteral("B&W"));
  EXPECT_EQ(list[0].ISOCode, 74);
  EXPECT_EQ(list[0].Population, 8000000000);
  EXPECT_EQ(list[0].PhCode, 44);
  EXPECT_DOUBLE_EQ(list[0].Area, 0.44);
  EXPECT_EQ(list[0].Capital, QString());
  EXPECT_EQ(list[0].FormalName, QString());
  EXPECT_FALSE(list[0].Deleted);
}

TEST_F(XMLFileTest, areas_read_the_same_whatever_the_locale) {
  // The guard puts the settings back afterwards. With a comma as decimal separator, 1234.5 still
  // reads as 1234.5, and the load leaves the separator as it found it.
  TFormatSettingsGuard restore;
  FormatSettings() = test::EnglishDMYCommaDecimal();
  TKelCountryList list;
  LoadCountryList(list, Write(Countries("<Country>\n<Area>1234.5</Area>\n</Country>\n")));
  ASSERT_EQ(list.size(), 1);
  EXPECT_DOUBLE_EQ(list[0].Area, 1234.5);
  EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
}

TEST_F(XMLFileTest, loading_stops_at_a_country_that_ends_outside_the_table) {
  // The list starts with a record to show that loading replaces it. BB's Country ends after the
  // table's end tag, so loading stops there: CC is never read and BB is dropped.
  TKelCountryList list{TKelCountryRec()};
  LoadCountryList(list, Write("<KelCountries>\n<Country>\n<ISOA2>AA</ISOA2>\n</Country>\n"
                              "<Country>\n<ISOA2>BB</ISOA2>\n</KelCountries>\n</Country>\n"
                              "<Country>\n<ISOA2>CC</ISOA2>\n</Country>\n"));
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list[0].ISOA2, QStringLiteral("AA"));
}

TEST_F(XMLFileTest, countries_on_one_line_are_read_once_each) {
  TKelCountryList list;
  // Both countries sit on single lines, and each is read once, not again from the next line.
  LoadCountryList(list, Write(Countries("<Country><ISOA2>AA</ISOA2></Country>\n"
                                        "<Country><ISOA2>BB</ISOA2></Country>\n")));
  ASSERT_EQ(list.size(), 2);
  EXPECT_EQ(list[1].ISOA2, QStringLiteral("BB"));
}

TEST_F(XMLFileTest, no_table_gives_an_empty_list) {
  // A missing file empties the list, and so does a file whose root is not KelCountries.
  TKelCountryList list{TKelCountryRec()};
  LoadCountryList(list, fDir.filePath(QStringLiteral("absent.xml")));
  EXPECT_TRUE(list.isEmpty());
  list.append(TKelCountryRec());
  LoadCountryList(list, Write("<Countries>\n<Country><ISOA2>AA</ISOA2></Country>\n</Countries>\n"));
  EXPECT_TRUE(list.isEmpty());
}

TEST_F(XMLFileTest, a_file_cut_short_keeps_every_country_that_ends_before_the_cut) {
  const QByteArray whole = Countries("   <Country>\n      <ISOA2>AA</ISOA2>\n   </Country>\n"
                                     "   <Country><ISOA2>BB</ISOA2></Country>\n"
                                     "   <Country>\n      <ISOA2>CC</ISOA2>\n   </Country>\n");
  const QByteArray countryEnd = "</Country>";
  // Every cut, from inside the declaration to after the table's end tag.
  for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
    // Each prefix must give as many countries as it holds whole </Country> tags, named AA, BB and
    // CC in order; QString(2, u'A' + i) builds those names. Only a prefix holding the table's end
    // tag counts as complete.
    const QByteArray part = whole.left(cut);
    TKelCountryList list{TKelCountryRec()};
    const bool complete = LoadCountryList(list, Write(part));
    EXPECT_EQ(list.size(), part.count(countryEnd)) << "cut at " << cut;
    for (int i = 0; i < list.size(); ++i)
      EXPECT_EQ(list[i].ISOA2, QString(2, QChar(u'A' + i))) << "cut at " << cut;
    EXPECT_EQ(complete, part.contains("</KelCountries>")) << "cut at " << cut;
  }
}

TEST_F(XMLFileTest, a_utf16_file_is_read_by_its_byte_order_mark) {
  const QString text = QString::fromUtf8(Countries("<Country>\n<DisplayName>Åland Islands &#8364;"
                                                   "</DisplayName>\n<ISOA2>AX</ISOA2>\n</Country>\n"));
  // Both byte orders are tried, each with its mark written first, so the reader must take the
  // order from the mark.
  QStringEncoder little(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
  QStringEncoder big(QStringConverter::Utf16BE, QStringEncoder::Flag::WriteBom);
  for (QStringEncoder *encoder : {&little, &big}) {
    TKelCountryList list;
    EXPECT_TRUE(LoadCountryList(list, Write(encoder->encode(text))));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].DisplayName, QStringLiteral("Åland Islands €"));
    EXPECT_EQ(list[0].ISOA2, QStringLiteral("AX"));
  }
  // Not UTF-16 after all: a lone surrogate reads as the bytes it is made of.
  TKelXML broken(Write(QByteArray("\xff\xfe<\0\x00\xd8N\0", 8)));
  EXPECT_EQ(broken.Lines(), QStringList{QString::fromLatin1("\xff\xfe<\0\x00\xd8N\0", 8)});
}

TEST_F(XMLFileTest, a_document_that_begins_with_a_zero_width_no_break_space_keeps_it) {
  // A UTF-16 file whose text, after its byte-order mark, begins with U+FEFF.
  const QString path = Write(QByteArray("\xff\xfe\xff\xfe<\0A\0>\0", 10));
  const QStringList lines{QString(QChar(0xFEFF)) + QStringLiteral("<A>")};
  TKelXML xml(path);
  EXPECT_EQ(xml.Lines(), lines);
  // Saving and reading again gives the same line, so the leading U+FEFF is not taken for a
  // byte-order mark on the second read.
  xml.SaveFile();
  EXPECT_EQ(TKelXML(path).Lines(), lines);
}

TEST_F(XMLFileTest, an_error_while_reading_names_the_file_and_the_country) {
  // Conversion errors raise while the guard holds, and it restores the old setting at the end.
  TValueGuard<bool> loud(GlobalFloatErrors, true);
  const QString path = Write(Countries("<Country>\n<ISOA2>AA</ISOA2>\n</Country>\n"
                                       "<Country>\n<DisplayName>Bravo</DisplayName>\n"
                                       "<Area>12 ha</Area>\n</Country>\n"));
  TKelCountryList list;
  try {
    LoadCountryList(list, path);
    ADD_FAILURE() << "nothing raised";
  } catch (const EConvertError &e) {
    EXPECT_TRUE(e.Message().endsWith(
        QStringLiteral(" - in \"%1\", country 2 (Bravo) on lines 7 to 10").arg(path)))
        << e.Message().toStdString();
  }
  // The country read before the error stays in the list.
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list[0].ISOA2, QStringLiteral("AA"));

  // A country without an area has none: that is no error.
  EXPECT_TRUE(LoadCountryList(list, Write(Countries("<Country>\n<Area></Area>\n</Country>\n"))));
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list[0].Area, 0);
}

TEST(CountryFile, holds_the_worlds_countries) {
  TKelCountryList list;
  // KEL_DATA_DIR is a build-time macro naming the data directory.
  LoadCountryList(list, QStringLiteral(KEL_DATA_DIR "/kelcountry.xml"));
  EXPECT_GE(list.size(), 245);
  EXPECT_LE(list.size(), 255);
  // The code lookup ignores case, so "gb" finds GB; the name lookup below ignores case too.
  const int gb = IndexOfCountryISOA2(list, QStringLiteral("gb"));
  ASSERT_GE(gb, 0);
  EXPECT_EQ(list[gb].DisplayName, QStringLiteral("United Kingdom"));
  EXPECT_EQ(list[gb].ISOA3, QStringLiteral("GBR"));
  EXPECT_EQ(list[gb].ISOCode, 826);
  EXPECT_EQ(list[gb].Capital, QStringLiteral("London"));
  EXPECT_EQ(list[gb].PhCode, 44);
  EXPECT_GT(list[gb].Population, 60000000);
  EXPECT_GT(list[gb].Area, 200000);
  EXPECT_EQ(IndexOfCountryName(list, QStringLiteral("UNITED KINGDOM")), gb);

  const struct {
    const char *code;
    int phone;
  } fixed[] = {{"UM", 1}, {"VA", 39}, {"PN", 64},  {"BV", 47},
               {"SX", 1}, {"US", 1},  {"AX", 358}, {"SJ", 47}};
  // Each of these territories must carry the phone code listed beside it.
  for (const auto &f : fixed) {
    const int i = IndexOfCountryISOA2(list, QString::fromLatin1(f.code));
    ASSERT_GE(i, 0) << f.code;
    EXPECT_EQ(list[i].PhCode, f.phone) << f.code;
  }
  EXPECT_EQ(list[IndexOfCountryISOA2(list, QStringLiteral("CI"))].DisplayName,
            QStringLiteral("Ivory Coast"));
  EXPECT_EQ(IndexOfCountryName(list, QStringLiteral("Åland Islands")),
            IndexOfCountryISOA2(list, QStringLiteral("AX")));
  EXPECT_EQ(IndexOfCountryName(list, QStringLiteral("Atlantis")), -1);
}

namespace {

// The in-memory entry reads bytes as a file's, and the countries come from it.
TEST(XMLBytes, a_document_in_memory_reads_and_saves_as_its_file_would) {
  const QByteArray bytes = "<KelCountries>\r\n<Country>\r\n<ISOA2>DE</ISOA2>\r\n"
                           "<DisplayName>Germany</DisplayName>\r\n</Country>\r\n</KelCountries>";
  // The path is empty because the document comes from LoadBytes, not from a file.
  TKelXML xml{QString()};
  xml.LoadBytes(bytes);
  EXPECT_EQ(xml.Lines().size(), 6);
  // The saved bytes end each line with a single line feed, including the last, whatever line ends
  // the input had.
  EXPECT_EQ(xml.SavedBytes(), QByteArray(bytes).replace("\r\n", "\n") + '\n');
  TKelCountryList list;
  // The country reader takes a TKelXML already in memory as well as a path.
  EXPECT_TRUE(LoadCountryList(list, xml));
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list.front().ISOA2, QStringLiteral("DE"));
  EXPECT_EQ(list.front().DisplayName, QStringLiteral("Germany"));
}

} // namespace
