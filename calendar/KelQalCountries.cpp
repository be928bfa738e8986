#include "calendar/KelQalCountries.h"
#include "platform/KelTr.h"

#include "calendar/KelQalXML.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"
#include "platform/KelFiles.h"
#include "platform/KelFormatSettings.h"
#include "platform/KelInstall.h"

#include <QFileInfo>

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
  // A country without an area has none, as it has no capital: only text that is
  // there and does not read is an error (while float errors are on).
  const QString area = value("Area");
  if (area.isEmpty()) return rec;
  // The file writes areas with "." whatever the locale of the machine reading it:
  // under a "," decimal separator 0.44 would otherwise read as 44.
  const TKelFormat current = TKelFormat::Current();
  TFormatSettings fs = current.Settings();
  fs.DecimalSeparator = u'.';
  fs.ThousandSeparator = u',';
  rec.Area = double(TextToFloat(area, current.WithSettings(std::move(fs))));
  return rec;
}

// The same kind of error, with where it arose added to its message.
template <typename Error> [[noreturn]] void RaiseAt(const Error &error, const QString &where) {
  throw Error(error.Message() + where);
}

} // namespace

bool LoadCountryList(TKelCountryList &List, const QString &FileName) {
  TKelXML xml(FileName);
  return LoadCountryList(List, xml);
}

bool LoadCountryList(TKelCountryList &List, TKelXML &xml) {
  List.clear();
  const QString &FileName = xml.FileName();
  xml.MoveToStart();
  int first, last;
  xml.GetNextTokenRange(QStringLiteral("KelCountries"), first, last);
  if (first < 0) return false;
  // A file cut short, even by nothing more than the table's end tag, still holds
  // every country that ends before the cut.
  const bool closed = last >= 0;
  if (!closed) last = int(xml.Lines().size()) - 1;
  xml.SetCurrentLine(first);
  for (;;) {
    int s, e;
    xml.GetNextTokenRange(QStringLiteral("Country"), s, e);
    if (s < 0 || s > last) return closed;
    if (e < s || e > last) return false; // cut inside a country, or one that ends outside
    // The next search starts on the end tag's line, where another country may
    // begin; a country written on one line is passed over whole, or it would be
    // found again for ever.
    xml.SetCurrentLine(e > s ? e : e + 1);
    auto where = [&] {
      QString record = QString::number(List.size() + 1), name;
      xml.GetFirstValue(QStringLiteral("DisplayName"), s, name, e);
      if (!name.isEmpty()) record += QStringLiteral(" (") + name + u')';
      return QStringLiteral(" - in \"%1\", country %2 on lines %3 to %4")
          .arg(FileName, record, QString::number(s + 1), QString::number(e + 1));
    };
    try {
      List.append(ReadCountry(xml, s, e));
    } catch (const EConvertError &error) {
      RaiseAt(error, where());
    } catch (const EMathError &error) {
      RaiseAt(error, where());
    } catch (const Exception &error) {
      RaiseAt(error, where());
    }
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

QString KelCountryXMLFile() {
  static const QString Name = QStringLiteral("kelcountry.xml");
  const QString dir = InstalledXMLDir(5);
  return dir.isEmpty() ? InstalledDataFile(Name) : dir + Name;
}

bool ReloadCountryList(const QString &FileName) {
  if (FileName.isEmpty() || !QFileInfo::exists(LocalFilePath(FileName))) return false;
  TKelCountryList list;
  if (!LoadCountryList(list, FileName))
    throw Exception(TKelTr::tr("The country file \"%1\" is incomplete or damaged: only %2 "
                               "countries could be read from it, so the country list is "
                               "left as it was")
                        .arg(FileName, QString::number(list.size())));
  CountryList() = std::move(list);
  return true;
}

} // namespace kel
