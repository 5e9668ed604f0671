// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/help.h"

#include <QScreen>

#include "texts/translate.h"
#include "version.h"

namespace {
// The inner size, without the frame: the constructor places the components from these two numbers
// and adds the frame only to the window's own size.
constexpr int HelpWidth = 560;
constexpr int HelpHeight = 420;
}  // namespace

THelpWindow::THelpWindow(TForm& main) : main_(main) {
  SetSecondaryOf(main);
  SetCaption(Tr(Text::HelpCaption));
  SetWidth(HelpWidth + FrameWidth);
  SetHeight(HelpHeight + FrameHeight);
  Keys = new TMemo(*this, "Keys");
  Keys->SetBounds(8, 8, HelpWidth - 16, HelpHeight - 48);
  Keys->SetAccessibleName(Tr(Text::NameHelp));
  Close = new TButton(*this, "Close");
  // Counted from the bottom right corner: the button spans 472 to 552 across, ending flush with
  // the text above it, and 387 to 412 down, just below the text's end at 380.
  Close->SetBounds(HelpWidth - 88, HelpHeight - 33, 80, 25);
  Close->SetCaption(Tr(Text::HelpClose));
  Close->OnClick = [this] { CloseHelp(); };
  AddShortcut(QKeySequence(Qt::Key_Escape), [this] { CloseHelp(); });
  AddShortcut(QKeySequence(Qt::Key_F1), [this] { CloseHelp(); });
}

std::vector<std::string> THelpWindow::Lines(HelpScreen screen) {
  std::vector<std::string> lines;
  // The curve's own help first: on a low window (a low screen, a projector's scale) the curve
  // window has no room for it beside the beating pairs and points here instead.
  if (screen == HelpScreen::Curve) {
    lines.push_back(Tr(Text::NameConsonanceHelp) + ":");
    for (const std::string& paragraph : Text::ConsonanceHelp) lines.push_back(Tr(paragraph));
    lines.push_back("");
  }
  lines.push_back(Tr(Text::HelpKeysHeading));
  for (const KeyRow& row : KeyRows(screen)) lines.push_back(Tr(row.Keys) + ": " + Tr(row.Does));
  lines.push_back("");
  lines.push_back(Tr(Text::AboutHeading));
  lines.push_back("Strimbel " + Tr(Text::AboutVersion) + " " + Version::Number);
  for (const std::string* text :
       {&Text::AboutLicence, &Text::AboutSources, &Text::AboutFonts, &Text::AboutLibraries})
    lines.push_back(Tr(*text));
  return lines;
}

void THelpWindow::ShowFor(HelpScreen screen, TForm& from) {
  // Set even when the help is already open, so that closing it leads back to the latest opener.
  // Only the address is kept: that window must still exist when CloseHelp runs.
  from_ = &from;
  Keys->SetLines(Lines(screen));
  // An open help only changes its text and stays where it is; a hidden one is placed afresh beside
  // its opener.
  if (!Visible()) {
    const QScreen* display = from.screen();
    move(PlaceBeside(from.frameGeometry(), QSize(Width(), Height()),
                     display != nullptr ? display->availableGeometry() : from.frameGeometry()));
    Show();
  }
  raise();
  activateWindow();
  Keys->SetFocus();
}

void THelpWindow::CloseHelp() {
  Hide();
  // Until the first ShowFor there is no opener, and the main window takes its place.
  TForm& back = from_ != nullptr ? *from_ : main_;
  back.activateWindow();
}
