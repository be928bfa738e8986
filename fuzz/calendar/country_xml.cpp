// Any file as the country file: TKelXML reads it as lines that save and load
// again unchanged, every value survives encoding, and LoadCountryList ends with
// records that keep their field rules.

#include "calendar/KelQalCountries.h"
#include "calendar/KelQalXML.h"
#include "fuzz/calendar/CalendarFuzzSupport.h"

#include <QByteArray>

using namespace kel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // The file's bytes go to the reader's in-memory entry: no file per input.
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QString what = QStringLiteral("(file of %1 bytes)").arg(size);

  TKelXML xml{QString()};
  xml.LoadBytes(bytes);
  const QStringList lines = xml.Lines();
  for (const QString &line : lines)
    KEL_FUZZ_EXPECT(DecodeXMLText(EncodeXMLText(line)) == line, line);
  int s, e;
  xml.GetNextTokenRange(QStringLiteral("Country"), s, e);
  KEL_FUZZ_EXPECT(s < 0 ? e < 0 : (e < 0 || e >= s), what);
  QString value;
  xml.GetFirstValue(QStringLiteral("ISOA2"), s, value, e);

  TKelXML again{QString()};
  again.LoadBytes(xml.SavedBytes());
  KEL_FUZZ_EXPECT(again.Lines() == lines, what);

  TKelCountryList list;
  LoadCountryList(list, xml);
  for (const TKelCountryRec &rec : list) {
    KEL_FUZZ_EXPECT(rec.ISOA2.size() <= 2 && rec.ISOA3.size() <= 3 && !rec.Deleted, what);
  }
  return 0;
}
