#include "calendar/KelQalCountries.h"

#include "calendar/KelQalXML.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelFormatSettings.h"

namespace kel {

namespace {

template <typename Field>
int IndexOfCountry(const TKelCountryList &list, const QString &text, Field field) {
  for (int i = 0; i < list.size(); ++i)
    if (QString::compare(list[i].*field, text, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

TKelCountryRec ReadCountry(TKelXML &xml, int first, int last) {
  auto value = [&](const char *token) {
    QString text;
    xml.GetFirstValue(QString::fromLatin1(token), first, text, last);
    return text;
  };
  TKelCountryRec rec;
  rec.ISOA2 = LeftText(value("ISOA2"), 2);
  rec.DisplayName = value("DisplayName");
  rec.ISOA3 = LeftText(value("ISOA3"), 3);
  rec.ISOCode = TextToWord(value("ISOCode"));
  rec.FormalName = value("FormalName");
  rec.Capital = value("Capital");
  rec.Population = TextToInt64(value("Population"));
  rec.PhCode = TextToWord(value("PhCode"));
  // The file writes areas with "." whatever the locale of the machine reading it:
  // under a "," decimal separator 0.44 would otherwise read as 44.
  TFormatSettings &fs = FormatSettings();
  TValueGuard<QChar> decimal(fs.DecimalSeparator, u'.');
  TValueGuard<QChar> thousands(fs.ThousandSeparator, u',');
  rec.Area = double(TextToFloat(value("Area")));
  return rec;
}

} // namespace

void LoadCountryList(TKelCountryList &List, const QString &FileName) {
  List.clear();
  TKelXML xml(FileName);
  int first, last;
  xml.GetNextTokenRange(QStringLiteral("KelCountries"), first, last);
  if (first < 0 || last < 0) return;
  xml.SetCurrentLine(first);
  for (;;) {
    int s, e;
    xml.GetNextTokenRange(QStringLiteral("Country"), s, e);
    if (s < first || e > last || e < s) break;
    // The next search starts on the end tag's line, where another country may
    // begin; a country written on one line is passed over whole, or it would be
    // found again for ever.
    xml.SetCurrentLine(e > s ? e : e + 1);
    List.append(ReadCountry(xml, s, e));
  }
}

int IndexOfCountryName(const TKelCountryList &List, const QString &S) {
  return IndexOfCountry(List, S, &TKelCountryRec::DisplayName);
}

int IndexOfCountryISOA2(const TKelCountryList &List, const QString &S) {
  return IndexOfCountry(List, S, &TKelCountryRec::ISOA2);
}

TKelCountryList &CountryList() {
  static TKelCountryList list;
  return list;
}

} // namespace kel
