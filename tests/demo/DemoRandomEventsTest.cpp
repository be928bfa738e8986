// The demo window under thousands of plausible events in a random order (fixed
// seed): clicks on rows and panel captions, typed digits, letters and separators,
// the keys that end, undo and move an edit, the wheel, Ctrl+N, the panel keys and
// F2. After every event every row holds a text its editor accepts; every message
// box is recorded (so none blocks) and counted.
//
// KEL_RANDOM_EVENTS sets the number of events (3,000 by default), KEL_RANDOM_SEED
// the seed, for a longer run or another order.

#include "tests/demo/DemoRowsFixture.h"

#include "calendar/KelQalDateTime.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelDateLib.h"
#include "platform/KelFormatSettings.h"
#include "platform/ui/KelMessages.h"
#include "values/KelQalFractions.h"

#include <QHash>
#include <QKeySequence>
#include <QRandomGenerator>
#include <cstdio>
#include <functional>

namespace kel {
namespace {

using TRowCheck = std::function<bool(const QString &)>;

TRowCheck WholeNumberWithin(int64_t Min, int64_t Max) {
  return [Min, Max](const QString &Text) {
    return Text.trimmed().isEmpty() || TextToInt64Within(Text, Min, Max).has_value();
  };
}

// Reads Text with Read while the errors switch is on: the text is accepted when
// nothing is raised.
template <typename Read> TRowCheck RaisesNothing(bool &Switch, Read read) {
  return [&Switch, read](const QString &Text) {
    TValueGuard errors(Switch, true);
    try {
      read(Text);
      return true;
    } catch (const Exception &) {
      return false;
    }
  };
}

// What each row's editor accepts as its text: numbers within their types, real
// dates and times, addresses of four parts within 0..255, no zero denominator.
// Rows whose editors take any text (plain text, lists) are not listed.
QHash<QString, TRowCheck> RowChecks() {
  QHash<QString, TRowCheck> checks;
  checks.insert(QStringLiteral("Int Edit"), WholeNumberWithin(INT32_MIN, INT32_MAX));
  checks.insert(QStringLiteral("Int Spin"), WholeNumberWithin(INT32_MIN, INT32_MAX));
  checks.insert(QStringLiteral("Pos Edit"), WholeNumberWithin(0, UINT32_MAX));
  checks.insert(QStringLiteral("Pos Spin"), WholeNumberWithin(0, UINT32_MAX));
  checks.insert(QStringLiteral("Year Edit"), WholeNumberWithin(0, UINT16_MAX));
  checks.insert(QStringLiteral("Year Spin"), WholeNumberWithin(0, UINT16_MAX));
  checks.insert(QStringLiteral("IP Edit"),
                RaisesNothing(GlobalIPErrors, [](const QString &t) { IPTextToLongWord(t); }));
  checks.insert(QStringLiteral("Date Edit"), RaisesNothing(GlobalDateErrors, [](const QString &t) {
                  if (!t.trimmed().isEmpty()) TextToDate(t, false);
                }));
  checks.insert(QStringLiteral("Time Edit"), RaisesNothing(GlobalDateErrors, [](const QString &t) {
                  if (!t.trimmed().isEmpty()) TextToTime(t, false);
                }));
  checks.insert(QStringLiteral("Date Time Edit"),
                RaisesNothing(GlobalDateErrors, [](const QString &t) {
                  if (!t.trimmed().isEmpty()) StrToDateTime(t);
                }));
  checks.insert(QStringLiteral("Fraction Edit"),
                RaisesNothing(GlobalFloatErrors, [](const QString &t) { TextToFraction(t); }));
  checks.insert(QStringLiteral("Fract Edit"),
                RaisesNothing(GlobalFloatErrors, [](const QString &t) { TextToMixedFraction(t); }));
  return checks;
}

int FromEnvironment(const char *Name, int Default) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(Name, &ok);
  return ok && value > 0 ? value : Default;
}

class DemoRandomEvents : public test::DemoRows {
protected:
  // Where the keyboard is, if anywhere.
  static QString Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    if (QWidget *target = test::KeyboardTarget()) QTest::keyClick(target, key, mods);
    return QKeySequence(key | mods).toString();
  }
  // One event of the kinds a user gives, chosen by the generator; what it was, for
  // the report of a failure.
  QString RandomEvent() {
    static const QString typed = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz.,/:-+ ");
    TInspectorBar *bar = fForm.InspectorBar1;
    QString what;
    switch (fRandom.bounded(14)) {
    case 0:
    case 1:
    case 2: {
      const TInspectorPanel *panel = bar->OpenPanel();
      if (!panel || panel->ItemCount() == 0) break;
      TInspectorItem *row = panel->Item(int(fRandom.bounded(panel->ItemCount())));
      what = QStringLiteral("click ") + row->Caption();
      Click(row);
      break;
    }
    case 3: {
      const TInspectorPanel *panel = bar->Panel(int(fRandom.bounded(bar->PanelCount())));
      what = QStringLiteral("click caption ") + panel->Caption();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->PanelCaptionRect(panel).center());
      break;
    }
    case 4:
    case 5:
    case 6:
    case 7: {
      const QString ch(typed[fRandom.bounded(typed.size())]);
      what = QStringLiteral("type '") + ch + u'\'';
      if (QWidget *target = test::KeyboardTarget()) QTest::keyClicks(target, ch);
      break;
    }
    case 8: {
      static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab,
                                     Qt::Key_Up,     Qt::Key_Down,   Qt::Key_F2};
      what = Key(keys[fRandom.bounded(int(std::size(keys)))]);
      break;
    }
    case 9: what = Key(Qt::Key_Return); break;
    case 10: what = Key(Qt::Key_Tab); break;
    case 11: {
      const int delta = fRandom.bounded(2) ? 120 : -120;
      what = QStringLiteral("wheel %1").arg(delta);
      test::WheelOver(*bar, bar->RowsArea().center(), delta);
      break;
    }
    case 12: what = Key(Qt::Key_N, Qt::ControlModifier); break;
    case 13:
      what = Key(fRandom.bounded(2) ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::ControlModifier);
      break;
    }
    // The focus given back after a failed entry, and a freed editor, come next.
    QCoreApplication::processEvents();
    return what;
  }

  // The rows whose text their editor would not accept, as "caption: text".
  QStringList RefusedRows() const {
    QStringList refused;
    for (const TInspectorPanel *panel : {fForm.SpinPanel, fForm.ComboPanel, fForm.MiscPanel})
      for (int i = 0; i < panel->ItemCount(); ++i) {
        const TInspectorItem *row = panel->Item(i);
        const auto check = fChecks.constFind(row->Caption());
        if (check != fChecks.cend() && !(*check)(row->TextValue()))
          refused << row->Caption() + QStringLiteral(": ") + row->TextValue();
      }
    return refused;
  }

  const QHash<QString, TRowCheck> fChecks = RowChecks();
  QRandomGenerator fRandom{quint32(FromEnvironment("KEL_RANDOM_SEED", 20021010))};
  TRecordingMessageHandler fBoxes;
};

TEST_F(DemoRandomEvents, every_row_keeps_a_text_its_editor_accepts) {
  ASSERT_TRUE(RefusedRows().isEmpty());
  const int events = FromEnvironment("KEL_RANDOM_EVENTS", 3000);
  QStringList recent;
  for (int i = 0; i < events; ++i) {
    recent.append(RandomEvent());
    if (recent.size() > 20) recent.removeFirst();
    const QStringList refused = RefusedRows();
    ASSERT_TRUE(refused.isEmpty())
        << "after event " << i << ": " << refused.join(QStringLiteral("; ")).toStdString()
        << "\nlast events: " << recent.join(QStringLiteral(", ")).toStdString();
  }
  // The run met the errors it is about, and the window is still there to use.
  EXPECT_GT(fBoxes.Messages().size(), 0);
  EXPECT_TRUE(fForm.isVisible());
  std::printf("%d events, %lld message boxes\n", events,
              static_cast<long long>(fBoxes.Messages().size()));
}

} // namespace
} // namespace kel
