// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the teacher keeps, as the teacher does it: Ctrl+S, Ctrl+O and the file menu with real
// keys, Qt's own file dialog answered by typing, the lesson applied to the window as its
// controls would set it, a bad file told in one message with nothing changed, and the
// exported listen tone the very bytes the player gets.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "instrument/curve.h"
#include "instrument/lesson.h"
#include "platform/widgets/application.h"
#include "tests/support/window_fixture.h"
#include "texts/files.h"

// A text as a failure shows it (found by the test library next to QString).
static void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

// Answers the dialogs and menus that open while a test runs: a file dialog gets the next of
// `answers` typed into its name field and Enter (an empty answer: Escape); a menu, the keys of
// the next of `menuKeys`. Each dialog's caption and each menu's entries are kept.
class Answerer {
 public:
  Answerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start();
  }

  std::vector<QString> answers;
  std::vector<std::vector<Qt::Key>> menuKeys;
  std::vector<QString> captions;                             // of the file dialogs, in order
  std::vector<std::vector<std::pair<QString, bool>>> menus;  // entries and whether enabled

 private:
  void Look() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu != nullptr && menu->isVisible() && !menuKeys.empty()) {
      std::vector<std::pair<QString, bool>> entries;
      for (QAction* action : menu->actions())
        if (!action->isSeparator()) entries.emplace_back(action->text(), action->isEnabled());
      menus.push_back(entries);
      const std::vector<Qt::Key> keys = menuKeys.front();
      menuKeys.erase(menuKeys.begin());
      // Pressed after this look has returned: an entry's dialog runs its own loop, in which
      // this timer has to go on looking.
      QTimer::singleShot(0, menu, [menu, keys] {
        for (const Qt::Key key : keys) QTest::keyClick(menu, key);
      });
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (dialog == answered_) {
      // Typed already: the name's completion list, which the file system's model may open a
      // little later, is closed as a user closes it, and Enter pressed until the dialog takes
      // the name.
      if (QWidget* completion = QApplication::activePopupWidget())
        QTest::keyClick(completion, Qt::Key_Escape);
      else if (name != nullptr)  // after this look: what Enter opens must not stop the looking
        QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
      return;
    }
    answered_ = dialog;
    captions.push_back(dialog->windowTitle());
    const QString answer = answers.empty() ? QString() : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    if (answer.isEmpty() || name == nullptr) {
      QTest::keyClick(dialog, Qt::Key_Escape);
      return;
    }
    QString typed = answer;
    if (typed.startsWith("2x:")) {  // the dialog's second kind of file, chosen by a key
      typed.remove(0, 3);
      if (auto* kinds = dialog->findChild<QComboBox*>("fileTypeCombo")) {
        kinds->setFocus();
        QTest::keyClick(kinds, Qt::Key_Down);
      }
    }
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, typed);
  }

  QTimer timer_;
  QPointer<QFileDialog> answered_;
};

class LessonFileTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    // STRIMBEL_KEEP_FILES=1 keeps what a test saved, to look at.
    folder_.setAutoRemove(qEnvironmentVariableIsEmpty("STRIMBEL_KEEP_FILES"));
    // The dialogs open in a folder of the test's own, where the name typed is all there is
    // to complete (a busy /tmp keeps the completion list of a whole path opening).
    form_->SetFileFolder(folder_.path());
  }

  // A key on the main window, active as the pupil has it (again after a dialog).
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    if (!form_->isActiveWindow()) {
      form_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form_->windowHandle()));
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : form_.get(), Qt::Key(key), modifiers);
  }

  // What the pupil sees and hears of the setting.
  struct Seen {
    std::string length, frequency, base;
    int baseSlider, zoom;
    std::vector<int> sliders;
    bool columns, curve, ordinary;
    bool operator==(const Seen&) const = default;
  };
  Seen Now() const {
    Seen seen{form_->streng2->Caption(),
              form_->frek2->Caption(),
              form_->frek1->Caption(),
              form_->ScrollBar1->Position(),
              form_->ScBredde->Position(),
              {},
              form_->Visfrek->Checked(),
              form_->Consonance().Visible(),
              form_->Consonance().OrdinaryString->Checked()};
    for (TScrollBar* slider : form_->PartialSliders()) seen.sliders.push_back(slider->Position());
    return seen;
  }
  // The listen button's tone, as the player gets it.
  std::vector<std::uint8_t> Heard() {
    sound_.images.clear();
    form_->Button1->Click();
    for (int tick = 0; tick < 6 && sound_.images.empty(); ++tick) form_->Timer2.Fire();
    for (int tick = 0; tick < 6; ++tick) form_->Timer2.Fire();
    return sound_.images.empty() ? std::vector<std::uint8_t>{} : sound_.images.back();
  }

  QString Path(const char* name) const { return folder_.filePath(name); }
  // The system's reason for a file that is not there, in the user's language.
  std::string Missing() const {
    QFile none(Path("none.strimbel"));
    none.open(QIODevice::ReadOnly);
    return none.errorString().toStdString();
  }

  QTemporaryDir folder_;
  Answerer answerer_;
};

}  // namespace

TEST_F(LessonFileTest, SavedAndOpenedWithTheKeysTheSettingComesBack) {
  ShowActiveAfterGreeting();
  form_->START->Click();
  // A setting made with the pupil's controls: the bridge, a preset, the base frequency, the
  // spectrum view zoomed, the curve window with the ordinary string.
  for (int step = 0; step < 7; ++step) Press(Qt::Key_Right);
  form_->Klarinet->Click();
  form_->ScrollBar1->SetPosition(2616);
  form_->Visfrek->SetChecked(true);
  form_->ScBredde->SetPosition(1700);
  Press(Qt::Key_K);
  form_->Consonance().OrdinaryString->SetChecked(true);
  const Seen saved = Now();
  const std::vector<std::uint8_t> tone = Heard();
  ASSERT_FALSE(tone.empty());

  answerer_.answers = {"klarinet"};  // the dialog adds .strimbel
  Press(Qt::Key_S);
  ASSERT_EQ(answerer_.captions, std::vector<QString>{"Gem lektion"});
  const LessonRead written = ReadLessonFile(Path("klarinet.strimbel"));
  ASSERT_TRUE(written.Read);
  EXPECT_EQ(written.Read->String2Length, 993);
  EXPECT_EQ(written.Read->BaseFrequency, 261.6);
  EXPECT_TRUE(written.Read->Columns && written.Read->CurveOpen && written.Read->OrdinaryString);

  // Everything changed back by hand, then the lesson opened again.
  form_->BTsinus->Click();
  form_->ScrollBar1->SetPosition(2200);
  form_->Visstreng->SetChecked(true);
  form_->ScBredde->SetPosition(1200);
  form_->Consonance().OrdinaryString->SetChecked(false);
  form_->Consonance().Hide();
  Press(Qt::Key_Left);
  ASSERT_NE(Now(), saved);
  answerer_.answers = {"klarinet.strimbel"};
  Press(Qt::Key_O);
  EXPECT_EQ(answerer_.captions.back(), "Åbn lektion");
  EXPECT_EQ(Now(), saved);
  EXPECT_EQ(Heard(), tone);
  EXPECT_TRUE(messages_.texts.empty()) << messages_.texts.front();
}

TEST_F(LessonFileTest, ABadFileIsToldOnceAndChangesNothing) {
  LeaveTheStartScreen();
  form_->Klarinet->Click();
  for (int step = 0; step < 3; ++step) form_->BitBtn3->Click();
  {
    QFile cut(Path("cut.strimbel"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(LessonText(Lesson{}).left(60));
    QFile newer(Path("newer.strimbel"));
    ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
    newer.write(LessonText(Lesson{}).replace("\"version\": 1", "\"version\": 7"));
  }
  ASSERT_TRUE(QDir(folder_.path()).mkdir("folder.strimbel"));
  const Seen before = Now();
  const InstrumentModel model = Instrument();
  const struct {
    const char* file;
    std::string message;
  } cases[] = {
      {"cut.strimbel",
       "Lektionen cut.strimbel er ikke hel: teksten holder op i utide. Gem den "
       "igen."},
      {"newer.strimbel",
       "Lektionen newer.strimbel er gemt af en nyere Strimbel (lektionsformat "
       "7); denne kan læse format 2."},
      {"folder.strimbel", "folder.strimbel er en mappe, ikke en lektion."},
      {"none.strimbel", "Lektionen none.strimbel kan ikke åbnes: " + Missing()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    messages_.texts.clear();
    EXPECT_FALSE(form_->OpenLesson(Path(c.file)));
    EXPECT_EQ(messages_.texts, std::vector<std::string>{c.message});
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(Instrument().String2Length, model.String2Length);
    EXPECT_EQ(Instrument().PartialAmplitudes, model.PartialAmplitudes);
    EXPECT_EQ(Instrument().BaseFrequency, model.BaseFrequency);
  }
}

TEST_F(LessonFileTest, TheKeysActOnlyWhereAClickCould) {
  // On the start screen, while a tone locks the instrument, and (for opening) while the
  // editor covers the controls, the keys open no dialog; the menu shows its entries disabled.
  ASSERT_TRUE(SaveFileAtomically(Path("a.strimbel"), LessonText(Lesson{})).empty());
  ShowActiveAfterGreeting();
  Press(Qt::Key_S);
  Press(Qt::Key_O);
  answerer_.menuKeys = {{Qt::Key_Escape}};
  Press(Qt::Key_F10, Qt::NoModifier);
  ASSERT_EQ(answerer_.menus.size(), 1u);
  for (const auto& [entry, enabled] : answerer_.menus[0])
    EXPECT_FALSE(enabled) << entry.toStdString();
  EXPECT_TRUE(answerer_.captions.empty());

  form_->START->Click();
  form_->Button1->Click();  // the tone's sequence has begun: the instrument is locked
  form_->Timer2.Fire();
  Press(Qt::Key_S);
  Press(Qt::Key_O);
  EXPECT_TRUE(answerer_.captions.empty());
  for (int tick = 0; tick < 12; ++tick) form_->Timer2.Fire();

  form_->streng2->Click();  // the length entry covers the listen button and the bridge
  answerer_.menuKeys = {{Qt::Key_Escape}};
  Press(Qt::Key_F10, Qt::NoModifier);
  ASSERT_EQ(answerer_.menus.size(), 2u);
  EXPECT_EQ(answerer_.menus[1], (std::vector<std::pair<QString, bool>>{
                                    {"Gem lektion…", true},
                                    {"Åbn lektion…", false},
                                    {"Gem lyden som WAV…", true},
                                    {"Gem den holdte tone som WAV (5 sekunder)…", true},
                                    {"Gem kurven som CSV…", true},
                                    {"Gem billedet af brættet…", true},
                                    {"Gem billedet af kurven…", false},
                                    {"Gem arbejdsark (PDF)…", false}}));
  Press(Qt::Key_O);
  EXPECT_TRUE(answerer_.captions.empty());
  answerer_.answers = {""};  // the dialog is cancelled: nothing is written
  Press(Qt::Key_S);
  EXPECT_EQ(answerer_.captions, std::vector<QString>{"Gem lektion"});
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"a.strimbel"});
}

TEST_F(LessonFileTest, ALessonGivenAtStartOpensWithStart) {
  Lesson lesson;
  lesson.String2Length = 476.2;
  lesson.BaseFrequency = 330;
  lesson.Percents = {100, 0, 0, 0, 0, 0, 0, 0};
  lesson.Columns = true;
  lesson.CurveOpen = true;
  ASSERT_TRUE(SaveFileAtomically(Path("octave.strimbel"), LessonText(lesson)).empty());
  ShowWindow();
  form_->OpenAtStart(Path("octave.strimbel"));
  RunGreeting();
  EXPECT_EQ(form_->streng2->Caption(), "885");  // the start screen is as it always is
  form_->START->Click();
  EXPECT_EQ(form_->streng2->Caption(), "476.2");
  EXPECT_EQ(form_->frek1->Caption(), "330Hz");
  EXPECT_EQ(Instrument().PartialAmplitudes, (PartialValues{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(form_->Visfrek->Checked());
  EXPECT_TRUE(form_->ScBredde->Visible());  // the columns' zoom, as "Vis frekvenser" shows it
  EXPECT_TRUE(form_->Consonance().Visible());
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(LessonFileTest, ABadLessonGivenAtStartIsToldWithStart) {
  form_->OpenAtStart(Path("none.strimbel"));
  LeaveTheStartScreen();
  EXPECT_EQ(messages_.texts,
            std::vector<std::string>{"Lektionen none.strimbel kan ikke åbnes: " + Missing()});
  EXPECT_EQ(form_->streng2->Caption(), "1000");
}

TEST_F(LessonFileTest, TheExportedSoundIsTheListenTonesImage) {
  ShowActiveAfterGreeting();
  form_->START->Click();
  form_->BTflute->Click();
  for (int step = 0; step < 12; ++step) form_->BitBtn3->Click();
  const std::vector<std::uint8_t> tone = Heard();
  ASSERT_EQ(tone.size(), WaveHeaderSize + std::size_t(ToneSampleCount(ListenDuration)));
  // Through the file menu: F10, down to the sound, Enter.
  answerer_.menuKeys = {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}};
  answerer_.answers = {"tone"};
  Press(Qt::Key_F10, Qt::NoModifier);
  ASSERT_EQ(answerer_.captions, std::vector<QString>{"Gem lyden som WAV"});
  QFile file(Path("tone.wav"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), tone);

  // The next entry: the held tone of the same setting, five seconds at 48 kHz.
  answerer_.menuKeys = {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}};
  answerer_.answers = {"held"};
  Press(Qt::Key_F10, Qt::NoModifier);
  ASSERT_EQ(answerer_.captions.back(), "Gem den holdte tone som WAV (5 sekunder)");
  QFile held(Path("held.wav"));
  ASSERT_TRUE(held.open(QIODevice::ReadOnly));
  const QByteArray heldBytes = held.readAll();
  EXPECT_EQ(std::vector<std::uint8_t>(heldBytes.begin(), heldBytes.end()),
            LiveToneImage(Instrument(), LiveToneSeconds));
}

TEST_F(LessonFileTest, TheExportedCurveHasARowForEveryPlayedFrequency) {
  separator_ = ',';
  SetDecimalSeparator(',');
  ShowActiveAfterGreeting();
  form_->START->Click();
  answerer_.menuKeys = {
      {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}};
  answerer_.answers = {"kurve"};
  Press(Qt::Key_F10, Qt::NoModifier);
  ASSERT_EQ(answerer_.captions, std::vector<QString>{"Gem kurven som CSV"});
  QFile file(Path("kurve.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  // The header, a row for every frequency a place plays (220 Hz at length 1000 up to 7333 Hz
  // at length 30), and the last line's end.
  ASSERT_EQ(lines.size(), 1 + PlayedFrequencies(220).size() + 1);
  EXPECT_TRUE(lines[lines.size() - 2].startsWith("30;7333;"))
      << lines[lines.size() - 2].toStdString();
  EXPECT_EQ(lines[0], "\xEF\xBB\xBFlængde;frekvens (Hz);ruhed (%);dal;navn;mødes\r");
  EXPECT_TRUE(lines[1].startsWith("1000;220;")) << lines[1].toStdString();
  EXPECT_TRUE(lines[462 - 220 + 1].startsWith("476,2;462;")) << lines[243].toStdString();
  EXPECT_TRUE(lines[462 - 220 + 1].contains(";ja;pseudo-oktav;streng 2's 1. = streng 1's 2."))
      << lines[243].toStdString();
}

namespace {

// How far two pictures of one size lie apart: the mean difference of their channels, 0 … 255.
double MeanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int column = 0; column < x.width(); ++column) {
      const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * x.width() * x.height());
}

}  // namespace

TEST_F(LessonFileTest, PicturesShowTheBoardAndTheCurveWithTheSettingUnder) {
  ShowActiveAfterGreeting();
  form_->START->Click();
  for (int step = 0; step < 40; ++step) form_->BitBtn3->Click();
  const QRect board(16, 80, 584, 240);
  const QImage shown = form_->Host().grab(board).toImage();

  // The board at the screen's scale, twice it, and as a drawing: the sixth entry of the menu.
  const std::vector<Qt::Key> toBoard = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,  Qt::Key_Down,
                                        Qt::Key_Down, Qt::Key_Down, Qt::Key_Return};
  answerer_.menuKeys = {toBoard, toBoard, toBoard};
  answerer_.answers = {"board", "2x:print", "drawing.svg"};
  for (int picture = 0; picture < 3; ++picture) Press(Qt::Key_F10, Qt::NoModifier);
  ASSERT_EQ(answerer_.captions, std::vector<QString>(3, "Gem billedet af brættet"));

  const QImage png(Path("board.png"));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.width(), board.width());
  EXPECT_GT(png.height(), board.height() + 24);  // two lines of the setting under it
  EXPECT_EQ(png.copy(QRect(QPoint(0, 0), board.size())).convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));
  const QImage print(Path("print.png"));
  EXPECT_EQ(print.size(), png.size() * 2);
  // Twice as sharp, the same picture: brought down to the screen's scale it is nearly the same.
  EXPECT_LT(MeanDifference(
                print.scaled(png.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), png),
            6.0);

  // The drawing, rendered back by librsvg (another program's reader), is the same picture.
  ASSERT_EQ(QProcess::execute("rsvg-convert", {"-o", Path("board-svg.png"), Path("drawing.svg")}),
            0);
  // (Its size is written in millimetres, which librsvg may round up by a pixel.)
  const QImage drawn(Path("board-svg.png"));
  ASSERT_LE(std::abs(drawn.width() - png.width()) + std::abs(drawn.height() - png.height()), 2);
  EXPECT_LT(MeanDifference(drawn.copy(png.rect()), png), 6.0);
  QFile svg(Path("drawing.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray drawing = svg.readAll();
  EXPECT_TRUE(drawing.contains("Grundfrekvens 220 Hz, streng 2: længde 960, 229.2 Hz"));
  EXPECT_TRUE(
      drawing.contains("Partialtonernes styrke, 1. til 8.: 100, 50, 30, 25, 20, 13, 10, 0 %"));

  // The curve window's picture, only while it is open: the entry before the last.
  Press(Qt::Key_K);
  ASSERT_TRUE(form_->Consonance().Visible());
  answerer_.menuKeys = {{Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}};
  answerer_.answers = {"curve"};
  Press(Qt::Key_F10, Qt::NoModifier);
  ASSERT_EQ(answerer_.captions.back(), "Gem billedet af kurven");
  const QImage curve(Path("curve.png"));
  TPaintBox& plot = *form_->Consonance().Plot;
  ASSERT_EQ(curve.width(), plot.width());
  EXPECT_EQ(curve.copy(plot.rect()).convertToFormat(QImage::Format_RGB32),
            plot.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// A picture of the board at another stretch than the instrument's own says so under it; back at
// 2,10 the setting is the two lines it always was.
TEST_F(LessonFileTest, APictureTellsAMovedStretch) {
  ShowActiveAfterGreeting();
  form_->START->Click();
  const std::vector<Qt::Key> toBoard = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,  Qt::Key_Down,
                                        Qt::Key_Down, Qt::Key_Down, Qt::Key_Return};
  const auto drawing = [&](const char* name) {
    answerer_.menuKeys = {toBoard};
    answerer_.answers = {QString(name) + ".svg"};
    Press(Qt::Key_F10, Qt::NoModifier);
    QFile svg(Path((std::string(name) + ".svg").c_str()));
    EXPECT_TRUE(svg.open(QIODevice::ReadOnly)) << name;
    return svg.readAll();
  };
  form_->Teach().Stretch->SetPosition(200);
  const QByteArray moved = drawing("moved");
  EXPECT_TRUE(moved.contains("Partialtonernes strækning: 2.00 (instrumentets egen: 2.10)"));
  EXPECT_TRUE(
      moved.contains("Partialtonernes styrke, 1. til 8.: 100, 50, 30, 25, 20, 13, 10, 0 %"));
  form_->Teach().Stretch->SetPosition(210);
  const QByteArray own = drawing("own");
  EXPECT_FALSE(own.contains("strækning"));
  EXPECT_TRUE(own.contains("Partialtonernes styrke, 1. til 8.: 100, 50, 30, 25, 20, 13, 10, 0 %"));
}

namespace {

// What a program of poppler says of a PDF file.
QString Poppler(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

TEST_F(LessonFileTest, TheWorksheetIsOneA4PageWithTheCurvesDips) {
  ShowActiveAfterGreeting();
  form_->START->Click();
  Press(Qt::Key_K);
  ASSERT_TRUE(form_->Consonance().Visible());
  answerer_.menuKeys = {{Qt::Key_Up, Qt::Key_Return}};  // the last entry
  answerer_.answers = {"ark"};
  Press(Qt::Key_F10, Qt::NoModifier);
  ASSERT_EQ(answerer_.captions, std::vector<QString>{"Gem arbejdsark (PDF)"});

  const QString info = Poppler("pdfinfo", {Path("ark.pdf")});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Page size: +595 x 842 pts \\(A4\\)")))
      << info.toStdString();
  const QString text = Poppler("pdftotext", {Path("ark.pdf"), "-"}).simplified();
  for (const char* expected : {"Strimbel – arbejdsark om konsonans", "Navn:",
                               "Grundfrekvens 220 Hz, streng 2: længde 1000", "Dalene på kurven",
                               "2.10 pseudo-oktav (længde 476.2: streng 2's 1. = streng 1's 2.)",
                               "1. Flyt klodsen til en dal", "3. Hvorfor ligger pseudo-oktaven"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                            << text.toStdString();
  // Rendered as a printer would, for a look (STRIMBEL_KEEP_FILES=1 keeps it).
  EXPECT_EQ(QProcess::execute("pdftoppm",
                              {"-png", "-r", "60", "-singlefile", Path("ark.pdf"), Path("ark")}),
            0);
  const QImage page(Path("ark.png"));
  EXPECT_EQ(page.size(), QSize(496, 702));  // 210 × 297 mm at 60 to the inch
}

// At another stretch the worksheet's dips are named in its octave, and its third question asks
// of the place the moved series gives its octave, not of the pseudo-octave's 2,10.
TEST_F(LessonFileTest, TheWorksheetFollowsTheStretch) {
  ShowActiveAfterGreeting();
  form_->START->Click();
  Press(Qt::Key_K);
  ASSERT_TRUE(form_->Consonance().Visible());
  form_->Teach().Stretch->SetPosition(200);
  form_->Consonance().RecomputeTimer();
  answerer_.menuKeys = {{Qt::Key_Up, Qt::Key_Return}};  // the last entry
  answerer_.answers = {"ark"};
  Press(Qt::Key_F10, Qt::NoModifier);
  const QString text = Poppler("pdftotext", {Path("ark.pdf"), "-"}).simplified();
  for (const char* expected :
       {"Partialtonernes strækning: 2.00 (instrumentets egen: 2.10)",
        "2.00 oktav (længde 500: streng 2's 1. = streng 1's 2.)",
        "3. Partialtonerne er strakt med 2.00. Hvor ligger dalen, hvor streng 2's 1. møder streng "
        "1's 2., og hvorfor netop der?"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                            << text.toStdString();
  EXPECT_FALSE(text.contains("pseudo")) << text.toStdString();
  const QString info = Poppler("pdfinfo", {Path("ark.pdf")});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();
}

TEST_F(LessonFileTest, TheCurveWindowTakesTheSameKeys) {
  ShowActiveAfterGreeting();
  form_->START->Click();
  Press(Qt::Key_K);
  TConsonanceWindow& curve = form_->Consonance();
  ASSERT_TRUE(curve.Visible());
  curve.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(curve.windowHandle()));
  curve.Plot->setFocus();
  answerer_.answers = {"from-curve"};
  QTest::keyClick(curve.Plot, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(answerer_.captions, std::vector<QString>{"Gem lektion"});
  const LessonRead read = ReadLessonFile(Path("from-curve.strimbel"));
  ASSERT_TRUE(read.Read);
  EXPECT_TRUE(read.Read->CurveOpen);
  // (The offscreen platform hands the activation back to no window when a dialog closes.)
  curve.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(curve.windowHandle()));
  answerer_.menuKeys = {{Qt::Key_Escape}};
  QTest::keyClick(curve.Plot, Qt::Key_F10);
  EXPECT_EQ(answerer_.menus.size(), 1u);
}

namespace {

// The same, with the window in English (`--language en`).
class EnglishLessonFileTest : public LessonFileTest {
 protected:
  void SetUp() override {
    UseLanguage("en", ":/translations/strimbel");
    LessonFileTest::SetUp();
  }
  void TearDown() override {
    LessonFileTest::TearDown();
    UseLanguage("da", ":/translations/strimbel");  // as the program does by default
  }
};

}  // namespace

TEST_F(EnglishLessonFileTest, TheMessagesAndTheWorksheetAreInTheWindowsLanguage) {
  ShowActiveAfterGreeting();
  form_->START->Click();
  EXPECT_FALSE(form_->OpenLesson(Path("none.strimbel")));
  EXPECT_EQ(messages_.texts,
            std::vector<std::string>{"The lesson none.strimbel cannot be opened: " + Missing()});

  Press(Qt::Key_K);
  ASSERT_TRUE(form_->Consonance().Visible());
  answerer_.menuKeys = {{Qt::Key_Up, Qt::Key_Return}};
  answerer_.answers = {"sheet"};
  Press(Qt::Key_F10, Qt::NoModifier);
  ASSERT_EQ(answerer_.captions, std::vector<QString>{"Save a worksheet (PDF)"});
  const QString text = Poppler("pdftotext", {Path("sheet.pdf"), "-"}).simplified();
  for (const char* expected :
       {"Strimbel – a worksheet on consonance",
        "Name:", "Base frequency 220 Hz, string 2: length 1000", "The dips of the curve",
        "2.10 pseudo-octave (length 476.2:", "3. Why does the pseudo-octave lie at the ratio 2.10"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                            << text.toStdString();
}
