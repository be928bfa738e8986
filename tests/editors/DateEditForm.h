#pragma once
// A calendar editor in a shown, active window, made under English day-first
// settings ("dd/mm/yyyy", "hh:nn") on 15 June 2011 at 09:30, all restored when the
// form goes.

#include "platform/KelDateLib.h"
#include "tests/editors/NumEditForm.h"

namespace kel::test {

inline TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }
inline TDateTime T(int h, int n, int s = 0, int ms = 0) { return EncodeTime(h, n, s, ms); }

struct FixedToday {
  TFixedNowGuard Clock{D(2011, 6, 15) + T(9, 30)};
};

// The clock stops first: an editor takes today's date when it is made.
template <typename Edit> struct DateForm : FixedToday, NumForm<Edit> {
  // Replaces the text by typing, as a user does after entering the field; an
  // empty text deletes it.
  void Retype(const char *text) {
    this->Enter();
    this->E.selectAll();
    if (*text)
      this->Type(text);
    else
      this->Key(Qt::Key_Backspace);
  }
};

} // namespace kel::test
