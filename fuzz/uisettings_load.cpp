// Loads arbitrary INI text into a UI controller. Whatever the file holds, the load
// must leave every setting in its range and the store as it found it, and what the
// controller then holds must survive a save and a second load unchanged.
#include "fuzz/FuzzSupport.h"
#include "platform/KelExceptions.h"
#include "uisettings/KelQalStoreCtrl.h"
#include "uisettings/KelQalUICtrl.h"

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace kel;

namespace {

[[noreturn]] void Fail(const char *what) {
  std::fprintf(stderr, "uisettings_load: %s\n", what);
  std::abort();
}

void CheckRanges(const TKelUICtrl &c) {
  const TKelCompleteColorSet &s = *c.ColorSet();
  if (s.BorderSize() < 1 || s.BorderSize() > 2) Fail("Border Size out of range");
  if (s.BoxFrameSize() < 1 || s.BoxFrameSize() > 2) Fail("Box Frame Size out of range");
  if (s.ItemStyle() > elsSunken || s.HeadingStyle() > elsSunken) Fail("label style out of range");
  if (s.GroupFrameStyle() > egfsRound) Fail("Frame Style out of range");
  const TFontStyles all = fsBold | fsItalic | fsUnderline | fsStrikeOut;
  for (TFontStyles style :
       {s.RWFontStyle(), s.ROFontStyle(), s.FocusFontStyle(), s.HotFontStyle(),
        s.RWSpecialFontStyle(), s.ROSpecialFontStyle(), s.FocusSpecialFontStyle(),
        s.HotSpecialFontStyle(), s.NumPosFontStyle(), s.NumNegFontStyle(), s.ItemRWFontStyle(),
        s.ItemROFontStyle(), s.ItemFocusFontStyle(), s.ItemHotFontStyle(), s.HeadingFontStyle(),
        s.HeadingFocusFontStyle(), s.HeadingHotFontStyle()})
    if (style & ~all) Fail("font style with unknown bits");
}

// 64 bits of what a save of c writes (FNV-1a over its numbers and its null text).
uint64_t Fingerprint(const TKelUICtrl &c) {
  uint64_t h = 14695981039346656037u;
  const auto add = [&h](uint32_t v) { h = (h ^ v) * 1099511628211u; };
  for (int32_t n : c.StoredNumbers())
    add(uint32_t(n));
  for (QChar ch : c.NullStr())
    add(ch.unicode());
  return h;
}

// Whether the fingerprint is new; remembered in a table of fixed size, so that an
// input that finds its settings there allocates nothing that outlives it (which
// would set off libFuzzer's leak check on every input).
bool FirstSeen(uint64_t key) {
  constexpr size_t size = size_t(1) << 20;
  static std::vector<uint64_t> table(size);
  static size_t used = 0;
  if (key == 0) key = 1; // 0 marks an empty slot
  if (used > size / 2) {
    std::fill(table.begin(), table.end(), 0);
    used = 0;
  }
  for (size_t i = key & (size - 1);; i = (i + 1) & (size - 1)) {
    if (table[i] == key) return false;
    if (table[i] == 0) {
      table[i] = key;
      ++used;
      return true;
    }
  }
}

// Saves c through a store of INI text in memory and returns the text's bytes.
QByteArray SavedText(TKelUICtrl &c) {
  TKelStoreCtrl store;
  store.SetIniBytes({});
  c.SetStoreCtrl(&store);
  c.SaveToStore();
  c.SetStoreCtrl(nullptr);
  return store.IniBytes();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // The INI text goes to the store's in-memory entry: no file per input.
  const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

  TKelUICtrl loaded;
  {
    TKelStoreCtrl store;
    store.SetIniBytes(input);
    store.SetIniSection(QStringLiteral("Outer"));
    loaded.SetStoreCtrl(&store);
    try {
      loaded.LoadFromStore();
    } catch (const Exception &) {
      // A file the accessor refuses is an error the caller sees; the checks below
      // still hold.
    }
    if (store.IniSection() != QStringLiteral("Outer") || store.Opened())
      Fail("store not restored after the load");
  }
  if (loaded.StoreCtrl()) Fail("controller kept a destroyed store");
  CheckRanges(loaded);

  // A save and a second load of settings already taken through them would find
  // nothing new: most inputs load settings an earlier one loaded.
  if (!FirstSeen(Fingerprint(loaded))) return 0;

  const QByteArray first = SavedText(loaded);
  TKelUICtrl reloaded;
  {
    TKelStoreCtrl store;
    store.SetIniBytes(first);
    reloaded.SetStoreCtrl(&store);
    reloaded.LoadFromStore();
  }
  // A save writes the numbers and the null text and nothing else (Fingerprint): the
  // second load must hold exactly what the first did, compared in place of saving
  // it again.
  if (reloaded.StoredNumbers() != loaded.StoredNumbers() || reloaded.NullStr() != loaded.NullStr())
    Fail("settings changed on their way through a save and a load");
  return 0;
}
