// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the teacher keeps: a lesson saved and opened again, the listen tone and the held tone
// as WAV files, the consonance curve as a table, pictures of the board and the curve, and a
// worksheet. Nothing is written unless the teacher asks. The window's
// places stay as they are: the entries live in a file menu that F10, the menu key or a right
// click on the window opens, and Ctrl+S and Ctrl+O save and open a lesson directly; the curve
// window takes the same keys. The file dialogs are Qt's own.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <algorithm>

#include "instrument/curve.h"
#include "instrument/curve_table.h"
#include "instrument/interval_names.h"
#include "instrument/lesson.h"
#include "instrument/numbers.h"
#include "platform/core/messagebox.h"
#include "platform/core/regional.h"
#include "texts/files.h"
#include "texts/translate.h"
#include "view/picture.h"
#include "view/worksheet.h"
#include "window/form1.h"

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// A menu entry's text as a dialog's caption: without its "…".
QString DialogCaption(const std::string& entry) {
  QString caption = Q(Tr(entry));
  if (caption.endsWith(QChar(0x2026))) caption.chop(1);
  return caption;
}

std::string NameOf(const QString& path) {
  return QFileInfo(path).fileName().toStdString();
}

const QKeySequence SaveKeys(Qt::CTRL | Qt::Key_S);
const QKeySequence OpenKeys(Qt::CTRL | Qt::Key_O);
const QKeySequence MenuKeys(Qt::Key_F10);

}  // namespace

void TForm1::OfferFiles() {
  AddShortcut(SaveKeys, [this] { SaveLessonClick(); });
  AddShortcut(OpenKeys, [this] { OpenLessonClick(); });
  // The menu opens under the component that has the focus, as the menu key opens it there.
  AddShortcut(MenuKeys, [this] {
    const QWidget* focus = QApplication::focusWidget();
    ShowFileMenu(focus != nullptr ? focus->mapToGlobal(QPoint(0, focus->height()))
                                  : mapToGlobal(QPoint(0, 0)));
  });
  Consonance().ShareShortcuts(*this, {SaveKeys, OpenKeys, MenuKeys});
}

bool TForm1::CanKeepNow() const {
  return !START->Visible() && Button1->Enabled() && !ListenSequenceRunning() &&
         listenAfterFade_ == nullptr;
}

bool TForm1::CanOpenNow() const {
  return CanKeepNow() && Reachable(*Button1);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  ShowFileMenu(event->globalPos());
}

void TForm1::ShowFileMenu(QPoint where) {
  QMenu menu(this);
  menu.setTitle(Q(Tr(Text::FileMenu)));
  menu.setAccessibleName(menu.title());
  const auto entry = [&](const std::string& text, const QKeySequence& keys, bool enabled,
                         void (TForm1::*click)()) {
    QAction* action = menu.addAction(Q(Tr(text)));
    if (!keys.isEmpty()) {
      // Shown beside the entry; the window's own shortcut does the work.
      action->setShortcut(keys);
      action->setShortcutContext(Qt::WidgetShortcut);
    }
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, this, [this, click] { (this->*click)(); });
  };
  entry(Text::SaveLesson, SaveKeys, CanKeepNow(), &TForm1::SaveLessonClick);
  entry(Text::OpenLesson, OpenKeys, CanOpenNow(), &TForm1::OpenLessonClick);
  menu.addSeparator();
  entry(Text::ExportSound, {}, CanKeepNow(), &TForm1::ExportSoundClick);
  entry(Text::ExportHeldTone, {}, CanKeepNow(), &TForm1::ExportHeldToneClick);
  entry(Text::ExportCurve, {}, CanKeepNow(), &TForm1::ExportCurveClick);
  entry(Text::ExportBoard, {}, CanKeepNow(), &TForm1::ExportBoardClick);
  entry(Text::ExportCurvePicture, {}, CanKeepNow() && Consonance().Visible(),
        &TForm1::ExportCurvePictureClick);
  entry(Text::ExportWorksheet, {}, CanKeepNow() && Consonance().Visible(),
        &TForm1::ExportWorksheetClick);
  menu.exec(where);
}

TForm1::ChosenFile TForm1::ChooseFile(bool save, const std::string& caption,
                                      const std::string& name, const std::vector<FileKind>& kinds) {
  if (fileFolder_.isEmpty()) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    fileFolder_ = QDir(documents).exists() ? documents : QDir::homePath();
  }
  // Over the window the keys came from (the curve window takes them too), which gets the focus
  // back when the dialog closes.
  QWidget* from = QApplication::activeWindow();
  QFileDialog dialog(from != nullptr ? from : this, DialogCaption(caption), fileFolder_);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters;
  for (const FileKind& kind : kinds) filters << Q(Tr(kind.Kind)) + " (*." + kind.Suffix + ")";
  dialog.setNameFilters(filters);
  // The name gets the suffix of the kind chosen, unless it has one.
  dialog.setDefaultSuffix(kinds.front().Suffix);
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    const qsizetype chosen = filters.indexOf(filter);
    if (chosen >= 0) dialog.setDefaultSuffix(kinds[std::size_t(chosen)].Suffix);
  });
  if (save) dialog.selectFile(Q(Tr(name)) + "." + kinds.front().Suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().first();
  fileFolder_ = QFileInfo(path).absolutePath();
  return {path, std::size_t(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

void TForm1::SaveBytes(const QString& path, const QByteArray& bytes) {
  const std::string why = SaveFileAtomically(path, bytes);
  if (!why.empty()) ShowMessage(Composed(Tr(Text::FileNotSaved), {NameOf(path), why}));
}

void TForm1::SaveLessonClick() {
  if (!CanKeepNow()) return;
  const LessonView view{Visfrek->Checked(), Consonance().Visible(),
                        Consonance().OrdinaryString->Checked()};
  const Lesson lesson = LessonOf(model_, view);
  const QString path =
      ChooseFile(true, Text::SaveLesson, Text::LessonFileName, {{Text::LessonFiles, LessonSuffix}})
          .Path;
  if (!path.isEmpty()) SaveBytes(path, LessonText(lesson));
}

void TForm1::OpenLessonClick() {
  if (!CanOpenNow()) return;
  const QString path =
      ChooseFile(false, Text::OpenLesson, Text::LessonFileName, {{Text::LessonFiles, LessonSuffix}})
          .Path;
  if (!path.isEmpty()) OpenLesson(path);
}

void TForm1::OpenLessonGivenAtStart() {
  if (lessonAtStart_.isEmpty()) return;
  OpenLesson(std::exchange(lessonAtStart_, QString()));
}

// The lesson is applied as the pupil's controls would set it, each ending with the update its
// own handler makes: the base-frequency slider, the partial sliders, the stretch, the bridge,
// the zoom, the view, and the curve window with its ordinary string.
bool TForm1::OpenLesson(const QString& path) {
  const LessonRead read = ReadLessonFile(path);
  if (read.Problem) {
    std::vector<std::string> arguments{NameOf(path)};
    arguments.insert(arguments.end(), read.Problem->Details.begin(), read.Problem->Details.end());
    ShowMessage(Composed(Tr(*read.Problem->Message), arguments));
    return false;
  }
  const Lesson& lesson = *read.Read;
  fileFolder_ = QFileInfo(path).absolutePath();
  {
    // One change of the instrument, however many controls it sets: the views follow once.
    InstrumentModel::Burst applying(model_);
    ScrollBar1->SetPosition(BaseSliderPosition(lesson));
    Editor().SetPartialSliders(PartialPositions(lesson));
    Teach().Stretch->SetPosition(StretchHundredths(lesson.Stretch));
    model_.MoveBridgeTo(lesson.String2Length);
    for (const BridgeDirection direction : {BridgeDirection::Shorter, BridgeDirection::Longer})
      SetArrowsEnabled(direction, model_.UnlocksBridge(direction));
    ScBredde->SetPosition(lesson.SpectrumSpan);
    (lesson.Columns ? Visfrek : Visstreng)->SetChecked(true);
  }
  if (lesson.CurveOpen && !Consonance().Visible() && Konsonanskurve->Visible())
    Konsonanskurve->Click();
  else if (!lesson.CurveOpen && Consonance().Visible())
    Consonance().Hide();
  Consonance().OrdinaryString->SetChecked(lesson.OrdinaryString);
  return true;
}

void TForm1::ExportSoundClick() {
  if (!CanKeepNow()) return;
  const ToneSound sound = ListenToneSound(model_);
  if (sound.Refused()) {
    ShowMessage(sound.Refusal);  // as the listen button tells it
    return;
  }
  const QString path =
      ChooseFile(true, Text::ExportSound, Text::SoundFileName, {{Text::SoundFiles, "wav"}}).Path;
  if (!path.isEmpty())
    SaveBytes(path, QByteArray(reinterpret_cast<const char*>(sound.Image.data()),
                               qsizetype(sound.Image.size())));
}

// The live tone of the setting, as "Hold tonen" sounds it, for a few seconds.
void TForm1::ExportHeldToneClick() {
  if (!CanKeepNow()) return;
  const std::vector<std::uint8_t> image = LiveToneImage(model_, LiveToneSeconds);
  const QString path =
      ChooseFile(true, Text::ExportHeldTone, Text::HeldToneFileName, {{Text::SoundFiles, "wav"}})
          .Path;
  if (!path.isEmpty())
    SaveBytes(path,
              QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size())));
}

// The curve of the listen tones (the one the curve window shows while no live tone sounds),
// with the window's decimal separator.
void TForm1::ExportCurveClick() {
  if (!CanKeepNow()) return;
  const ConsonanceCurve curve(model_.BaseFrequency, model_.SynthesisFactors(),
                              model_.PartialAmplitudes, ListenToneSampling());
  const QByteArray table =
      CurveTable(curve, DecimalSeparator(), [](const char* text) { return Tr(text); });
  const QString path =
      ChooseFile(true, Text::ExportCurve, Text::CurveFileName, {{Text::CurveFiles, "csv"}}).Path;
  if (!path.isEmpty()) SaveBytes(path, table);
}

QStringList TForm1::SettingLines() const {
  const char separator = DecimalSeparator();
  std::string percents;
  for (const double amplitude : model_.PartialAmplitudes)
    percents += (percents.empty() ? "" : ", ") + std::to_string(std::lround(amplitude * 100));
  QStringList lines = {
      Q(Composed(
          Tr(Text::PictureSetting),
          {SpokenHertz(model_.BaseFrequency, separator),
           LengthText(model_.String2Length, separator),
           SpokenHertz(ShownFrequency(model_.BaseFrequency, model_.String2Length), separator)})),
      Q(Composed(Tr(Text::PicturePartials), {percents}))};
  // A picture of a moved series says so; one of the instrument's own is as it always was.
  if (model_.Stretch() != DefaultStretch)
    lines << Q(Composed(Tr(Text::PictureStretch), {RatioValueText(model_.Stretch(), separator),
                                                   RatioValueText(DefaultStretch, separator)}));
  return lines;
}

void TForm1::SavePicture(QWidget& widget, const QRect& area, const QStringList& lines,
                         const std::string& caption, const std::string& name) {
  std::vector<FileKind> kinds = {{Text::PictureFiles, "png"}, {Text::PrintPictureFiles, "png"}};
  if (SvgDrawings) kinds.push_back({Text::DrawingFiles, "svg"});
  const ChosenFile file = ChooseFile(true, caption, name, kinds);
  if (file.Path.isEmpty()) return;
  // A name typed with .svg is a drawing, whichever kind the dialog showed.
  const PictureFormat format = SvgDrawings && file.Path.endsWith(".svg", Qt::CaseInsensitive)
                                   ? PictureFormat::Svg
                               : file.Kind == 1 ? PictureFormat::Png2x
                                                : PictureFormat::Png;
  SaveBytes(file.Path, WindowPicture(widget, area, lines, format));
}

// The board as it is shown, the strings or the columns: from the pegs on the left to those on
// the right, from below the title (where the columns' labels reach up to) to above the
// instruction.
const QRect BoardPicture(16, 80, 584, 240);

void TForm1::ExportBoardClick() {
  if (!CanKeepNow()) return;
  SavePicture(Host(), BoardPicture, SettingLines(), Text::ExportBoard, Text::BoardFileName);
}

void TForm1::ExportCurvePictureClick() {
  if (!CanKeepNow() || !Consonance().Visible()) return;
  QStringList lines = SettingLines();
  lines << Q(Consonance().ToneShown->Caption());
  SavePicture(*Consonance().Plot, Consonance().Plot->rect(), lines, Text::ExportCurvePicture,
              Text::CurveFileName);
}

// A page for the pupils: the board and the curve as the window shows them (so the curve
// window is open), the dips the curve labels first, and questions with lines to answer on.
void TForm1::ExportWorksheetClick() {
  if (!CanKeepNow() || !Consonance().Visible()) return;
  const char separator = DecimalSeparator();
  const auto translate = [](const char* text) { return Tr(text); };
  const ConsonanceCurve curve(model_.BaseFrequency, model_.SynthesisFactors(),
                              model_.PartialAmplitudes, ListenToneSampling());
  std::vector<const RoughnessDip*> dips;
  for (const RoughnessDip& dip : curve.Dips()) dips.push_back(&dip);
  const double largest = curve.Roughness().Maximum();
  const auto rank = [&](const RoughnessDip* dip) { return LabelRank(*dip, largest); };
  std::stable_sort(dips.begin(), dips.end(), [&](auto* a, auto* b) { return rank(a) > rank(b); });
  constexpr std::size_t Shown = 6;  // what the page has room for, the deepest and simplest
  if (dips.size() > Shown) dips.resize(Shown);
  std::sort(dips.begin(), dips.end(), [](auto* a, auto* b) { return a->Length > b->Length; });

  Worksheet sheet;
  sheet.Title = Q(Tr(Text::WorksheetTitle));
  sheet.NameLine = Q(Tr(Text::WorksheetName));
  sheet.Board = &Host();
  sheet.BoardArea = BoardPicture;
  sheet.Setting = SettingLines();
  sheet.Setting << Q(Consonance().ToneShown->Caption());
  sheet.Curve = Consonance().Plot;
  sheet.DipsHeading = Q(Tr(Text::WorksheetDips));
  for (const RoughnessDip* dip : dips) {
    const std::string meeting =
        MeetingName(dip->Meeting.Partial2, dip->Meeting.Partial1, dip->Meeting.Folded, translate);
    sheet.Dips << Q(
        Composed(Tr(Text::WorksheetDip),
                 {RatioText(dip->Length, separator),
                  dip->Steps ? IntervalName(*dip->Steps, translate, curve.Names()) : meeting,
                  LengthText(dip->Length, separator), meeting}));
  }
  for (const std::string* question : {&Text::WorksheetQuestion1, &Text::WorksheetQuestion2})
    sheet.Questions << Q(Tr(*question));
  // The question of the pseudo-octave's place, where the partials lie as the instrument has
  // them; where the stretch was moved, the same question of the place the moved series gives.
  sheet.Questions << (model_.Stretch() == DefaultStretch
                          ? Q(Tr(Text::WorksheetQuestion3))
                          : Q(Composed(Tr(Text::WorksheetQuestion3Moved),
                                       {RatioValueText(model_.Stretch(), separator)})));
  const QString path = ChooseFile(true, Text::ExportWorksheet, Text::WorksheetFileName,
                                  {{Text::WorksheetFiles, "pdf"}})
                           .Path;
  if (!path.isEmpty()) SaveBytes(path, WorksheetPdf(sheet));
}
