// Arbitrary bytes as an INI file, read, written into and read back, all in memory
// (the accessor's SetBytes and GetBytes; the file itself is the unit tests' part).
// Whatever the file holds, nothing crashes. A file that is not INI text refuses
// the writes and holds nothing to write. Any other file loses no line but the ones
// whose value a write replaced, every value it held reads back as before, and the
// written values read back as written.
#include "fuzz/FuzzSupport.h"
#include "platform/KelIniFile.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

using namespace kel;

namespace {

using TValues = QMap<std::pair<QString, QString>, QString>;

// Every value of the file; LastKey becomes the first key of its last section (empty
// when there is none), listed on the way.
TValues AllValues(TCustomIniFile &ini, QString *LastKey = nullptr) {
  TValues values;
  const QStringList sections = ini.ReadSections();
  for (qsizetype i = 0; i < sections.size(); ++i) {
    const QStringList keys = ini.ReadSection(sections[i]);
    for (const QString &key : keys)
      values.insert({sections[i], key}, ini.ReadString(sections[i], key, {}));
    if (LastKey && i == sections.size() - 1 && !keys.isEmpty()) *LastKey = keys.front();
  }
  return values;
}

// The lines of text, as views into it: text must outlive them. The next CR and
// the next LF are each searched for again only once passed.
QList<QStringView> Lines(const QString &text) {
  QList<QStringView> lines;
  const QStringView view(text);
  const auto nextOf = [view](char16_t c, qsizetype from) {
    const qsizetype at = view.indexOf(c, from);
    return at < 0 ? view.size() : at;
  };
  qsizetype cr = -1, lf = -1;
  for (qsizetype start = 0; start < view.size();) {
    if (cr < start) cr = nextOf(u'\r', start);
    if (lf < start) lf = nextOf(u'\n', start);
    const qsizetype end = std::min(cr, lf);
    lines << view.sliced(start, end - start);
    start = end + (end == cr && end + 1 == lf ? 2 : 1);
  }
  return lines;
}

// The fewest lines to remove from a and add to b to turn one into the other, or
// -1 when that takes more than MaxD (Myers' greedy search).
int EditDistance(const QList<QStringView> &a, const QList<QStringView> &b, int MaxD) {
  const qsizetype n = a.size(), m = b.size();
  std::vector<qsizetype> v(2 * size_t(MaxD) + 3, 0);
  const int off = MaxD + 1;
  for (int d = 0; d <= MaxD; ++d) {
    for (int k = -d; k <= d; k += 2) {
      qsizetype x = (k == -d || (k != d && v[off + k - 1] < v[off + k + 1])) ? v[off + k + 1]
                                                                              : v[off + k - 1] + 1;
      qsizetype y = x - k;
      while (x < n && y < m && a[x] == b[y])
        ++x, ++y;
      v[off + k] = x;
      if (x >= n && y >= m) return d;
    }
  }
  return -1;
}

// An accessor holding bytes as if its file held them: the INI reader's in-memory
// entry, so that no input costs a file.
std::unique_ptr<TMemIniFile> FromBytes(const QByteArray &bytes) {
  auto ini = std::make_unique<TMemIniFile>(QString());
  ini->SetBytes(bytes);
  return ini;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray original(reinterpret_cast<const char *>(data), qsizetype(size));
  // Each version of the text is parsed once: what it held is taken before writing.
  const auto ini = FromBytes(original);
  QString lastKey;
  const TValues values = AllValues(*ini, &lastKey);
  const QStringList sections = ini->ReadSections();
  const QString oldText = ini->GetText();
  const QList<QStringView> oldLines = Lines(oldText);

  // A fixed key, new or not, and the first key of the file's last section (the
  // line a hand-edited file most likely holds).
  const QString value = QStringLiteral(" a \"quoted\" = value ");
  TValues written;
  int replaced = 0;
  try {
    replaced += ini->ValueExists(QStringLiteral("Fuzz"), QStringLiteral("Written"));
    ini->WriteString(QStringLiteral("Fuzz"), QStringLiteral("Written"), value);
    written.insert({QStringLiteral("Fuzz"), QStringLiteral("Written")}, value);
  } catch (const EIniFileException &) {
    KEL_FUZZ_EXPECT(values.isEmpty(), QString::fromLatin1(original.toHex()));
    KEL_FUZZ_EXPECT(AllValues(*ini).isEmpty() && ini->GetBytes().isEmpty(),
                    QString::fromLatin1(original.toHex()));
    return 0;
  }
  if (!lastKey.isEmpty()) {
    const QString section = sections.back(), key = lastKey;
    const bool sameKey = section.compare(QStringLiteral("Fuzz"), Qt::CaseInsensitive) == 0 &&
                         key.compare(QStringLiteral("Written"), Qt::CaseInsensitive) == 0;
    if (!sameKey) try {
      ini->WriteString(section, key, QStringLiteral("second"));
      written.insert({section, key}, QStringLiteral("second"));
      ++replaced;
    } catch (const EIniFileException &) {
      // A name the file holds but a write may not give (the section without a
      // name before the first header).
    }
  }
  const QByteArray saved = ini->GetBytes();
  const auto afterIni = FromBytes(saved);
  TMemIniFile &after = *afterIni;
  // The input as hex, made only for a failure's message.
  const auto input = [&original] { return QString::fromLatin1(original.toHex()); };
  for (auto it = written.cbegin(); it != written.cend(); ++it)
    KEL_FUZZ_EXPECT(after.ReadString(it.key().first, it.key().second, QStringLiteral("<none>")) ==
                        it.value(),
                    input());
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    bool overwritten = false;
    for (auto w = written.cbegin(); w != written.cend(); ++w)
      overwritten |= w.key().first.compare(it.key().first, Qt::CaseInsensitive) == 0 &&
                     w.key().second.compare(it.key().second, Qt::CaseInsensitive) == 0;
    if (!overwritten)
      KEL_FUZZ_EXPECT(after.ReadString(it.key().first, it.key().second, QStringLiteral("<none>")) ==
                          it.value(),
                      input());
  }
  // Lines compared as text: a single-byte file may turn into UTF-8 with the same text.
  const QString newText = after.GetText();
  const QList<QStringView> newLines = Lines(newText);
  const int distance = EditDistance(oldLines, newLines, 16);
  KEL_FUZZ_EXPECT(distance >= 0, input());
  const qsizetype removed = (distance - (newLines.size() - oldLines.size())) / 2;
  KEL_FUZZ_EXPECT(removed <= replaced, input());

  // Writing what the file holds changes nothing.
  for (auto it = written.cbegin(); it != written.cend(); ++it)
    after.WriteString(it.key().first, it.key().second, it.value());
  KEL_FUZZ_EXPECT(after.GetBytes() == saved, input());
  return 0;
}
