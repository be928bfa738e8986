// The number rows' links: each makes its own editor, copies its settings into it at
// every edit, and the row gets back what the editor shows after leaving.

#include "inspectorlinks/KelInspLinks_Calcs.h"

#include "inspector/InspectorBar.h"
#include "platform/ui/KelMessages.h"
#include "tests/inspectorlinks/LinkFixture.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

namespace kel {
namespace {

using NumLinks = test::LinkFixture;

TEST_F(NumLinks, the_float_row_gets_back_the_trimmed_four_decimal_text) {
  auto *link = AddLink<TKelInspFloatEditLink>();
  link->SetDecimalPlaces(4);
  link->SetTrimTrailingZeroes(true);
  TInspectorItem *row = AddRow("Float Edit", "0", link);
  TInspectorItem *other = AddRow("Other", "", AddLink<TKelInspIntEditLink>());
  Click(row);
  ASSERT_TRUE(link->Edit());
  EXPECT_EQ(link->Edit()->text(), QStringLiteral("0"));
  EXPECT_EQ(link->Edit()->UICtrl(), fCtrl);
  Type("3.14159265");
  Click(other);
  EXPECT_EQ(row->TextValue(), QStringLiteral("3.1416"));
  EXPECT_FALSE(link->Edit()->isVisible());

  // A setting changed between two edits shows at the next one.
  link->SetDecimalPlaces(2);
  Click(row);
  EXPECT_EQ(link->Edit()->text(), QStringLiteral("3.14"));
}

TEST_F(NumLinks, a_percent_row_always_shows_its_percent_sign) {
  auto *link = AddLink<TKelInspPercentEditLink>();
  link->SetDecimalPlaces(2);
  ASSERT_FALSE(link->ShowPercent());
  TInspectorItem *row = AddRow("Percent Edit", "12.5", link);
  Click(row);
  EXPECT_TRUE(link->ShowPercent());
  EXPECT_EQ(link->Edit()->text(), QStringLiteral("12.50%"));
}

// An entry that fails its bounds keeps the row in edit, however the user tries to
// leave it: the message shows once, the row keeps its text, the editor the typed
// text and the focus; Escape puts the row's text back and the edit goes on.
TEST_F(NumLinks, an_out_of_range_address_keeps_its_row_in_edit_until_it_passes) {
  TRecordingMessageHandler boxes;
  fBar->SetAutoAdvance(true);
  auto *link = AddLink<TKelInspIPEditLink>();
  link->SetBoundLower(QStringLiteral("10.0.0.0"));
  link->SetBoundUpper(QStringLiteral("10.255.255.255"));
  link->SetBoundsEnabled(true);
  TInspectorItem *row = AddRow("IP Edit", "10.0.0.1", link);
  TInspectorItem *other = AddRow("Other", "", AddLink<TKelInspIntEditLink>());
  const std::vector<std::pair<const char *, std::function<void()>>> ends = {
      {"Enter", [] { Press(Qt::Key_Return); }},
      {"a click on another row", [&] { Click(other); }},
  };
  for (const auto &[name, end] : ends) {
    SCOPED_TRACE(name);
    Click(row);
    link->Edit()->selectAll();
    Type("11.0.0.1");
    end();
    EXPECT_EQ(boxes.Texts(),
              QStringList{QStringLiteral(
                  "Your entered Value is above the acceptable limit of 10.255.255.255")});
    EXPECT_EQ(fBar->EditedItem(), row);
    EXPECT_EQ(row->TextValue(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(link->Edit()->text(), QStringLiteral("11.0.0.1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return link->Edit()->hasFocus(); }, 1000));

    Press(Qt::Key_Escape);
    EXPECT_EQ(link->Edit()->text(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(fBar->EditedItem(), row);
    Press(Qt::Key_Return);
    EXPECT_EQ(fBar->EditedItem(), other);
    EXPECT_EQ(row->TextValue(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(boxes.Texts().size(), 1);
    fBar->StopEditing();
    boxes.Clear();
  }
}

TEST_F(NumLinks, a_currency_link_hands_its_bounds_and_decimals_to_the_editor) {
  TRecordingMessageHandler boxes;
  auto *link = AddLink<TKelInspCurrEditLink>();
  link->SetBoundLower(-5);
  link->SetBoundUpper(100);
  link->SetBoundsEnabled(true);
  link->SetDecimalPlaces(2);
  TInspectorItem *row = AddRow("Curr Edit", "0", link);
  TInspectorItem *other = AddRow("Other", "", AddLink<TKelInspIntEditLink>());
  Click(row);
  EXPECT_EQ(link->Edit()->BoundUpper(), 100);
  link->Edit()->selectAll();
  Type("150");
  Click(other);
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral(
                               "Your entered Value is above the acceptable limit of 100.00")});
  // The failed entry keeps the row in edit and its text.
  EXPECT_EQ(fBar->EditedItem(), row);
  EXPECT_EQ(row->TextValue(), QStringLiteral("0"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return link->Edit()->hasFocus(); }, 1000));
  link->Edit()->selectAll();
  Type("50");
  Click(other);
  EXPECT_EQ(row->TextValue(), QStringLiteral("50.00"));

  // More decimals than hundredths hold: the editor refuses them at the next edit.
  fBar->StopEditing();
  boxes.Clear();
  link->SetBoundsEnabled(false);
  link->SetDecimalPlaces(3);
  Click(row);
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Cannot have more than 2 Decimal Places")});
  EXPECT_EQ(link->Edit()->text(), QStringLiteral("50.00"));
}

// Each link makes an editor of its own class and copies its settings into it.
TEST_F(NumLinks, every_link_copies_its_settings_into_its_own_editor) {
  struct Case {
    const char *Name;
    std::function<TInspectorEditLink *()> Make;
    const char *RowText;
    std::function<bool(QWidget *)> Check;
    const char *Shown;
  };
  const Case cases[] = {
      {"pos",
       [&] {
         auto *l = AddLink<TKelInspPosEditLink>();
         l->SetShowThousandSeparators(true);
         return l;
       },
       "1234567",
       [](QWidget *e) { return dynamic_cast<TKelPosEdit *>(e) && !dynamic_cast<TKelIntEdit *>(e); },
       "1,234,567"},
      {"int_with_custom_thousands",
       [&] {
         auto *l = AddLink<TKelInspIntEditLink>();
         l->SetCustomSeparators(true);
         l->SetCustomThousands(u' ');
         l->SetShowThousandSeparators(true);
         return l;
       },
       "-1234", [](QWidget *e) { return dynamic_cast<TKelIntEdit *>(e) != nullptr; }, "-1 234"},
      {"pos_float",
       [&] {
         auto *l = AddLink<TKelInspPosFloatEditLink>();
         l->SetDecimalPlaces(1);
         return l;
       },
       "2.25",
       [](QWidget *e) {
         return dynamic_cast<TKelPosFloatEdit *>(e) && !dynamic_cast<TKelFloatEdit *>(e);
       },
       "2.3"},
      {"percent_with_custom_decimal",
       [&] {
         auto *l = AddLink<TKelInspPercentEditLink>();
         l->SetCustomSeparators(true);
         l->SetCustomDecimal(u',');
         l->SetDecimalPlaces(1);
         return l;
       },
       "7,5", [](QWidget *e) { return dynamic_cast<TKelPercentEdit *>(e) != nullptr; }, "7,5%"},
      {"sci",
       [&] {
         auto *l = AddLink<TKelInspSciFloatEditLink>();
         l->SetDecimalPlaces(2);
         return l;
       },
       "1234.5", [](QWidget *e) { return dynamic_cast<TKelSciFloatEdit *>(e) != nullptr; },
       "1.23E+3"},
      {"hex", [&] { return AddLink<TKelInspHexEditLink>(); }, "ff",
       [](QWidget *e) { return dynamic_cast<TKelHexEdit *>(e) != nullptr; }, "000000FF"},
      // A currency link keeps ShowThousandSeparators to itself.
      {"curr_with_custom_separators",
       [&] {
         auto *l = AddLink<TKelInspCurrEditLink>();
         l->SetCustomSeparators(true);
         l->SetCustomDecimal(u',');
         l->SetCustomThousands(u'.');
         l->SetDecimalPlaces(2);
         l->SetShowThousandSeparators(true);
         return l;
       },
       "1234,5", [](QWidget *e) { return dynamic_cast<TKelCurrEdit *>(e) != nullptr; }, "1234,50"},
      {"long_curr",
       [&] {
         auto *l = AddLink<TKelInspLongCurrEditLink>();
         l->SetDecimalPlaces(6);
         return l;
       },
       "0.1234567", [](QWidget *e) { return dynamic_cast<TKelLongCurrEdit *>(e) != nullptr; },
       "0.123457"},
      {"currency",
       [&] {
         auto *l = AddLink<TKelInspCurrencyEditLink>();
         l->SetDecimalPlaces(4);
         return l;
       },
       "2.5", [](QWidget *e) { return dynamic_cast<TKelCurrencyEdit *>(e) != nullptr; }, "2.5000"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    TInspectorEditLink *link = c.Make();
    TInspectorItem *row = AddRow(c.Name, c.RowText, link);
    Click(row);
    QWidget *editor = link->GetEditor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(c.Check(editor));
    EXPECT_EQ(static_cast<QLineEdit *>(editor)->text(), QString::fromUtf8(c.Shown));
    fBar->StopEditing();
    EXPECT_EQ(row->TextValue(), QString::fromUtf8(c.Shown));
  }
}

// The controller and usage reach the editor once per SetProperties and after the
// link's own settings, whichever link it is. The editor answers a new controller or
// usage by applying its style afresh (ReapplyStyle); the spy notes there what
// the link's settings had made of the editor by then.
template <typename Editor> class THandOverSpy : public Editor {
public:
  using Editor::Editor;
  std::function<QString(const Editor &)> Probe;
  QStringList Seen;

protected:
  void ReapplyStyle() override {
    if (Probe) Seen << Probe(*this);
    Editor::ReapplyStyle();
  }
};

template <typename Link, typename Editor> class TSpyLink : public Link {
public:
  using Link::Link;
  THandOverSpy<Editor> *Spy() const { return static_cast<THandOverSpy<Editor> *>(this->Edit()); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override {
    return new THandOverSpy<Editor>(AOwner);
  }
};

class NumLinksHandOver : public test::LinkFixture {
protected:
  // A first edit with the fixture's controller; then, between two edits, the
  // setting changes and so do the controller and the usage.
  template <typename Link, typename Editor>
  void Check(const char *rowText, const std::function<void(Link &)> &changeSetting,
             const std::function<QString(const Editor &)> &probe, const char *changed) {
    auto *link = AddLink<TSpyLink<Link, Editor>>();
    TInspectorItem *row = AddRow("Spied", rowText, link);
    Click(row);
    ASSERT_TRUE(link->Spy());
    fBar->StopEditing();
    auto *other = new TKelUICtrl(&fWindow);
    changeSetting(*link);
    link->SetUICtrl(other);
    link->SetUIUsage({eutColorSet, eutNavigation});
    link->Spy()->Probe = probe;
    Click(row);
    // One new controller and one new usage: two answers, both after the setting.
    EXPECT_EQ(link->Spy()->Seen, QStringList(2, QString::fromLatin1(changed)));
    EXPECT_EQ(link->Spy()->UICtrl(), other);
    fBar->StopEditing();
    // Nothing changed: nothing is handed over again.
    link->Spy()->Seen.clear();
    Click(row);
    EXPECT_TRUE(link->Spy()->Seen.isEmpty());
    fBar->StopEditing();
  }
};

TEST_F(NumLinksHandOver, the_controller_comes_once_and_after_the_links_settings) {
  {
    SCOPED_TRACE("pos");
    Check<TKelInspPosEditLink, TKelPosEdit>(
        "1", [](auto &l) { l.SetShowThousandSeparators(true); },
        [](const TKelPosEdit &e) { return QString::number(e.ShowThousandSeparators()); }, "1");
  }
  {
    SCOPED_TRACE("float");
    Check<TKelInspFloatEditLink, TKelFloatEdit>(
        "1", [](auto &l) { l.SetDecimalPlaces(5); },
        [](const TKelFloatEdit &e) { return QString::number(e.DecimalPlaces()); }, "5");
  }
  {
    SCOPED_TRACE("sci");
    Check<TKelInspSciFloatEditLink, TKelSciFloatEdit>(
        "1", [](auto &l) { l.SetDecimalPlaces(6); },
        [](const TKelSciFloatEdit &e) { return QString::number(e.DecimalPlaces()); }, "6");
  }
  {
    SCOPED_TRACE("ip");
    Check<TKelInspIPEditLink, TKelIPEdit>(
        "10.0.0.1", [](auto &l) { l.SetBoundUpper(QStringLiteral("10.0.0.9")); },
        [](const TKelIPEdit &e) { return e.BoundUpper(); }, "10.0.0.9");
  }
  {
    SCOPED_TRACE("hex");
    Check<TKelInspHexEditLink, TKelHexEdit>(
        "ff", [](auto &l) { l.SetBoundUpper(QStringLiteral("FF")); },
        [](const TKelHexEdit &e) { return e.BoundUpper(); }, "000000FF");
  }
  {
    SCOPED_TRACE("currency");
    Check<TKelInspCurrEditLink, TKelCurrEdit>(
        "1", [](auto &l) { l.SetDecimalPlaces(1); },
        [](const TKelCurrEdit &e) { return QString::number(e.DecimalPlaces()); }, "1");
  }
}

} // namespace
} // namespace kel
