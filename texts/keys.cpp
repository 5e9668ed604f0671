// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/keys.h"

namespace {

// Rows that more than one screen has.
const KeyRow Tab = {QT_TRANSLATE_NOOP("Text", "Tab / Skift+Tab"),
                    QT_TRANSLATE_NOOP("Text", "næste / forrige knap eller tekst")};
// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's extraction tool, so a
// row stores the Danish source text. That text is also the key a translation is looked up by:
// change one letter here and existing translations no longer match until they are updated too.
const KeyRow Press = {QT_TRANSLATE_NOOP("Text", "Mellemrum eller Enter"),
                      QT_TRANSLATE_NOOP("Text", "trykker på knappen")};
// This row stands in all seven tables, so an edit here changes the help of every screen.
const KeyRow Help = {QT_TRANSLATE_NOOP("Text", "F1"),
                     QT_TRANSLATE_NOOP("Text", "denne hjælp; Escape lukker den")};
const KeyRow Quit = {QT_TRANSLATE_NOOP("Text", "Ctrl+Q"),
                     QT_TRANSLATE_NOOP("Text", "afslutter programmet")};
// What the teacher keeps, from the instrument, the editor and the curve.
const KeyRow Files = {QT_TRANSLATE_NOOP("Text", "Ctrl+S / Ctrl+O"),
                      QT_TRANSLATE_NOOP("Text", "gem / åbn en lektion")};
const KeyRow FileMenu = {
    QT_TRANSLATE_NOOP("Text", "F10 eller menutasten"),
    QT_TRANSLATE_NOOP("Text",
                      "filmenuen: gem lektionen, lyden, kurven, billeder og et arbejdsark")};
// In UTF-8 an arrow takes several bytes, so the size of Keys is not the number of characters
// shown.
const KeyRow ReadText = {QT_TRANSLATE_NOOP("Text", "↑ / ↓ i en tekst"),
                         QT_TRANSLATE_NOOP("Text", "læser linje for linje")};

}  // namespace

// Picks one of seven tables that are built together on the first call, whichever screen is asked
// for, and live until the program ends. Callers can therefore keep the reference, and later calls
// copy nothing. The tables copy the shared rows above, which are constructed during static
// initialization, so a static initializer in another source file must not call this.
const std::vector<KeyRow>& KeyRows(HelpScreen screen) {
  static const std::vector<KeyRow> start = {Tab, Press, ReadText, Help, Quit};
  // Row order is part of the data: the vector keeps the order written here.
  static const std::vector<KeyRow> instrument = {
      Tab,
      Press,
      {QT_TRANSLATE_NOOP("Text", "← / → på klodsen"),
       QT_TRANSLATE_NOOP("Text",
                         "flytter klodsen en plads; Page Up / Page Down ti, Home / End "
                         "til enderne")},
      {QT_TRANSLATE_NOOP("Text", "Ctrl+→ / Ctrl+←"),
       QT_TRANSLATE_NOOP("Text", "klodsen en plads til højre / venstre")},
      {QT_TRANSLATE_NOOP("Text", "Mellemrum holdt på en dobbeltpil"),
       QT_TRANSLATE_NOOP("Text", "flytter klodsen, så længe den holdes")},
      {QT_TRANSLATE_NOOP("Text", "Ctrl+L / Ctrl+F"),
       QT_TRANSLATE_NOOP("Text", "skriv en længde / en frekvens for streng 2")},
      {QT_TRANSLATE_NOOP("Text", "Ctrl+P"),
       QT_TRANSLATE_NOOP("Text", "de to strenge slået an samtidig")},
      {QT_TRANSLATE_NOOP("Text", "Ctrl+Skift+P"),
       QT_TRANSLATE_NOOP("Text", "anslået enkeltvis og så samtidig")},
      {QT_TRANSLATE_NOOP("Text", "← → ↑ ↓, Page Up / Page Down, Home / End på en skyder"),
       QT_TRANSLATE_NOOP("Text", "flytter skyderen en, ti, til enderne")},
      {QT_TRANSLATE_NOOP("Text", "Ctrl+K"), QT_TRANSLATE_NOOP("Text", "konsonanskurven")},
      Files,
      FileMenu,
      {QT_TRANSLATE_NOOP("Text", "M (efter opgave 1)"),
       QT_TRANSLATE_NOOP("Text", "Marker her: sæt et mærke ved klodsen, eller fjern det")},
      {QT_TRANSLATE_NOOP("Text", "Ctrl+G / Ctrl+D"),
       QT_TRANSLATE_NOOP("Text", "Hvilken lyder mest ru? / dippenes skala")},
      ReadText,
      Help,
      Quit};
  // Escape has a row of its own in each table that needs it, not a shared constant, because what
  // it closes differs from screen to screen.
  static const std::vector<KeyRow> editor = {
      Tab,
      Press,
      {QT_TRANSLATE_NOOP("Text", "↑ / ↓ på en partialtone"),
       QT_TRANSLATE_NOOP("Text",
                         "en procent mere / mindre; Page Up / Page Down ti, Home / End "
                         "til enderne")},
      {QT_TRANSLATE_NOOP("Text", "Escape"), QT_TRANSLATE_NOOP("Text", "lukker partialtonerne")},
      Files,
      FileMenu,
      Help,
      Quit};
  static const std::vector<KeyRow> exercise = {
      Tab,
      ReadText,
      {QT_TRANSLATE_NOOP("Text", "Escape"), QT_TRANSLATE_NOOP("Text", "lukker opgaven")},
      Help,
      Quit};
  static const std::vector<KeyRow> explanation = {
      Tab,
      {QT_TRANSLATE_NOOP("Text", "Escape"), QT_TRANSLATE_NOOP("Text", "lukker forklaringen")},
      Help,
      Quit};
  // The shared Tab row is left out here, since Tab followed by Enter is described as one step that
  // takes the number. Escape is the way out that leaves the value as it was.
  static const std::vector<KeyRow> entry = {
      {QT_TRANSLATE_NOOP("Text", "tal"), QT_TRANSLATE_NOOP("Text", "skriv tallet i feltet")},
      {QT_TRANSLATE_NOOP("Text", "Tab, så Enter"),
       QT_TRANSLATE_NOOP("Text", "til LUK, som tager tallet")},
      {QT_TRANSLATE_NOOP("Text", "Escape"),
       QT_TRANSLATE_NOOP("Text", "lukker uden at ændre noget")},
      Help,
      Quit};
  // The row for M has the same description as in the instrument's table, so both use one
  // translation; reword them together or they become two entries.
  static const std::vector<KeyRow> curve = {
      Tab,
      {QT_TRANSLATE_NOOP("Text", "← / → på kurven"),
       QT_TRANSLATE_NOOP("Text", "forrige / næste dal")},
      {QT_TRANSLATE_NOOP("Text", "Mellemrum på kurven"),
       QT_TRANSLATE_NOOP("Text", "flytter klodsen til dalen og spiller")},
      {QT_TRANSLATE_NOOP("Text", "+ / − på kurven"),
       QT_TRANSLATE_NOOP("Text", "zoomer ind / ud om dalen eller klodsen (også musehjulet)")},
      {QT_TRANSLATE_NOOP("Text", "0 på kurven"), QT_TRANSLATE_NOOP("Text", "hele brættet")},
      {QT_TRANSLATE_NOOP("Text", "I på kurven"),
       QT_TRANSLATE_NOOP("Text", "aksen som klodsens længde / som interval i cent")},
      {QT_TRANSLATE_NOOP("Text", "Ctrl+H"),
       QT_TRANSLATE_NOOP("Text", "Hold tonen: strengene klinger, til den slås fra")},
      {QT_TRANSLATE_NOOP("Text", "Escape"), QT_TRANSLATE_NOOP("Text", "lukker kurven")},
      Files,
      FileMenu,
      {QT_TRANSLATE_NOOP("Text", "M"),
       QT_TRANSLATE_NOOP("Text", "Marker her: sæt et mærke ved klodsen, eller fjern det")},
      {QT_TRANSLATE_NOOP("Text", "1 / 2 i Hvilken lyder mest ru?"),
       QT_TRANSLATE_NOOP("Text", "svar A / B")},
      Help};
  // There is no default case, so a compiler that checks enum switches can warn when a new
  // HelpScreen value has no table.
  switch (screen) {
    case HelpScreen::Start:
      return start;
    case HelpScreen::Instrument:
      return instrument;
    case HelpScreen::Editor:
      return editor;
    case HelpScreen::Exercise:
      return exercise;
    case HelpScreen::Explanation:
      return explanation;
    case HelpScreen::Entry:
      return entry;
    case HelpScreen::Curve:
      return curve;
  }
  // Reached only by a value outside the enumerators, such as one made by a cast. It gets the
  // instrument's table, as running off the end of the function would be undefined behaviour.
  return instrument;
}
