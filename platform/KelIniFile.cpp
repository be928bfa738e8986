#include "platform/KelIniFile.h"
#include "platform/KelTr.h"

#include "platform/KelFiles.h"
#include "platform/KelIniDocument_p.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace kel {

struct TCustomIniFile::Data {
  TIniDocument Doc;
  QString LocalPath;
  // The version of the file Doc was taken from (TParsedFiles); 0 for none.
  uint64_t Generation = 0;
  bool Modified = false;
  bool Updating = false;
  // The changes made since the file was last written, in order: a write takes
  // the file as it is then, under its lock, and makes them again on it, so that
  // what other programs wrote meanwhile stays.
  QList<std::function<bool(TIniDocument &)>> Changes;
  // The content as it was at BeginUpdate, for CancelUpdate.
  TIniDocument Before;
  qsizetype ChangesBefore = 0;
  bool ModifiedBefore = false;
};

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool HasLineBreakOrNul(const QString &s) {
  // One test for most characters: every name and value of a save passes here.
  for (QChar c : s)
    if (c.unicode() <= u'\r' && (c == u'\r' || c == u'\n' || c.unicode() == 0)) return true;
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

[[noreturn]] void RaiseBadName(const QString &message, const QString &name) {
  throw EIniFileException(message.arg(name));
}

void CheckSection(const QString &section) {
  if (section.isEmpty() || HasOuterBlank(section) || HasLineBreakOrNul(section) ||
      section.contains(QLatin1Char(']')))
    RaiseBadName(TKelTr::tr("An INI file cannot hold the section name \"%1\""), section);
}

// The files the process has read, parsed once for each version of their bytes:
// a program that opens a store for every load reads, in the common case, one stat
// of the file instead of a parse. Every version gets a new generation, so that an
// accessor learns whether the document it holds is still the file's.
class TParsedFiles {
public:
  static TParsedFiles &Instance() {
    // Never destroyed: a buffered store that outlives main() still writes its file
    // when it goes.
    static TParsedFiles *files = new TParsedFiles;
    return *files;
  }

  // Doc and Generation become the file's current ones unless Generation already is.
  bool Refresh(const QString &path, TIniDocument &doc, uint64_t &generation, QString &error) {
    QMutexLocker lock(&fMutex);
    TEntry &entry = Use(path);
    bool changed = false;
    if (!RefreshSnapshot(path, entry.Snapshot, changed, error)) {
      fEntries.remove(path);
      return false;
    }
    if (changed || entry.Generation == 0) {
      entry.Doc.reset();
      entry.Generation = ++fLastGeneration;
    }
    if (generation != entry.Generation) {
      if (!entry.Doc) entry.Doc = TIniDocument(entry.Snapshot.Bytes);
      doc = *entry.Doc; // shares the lines and their index until either side changes
      generation = entry.Generation;
    }
    return true;
  }

  // The file now holds bytes, written by the accessor whose document they came
  // from; it gets the generation of the new version.
  void Written(const QString &path, const QByteArray &bytes, uint64_t &generation) {
    QMutexLocker lock(&fMutex);
    TEntry &entry = Use(path);
    SnapshotWritten(path, entry.Snapshot, bytes);
    // Parsed again from the bytes when another accessor asks: the writer's own
    // document may differ from a fresh reading in ways that do not show in the
    // file (a single-byte document written out as UTF-8).
    entry.Doc.reset();
    entry.Generation = generation = ++fLastGeneration;
  }

private:
  struct TEntry {
    TFileSnapshot Snapshot;
    std::optional<TIniDocument> Doc;
    uint64_t Generation = 0;
    uint64_t LastUse = 0;
  };
  // A program reads a handful of settings files; one that walks through many keeps
  // only the most recent.
  static constexpr qsizetype MaxEntries = 16;

  TEntry &Use(const QString &path) {
    auto it = fEntries.find(path);
    if (it == fEntries.end()) {
      if (fEntries.size() >= MaxEntries) {
        auto oldest = fEntries.begin();
        for (auto e = fEntries.begin(); e != fEntries.end(); ++e)
          if (e->LastUse < oldest->LastUse) oldest = e;
        fEntries.erase(oldest);
      }
      it = fEntries.insert(path, TEntry());
    }
    it->LastUse = ++fUses;
    return *it;
  }

  QMutex fMutex;
  QHash<QString, TEntry> fEntries;
  uint64_t fLastGeneration = 0;
  uint64_t fUses = 0;
};

void CheckIdent(const QString &ident) {
  if (ident.isEmpty() || HasOuterBlank(ident) || HasLineBreakOrNul(ident) ||
      ident.contains(QLatin1Char('=')) || ident.front() == QLatin1Char(';') ||
      ident.front() == QLatin1Char('#') || ident.front() == QLatin1Char('['))
    RaiseBadName(TKelTr::tr("An INI file cannot hold the key name \"%1\""), ident);
}

} // namespace

TCustomIniFile::TCustomIniFile(QString FileName, bool Updating)
    : d(std::make_unique<Data>()), fFileName(std::move(FileName)) {
  d->LocalPath = LocalFilePath(fFileName);
  // Content without a file starts empty: there is nothing to read or share.
  if (!d->LocalPath.isEmpty()) Reload();
  if (Updating) StartUpdate();
}

TCustomIniFile::~TCustomIniFile() = default;

void TCustomIniFile::Reload() {
  const uint64_t held = d->Generation;
  QString error;
  if (!TParsedFiles::Instance().Refresh(d->LocalPath, d->Doc, d->Generation, error))
    throw EIniFileException(
        TKelTr::tr("Cannot read the INI file \"%1\": %2").arg(d->LocalPath, error));
  if (d->Generation != held) d->Modified = false;
}

void TCustomIniFile::RaiseNotText() const {
  throw EIniFileException(
      TKelTr::tr("The file \"%1\" is not an INI file; it is left as it is").arg(d->LocalPath));
}

template <typename Edit> void TCustomIniFile::Change(Edit edit) {
  if (!edit(d->Doc)) return;
  // Content without a file is never written, so there is nothing to make again,
  // and no copy of the change to keep.
  if (!d->LocalPath.isEmpty())
    d->Changes.append(std::function<bool(TIniDocument &)>(std::move(edit)));
  d->Modified = true;
  AfterChange();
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
        TKelTr::tr("An INI file cannot hold the line breaks in the value of \"%1\"")
            .arg(Ident));
  BeforeAccess();
  if (!d->Doc.IsText()) RaiseNotText();
  Change([Section, Ident, form = FileForm(Value)](TIniDocument &Doc) {
    return Doc.SetValue(Section, Ident, form);
  });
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
  Change([Section, Ident](TIniDocument &Doc) { return Doc.DeleteKey(Section, Ident); });
}

void TCustomIniFile::EraseSection(const QString &Section) {
  BeforeAccess();
  Change([Section](TIniDocument &Doc) { return Doc.EraseSection(Section); });
}

QString TCustomIniFile::GetText() const { return d->Doc.Text(); }

QByteArray TCustomIniFile::GetBytes() const { return d->Doc.Bytes(); }

void TCustomIniFile::SetBytes(const QByteArray &Bytes) {
  BeforeAccess();
  Change([Bytes](TIniDocument &Doc) {
    Doc = TIniDocument(Bytes);
    return true;
  });
}

void TCustomIniFile::UpdateFile() {
  // Content held in memory only (SetBytes without a file name) has nowhere to go.
  if (d->LocalPath.isEmpty())
    throw EIniFileException(TKelTr::tr("Cannot write the INI file: it has no name"));
  const TFileWriteLock lock(d->LocalPath);
  if (!lock.Locked())
    throw EIniFileException(
        TKelTr::tr("Cannot write the INI file \"%1\": %2").arg(d->LocalPath, lock.Error()));
  // The file as it is now, with this accessor's changes made again on it when
  // another program wrote it since it was read.
  const uint64_t held = d->Generation;
  Reload();
  if (d->Generation != held)
    for (const auto &edit : std::as_const(d->Changes))
      edit(d->Doc);
  if (!d->Doc.IsText()) RaiseNotText();
  QString error;
  const QByteArray bytes = d->Doc.Bytes();
  if (!ReplaceWholeFile(d->LocalPath, bytes, error))
    throw EIniFileException(
        TKelTr::tr("Cannot write the INI file \"%1\": %2").arg(d->LocalPath, error));
  TParsedFiles::Instance().Written(d->LocalPath, bytes, d->Generation);
  d->Changes.clear();
  d->Modified = false;
  // What CancelUpdate would go back to is no longer what the file holds.
  if (d->Updating) d->ModifiedBefore = true;
}

bool TCustomIniFile::Modified() const { return d->Modified; }

bool TCustomIniFile::Updating() const { return d->Updating; }

void TCustomIniFile::BeginUpdate() {
  BeforeAccess();
  StartUpdate();
}

void TCustomIniFile::StartUpdate() {
  d->Before = d->Doc;
  d->ChangesBefore = d->Changes.size();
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
  d->Changes.resize(std::min(d->ChangesBefore, d->Changes.size()));
  d->Modified = d->ModifiedBefore;
}

TIniFile::TIniFile(const QString &FileName, bool Updating) : TCustomIniFile(FileName, Updating) {}

void TIniFile::BeforeAccess() {
  // Within an update the changes held back must not be read over.
  if (!d->Updating) Reload();
}

void TIniFile::AfterChange() {
  if (d->Updating) return;
  try {
    UpdateFile();
  } catch (...) {
    // The change never reached the file: read the file again before the next
    // access instead of serving, or later writing, a value it does not hold.
    d->Generation = 0;
    d->Changes.clear();
    throw;
  }
}

TMemIniFile::TMemIniFile(const QString &FileName, bool Updating)
    : TCustomIniFile(FileName, Updating) {}

} // namespace kel
