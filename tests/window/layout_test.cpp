// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the pupil first meets it: every component in its place after start-up (the
// window's creation, before the message loop runs the greeting).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPainter>
#include <QSvgRenderer>

#include "instrument/state.h"
#include "tests/support/window_fixture.h"
#include "texts/texts.h"

namespace {

// It has to lie outside every real coordinate in the table, and negative ones do occur: Panel7
// stands at -32 and Gem at -16, so -1 or 0 would not do as the mark.
constexpr int Any = -9999;  // a place that does not matter (hidden placeholders)

// One expected component. The two pointers own nothing: they point at literals or at the strings
// that ArrangedWindow keeps, so a row must not outlive those. An empty caption and a missing one
// differ: "" demands that the caption be empty, nullopt leaves it unchecked.
struct Row {
  const char* name;
  const char* parent;
  int left, top, width, height;
  bool visible, enabled;
  std::optional<std::string> caption;
};

// Builds the expected table in three steps: the components with a row of their own, the eight
// marks, and the families that are numbered by partial. The number of rows is itself compared with
// the window's components, so a component added to the window needs a row here even if it starts
// hidden.
std::vector<Row> ArrangedWindow() {
  // Words for the two bool columns. Visibility is a component's own setting, not whether it can be
  // seen: Panel7 is expected shown although its parent, partialtonerPanel, is hidden.
  const auto hidden = false, shown = true, on = true, off = false;
  const auto none = std::nullopt;
  std::vector<Row> rows = {
      // Title and start screen.
      {"Label4", "Form1", 32, 24, 388, 54, shown, on, "Strimbel på fnasko!"},
      {"MemoIntro", "Form1", 66, 276, 521, 197, shown, on, none},
      {"START", "Form1", 64, 472, 497, 25, shown, on, "START"},
      {"Image1", "Form1", 632, 368, 121, 129, shown, on, none},
      {"HvorforPaaFnasko", "Form1", 584, 328, 161, 17, shown, on, "Hvor kommer frekvenserne fra?"},
      // The board.
      {"Shape1", "Form1", 35, 143, 12, 33, shown, on, none},
      {"Shape2", "Form1", 587, 143, 12, 33, shown, on, none},
      {"Shape3", "Form1", 35, 211, 12, 33, shown, on, none},
      {"Shape4", "Form1", 587, 211, 12, 33, shown, on, none},
      {"klods", "Form1", 101, 225, 9, 33, shown, on, none},
      {"string1", "Form1", 40, 157, 552, 2, hidden, on, none},
      {"string2", "Form1", 40, 225, 552, 2, hidden, on, none},
      {"Akse1", "Form1", 30, 147, 562, 2, hidden, on, none},
      {"akse2", "Form1", 30, 240, 562, 2, hidden, on, none},
      {"Panel1", "Form1", 16, 64, 609, 281, hidden, on, ""},
      // Value boxes.
      {"Streng1", "Form1", 616, 144, 57, 33, shown, on, "1000"},
      {"frek1", "Form1", 680, 144, 57, 33, shown, on, "220Hz"},
      {"Panel2", "Form1", 616, 180, 57, 27, shown, on, "Længde"},
      {"Panel4", "Form1", 679, 180, 57, 27, shown, on, "Frekv"},
      {"streng2", "Form1", 616, 212, 57, 33, shown, on, "885"},
      {"frek2", "Form1", 680, 212, 57, 33, shown, on, "248.6Hz"},
      // Instrument controls.
      {"BitBtn4", "Form1", 176, 410, 65, 30, shown, off, none},
      {"BitBtn2", "Form1", 248, 410, 65, 30, shown, off, none},
      {"BitBtn1", "Form1", 376, 410, 73, 30, shown, off, none},
      {"BitBtn3", "Form1", 456, 410, 67, 30, shown, off, none},
      {"Button1", "Form1", 176, 448, 345, 25, shown, off,
       "Lyt til de to strenge slået an samtidig!"},
      {"Button2", "Form1", 176, 480, 345, 25, hidden, off, "Anslået enkeltvis og så samtidig"},
      {"Memo1", "Form1", 150, 322, 425, 81, shown, on, none},
      {"Partialtoner", "Form1", 488, 16, 201, 17, shown, off, "Se/rediger partialtoner"},
      {"Label1", "Form1", 496, 40, 184, 13, shown, on, "Skift grundfrekvensen for de to strenge"},
      {"ScrollBar1", "Form1", 496, 64, 193, 9, shown, off, none},
      {"Edit1", "Form1", 696, 61, 41, 21, shown, on, "220Hz"},
      {"Visstreng", "Form1", 640, 272, 73, 17, shown, off, "Vis streng"},
      {"Visfrek", "Form1", 640, 288, 89, 17, shown, off, "Vis frekvenser"},
      {"PLzoom", "Form1", 520, 269, 97, 17, hidden, on, "Zoom ind/ud"},
      {"ScBredde", "Form1", 536, 288, 81, 9, hidden, off, none},
      // Exercises.
      {"Opg1", "Form1", 24, 416, 75, 25, hidden, on, "Opgave 1"},
      {"Opg2", "Form1", 24, 448, 75, 25, hidden, on, "Opgave 2"},
      {"MemoOpg1", "Form1", 72, 87, 510, 410, hidden, on, none},
      {"MemoOpg2", "Form1", 72, 87, 510, 410, hidden, on, none},
      {"LukOpg1", "Form1", 500, 400, 75, 25, hidden, on, "Tilbage"},
      {"LukOpg2", "Form1", 500, 400, 75, 25, hidden, on, "Tilbage"},
      {"Gem", "Form1", -16, 88, 65, 297, hidden, on, ""},
      {"Panel3", "Form1", 576, 144, 177, 177, hidden, on, ""},
      {"Panel6", "Form1", 576, 344, 33, 49, hidden, on, ""},
      // The partials editor.
      {"partialtonerPanel", "Form1", 60, 270, 521, 140, hidden, on, ""},
      {"PartialtonerGem", "Form1", 536, 326, 65, 41, hidden, off, "Tilbage"},
      {"Panel7", "partialtonerPanel", -32, 4, 521, 24, shown, on, Text::PartialNumbers},
      {"BTDefault", "partialtonerPanel", 8, 48, 57, 17, shown, on, "Default"},
      {"Klarinet", "partialtonerPanel", 8, 72, 57, 17, shown, on, "Klarinet"},
      {"BTflute", "partialtonerPanel", 8, 96, 57, 17, shown, on, "Fløjte"},
      {"BTsinus", "partialtonerPanel", 8, 120, 57, 17, shown, on, "Sinustone"},
      // The entry panel.
      {"NyFrekStreng", "Form1", 0, 100, 750, 410, hidden, on, ""},
      {"Portrix", "NyFrekStreng", 72, 16, 281, 337, shown, on, none},
      {"NyFrekStrengTekst", "NyFrekStreng", 416, 170, 92, 13, shown, on, "NyFrekStrengTekst"},
      {"NyFrekFelt", "NyFrekStreng", 690, 118, 41, 21, hidden, on, "NyFrekFelt"},
      {"FrekLuk", "NyFrekStreng", 480, 212, 97, 57, hidden, on, "LUK"},
      {"NyStrengFelt", "NyFrekStreng", 626, 118, 41, 21, hidden, on, "NyStrengFelt"},
      {"StrengLuk", "NyFrekStreng", 480, 212, 97, 57, hidden, on, "LUK"},
      {"NyFrekTekst", "NyFrekStreng", 416, 120, 177, 21, shown, on,
       "Angiv en ny frekvens og tryk på LUK"},
      {"NyStrengTekst", "NyFrekStreng", 416, 120, 177, 21, shown, on,
       "Angiv en ny længde og tryk på LUK"},
      // The explanation panel.
      {"fnaskoforklaring", "Form1", 728, 192, 777, 513, hidden, on, ""},
      {"Image2", "fnaskoforklaring", 24, 32, 769, 481, shown, on, none},
      {"LukFnasko", "fnaskoforklaring", 24, 48, 41, 89, shown, on, "Luk"},
      // The consonance curve's button, above the title's right end; not on the start screen.
      {"Konsonanskurve", "Form1", 396, 3, 89, 19, hidden, on, "Konsonanskurve"},
      // The keyboard help's button, in the top right corner.
      {"Hjaelp", "Form1", 728, 3, 21, 19, shown, on, "?"},
      // Exercise 1's hunt: its two buttons right of the listen buttons, and the marks' ticks
      // under the board (their places come with the marks).
      {"MarkerHer", "Form1", 528, 448, 97, 25, hidden, on, "Marker her"},
      {"VisSvar", "Form1", 528, 480, 97, 25, hidden, on, "Vis svar"},
  };
  // These names are literals, which live as long as the program, so they need no keeping as the
  // generated names below do.
  for (const char* tick : {"Mark1", "Mark2", "Mark3", "Mark4", "Mark5", "Mark6", "Mark7", "Mark8"})
    rows.push_back({tick, "Form1", 0, 261, 3, 8, hidden, on, none});

  // The families.
  const char* sliderValues[] = {"100", "50", "30", "25", "20", "13", "10", "0"};
  // Indexed by k - 1. The strings need separate widths because their labels differ at partial 2
  // (30 and 32) and partial 8 (43 and 34).
  const int labelWidths1[] = {30, 30, 30, 32, 32, 32, 32, 43};
  const int labelWidths2[] = {30, 32, 30, 32, 32, 32, 32, 34};
  // Static because the rows that are returned point into these strings. The next call clears them,
  // which leaves the names in an earlier table dangling, so use one table at a time.
  static std::vector<std::string> names;  // keeps the generated names alive
  names.clear();
  // Room for the 8 × 8 = 64 names made below. Without it the vector could move its strings while
  // growing, and a short string's characters may move with it, so pointers already stored in rows
  // would break. Raise the figure if more families would take the names past 80.
  names.reserve(80);
  for (int k = 1; k <= 8; ++k) {
    // Appends the partial's number to the stem and returns a pointer into the kept string. A stem
    // that ends in a digit already carries the string's number: "PLff2" with k = 3 gives "PLff23",
    // string 2's partial 3.
    const auto name = [&](std::string stem) -> const char* {
      names.push_back(stem + std::to_string(k));
      return names.back().c_str();
    };
    // The sliders stand 50 apart, from 92 for partial 1 to 442 for partial 8, counted from the
    // panel's left edge.
    rows.push_back(
        {name("SBpar"), "partialtonerPanel", 92 + 50 * (k - 1), 34, 14, 72, shown, on, none});
    // The first label is 49 from the second while the others are 50 apart (80, 129, 179 up to
    // 429), hence the separate case for k = 1. The captions are the default amplitudes as
    // percentages: 0.13 reads "13".
    rows.push_back({name("PLpar"), "partialtonerPanel", k == 1 ? 80 : 129 + 50 * (k - 2), 114, 41,
                    20, shown, on, sliderValues[k - 1]});
    // Two lines of labels, string 1's at 144 and string 2's 16 below, with lefts from 84 to 434.
    rows.push_back({name("PLf1"), "partialtonerPanel", 50 * k + 34, 144, 30, 20, hidden, on, none});
    rows.push_back({name("PLf2"), "partialtonerPanel", 50 * k + 34, 160, 30, 20, hidden, on, none});
    // The columns' places and heights are left open; their width of 9 is still checked.
    rows.push_back({name("sojle1"), "Form1", Any, Any, 9, Any, hidden, on, none});
    rows.push_back({name("sojle2"), "Form1", Any, Any, 9, Any, hidden, on, none});
    rows.push_back({name("PLff1"), "Form1", Any, Any, labelWidths1[k - 1], 20, hidden, on, none});
    rows.push_back({name("PLff2"), "Form1", Any, Any, labelWidths2[k - 1], 20, hidden, on, none});
  }
  return rows;
}

}  // namespace

// Adds nothing to WindowTest but a suite name of its own, so that these tests are reported and
// filtered together.
class ArrangedWindowTest : public WindowTest {};

// Looks up each row's component by name and compares only what the row states.
TEST_F(ArrangedWindowTest, EveryComponentInItsPlace) {
  const std::vector<Row> rows = ArrangedWindow();
  for (const Row& row : rows) {
    // Adds the component's name to a failure, which would otherwise show two bare numbers from
    // somewhere in the loop.
    SCOPED_TRACE(row.name);
    const TControl& c = Component(row.name);
    EXPECT_EQ(ParentNameOf(c), row.parent);
    if (row.left != Any) {
      EXPECT_EQ(c.Left(), row.left);
    }
    if (row.top != Any) {
      EXPECT_EQ(c.Top(), row.top);
    }
    if (row.width != Any) {
      EXPECT_EQ(c.Width(), row.width);
    }
    if (row.height != Any) {
      EXPECT_EQ(c.Height(), row.height);
    }
    EXPECT_EQ(c.Visible(), row.visible);
    EXPECT_EQ(c.Enabled(), row.enabled);
    // CaptionOf also gives an optional, so a row with "" fails if the component turns out to have
    // no caption at all.
    if (row.caption) {
      EXPECT_EQ(CaptionOf(c), row.caption);
    }
  }
  // The table names every component of the window.
  EXPECT_EQ(form_->Components().size(), rows.size());
}

// The ten named actions are run by name and are no components: no widget of the window
// carries one.
TEST_F(ArrangedWindowTest, TheNamedActionsAreNoWidgets) {
  std::vector<std::string> names;
  for (const TAction* action : form_->Actions()) {
    names.push_back(action->Name());
    EXPECT_EQ(form_->FindComponent(action->Name()), nullptr) << action->Name();
    for (const QAbstractButton* button : form_->findChildren<QAbstractButton*>())
      EXPECT_NE(button->text().toStdString(), action->Name());  // no hidden button for it
  }
  // The comparison covers order and letter case too: "disabled" is small and "Enabled" is not. The
  // parentheses around the vector keep the commas in its braces from splitting the macro's
  // arguments.
  EXPECT_EQ(names, (std::vector<std::string>{"GivPlads", "Button33", "SvingStreng", "StopStreng",
                                             "SvingStreng1", "SvingStreng2", "disabled", "Enabled",
                                             "opdatersojler", "KnapPil"}));
}

TEST_F(ArrangedWindowTest, WindowAndState) {
  // The outer size exceeds the client area by 16 in width and 39 in height. The places of Form1's
  // children in the table have to suit the client area, not the outer size.
  EXPECT_EQ(form_->Width(), 770);
  EXPECT_EQ(form_->Height(), 551);
  EXPECT_EQ(form_->ClientWidth(), 754);
  EXPECT_EQ(form_->ClientHeight(), 512);
  const std::string title = "Strimbel på fnasko!" + std::string(95, ' ');
  // Only the title and its 95 blanks are compared exactly; for what follows them, the next check
  // asks for more than 10 further bytes.
  EXPECT_EQ(form_->Caption().substr(0, title.size()), title);
  EXPECT_GT(form_->Caption().size(), title.size() + 10);  // and a credit line
  EXPECT_EQ(form_->Color(), clBtnFace);
  // No icon of its own: the application's, which the program sets once the first frame is on
  // screen (the real window's is checked in tests/e2e/lone_display.sh).
  EXPECT_EQ(form_->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());

  // These two give the start caption of frek2: string 1 is 1000 long, so string 2 sounds at 220 ×
  // 1000 / 885 = 248.587, shown as "248.6Hz".
  EXPECT_EQ(Instrument().String2Length, 885.0);
  EXPECT_EQ(Instrument().BaseFrequency, 220.0);
  EXPECT_EQ(Instrument().PartialAmplitudes, Instrument().DefaultAmplitudes);
  EXPECT_EQ(Instrument().DefaultAmplitudes,
            (PartialValues{1.0, 0.5, 0.3, 0.25, 0.2, 0.13, 0.1, 0.0}));
  // The expected factors are written to five decimals at most, so the tolerance is half a unit of
  // the fifth.
  const PartialValues factors = {1, 2.1, 3.23728, 4.41, 5.64735, 6.79829, 8.18379, 9.261};
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(Instrument().PartialFactors[k], factors[k], 5e-6);
  EXPECT_EQ(Instrument().SpectrumSpan, 1200);
  EXPECT_EQ(Instrument().ColumnScale, 60);
  EXPECT_EQ(Instrument().ColumnLifts, (std::array<std::int32_t, 2>{30, 5}));
  EXPECT_EQ(Instrument().SavedString2Length, 0.0);

  // The arrays in their order, string 1's partials first.
  for (int i = 0; i < 16; ++i) {
    // Turns the flat index into string and partial number: 0 gives "11", 7 gives "18", 8 gives
    // "21" and 15 gives "28".
    const std::string suffix = std::to_string(i / 8 + 1) + std::to_string(i % 8 + 1);
    EXPECT_EQ(form_->ColumnShapes()[i]->Name(), "sojle" + suffix);
    EXPECT_EQ(form_->ColumnLabels()[i]->Name(), "PLff" + suffix);
    EXPECT_EQ(form_->EditorLabels()[i]->Name(), "PLf" + suffix);
  }
  // The slider counts tenths of a hertz, so 2200 is the base frequency of 220. A cast to a
  // reference throws if the component is of another type, which fails the test instead of reading
  // through a null pointer.
  EXPECT_EQ(dynamic_cast<TScrollBar&>(Component("ScrollBar1")).Position(), 2200);
  // The same figure as SpectrumSpan above; the slider and the state have to start out in
  // agreement.
  EXPECT_EQ(dynamic_cast<TScrollBar&>(Component("ScBredde")).Position(), 1200);
  EXPECT_TRUE(dynamic_cast<TRadioButton&>(Component("Visstreng")).Checked());
  EXPECT_FALSE(dynamic_cast<TRadioButton&>(Component("Visfrek")).Checked());
  EXPECT_TRUE(form_->Timer1.Enabled());
  EXPECT_EQ(form_->Timer1.Interval(), 2);
  EXPECT_TRUE(form_->Timer2.Enabled());  // the greeting, armed
  for (TTimer* timer : {&form_->Timer3, &form_->Timer4, &form_->Timer6, &form_->TimerPile})
    EXPECT_FALSE(timer->Enabled());
}

// First the memos are compared with the texts, then the texts themselves are pinned at chosen
// lines. The first half alone would still pass if a text lost a line, since memo and text would
// change together.
TEST_F(ArrangedWindowTest, MemosHoldTheirTextsLineForLine) {
  EXPECT_EQ(form_->MemoIntro->Lines(), Text::MemoIntro);
  EXPECT_EQ(form_->Memo1->Lines(), Text::Memo1);
  EXPECT_EQ(form_->MemoOpg1->Lines(), Text::MemoOpg1);
  EXPECT_EQ(form_->MemoOpg2->Lines(), Text::MemoOpg2);
  // Asserted, not merely expected, because the lines below index into the text and must not run
  // past its end.
  ASSERT_EQ(Text::MemoIntro.size(), 14u);
  EXPECT_EQ(Text::MemoIntro[4].find_first_not_of(' '), 37u);
  EXPECT_EQ(Text::MemoIntro[8].find_first_not_of(' '), 30u);
  ASSERT_EQ(Text::MemoOpg1.size(), 29u);
  const char* intervals[] = {
      "En lille terts: ", "En stor terts: ",   "En kvart: ",      nullptr,
      "En kvint: ",       "En lille sekst: ?", "En stor sekst: ", "En oktav: "};
  for (int i = 0; i < 8; ++i)
    if (intervals[i] != nullptr) {
      // Searching backwards from position 0 can match only at the very start, so this asks whether
      // the line begins with the interval's name.
      EXPECT_EQ(Text::MemoOpg1[13 + i].rfind(intervals[i], 0), 0u);
    }
  EXPECT_EQ(Text::MemoOpg1[15].substr(Text::MemoOpg1[15].size() - 3), "el.");
  ASSERT_EQ(Text::MemoOpg2.size(), 23u);
  // Panel7's digits are 14, 14, 15, 15, 14, 14 and 14 blanks apart.
  const std::string& numbers = Text::PartialNumbers;
  EXPECT_EQ(numbers.rfind("partialtone nr    1", 0), 0u);
  std::vector<std::size_t> gaps;
  // Stops before '8' because each step measures from a digit to the next: eight digits have seven
  // gaps. With '1' at position 18 and '2' at 33, the blanks between them are 33 - 18 - 1 = 14.
  for (char digit = '1'; digit < '8'; ++digit)
    gaps.push_back(numbers.find(char(digit + 1)) - numbers.find(digit) - 1);
  EXPECT_EQ(gaps, (std::vector<std::size_t>{14, 14, 15, 15, 14, 14, 14}));
}

class DanishWindowTest : public WindowTest {
 protected:
  // Set in the constructor because GoogleTest runs it before SetUp, so the comma is already chosen
  // when WindowTest sets up.
  DanishWindowTest() { separator_ = ','; }
};

TEST_F(DanishWindowTest, CaptionsUseTheDecimalComma) {
  EXPECT_EQ(form_->frek2->Caption(), "248,6Hz");
  // The table's "248.6Hz" with a comma. The other two values are whole numbers and must look the
  // same as with a point.
  EXPECT_EQ(form_->streng2->Caption(), "885");
  EXPECT_EQ(form_->Edit1->Text(), "220Hz");
}

TEST_F(ArrangedWindowTest, PicturesAtTheirSizes) {
  // This picture and the portrait are smaller than their boxes (121 by 129 and 281 by 337), so
  // they are drawn at their own size from the top left, not stretched.
  EXPECT_EQ(form_->Image1->PictureSize(), QSize(116, 119));
  EXPECT_EQ(form_->Image1->PictureRect(), QRect(0, 0, 116, 119));
  EXPECT_EQ(form_->Portrix->PictureSize(), QSize(268, 326));
  EXPECT_EQ(form_->Portrix->PictureRect(), QRect(0, 0, 268, 326));
  // Every picture's drawing stays on its own ground: drawn with a margin around it, nothing
  // reaches the margin.
  for (const TImage* image : {form_->Image1, form_->Portrix, form_->Image2}) {
    SCOPED_TRACE(image->Name());
    QSvgRenderer renderer(image->Picture());
    const QRectF ground(QPointF(0, 0), renderer.defaultSize());
    constexpr int Margin = 8;
    // The view grows by 8 units on every side and the image below by 8 pixels, so the scale stays
    // one unit to a pixel and anything drawn beyond the ground lands in the margin instead of
    // being cut off.
    renderer.setViewBox(ground.adjusted(-Margin, -Margin, Margin, Margin));
    QImage shot(renderer.defaultSize() + QSize(2 * Margin, 2 * Margin), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without this, leftovers in the margin could be counted
    // as drawing.
    shot.fill(Qt::transparent);
    QPainter painter(&shot);
    renderer.render(&painter);
    // Ends the painting before the pixels are read.
    painter.end();
    int outside = 0;
    // Tests pixel centres, so the edge falls cleanly between pixels: x = 7 (7.5) is margin and x =
    // 8 (8.5) is ground. Any alpha above zero counts, even a faint smoothed edge.
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (!ground.translated(Margin, Margin).contains(QPointF(x + 0.5, y + 0.5)))
          outside += qAlpha(shot.pixel(x, y)) != 0;
    EXPECT_EQ(outside, 0);
  }
  // The explanation table is scaled down into its box, proportions kept, at the top-left.
  EXPECT_EQ(form_->Image2->PictureSize(), QSize(747, 514));
  // The height decides the scale: 481 / 514 is about 0.936, and 747 times that is 699, which
  // leaves 70 of the box's 769 free on the right.
  EXPECT_EQ(form_->Image2->PictureRect(), QRect(0, 0, 699, 481));

  // The glyphs: black triangles, with the ground around them transparent.
  const struct {
    TBitBtn* button;
    QSize size;
  } glyphs[] = {{form_->BitBtn1, {44, 25}},
                {form_->BitBtn2, {43, 24}},
                {form_->BitBtn3, {25, 23}},
                {form_->BitBtn4, {25, 25}}};
  for (const auto& [button, size] : glyphs) {
    SCOPED_TRACE(button->Name());
    EXPECT_EQ(button->iconSize(), size);
    // A device pixel ratio of 1 is asked for so that the image's pixels match the size in the
    // table on a high-density screen too.
    const QImage glyph = button->icon().pixmap(size, 1.0).toImage();
    // Asserted because the pixel reads below take their positions from this size.
    ASSERT_EQ(glyph.size(), size);
    // The bottom left and top right corners lie outside the triangles.
    EXPECT_EQ(qAlpha(glyph.pixel(0, size.height() - 1)), 0);
    EXPECT_EQ(qAlpha(glyph.pixel(size.width() - 1, 0)), 0);
    // A point just past a quarter of the width at half height, (12, 12) in the 44 by 25 glyph,
    // lies inside a triangle. The colour compared with is fully opaque, so a half-transparent
    // black would fail.
    EXPECT_EQ(glyph.pixelColor(size.width() / 4 + 1, size.height() / 2), QColor(0, 0, 0));
  }
}
