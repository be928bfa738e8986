#pragma once
// The registry the suite was written against, as a file-backed stand-in: a tree of
// keys, each with named string and binary values, kept in one file under the
// user's config folder (RegistryFileName()). Key paths use "\" between levels; a
// path that starts with "\" is taken from the root, any other from the open key.
// Names of keys and values match without regard to case, as their writers expect.
//
// Every change is written to the file at once, through a QSaveFile, so that a
// crash never leaves half a file, unless it is part of an update (below), which
// writes all its changes in one replacement. A file that cannot be read or written
// raises ERegistryException; nothing is overwritten that could not be read first.

#include "platform/KelExceptions.h"
#include "platform/KelPlatformExport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace kel {

class KEL_PLATFORM_EXPORT ERegistryException : public Exception {
public:
  using Exception::Exception;
};

/// The roots of the registry stand-in's tree.
enum TRegRootKey { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

/// The kind of a value in the registry stand-in.
enum TRegDataType { rdUnknown, rdString, rdBinary };

/// The file that holds the whole tree, both roots. In QStandardPaths test mode it
/// moves to the test config folder with everything else.
KEL_PLATFORM_EXPORT QString RegistryFileName();

/// The registry's in-memory entry, for tools and tests that must not touch the
/// user's file: SetRegistryBytes puts Bytes, read as the file's content would be
/// (a damaged one raises at every access), in place of the file, and from then on
/// every write goes to the bytes that RegistryBytes gives; UseRegistryFile goes back
/// to the file.
KEL_PLATFORM_EXPORT void SetRegistryBytes(const QByteArray &Bytes);
KEL_PLATFORM_EXPORT QByteArray RegistryBytes();
KEL_PLATFORM_EXPORT void UseRegistryFile();

/// Every change is a read-modify-write of the file under its lock (TFileWriteLock),
/// so that programs writing at once keep each other's changes; a lock not had in a
/// few seconds raises ERegistryException and writes nothing.
/// From BeginRegistryUpdate to the matching EndRegistryUpdate every change of every
/// accessor stays in memory, and the file is not looked at again; the outermost
/// EndRegistryUpdate takes the file as it is then, makes the changes again on it if
/// another program wrote it meanwhile, and writes it in one replacement (raising
/// ERegistryException when that fails, with the changes forgotten).
/// CancelRegistryUpdate forgets every change held back and reads the file again.
KEL_PLATFORM_EXPORT void BeginRegistryUpdate();
KEL_PLATFORM_EXPORT void EndRegistryUpdate();
KEL_PLATFORM_EXPORT void CancelRegistryUpdate();

/// A cursor on one key of the tree, like a registry accessor: open a key, read and
/// write its values, close it. Opening never loses the values of other keys.
class KEL_PLATFORM_EXPORT TRegistry {
public:
  TRegistry();
  ~TRegistry();
  TRegistry(const TRegistry &) = delete;
  TRegistry &operator=(const TRegistry &) = delete;

  TRegRootKey RootKey() const { return fRootKey; }
  /// Changing the root closes the open key.
  void SetRootKey(TRegRootKey value);

  /// Opens Key, creating it (and the levels above it) when CanCreate is set. False
  /// when the key is missing and may not be created. Raises ERegistryException when
  /// the file cannot be read, or when a created key cannot be written to it.
  bool OpenKey(const QString &Key, bool CanCreate);
  /// Opens an existing key for reading only; false when it is missing or the file
  /// cannot be read. Writes through a read-only key raise.
  bool OpenKeyReadOnly(const QString &Key);
  void CloseKey();
  /// The open key's path from the root, with a leading `\`; empty when none is open.
  QString CurrentPath() const { return fCurrentPath; }
  bool HasCurrentKey() const { return fOpen; }

  bool KeyExists(const QString &Key) const;
  /// Deletes Key with everything below it; false when it does not exist.
  bool DeleteKey(const QString &Key);
  /// The names of the open key's subkeys and values, in the order they were made.
  QStringList GetKeyNames() const;
  QStringList GetValueNames() const;
  bool HasSubKeys() const;

  bool ValueExists(const QString &Name) const;
  TRegDataType GetDataType(const QString &Name) const;
  /// Size in bytes of the buffer the stored data needs (a string: UTF-16 code units
  /// and a terminating NUL); -1 when the value does not exist.
  int GetDataSize(const QString &Name) const;

  /// Empty text when the value does not exist; raises ERegistryException when it
  /// exists with binary data.
  QString ReadString(const QString &Name) const;
  void WriteString(const QString &Name, const QString &Value);
  /// The stored bytes; empty when the value does not exist; raises when it is a
  /// string.
  QByteArray ReadBinary(const QString &Name) const;
  /// Copies at most BufSize bytes into Buffer and returns the count of bytes stored;
  /// raises when the value is a string or does not fit.
  int ReadBinaryData(const QString &Name, void *Buffer, int BufSize) const;
  void WriteBinaryData(const QString &Name, const QByteArray &Value);
  /// False when the value does not exist.
  bool DeleteValue(const QString &Name);

private:
  QString Resolve(const QString &Key) const;
  void RequireWritable(const char *what) const;

  TRegRootKey fRootKey = HKEY_CURRENT_USER;
  bool fOpen = false;
  bool fReadOnly = false;
  QString fCurrentPath;
};

/// Sections as subkeys of one key, the way the settings store reads and writes the
/// registry. The key is opened (and created) under the current user's root on
/// construction; failure raises ERegistryException.
class KEL_PLATFORM_EXPORT TRegistryIniFile {
public:
  explicit TRegistryIniFile(const QString &KeyPath);
  ~TRegistryIniFile();
  TRegistryIniFile(const TRegistryIniFile &) = delete;
  TRegistryIniFile &operator=(const TRegistryIniFile &) = delete;

  QString KeyPath() const { return fKeyPath; }
  bool ValueExists(const QString &Section, const QString &Ident) const;
  QString ReadString(const QString &Section, const QString &Ident, const QString &Default) const;
  /// The string value of Ident; false when there is none. Raises when the value
  /// holds binary data.
  bool ReadValue(const QString &Section, const QString &Ident, QString &Value) const;
  void WriteString(const QString &Section, const QString &Ident, const QString &Value);
  void DeleteKey(const QString &Section, const QString &Ident);
  QStringList ReadSection(const QString &Section) const;

private:
  QString SectionPath(const QString &Section) const;
  bool OpenSection(TRegistry &reg, const QString &Section) const;
  QString fKeyPath;
};

} // namespace kel
