#pragma once
// TKelStoreCtrl: named, typed values in one section of a settings storage (the
// registry stand-in under the current user, an INI file written at once, or an INI
// file kept in memory and written when the store goes), every value kept as text
// in the suite's own number and date forms. UI controllers attached to a store
// save and load their settings through it.

#include "common/KelQalGlobals.h"
#include "platform/KelComponents.h"
#include "platform/KelExceptions.h"
#include "uisettings/KelSettingsStoreExport.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kel {

/// The colour type of platform/ui/KelColors.h, named here without pulling QtGui into
/// the store's half of the layer.
using TColor = int32_t;

class TCustomIniFile;
class TRegistryIniFile;

/// A store that is asked to write but has nowhere to write to.
class KEL_SETTINGSSTORE_EXPORT EKelStoreError : public Exception {
public:
  using Exception::Exception;
};

/// What a store calls on the controllers attached to it.
class KEL_SETTINGSSTORE_EXPORT TKelStoreClient {
public:
  virtual ~TKelStoreClient() = default;
  virtual void LoadFromStore() = 0;
  virtual void SaveToStore() = 0;
};

/// The colour dialog's custom colours, read and written by ReadCustomColors and
/// WriteCustomColors.
extern KEL_SETTINGSSTORE_EXPORT QStringList CustomColors;

/// A settings store: named, typed values in one section of the registry stand-in or an INI file,
/// for UI controllers to save and load through. Reads give their default for anything missing or
/// unreadable; writes raise EKelStoreError or EIniFileException when the storage cannot be opened
/// or written.
class KEL_SETTINGSSTORE_EXPORT TKelStoreCtrl : public QObject, public TComponentState {
  Q_OBJECT

public:
  explicit TKelStoreCtrl(QObject *AOwner = nullptr);
  /// Writes what a buffered INI file holds when it changed. A failure there reaches
  /// the application's error display (HandleException); call UpdateFile() first
  /// where the caller must know.
  ~TKelStoreCtrl() override;

  QString IniFile() const { return fIniFile; }
  void SetIniFile(const QString &Value) { fIniFile = Value; }
  QString IniSection() const { return fIniSection; }
  void SetIniSection(const QString &Value) { fIniSection = Value; }
  TKelRegIniType RegIniType() const { return fRegIniType; }
  void SetRegIniType(TKelRegIniType Value) { fRegIniType = Value; }
  QString RegPath() const { return fRegPath; }
  void SetRegPath(const QString &Value) { fRegPath = Value; }
  QString RegSection() const { return fRegSection; }
  void SetRegSection(const QString &Value) { fRegSection = Value; }
  QString Version() const { return KelQalVersion; }
  void SetVersion(const QString &) {}

  /// Only TKelStoreClient objects (the UI controllers) are taken; no duplicate check.
  void AddToNotifyList(QObject *Value);
  /// Removes the first entry equal to Value.
  void RemoveFromNotifyList(QObject *Value);
  /// Calls LoadFromStore / SaveToStore of every attached controller, in list order,
  /// within one update: all the controllers' settings reach the storage in one
  /// write, or none do.
  void LoadFromStore();
  void SaveToStore();

  QString ExpandIniFile() const;
  QString ExpandIniSection() const;
  QString ExpandRegPath() const;
  QString ExpandRegSection() const;

  void OpenStorage();
  void CloseStorage();
  bool Opened() const { return fOpened; }
  /// Writes a buffered INI file now if it changed; raises EIniFileException on
  /// failure.
  void UpdateFile();
  /// The store's in-memory entry, for tools and tests that must not touch a file:
  /// a buffered INI storage holding Bytes as if its file held them. It is read and
  /// written like the file would be, but nothing reaches a file; IniBytes gives what
  /// it holds. RegIniType becomes eriBufferedIniFile; choosing another kind lets the
  /// bytes go.
  void SetIniBytes(const QByteArray &Bytes);
  QByteArray IniBytes() const;

  /// Holds the writes of many calls back until the matching EndUpdate, which puts
  /// them into the INI file or the registry stand-in in one replacement of the
  /// file: a failure part way leaves the file as it was. CancelUpdate forgets them.
  /// Pairs nest and only the outermost EndUpdate writes; a CancelUpdate at any depth
  /// abandons the whole update. A buffered INI file is still written only by
  /// UpdateFile and at the end. Outside an update every write goes to the storage
  /// at once. TKelStoreUpdate pairs the calls for a scope.
  void BeginUpdate();
  void EndUpdate();
  void CancelUpdate();

  /// Every read gives its Default when the storage holds no such value, when the
  /// stored text does not convert, and when there is no storage (eriNeither, or a
  /// path or section left empty). Writes go nowhere with eriNeither and raise
  /// EKelStoreError when a storage kind is chosen but cannot be opened.
  QString ReadString(const QString &Ident, const QString &Default);
  void WriteString(const QString &Ident, const QString &Value);
  bool ReadBoolean(const QString &Ident, bool Default);
  void WriteBoolean(const QString &Ident, bool Value);
  bool ReadBool(const QString &Ident, bool Default) { return ReadBoolean(Ident, Default); }
  void WriteBool(const QString &Ident, bool Value) { WriteBoolean(Ident, Value); }
  /// "0x1F", "$1F" and "31" all read as 31.
  int32_t ReadInteger(const QString &Ident, int32_t Default);
  void WriteInteger(const QString &Ident, int32_t Value);
  TColor ReadColor(const QString &Ident, TColor Default) { return ReadInteger(Ident, Default); }
  void WriteColor(const QString &Ident, TColor Value) { WriteInteger(Ident, Value); }
  /// Fixed-point text with at most DP decimals, in the locale's decimal separator.
  double ReadFloat(const QString &Ident, double Default);
  void WriteFloat(const QString &Ident, double Value, uint8_t DP);
  /// Dates in the short date format or the given one; times as hours and minutes
  /// ("13:45") or in the given format. Read back with the forgiving date and time
  /// parsers.
  TDateTime ReadDate(const QString &Ident, TDateTime Default);
  TDateTime ReadDate(const QString &Ident, const QString &DateFormat, TDateTime Default);
  void WriteDate(const QString &Ident, TDateTime Value);
  void WriteDate(const QString &Ident, const QString &DateFormat, TDateTime Value);
  TDateTime ReadTime(const QString &Ident, TDateTime Default);
  void WriteTime(const QString &Ident, TDateTime Value);
  void WriteTime(const QString &Ident, const QString &TimeFormat, TDateTime Value);
  void ReadCustomColors();
  void WriteCustomColors();
  void DeleteKey(const QString &Ident);

protected:
  /// Every write of a value passes here; a test may fail it part way.
  virtual void WriteRaw(const QString &Ident, const QString &Text);

private:
  /// The stored text, or nothing when there is none to read.
  bool ReadRaw(const QString &Ident, QString &Text);
  bool EnsureOpened();
  /// Writes what the INI accessor holds and lets it go.
  void ReleaseIni();
  void JoinRegistryUpdate();
  void FinishUpdate(bool Write);
  struct TNotifyEntry {
    QObject *Key;             ///< identity while the object lives
    QPointer<QObject> Object; ///< null once it is gone: then it is skipped
    TKelStoreClient *Client;
  };
  std::vector<TNotifyEntry> Clients() const;
  void DropVanished();

  std::unique_ptr<std::vector<TNotifyEntry>> fNotifyList;
  TKelRegIniType fRegIniType = eriNeither;
  QString fRegPath;
  QString fRegSection;
  QString fIniFile;
  QString fIniSection;
  std::unique_ptr<TRegistryIniFile> fReg;
  std::unique_ptr<TCustomIniFile> fIni;
  bool fIniInMemory = false; ///< fIni holds the bytes of SetIniBytes, with no file
  bool fOpened = false;
  QString fSection;
  int fUpdateCount = 0;
  bool fRegistryUpdate = false; ///< this store began an update of the registry stand-in
};

/// One update of a store for the length of a scope: Commit() ends it with its one
/// write; a scope left without it (by an exception) forgets the changes.
class KEL_SETTINGSSTORE_EXPORT TKelStoreUpdate {
public:
  explicit TKelStoreUpdate(TKelStoreCtrl &Store) : fStore(Store) { fStore.BeginUpdate(); }
  ~TKelStoreUpdate() {
    if (!fDone) fStore.CancelUpdate();
  }
  TKelStoreUpdate(const TKelStoreUpdate &) = delete;
  TKelStoreUpdate &operator=(const TKelStoreUpdate &) = delete;
  void Commit() {
    fDone = true;
    fStore.EndUpdate();
  }

private:
  TKelStoreCtrl &fStore;
  bool fDone = false;
};

} // namespace kel
