#pragma once
// The country table: records read from the suite's country file
// ("kelcountry.xml") and the look-ups the country lists use.

#include "calendar/KelCalendarExport.h"
#include <QList>
#include <QString>
#include <cstdint>

namespace kel {

class TKelXML;

/// One country of the country file: its names, codes and figures, as the country lists show them.
struct KEL_CALENDAR_EXPORT TKelCountryRec {
  QString ISOA2;
  QString DisplayName;
  QString ISOA3;
  uint16_t ISOCode = 0;
  QString FormalName;
  QString Capital;
  int64_t Population = 0;
  uint16_t PhCode = 0;
  double Area = 0;
  bool Deleted = false; ///< hidden by the lists
};

using TKelCountryList = QList<TKelCountryRec>;

/// The list replaced by the countries of the file: one per "Country" element
/// inside "KelCountries", every one that ends before a cut when the file is cut
/// short. True when the file was read to the end of its "KelCountries" element; a
/// missing file or element gives an empty list and false. A file that exists but
/// cannot be read raises Exception naming it; a value that raises (an area that is
/// no number while GlobalFloatErrors is on) raises the same kind of error naming
/// the file and the country, with the countries before it in the list.
KEL_CALENDAR_EXPORT bool LoadCountryList(TKelCountryList &List, const QString &FileName);
/// The same from a document already read (TKelXML::LoadBytes: the file's bytes in
/// memory), from its start; errors name the document's file name.
KEL_CALENDAR_EXPORT bool LoadCountryList(TKelCountryList &List, TKelXML &Xml);
/// The first record whose name or code equals S ignoring case, or -1.
KEL_CALENDAR_EXPORT int IndexOfCountryName(const TKelCountryList &List, const QString &S);
KEL_CALENDAR_EXPORT int IndexOfCountryISOA2(const TKelCountryList &List, const QString &S);

/// The one list the country lists share, filled on first use.
KEL_CALENDAR_EXPORT TKelCountryList &CountryList();

/// Where the country lists look for the country file: "kelcountry.xml" in the
/// folder that the value "XMLDir" of the installation key names when it is set,
/// else in the data folder of the build or install tree that holds the program
/// (InstalledDataFile); empty text when there is none.
KEL_CALENDAR_EXPORT QString KelCountryXMLFile();
/// Makes the countries of FileName the shared list, only when the file was read
/// completely: true then. A missing file (or empty text) leaves the list as it was
/// and gives false. A file that is there but cannot be read, is cut short or
/// damaged, or holds a value that raises leaves the list as it was too, and raises
/// an Exception that says why and names the file.
KEL_CALENDAR_EXPORT bool ReloadCountryList(const QString &FileName = KelCountryXMLFile());

} // namespace kel
