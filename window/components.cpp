// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's components, created in stacking order, each at its one place: where the
// pupil sees it once the window is arranged (components moved later, such as the columns and
// the explanation panel, are placed by their subsystems); and the wiring of their events to
// the handlers.

#include <QCoreApplication>
#include <QPointer>

#include "texts/translate.h"
#include "window/form1.h"
#include "window/pictures.h"

namespace {

// Shared by the sixteen frequency labels in the partials editor and the sixteen column labels over
// the board, so a change here shows in both places.
const TFont Grey11{"MS Sans Serif", 11, false, clGray};

// Extra carries what a kind's constructor wants beyond parent and name, such as the orientation of
// a scroll bar. The order of the calls matters, since it sets the stacking. The name matters too:
// Found, FindComponent and PresetButton look components up by it, so it has to match the tables.
template <class Kind, class... Extra>
Kind* Make(TContainer& parent, const char* name, int left, int top, int width, int height,
           Extra... extra) {
  auto* control = new Kind(parent, name, extra...);
  control->SetBounds(left, top, width, height);
  return control;
}

// The kind falls back to a rectangle, which serves the columns, strings, axes and block; the four
// circles at the strings' ends ask for their own.
TShape* MakeShape(TContainer& parent, const char* name, int left, int top, int width, int height,
                  TColor brush, TShape::Kind kind = TShape::Kind::Rectangle) {
  TShape* shape = Make<TShape>(parent, name, left, top, width, height);
  shape->SetBrushColor(brush);
  shape->SetShape(kind);
  return shape;
}

TPanel* MakePanel(TContainer& parent, const char* name, int left, int top, int width, int height,
                  const std::string& caption, TPanel::Bevel bevel) {
  TPanel* panel = Make<TPanel>(parent, name, left, top, width, height);
  panel->SetCaption(caption);
  panel->SetBevelOuter(bevel);
  return panel;
}

TButton* MakeButton(TContainer& parent, const char* name, int left, int top, int width, int height,
                    const std::string& caption) {
  TButton* button = Make<TButton>(parent, name, left, top, width, height);
  button->SetCaption(caption);
  return button;
}

// Gives the memo the button-face colour and no frame, the same look that MakeEdit gives its
// borderless fields, so that it reads as a text and not as a box to fill in.
TMemo* MakeMemo(TContainer& parent, const char* name, int left, int top, int width, int height,
                const std::vector<std::string>& lines) {
  TMemo* memo = Make<TMemo>(parent, name, left, top, width, height);
  memo->SetBorderless(true);
  memo->SetColor(clBtnFace);
  memo->SetLines(lines);
  return memo;
}

// Borderless suits fields that show a text, such as the two prompts of the entry panel; the fields
// where the pupil types a new length or frequency pass false and keep their frame.
TEdit* MakeEdit(TContainer& parent, const char* name, int left, int top, int width, int height,
                const std::string& text, bool borderless) {
  TEdit* edit = Make<TEdit>(parent, name, left, top, width, height);
  edit->SetText(text);
  if (borderless) {
    edit->SetBorderless(true);
    edit->SetColor(clBtnFace);
  }
  return edit;
}

TBitBtn* MakeBitBtn(TContainer& parent, const char* name, int left, int top, int width, int height,
                    const char* glyph, const std::string& hint) {
  TBitBtn* button = Make<TBitBtn>(parent, name, left, top, width, height);
  button->SetGlyph(glyph);
  button->SetHint(hint);
  button->SetShowHint(true);
  return button;
}

// The range goes in before the position, so that the position is set on a bar that already has its
// final limits, for example 2200 on a bar from 1100 to 4400.
TScrollBar* MakeScrollBar(TContainer& parent, const char* name, int left, int top, int width,
                          int height, Qt::Orientation kind, int min, int max, int position) {
  TScrollBar* bar = Make<TScrollBar>(parent, name, left, top, width, height, kind);
  bar->SetRange(min, max);
  bar->SetPosition(position);
  return bar;
}

// The cast is to a reference, so a component of another kind throws std::bad_cast instead of
// giving a null pointer. The named component must already exist, because the lookup's result is
// dereferenced at once.
template <class Kind>
Kind* Found(const TForm& form, const char* name) {
  return &dynamic_cast<Kind&>(*form.FindComponent(name));
}

// The partials editor's panel: 140 pixels high, or more where the presets' buttons, one
// under the other, need it (the last ends 3 pixels above the panel's edge).
constexpr int PresetTop = 48, PresetStep = 24, PresetHeight = 17;
// Four presets need 48 + 24 * 3 + 17 + 3 = 140, just the minimum; a fifth makes the panel 164
// high. The size is turned into an int before 1 is taken from it, so an empty table gives -1 and
// the minimum holds, where an unsigned size would wrap round.
int EditorPanelHeight() {
  return std::max(140,
                  PresetTop + PresetStep * (int(PartialPresets.size()) - 1) + PresetHeight + 3);
}

}  // namespace

// Runs before CreateSubsystems, which copies the pointers set here, and before WireEvents, which
// dereferences them. Moving a line changes what covers what, so a new component belongs after
// those it must lie over.
void TForm1::CreateComponents() {
  TForm& form = *this;
  const auto flat = TPanel::Bevel::None;
  const auto raised = TPanel::Bevel::Raised;
  // An exercise's text: every exercise's at the same place, over the middle of the window.
  const auto MakeExerciseMemos = [&form](Exercise::Layer lies) {
    // Makes the memos of one layer at a time, hidden. The two calls stand at different points of
    // the creation order, and that alone decides whether a memo lies under the instrument's
    // controls or over them. The temporary string for the name lives until the whole statement is
    // done, so its c_str() holds during the call.
    for (const Exercise& exercise : Exercises)
      if (exercise.Lies == lies)
        MakeMemo(form, std::string(exercise.Memo).c_str(), 72, 87, 510, 410, Tr(*exercise.Lines))
            ->Hide();
  };

  sojle11 = MakeShape(form, "sojle11", 128, 88, 9, 41, clWhite);
  Shape1 = MakeShape(form, "Shape1", 35, 143, 12, 33, clDefault, TShape::Kind::Circle);
  Shape2 = MakeShape(form, "Shape2", 587, 143, 12, 33, clDefault, TShape::Kind::Circle);
  Shape3 = MakeShape(form, "Shape3", 35, 211, 12, 33, clDefault, TShape::Kind::Circle);
  Shape4 = MakeShape(form, "Shape4", 587, 211, 12, 33, clDefault, TShape::Kind::Circle);
  // The block's top, 225, is also the top of string 2, so it stands against that string from
  // below; RefreshBridge moves it sideways only.
  klods = MakeShape(form, "klods", 0, 225, 9, 33, clRed);  // its left comes with the length
  klods->SetHint(Tr(Text::HintBlock));
  klods->SetShowHint(true);
  Label1 = Make<TLabel>(form, "Label1", 496, 40, 184, 13);
  Label1->SetCaption(Tr(Text::ChangeBaseFrequency));
  Image1 = Make<TImage>(form, "Image1", 632, 368, 121, 129);
  Image1->SetPicture(Picture::Face);
  // Each string runs from 40 to 592, so its ends fall inside the circles, which span 35 to 47 and
  // 587 to 599. Vertically, string 1 at 157 lies within its circles' 143 to 176, and string 2 at
  // 225 within 211 to 244.
  string1 = MakeShape(form, "string1", 40, 157, 552, 2, clBlack);
  string2 = MakeShape(form, "string2", 40, 225, 552, 2, clBlack);
  // The axes' heights over the board come from the model's lifts (window/startup.cpp).
  Akse1 = MakeShape(form, "Akse1", 30, 0, 562, 2, clWhite);
  akse2 = MakeShape(form, "akse2", 30, 0, 562, 2, clWhite);
  string1->Hide();
  string2->Hide();
  Akse1->Hide();
  akse2->Hide();

  // The other fifteen columns, scattered over the board until the spectrum view places them.
  TShape** const columns[] = {&sojle12, &sojle13, &sojle14, &sojle15, &sojle16,
                              &sojle17, &sojle18, &sojle21, &sojle22, &sojle23,
                              &sojle24, &sojle25, &sojle26, &sojle27, &sojle28};
  // Runs parallel to the array above: the same index must give the member and its name, or a later
  // lookup by name finds another column than the member holds.
  const char* const columnNames[] = {"sojle12", "sojle13", "sojle14", "sojle15", "sojle16",
                                     "sojle17", "sojle18", "sojle21", "sojle22", "sojle23",
                                     "sojle24", "sojle25", "sojle26", "sojle27", "sojle28"};
  // Each column goes 21 pixels further right, and the height cycles through four rows: the first
  // stands at 150, 88, the sixth at 255, 128 and the last at 444, 168.
  for (int i = 0; i < 15; ++i)
    *columns[i] = MakeShape(form, columnNames[i], 150 + 21 * i, 88 + 40 * (i % 4), 9, 41, clWhite);
  sojle11->Hide();
  for (TShape** column : columns) (*column)->Hide();

  Label4 = Make<TLabel>(form, "Label4", 32, 24, 388, 54);
  Label4->SetCaption(Tr(Text::WindowTitle));
  Label4->SetFont({"MS Serif", 48});
  // The texts of the exercises done at the instrument lie under its controls.
  MakeExerciseMemos(Exercise::Layer::AtTheInstrument);
  // The exercises' buttons, one under the other at the left edge, made the last one first.
  for (std::size_t i = Exercises.size(); i-- > 0;)
    MakeButton(form, std::string(Exercises[i].Button).c_str(), 24, 416 + 32 * int(i), 75, 25,
               Tr(*Exercises[i].Caption))
        ->Hide();
  // InstrumentChanged writes new captions to frek1, streng2 and frek2 but not to this box, so
  // string 1's length reads as it is set here.
  Streng1 = MakePanel(form, "Streng1", 616, 144, 57, 33, "1000", raised);
  // From left to right the arrows stand as BitBtn4, BitBtn2, BitBtn1, BitBtn3: the single steps
  // outermost, the double arrows inside. Arrows() pairs them by direction, 1 with 3 to shorten
  // string 2 and 2 with 4 to lengthen it.
  BitBtn1 = MakeBitBtn(form, "BitBtn1", 376, 410, 73, 30, Picture::GlyphManyRight,
                       Tr(Text::HintManyRight));
  BitBtn1->SetLockable(true);
  BitBtn2 =
      MakeBitBtn(form, "BitBtn2", 248, 410, 65, 30, Picture::GlyphManyLeft, Tr(Text::HintManyLeft));
  BitBtn2->SetLockable(true);
  // The pair that lengthens string 2 starts locked, this arrow and BitBtn4 alike. ApplyBridgeMove
  // frees both together when the model answers a move with ArrowChange::Free.
  BitBtn2->SetEnabled(false);
  frek1 = MakePanel(form, "frek1", 680, 144, 57, 33, "220Hz", raised);
  streng2 = MakePanel(form, "streng2", 616, 212, 57, 33, "1000", raised);
  streng2->SetHint(Tr(Text::HintLength));
  // The caption is the component's own name until RefreshBridge writes the frequency that the
  // model works out for string 2.
  frek2 = MakePanel(form, "frek2", 680, 212, 57, 33, "frek2", raised);
  frek2->SetHint(Tr(Text::HintFrequency));
  Panel2 = MakePanel(form, "Panel2", 616, 180, 57, 27, Tr(Text::Length), flat);
  Panel4 = MakePanel(form, "Panel4", 679, 180, 57, 27, Tr(Text::Frequency), flat);
  Button1 = MakeButton(form, "Button1", 176, 448, 345, 25, Tr(Text::ListenTogether));
  Button1->SetLockable(true);
  Button1->SetFont({"MS Sans Serif", 19});
  BitBtn3 =
      MakeBitBtn(form, "BitBtn3", 456, 410, 67, 30, Picture::GlyphOneRight, Tr(Text::HintOneRight));
  BitBtn3->SetLockable(true);
  BitBtn4 =
      MakeBitBtn(form, "BitBtn4", 176, 410, 65, 30, Picture::GlyphOneLeft, Tr(Text::HintOneLeft));
  BitBtn4->SetLockable(true);
  BitBtn4->SetEnabled(false);
  // Made after the strings, circles and block, so it lies over them; its area, 16 to 625 across
  // and 64 to 345 down, takes in the whole board. Both the string view and the spectrum view are
  // handed it.
  Panel1 = MakePanel(form, "Panel1", 16, 64, 609, 281, "", flat);
  Memo1 = MakeMemo(form, "Memo1", 150, 322, 425, 81, Tr(Text::Memo1));
  Memo1->SetFont({"MS Sans Serif", 16});
  Gem = MakePanel(form, "Gem", -16, 88, 65, 297, "", flat);
  Gem->Hide();
  // The texts of the exercises over the board lie above the bridge and listen buttons, and
  // every exercise's back button above them all.
  MakeExerciseMemos(Exercise::Layer::OverTheBoard);
  for (const Exercise& exercise : Exercises)
    MakeButton(form, std::string(exercise.Back).c_str(), 500, 400, 75, 25, Tr(Text::Back))->Hide();
  // The loops above make these from the exercise table, so the members are fetched by name
  // afterwards. This has to wait until both layers of memos and the back buttons exist, and the
  // table must keep rows with these names.
  Opg1 = Found<TButton>(form, "Opg1");
  Opg2 = Found<TButton>(form, "Opg2");
  MemoOpg1 = Found<TMemo>(form, "MemoOpg1");
  MemoOpg2 = Found<TMemo>(form, "MemoOpg2");
  LukOpg1 = Found<TButton>(form, "LukOpg1");
  LukOpg2 = Found<TButton>(form, "LukOpg2");
  // Positions are tenths of a hertz: 2200 stands for the 220 Hz that frek1 starts with, and the
  // ends for 110 and 440 Hz.
  ScrollBar1 = MakeScrollBar(form, "ScrollBar1", 496, 64, 193, 9, Qt::Horizontal, 1100, 4400, 2200);
  ScrollBar1->SetLockable(true);
  // InstrumentChanged copies frek1's caption here whenever the base frequency changes, so the
  // field and the box agree.
  Edit1 = MakeEdit(form, "Edit1", 696, 61, 41, 21, "Edit1", true);
  Button2 = MakeButton(form, "Button2", 176, 480, 345, 25, Tr(Text::ListenSingly));
  Button2->SetLockable(true);
  Button2->SetFont({"MS Sans Serif", 19});
  Button2->Hide();
  Panel3 = MakePanel(form, "Panel3", 576, 144, 177, 177, "", flat);
  Panel3->Hide();
  Panel6 = MakePanel(form, "Panel6", 576, 344, 33, 49, "", flat);
  Panel6->Hide();
  Partialtoner = MakeButton(form, "Partialtoner", 488, 16, 201, 17, Tr(Text::EditPartials));
  Partialtoner->SetLockable(true);
  Partialtoner->SetEnabled(false);

  // The partials editor.
  partialtonerPanel =
      MakePanel(form, "partialtonerPanel", 60, 270, 521, EditorPanelHeight(), "", flat);
  partialtonerPanel->Hide();
  {
    // What is made with this parent is placed from the panel's own top left corner and appears and
    // disappears with the panel, so its parts need no hiding of their own.
    TPanel& editor = *partialtonerPanel;
    Panel7 = MakePanel(editor, "Panel7", -32, 4, 521, 24, Tr(Text::PartialNumbers), flat);
    Panel7->SetFont({"MS Sans Serif", 13});
    // The sliders and their value labels stand 50 pixels apart, partial by partial, and the
    // frequency labels of the two strings under them.
    const int sliderPositions[] = {0, 80, 90, 95, 98, 99, 100, 100};
    // A slider's position counts down from the top, so the strength is 100 minus the position: the
    // starting positions 0, 80, 90, 95, 98, 99, 100, 100 mean 100, 20, 10, 5, 2, 1, 0 and 0
    // percent.
    TScrollBar** const sliders[] = {&SBpar1, &SBpar2, &SBpar3, &SBpar4,
                                    &SBpar5, &SBpar6, &SBpar7, &SBpar8};
    for (int k = 0; k < 8; ++k)
      *sliders[k] = MakeScrollBar(editor, ("SBpar" + std::to_string(k + 1)).c_str(), 92 + 50 * k,
                                  34, 14, 72, Qt::Vertical, 0, 100, sliderPositions[k]);
    // The presets: a button for each row of the table, one under the other.
    for (std::size_t i = 0; i < PartialPresets.size(); ++i) {
      const PartialPreset& preset = PartialPresets[i];
      // The buttons are kept in the table's order, so presetButtons_[i] belongs to
      // PartialPresets[i]; WireEvents pairs them by that index.
      presetButtons_.push_back(MakeButton(editor, std::string(preset.Button).c_str(), 8,
                                          PresetTop + PresetStep * int(i), 57, PresetHeight,
                                          Tr(*preset.Caption)));
    }
    // These four have members and handlers of their own. They can be looked up only after the loop
    // has filled presetButtons_, and the table must hold all four names, since WireEvents
    // dereferences the pointers.
    BTDefault = PresetButton("BTDefault");
    Klarinet = PresetButton("Klarinet");
    BTflute = PresetButton("BTflute");
    BTsinus = PresetButton("BTsinus");
    TPanel** const values[] = {&PLpar1, &PLpar2, &PLpar3, &PLpar4,
                               &PLpar5, &PLpar6, &PLpar7, &PLpar8};
    // The labels are centred under the sliders: for the second partial the label spans 129 to 170
    // and the slider 142 to 156, both about 149. The first label is set by itself, one pixel right
    // of the even spacing.
    for (int k = 0; k < 8; ++k)
      *values[k] = MakePanel(editor, ("PLpar" + std::to_string(k + 1)).c_str(),
                             k == 0 ? 80 : 129 + 50 * (k - 1), 114, 41, 20,
                             std::to_string(100 - sliderPositions[k]), flat);
    // String 1's eight labels come first, then string 2's, the order that the loop's names and
    // rows and EditorLabels() count on.
    TPanel** const labels[] = {&PLf11, &PLf12, &PLf13, &PLf14, &PLf15, &PLf16, &PLf17, &PLf18,
                               &PLf21, &PLf22, &PLf23, &PLf24, &PLf25, &PLf26, &PLf27, &PLf28};
    // The index gives both digits of the name and the place: 0 is PLf11 at 84, 144; 8 is PLf21
    // right under it at 84, 160; and 15 is PLf28 at 434, 160.
    for (int i = 0; i < 16; ++i) {
      const std::string name = "PLf" + std::to_string(i < 8 ? 1 : 2) + std::to_string(i % 8 + 1);
      *labels[i] = MakePanel(editor, name.c_str(), 50 * (i % 8 + 1) + 34, i < 8 ? 144 : 160, 30, 20,
                             name, flat);
      (*labels[i])->SetFont(Grey11);
    }
  }
  // A child of the window, not of the editor's panel, although it overlaps the panel's right edge.
  // It is therefore made after the panel, to lie over it, and has to be hidden and shown
  // separately.
  PartialtonerGem = MakeButton(form, "PartialtonerGem", 536, 326, 65, 41, Tr(Text::Back));
  PartialtonerGem->SetLockable(true);
  PartialtonerGem->Hide();

  Visfrek = Make<TRadioButton>(form, "Visfrek", 640, 288, 89, 17);
  Visfrek->SetLockable(true);
  Visfrek->SetCaption(Tr(Text::ShowFrequencies));
  Visfrek->SetEnabled(false);
  // Unlike ScrollBar1's, these positions are whole hertz, so the zoom starts at 1200 Hz and can go
  // from 800 to 2400.
  ScBredde = MakeScrollBar(form, "ScBredde", 536, 288, 81, 9, Qt::Horizontal, 800, 2400, 1200);
  ScBredde->SetLockable(true);
  ScBredde->Hide();

  // The column labels, scattered over the board like the columns.
  const int labelWidths[] = {30, 30, 30, 32, 32, 32, 32, 43, 30, 32, 30, 32, 32, 32, 32, 34};
  TPanel** const columnLabels[] = {&PLff11, &PLff12, &PLff13, &PLff14, &PLff15, &PLff16,
                                   &PLff17, &PLff18, &PLff21, &PLff22, &PLff23, &PLff24,
                                   &PLff25, &PLff26, &PLff27, &PLff28};
  // The labels move 21 pixels right each time while the height cycles through seven rows: the
  // first stands at 128, 88, and the eighth is back at the top row, at 275, 88. The name serves as
  // the caption to begin with.
  for (int i = 0; i < 16; ++i) {
    const std::string name = "PLff" + std::to_string(i < 8 ? 1 : 2) + std::to_string(i % 8 + 1);
    *columnLabels[i] = MakePanel(form, name.c_str(), 128 + 21 * i, 88 + 20 * (i % 7),
                                 labelWidths[i], 20, name, flat);
    (*columnLabels[i])->SetFont(Grey11);
  }

  PLzoom = MakePanel(form, "PLzoom", 520, 269, 97, 17, Tr(Text::Zoom), flat);
  PLzoom->Hide();
  Visstreng = Make<TRadioButton>(form, "Visstreng", 640, 272, 73, 17);
  Visstreng->SetLockable(true);
  Visstreng->SetCaption(Tr(Text::ShowString));
  Visstreng->SetChecked(true);
  Visstreng->SetEnabled(false);
  // Made this late so that the introduction covers Memo1, the arrows and Button1, which already
  // stand in its area; START in turn covers the upper part of Button2's place.
  MemoIntro = MakeMemo(form, "MemoIntro", 66, 276, 521, 197, Tr(Text::MemoIntro));
  START = MakeButton(form, "START", 64, 472, 497, 25, Tr(Text::Start));
  START->SetFont({"Arial", 16, true, clRed});

  // The entry panel.
  NyFrekStreng = MakePanel(form, "NyFrekStreng", 0, 100, 750, 410, "", flat);
  NyFrekStreng->Hide();
  {
    // The entries for a length and for a frequency share this panel. Their prompts stand at the
    // same place, and so do their close buttons, so just one entry's parts may show at a time.
    TPanel& entry = *NyFrekStreng;
    Portrix = Make<TImage>(entry, "Portrix", 72, 16, 281, 337);
    Portrix->SetPicture(Picture::Portrait);
    NyFrekStrengTekst = Make<TLabel>(entry, "NyFrekStrengTekst", 416, 170, 92, 13);
    NyFrekStrengTekst->SetCaption("NyFrekStrengTekst");
    NyFrekStrengTekst->SetAutoSize(true);  // the range lines are longer than the placeholder
    // The panel's left is 0 and its top 100, so this field appears at 690, 218 in the window,
    // right over the frequency box of string 2. The length field, at 626, falls over the length
    // box in the same way.
    NyFrekFelt = MakeEdit(entry, "NyFrekFelt", 690, 118, 41, 21, "NyFrekFelt", false);
    NyFrekFelt->Hide();
    FrekLuk = MakeButton(entry, "FrekLuk", 480, 212, 97, 57, Tr(Text::Close));
    FrekLuk->Hide();
    NyStrengFelt = MakeEdit(entry, "NyStrengFelt", 626, 118, 41, 21, "NyStrengFelt", false);
    NyStrengFelt->Hide();
    StrengLuk = MakeButton(entry, "StrengLuk", 480, 212, 97, 57, Tr(Text::Close));
    StrengLuk->Hide();
    NyFrekTekst =
        MakeEdit(entry, "NyFrekTekst", 416, 120, 177, 21, Tr(Text::NewFrequencyPrompt), true);
    NyStrengTekst =
        MakeEdit(entry, "NyStrengTekst", 416, 120, 177, 21, Tr(Text::NewLengthPrompt), true);
  }

  // The explanation panel.
  fnaskoforklaring = MakePanel(form, "fnaskoforklaring", 728, 192, 777, 513, "", flat);
  fnaskoforklaring->Hide();
  {
    TPanel& explanation = *fnaskoforklaring;
    Image2 = Make<TImage>(explanation, "Image2", 24, 32, 769, 481);
    Image2->SetPicture(Picture::ExplanationInTheWindowsLanguage());
    Image2->SetProportional(true);
    // Made after the picture, because it stands inside the picture's area and would otherwise be
    // covered by it.
    LukFnasko = MakeButton(explanation, "LukFnasko", 24, 48, 41, 89, Tr(Text::CloseExplanation));
  }
  HvorforPaaFnasko = MakeButton(form, "HvorforPaaFnasko", 584, 328, 161, 17, Tr(Text::WhereFrom));

  Timer1.SetInterval(2);
  // Timer3 steps the bridge while the shortening arrow is held and Timer4 while the lengthening
  // one is. With one unit per tick, 10 against 20 makes shortening run twice as fast.
  Timer3.SetInterval(10);
  Timer3.SetEnabled(false);
  Timer4.SetInterval(20);
  Timer4.SetEnabled(false);
  // Each listening sequence brings its own interval in its row, so a new row needs no line here.
  // The timers stay off until a sequence is started.
  for (const PlaySequence& sequence : PlaySequences()) {
    SequenceTimer(sequence).SetInterval(sequence.Interval);
    SequenceTimer(sequence).SetEnabled(false);
  }
  TimerPile.SetInterval(20);
  TimerPile.SetEnabled(false);
  LiveFade.SetInterval(10);
  LiveFade.SetEnabled(false);

  // The consonance curve's button, in the free strip above the title's right end; it shows
  // once the start screen is gone; Ctrl+K is its key.
  Konsonanskurve = MakeButton(form, "Konsonanskurve", 396, 3, 89, 19, Tr(Text::Consonance));
  Konsonanskurve->SetHint(Tr(Text::HintConsonance));
  Konsonanskurve->SetShowHint(true);
  Konsonanskurve->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  // Held down, it opens the curve once (and the curve's own Ctrl+K closes it once).
  ActOncePerPress(QKeySequence(Qt::CTRL | Qt::Key_K));
  Konsonanskurve->Hide();

  // The keyboard help's button, in the window's top right corner (window/help.cpp).
  Hjaelp = MakeButton(form, "Hjaelp", 728, 3, 21, 19, Tr(Text::HelpButton));
  Hjaelp->SetHint(Tr(Text::HintHelp));
  Hjaelp->SetShowHint(true);
  Hjaelp->SetAccessibleName(Tr(Text::NameHelp));
}

// The component lists are read at this moment, pointer by pointer, so a component made later would
// be passed on as it was before. The subsystems share model_, and several also get the addresses
// of named actions, whose OnRun is not set until WireEvents; none of those may be run before then.
void TForm1::CreateSubsystems() {
  strings_.emplace(*this, Timer1, TStringView::Components{string1, string2, Panel1, &SvingStreng},
                   model_);
  // Through opdatersojler the view can ask for the refresh of the whole window, its own columns,
  // the curve window and the live tone, without knowing the other two.
  spectrum_.emplace(*this, TimerPile,
                    TSpectrumView::Components{ColumnShapes(),
                                              ColumnLabels(),
                                              Akse1,
                                              akse2,
                                              {Shape1, Shape2, Shape3, Shape4},
                                              klods,
                                              string1,
                                              string2,
                                              Panel1,
                                              PLzoom,
                                              ScBredde,
                                              Visfrek,
                                              &KnapPil,
                                              &opdatersojler},
                    model_);
  editor_.emplace(TPartialsEditor::Components{partialtonerPanel, Partialtoner, PartialtonerGem,
                                              ExerciseButtons(), PartialSliders(),
                                              PartialValueLabels(), Panel7},
                  model_);
  lessons_.emplace(*this,
                   TLessons::Components{klods,
                                        string1,
                                        string2,
                                        streng2,
                                        frek2,
                                        MemoIntro,
                                        Memo1,
                                        START,
                                        ScrollBar1,
                                        Partialtoner,
                                        PartialtonerGem,
                                        Button2,
                                        Visstreng,
                                        Visfrek,
                                        ColumnShapes(),
                                        ColumnLabels(),
                                        Gem,
                                        Panel3,
                                        Panel6,
                                        fnaskoforklaring,
                                        HvorforPaaFnasko,
                                        LukFnasko,
                                        &StopStreng,
                                        &opdatersojler},
                   model_);
  consonance_.emplace(TConsonanceWindow::Components{this, Konsonanskurve}, model_);
  help_.emplace(*this);
}

// The handlers hold references to the subsystems, which must therefore exist by now and last as
// long as events can arrive. Own handlers are assigned before the loops over the tables, since
// those loops fill in just the events that are still empty.
void TForm1::WireEvents() {
  OnCreate = [this] { FormCreate(); };

  TLessons& lessons = *lessons_;
  OnClick = [&lessons] { lessons.FormClick(); };
  // The lesson's own step comes first, so that the board is described as that step leaves it. A
  // lesson given at the start is opened last, when the instrument has been announced.
  START->OnClick = [this, &lessons] {
    lessons.STARTClick();
    DescribeTheBoard();
    Announce(Tr(Text::InstrumentShown));
    OpenLessonGivenAtStart();
  };
  Opg1->OnClick = [&lessons] { lessons.Opg1Click(); };
  LukOpg1->OnClick = [&lessons] { lessons.LukOpg1Click(); };
  Opg2->OnClick = [&lessons] { lessons.Opg2Click(); };
  LukOpg2->OnClick = [&lessons] { lessons.LukOpg2Click(); };
  // Opg1 and Opg2 already have handlers and are passed over; a further row of the table gets the
  // general ones. The lambda's reference is to the table's own element, not to a copy in the loop,
  // so it stays good after the loop ends.
  for (const Exercise& exercise : Exercises) {
    TButton& button = lessons.ButtonOf(exercise);
    if (!button.OnClick) button.OnClick = [&lessons, &exercise] { lessons.OpenExercise(exercise); };
    TButton& back = lessons.BackOf(exercise);
    if (!back.OnClick) back.OnClick = [&lessons, &exercise] { lessons.CloseExercise(exercise); };
  }
  HvorforPaaFnasko->OnClick = [&lessons] { lessons.HvorforPaaFnaskoClick(); };
  LukFnasko->OnClick = [&lessons] { lessons.LukFnaskoClick(); };

  // The double arrows act for as long as they are held, so they need both press and release,
  // between which a timer does the stepping. The single arrows need just the click, which is also
  // what BridgeKey sends to BitBtn3 and BitBtn4.
  BitBtn1->OnMouseDown = [this] { BitBtn1MouseDown(); };
  BitBtn1->OnMouseUp = [this] { BitBtn1MouseUp(); };
  BitBtn2->OnMouseDown = [this] { BitBtn2MouseDown(); };
  BitBtn2->OnMouseUp = [this] { BitBtn2MouseUp(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  Timer3.OnTimer = [this] { Timer3Timer(); };
  Timer4.OnTimer = [this] { Timer4Timer(); };

  streng2->OnClick = [this] { streng2Click(); };
  frek2->OnClick = [this] { frek2Click(); };
  frek1->OnClick = [this] { frek1Click(); };
  StrengLuk->OnClick = [this] { StrengLukClick(); };
  FrekLuk->OnClick = [this] { FrekLukClick(); };
  ScrollBar1->OnChange = [this] { ScrollBar1Change(); };

  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  // Set ahead of the loop below, which would otherwise give these timers SequenceTick if a
  // sequence uses them.
  Timer2.OnTimer = [this] { Timer2Timer(); };
  Timer6.OnTimer = [this] { Timer6Timer(); };
  // Every sequence runs on its timer; one whose timer or button has no handler of its own
  // runs SequenceTick with its row, and is started as Button2 starts its sequence.
  for (const PlaySequence& sequence : PlaySequences()) {
    // The lambdas keep a reference to the row, so PlaySequences() has to give a lasting table. The
    // button is found by the name in the row, which must be that of a component already made.
    TTimer& timer = SequenceTimer(sequence);
    if (!timer.OnTimer) timer.OnTimer = [this, &sequence] { SequenceTick(sequence); };
    TControl& button = *FindComponent(std::string(sequence.Button));
    if (!button.OnClick) button.OnClick = [this, &sequence] { StartSequence(sequence); };
  }

  TStringView& strings = *strings_;
  Timer1.OnTimer = [&strings] { strings.Timer1Timer(); };
  TSpectrumView& spectrum = *spectrum_;
  Visstreng->OnClick = [&spectrum] { spectrum.VisstrengClick(); };
  Visfrek->OnClick = [&spectrum] { spectrum.VisfrekClick(); };
  ScBredde->OnChange = [&spectrum] { spectrum.ScBreddeChange(); };
  TimerPile.OnTimer = [&spectrum] { spectrum.TimerPileTimer(); };

  TPartialsEditor& editor = *editor_;
  Partialtoner->OnClick = [&editor] { editor.PartialtonerClick(); };
  PartialtonerGem->OnClick = [&editor] { editor.PartialtonerGemClick(); };
  SBpar1->OnChange = [&editor] { editor.SBpar1Change(); };
  SBpar2->OnChange = [&editor] { editor.SBpar2Change(); };
  SBpar3->OnChange = [&editor] { editor.SBpar3Change(); };
  SBpar4->OnChange = [&editor] { editor.SBpar4Change(); };
  SBpar5->OnChange = [&editor] { editor.SBpar5Change(); };
  SBpar6->OnChange = [&editor] { editor.SBpar6Change(); };
  SBpar7->OnChange = [&editor] { editor.SBpar7Change(); };
  SBpar8->OnChange = [&editor] { editor.SBpar8Change(); };
  BTDefault->OnClick = [&editor] { editor.BTDefaultClick(); };
  Klarinet->OnClick = [&editor] { editor.KlarinetClick(); };
  BTflute->OnClick = [&editor] { editor.BTfluteClick(); };
  BTsinus->OnClick = [&editor] { editor.BTsinusClick(); };
  // The capture binds the row itself by reference, so the handler does not depend on i after the
  // loop. The buttons wired by name above keep their own handlers.
  for (std::size_t i = 0; i < PartialPresets.size(); ++i)
    if (!presetButtons_[i]->OnClick)
      presetButtons_[i]->OnClick = [&editor, &preset = PartialPresets[i]] {
        editor.PresetClick(preset);
      };

  // The named actions.
  GivPlads.OnRun = [this] { GivPladsClick(); };
  Button33.OnRun = [this] { Button33Click(); };
  SvingStreng.OnRun = [&strings] { strings.SvingStrengClick(); };
  SvingStreng1.OnRun = [&strings] { strings.SvingStreng1Click(); };
  SvingStreng2.OnRun = [&strings] { strings.SvingStreng2Click(); };
  StopStreng.OnRun = [&strings] { strings.StopStrengClick(); };
  disabled.OnRun = [this] { disabledClick(); };
  Enabled.OnRun = [this] { EnabledClick(); };
  TConsonanceWindow& consonance = *consonance_;
  // The one place where a change reaches the eye and the ear: the columns, then the curve window,
  // then the live tone. A change of the model comes here through InstrumentChanged, which first
  // updates the boxes and the block; that is why the arrows' handlers refresh nothing themselves.
  opdatersojler.OnRun = [this, &spectrum, &consonance] {
    spectrum.opdatersojlerClick();
    consonance.opdatersojlerClick();
    SoundNow();
  };
  KnapPil.OnRun = [&spectrum] { spectrum.KnapPilClick(); };
  // Every change of the model is shown once it is done.
  model_.Listen([this](ModelChanges changed) { InstrumentChanged(changed); });

  // The consonance curve: its button and its clicks. Where it may be seen follows the screens
  // (ScreenChange).
  Konsonanskurve->OnClick = [&consonance] { consonance.KonsonanskurveClick(); };
  // A marker is the component whose visibility tells that its screen is open, the same test that
  // TopScreen() makes. A row with an empty marker has no such component to watch and is skipped.
  for (const ScreenRow& screen : Screens())
    if (!screen.Marker.empty())
      FindComponent(std::string(screen.Marker))->OnVisibleChange = [this] { ScreenChange(); };
  consonance.OnChooseLength = [this](double length) { return ConsonanceLengthChosen(length); };
  consonance.OnToldPairs = [&spectrum](const std::vector<PartialPlaces>& pairs) {
    spectrum.MarkPairs(pairs);
  };

  // The live tone: a drag on the curve, the hold toggle, a listen button that waits for the
  // fade (the curve window's hiding is seen by the form's event filter).
  consonance.OnDragLength = [this](double length) { ConsonanceDragTo(length); };
  consonance.OnDragEnd = [this] { ConsonanceDragEnd(); };
  consonance.OnHoldTone = [this] { HoldToneClick(); };
  LiveFade.OnTimer = [this] { LiveFadeTimer(); };
  // From the stream's thread: handled on the window's.
  live_.SetOnGivenUp([form = QPointer<TForm1>(this)] {
    // The call is posted to the application object and not to the form, because the form may be
    // gone when the stream's thread gets here. Queued, it returns at once, and the inner lambda
    // runs later from the event loop of the application's thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [form] {
          // The QPointer turns null when the form is destroyed. The test is made on the window's
          // thread, so the form cannot vanish between the test and the call.
          if (form) form->LiveGivenUp();
        },
        Qt::QueuedConnection);
  });
  WireTeaching();
}

// Compares whole names, upper and lower case included, and gives null when no preset button bears
// the name.
TButton* TForm1::PresetButton(std::string_view name) const {
  for (TButton* button : presetButtons_)
    if (button->Name() == name) return button;
  return nullptr;
}

// Finds the buttons by the names in the table and returns them in its order, so an exercise added
// there is included without a member of its own.
std::vector<TButton*> TForm1::ExerciseButtons() const {
  std::vector<TButton*> buttons;
  for (const Exercise& exercise : Exercises)
    buttons.push_back(Found<TButton>(*this, std::string(exercise.Button).c_str()));
  return buttons;
}

// A screen opened or closed: the curve window, its button and exercise 1's hunt show where
// the open screens allow them.
void TForm1::ScreenChange() {
  // Components that are hidden while the window is taken down still report it through
  // OnVisibleChange. This test stops them before consonance_ is used.
  if (!curveWatched_) return;  // the window's parts go away
  consonance_->ScreenChange();
  // Unlike the curve window, answers_ may be absent when a screen changes, so it is tested first.
  if (answers_) answers_->ScreenChange();
}

// The size is written out by hand: a new action needs both its entry and a higher number. A size
// larger than the list would compile and leave null pointers at the end.
std::array<TAction*, 10> TForm1::Actions() {
  return {&GivPlads,     &Button33, &SvingStreng, &StopStreng,    &SvingStreng1,
          &SvingStreng2, &disabled, &Enabled,     &opdatersojler, &KnapPil};
}

// Partial k is at index k - 1, here and in PartialValueLabels(), so one index picks a slider
// together with the label of its strength.
std::array<TScrollBar*, PartialCount> TForm1::PartialSliders() const {
  return {SBpar1, SBpar2, SBpar3, SBpar4, SBpar5, SBpar6, SBpar7, SBpar8};
}

std::array<TPanel*, PartialCount> TForm1::PartialValueLabels() const {
  return {PLpar1, PLpar2, PLpar3, PLpar4, PLpar5, PLpar6, PLpar7, PLpar8};
}

// String 1's eight partials come first, then string 2's: partial p of string s is at (s - 1) * 8 +
// p - 1, so sojle23 is at index 10.
std::array<TShape*, ColumnCount> TForm1::ColumnShapes() const {
  return {sojle11, sojle12, sojle13, sojle14, sojle15, sojle16, sojle17, sojle18,
          sojle21, sojle22, sojle23, sojle24, sojle25, sojle26, sojle27, sojle28};
}

// The same order as ColumnShapes(), so that one index means a column and its label.
// DescribeForKeysAndScreenReaders works out the index from string and partial, and a changed order
// would make it speak the wrong names.
std::array<TPanel*, ColumnCount> TForm1::ColumnLabels() const {
  return {PLff11, PLff12, PLff13, PLff14, PLff15, PLff16, PLff17, PLff18,
          PLff21, PLff22, PLff23, PLff24, PLff25, PLff26, PLff27, PLff28};
}

// These are the frequency labels inside the partials editor, whose names have one f less than
// those of the labels over the board; string and partial are ordered the same way in both.
std::array<TPanel*, ColumnCount> TForm1::EditorLabels() const {
  return {PLf11, PLf12, PLf13, PLf14, PLf15, PLf16, PLf17, PLf18,
          PLf21, PLf22, PLf23, PLf24, PLf25, PLf26, PLf27, PLf28};
}
