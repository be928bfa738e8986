#include "platform/KelIniFile.h"
#include "platform/KelTr.h"
#include "platform/KelTranslations.h"
#include "tests/support/KelTestSupport.h"

using namespace kel;

namespace {

// The message an INI file raises for a key it cannot hold, in whatever language is
// installed.
QString BadKeyMessage() {
  TMemIniFile ini{QString()};
  try {
    ini.WriteString(QStringLiteral("Section"), QStringLiteral("a=b"), QStringLiteral("x"));
  } catch (const EIniFileException &e) {
    return e.Message();
  }
  return {};
}

class TranslationsTest : public ::testing::Test {
protected:
  ~TranslationsTest() override { InstallKelTranslations(QLocale(QLocale::English)); }
};

} // namespace

TEST_F(TranslationsTest, a_language_with_a_translation_turns_the_messages_and_english_back) {
  const QString english = QStringLiteral("An INI file cannot hold the key name \"a=b\"");
  ASSERT_EQ(BadKeyMessage(), english);

  struct {
    QLocale Locale;
    bool Found;
    const char *Expected;
  } const cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), true,
       "Eine INI-Datei kann den Schl\u00fcsselnamen \u201ea=b\u201c nicht aufnehmen"},
      // A country of its own without a file of its own reads its language's.
      {QLocale(QLocale::German, QLocale::Austria), true,
       "Eine INI-Datei kann den Schl\u00fcsselnamen \u201ea=b\u201c nicht aufnehmen"},
      {QLocale(QLocale::French, QLocale::France), true,
       "Un fichier INI ne peut pas contenir le nom de cl\u00e9 \u00ab\u00a0a=b\u00a0\u00bb"},
      // Without a translation the English text stays, exactly.
      {QLocale(QLocale::Japanese), false,
       "An INI file cannot hold the key name \"a=b\""},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), true,
       "An INI file cannot hold the key name \"a=b\""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Locale.name().toStdString());
    EXPECT_EQ(InstallKelTranslations(c.Locale), c.Found);
    EXPECT_EQ(BadKeyMessage(), QString::fromUtf8(c.Expected));
  }
}
