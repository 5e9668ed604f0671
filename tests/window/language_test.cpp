// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in its two languages: the English texts from the translation that the program
// installs, every entry of the translation finished, and in either language every caption
// within its component and every memo line within its memo.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPlainTextDocumentLayout>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QXmlStreamReader>
#include <functional>
#include <set>

#include "platform/widgets/application.h"
#include "tests/support/window_fixture.h"
#include "texts/texts.h"
#include "view/consonance.h"
#include "window/language.h"
#include "window/pictures.h"

namespace {

// One message of the English translation file, as Qt Linguist and lupdate keep it.
struct Entry {
  std::string context, source, translation;
  bool finished;
  int sources = 0, translations = 0;  // one each: a second pair in one message loses the first
};

std::vector<Entry> EnglishEntries() {
  QFile file(STRIMBEL_ENGLISH_TS);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " STRIMBEL_ENGLISH_TS);
  std::vector<Entry> entries;
  std::string context;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText().toStdString();
    } else if (xml.name() == u"message") {
      entries.push_back({context, "", "", false});
    } else if (xml.name() == u"source") {
      ++entries.back().sources;
      entries.back().source = xml.readElementText().toStdString();
    } else if (xml.name() == u"translation") {
      ++entries.back().translations;
      entries.back().finished = xml.attributes().value("type").isEmpty();
      entries.back().translation = xml.readElementText().toStdString();
    }
  }
  if (xml.hasError()) throw std::runtime_error(xml.errorString().toStdString());
  return entries;
}

bool StartsWithBlank(const std::string& text) {
  return !text.empty() && text.front() == ' ';
}
bool EndsWithBlank(const std::string& text) {
  return !text.empty() && text.back() == ' ';
}

// The width that a component's style leaves for its caption.
qreal RoomForCaption(const TControl& control) {
  const QWidget& widget = control.Widget();
  const QStyle& style = *widget.style();
  if (dynamic_cast<const TButton*>(&control) || dynamic_cast<const TRadioButton*>(&control)) {
    QStyleOptionButton option;
    option.initFrom(&widget);
    option.text = static_cast<const QAbstractButton&>(widget).text();
    const auto contents = dynamic_cast<const TButton*>(&control) ? QStyle::SE_PushButtonContents
                                                                 : QStyle::SE_RadioButtonContents;
    return style.subElementRect(contents, &option, &widget).width();
  }
  if (const auto* edit = dynamic_cast<const TEdit*>(&control)) {
    QStyleOptionFrame option;
    option.initFrom(&widget);
    option.lineWidth =
        edit->hasFrame() ? style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &widget) : 0;
    const QMargins margins = edit->textMargins();
    // A line edit keeps two pixels clear on either side of its text.
    return style.subElementRect(QStyle::SE_LineEditContents, &option, &widget).width() -
           margins.left() - margins.right() - 2 * 2;
  }
  if (const auto* panel = dynamic_cast<const TPanel*>(&control))
    return panel->Width() - (panel->BevelOuter() == TPanel::Bevel::Raised ? 2 : 0);
  return control.Width();  // a label, which draws from its left edge
}

qreal TextWidth(const QWidget& widget, const std::string& text) {
  return QFontMetricsF(widget.font()).horizontalAdvance(QString::fromStdString(text));
}

// The program's window in a language, with the translators that the program installs.
class TranslatedWindowTest : public WindowTest {
 protected:
  virtual std::string Language() const = 0;
  void SetUp() override {
    UseLanguage(Language(), ":/translations/strimbel");
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    UseLanguage("da", ":/translations/strimbel");  // as the program does by default
  }
};

class EnglishWindowTest : public TranslatedWindowTest {
  std::string Language() const override { return "en"; }
};

class EitherLanguageTest : public TranslatedWindowTest,
                           public testing::WithParamInterface<std::string> {
  std::string Language() const override { return GetParam(); }
};

}  // namespace

// The explanation picture's text alternative, a message per line: each line has its own
// English (a message that held two lines once left the last of them in Danish).
TEST(EnglishTranslation, EveryLineOfThePictureInWordsHasItsOwnMessage) {
  const std::vector<Entry> entries = EnglishEntries();
  for (const std::string& line : Text::ExplanationInWords) {
    SCOPED_TRACE(line);
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
      return e.context == "Text" && e.source == line;
    });
    ASSERT_NE(entry, entries.end());
    EXPECT_EQ(entry->sources, 1);
    EXPECT_NE(entry->translation, line);
  }
}

TEST(EnglishTranslation, EveryEntryIsFinishedAndKeepsItsBlanks) {
  const std::vector<Entry> entries = EnglishEntries();
  ASSERT_FALSE(entries.empty());
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.source);
    EXPECT_EQ(entry.sources, 1);
    EXPECT_EQ(entry.translations, 1);
    EXPECT_TRUE(entry.finished);
    EXPECT_FALSE(entry.translation.empty());
    // Texts that are joined to numbers or indented keep the blanks at their ends.
    if (StartsWithBlank(entry.source)) {
      EXPECT_TRUE(StartsWithBlank(entry.translation));
    }
    if (EndsWithBlank(entry.source)) {
      EXPECT_TRUE(EndsWithBlank(entry.translation));
    }
    if (entry.context == "Picture") {
      EXPECT_NE(entry.translation, entry.source);
      EXPECT_TRUE(QFile::exists(QString::fromStdString(entry.translation)));
    }
  }
}

TEST_F(EnglishWindowTest, TextsComeOutInEnglish) {
  TForm1& f = *form_;
  LeaveTheStartScreen();
  f.streng2->Click();
  f.NyStrengFelt->SetText("5000");
  f.StrengLuk->Click();  // out of range: a message
  const std::string rangeOfLengths = f.NyFrekStrengTekst->Caption();
  f.NyStrengFelt->SetText("1000");
  f.StrengLuk->Click();
  f.frek2->Click();
  const std::string rangeOfFrequencies = f.NyFrekStrengTekst->Caption();
  f.frek1->Click();  // where the base frequency is set: a message
  f.NyFrekFelt->SetText("0");
  f.FrekLuk->Click();  // no frequency: a message
  f.NyFrekFelt->SetText("abc");
  f.FrekLuk->Click();  // not a number: a message
  f.Konsonanskurve->Click();

  const struct {
    const char* what;
    std::string shown;
    std::string english;
  } rows[] = {
      {"window caption", f.Caption(),
       "Strimbel off kilter!" + std::string(95, ' ') +
           "A teaching instrument for physics and music"},
      {"title", f.Label4->Caption(), "Strimbel off kilter!"},
      {"listen button", f.Button1->Caption(), "Listen to both strings plucked together!"},
      {"length heading", f.Panel2->Caption(), "Length"},
      {"radio button", f.Visfrek->Caption(), "View spectrum"},
      {"exercise button", f.Opg2->Caption(), "Exercise 2"},
      {"preset", f.BTflute->Caption(), "Flute"},
      {"hint", f.klods->Hint(), "Move the red block with the arrows below!"},
      {"name for screen readers", f.klods->Widget().accessibleName().toStdString(),
       "Block, String 2"},
      {"slider's name", f.SBpar3->Widget().accessibleName().toStdString(), "Partial 3"},
      {"prompt", f.NyFrekTekst->Text(), "Enter a frequency and press OK"},
      {"range of lengths", rangeOfLengths, "Type in a length between 30 and 1000."},
      {"range of frequencies", rangeOfFrequencies, "Type in a frequency between 220 and 7333."},
      {"length refused", messages_.texts.at(0), "Enter a number between 30 and 1000."},
      {"base frequency", messages_.texts.at(1),
       "You change the base frequency of the two strings with the slider in the top right "
       "corner!"},
      {"frequency of 0", messages_.texts.at(2), "Enter a frequency greater than 0."},
      {"not a number", messages_.texts.at(3), "Enter a number, e.g. 462."},
      {"introduction", f.MemoIntro->Lines().at(1),
       "good together. The Strimbel we have here, however, is a bit \"off kilter\", "
       "because its overtones do not follow "},
      {"instruction", f.Memo1->Lines().at(3), "together."},
      {"memory aid", f.MemoOpg1->Lines().at(13),
       "A minor third: the first two notes of the guitar riff in \"Smoke on the Water\" (DAM "
       "DAM - dam)"},
      {"exercise 2", f.MemoOpg2->Lines().at(0), "Ex. 2 - Finding the critical bandwidth."},
      // English writes a percentage without the blank that Danish puts before the sign.
      {"roughness", f.Consonance().RoughnessReadout->Caption(), "Roughness: 3%"},
      {"explanation picture", f.Image2->Picture().toStdString(), ":/assets/explanation_en.svg"},
      {"explanation in words",
       f.Image2->Widget().accessibleDescription().section('\n', 2, 2).left(60).toStdString(),
       "The equal-tempered approximation of the partial series: 2 to"},
      {"keyboard help", THelpWindow::Lines(HelpScreen::Instrument).at(1),
       "Tab / Shift+Tab: next / previous button or text"},
      {"about", THelpWindow::Lines(HelpScreen::Start).back(),
       "Libraries: Qt 6 (LGPL-3.0), ALSA (LGPL-2.1), Fontconfig (MIT). Pictures and glyphs are "
       "drawn for Strimbel."},
  };
  for (const auto& row : rows) EXPECT_EQ(row.shown, row.english) << row.what;
  EXPECT_EQ(messages_.captions, std::vector<std::string>(4, "Strimbel"));
  // The English table is drawn to the Danish one's size, so it takes the same place.
  EXPECT_EQ(QSvgRenderer(f.Image2->Picture()).defaultSize(),
            QSvgRenderer(QString(Picture::Explanation)).defaultSize());
}

// The curve window's readout names the nearest dip in a column of its own width: a name wider
// than that ("string 2's partial 6 folded = string 1's partial 5", "two pseudo-octaves + minor
// seventh") ends with an ellipsis inside it and shows whole as its tool tip, and a screen
// reader reads it whole; a name that fits shows whole. Every dip of the curve at 440 Hz.
TEST_F(EnglishWindowTest, ADipNameWiderThanTheCurveReadoutEndsWithAnEllipsis) {
  TForm1& f = *form_;
  LeaveTheStartScreen();
  f.ScrollBar1->SetPosition(4400);
  f.Konsonanskurve->Click();
  TLabel& name = *f.Consonance().DipNameReadout;
  const QFontMetrics metrics(name.Widget().font());
  int elided = 0;
  for (const RoughnessDip& dip : f.Consonance().Curve().Dips()) {
    f.streng2->Click();
    f.NyStrengFelt->SetText(QString::number(dip.Length, 'f', 1).toStdString());
    f.StrengLuk->Click();
    const QString whole = QString::fromStdString(name.Caption());
    const QString shown = name.ShownCaption();
    SCOPED_TRACE(whole.toStdString());
    EXPECT_LE(metrics.horizontalAdvance(shown), name.Width());
    EXPECT_EQ(name.Widget().accessibleName(), whole);
    if (metrics.horizontalAdvance(whole) <= name.Width()) {
      EXPECT_EQ(shown, whole);
      EXPECT_TRUE(name.Widget().toolTip().isEmpty());
    } else {
      ++elided;
      EXPECT_TRUE(shown.endsWith(QChar(0x2026)) && whole.startsWith(shown.chopped(1)))
          << shown.toStdString();
      EXPECT_EQ(name.Widget().toolTip(), whole);
    }
  }
  EXPECT_GT(elided, 0);
}

// The editor's digits stand over its sliders: the English heading puts each where the
// Danish one does.
TEST_F(EnglishWindowTest, PartialNumbersStandWhereTheDanishOnesDo) {
  TPanel& heading = *form_->Panel7;
  const QFontMetricsF metrics(heading.Widget().font());
  const auto digitCentres = [&](const std::string& text) {
    const QString caption = QString::fromStdString(text);
    const qreal left = (heading.Width() - metrics.horizontalAdvance(caption)) / 2;
    std::vector<qreal> centres;
    for (char digit = '1'; digit <= '8'; ++digit) {
      const qsizetype at = caption.indexOf(QChar(digit));
      centres.push_back(left + metrics.horizontalAdvance(caption.left(at)) +
                        metrics.horizontalAdvance(QChar(digit)) / 2);
    }
    return centres;
  };
  ASSERT_NE(heading.Caption(), Text::PartialNumbers);
  const std::vector<qreal> english = digitCentres(heading.Caption());
  const std::vector<qreal> danish = digitCentres(Text::PartialNumbers);
  for (std::size_t k = 0; k < danish.size(); ++k)
    EXPECT_NEAR(english[k], danish[k], 1.5) << "partial " << k + 1;
}

TEST_P(EitherLanguageTest, EveryCaptionFitsItsComponent) {
  std::set<std::string> texts;
  for (const Entry& entry : EnglishEntries()) texts.insert({entry.source, entry.translation});
  ShowWindow();
  int captions = 0;
  for (const TControl* control : form_->Components()) {
    const std::optional<std::string> caption = CaptionOf(*control);
    if (!caption || !texts.contains(*caption)) continue;  // a number, or a placeholder
    ++captions;
    EXPECT_LE(TextWidth(control->Widget(), *caption), RoomForCaption(*control))
        << control->Name() << ": \"" << *caption << '"';
  }
  EXPECT_GT(captions, 20);

  // The range line of the entry panel sizes itself to its text, inside the panel.
  LeaveTheStartScreen();
  for (TControl* box : std::initializer_list<TControl*>{form_->streng2, form_->frek2}) {
    box->Click();
    TLabel& range = *form_->NyFrekStrengTekst;
    EXPECT_LE(range.Left() + range.Width(), range.Parent().Host().width()) << range.Caption();
  }
}

TEST_P(EitherLanguageTest, EveryMemoShowsAllItsLinesUnwrapped) {
  ShowWindow();
  for (TMemo* memo : {form_->MemoIntro, form_->Memo1, form_->MemoOpg1, form_->MemoOpg2}) {
    SCOPED_TRACE(memo->Name());
    memo->Show();
    const qreal margin = memo->document()->documentMargin();
    const qreal room = memo->viewport()->width() - 2 * margin;
    for (const std::string& line : memo->Lines()) {
      // Blanks at a line's end may run past the edge without wrapping it.
      const std::string text = line.substr(0, line.find_last_not_of(' ') + 1);
      EXPECT_LE(TextWidth(*memo, text), room) << '"' << line << '"';
    }
    // Laid out as the memo lays it out, the lines fill no more than its height.
    auto& layout = *qobject_cast<QPlainTextDocumentLayout*>(memo->document()->documentLayout());
    qreal height = 2 * margin;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
      height += layout.blockBoundingRect(block).height();
    EXPECT_LE(height, memo->viewport()->height());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, EitherLanguageTest, testing::Values("da", "en"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param == "da" ? "Danish" : "English";
                         });

// The window's language when the command line names none: the first settings file whose
// Language= names a language of the window, in any case; Danish when none does. A value that
// names none is passed by with a warning that names its file.
TEST(ConfiguredLanguage, TheFirstFileThatNamesALanguageElseDanish) {
  const std::string user = "/home/pupil/.config/strimbel/strimbel.conf";
  const std::string machine = "/etc/xdg/strimbel/strimbel.conf";
  struct Case {
    std::vector<Setting> settings;
    std::string language;
    std::vector<std::string> warned;  // the files named by the warnings
  };
  const Case cases[] = {
      {{}, "da", {}},
      {{{"en", machine}}, "en", {}},
      {{{"EN", machine}}, "en", {}},
      {{{"da", user}, {"en", machine}}, "da", {}},
      {{{"En", user}, {"da", machine}}, "en", {}},
      {{{"fr", user}, {"en", machine}}, "en", {user}},
      {{{"", user}}, "da", {user}},
      {{{"english", user}, {"dansk", machine}}, "da", {user, machine}},
  };
  for (const Case& c : cases) {
    const LanguageChoice choice = ConfiguredLanguage(c.settings);
    std::string given;
    for (const Setting& s : c.settings) given += s.file + "=" + s.value + " ";
    EXPECT_EQ(choice.language, c.language) << given;
    ASSERT_EQ(choice.warnings.size(), c.warned.size()) << given;
    for (std::size_t i = 0; i < c.warned.size(); ++i) {
      EXPECT_EQ(choice.warnings[i].rfind(c.warned[i] + ": Language=", 0), 0u) << choice.warnings[i];
      EXPECT_NE(choice.warnings[i].find("da or en"), std::string::npos) << choice.warnings[i];
    }
  }
}

// A value that names no language is quoted in its warning as the command line's values are:
// in part (80 characters at most, then "…") and with its control characters shown as escapes,
// so that nothing of the file reaches the terminal raw and a huge value gives a short line.
TEST(ConfiguredLanguage, AValueThatNamesNoneIsQuotedSafely) {
  const std::string file = "/home/pupil/.config/strimbel/strimbel.conf";
  const struct {
    std::string value, quoted;
  } cases[] = {
      {"fr", "'fr'"},
      {"\x1b[2J\x1b]0;owned\x07", R"('\e[2J\e]0;owned\x07')"},
      {"da\nen\tx\\", R"('da\nen\tx\\')"},
      {"\xc2\x9b"
       "31m",
       R"('\u009B31m')"},  // a C1 control, which terminals obey too
      {std::string(1 << 20, 'x'), "'" + std::string(80, 'x') + "…'"},
  };
  for (const auto& c : cases) {
    const LanguageChoice choice = ConfiguredLanguage({{c.value, file}});
    EXPECT_EQ(choice.language, "da");
    ASSERT_EQ(choice.warnings.size(), 1u);
    EXPECT_EQ(choice.warnings[0], file + ": Language=" + c.quoted +
                                      " is not a language of the window (da or en); passed by");
  }
}
