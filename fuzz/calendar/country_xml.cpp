// Any file as the country file: TKelXML reads it as lines that save and load
// again unchanged, every value survives encoding, and LoadCountryList ends with
// records that keep their field rules.

#include "calendar/KelQalCountries.h"
#include "calendar/KelQalXML.h"
#include "fuzz/calendar/CalendarFuzzSupport.h"

#include <QFile>

using namespace kel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const QString path = fuzz::ScratchFolder().filePath(QStringLiteral("kelcountry.xml"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char *>(data), qsizetype(size));
  }
  const QString what = QStringLiteral("(file of %1 bytes)").arg(size);

  QStringList lines;
  {
    TKelXML xml(path);
    lines = xml.Lines();
    for (const QString &line : lines)
      KEL_FUZZ_EXPECT(DecodeXMLText(EncodeXMLText(line)) == line, line);
    int s, e;
    xml.GetNextTokenRange(QStringLiteral("Country"), s, e);
    KEL_FUZZ_EXPECT(s < 0 ? e < 0 : (e < 0 || e >= s), what);
    QString value;
    xml.GetFirstValue(QStringLiteral("ISOA2"), s, value, e);
    xml.SaveFile();
  }
  TKelXML again(path);
  KEL_FUZZ_EXPECT(again.Lines() == lines, what);

  TKelCountryList list;
  LoadCountryList(list, path);
  for (const TKelCountryRec &rec : list) {
    KEL_FUZZ_EXPECT(rec.ISOA2.size() <= 2 && rec.ISOA3.size() <= 3 && !rec.Deleted, what);
  }
  QFile::remove(path);
  return 0;
}
