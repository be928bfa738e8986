// A window with the suite's editors, built against the installed package: a float
// edit, a date edit and one of every editor class.
// It exits 0 when the editors read and show their values and the data files are
// found from the program's place in the install tree. With --loaded it also names
// the shared objects it runs with and the data file it found, so that the package
// test can see which tree each came from.

#include "editors/KelQalCurrEdit.h"
#include "editors/KelQalDateTimeEdit.h"
#include "editors/KelQalEditorClasses.h"
#include "editors/KelQalNumEdit.h"
#include "platform/KelDateLib.h"
#include "platform/KelInstall.h"

#include <QApplication>
#include <QFormLayout>
#include <cstdio>
#include <link.h>

static int PrintLoadedObject(dl_phdr_info *info, size_t, void *) {
  if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
    std::printf("loaded: %s\n", info->dlpi_name);
  return 0;
}

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QWidget window;
  auto *form = new QFormLayout(&window);
  auto *floatEdit = new kel::TKelFloatEdit(&window);
  auto *amountEdit = new kel::TKelCurrEdit(&window);
  auto *dateEdit = new kel::TKelDateEdit(&window);
  form->addRow(QStringLiteral("Float"), floatEdit);
  form->addRow(QStringLiteral("Amount"), amountEdit);
  form->addRow(QStringLiteral("Date"), dateEdit);
  floatEdit->SetDecimalPlaces(2);
  floatEdit->SetText(QStringLiteral("-12.5"));
  amountEdit->SetText(QStringLiteral("3.25"));
  const kel::TDateTime date = kel::EncodeDate(2026, 12, 13);
  dateEdit->SetDate(date);
  // And one of every editor class the package has.
  int made = 0;
  for (const kel::TKelEditorClass &editor : kel::KelEditorClasses()) {
    form->addRow(QString::fromLatin1(editor.Meta->className()), editor.Create(&window));
    ++made;
  }
  window.show();
  QApplication::processEvents();

  int failures = 0;
  const auto expect = [&failures](bool ok, const char *what) {
    if (ok) return;
    std::fprintf(stderr, "kel_consumer: %s\n", what);
    ++failures;
  };
  expect(floatEdit->AsFloat() == -12.5L, "the float edit holds the value of its text");
  expect(floatEdit->text() == QStringLiteral("-12.50"), "the float edit shows two decimals");
  expect(amountEdit->AsKelCurrency() == 325, "the amount edit holds hundredths");
  expect(dateEdit->Date() == date && !dateEdit->text().isEmpty(),
         "the date edit holds and shows its date");
  expect(floatEdit->isVisible() && dateEdit->isVisible(), "the window shows the editors");
  expect(made > 0 && form->rowCount() == made + 3, "every editor class of the package is made");
  const QString countries = kel::InstalledDataFile(QStringLiteral("kelcountry.xml"));
  expect(!countries.isEmpty(), "the country list is installed where the program finds it");
  if (QApplication::arguments().contains(QStringLiteral("--loaded"))) {
    dl_iterate_phdr(PrintLoadedObject, nullptr);
    std::printf("data: %s\n", qPrintable(countries));
  }
  return failures == 0 ? 0 : 1;
}
