// Arbitrary bytes as the registry stand-in's file, read, written into and read
// back, all in memory (SetRegistryBytes, RegistryBytes: no file per input).
// Whatever the file holds, nothing crashes. A file that does not read as a
// registry refuses the write and stays byte for byte as it was. Any other keeps
// every value it held, and the written values read back.
#include "fuzz/FuzzSupport.h"
#include "platform/KelRegistry.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <cstdint>

using namespace kel;

namespace {

struct TData {
  TRegDataType Type;
  QByteArray Bytes;
  bool operator==(const TData &) const = default;
};
using TTree = QMap<QString, TData>; // "path\nname" -> data

// Every value reachable through the accessor, up to a bound: keys whose names
// differ only in case make each other's subtrees reachable twice.
bool Collect(TRegRootKey root, const QString &path, TTree &tree) {
  TRegistry reg;
  reg.SetRootKey(root);
  if (!reg.OpenKeyReadOnly(path.isEmpty() ? QStringLiteral("\\") : path)) return true;
  for (const QString &name : reg.GetValueNames()) {
    const TRegDataType type = reg.GetDataType(name);
    tree.insert(QString::number(root) + path + u'\n' + name,
                {type, type == rdBinary ? reg.ReadBinary(name) : reg.ReadString(name).toUtf8()});
  }
  if (tree.size() > 5000) return false;
  for (const QString &key : reg.GetKeyNames())
    if (!Collect(root, path + u'\\' + key, tree)) return false;
  return true;
}

bool CollectAll(TTree &tree) {
  return Collect(HKEY_CURRENT_USER, {}, tree) && Collect(HKEY_LOCAL_MACHINE, {}, tree);
}

const QString WrittenKey = QStringLiteral("\\Software\\Fuzz\\Section");

bool IsWritten(const QString &entry) {
  const QString prefix = QString::number(HKEY_CURRENT_USER) + WrittenKey + u'\n';
  return entry.startsWith(prefix, Qt::CaseInsensitive) &&
         (entry.mid(prefix.size()).compare(QStringLiteral("Text"), Qt::CaseInsensitive) == 0 ||
          entry.mid(prefix.size()).compare(QStringLiteral("Bytes"), Qt::CaseInsensitive) == 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray original(reinterpret_cast<const char *>(data), qsizetype(size));
  // The input as hex, made only for a failure's message.
  const auto input = [&original] { return QString::fromLatin1(original.toHex()); };
  SetRegistryBytes(original);

  TTree before;
  bool readable = true, complete = true;
  try {
    complete = CollectAll(before);
    TRegistry probe;
    probe.KeyExists(QStringLiteral("\\Software")); // raises for a damaged file
  } catch (const ERegistryException &) {
    readable = false;
  }

  // Half the inputs write inside an update, the way a settings save does.
  const bool update = size % 2;
  try {
    if (update) BeginRegistryUpdate();
    TRegistryIniFile ini(QStringLiteral("Software\\Fuzz"));
    ini.WriteString(QStringLiteral("Section"), QStringLiteral("Text"), QStringLiteral("written"));
    TRegistry reg;
    reg.OpenKey(WrittenKey, false);
    reg.WriteBinaryData(QStringLiteral("Bytes"), QByteArray("\0\xff", 2));
    if (update) EndRegistryUpdate();
  } catch (const ERegistryException &) {
    if (update) CancelRegistryUpdate();
    KEL_FUZZ_EXPECT(!readable, input());
    KEL_FUZZ_EXPECT(RegistryBytes() == original, input());
    return 0;
  }
  KEL_FUZZ_EXPECT(readable, input());

  TRegistry reg;
  KEL_FUZZ_EXPECT(reg.OpenKeyReadOnly(WrittenKey), input());
  KEL_FUZZ_EXPECT(reg.ReadString(QStringLiteral("Text")) == QStringLiteral("written"), input());
  KEL_FUZZ_EXPECT(reg.ReadBinary(QStringLiteral("Bytes")) == QByteArray("\0\xff", 2), input());
  if (!complete) return 0;
  TTree after;
  KEL_FUZZ_EXPECT(CollectAll(after), input());
  for (auto it = before.cbegin(); it != before.cend(); ++it)
    if (!IsWritten(it.key()))
      KEL_FUZZ_EXPECT(after.value(it.key(), {rdUnknown, {}}) == it.value(), input());
  return 0;
}
