#include "platform/KelIniFile.h"

#include "platform/KelFiles.h"

#include <QStringDecoder>

// Only the narrow, UTF-8 form is used, so no wide-character converter is needed;
// the Debian header keeps its template bodies behind SI_IMPLEMENTATION, and this is
// the one file that instantiates them.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <string>

namespace kel {

struct TCustomIniFile::Data {
  CSimpleIniA Ini{true, false, false}; // UTF-8, one value per key, single-line values
  QString LocalPath;
  TFileStamp Stamp;
  Data() { Ini.SetSpaces(false); }
};

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool HasLineBreakOrNul(const QString &s) {
  for (QChar c : s)
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.unicode() == 0) return true;
  return false;
}
bool HasOuterBlank(const QString &s) {
  return !s.isEmpty() && (IsBlank(s.front()) || IsBlank(s.back()));
}
bool IsQuoted(const QString &s) {
  return s.size() >= 2 && s.front() == QLatin1Char('"') && s.back() == QLatin1Char('"');
}

QString FileForm(const QString &value) {
  if (HasOuterBlank(value) || IsQuoted(value)) return u'"' + value + u'"';
  return value;
}
QString ValueOf(const QString &fileForm) {
  return IsQuoted(fileForm) ? fileForm.mid(1, fileForm.size() - 2) : fileForm;
}

[[noreturn]] void RaiseBadName(const char *what, const QString &name) {
  throw EIniFileException(
      QStringLiteral("An INI file cannot hold the %1 \"%2\"").arg(QLatin1String(what), name));
}

void CheckSection(const QString &section) {
  if (section.isEmpty() || HasOuterBlank(section) || HasLineBreakOrNul(section) ||
      section.contains(QLatin1Char(']')))
    RaiseBadName("section name", section);
}

void CheckIdent(const QString &ident) {
  if (ident.isEmpty() || HasOuterBlank(ident) || HasLineBreakOrNul(ident) ||
      ident.contains(QLatin1Char('=')) || ident.front() == QLatin1Char(';') ||
      ident.front() == QLatin1Char('#') || ident.front() == QLatin1Char('['))
    RaiseBadName("key name", ident);
}

// Files written by the suite's older versions may be in a single-byte code page;
// read those as Latin-1 rather than refusing them or mangling every accent.
QByteArray AsUtf8(const QByteArray &raw) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder(raw);
  if (!decoder.hasError()) return raw;
  return QString::fromLatin1(raw).toUtf8();
}

} // namespace

TCustomIniFile::TCustomIniFile(QString FileName)
    : d(std::make_unique<Data>()), fFileName(std::move(FileName)) {
  d->LocalPath = LocalFilePath(fFileName);
  Reload();
}

TCustomIniFile::~TCustomIniFile() = default;

void TCustomIniFile::Reload() {
  QByteArray raw;
  QString error;
  if (!ReadWholeFile(d->LocalPath, raw, error))
    throw EIniFileException(
        QStringLiteral("Cannot read the INI file \"%1\": %2").arg(fFileName, error));
  const TFileStamp stamp = FileStampOf(d->LocalPath);
  d->Ini.Reset();
  const QByteArray utf8 = AsUtf8(raw);
  if (d->Ini.LoadData(utf8.constData(), size_t(utf8.size())) < 0)
    throw EIniFileException(
        QStringLiteral("Cannot read the INI file \"%1\": out of memory").arg(fFileName));
  d->Stamp = stamp;
}

QString TCustomIniFile::ReadString(const QString &Section, const QString &Ident,
                                   const QString &Default) {
  BeforeAccess();
  const char *raw =
      d->Ini.GetValue(Section.toUtf8().constData(), Ident.toUtf8().constData(), nullptr);
  return raw ? ValueOf(QString::fromUtf8(raw)) : Default;
}

void TCustomIniFile::WriteString(const QString &Section, const QString &Ident,
                                 const QString &Value) {
  CheckSection(Section);
  CheckIdent(Ident);
  if (HasLineBreakOrNul(Value))
    throw EIniFileException(
        QStringLiteral("An INI file cannot hold the line breaks in the value of \"%1\"")
            .arg(Ident));
  BeforeAccess();
  if (d->Ini.SetValue(Section.toUtf8().constData(), Ident.toUtf8().constData(),
                      FileForm(Value).toUtf8().constData()) < 0)
    throw EIniFileException(QStringLiteral("Out of memory writing \"%1\"").arg(Ident));
  AfterChange();
}

bool TCustomIniFile::SectionExists(const QString &Section) {
  BeforeAccess();
  return d->Ini.SectionExists(Section.toUtf8().constData());
}

bool TCustomIniFile::ValueExists(const QString &Section, const QString &Ident) {
  BeforeAccess();
  return d->Ini.KeyExists(Section.toUtf8().constData(), Ident.toUtf8().constData());
}

namespace {
QStringList NamesInFileOrder(CSimpleIniA::TNamesDepend names) {
  names.sort(CSimpleIniA::Entry::LoadOrder());
  QStringList result;
  for (const auto &entry : names)
    result << QString::fromUtf8(entry.pItem);
  return result;
}
} // namespace

QStringList TCustomIniFile::ReadSections() {
  BeforeAccess();
  CSimpleIniA::TNamesDepend names;
  d->Ini.GetAllSections(names);
  return NamesInFileOrder(std::move(names));
}

QStringList TCustomIniFile::ReadSection(const QString &Section) {
  BeforeAccess();
  CSimpleIniA::TNamesDepend names;
  d->Ini.GetAllKeys(Section.toUtf8().constData(), names);
  return NamesInFileOrder(std::move(names));
}

void TCustomIniFile::DeleteKey(const QString &Section, const QString &Ident) {
  BeforeAccess();
  if (d->Ini.Delete(Section.toUtf8().constData(), Ident.toUtf8().constData())) AfterChange();
}

void TCustomIniFile::EraseSection(const QString &Section) {
  BeforeAccess();
  if (d->Ini.Delete(Section.toUtf8().constData(), nullptr)) AfterChange();
}

QString TCustomIniFile::GetText() const {
  std::string text;
  d->Ini.Save(text, false);
  return QString::fromStdString(text);
}

void TCustomIniFile::UpdateFile() {
  std::string text;
  QString error;
  if (d->Ini.Save(text, false) < 0)
    error = QStringLiteral("out of memory");
  else if (ReplaceWholeFile(d->LocalPath, QByteArray::fromStdString(text), error)) {
    d->Stamp = FileStampOf(d->LocalPath);
    return;
  }
  throw EIniFileException(
      QStringLiteral("Cannot write the INI file \"%1\": %2").arg(fFileName, error));
}

TIniFile::TIniFile(const QString &FileName) : TCustomIniFile(FileName) {}

void TIniFile::BeforeAccess() {
  if (FileStampOf(d->LocalPath) != d->Stamp) Reload();
}

void TIniFile::AfterChange() {
  try {
    UpdateFile();
  } catch (...) {
    // The change never reached the file: read the file again before the next
    // access instead of serving, or later writing, a value it does not hold.
    d->Stamp = {true, ~uint64_t(0), -1, -1};
    throw;
  }
}

TMemIniFile::TMemIniFile(const QString &FileName) : TCustomIniFile(FileName) {}

} // namespace kel
