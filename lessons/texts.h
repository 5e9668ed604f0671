// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every text the pupil reads: captions, hints, messages and the four memos. Danish, used
// exactly as written here, blanks and quotation marks included.

#include <string>
#include <vector>

namespace Text {

// The window.
inline const std::string WindowTitle = "Strimbel på fnasko!";
inline const std::string WindowCredit = "Et undervisningsinstrument til fysik og musik";
// Built at run time from the two strings above, so it must stay below them: inline variables are
// initialised in order of definition when each source file sees the same order. The title has 19
// characters and the blanks add 95, so the credit begins after 114. A longer title pushes the
// credit further right unless the count of blanks is lowered.
inline const std::string WindowCaption = WindowTitle + std::string(95, ' ') + WindowCredit;
inline const std::string ApplicationTitle = "Strimbel";

// Captions.
inline const std::string Start = "START";
inline const std::string WhereFrom = "Hvor kommer frekvenserne fra?";
// Saved as UTF-8, these six letters take seven bytes, so size() is no measure of how wide a Danish
// caption is.
inline const std::string Length = "Længde";
// Carries no unit, because FrequencyText already puts "Hz" behind the number.
inline const std::string Frequency = "Frekv";
// "At the same time" holds exactly for a ToneImage: each sample sums the partials of both strings,
// and both start at sample 0.
inline const std::string ListenTogether = "Lyt til de to strenge slået an samtidig!";
inline const std::string ListenSingly = "Anslået enkeltvis og så samtidig";
inline const std::string EditPartials = "Se/rediger partialtoner";
inline const std::string ChangeBaseFrequency = "Skift grundfrekvensen for de to strenge";
// Names the view in which ShowTheBoardAgain brings back the two strings; in the other view it runs
// opdatersojler instead.
inline const std::string ShowString = "Vis streng";
inline const std::string ShowFrequencies = "Vis frekvenser";
inline const std::string Zoom = "Zoom ind/ud";
// The exercise number also stands in the first line of MemoOpg1, and MemoOpg2 refers back to
// "opgave 1", so renumbering means changing all three.
inline const std::string Exercise1 = "Opgave 1";
inline const std::string Exercise2 = "Opgave 2";
inline const std::string Back = "Tilbage";
inline const std::string Close = "LUK";
inline const std::string CloseExplanation = "Luk";
inline const std::string PresetDefault = "Default";
inline const std::string PresetClarinet = "Klarinet";
inline const std::string PresetFlute = "Fløjte";
// A sine tone is a single partial, so this name fits only amplitudes with one value other than
// zero.
inline const std::string PresetSine = "Sinustone";
// The blanks alone place the digits, and the gaps are not all equally wide, so evening them out
// would shift the numbers. The gap between 5 and 6 is split over two literals, which the compiler
// joins. The digits count from 1, whereas PartialValues is indexed from 0: partial 8 is index 7.
inline const std::string PartialNumbers =
    "partialtone nr    1              2              3               4               5         "
    "     6              7              8";
// Quotes the caption in Close letter for letter, as does the length prompt below; a new caption
// there must be repeated in both.
inline const std::string NewFrequencyPrompt = "Angiv en ny frekvens og tryk på LUK";
inline const std::string NewLengthPrompt = "Angiv en ny længde og tryk på LUK";

// Hints.
inline const std::string HintBlock = "Flyt den røde klods med pilene nedenfor!";
inline const std::string HintLength = "Klik her for at ændre længden!";
inline const std::string HintFrequency = "Klik her for at ændre frekvensen!";
// Right means a shorter string 2 and so a higher frequency: BlockLeft gives 37 at length 1000, 101
// at 885 and 574 at 30.
inline const std::string HintManyRight = "Flyt klodsen mange pladser til højre!";
inline const std::string HintManyLeft = "Flyt klodsen mange pladser til venstre!";
// A change of one in the length moves the block by 0.554 before rounding, so it may not visibly
// move: lengths 999 and 998 both give 38.
inline const std::string HintOneRight = "Flyt klodsen en plads til højre!";
inline const std::string HintOneLeft = "Flyt klodsen en plads til venstre!";

// Messages and the entry panel's range lines.
inline const std::string LengthRange = "Indtast en længde mellem 30 og 1000.";
// This piece ends in a blank and the next has one on either side, so two numbers can be set
// between the three pieces without further spacing. The limits are left open here, unlike in
// LengthRange, which has its figures written in.
inline const std::string FrequencyRangeStart = "Indtast en frekvens mellem ";
inline const std::string FrequencyRangeAnd = " og ";
inline const std::string FrequencyRangeEnd = ".";
// The figures repeat ShortestLength and FullLength as plain text, here and in LengthRange, so
// changing those constants leaves both messages as they are.
inline const std::string LengthRejected = "Angiv et tal mellem 30 og 1000.";
// Gives no figures, so it stays true when the playable range changes.
inline const std::string FrequencyRejected =
    "Frekvensen falder udenfor det område som Strimbelen kan spille.";
// Tells the pupil where on the window the slider is, in the upper right corner, so moving the
// slider means rewording this.
inline const std::string BaseFrequencyWhere =
    "Du ændrer grundfrekvensen på de to strenge på skyderen i øverste højre hjørne!";

// The start screen.
inline const std::vector<std::string> MemoIntro = {
    "Et strimbel er et gammelt fysik- og musik-instrument, der bruges til at bestemme hvilke "
    "strengelængder, ",
    "der klinger godt sammen. Den Strimbel vi har her er imidlertid noget \"fnaskot\", fordi "
    "overtonerne ikke følger ",
    "det almindelige mønster. I stedet for at have partialtoner på",
    "",
    std::string(37, ' ') + "220Hz, 440 Hz, 660Hz, 880Hz, 1100Hz, 1320Hz ...",
    "",
    "har vi her et partialtonemønster der er strakt mere ud. Frekvenserne er",
    "",
    std::string(30, ' ') + "220Hz, 462Hz, 712Hz, 970Hz, 1242Hz, 1496Hz, 1800Hz og 2037Hz",
    "",
    "Det betyder at den enkelte tone lyder lidt mærkeligt, men det betyder også, at det pludselig "
    "er nogle andre ",
    "toner der passer godt sammen! Ved at flytte på den røde klods gøres den  nederste streng "
    "kortere. Opgaven ",
    "går ud på at bestemme, hvilke strengelængder der lyder godt sammen. Lyder oktaven godt her "
    "(oktaven har ",
    "en frekvens der er dobbeltså stor som den dybe)?",
};

// The instruction shown once START is pressed.
inline const std::vector<std::string> Memo1 = {
    "Hvis du klikker på pilene nedenfor flytter du den røde ",
    "klods og ændrer derved på længden af den nederste streng. ",
    "Tryk derefter på knappen nederst for at høre de to strenge ",
    "samtidig.",
};

// Exercise 1. The memory aids name songs whose first two sung notes span the interval, with
// the words on those two notes in capitals.
inline const std::vector<std::string> MemoOpg1 = {
    "Opgave 1: ",
    "",
    "Bestem hvilke strengelængder der klinger godt sammen.",
    "",
    "Nogle strengelængder lyder som en tone, når de klinger samtidig. Hvilke er ",
    "det?",
    "",
    "Nogle strengelængder lyder som en pæn samklang. Hvilke er det?",
    "",
    "Prøv at sætte navne på afstanden mellem de to toner (intervallet). Du kan ",
    "bruge følgende ",
    "huskeregler:",
    "",
    "En lille terts: de to første toner i guitarriffet fra \"Smoke on the Water\" (DAM DAM - dam)",
    "En stor terts: \"OH WHEN the saints go marching in\"",
    "En kvart: \"HERE COMES the bride\" el.",
    "\"A-MA-zing grace, how sweet the sound\"",
    "En kvint: \"WISE MEN say, only fools rush in\"",
    "En lille sekst: ?",
    "En stor sekst: \"MY BON-nie lies over the ocean\"",
    "En oktav: \"SOME-WHERE over the rainbow\"",
    "",
    "Hvilket system er der i forholdet mellem strengelængderne for den korte ",
    "streng divideret med ",
    "længden for den lange streng?",
    "",
    "Hvilket system er der i forholdet mellem frekvenserne for den korte streng ",
    "divideret med længden ",
    "for den lange streng?",
};

// Exercise 2.
inline const std::vector<std::string> MemoOpg2 = {
    "Opg 2 - Bestemmelse af kritisk båndbredde.",
    "",
    "I opgave 1 har vi bestemt de de frekvensforhold eller forhold mellem strengelængder, der "
    "lyder godt. I ",
    "denne opgave skal vi uddybe hvor følsomt øret er for små afvigelser. Det kaldes den "
    "\"kritiske ",
    "båndbredde\" for et interval, og det er i et vist omfang individuelt.",
    "",
    "Sæt jer to og to. Når I har fundet et bestemt interval/strengelængde I vil undersøge, skal "
    "den ene indstille ",
    "maskinen, mens den anden lytter (uden at se). Ved hver strengelængde får samklangen en "
    "vurdering:",
    "",
    "4 -rigtig god samklang",
    "3 - god samklang men en begyndende skurren",
    "2- samklangen kan fornemmes med det skurrer meget",
    "1 - samklangen er næsten væk",
    "0 - dissonans. Ingen pæn samklang.",
    "",
    "Den der styrer maskinen skifter mellem forskellige længder, og den der lytter giver "
    "\"karakterer\". Det gør ",
    "ikke noget at man ikke giver samklangene helt samme karakter, men der skal selvfølgelig "
    "helst være en ",
    "vis gennemgående tendens. Afbild gennemsnitskarakteren overfor enten strengelængden eller ",
    "frekvensen for den korte streng eller frekvensforholdet mellem den korte streng og den lange "
    "streng. (Hvis ",
    "det skal være helt rigtigt er det bedre at tage logaritmen af vores x-værdier, da afstandene "
    "så bliver sammenlignelige).",
    "",
    "Spørgsmål:  Er der forskel på hvor nemt det er  at høre afvigelser fra den ideale værdi på "
    "nogle intervaller end for ",
    "andre?",
};

}  // namespace Text
