#include "uisettings/KelQalStoreCtrl.h"
#include "platform/KelTr.h"

#include "calendar/KelQalDateTime.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelFiles.h"
#include "platform/KelFormatSettings.h"
#include "platform/KelIniFile.h"
#include "platform/KelRegistry.h"
#include "uisettings/KelQalFileIO.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <utility>

namespace kel {

QStringList CustomColors;

namespace {

// The process-wide format with the switches that Change sets.
template <typename Change> TKelFormat CurrentWith(Change change) {
  const TKelFormat current = TKelFormat::Current();
  TKelSwitches switches = current.Switches();
  change(switches);
  return current.WithSwitches(switches);
}

// Stored values must read back as they were written, whatever the process-wide
// display switches say at the moment: a zero written as blank text, or a "+" that
// an older reader does not expect, would lose the value.
TKelFormat PlainNumberText() {
  return CurrentWith([](TKelSwitches &s) { s.BlankWhenZero = s.ShowPosSign = false; });
}

// Stored text that does not convert gives the read's Default, whatever the error
// switches of the parsers say at the moment.
TKelFormat QuietParsing() {
  return CurrentWith([](TKelSwitches &s) { s.FloatErrors = s.DateErrors = false; });
}

bool IsBuffered(const TCustomIniFile *ini) { return dynamic_cast<const TMemIniFile *>(ini); }

} // namespace

TKelStoreCtrl::TKelStoreCtrl(QObject *AOwner)
    : QObject(AOwner), fNotifyList(std::make_unique<std::vector<TNotifyEntry>>()),
      fRegPath(QStringLiteral("\\Software\\Kelwerk")), fRegSection(QStringLiteral("Defaults")),
      fIniFile(QStringLiteral("%AppDir%\\kelqal.ini")), fIniSection(QStringLiteral("Defaults")) {}

TKelStoreCtrl::~TKelStoreCtrl() {
  // Nothing may leave a destructor: what fails here goes to the error display.
  try {
    if (fUpdateCount > 0) {
      // An update left open would keep its writes from the file for good.
      fUpdateCount = 1;
      EndUpdate();
    }
  } catch (const std::exception &e) {
    HandleException(e);
  }
  try {
    UpdateFile();
  } catch (const std::exception &e) {
    HandleException(e);
  }
  fReg.reset();
  fIni.reset();
  fOpened = false;
  // Attached controllers learn of the store's end from its destroyed() signal,
  // after this list is gone; they must not call back into it then.
  fNotifyList.reset();
}

void TKelStoreCtrl::DropVanished() {
  // A controller that went without leaving the list must not be mistaken for a new
  // one that happens to get the same address.
  std::erase_if(*fNotifyList, [](const TNotifyEntry &e) { return e.Object.isNull(); });
}

void TKelStoreCtrl::AddToNotifyList(QObject *Value) {
  auto *client = dynamic_cast<TKelStoreClient *>(Value);
  if (!client || !fNotifyList) return;
  DropVanished();
  fNotifyList->push_back({Value, Value, client});
}

void TKelStoreCtrl::RemoveFromNotifyList(QObject *Value) {
  if (!fNotifyList) return;
  auto &list = *fNotifyList;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->Key == Value) {
      list.erase(it);
      return;
    }
  }
}

std::vector<TKelStoreCtrl::TNotifyEntry> TKelStoreCtrl::Clients() const {
  // A copy: a controller may attach or detach while it loads or saves.
  return fNotifyList ? *fNotifyList : std::vector<TNotifyEntry>();
}

void TKelStoreCtrl::LoadFromStore() {
  TKelStoreUpdate update(*this);
  for (const TNotifyEntry &entry : Clients())
    if (entry.Object) entry.Client->LoadFromStore();
  update.Commit();
}

void TKelStoreCtrl::SaveToStore() {
  TKelStoreUpdate update(*this);
  for (const TNotifyEntry &entry : Clients())
    if (entry.Object) entry.Client->SaveToStore();
  update.Commit();
}

QString TKelStoreCtrl::ExpandIniFile() const { return ExpandPathMacros(fIniFile); }
QString TKelStoreCtrl::ExpandIniSection() const { return ExpandUserMacro(fIniSection); }
QString TKelStoreCtrl::ExpandRegPath() const { return ExpandPathMacros(fRegPath); }
QString TKelStoreCtrl::ExpandRegSection() const { return ExpandUserMacro(fRegSection); }

void TKelStoreCtrl::OpenStorage() {
  CloseStorage();
  // The bytes of SetIniBytes go with their kind of storage.
  if (fIniInMemory && fRegIniType != eriBufferedIniFile) {
    fIni.reset();
    fIniInMemory = false;
  }
  switch (fRegIniType) {
  case eriRegistry:
    if (fRegPath.isEmpty() || fRegSection.isEmpty()) return;
    // Before the accessor, which may create its key: that is a change too.
    if (fUpdateCount > 0) JoinRegistryUpdate();
    // The registry path takes the user macro only; folder macros mean nothing there.
    fReg = std::make_unique<TRegistryIniFile>(ExpandUserMacro(fRegPath));
    fSection = ExpandUserMacro(fRegSection);
    fOpened = true;
    return;
  case eriIniFile:
  case eriBufferedIniFile: {
    if (fIniInMemory) {
      if (fIniSection.isEmpty()) return;
      fSection = ExpandUserMacro(fIniSection);
      fOpened = true;
      return;
    }
    if (fIniFile.isEmpty() || fIniSection.isEmpty()) return;
    const QString file = ExpandPathMacros(fIniFile);
    const bool buffered = fRegIniType == eriBufferedIniFile;
    // A buffered file outlives CloseStorage, and so does a plain one within an
    // update. It goes, with its content written, only when the store now wants
    // another kind or another file.
    if (fIni && (IsBuffered(fIni.get()) != buffered || fIni->FileName() != file)) ReleaseIni();
    if (!fIni) {
      const QString dir = QFileInfo(LocalFilePath(file)).absolutePath();
      if (!QFileInfo(dir).isDir()) QDir().mkdir(dir);
      // Within an update the one reading of the file serves the whole update.
      const bool updating = fUpdateCount > 0;
      if (buffered)
        fIni = std::make_unique<TMemIniFile>(file, updating);
      else
        fIni = std::make_unique<TIniFile>(file, updating);
    }
    fSection = ExpandUserMacro(fIniSection);
    fOpened = true;
    return;
  }
  case eriNeither: return;
  }
}

void TKelStoreCtrl::CloseStorage() {
  fReg.reset();
  if (fIni && !IsBuffered(fIni.get()) && !fIni->Updating()) fIni.reset();
  fOpened = false;
}

void TKelStoreCtrl::ReleaseIni() {
  if (fIni->Updating()) fIni->EndUpdate();
  if (fIni->Modified()) fIni->UpdateFile();
  fIni.reset();
}

void TKelStoreCtrl::UpdateFile() {
  if (fIni && !fIniInMemory && IsBuffered(fIni.get()) && fIni->Modified()) fIni->UpdateFile();
}

void TKelStoreCtrl::SetIniBytes(const QByteArray &Bytes) {
  if (fIni && !fIniInMemory) ReleaseIni();
  fRegIniType = eriBufferedIniFile;
  fIni = std::make_unique<TMemIniFile>(QString());
  fIni->SetBytes(Bytes);
  fIniInMemory = true;
}

QByteArray TKelStoreCtrl::IniBytes() const { return fIni ? fIni->GetBytes() : QByteArray(); }

void TKelStoreCtrl::JoinRegistryUpdate() {
  if (fRegistryUpdate) return;
  BeginRegistryUpdate();
  fRegistryUpdate = true;
}

void TKelStoreCtrl::BeginUpdate() {
  if (fUpdateCount > 0) {
    ++fUpdateCount;
    return;
  }
  // The storage already open joins now; one opened later joins as it opens.
  if (fIni) fIni->BeginUpdate();
  if (fReg) {
    try {
      JoinRegistryUpdate();
    } catch (...) {
      if (fIni) fIni->CancelUpdate();
      throw;
    }
  }
  fUpdateCount = 1;
}

void TKelStoreCtrl::EndUpdate() {
  if (fUpdateCount == 0 || --fUpdateCount > 0) return;
  FinishUpdate(true);
}

void TKelStoreCtrl::CancelUpdate() {
  if (fUpdateCount == 0) return;
  fUpdateCount = 0;
  FinishUpdate(false);
}

void TKelStoreCtrl::FinishUpdate(bool Write) {
  // Both ends are reached whatever the first raises: a registry update left open
  // would hold back every later registry change of the process.
  std::exception_ptr failure;
  if (fIni && fIni->Updating()) {
    try {
      if (Write)
        fIni->EndUpdate();
      else
        fIni->CancelUpdate();
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (std::exchange(fRegistryUpdate, false)) {
    try {
      if (Write)
        EndRegistryUpdate();
      else
        CancelRegistryUpdate();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  // A plain file kept open for the update goes once the storage is closed.
  if (!fOpened) CloseStorage();
  if (failure) std::rethrow_exception(failure);
}

bool TKelStoreCtrl::EnsureOpened() {
  if (!fOpened) OpenStorage();
  return fOpened;
}

bool TKelStoreCtrl::ReadRaw(const QString &Ident, QString &Text) {
  if (!EnsureOpened()) return false;
  if (fRegIniType == eriRegistry && fReg) return fReg->ReadValue(fSection, Ident, Text);
  if (fRegIniType != eriRegistry && fIni) return fIni->ReadValue(fSection, Ident, Text);
  return false;
}

void TKelStoreCtrl::WriteRaw(const QString &Ident, const QString &Text) {
  if (fRegIniType == eriNeither) return;
  if (!EnsureOpened()) {
    const bool registry = fRegIniType == eriRegistry;
    throw EKelStoreError(
        registry ? TKelTr::tr("The settings store cannot write \"%1\": its registry path or "
                              "section is empty")
                       .arg(Ident)
                 : TKelTr::tr("The settings store cannot write \"%1\": its INI file or section "
                              "is empty")
                       .arg(Ident));
  }
  if (fRegIniType == eriRegistry)
    fReg->WriteString(fSection, Ident, Text);
  else
    fIni->WriteString(fSection, Ident, Text);
}

QString TKelStoreCtrl::ReadString(const QString &Ident, const QString &Default) {
  QString text;
  return ReadRaw(Ident, text) ? text : Default;
}

void TKelStoreCtrl::WriteString(const QString &Ident, const QString &Value) {
  WriteRaw(Ident, Value);
}

bool TKelStoreCtrl::ReadBoolean(const QString &Ident, bool Default) {
  return ReadInteger(Ident, Default ? 1 : 0) != 0;
}

void TKelStoreCtrl::WriteBoolean(const QString &Ident, bool Value) {
  WriteRaw(Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

int32_t TKelStoreCtrl::ReadInteger(const QString &Ident, int32_t Default) {
  QString text;
  if (!ReadRaw(Ident, text)) return Default;
  if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X'))
    text.replace(0, 2, QLatin1Char('$'));
  return TextToIntDef(text, Default);
}

void TKelStoreCtrl::WriteInteger(const QString &Ident, int32_t Value) {
  WriteRaw(Ident, IntToText(Value, PlainNumberText()));
}

double TKelStoreCtrl::ReadFloat(const QString &Ident, double Default) {
  QString text;
  return ReadRaw(Ident, text) ? TextToDoubleDef(text, Default, QuietParsing()) : Default;
}

void TKelStoreCtrl::WriteFloat(const QString &Ident, double Value, uint8_t DP) {
  WriteRaw(Ident, FloatToTrimmedText(Value, DP, PlainNumberText()));
}

TDateTime TKelStoreCtrl::ReadDate(const QString &Ident, TDateTime Default) {
  QString text;
  return ReadRaw(Ident, text) ? TextToDateDef(text, Default, QuietParsing()) : Default;
}

TDateTime TKelStoreCtrl::ReadDate(const QString &Ident, const QString &DateFormat,
                                  TDateTime Default) {
  QString text;
  return ReadRaw(Ident, text) ? TextToDateDefFmt(text, DateFormat, Default, QuietParsing())
                              : Default;
}

void TKelStoreCtrl::WriteDate(const QString &Ident, TDateTime Value) {
  WriteRaw(Ident, DateToText(Value, PlainNumberText()));
}

void TKelStoreCtrl::WriteDate(const QString &Ident, const QString &DateFormat, TDateTime Value) {
  WriteRaw(Ident, DateToFormatText(DateFormat, Value, PlainNumberText()));
}

TDateTime TKelStoreCtrl::ReadTime(const QString &Ident, TDateTime Default) {
  QString text;
  return ReadRaw(Ident, text) ? TextToTimeDef(text, false, Default, QuietParsing()) : Default;
}

void TKelStoreCtrl::WriteTime(const QString &Ident, TDateTime Value) {
  WriteRaw(Ident, TimeToHoursMinutesText(Value, PlainNumberText()));
}

void TKelStoreCtrl::WriteTime(const QString &Ident, const QString &TimeFormat, TDateTime Value) {
  WriteRaw(Ident, TimeToFormatText(TimeFormat, Value, PlainNumberText()));
}

namespace {
QString CustomColourKey(int n) { return QStringLiteral("CustomColour ") + QString::number(n); }
} // namespace

void TKelStoreCtrl::ReadCustomColors() {
  CustomColors.clear();
  for (int n = 0; n <= 15; ++n) {
    const QString colour = ReadString(CustomColourKey(n), {});
    if (!colour.isEmpty()) CustomColors.append(colour);
  }
}

void TKelStoreCtrl::WriteCustomColors() {
  const int last = std::min<int>(15, int(CustomColors.size()) - 1);
  for (int n = 0; n <= last; ++n)
    WriteString(CustomColourKey(n), CustomColors[n]);
}

void TKelStoreCtrl::DeleteKey(const QString &Ident) {
  if (!EnsureOpened()) return;
  if (fRegIniType == eriRegistry && fReg)
    fReg->DeleteKey(fSection, Ident);
  else if (fRegIniType != eriRegistry && fIni)
    fIni->DeleteKey(fSection, Ident);
}

} // namespace kel
