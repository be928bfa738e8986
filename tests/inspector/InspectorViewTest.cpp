/*
 * Checks the bar's layout, row geometry and keyboard walking, plus the painting helpers. Captions
 * stack with the open panel's rows between them, and a scroll bar narrows the rows area when rows
 * overflow. Panel rows are checked alone, with fixed and variable heights, hidden rows, deletions
 * and block reuse. Keyboard tests follow the focus from the bar or editor through captions, rows
 * and the window's other control. Painting helpers are compared with pixels and with Qt's own line
 * edits under several fonts, styles and style sheets.
 */
#include "inspector/InspectorPainting_p.h"
#include "tests/inspector/InspectorTestSupport.h"

#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <functional>
#include <memory>

using namespace kel;
using namespace kel::test;

using InspectorView = InspectorFixture;

TEST_F(InspectorView, one_click_on_a_caption_opens_its_panel_and_closes_the_other) {
  ClickCaption(fSecond);
  EXPECT_EQ(fBar->OpenPanel(), fSecond);
  EXPECT_EQ(fFirst->State(), mpsClose);
  EXPECT_TRUE(fBar->ItemRect(Row("A")).isEmpty());
  EXPECT_EQ(fBar->ItemAt(fBar->ItemRect(Row("P")).center()), Row("P"));
  // The closed panel's caption stays at the top, the open one's below it, rows after.
  EXPECT_LT(fBar->PanelCaptionRect(fFirst).top(), fBar->PanelCaptionRect(fSecond).top());
  // The rows area begins on the pixel right under the open panel's caption.
  EXPECT_EQ(fBar->RowsArea().top(), fBar->PanelCaptionRect(fSecond).bottom() + 1);

  ClickCaption(fSecond);
  EXPECT_EQ(fBar->OpenPanel(), nullptr);
  // With no panel open, no point in the bar maps to a row.
  EXPECT_EQ(fBar->ItemAt(QPoint(20, 200)), nullptr);
  // The keyboard goes on from the caption clicked.
  EXPECT_EQ(fBar->SelectedCaption(), fSecond);
}

TEST_F(InspectorView, captions_after_the_open_panel_sit_at_the_bottom) {
  const QRect second = fBar->PanelCaptionRect(fSecond);
  // Captions below the open panel are pushed to the bottom edge, and the rows area ends just above
  // them.
  EXPECT_EQ(second.bottom(), fBar->height() - 1);
  EXPECT_EQ(fBar->RowsArea().bottom(), second.top() - 1);
}

TEST(InspectorPanelRows, fixed_and_variable_heights_and_hidden_rows) {
  TInspectorPanel panel(nullptr);
  panel.SetItemHeight(29);
  for (int i = 0; i < 4; ++i)
    panel.AddItem();
  panel.Item(1)->SetHeight(48);
  panel.Item(2)->SetVisible(false);

  // Fixed heights ignore a row's own height and skip hidden rows: 3 visible rows times 29 gives
  // 87.
  EXPECT_EQ(panel.TotalHeight(), 3 * 29);
  EXPECT_EQ(panel.RowAt(29), 1);

  panel.SetVariableItemHeight(true);
  struct {
    int y, row;
  } cases[] = {{0, 0}, {28, 0}, {29, 1}, {76, 1}, {77, 3}, {105, 3}, {106, -1}, {-1, -1}};
  EXPECT_EQ(panel.TotalHeight(), 29 + 48 + 29);
  EXPECT_EQ(panel.RowTop(3), 77);
  for (const auto &c : cases)
    EXPECT_EQ(panel.RowAt(c.y), c.row) << "y = " << c.y;
}

TEST(InspectorPanelRows, rows_keep_their_places_and_offsets_as_rows_come_and_go) {
  TInspectorPanel panel(nullptr);
  panel.SetItemHeight(10);
  panel.SetVariableItemHeight(true);
  QList<QPointer<TInspectorItem>> rows;
  for (int i = 0; i < 5; ++i) {
    rows.append(panel.AddItem());
    rows.back()->SetHeight(10 * (i + 1));
  }
  // For each expected height, checks the row's index, its top as the running sum, that its last
  // pixel maps back to it, and that the first pixel past all rows maps to no row.
  const auto expectRows = [&](std::initializer_list<int> heights) {
    int top = 0, i = 0;
    for (int h : heights) {
      EXPECT_EQ(panel.Item(i)->Index(), i);
      EXPECT_EQ(panel.RowTop(i), top) << "row " << i;
      EXPECT_EQ(panel.RowAt(top + h - 1), i);
      top += h;
      ++i;
    }
    EXPECT_EQ(panel.ItemCount(), i);
    EXPECT_EQ(panel.TotalHeight(), top);
    EXPECT_EQ(panel.RowAt(top), -1);
  };
  expectRows({10, 20, 30, 40, 50});
  // A row added later takes the panel's height of 10.
  rows.append(panel.AddItem()); // at the end, with the panel's height
  expectRows({10, 20, 30, 40, 50, 10});
  delete rows.takeLast();
  expectRows({10, 20, 30, 40, 50});
  // Deleting the 20-tall row shifts later tops up by 20 and renumbers later rows.
  delete rows.at(1);
  expectRows({10, 30, 40, 50});
  EXPECT_EQ(rows.at(2)->Index(), 1);

  panel.ClearItems();
  expectRows({});
  // ClearItems deletes the rows themselves, so every guarded pointer is null.
  for (const QPointer<TInspectorItem> &row : rows)
    EXPECT_TRUE(row.isNull());
}

// Rows share blocks of memory: rows of several blocks, freed one by one out of
// order, by a whole panel and made again, must each keep their own values, and a
// class derived from the row still comes and goes through the ordinary heap.
TEST(InspectorPanelRows, rows_of_many_blocks_keep_their_own_values_as_rows_come_and_go) {
  struct TTaggedRow : TInspectorItem {
    using TInspectorItem::TInspectorItem;
    // A member only the derived row has, checked later to show its storage was not reused for
    // other rows.
    QString Extra = QStringLiteral("extra");
  };
  TInspectorPanel panel(nullptr);
  const auto fill = [&](int from, int count) {
    for (int i = from; i < from + count; ++i)
      panel.AddItem()->SetCaption(QString::number(i));
  };
  const auto captions = [&] {
    QStringList c;
    for (int i = 0; i < panel.ItemCount(); ++i)
      c.append(panel.Item(i)->Caption());
    return c;
  };
  fill(0, 1000);
  QStringList expected = captions();
  // Deletes every third row from 999 down to 0, 334 in all; going backwards keeps lower indexes
  // valid for the matching removeAt.
  for (int i = 999; i >= 0; i -= 3) { // from the back, across every block
    delete panel.Item(i);
    expected.removeAt(i);
  }
  // Constructing a row on the panel adds it at the end, after the 666 rows left.
  auto *tagged = new TTaggedRow(&panel);
  tagged->SetCaption(QStringLiteral("tagged"));
  expected.append(QStringLiteral("tagged"));
  // New rows may reuse freed places in memory but are still added after the tagged row.
  fill(2000, 500); // into the freed places and beyond
  for (int i = 2000; i < 2500; ++i)
    expected.append(QString::number(i));
  EXPECT_EQ(captions(), expected);
  EXPECT_EQ(tagged->Extra, QStringLiteral("extra"));
  panel.ClearItems();
  fill(0, 300);
  EXPECT_EQ(panel.ItemCount(), 300);
  EXPECT_EQ(panel.Item(299)->Caption(), QStringLiteral("299"));
  // After a clear, numbering starts again at 0.
  EXPECT_EQ(panel.Item(299)->Index(), 299);
}

TEST(InspectorPanelRows, int_value_also_sets_the_text) {
  TInspectorPanel panel(nullptr);
  TInspectorItem *item = panel.AddItem();
  item->SetTextValue(QStringLiteral("May"));
  item->SetIntValue(4);
  EXPECT_EQ(item->TextValue(), QStringLiteral("4"));
  item->SetTextValue(QStringLiteral("May"));
  // Repeats with the same integer after the text changed, showing the text is written even when
  // the integer is unchanged.
  item->SetIntValue(4);
  EXPECT_EQ(item->TextValue(), QStringLiteral("4"));
}

TEST_F(InspectorView, a_scroll_bar_shows_when_rows_do_not_fit_and_keys_scroll_to_the_selection) {
  EXPECT_FALSE(fBar->ScrollBar()->isVisible());
  for (int i = 0; i < 40; ++i)
    fFirst->AddItem()->SetCaption(QStringLiteral("row %1").arg(i));
  ASSERT_TRUE(fBar->ScrollBar()->isVisible());
  // The scroll bar takes its width out of the rows area.
  EXPECT_EQ(fBar->RowsArea().width(), fBar->width() - fBar->ScrollBar()->width());

  fBar->setFocus(Qt::OtherFocusReason);
  Press(Qt::Key_End);
  TInspectorItem *last = fFirst->Item(fFirst->ItemCount() - 1);
  EXPECT_EQ(fBar->SelectedItem(), last);
  EXPECT_TRUE(fBar->RowsArea().contains(fBar->ItemRect(last)));
  EXPECT_EQ(fBar->ScrollBar()->value(), fBar->ScrollBar()->maximum());

  Press(Qt::Key_Home);
  EXPECT_EQ(fBar->SelectedItem(), Row("A"));
  EXPECT_EQ(fBar->ScrollBar()->value(), 0);

  Press(Qt::Key_PageDown);
  // A view's worth of rows further down.
  const int rowsPerPage = fBar->RowsArea().height() / fFirst->ItemHeight();
  EXPECT_EQ(fBar->SelectedItem()->Index(), rowsPerPage);
  Press(Qt::Key_PageUp);
  EXPECT_EQ(fBar->SelectedItem(), Row("A"));
}

TEST_F(InspectorView, keys_on_the_inspector_select_rows_and_enter_starts_the_edit) {
  fBar->setFocus(Qt::OtherFocusReason);
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  // The first Down goes from the caption to A, the second to B; moving the selection does not
  // start an edit.
  EXPECT_EQ(fBar->SelectedItem(), Row("B"));
  EXPECT_FALSE(fBar->IsEditing());
  Press(Qt::Key_Up);
  // Return on a selected row starts editing it and focuses the editor.
  Press(Qt::Key_Return);
  EXPECT_EQ(fBar->EditedItem(), Row("A"));
  EXPECT_TRUE(fLink->Editor()->hasFocus());
}

TEST_F(InspectorView, tab_walks_the_rows_committing_each_and_leaves_after_the_last) {
  Row("A")->SetReadOnly(true);
  fOutside->setFocus(Qt::OtherFocusReason);
  // Tabbing into the bar starts an edit on the first editable row, skipping read-only A.
  Press(Qt::Key_Tab);
  EXPECT_EQ(fBar->EditedItem(), Row("B"));

  QTest::keyClicks(fLink->Editor(), QStringLiteral(" typed"));
  Press(Qt::Key_Tab);
  // Tab committed the typed text into B before moving to C.
  EXPECT_EQ(Row("B")->TextValue(), QStringLiteral("value B typed"));
  EXPECT_EQ(fBar->EditedItem(), Row("C"));
  EXPECT_TRUE(fLink->Editor()->hasFocus());
  Press(Qt::Key_Backtab);
  EXPECT_EQ(fBar->EditedItem(), Row("B"));
  for (const char *row : {"C", "D", "E"}) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(fBar->EditedItem(), Row(row));
  }

  Press(Qt::Key_Tab);
  // Tab after the last row leaves the bar for the next control and ends the edit.
  EXPECT_TRUE(fOutside->hasFocus());
  EXPECT_FALSE(fBar->IsEditing());
  // Back in, Shift+Tab starts at the last row.
  Press(Qt::Key_Backtab);
  EXPECT_EQ(fBar->EditedItem(), Row("E"));
}

TEST_F(InspectorView, with_nothing_else_to_take_it_tab_comes_round_to_the_first_row) {
  // With the other control gone, the bar is the only focus target, so Tab wraps within it.
  delete fOutside;
  Click(Row("D"));
  Press(Qt::Key_Tab);
  EXPECT_EQ(fBar->EditedItem(), Row("E"));
  Press(Qt::Key_Tab);
  EXPECT_EQ(fBar->EditedItem(), Row("A"));
  EXPECT_TRUE(fLink->Editor()->hasFocus());
}

// Without an edit the keyboard walks the bar as it shows: a caption, the open
// panel's rows below it, the next caption.
TEST_F(InspectorView, up_and_down_walk_captions_and_rows_and_enter_or_space_toggle_a_panel) {
  fBar->setFocus(Qt::OtherFocusReason);
  Press(Qt::Key_Down);
  EXPECT_EQ(fBar->SelectedItem(), Row("A"));
  Press(Qt::Key_Up);
  EXPECT_EQ(fBar->SelectedCaption(), fFirst);
  EXPECT_EQ(fBar->SelectedItem(), nullptr);
  // End then Down reach the Second caption, which follows the last row of the open panel.
  Press(Qt::Key_End);
  Press(Qt::Key_Down);
  EXPECT_EQ(fBar->SelectedCaption(), fSecond);

  // Space on a caption toggles its panel; opening Second closes First.
  Press(Qt::Key_Space);
  EXPECT_EQ(fBar->OpenPanel(), fSecond);
  Press(Qt::Key_Down);
  EXPECT_EQ(fBar->SelectedItem(), Row("P"));
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  EXPECT_EQ(fBar->SelectedCaption(), fFirst); // the closed panel above has no rows
  Press(Qt::Key_Return);
  EXPECT_EQ(fBar->OpenPanel(), fFirst);
  Press(Qt::Key_Return);
  // Return on the open panel's caption closes it, leaving no panel open and no edit.
  EXPECT_EQ(fBar->OpenPanel(), nullptr);
  EXPECT_FALSE(fBar->IsEditing());
}

TEST_F(InspectorView, ctrl_page_keys_change_panels_and_an_edit_goes_on_in_the_new_one) {
  Click(Row("B"));
  QTest::keyClicks(fLink->Editor(), QStringLiteral(" typed"));
  Press(Qt::Key_PageDown, Qt::ControlModifier);
  // Changing panels commits the edited row first.
  EXPECT_EQ(Row("B")->TextValue(), QStringLiteral("value B typed"));
  EXPECT_EQ(fBar->OpenPanel(), fSecond);
  // The edit goes on at P, the new panel's first row.
  EXPECT_EQ(fBar->EditedItem(), Row("P"));
  Press(Qt::Key_PageDown, Qt::ControlModifier); // no panel after the last
  // Second is the last panel, so the edit stays where it is.
  EXPECT_EQ(fBar->EditedItem(), Row("P"));

  // Without an edit the new panel's caption gets the keyboard.
  Press(Qt::Key_Escape);
  fBar->StopEditing();
  fBar->setFocus(Qt::OtherFocusReason);
  // Without an edit, the panel change selects the new panel's caption.
  Press(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(fBar->OpenPanel(), fFirst);
  EXPECT_EQ(fBar->SelectedCaption(), fFirst);
  EXPECT_FALSE(fBar->IsEditing());
}

TEST_F(InspectorView, the_suites_next_control_move_from_the_editor_goes_to_the_next_row) {
  // The window's focus chain runs bar, other control, editor: forward from the
  // editor wraps round to the bar.
  Click(Row("B"));
  // The focus chain wraps from the editor back to the bar, which moves the edit to the next row.
  ASSERT_TRUE(SelectNextControl(fLink->Editor(), true));
  EXPECT_EQ(fBar->EditedItem(), Row("C"));
  EXPECT_TRUE(fLink->Editor()->hasFocus());
}

TEST_F(InspectorView, painting_asks_only_for_the_rows_in_view) {
  // Ten thousand rows are added inside BeginLoading and Loaded.
  fFirst->BeginLoading();
  for (int i = 0; i < 10000; ++i) {
    TInspectorItem *item = fFirst->AddItem();
    item->SetPropertyType(ptCustom);
    item->SetCaption(QStringLiteral("row %1").arg(i));
  }
  fFirst->Loaded();
  int asked = 0;
  fBar->SetOnCustomEditButton([&](QObject *, TInspectorItem *, TEditButton &) { ++asked; });
  fBar->ScrollBar()->setValue(fBar->ScrollBar()->maximum() / 2);
  // Reset after scrolling, so only the painting done by grab is counted.
  asked = 0;
  (void)fBar->grab();
  // Rows that fit in the area, plus two for rows only partly shown at the top and bottom.
  const int inView = fBar->RowsArea().height() / fFirst->ItemHeight() + 2;
  EXPECT_GT(asked, 0);
  EXPECT_LE(asked, inView);
}

TEST(InspectorPainting, gradient_bands_run_from_start_to_end) {
  const QColor start(255, 255, 255), end(166, 160, 140);
  // A band count of 40 gives start at band 0 and end at band 39; a single band is start.
  EXPECT_EQ(GradientBandColor(start, end, 40, 0), start);
  EXPECT_EQ(GradientBandColor(start, end, 40, 39), end);
  EXPECT_EQ(GradientBandColor(start, end, 1, 0), start);

  // Painted into a rect away from the corner, on black: the bands cover the rect,
  // every pixel of it, and nothing around it.
  const auto paint = [&](QSize size, bool horizontal) {
    const QRect rect(QPoint(4, 3), size);
    // The image is 7 wider and 5 taller than the rect, with the rect at (4,3), so black margins
    // surround it on all sides.
    QImage image(size + QSize(7, 5), QImage::Format_RGB32);
    image.fill(Qt::black);
    {
      QPainter p(&image);
      PaintGradient(p, rect, start, end, 4, horizontal);
    }
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        black += image.pixel(x, y) == qRgb(0, 0, 0);
    // Neither colour is black, so the black count shows the bands fill the rect exactly and paint
    // nothing outside it.
    EXPECT_EQ(black, image.width() * image.height() - size.width() * size.height());
    return image.copy(rect);
  };
  const QImage across = paint(QSize(80, 10), true);
  EXPECT_EQ(across.pixelColor(0, 5), start);
  EXPECT_EQ(across.pixelColor(79, 5), end);
  EXPECT_EQ(across.pixelColor(0, 0), across.pixelColor(0, 9)); // bands are columns
  // With 4 bands over 80 pixels, x = 20 is in band 1.
  EXPECT_EQ(across.pixelColor(20, 5), GradientBandColor(start, end, 4, 1));

  const QImage down = paint(QSize(10, 80), false);
  EXPECT_EQ(down.pixelColor(5, 0), start);
  EXPECT_EQ(down.pixelColor(5, 79), end);
  EXPECT_EQ(down.pixelColor(0, 40), down.pixelColor(9, 40)); // bands are lines
}

TEST(InspectorPainting, metal_shading_is_darker_than_its_base_and_repeatable) {
  const QColor base(240, 240, 240);
  const QImage a = MetalShadeImage(QSize(100, 20), base, 20);
  EXPECT_EQ(a, MetalShadeImage(QSize(100, 20), base, 20));
  // The shading is darker than its base colour of 240 gray even at the top row.
  EXPECT_LT(qGray(a.pixel(50, 0)), 200);
  EXPECT_LT(qGray(a.pixel(50, 19)), qGray(a.pixel(50, 0)));
  // With the last argument 0 the image differs, so that value changes the shading.
  EXPECT_NE(a, MetalShadeImage(QSize(100, 20), base, 0)); // the grain shows
}

TEST(InspectorPainting, line_edit_size_worked_out_from_the_style_is_a_line_edits_own) {
  const auto pixels = [](const char *family, int size, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
  };
  QFont sizeOnly; // the rest from the application, or from a font set for line edits
  sizeOnly.setPixelSize(17);
  const QList<QFont> fonts = {
      QFont(QStringLiteral("DejaVu Sans"), 9),
      QFont(QStringLiteral("DejaVu Serif"), 14),
      QFont(QStringLiteral("DejaVu Sans Mono"), 6),
      QFont(QStringLiteral("DejaVu Sans"), 30, QFont::Bold),
      pixels("DejaVu Sans", 11, false),
      pixels("DejaVu Serif", 13, true),
      pixels("DejaVu Sans Mono", 5, false),
      pixels("DejaVu Sans", 40, false),
      sizeOnly,
      QFont(),
  };
  // Runs every style and font once plainly and once with a font set for the QLineEdit class.
  for (const bool classFont : {false, true}) {
    // Nothing else in this program sets fonts, so the class font put back to the
    // application's leaves line edits as they were.
    if (classFont) QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 24), "QLineEdit");
    for (const QString &styleName : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
      const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
      ASSERT_TRUE(style) << qPrintable(styleName);
      for (const QFont &font : fonts) {
        QLineEdit edit;
        // The style is owned by the unique_ptr, and each edit using it is destroyed within this
        // loop, before the style is.
        edit.setStyle(style.get());
        edit.setFont(font);
        // The helper's result must equal the size hint of a real line edit with the same font and
        // style.
        EXPECT_EQ(LineEditSizeHint(font, *style), edit.sizeHint())
            << qPrintable(styleName) << ", " << qPrintable(font.toString())
            << (classFont ? ", a font set for line edits" : "");
      }
    }
    // Puts the class font back to the application font for later tests.
    if (classFont) QApplication::setFont(QApplication::font(), "QLineEdit");
  }
}

// The edit box stands where the row's line editor will, so it must be as tall as a
// line edit in the bar, whichever style sheet reaches the bar.
TEST_F(InspectorView, the_edit_box_is_as_tall_as_a_line_edit_in_the_bar_under_any_style_sheet) {
  fFirst->SetEditBox(true);
  fFirst->SetItemHeight(40);
  fFirst->SetEditBorderColor(clRed);
  const QRect row = fBar->ItemRect(Row("A"));
  // Scans a column 30 pixels in from the row's right edge for red border pixels; the first sets
  // top, each later one moves bottom. Returns -1 unless both are found.
  const auto boxHeight = [&] {
    const QImage frame = fBar->grab().toImage();
    const int x = row.right() - 30;
    int top = -1, bottom = -1;
    for (int y = row.top(); y <= row.bottom(); ++y)
      if (frame.pixelColor(x, y) == QColor(Qt::red)) (top < 0 ? top : bottom) = y;
    return top < 0 || bottom < 0 ? -1 : bottom - top + 1;
  };
  const auto lineEditInBar = [&] {
    // Made a child of the bar so any style sheet reaching the bar applies to it too.
    QLineEdit edit(fBar);
    edit.setFont(fFirst->Font().ToQFont());
    return edit.sizeHint().height();
  };
  const int plain = boxHeight();
  ASSERT_EQ(plain, lineEditInBar());
  // Each holder's sheet pads by a different amount, so that a height kept from the
  // one before shows.
  const struct {
    const char *Where;
    std::function<void(const QString &)> Set;
  } holders[] = {
      {"the application", [](const QString &s) { qApp->setStyleSheet(s); }},
      {"the inspector", [&](const QString &s) { fBar->setStyleSheet(s); }},
      {"its window", [&](const QString &s) { fWindow.setStyleSheet(s); }},
  };
  // Becomes 3, 4 and 5 for the three holders, so each sheet gives a different height.
  int padding = 2;
  for (const auto &holder : holders) {
    holder.Set(QStringLiteral("QLineEdit { padding: %1px; }").arg(++padding));
    EXPECT_GT(boxHeight(), plain) << holder.Where;
    EXPECT_EQ(boxHeight(), lineEditInBar()) << holder.Where;
    // Clearing the sheet must bring the box back to its plain height.
    holder.Set(QString());
    EXPECT_EQ(boxHeight(), plain) << holder.Where << ", taken off again";
  }
}
