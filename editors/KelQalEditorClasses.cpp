#include "editors/KelQalEditorClasses.h"

#include "editors/KelQalComboBox.h"
#include "editors/KelQalComplexEdit.h"
#include "editors/KelQalCountryComboBox.h"
#include "editors/KelQalCurrComboBox.h"
#include "editors/KelQalCurrEdit.h"
#include "editors/KelQalDateTimeComboBox.h"
#include "editors/KelQalDateTimeEdit.h"
#include "editors/KelQalDateTimeEditNames.h"
#include "editors/KelQalDateTimeEditPanel.h"
#include "editors/KelQalDateTimeSpinEdit.h"
#include "editors/KelQalEdit.h"
#include "editors/KelQalEdit2.h"
#include "editors/KelQalFractionEdit.h"
#include "editors/KelQalLine.h"
#include "editors/KelQalNumEdit.h"
#include "editors/KelQalSpinEdit.h"

#include <cstring>

namespace kel {

namespace {

template <typename Editor>
TKelEditorClass Entry(const char *Header, const char *ToolTip, const char *IconText,
                      TKelEditorKind Kind) {
  return {&Editor::staticMetaObject, Header, ToolTip, IconText, Kind,
          [](QWidget *Parent) -> QWidget * { return new Editor(Parent); }};
}

} // namespace

const QList<TKelEditorClass> &KelEditorClasses() {
  static const QList<TKelEditorClass> classes = {
      Entry<TKelQalEdit>("editors/KelQalEdit.h", "Text, trimmed and in proper case if asked",
                         "abc", ekText),
      Entry<TKelSuperEdit>("editors/KelQalEdit2.h", "Text with number formatting on request",
                           "Ab1", ekText),
      Entry<TKelPosEdit>("editors/KelQalNumEdit.h", "Whole numbers from 0", "123", ekText),
      Entry<TKelIntEdit>("editors/KelQalNumEdit.h", "Whole numbers", "-12", ekText),
      Entry<TKelPosFloatEdit>("editors/KelQalNumEdit.h", "Decimal numbers from 0", "1.5",
                              ekText),
      Entry<TKelFloatEdit>("editors/KelQalNumEdit.h", "Decimal numbers", "-1.5", ekText),
      Entry<TKelPercentEdit>("editors/KelQalNumEdit.h", "Percentages", "%", ekText),
      Entry<TKelSciFloatEdit>("editors/KelQalNumEdit.h", "Numbers in scientific notation",
                              "E+3", ekText),
      Entry<TKelIPEdit>("editors/KelQalNumEdit.h", "IPv4 addresses", "IP", ekText),
      Entry<TKelHexEdit>("editors/KelQalNumEdit.h", "Hexadecimal numbers", "0x", ekText),
      Entry<TKelCurrEdit>("editors/KelQalCurrEdit.h", "Money in hundredths", "$", ekText),
      Entry<TKelLongCurrEdit>("editors/KelQalCurrEdit.h", "Money in millionths", "$$", ekText),
      Entry<TKelCurrencyEdit>("editors/KelQalCurrEdit.h", "Money in ten-thousandths", "$4",
                              ekText),
      Entry<TKelYearEdit>("editors/KelQalDateTimeEdit.h", "Years", "yyyy", ekText),
      Entry<TKelDateEdit>("editors/KelQalDateTimeEdit.h", "Dates", "d/m/y", ekText),
      Entry<TKelTimeEdit>("editors/KelQalDateTimeEdit.h", "Times of day", "h:mm", ekText),
      Entry<TKelMonthEdit>("editors/KelQalDateTimeEditNames.h", "Months, by number or name",
                           "Mar", ekText),
      Entry<TKelDOWEdit>("editors/KelQalDateTimeEditNames.h",
                         "Days of the week, by number or name", "Tue", ekText),
      Entry<TKelFractEdit>("editors/KelQalFractionEdit.h", "Mixed fractions on one line",
                           "1 ½", ekText),
      Entry<TKelFractionEdit>("editors/KelQalFractionEdit.h",
                              "A fraction: numerator over denominator", "a/b", ekComposite),
      Entry<TKelComplexEdit>("editors/KelQalComplexEdit.h", "Complex numbers as a pair",
                             "(x,y)", ekComposite),
      Entry<TKelDateTimeEdit>("editors/KelQalDateTimeEditPanel.h", "A date and a time of day",
                              "d h:m", ekComposite),
      Entry<TKelIntSpinEdit>("editors/KelQalSpinEdit.h", "Whole numbers, stepped", "±1", ekSpin),
      Entry<TKelPosSpinEdit>("editors/KelQalSpinEdit.h", "Whole numbers from 0, stepped", "+1",
                             ekSpin),
      Entry<TKelFloatSpinEdit>("editors/KelQalSpinEdit.h", "Decimal numbers, stepped", "±.1",
                               ekSpin),
      Entry<TKelYearSpinEdit>("editors/KelQalDateTimeSpinEdit.h", "Years, stepped", "±y", ekSpin),
      Entry<TKelMonthSpinEdit>("editors/KelQalDateTimeSpinEdit.h", "Months, stepped", "±m",
                               ekSpin),
      Entry<TKelDOWSpinEdit>("editors/KelQalDateTimeSpinEdit.h", "Days of the week, stepped",
                             "±d", ekSpin),
      Entry<TKelEMUComboBox>("editors/KelQalCurrComboBox.h", "The twelve EMU currencies", "€",
                             ekList),
      Entry<TKelMonthComboBox>("editors/KelQalDateTimeComboBox.h", "The twelve months", "Jan",
                               ekList),
      Entry<TKelDOWComboBox>("editors/KelQalDateTimeComboBox.h", "The days of the week", "Mon",
                             ekList),
      Entry<TKelTZComboBox>("editors/KelQalDateTimeComboBox.h", "The system's time zones",
                            "UTC", ekList),
      Entry<TKelCountryComboBox>("editors/KelQalCountryComboBox.h",
                                 "Countries from the country list", "CH", ekList),
      Entry<TKelLookUpComboBox>("editors/KelQalComboBox.h", "A list of items of your own",
                                "≡", ekList),
      Entry<TKelHLine>("editors/KelQalLine.h", "A horizontal line", "—", ekLine),
  };
  return classes;
}

const TKelEditorClass *KelEditorClassNamed(const char *ClassName) {
  for (const TKelEditorClass &c : KelEditorClasses())
    if (std::strcmp(c.Meta->className(), ClassName) == 0) return &c;
  return nullptr;
}

} // namespace kel
