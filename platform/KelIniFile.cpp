#include "platform/KelIniFile.h"

#include "platform/KelFiles.h"
#include "platform/KelIniDocument.h"

namespace kel {

struct TCustomIniFile::Data {
  TIniDocument Doc;
  QString LocalPath;
  TFileStamp Stamp;
  bool Modified = false;
  bool Updating = false;
  // The content as it was at BeginUpdate, for CancelUpdate.
  TIniDocument Before;
  bool ModifiedBefore = false;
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
        QStringLiteral("Cannot read the INI file \"%1\": %2").arg(d->LocalPath, error));
  d->Stamp = FileStampOf(d->LocalPath);
  d->Doc = TIniDocument(raw);
  d->Modified = false;
}

void TCustomIniFile::RaiseNotText() const {
  throw EIniFileException(
      QStringLiteral("The file \"%1\" is not an INI file; it is left as it is").arg(d->LocalPath));
}

QString TCustomIniFile::ReadString(const QString &Section, const QString &Ident,
                                   const QString &Default) {
  QString value;
  return ReadValue(Section, Ident, value) ? value : Default;
}

bool TCustomIniFile::ReadValue(const QString &Section, const QString &Ident, QString &Value) {
  BeforeAccess();
  QString fileForm;
  if (!d->Doc.Value(Section, Ident, fileForm)) return false;
  Value = ValueOf(fileForm);
  return true;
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
  if (!d->Doc.IsText()) RaiseNotText();
  if (!d->Doc.SetValue(Section, Ident, FileForm(Value))) return;
  d->Modified = true;
  AfterChange();
}

bool TCustomIniFile::SectionExists(const QString &Section) {
  BeforeAccess();
  return d->Doc.HasSection(Section);
}

bool TCustomIniFile::ValueExists(const QString &Section, const QString &Ident) {
  QString value;
  return ReadValue(Section, Ident, value);
}

QStringList TCustomIniFile::ReadSections() {
  BeforeAccess();
  return d->Doc.Sections();
}

QStringList TCustomIniFile::ReadSection(const QString &Section) {
  BeforeAccess();
  return d->Doc.Keys(Section);
}

void TCustomIniFile::DeleteKey(const QString &Section, const QString &Ident) {
  BeforeAccess();
  if (!d->Doc.DeleteKey(Section, Ident)) return;
  d->Modified = true;
  AfterChange();
}

void TCustomIniFile::EraseSection(const QString &Section) {
  BeforeAccess();
  if (!d->Doc.EraseSection(Section)) return;
  d->Modified = true;
  AfterChange();
}

QString TCustomIniFile::GetText() const { return d->Doc.Text(); }

void TCustomIniFile::UpdateFile() {
  if (!d->Doc.IsText()) RaiseNotText();
  QString error;
  if (!ReplaceWholeFile(d->LocalPath, d->Doc.Bytes(), error))
    throw EIniFileException(
        QStringLiteral("Cannot write the INI file \"%1\": %2").arg(d->LocalPath, error));
  d->Stamp = FileStampOf(d->LocalPath);
  d->Modified = false;
  // What CancelUpdate would go back to is no longer what the file holds.
  if (d->Updating) d->ModifiedBefore = true;
}

bool TCustomIniFile::Modified() const { return d->Modified; }

bool TCustomIniFile::Updating() const { return d->Updating; }

void TCustomIniFile::BeginUpdate() {
  BeforeAccess();
  d->Before = d->Doc;
  d->ModifiedBefore = d->Modified;
  d->Updating = true;
}

void TCustomIniFile::EndUpdate() {
  if (!d->Updating) return;
  d->Updating = false;
  d->Before = TIniDocument();
  if (d->Modified) AfterChange();
}

void TCustomIniFile::CancelUpdate() {
  if (!d->Updating) return;
  d->Updating = false;
  d->Doc = std::move(d->Before);
  d->Before = TIniDocument();
  d->Modified = d->ModifiedBefore;
}

TIniFile::TIniFile(const QString &FileName) : TCustomIniFile(FileName) {}

void TIniFile::BeforeAccess() {
  // Within an update the changes held back must not be read over.
  if (!d->Updating && FileStampOf(d->LocalPath) != d->Stamp) Reload();
}

void TIniFile::AfterChange() {
  if (d->Updating) return;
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
