/*
 * Tests of the demo window TForm1: the layout it is built with, how the "Edit" row commits and
 * restores text, the custom edit button handler, tearing the window down mid-edit, command-line
 * parsing and screenshot output. The DemoForm fixture drives the real inspector bar with mouse
 * clicks at row rectangles and keys sent to whatever widget has focus, so tests that click or type
 * call Show first. Tests written with TEST rather than TEST_F build their own TForm1 and do not
 * use the fixture.
 */
#include "demo/DemoOptions.h"
#include "demo/UInspectorBarKelEditors.h"

#include "tests/support/KelTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

using namespace kel;

namespace {

class DemoForm : public ::testing::Test {
protected:
  // Waits until the window is active, because Type and Press send keys to
  // QApplication::focusWidget(), which lies in this window only once it is active.
  void Show() {
    fForm.show();
    QApplication::setActiveWindow(&fForm);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fForm));
  }
  // The first row of MiscPanel; the first test checks that it is the "Edit" row edited by
  // kelQalEditEditLink.
  TInspectorItem *EditRow() const { return fForm.MiscPanel->Item(0); }
  // Clicks 10 pixels inside the row's left edge, at its vertical centre, in the inspector bar's
  // own coordinates.
  void Click(TInspectorItem *item) {
    const QRect r = fForm.InspectorBar1->ItemRect(item);
    QTest::mouseClick(fForm.InspectorBar1, Qt::LeftButton, {},
                      QPoint(r.left() + 10, r.center().y()));
  }
  void ClickCaption(TInspectorPanel *panel) {
    QTest::mouseClick(fForm.InspectorBar1, Qt::LeftButton, {},
                      fForm.InspectorBar1->PanelCaptionRect(panel).center());
  }
  // Both helpers go to the focused widget rather than a fixed editor, so they follow the focus as
  // the inspector moves it from editor to editor.
  static void Type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  TForm1 fForm;
};

} // namespace

TEST_F(DemoForm, the_window_is_built_from_its_stored_description) {
  EXPECT_EQ(fForm.windowTitle(), QStringLiteral("InspectorBar with Kel editors v5.6.1"));
  EXPECT_EQ(fForm.width(), 351); // FormCreate fits the window to the inspector
  EXPECT_EQ(fForm.InspectorBar1->geometry(), QRect(0, 0, 351, 378));
  EXPECT_TRUE(fForm.InspectorBar1->AutoAdvance());

  const TInspectorBar *bar = fForm.InspectorBar1;
  ASSERT_EQ(bar->PanelCount(), 3);
  EXPECT_EQ(bar->Panel(0)->Caption(), QStringLiteral("Panel with Spin Editors"));
  EXPECT_EQ(bar->Panel(1)->Caption(), QStringLiteral("Panel with ComboBox Editors"));
  EXPECT_EQ(bar->Panel(2)->Caption(), QStringLiteral("Miscellaneous"));
  EXPECT_EQ(bar->OpenPanel(), bar->Panel(0));
  EXPECT_TRUE(fForm.MiscPanel->VariableItemHeight());
  EXPECT_EQ(fForm.SpinPanel->ItemHeight(), 48);

  // Every row it shows is edited by a link of the window.
  for (int p = 0; p < bar->PanelCount(); ++p)
    for (int i = 0; i < bar->Panel(p)->ItemCount(); ++i) {
      const TInspectorItem *item = bar->Panel(p)->Item(i);
      // Each row is a custom property edited by a link whose parent is the form, so the form owns
      // every link.
      EXPECT_EQ(item->PropertyType(), ptCustom) << item->Caption().toStdString();
      ASSERT_NE(item->EditLink(), nullptr) << item->Caption().toStdString();
      EXPECT_EQ(item->EditLink()->parent(), &fForm);
      EXPECT_FALSE(item->IsLoading());
    }
  EXPECT_EQ(EditRow()->Caption(), QStringLiteral("Edit"));
  EXPECT_EQ(EditRow()->EditLink(), fForm.kelQalEditEditLink);
  EXPECT_EQ(EditRow()->Height(), 29);

  const TKelInspQalEditLink *link = fForm.kelQalEditEditLink;
  EXPECT_EQ(link->UICtrl(), fForm.KelUICtrl1);
  EXPECT_TRUE(link->WantKeyLeftRight());
  EXPECT_FALSE(link->WantKeyUpDown());
  EXPECT_TRUE(link->WantKeyHomeEnd());
  EXPECT_FALSE(link->WantKeyPriorNext());
  EXPECT_FALSE(link->WantKeyReturn());
  EXPECT_TRUE(fForm.KelUICtrl1->ColorSet()->Flat());
  EXPECT_TRUE(fForm.KelUICtrl1->ColorSet()->ShowFocus());
  EXPECT_EQ(fForm.KelUICtrl1->NullStr(), QStringLiteral("<empty>"));
  EXPECT_FALSE(fForm.IsLoading());
  EXPECT_FALSE(fForm.KelUICtrl1->IsLoading());
}

TEST_F(DemoForm, typed_text_reaches_the_edit_row_by_enter_or_a_click_elsewhere) {
  Show();
  // Two ways to end the edit, each checked to commit the typed text.
  const std::vector<std::pair<const char *, std::function<void()>>> stops = {
      {"Enter", [] { Press(Qt::Key_Return); }},
      {"a click on another panel", [&] { ClickCaption(fForm.SpinPanel); }},
  };
  for (const auto &[name, stop] : stops) {
    SCOPED_TRACE(name);
    // The row is cleared and MiscPanel reopened on each pass, so text left by the previous pass
    // cannot satisfy the check, and the row is clickable even if the previous click on SpinPanel's
    // caption changed which panel is open.
    EditRow()->SetTextValue(QString());
    fForm.MiscPanel->SetState(mpsOpen);
    Click(EditRow());
    ASSERT_EQ(fForm.InspectorBar1->EditedItem(), EditRow());
    Type(QStringLiteral("hello world"));
    stop();
    EXPECT_EQ(EditRow()->TextValue(), QStringLiteral("hello world"));
  }
}

TEST_F(DemoForm, escape_restores_the_start_text_of_the_edit_row) {
  Show();
  EditRow()->SetTextValue(QStringLiteral("start"));
  fForm.MiscPanel->SetState(mpsOpen);
  Click(EditRow());
  // End puts the cursor after "start", so the typed text is appended; Escape then brings back
  // "start" while the editor stays open.
  Press(Qt::Key_End);
  Type(QStringLiteral(" and more"));
  Press(Qt::Key_Escape);
  EXPECT_EQ(fForm.kelQalEditEditLink->Edit()->Text(), QStringLiteral("start"));
  // Return commits the restored text, so the row's value is "start" and not the appended text.
  Press(Qt::Key_Return);
  EXPECT_EQ(EditRow()->TextValue(), QStringLiteral("start"));
}

TEST_F(DemoForm, the_edit_button_handler_maps_tags_to_buttons) {
  struct {
    int tag;
    TEditButton expected;
  } cases[] = {{0, ebNone}, {1, ebDropDown}, {2, ebMore}, {3, ebNone}};
  for (const auto &c : cases) {
    EditRow()->SetTag(c.tag);
    // Preset to ebNone, so a tag the handler ignores reads as ebNone.
    TEditButton button = ebNone;
    fForm.InspectorBar1CustomEditButton(fForm.InspectorBar1, EditRow(), button);
    EXPECT_EQ(button, c.expected) << "tag " << c.tag;
  }
  EditRow()->SetTag(0);
}

// The window's components go in whatever order they are destroyed: the window's own
// (the inspector, with the editors shown in it, before the links) or the links
// first. Every row of every panel is closed in edit, started with a click, and its
// editor goes once, with the window; what the links leave to later deletion finds
// it gone.
TEST(DemoWindow, closing_it_mid_edit_frees_every_component_once) {
  // The row counts come from a throwaway form, so each pass below can build a fresh form for just
  // one row.
  QList<int> rowCounts;
  {
    const TForm1 form;
    for (int p = 0; p < form.InspectorBar1->PanelCount(); ++p)
      rowCounts << form.InspectorBar1->Panel(p)->ItemCount();
  }
  for (const bool linksFirst : {false, true})
    for (int p = 0; p < rowCounts.size(); ++p)
      for (int i = 0; i < rowCounts.at(p); ++i) {
        auto form = std::make_unique<TForm1>();
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        TInspectorBar *bar = form->InspectorBar1;
        TInspectorItem *row = bar->Panel(p)->Item(i);
        SCOPED_TRACE(row->Caption().toStdString() + (linksFirst ? ", links first" : ""));
        bar->Panel(p)->SetState(mpsOpen);
        bar->EnsureVisible(row);
        // The panel is opened and the row scrolled into view first, so its value rectangle is on
        // screen and the click starts its editor.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ValueRect(row).center());
        ASSERT_EQ(bar->EditedItem(), row);
        // A QPointer becomes null when its widget is destroyed, so the check after form.reset()
        // tells whether the editor is gone without touching freed memory.
        const QPointer<QWidget> editor = row->EditLink()->GetEditor();
        ASSERT_TRUE(editor && editor->isVisible());
        if (linksFirst)
          qDeleteAll(form->findChildren<TInspectorEditLink *>(Qt::FindDirectChildrenOnly));
        form.reset();
        EXPECT_TRUE(editor.isNull());
        // Runs the deletions queued during this pass before the next form is built; they must find
        // the editor already destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      }
}

TEST(DemoOptions, the_command_line_is_read_or_refused_clearly) {
  struct {
    const char *name;
    QStringList args;
    QString screenshot;
    int panel;
    bool error;
    // These defaults let the shorter case lines leave help and first frame off and the language
    // empty.
    bool help = false;
    bool firstFrame = false;
    QString language = {};
  } cases[] = {
      {"nothing", {}, {}, 0, false},
      {"help",
       {QStringLiteral("--open-panel"), QStringLiteral("2"), QStringLiteral("--help")},
       {},
       2,
       false,
       true},
      {"both",
       {QStringLiteral("--screenshot"), QStringLiteral("a.png"), QStringLiteral("--open-panel"),
        QStringLiteral("3")},
       QStringLiteral("a.png"),
       3,
       false},
      {"first frame", {QStringLiteral("--first-frame")}, {}, 0, false, false, true},
      {"no file", {QStringLiteral("--screenshot")}, {}, 0, true},
      {"panel zero", {QStringLiteral("--open-panel"), QStringLiteral("0")}, {}, 0, true},
      {"panel not a number", {QStringLiteral("--open-panel"), QStringLiteral("x")}, {}, 0, true},
      {"unknown", {QStringLiteral("--fast")}, {}, 0, true},
      {"language", {QStringLiteral("--lang"), QStringLiteral("fr")}, {}, 0, false, false, false,
       QStringLiteral("fr")},
      {"no language", {QStringLiteral("--lang")}, {}, 0, true},
      {"not a language", {QStringLiteral("--lang"), QStringLiteral("xx")}, {}, 0, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const TDemoOptions o = ParseDemoOptions(c.args);
    // A non-empty Error means the arguments were refused, and the other fields are checked only
    // when parsing succeeded.
    EXPECT_EQ(!o.Error.isEmpty(), c.error);
    if (c.error) continue;
    EXPECT_EQ(o.Screenshot, c.screenshot);
    EXPECT_EQ(o.OpenPanel, c.panel);
    EXPECT_EQ(o.Help, c.help);
    EXPECT_EQ(o.FirstFrame, c.firstFrame);
    EXPECT_EQ(o.Language, c.language);
  }
}

TEST(DemoWindow, a_screenshot_shows_the_open_panel_with_gradient_and_grid_lines) {
  TForm1 form;
  form.show();
  // Panels are counted from 1, as in the "panel zero" refusal above: with three panels, 3 opens
  // "Miscellaneous" and 4 is refused.
  ASSERT_TRUE(OpenDemoPanel(form, 3));
  EXPECT_FALSE(OpenDemoPanel(form, 4));
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("demo.png"));
  ASSERT_TRUE(SaveDemoScreenshot(form, file));

  const QImage image(file);
  // The image has the window's stored 351 by 378 size, so the screenshot is the inspector bar at
  // that size.
  ASSERT_EQ(image.size(), QSize(351, 378));
  const TInspectorBar *bar = form.InspectorBar1;
  const QRect row = bar->ItemRect(form.MiscPanel->Item(0));
  // The grid line under the row and at the caption column's edge.
  EXPECT_EQ(image.pixelColor(50, row.bottom()), QColor(0x9F, 0x9F, 0x9F));
  EXPECT_EQ(image.pixelColor(100, row.center().y()), QColor(0x9F, 0x9F, 0x9F));
  // Below the first row the gradient runs from white at the left to the end colour
  // at the right, up to the scroll bar when the rows need one.
  const int y = row.bottom() + 40;
  // Without a scroll bar the gradient reaches the last pixel column, 350, of the 351-wide image.
  const int right = bar->ScrollBar()->isVisible() ? bar->ScrollBar()->x() - 1 : 350;
  EXPECT_EQ(image.pixelColor(0, y), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(right, y), QColor(0xA6, 0xA0, 0x8C));
  // Saving into a folder that does not exist returns false.
  EXPECT_FALSE(SaveDemoScreenshot(form, dir.filePath(QStringLiteral("missing/demo.png"))));
}
