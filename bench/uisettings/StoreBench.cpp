// SaveToStore and LoadFromStore of all 97 settings of a UI controller, for each
// kind of settings store, beside QSettings (INI format) writing the same keys and
// values with one sync and reading them back, in the same folder.
//
// A save is judged on wall time: most of it is the wait for the disk to take the
// file (QSettings syncs it as the store does), which CPU time would not see. Each
// save changes one value, so that each really writes. A load is judged on CPU
// time: the file is in the page cache, the work is the program's own. Each load
// starts from a new store, as a program's start would, and a new QSettings.
//
// Loads come in two states of the file. Fresh: a save wrote it a moment ago, and
// every load reads it again and compares the bytes, because the file's stamp alone
// may not show a second write of the same size within a tick of the clock. Settled:
// written well before (as a program's start finds it), a stat of the file tells
// that the parse at hand is still the file's. The settled files, and a registry
// stand-in of their own, live in a second home that no save touches.

#include "bench/support/KelBench.h"
#include "platform/KelFiles.h"
#include "uisettings/KelQalStoreCtrl.h"
#include "uisettings/KelQalUICtrl.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace kel;

namespace {

// HOME, and with it the registry stand-in's file, for the length of a scope.
class THome {
public:
  explicit THome(const QString &path) : fOld(qgetenv("HOME")) {
    qputenv("HOME", path.toLocal8Bit());
  }
  ~THome() { qputenv("HOME", fOld); }

private:
  QByteArray fOld;
};

struct TFixture {
  QTemporaryDir Dir{QDir::currentPath() + QStringLiteral("/kel-bench-XXXXXX")};
  QString SettledHome = Dir.path() + QStringLiteral("/settled");
  // Key and value of every setting, as a full save writes them.
  std::vector<std::pair<QString, QVariant>> Settings;

  TFixture() {
    // The registry stand-in's file goes beside the INI files: one file system.
    qputenv("HOME", Dir.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    auto store = MakeStore(eriIniFile);
    TKelUICtrl c;
    c.SetStoreCtrl(store.get());
    c.SaveToStore();
    QFile file(IniFile(eriIniFile));
    file.open(QIODevice::ReadOnly);
    for (const QByteArray &line : file.readAll().split('\n')) {
      const qsizetype eq = line.indexOf('=');
      if (eq < 0) continue;
      const QString key = QString::fromUtf8(line.left(eq));
      bool number = false;
      const int value = line.mid(eq + 1).toInt(&number);
      Settings.emplace_back(key, number ? QVariant(value)
                                        : QVariant(QString::fromUtf8(line.mid(eq + 1))));
    }
    QDir().mkpath(SettledHome);
    {
      THome settled(SettledHome);
      for (TKelRegIniType kind : {eriIniFile, eriBufferedIniFile, eriRegistry}) {
        auto store = MakeStore(kind, true);
        TKelUICtrl saved;
        saved.SetStoreCtrl(store.get());
        saved.SaveToStore();
      }
    }
    std::this_thread::sleep_for(std::chrono::nanoseconds(FileSettleTimeNs + 500'000'000));
  }
  QString IniFile(TKelRegIniType kind, bool settled = false) const {
    return (settled ? SettledHome : Dir.path()) + (kind == eriBufferedIniFile
                                                       ? QStringLiteral("/buffered.ini")
                                                       : QStringLiteral("/plain.ini"));
  }
  std::unique_ptr<TKelStoreCtrl> MakeStore(TKelRegIniType kind, bool settled = false) const {
    auto store = std::make_unique<TKelStoreCtrl>();
    store->SetRegIniType(kind);
    store->SetIniFile(IniFile(kind, settled));
    return store;
  }
};

TFixture &Fixture() {
  static int argc = 1;
  static char name[] = "uisettings_bench";
  static char *argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static TFixture fixture;
  return fixture;
}

const QString QSettingsFile() { return Fixture().Dir.path() + QStringLiteral("/qsettings.ini"); }

// The null text alternates, so that every save has something to write.
QString NullText(int64_t n) { return n % 2 ? QStringLiteral("<empty>") : QStringLiteral("<null>"); }

void BM_SaveToStore(benchmark::State &state, TKelRegIniType kind) {
  auto store = Fixture().MakeStore(kind);
  TKelUICtrl c;
  c.SetStoreCtrl(store.get());
  int64_t n = 0;
  for (auto _ : state) {
    c.SetNullStr(NullText(++n));
    c.SaveToStore();
    // The buffered kind reaches the disk only here.
    store->UpdateFile();
  }
}
BENCHMARK_CAPTURE(BM_SaveToStore, IniFile, eriIniFile)->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveToStore, BufferedIniFile, eriBufferedIniFile)->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveToStore, Registry, eriRegistry)->UseRealTime();

void BM_QSettingsSave(benchmark::State &state) {
  const auto &settings = Fixture().Settings;
  int64_t n = 0;
  for (auto _ : state) {
    QSettings s(QSettingsFile(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Defaults"));
    const QString nullText = NullText(++n);
    for (const auto &[key, value] : settings)
      s.setValue(key, value.typeId() == QMetaType::QString ? QVariant(nullText) : value);
    s.endGroup();
    s.sync();
  }
}
BENCHMARK(BM_QSettingsSave)->UseRealTime();

void LoadFromStore(benchmark::State &state, TKelRegIniType kind, bool settled) {
  TKelUICtrl c;
  for (auto _ : state) {
    TKelStoreCtrl store;
    store.SetRegIniType(kind);
    store.SetIniFile(Fixture().IniFile(kind, settled));
    c.SetStoreCtrl(&store);
    c.LoadFromStore();
  }
}

void BM_LoadFromStoreFresh(benchmark::State &state, TKelRegIniType kind) {
  {
    // Every repetition writes the file anew: its loads find it fresh.
    auto store = Fixture().MakeStore(kind);
    TKelUICtrl saved;
    saved.SetStoreCtrl(store.get());
    saved.SetNullStr(NullText(0));
    saved.SaveToStore();
    saved.SetNullStr(NullText(1));
    saved.SaveToStore();
  }
  LoadFromStore(state, kind, false);
}
BENCHMARK_CAPTURE(BM_LoadFromStoreFresh, IniFile, eriIniFile);
BENCHMARK_CAPTURE(BM_LoadFromStoreFresh, BufferedIniFile, eriBufferedIniFile);
BENCHMARK_CAPTURE(BM_LoadFromStoreFresh, Registry, eriRegistry);

void BM_LoadFromStoreSettled(benchmark::State &state, TKelRegIniType kind) {
  THome home(Fixture().SettledHome);
  LoadFromStore(state, kind, true);
}
BENCHMARK_CAPTURE(BM_LoadFromStoreSettled, IniFile, eriIniFile);
BENCHMARK_CAPTURE(BM_LoadFromStoreSettled, BufferedIniFile, eriBufferedIniFile);
BENCHMARK_CAPTURE(BM_LoadFromStoreSettled, Registry, eriRegistry);

void BM_QSettingsLoad(benchmark::State &state) {
  const auto &settings = Fixture().Settings;
  {
    QSettings s(QSettingsFile(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Defaults"));
    for (const auto &[key, value] : settings)
      s.setValue(key, value);
  }
  for (auto _ : state) {
    QSettings s(QSettingsFile(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Defaults"));
    for (const auto &[key, value] : settings) {
      if (value.typeId() == QMetaType::QString)
        benchmark::DoNotOptimize(s.value(key, value).toString());
      else
        benchmark::DoNotOptimize(s.value(key, value).toInt());
    }
  }
}
BENCHMARK(BM_QSettingsLoad);

} // namespace

KEL_BENCH_RATIO("SaveToStore IniFile / QSettings save", "BM_SaveToStore/IniFile/real_time",
                "BM_QSettingsSave/real_time");
KEL_BENCH_RATIO("SaveToStore BufferedIniFile with UpdateFile / QSettings save",
                "BM_SaveToStore/BufferedIniFile/real_time", "BM_QSettingsSave/real_time");
KEL_BENCH_RATIO("SaveToStore Registry / QSettings save", "BM_SaveToStore/Registry/real_time",
                "BM_QSettingsSave/real_time");
KEL_BENCH_RATIO("LoadFromStore IniFile, fresh / QSettings load", "BM_LoadFromStoreFresh/IniFile",
                "BM_QSettingsLoad");
KEL_BENCH_RATIO("LoadFromStore BufferedIniFile, fresh / QSettings load",
                "BM_LoadFromStoreFresh/BufferedIniFile", "BM_QSettingsLoad");
KEL_BENCH_RATIO("LoadFromStore Registry, fresh / QSettings load", "BM_LoadFromStoreFresh/Registry",
                "BM_QSettingsLoad");
KEL_BENCH_RATIO("LoadFromStore IniFile, settled / QSettings load",
                "BM_LoadFromStoreSettled/IniFile", "BM_QSettingsLoad");
KEL_BENCH_RATIO("LoadFromStore BufferedIniFile, settled / QSettings load",
                "BM_LoadFromStoreSettled/BufferedIniFile", "BM_QSettingsLoad");
KEL_BENCH_RATIO("LoadFromStore Registry, settled / QSettings load",
                "BM_LoadFromStoreSettled/Registry", "BM_QSettingsLoad");
