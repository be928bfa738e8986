#include "platform/KelRegistry.h"
#include "platform/KelTr.h"

#include "platform/KelFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <cctype>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace kel {

namespace {

struct TRegValue {
  QString Name;
  TRegDataType Type = rdString;
  QString Text;
  QByteArray Bytes;
};

// A value's name, equal to another without regard to case, as QString::compare
// with Qt::CaseInsensitive has it; the hash folds each code point the same way.
struct TCaselessName {
  QString Name;
  bool operator==(const TCaselessName &other) const { return SameCaseless(Name, other.Name); }
  static bool SameCaseless(QStringView a, QStringView b) {
    return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
  }
};
size_t qHash(const TCaselessName &name, size_t seed) {
  size_t h = seed ^ 14695981039346656037u;
  const QString &s = name.Name;
  for (qsizetype i = 0; i < s.size(); ++i) {
    char32_t c = s[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(s[i], s[i + 1]);
      ++i;
    }
    // ASCII folds to ASCII and nothing else does.
    const char32_t folded = c < 0x80 ? (c >= 'A' && c <= 'Z' ? c + 32 : c) : QChar::toCaseFolded(c);
    h = (h ^ folded) * 1099511628211u;
  }
  return h;
}

struct TRegNode {
  QString Name;
  std::vector<std::unique_ptr<TRegNode>> Keys;

  const QList<TRegValue> &Values() const { return fValues; }
  TRegNode *Key(QStringView name) const {
    for (const auto &k : Keys)
      if (TCaselessName::SameCaseless(k->Name, name)) return k.get();
    return nullptr;
  }
  qsizetype ValueIndex(const QString &name) const {
    // A load reads a hundred values of one key in a row.
    if (!fIndexed) {
      fIndex.clear();
      // A file may name a value twice: the first one counts, as it always did.
      for (qsizetype i = fValues.size() - 1; i >= 0; --i)
        fIndex.insert({fValues[i].Name}, i);
      fIndexed = true;
    }
    return fIndex.value({name}, -1);
  }
  const TRegValue *Value(const QString &name) const {
    const qsizetype i = ValueIndex(name);
    return i < 0 ? nullptr : &fValues[i];
  }
  // A value of that name, new or replaced; a replaced one keeps the case of its
  // name.
  void PutValue(TRegValue value) {
    const qsizetype i = ValueIndex(value.Name);
    if (i >= 0) {
      value.Name = fValues[i].Name;
      fValues[i] = std::move(value);
      return;
    }
    AppendValue(std::move(value));
  }
  void AppendValue(TRegValue value) {
    if (fIndexed && !fIndex.contains({value.Name})) fIndex.insert({value.Name}, fValues.size());
    fValues.append(std::move(value));
  }
  void RemoveValue(qsizetype i) {
    fValues.removeAt(i);
    fIndexed = false;
  }

private:
  QList<TRegValue> fValues;
  mutable QHash<TCaselessName, qsizetype> fIndex;
  mutable bool fIndexed = false;
};

const char *const RootNames[] = {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"};

// The whole tree of the file, shared by every accessor of the process and read
// again whenever the file changed under us.
struct THive {
  QString FileName;
  TFileSnapshot Snapshot; // the file as Roots were last read from it or written to it
  bool Loaded = false;
  TRegNode Roots[2];
  // Within an update, changes stay here until the last EndRegistryUpdate, which
  // makes them again on the tree as the file holds it then (ChangeHive).
  int UpdateDepth = 0;
  bool Dirty = false;
  QList<std::function<bool(THive &)>> Changes;
  // The tree is kept in Snapshot.Bytes instead of the file (SetRegistryBytes).
  bool InMemory = false;
  // Roots were written in memory but not yet turned into Snapshot.Bytes: that
  // waits until someone asks for the bytes, so that a run of writes costs one.
  bool BytesStale = false;
  // Why the bytes in memory do not read as a registry, once found: they raise the
  // same at every access until they change, without being parsed again.
  QString Damage;
};

THive &TheHive() {
  static THive hive;
  return hive;
}

QStringList PathParts(const QString &path) {
  return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

[[noreturn]] void RaiseDamaged(const QString &fileName, const QString &why) {
  throw ERegistryException(
      TKelTr::tr("The registry file \"%1\" is damaged (%2); it is left as it is")
          .arg(fileName, why));
}

QJsonObject NodeToJson(const TRegNode &node) {
  QJsonArray values;
  for (const TRegValue &v : node.Values()) {
    const bool binary = v.Type == rdBinary;
    values.append(QJsonObject{
        {QStringLiteral("name"), v.Name},
        {QStringLiteral("type"), binary ? QStringLiteral("binary") : QStringLiteral("string")},
        {QStringLiteral("data"), binary ? QString::fromLatin1(v.Bytes.toHex()) : v.Text}});
  }
  QJsonArray keys;
  for (const auto &k : node.Keys)
    keys.append(NodeToJson(*k));
  return {{QStringLiteral("name"), node.Name},
          {QStringLiteral("values"), values},
          {QStringLiteral("keys"), keys}};
}

// False when the JSON does not have the shape NodeToJson gives it.
bool NodeFromJson(const QJsonValue &json, TRegNode &node) {
  if (!json.isObject()) return false;
  const QJsonObject o = json.toObject();
  const QJsonValue name = o.value(QStringLiteral("name"));
  const QJsonValue values = o.value(QStringLiteral("values"));
  const QJsonValue keys = o.value(QStringLiteral("keys"));
  if (!name.isString() || !values.isArray() || !keys.isArray()) return false;
  node.Name = name.toString();
  for (const QJsonValue &jv : values.toArray()) {
    const QJsonObject vo = jv.toObject();
    const QJsonValue vname = vo.value(QStringLiteral("name"));
    const QJsonValue type = vo.value(QStringLiteral("type"));
    const QJsonValue data = vo.value(QStringLiteral("data"));
    if (!vname.isString() || !data.isString()) return false;
    TRegValue v;
    v.Name = vname.toString();
    if (type == QStringLiteral("string")) {
      v.Text = data.toString();
    } else if (type == QStringLiteral("binary")) {
      const QByteArray hex = data.toString().toLatin1();
      if (hex.size() % 2 != 0) return false;
      for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
      v.Type = rdBinary;
      v.Bytes = QByteArray::fromHex(hex);
    } else {
      return false;
    }
    node.AppendValue(std::move(v));
  }
  for (const QJsonValue &jk : keys.toArray()) {
    auto child = std::make_unique<TRegNode>();
    if (!NodeFromJson(jk, *child) || child->Name.isEmpty() ||
        child->Name.contains(QLatin1Char('\\')))
      return false;
    node.Keys.push_back(std::move(child));
  }
  return true;
}

// Roots from the snapshot's bytes.
void ParseHive(THive &hive, const QString &fileName) {
  const QByteArray &raw = hive.Snapshot.Bytes;
  THive fresh;
  for (int r = 0; r < 2; ++r)
    fresh.Roots[r].Name = QLatin1String(RootNames[r]);
  if (!raw.trimmed().isEmpty()) {
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(raw, &parseError);
    if (parseError.error != QJsonParseError::NoError)
      RaiseDamaged(fileName, parseError.errorString());
    const QJsonValue roots = doc.object().value(QStringLiteral("roots"));
    if (!roots.isArray()) RaiseDamaged(fileName, TKelTr::tr("no roots"));
    for (const QJsonValue &jr : roots.toArray()) {
      TRegNode root;
      if (!NodeFromJson(jr, root)) RaiseDamaged(fileName, TKelTr::tr("malformed key"));
      for (int r = 0; r < 2; ++r)
        if (root.Name == QLatin1String(RootNames[r])) fresh.Roots[r] = std::move(root);
    }
  }
  hive.Loaded = true;
  for (int r = 0; r < 2; ++r)
    hive.Roots[r] = std::move(fresh.Roots[r]);
}

// The tree as the file holds it now; Reread tells whether it was read again.
THive &CurrentHive(bool *Reread = nullptr) {
  THive &hive = TheHive();
  // Within an update the changes held back must not be read over, and the update
  // stays with the file it began on.
  if (hive.Loaded && (hive.UpdateDepth > 0 || hive.InMemory)) return hive;
  if (hive.InMemory) {
    // A damaged content raises at every access, as a damaged file does.
    if (!hive.Damage.isEmpty()) throw ERegistryException(hive.Damage);
    try {
      ParseHive(hive, QStringLiteral("(in memory)"));
    } catch (const ERegistryException &e) {
      hive.Damage = e.Message();
      throw;
    }
    if (Reread) *Reread = true;
    return hive;
  }
  const QString fileName = RegistryFileName();
  if (hive.FileName != fileName) {
    hive.FileName = fileName;
    hive.Snapshot = {};
    hive.Loaded = false;
  }
  bool changed = false;
  QString error;
  if (!RefreshSnapshot(fileName, hive.Snapshot, changed, error)) {
    hive.Loaded = false;
    throw ERegistryException(
        TKelTr::tr("Cannot read the registry file \"%1\": %2").arg(fileName, error));
  }
  if (changed || !hive.Loaded) {
    if (Reread) *Reread = true;
    try {
      ParseHive(hive, fileName);
    } catch (...) {
      // Read the damaged file again next time, and raise again, rather than serve
      // the tree of an earlier version.
      hive.Snapshot = {};
      hive.Loaded = false;
      throw;
    }
  }
  return hive;
}

QByteArray HiveText(const THive &hive) {
  QJsonArray roots;
  for (const TRegNode &root : hive.Roots)
    roots.append(NodeToJson(root));
  return QJsonDocument(QJsonObject{{QStringLiteral("roots"), roots}}).toJson();
}

// Snapshot.Bytes made to hold what was last written in memory.
void SettleBytes(THive &hive) {
  if (!std::exchange(hive.BytesStale, false)) return;
  hive.Snapshot.Bytes = HiveText(hive);
  hive.Damage.clear();
}

void WriteHive(THive &hive) {
  if (hive.InMemory) {
    // Within an update a cancel reads the bytes again: they must hold this write.
    hive.BytesStale = true;
    if (hive.UpdateDepth > 0) SettleBytes(hive);
    hive.Dirty = false;
    return;
  }
  const QByteArray text = HiveText(hive);
  QString error;
  const QString dir = QFileInfo(hive.FileName).absolutePath();
  if (!QDir().mkpath(dir)) {
    error = TKelTr::tr("cannot create the folder \"%1\"").arg(dir);
  } else if (ReplaceWholeFile(hive.FileName, text, error)) {
    SnapshotWritten(hive.FileName, hive.Snapshot, text);
    hive.Dirty = false;
    return;
  }
  // The tree in memory holds a change the file does not: read the file again next
  // time rather than serve it.
  hive.Loaded = false;
  hive.Dirty = false;
  throw ERegistryException(
      TKelTr::tr("Cannot write the registry file \"%1\": %2").arg(hive.FileName, error));
}

// Runs work holding the lock of the registry file, which another program may hold
// for a moment while it writes.
template <typename Fn> void UnderHiveLock(Fn work) {
  if (TheHive().InMemory) return work();
  const QString fileName = RegistryFileName();
  QDir().mkpath(QFileInfo(fileName).absolutePath());
  const TFileWriteLock lock(fileName);
  if (!lock.Locked())
    throw ERegistryException(
        TKelTr::tr("Cannot write the registry file \"%1\": %2").arg(fileName, lock.Error()));
  work();
}

// Makes a change to the tree and writes it, the file locked from reading to
// writing so that what other programs write in between is kept. Within an update
// the change waits for its end, and is made again then if the file changed
// meanwhile. False when the change changed nothing.
bool ChangeHive(const std::function<bool(THive &)> &change) {
  THive &hive = TheHive();
  if (hive.Loaded && hive.UpdateDepth > 0) {
    if (!change(hive)) return false;
    hive.Changes.append(change);
    hive.Dirty = true;
    return true;
  }
  bool changed = false;
  UnderHiveLock([&] {
    THive &current = CurrentHive();
    changed = change(current);
    if (changed) WriteHive(current);
  });
  return changed;
}

// The key at path below node ("\" between levels, empty levels skipped), or null.
TRegNode *WalkDown(TRegNode *node, QStringView path, bool create) {
  for (qsizetype from = 0, to; from < path.size(); from = to + 1) {
    to = from;
    while (to < path.size() && path[to] != u'\\')
      ++to;
    if (to == from) continue;
    if (!node) return nullptr;
    const QStringView part = path.sliced(from, to - from);
    TRegNode *next = node->Key(part);
    if (!next) {
      if (!create) return nullptr;
      node->Keys.push_back(std::make_unique<TRegNode>());
      next = node->Keys.back().get();
      next->Name = part.toString();
    }
    node = next;
  }
  return node;
}

TRegNode *FindNode(THive &hive, TRegRootKey root, const QString &path, bool create) {
  return WalkDown(&hive.Roots[root], path, create);
}

} // namespace

void BeginRegistryUpdate() {
  THive &hive = CurrentHive();
  // The bytes stay those of the last write until the update ends, and are what a
  // cancelled update goes back to.
  if (hive.UpdateDepth == 0) SettleBytes(hive);
  ++hive.UpdateDepth;
}

void EndRegistryUpdate() {
  THive &hive = TheHive();
  if (hive.UpdateDepth == 0 || --hive.UpdateDepth > 0 || !hive.Dirty) return;
  const auto changes = std::exchange(hive.Changes, {});
  UnderHiveLock([&] {
    bool reread = false;
    THive &current = CurrentHive(&reread);
    if (reread) {
      for (const auto &change : changes) {
        // A key deleted by another program meanwhile takes no value.
        try {
          change(current);
        } catch (const ERegistryException &) {
        }
      }
    }
    WriteHive(current);
  });
}

void CancelRegistryUpdate() {
  THive &hive = TheHive();
  if (hive.UpdateDepth == 0) return;
  --hive.UpdateDepth;
  // What the file holds is all there is: read it again.
  hive.Loaded = false;
  hive.Dirty = false;
  hive.Changes.clear();
}

void SetRegistryBytes(const QByteArray &Bytes) {
  THive &hive = TheHive();
  hive.InMemory = true;
  hive.FileName.clear();
  hive.Snapshot = {};
  hive.Snapshot.Bytes = Bytes;
  hive.Loaded = false;
  hive.Dirty = false;
  hive.Changes.clear();
  hive.BytesStale = false;
  hive.Damage.clear();
}

QByteArray RegistryBytes() {
  THive &hive = TheHive();
  SettleBytes(hive);
  return hive.Snapshot.Bytes;
}

void UseRegistryFile() {
  THive &hive = TheHive();
  hive.InMemory = false;
  hive.BytesStale = false;
  hive.Damage.clear();
  hive.Snapshot = {};
  hive.Loaded = false;
}

QString RegistryFileName() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Kelwerk/registry.json");
}

TRegistry::TRegistry() = default;
TRegistry::~TRegistry() = default;

void TRegistry::SetRootKey(TRegRootKey value) {
  if (value == fRootKey) return;
  CloseKey();
  fRootKey = value;
}

QString TRegistry::Resolve(const QString &Key) const {
  const bool relative = fOpen && !Key.startsWith(QLatin1Char('\\'));
  const QStringList parts = PathParts(relative ? fCurrentPath + u'\\' + Key : Key);
  return u'\\' + parts.join(QLatin1Char('\\'));
}

bool TRegistry::OpenKey(const QString &Key, bool CanCreate) {
  const QString path = Resolve(Key);
  const bool existed = FindNode(CurrentHive(), fRootKey, path, false) != nullptr;
  if (!existed && !CanCreate) return false;
  if (!existed) {
    ChangeHive([root = fRootKey, path](THive &hive) {
      if (FindNode(hive, root, path, false)) return false;
      FindNode(hive, root, path, true);
      return true;
    });
  }
  fOpen = true;
  fReadOnly = false;
  fCurrentPath = path;
  return true;
}

bool TRegistry::OpenKeyReadOnly(const QString &Key) {
  const QString path = Resolve(Key);
  try {
    if (!FindNode(CurrentHive(), fRootKey, path, false)) return false;
  } catch (const ERegistryException &) {
    return false;
  }
  fOpen = true;
  fReadOnly = true;
  fCurrentPath = path;
  return true;
}

void TRegistry::CloseKey() {
  fOpen = false;
  fReadOnly = false;
  fCurrentPath.clear();
}

bool TRegistry::KeyExists(const QString &Key) const {
  return FindNode(CurrentHive(), fRootKey, Resolve(Key), false) != nullptr;
}

bool TRegistry::DeleteKey(const QString &Key) {
  RequireWritable(QT_TRANSLATE_NOOP("KelQal", "delete a key"));
  const QStringList parts = PathParts(Resolve(Key));
  if (parts.isEmpty()) return false;
  return ChangeHive([root = fRootKey, parts](THive &hive) {
    TRegNode *parent =
        FindNode(hive, root, parts.mid(0, parts.size() - 1).join(QLatin1Char('\\')), false);
    if (!parent) return false;
    for (auto it = parent->Keys.begin(); it != parent->Keys.end(); ++it) {
      if ((*it)->Name.compare(parts.back(), Qt::CaseInsensitive) == 0) {
        parent->Keys.erase(it);
        return true;
      }
    }
    return false;
  });
}

namespace {
// The open key's node, or null when none is open or it was deleted meanwhile.
const TRegNode *OpenNode(bool open, TRegRootKey root, const QString &path) {
  return open ? FindNode(CurrentHive(), root, path, false) : nullptr;
}
// A value of the open key, or null.
const TRegValue *OpenValue(bool open, TRegRootKey root, const QString &path, const QString &name) {
  const TRegNode *node = OpenNode(open, root, path);
  return node ? node->Value(name) : nullptr;
}
} // namespace

QStringList TRegistry::GetKeyNames() const {
  QStringList names;
  if (const TRegNode *node = OpenNode(fOpen, fRootKey, fCurrentPath))
    for (const auto &k : node->Keys)
      names << k->Name;
  return names;
}

QStringList TRegistry::GetValueNames() const {
  QStringList names;
  if (const TRegNode *node = OpenNode(fOpen, fRootKey, fCurrentPath))
    for (const TRegValue &v : node->Values())
      names << v.Name;
  return names;
}

bool TRegistry::HasSubKeys() const {
  const TRegNode *node = OpenNode(fOpen, fRootKey, fCurrentPath);
  return node && !node->Keys.empty();
}

bool TRegistry::ValueExists(const QString &Name) const {
  return OpenValue(fOpen, fRootKey, fCurrentPath, Name) != nullptr;
}

TRegDataType TRegistry::GetDataType(const QString &Name) const {
  const TRegValue *v = OpenValue(fOpen, fRootKey, fCurrentPath, Name);
  return v ? v->Type : rdUnknown;
}

int TRegistry::GetDataSize(const QString &Name) const {
  const TRegValue *v = OpenValue(fOpen, fRootKey, fCurrentPath, Name);
  if (!v) return -1;
  return v->Type == rdBinary ? int(v->Bytes.size()) : int(v->Text.size() + 1) * 2;
}

namespace {
[[noreturn]] void RaiseWrongType(const QString &name) {
  throw ERegistryException(TKelTr::tr("Invalid data type for '%1'").arg(name));
}
} // namespace

QString TRegistry::ReadString(const QString &Name) const {
  const TRegValue *v = OpenValue(fOpen, fRootKey, fCurrentPath, Name);
  if (!v) return {};
  if (v->Type != rdString) RaiseWrongType(Name);
  return v->Text;
}

QByteArray TRegistry::ReadBinary(const QString &Name) const {
  const TRegValue *v = OpenValue(fOpen, fRootKey, fCurrentPath, Name);
  if (!v) return {};
  if (v->Type != rdBinary) RaiseWrongType(Name);
  return v->Bytes;
}

int TRegistry::ReadBinaryData(const QString &Name, void *Buffer, int BufSize) const {
  const QByteArray bytes = ReadBinary(Name);
  if (bytes.size() > BufSize)
    throw ERegistryException(
        TKelTr::tr("The value '%1' does not fit into %2 bytes").arg(Name, QString::number(BufSize)));
  if (!bytes.isEmpty()) std::memcpy(Buffer, bytes.constData(), size_t(bytes.size()));
  return int(bytes.size());
}

void TRegistry::RequireWritable(const char *what) const {
  if (!fOpen)
    throw ERegistryException(
        TKelTr::tr("Cannot %1: no registry key is open").arg(TKelTr::tr(what)));
  if (fReadOnly)
    throw ERegistryException(TKelTr::tr("Cannot %1: the key %2 is open for reading only")
                                 .arg(TKelTr::tr(what), fCurrentPath));
}

namespace {
// Runs change on the open key's node and writes the tree; raises when the key was
// deleted since it was opened.
template <typename Fn> bool ChangeOpenKey(TRegRootKey root, const QString &path, Fn change) {
  return ChangeHive([root, path, change](THive &hive) {
    TRegNode *node = FindNode(hive, root, path, false);
    if (!node)
      throw ERegistryException(TKelTr::tr("The registry key %1 no longer exists").arg(path));
    return change(*node);
  });
}

void PutValue(TRegRootKey root, const QString &path, TRegValue value) {
  ChangeOpenKey(root, path, [value](TRegNode &node) {
    node.PutValue(value);
    return true;
  });
}
} // namespace

void TRegistry::WriteString(const QString &Name, const QString &Value) {
  RequireWritable(QT_TRANSLATE_NOOP("KelQal", "write a value"));
  PutValue(fRootKey, fCurrentPath, TRegValue{Name, rdString, Value, {}});
}

void TRegistry::WriteBinaryData(const QString &Name, const QByteArray &Value) {
  RequireWritable(QT_TRANSLATE_NOOP("KelQal", "write a value"));
  PutValue(fRootKey, fCurrentPath, TRegValue{Name, rdBinary, {}, Value});
}

bool TRegistry::DeleteValue(const QString &Name) {
  RequireWritable(QT_TRANSLATE_NOOP("KelQal", "delete a value"));
  return ChangeOpenKey(fRootKey, fCurrentPath, [Name](TRegNode &node) {
    const qsizetype i = node.ValueIndex(Name);
    if (i < 0) return false;
    node.RemoveValue(i);
    return true;
  });
}

TRegistryIniFile::TRegistryIniFile(const QString &KeyPath) : fKeyPath(KeyPath) {
  TRegistry reg;
  if (!reg.OpenKey(u'\\' + KeyPath, true))
    throw ERegistryException(TKelTr::tr("Cannot open the registry key %1").arg(KeyPath));
}

TRegistryIniFile::~TRegistryIniFile() = default;

QString TRegistryIniFile::SectionPath(const QString &Section) const {
  return u'\\' + fKeyPath + u'\\' + Section;
}

// Unlike OpenKeyReadOnly, a damaged or unreadable file raises here: a settings
// store must not quietly read defaults over settings it could not see.
bool TRegistryIniFile::OpenSection(TRegistry &reg, const QString &Section) const {
  const QString path = SectionPath(Section);
  return reg.KeyExists(path) && reg.OpenKeyReadOnly(path);
}

bool TRegistryIniFile::ValueExists(const QString &Section, const QString &Ident) const {
  TRegistry reg;
  return OpenSection(reg, Section) && reg.ValueExists(Ident);
}

bool TRegistryIniFile::ReadValue(const QString &Section, const QString &Ident,
                                 QString &Value) const {
  // One walk down the tree, without a path put together: a load reads a hundred
  // values in a row.
  const TRegNode *node =
      WalkDown(FindNode(CurrentHive(), HKEY_CURRENT_USER, fKeyPath, false), Section, false);
  const TRegValue *value = node ? node->Value(Ident) : nullptr;
  if (!value) return false;
  if (value->Type != rdString) RaiseWrongType(Ident);
  Value = value->Text;
  return true;
}

QString TRegistryIniFile::ReadString(const QString &Section, const QString &Ident,
                                     const QString &Default) const {
  QString value;
  return ReadValue(Section, Ident, value) ? value : Default;
}

void TRegistryIniFile::WriteString(const QString &Section, const QString &Ident,
                                   const QString &Value) {
  TRegistry reg;
  reg.OpenKey(SectionPath(Section), true);
  reg.WriteString(Ident, Value);
}

void TRegistryIniFile::DeleteKey(const QString &Section, const QString &Ident) {
  TRegistry reg;
  if (reg.OpenKey(SectionPath(Section), false)) reg.DeleteValue(Ident);
}

QStringList TRegistryIniFile::ReadSection(const QString &Section) const {
  TRegistry reg;
  return OpenSection(reg, Section) ? reg.GetValueNames() : QStringList();
}

} // namespace kel
