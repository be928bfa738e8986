// The EMU list: choosing by number, code and name, its rate, the three ways of
// showing the currencies, and choices made with the keys.

#include "editors/KelQalCurrComboBox.h"

#include "tests/editors/EditFormFixture.h"
#include "tests/support/KelTestSupport.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::EditForm;

TEST(TKelEMUComboBox, chooses_by_code_name_and_number) {
  EditForm<TKelEMUComboBox> f;
  TKelEMUComboBox &c = *f.Editor;
  EXPECT_EQ(c.EMU(), 0);
  EXPECT_EQ(c.Text(), QString());
  EXPECT_EQ(c.EMURate(), 0);
  ASSERT_EQ(c.count(), 12);
  EXPECT_EQ(c.itemText(0), QStringLiteral("ATS"));

  c.SetEMUShort(QStringLiteral("nlg"));
  EXPECT_EQ(c.EMU(), 9);
  EXPECT_EQ(c.ItemIndex(), 8);
  EXPECT_EQ(c.Text(), QStringLiteral("NLG"));
  EXPECT_EQ(c.EMURate(), 2.20371L);
  EXPECT_EQ(c.EMULong(), QStringLiteral("Netherlands, Guilder"));

  c.SetEMULong(QStringLiteral("Spain"));
  EXPECT_EQ(c.EMU(), 11);
  EXPECT_EQ(c.EMUShort(), QStringLiteral("ESP"));

  // Beyond the table nothing changes; an unknown code chooses none.
  c.SetEMU(13);
  EXPECT_EQ(c.EMU(), 11);
  EXPECT_EQ(c.Text(), QStringLiteral("ESP"));
  c.SetEMUShort(QStringLiteral("EUR"));
  EXPECT_EQ(c.EMU(), 0);
  EXPECT_EQ(c.ItemIndex(), -1);
  EXPECT_EQ(c.Text(), QString());
  EXPECT_EQ(c.EMUShort(), QString());
}

TEST(TKelEMUComboBox, EMUFormat_shows_numbers_codes_or_names_and_keeps_the_choice) {
  struct Case {
    TKelEMUFormatType Format;
    const char *First;
    const char *Shown;
  };
  const Case cases[] = {
      {eefNumeric, "1", "5"},
      {eefLongEMU, "Austria, Schilling", "German, Mark (Deutsche Mark)"},
      {eefShortEMU, "ATS", "DEM"},
  };
  // Set before the list is loaded, and after.
  for (bool loadedFirst : {false, true}) {
    for (const Case &c : cases) {
      TKelEMUComboBox list;
      if (loadedFirst) list.EnsureItemsLoaded();
      list.SetEMU(5);
      list.SetEMUFormat(c.Format);
      list.EnsureItemsLoaded();
      EXPECT_EQ(list.itemText(0), QString::fromUtf8(c.First)) << c.First;
      EXPECT_EQ(list.Text(), QString::fromUtf8(c.Shown)) << c.First;
      EXPECT_EQ(list.EMU(), 5);
    }
  }
}

TEST(TKelEMUComboBox, a_choice_made_with_the_keys_is_the_currency) {
  EditForm<TKelEMUComboBox> f;
  TKelEMUComboBox &c = *f.Editor;
  int changes = 0;
  c.SetOnChange([&](QObject *) { ++changes; });
  c.SetEMU(1);
  f.Enter();
  f.Key(Qt::Key_Down);
  f.Key(Qt::Key_Down);
  EXPECT_EQ(c.EMU(), 3);
  EXPECT_EQ(c.Text(), QStringLiteral("FIM"));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(c.EMURate(), 5.94573L);
  // Typing a code chooses it as well.
  c.lineEdit()->selectAll();
  f.Type("IEP");
  EXPECT_EQ(c.EMU(), 6);
}

} // namespace
} // namespace kel
