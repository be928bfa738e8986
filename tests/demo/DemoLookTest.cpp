// The demo window as a user sees it: every text readable under a light and a dark
// palette, nothing painted under an editor, one part of a two-part editor in focus.

#include "demo/DemoOptions.h"
#include "demo/UInspectorBarKelEditors.h"
#include "editors/KelQalFractionEdit.h"
#include "platform/ui/KelColors.h"
#include "platform/ui/KelMessages.h"

#include "tests/demo/DemoRowsFixture.h"
#include "tests/support/KelTestSupport.h"
#include "tests/support/KelUiTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <algorithm>

namespace kel {
namespace {

// How well the text in `cell` of a grabbed picture reads: the text's colour is the
// pixel that stands out most from the cell's commonest colour; the ground is, strip
// by strip across the cell, that strip's commonest colour (a gradient changes under
// the text); the answer is the text's contrast with the ground of the worst strip
// holding text. 1 when nothing stands out: text the colour of its ground.
double TextContrast(const QImage &image, const QRect &cell) {
  // The ground is the middle colour by luminance: a shaded ground has no commonest
  // colour, and text, however bold, covers less of a strip than its ground does.
  const auto median = [&](const QRect &r) {
    QList<QColor> colours;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        colours.append(QColor::fromRgb(image.pixel(x, y)));
    std::nth_element(colours.begin(), colours.begin() + colours.size() / 2, colours.end(),
                     [](const QColor &a, const QColor &b) {
                       return RelativeLuminance(a) < RelativeLuminance(b);
                     });
    return colours.at(colours.size() / 2);
  };
  // Colours this close to the ground are its own shading, not text.
  const auto ink = [](const QColor &a, const QColor &b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) >
           60;
  };
  const QRect r = cell & image.rect();
  if (r.isEmpty()) return 1.0;
  const QColor ground = median(r);
  QColor text = ground;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (const QColor c = QColor::fromRgb(image.pixel(x, y));
          ContrastRatio(c, ground) > ContrastRatio(text, ground))
        text = c;
  if (!ink(text, ground)) return 1.0;
  double worst = 21.0;
  constexpr int kStrip = 12;
  for (int x = r.left(); x <= r.right(); x += kStrip) {
    const QRect strip(x, r.top(), std::min(kStrip, r.right() + 1 - x), r.height());
    const QColor local = median(strip);
    bool hasText = false;
    for (int y = strip.top(); y <= strip.bottom() && !hasText; ++y)
      for (int sx = strip.left(); sx <= strip.right() && !hasText; ++sx)
        hasText = ink(QColor::fromRgb(image.pixel(sx, y)), local);
    if (hasText) worst = std::min(worst, ContrastRatio(text, local));
  }
  return worst;
}

struct LookCase {
  const char *name;
  bool dark;
  int panel; // 0, 1, 2
  const char *edited;
};

void PrintTo(const LookCase &c, std::ostream *os) { *os << c.name; }

class DemoLook : public ::testing::TestWithParam<LookCase> {
protected:
  DemoLook() {
    fSaved = QApplication::palette();
    if (GetParam().dark) QApplication::setPalette(DarkDemoPalette());
    fForm = std::make_unique<TForm1>();
    fForm->show();
    QApplication::setActiveWindow(fForm.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(fForm.get()));
  }
  ~DemoLook() override {
    fForm.reset();
    QApplication::setPalette(fSaved);
  }
  TInspectorBar *Bar() const { return fForm->InspectorBar1; }
  TInspectorPanel *Panel() const { return Bar()->Panel(GetParam().panel); }

  QPalette fSaved;
  std::unique_ptr<TForm1> fForm;
};

TEST_P(DemoLook, every_caption_and_value_reads_on_its_ground) {
  Panel()->SetState(mpsOpen);
  TInspectorItem *edited = nullptr;
  for (int i = 0; i < Panel()->ItemCount(); ++i)
    if (Panel()->Item(i)->Caption() == QLatin1String(GetParam().edited)) edited = Panel()->Item(i);
  ASSERT_NE(edited, nullptr);
  Bar()->EnsureVisible(edited);
  QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->ValueRect(edited).center());
  ASSERT_EQ(Bar()->EditedItem(), edited);
  QWidget *editor = edited->EditLink()->GetEditor();
  ASSERT_NE(editor, nullptr);
  // The editor's own colours, not the palette's selection pair over its text.
  if (auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget())) line->deselect();
  const QImage shot = fForm->grab().toImage();
  if (qEnvironmentVariableIsSet("KEL_DEBUG_LOOK"))
    shot.save(QStringLiteral("/tmp/look_%1.png").arg(QLatin1String(GetParam().name)));

  for (int p = 0; p < Bar()->PanelCount(); ++p) {
    const QRect caption = Bar()->PanelCaptionRect(Bar()->Panel(p)).adjusted(2, 2, -2, -2);
    EXPECT_GE(TextContrast(shot, caption), 4.5) << Bar()->Panel(p)->Caption().toStdString();
  }
  const TInspectorPanel *panel = Panel();
  const QRect rows = Bar()->RowsArea();
  for (int i = 0; i < panel->ItemCount(); ++i) {
    TInspectorItem *item = panel->Item(i);
    const QRect row = Bar()->ItemRect(item);
    if (!rows.contains(row)) continue;
    const QRect value = Bar()->ValueRect(item);
    // The selected row's caption is the palette's own highlight pair.
    if (item != edited) {
      const QRect caption(row.left() + 2, row.top() + 2, value.left() - row.left() - 4,
                          row.height() - 4);
      EXPECT_GE(TextContrast(shot, caption), 4.5) << item->Caption().toStdString();
    }
    if (item->TextValue().isEmpty()) continue;
    // The value as the row paints it, or as the focused part of its editor shows it.
    // The value as the row paints it in its box, or as its editor shows it: a band
    // across the middle, where the text stands, clear of the box's frame.
    // Of an editor, the part with the keyboard; a list's drop-down button is no text.
    QRect area = value;
    if (item == edited) {
      QWidget *part = QApplication::focusWidget();
      if (!qobject_cast<QLineEdit *>(part) || !editor->isAncestorOf(part)) part = editor;
      area = QRect(part->mapTo(fForm.get(), QPoint(0, 0)), part->size());
      if (part == editor) area.adjust(0, 0, -24, 0);
    }
    const QRect band(area.left() + 6, area.center().y() - 6, area.width() - 12, 13);
    EXPECT_GE(TextContrast(shot, band), 4.5) << item->Caption().toStdString() << " value";
  }
}

INSTANTIATE_TEST_SUITE_P(Palettes, DemoLook,
                         ::testing::Values(LookCase{"light_spin", false, 0, "Int Spin"},
                                           LookCase{"light_lists", false, 1, "TZ Combo"},
                                           LookCase{"light_misc", false, 2, "Date Edit"},
                                           LookCase{"dark_spin", true, 0, "Float Spin"},
                                           LookCase{"dark_lists", true, 1, "Month Combo"},
                                           LookCase{"dark_misc", true, 2, "Time Edit"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace kel

namespace kel {
namespace {

class DemoEditorLook : public test::DemoRows {};

TEST_F(DemoEditorLook, a_row_in_edit_paints_no_text_of_its_own_under_its_editor) {
  for (const char *caption : {"Date Time Edit", "Complex Edit", "Fraction Edit"}) {
    TInspectorItem *row = Row(caption);
    Click(row);
    ASSERT_EQ(fForm.InspectorBar1->EditedItem(), row) << caption;
    const QRect cell = fForm.InspectorBar1->ValueRect(row);
    const QImage before = fForm.InspectorBar1->grab(cell).toImage();
    // Text that would show through any gap of the editor.
    const QString text = row->TextValue();
    row->SetTextValue(QStringLiteral("8888888888888888888888888888888888888888"));
    const QImage after = fForm.InspectorBar1->grab(cell).toImage();
    EXPECT_EQ(before, after) << caption;
    row->SetTextValue(text);
    Press(Qt::Key_Escape);
  }
}

} // namespace
} // namespace kel

namespace kel {
namespace {

// The denominator left holding 0 from within the editor (a click on the numerator,
// Shift+Tab): one message, and the keyboard and the focus colour stay together on
// the denominator, the part whose text could not be taken.
TEST_F(DemoEditorLook, after_a_zero_denominator_only_the_part_with_the_keyboard_shows_focus) {
  const std::function<void(TKelFractionEdit *)> leaves[] = {
      [](TKelFractionEdit *e) { QTest::mouseClick(e->NumeratorEdit, Qt::LeftButton); },
      [](TKelFractionEdit *) {
        QTest::keyClick(test::KeyboardTarget(), Qt::Key_Tab, Qt::ShiftModifier);
      },
      // A click on another row: the edit stays on this one.
      [this](TKelFractionEdit *) { Click(Row("Fract Edit")); },
  };
  for (const auto &leave : leaves) {
    TRecordingMessageHandler messages;
    Click(Row("Fraction Edit"));
    TKelFractionEdit *editor = fForm.kelFractionEditLink2->Edit();
    ASSERT_NE(editor, nullptr);
    Press(Qt::Key_Tab);
    ASSERT_TRUE(editor->DenominatorEdit->hasFocus());
    Type("0");
    leave(editor);
    QTest::qWait(20);
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Denominator cannot be 0")});
    EXPECT_EQ(fForm.InspectorBar1->EditedItem(), Row("Fraction Edit"));
    EXPECT_TRUE(editor->DenominatorEdit->hasFocus());
    const auto base = [](QWidget *w) { return w->palette().color(QPalette::Base); };
    EXPECT_NE(base(editor->NumeratorEdit), base(editor->DenominatorEdit));
    EXPECT_EQ(base(editor->NumeratorEdit), fForm.InspectorBar1->palette().color(QPalette::Base));
    Type("4");
    Press(Qt::Key_Return);
    EXPECT_EQ(Row("Fraction Edit")->TextValue(), QStringLiteral("0/4"));
    Row("Fraction Edit")->SetTextValue(QStringLiteral("0/1"));
  }
}

} // namespace
} // namespace kel

namespace kel {
namespace {

TEST_F(DemoEditorLook, a_drop_down_is_as_wide_as_its_longest_entry_within_the_screen) {
  fForm.ComboPanel->SetState(mpsOpen);
  for (const char *caption : {"TZ Combo", "Country Combo", "Month Combo"}) {
    Click(Row(caption));
    auto *list = qobject_cast<QComboBox *>(Row(caption)->EditLink()->GetEditor());
    ASSERT_NE(list, nullptr);
    if (!list->view()->isVisible()) list->showPopup();
    QAbstractItemView *view = list->view();
    ASSERT_TRUE(view->isVisible()) << caption;
    const QRect room = list->screen()->availableGeometry();
    const QRect popup = view->window()->geometry();
    EXPECT_TRUE(room.contains(popup)) << caption;
    EXPECT_GE(popup.width(), list->width()) << caption;
    // Every entry shows whole, unless the screen is narrower than the longest.
    if (popup.width() < room.width()) {
      EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0)) << caption;
    }
    list->hidePopup();
  }
}

} // namespace
} // namespace kel
namespace kel {
namespace {

// A list row opens its list whichever way its edit starts: a click held as long as a
// hand holds it (its release must not close the list it opened), Enter or F2.
TEST_F(DemoEditorLook, a_click_enter_and_f2_all_open_a_list_rows_list) {
  fForm.ComboPanel->SetState(mpsOpen);
  TInspectorBar *bar = fForm.InspectorBar1;
  const auto list = [&](const char *caption) {
    return qobject_cast<QComboBox *>(Row(caption)->EditLink()->GetEditor());
  };
  const QPoint at = bar->ValueRect(Row("TZ Combo")).center();
  QTest::mousePress(bar, Qt::LeftButton, {}, at);
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  // An open drop-down holds the mouse, as a popup does under a window system: the
  // release goes to it.
  QWidget *grabber = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : bar;
  QTest::mouseRelease(grabber, Qt::LeftButton, {}, grabber->mapFromGlobal(bar->mapToGlobal(at)));
  QTest::qWait(20);
  ASSERT_NE(list("TZ Combo"), nullptr);
  EXPECT_TRUE(list("TZ Combo")->view()->isVisible());
  list("TZ Combo")->hidePopup();

  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_F2}) {
    ASSERT_TRUE(bar->StopEditing());
    bar->setFocus();
    bar->SetSelectedItem(Row("DOW Combo"));
    QTest::keyClick(bar, key);
    QTest::qWait(20);
    ASSERT_EQ(bar->EditedItem(), Row("DOW Combo"));
    EXPECT_TRUE(list("DOW Combo")->view()->isVisible()) << key;
    list("DOW Combo")->hidePopup();
  }
}

} // namespace
} // namespace kel

namespace kel {
namespace {

// An editor stands wholly on the rows (the year spin's link places it a little
// beyond its cell), centred in its cell as the caption and the edit box are.
TEST_F(DemoEditorLook, an_editor_stands_on_the_rows_centred_in_its_cell) {
  fForm.SpinPanel->SetState(mpsOpen);
  TInspectorBar *bar = fForm.InspectorBar1;
  for (int i = 0; i < fForm.SpinPanel->ItemCount(); ++i) {
    TInspectorItem *row = fForm.SpinPanel->Item(i);
    Click(row);
    ASSERT_EQ(bar->EditedItem(), row);
    const QWidget *editor = row->EditLink()->GetEditor();
    const QRect cell = bar->ValueRect(row);
    EXPECT_TRUE(bar->RowsArea().contains(editor->geometry())) << row->Caption().toStdString();
    EXPECT_LE(std::abs(editor->geometry().center().y() - cell.center().y()), 1)
        << row->Caption().toStdString();
  }
}

} // namespace
} // namespace kel
