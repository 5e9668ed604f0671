// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every text the pupil reads: captions, hints, messages and the four memos. Danish, used
// exactly as written here, blanks and quotation marks included. Each is marked for Qt's
// translation tools and shown through Tr() (texts/translate.h), which gives the window's
// language; a memo is translated line by line, so that each line keeps to its box.

#include <QtGlobal>
#include <array>
#include <string>
#include <vector>

namespace Text {

// The window.
inline const std::string WindowTitle = QT_TRANSLATE_NOOP("Text", "Strimbel på fnasko!");
// QT_TRANSLATE_NOOP only marks the literal for Qt's tools and yields it unchanged, so the constant
// holds Danish whatever the window's language. The words, together with the context "Text", are
// also the key of the translation: altering a single letter or blank here leaves the existing
// translations without a match until they are updated.
inline const std::string WindowCredit =
    QT_TRANSLATE_NOOP("Text", "Et undervisningsinstrument til fysik og musik");
// Not marked, so Qt's tools don't collect it and the name has no entry to translate.
inline const std::string ApplicationTitle = "Strimbel";

// Captions.
inline const std::string Start = QT_TRANSLATE_NOOP("Text", "START");
inline const std::string WhereFrom = QT_TRANSLATE_NOOP("Text", "Hvor kommer frekvenserne fra?");
inline const std::string Length = QT_TRANSLATE_NOOP("Text", "Længde");
inline const std::string Frequency = QT_TRANSLATE_NOOP("Text", "Frekv");
inline const std::string ListenTogether =
    QT_TRANSLATE_NOOP("Text", "Lyt til de to strenge slået an samtidig!");
inline const std::string ListenSingly =
    QT_TRANSLATE_NOOP("Text", "Anslået enkeltvis og så samtidig");
inline const std::string EditPartials = QT_TRANSLATE_NOOP("Text", "Se/rediger partialtoner");
inline const std::string ChangeBaseFrequency =
    QT_TRANSLATE_NOOP("Text", "Skift grundfrekvensen for de to strenge");
inline const std::string ShowString = QT_TRANSLATE_NOOP("Text", "Vis streng");
inline const std::string ShowFrequencies = QT_TRANSLATE_NOOP("Text", "Vis frekvenser");
inline const std::string Zoom = QT_TRANSLATE_NOOP("Text", "Zoom ind/ud");
inline const std::string Exercise1 = QT_TRANSLATE_NOOP("Text", "Opgave 1");
inline const std::string Exercise2 = QT_TRANSLATE_NOOP("Text", "Opgave 2");
inline const std::string Back = QT_TRANSLATE_NOOP("Text", "Tilbage");
inline const std::string Close = QT_TRANSLATE_NOOP("Text", "LUK");
inline const std::string CloseExplanation = QT_TRANSLATE_NOOP("Text", "Luk");
inline const std::string PresetDefault = QT_TRANSLATE_NOOP("Text", "Default");
inline const std::string PresetClarinet = QT_TRANSLATE_NOOP("Text", "Klarinet");
inline const std::string PresetFlute = QT_TRANSLATE_NOOP("Text", "Fløjte");
inline const std::string PresetSine = QT_TRANSLATE_NOOP("Text", "Sinustone");
// What a preset set, told to a screen reader after its name: the first partial that sounds
// (%1) with its strength in per cent (%2), then each of the others.
inline const std::string PresetFirstPartial = QT_TRANSLATE_NOOP("Text", "partialtone %1 %2 %");
inline const std::string PresetNextPartial = QT_TRANSLATE_NOOP("Text", "%1 %2 %");
// Told to a screen reader as the start screen gives way to the instrument, and the first time
// the partials editor closes, when the exercises' buttons come out.
inline const std::string InstrumentShown = QT_TRANSLATE_NOOP(
    "Text",
    "Instrumentet vises. Opgave 1 og 2 kommer frem, når partialtonerne har været åbnet. F1 viser "
    "tasterne.");
inline const std::string ExercisesShown =
    QT_TRANSLATE_NOOP("Text", "Opgave 1 og Opgave 2 kan nu vælges.");
// Why a shortcut does nothing: what it would click lies under the start screen, the entry,
// the explanation or another open panel.
inline const std::string KeysWaitForStart =
    QT_TRANSLATE_NOOP("Text", "Ikke nu: tryk først på START.");
inline const std::string KeysWaitForEntry = QT_TRANSLATE_NOOP(
    "Text", "Ikke nu: indtastningen er åben. LUK tager tallet, Escape lukker uden at ændre noget.");
inline const std::string KeysWaitForExplanation =
    QT_TRANSLATE_NOOP("Text", "Ikke nu: forklaringen er åben. Escape lukker den.");
inline const std::string KeysWaitForPanel =
    QT_TRANSLATE_NOOP("Text", "Ikke nu: luk først det, der er åbent, med Escape.");
// Told once a performance is over: a key waited for its tone to end and found its control
// still locked.
inline const std::string KeysWaitedForTone =
    QT_TRANSLATE_NOOP("Text", "Tasten gjorde intet, mens strengene spillede. Tryk igen nu.");
// A partial's strength as its slider speaks it (%1 the number).
inline const std::string SpokenPercent = QT_TRANSLATE_NOOP("Text", "%1 %");
inline const std::string PartialNumbers = QT_TRANSLATE_NOOP(
    "Text",
    "partialtone nr    1              2              3               4               5         "
    "     6              7              8");
inline const std::string NewFrequencyPrompt =
    QT_TRANSLATE_NOOP("Text", "Angiv en ny frekvens og tryk på LUK");
inline const std::string NewLengthPrompt =
    QT_TRANSLATE_NOOP("Text", "Angiv en ny længde og tryk på LUK");

// Hints.
inline const std::string HintBlock =
    QT_TRANSLATE_NOOP("Text", "Flyt den røde klods med pilene nedenfor!");
inline const std::string HintLength = QT_TRANSLATE_NOOP("Text", "Klik her for at ændre længden!");
inline const std::string HintFrequency =
    QT_TRANSLATE_NOOP("Text", "Klik her for at ændre frekvensen!");
// Says "many" and gives no number, so the size of the step can change without touching the text or
// its translations.
inline const std::string HintManyRight =
    QT_TRANSLATE_NOOP("Text", "Flyt klodsen mange pladser til højre!");
inline const std::string HintManyLeft =
    QT_TRANSLATE_NOOP("Text", "Flyt klodsen mange pladser til venstre!");
// Here the size of the step is promised: one place.
inline const std::string HintOneRight =
    QT_TRANSLATE_NOOP("Text", "Flyt klodsen en plads til højre!");
inline const std::string HintOneLeft =
    QT_TRANSLATE_NOOP("Text", "Flyt klodsen en plads til venstre!");

// What a screen reader says of the components that show no words of their own, and of the
// values the window paints.
inline const std::string NameBaseFrequency = QT_TRANSLATE_NOOP("Text", "Grundfrekvens");
inline const std::string NamePartial = QT_TRANSLATE_NOOP("Text", "Partialtone");
// Small first letter and no blanks at the ends, so code that joins it to other words must supply
// the blanks itself.
inline const std::string NamePartialStrength = QT_TRANSLATE_NOOP("Text", "styrke");
inline const std::string NameString = QT_TRANSLATE_NOOP("Text", "Streng");
// Shares its translation with the caption Length, since literal and context are the same.
inline const std::string NameLength = QT_TRANSLATE_NOOP("Text", "Længde");
// Written in full, where the caption Frequency is cut short to "Frekv".
inline const std::string NameFrequency = QT_TRANSLATE_NOOP("Text", "Frekvens");
inline const std::string NameNewLength = QT_TRANSLATE_NOOP("Text", "Ny længde");
inline const std::string NameNewFrequency = QT_TRANSLATE_NOOP("Text", "Ny frekvens");
inline const std::string NameIntroduction = QT_TRANSLATE_NOOP("Text", "Introduktion");
inline const std::string NameInstruction = QT_TRANSLATE_NOOP("Text", "Vejledning");
inline const std::string NameFace = QT_TRANSLATE_NOOP("Text", "Ansigt");
inline const std::string NamePortrait = QT_TRANSLATE_NOOP("Text", "Portræt");
inline const std::string NameBlock = QT_TRANSLATE_NOOP("Text", "Klods");
inline const std::string NameEntry = QT_TRANSLATE_NOOP("Text", "Indtastning");
// With NameAnd this can frame a pair of limits, as in "mellem 30 og 1000". Neither word carries
// blanks of its own.
inline const std::string NameBetween = QT_TRANSLATE_NOOP("Text", "mellem");
// Not interchangeable with FrequencyRangeAnd, which has a blank on each side: the two are
// different keys, and using that one where blanks are added would double them.
inline const std::string NameAnd = QT_TRANSLATE_NOOP("Text", "og");
// Has no blank at its end, so whatever follows must be set off by the caller.
inline const std::string NameTabTo = QT_TRANSLATE_NOOP("Text", "Tab til");

// Messages and the entry panel's range lines.
inline const std::string LengthRange =
    QT_TRANSLATE_NOOP("Text", "Indtast en længde mellem 30 og 1000.");
// The range line is put together from three pieces around two numbers, because its limits aren't
// fixed in the text as the length's are. With 100 and 200 the pieces give "Indtast en frekvens
// mellem 100 og 200." The blank at the end of this piece keeps the first number off the word.
inline const std::string FrequencyRangeStart =
    QT_TRANSLATE_NOOP("Text", "Indtast en frekvens mellem ");
// The blanks on both sides are needed, as the numbers are set directly against this piece. A
// translation must keep them.
inline const std::string FrequencyRangeAnd = QT_TRANSLATE_NOOP("Text", " og ");
// Closes two different lines, the frequency range and NotANumber, so a change here must suit both.
inline const std::string FrequencyRangeEnd = QT_TRANSLATE_NOOP("Text", ".");
// The limits 30 and 1000 are written out here and in LengthRange, and again in their translations.
// If the accepted range changes, all of these must change with it, since no constant supplies the
// numbers.
inline const std::string LengthRejected =
    QT_TRANSLATE_NOOP("Text", "Angiv et tal mellem 30 og 1000.");
// Names no limits; the numbers are given by the range line built from FrequencyRangeStart.
inline const std::string FrequencyRejected =
    QT_TRANSLATE_NOOP("Text", "Frekvensen falder udenfor det område som Strimbelen kan spille.");
// Before an example number of the entry's kind, in the regional format, and FrequencyRangeEnd.
inline const std::string NotANumber = QT_TRANSLATE_NOOP("Text", "Angiv et tal, f.eks. ");
// Zero has a message of its own, apart from text that is no number and from a frequency outside
// the playable range.
inline const std::string ZeroFrequency =
    QT_TRANSLATE_NOOP("Text", "Angiv en frekvens større end 0.");
// Describes the slider by its place in the top right corner, so moving the slider means rewriting
// this text and its translations.
inline const std::string BaseFrequencyWhere = QT_TRANSLATE_NOOP(
    "Text", "Du ændrer grundfrekvensen på de to strenge på skyderen i øverste højre hjørne!");

// Told once, the first time a tone cannot be played.
inline const std::string NoSound = QT_TRANSLATE_NOOP(
    "Text",
    "Der kommer ingen lyd: Strimbel kan ikke spille gennem computerens lydenhed. Se efter, at "
    "højttalere eller hovedtelefoner er sluttet til og tændt, at lyden ikke er slået fra, og at "
    "lydenheden virker (i Linux: ALSA-enheden \"default\"). Undervisningen fortsætter uden "
    "lyd.");

// Told when the held tone's device has failed and did not come back while it was tried again:
// "Hold tonen" has been turned off.
inline const std::string HoldToneGivenUp = QT_TRANSLATE_NOOP(
    "Text",
    "Lyden kom ikke tilbage, så »Hold tonen« er slået fra. Slå den til igen, når lydenheden "
    "virker.");

// The consonance curve: its button in the main window, its window and what that shows.
inline const std::string Consonance = QT_TRANSLATE_NOOP("Text", "Konsonanskurve");
inline const std::string HintConsonance =
    QT_TRANSLATE_NOOP("Text", "Vis hvor de to strenge klinger glat sammen, og flyt klodsen derhen");
inline const std::string ConsonanceTitle = QT_TRANSLATE_NOOP("Text", "Strimbel – konsonanskurve");
inline const std::string Rough = QT_TRANSLATE_NOOP("Text", "ru");
inline const std::string Smooth = QT_TRANSLATE_NOOP("Text", "glat");
inline const std::string HarmonicString = QT_TRANSLATE_NOOP("Text", "Almindelig streng (1 … 8)");
inline const std::string HoldTone = QT_TRANSLATE_NOOP("Text", "Hold tonen");
inline const std::string CurveOfListenTones = QT_TRANSLATE_NOOP("Text", "Kurven: lyttetonerne");
inline const std::string CurveOfLiveTone = QT_TRANSLATE_NOOP("Text", "Kurven: tonen, der klinger");
inline const std::string HintHoldTone =
    QT_TRANSLATE_NOOP("Text", "Lad de to strenge klinge mens du flytter klodsen (Ctrl+H)");
inline const std::string ReadoutLength = QT_TRANSLATE_NOOP("Text", "Klodsen: længde %1");
inline const std::string ReadoutDip = QT_TRANSLATE_NOOP("Text", "Nærmeste dal: %1");
// A ratio in cents, %1 whole cents.
inline const std::string CentsValue = QT_TRANSLATE_NOOP("Text", "%1 ¢");
// What the axis shows where it is not the whole board: %1 and %2 the lengths at its ends; on
// the interval's axis %1 and %2 the ratios there, %3 and %4 the same in cents. A screen reader
// hears it after where the bridge stands (%1 the same words).
inline const std::string AxisLengths = QT_TRANSLATE_NOOP("Text", "Længde %1 – %2");
inline const std::string AxisInterval = QT_TRANSLATE_NOOP("Text", "Forhold %1 – %2 (%3 – %4 ¢)");
inline const std::string DescribeAxis = QT_TRANSLATE_NOOP("Text", "Aksen viser %1.");
// Told when the axis is back on the whole board, as the main window's.
inline const std::string AxisBoard = QT_TRANSLATE_NOOP("Text", "Hele brættet, som klodsen står");
// Beside the bridge's line where the curve does not stand below the board.
inline const std::string BridgeMarker = QT_TRANSLATE_NOOP("Text", "klodsen");
inline const std::string ReadoutNoDip = QT_TRANSLATE_NOOP("Text", "Kurven har ingen dale");
inline const std::string ReadoutRoughness = QT_TRANSLATE_NOOP("Text", "Ruhed: %1 %");
inline const std::string ReadoutRoughnessScale =
    QT_TRANSLATE_NOOP("Text", "af kurvens højeste punkt");
inline const std::string ReadoutRefused = QT_TRANSLATE_NOOP("Text", "Tonen spilles ikke her");
// Why it is rough or smooth where the bridge stands: %1 the meeting pair at a dip (and %2 how
// fast it beats where the bridge only comes near the meeting); %1 and %2 the two frequencies
// of a beating pair, %3 its beats per second, %4 its share in percent.
inline const std::string NameWhy = QT_TRANSLATE_NOOP("Text", "Partialtoner der slår");
inline const std::string NameConsonanceHelp = QT_TRANSLATE_NOOP("Text", "Hvad kurven viser");
// The curve window's help begins so where the screen has no room for it beside the main
// window and it lies over that.
inline const std::string CurveOverInstrument = QT_TRANSLATE_NOOP(
    "Text",
    "Skærmen er for lille til kurven ved siden af instrumentet, så den ligger over det: flyt "
    "den, eller luk den med Escape.");
// In the help's place where the window has no room for it: F1 shows it whole.
inline const std::string ConsonanceHelpOnF1 = QT_TRANSLATE_NOOP("Text", "F1: hvad kurven viser");
inline const std::string WhyAtBridge = QT_TRANSLATE_NOOP("Text", "Ved klodsen:");
inline const std::string WhyUnderPointer = QT_TRANSLATE_NOOP("Text", "Under musen, længde %1:");
// The same where the window is too low to show every line of the pairs.
inline const std::string WhyAtBridgeScrolls =
    QT_TRANSLATE_NOOP("Text", "Ved klodsen (for lav skærm til alle par: rul):");
inline const std::string WhyUnderPointerScrolls =
    QT_TRANSLATE_NOOP("Text", "Under musen, længde %1 (for lav skærm til alle par: rul):");
inline const std::string WhyMeeting = QT_TRANSLATE_NOOP("Text", "Dal: %1 mødes");
inline const std::string WhyNearlyMeeting =
    QT_TRANSLATE_NOOP("Text", "Dal: %1 mødes næsten, %2 slag pr. sekund");
inline const std::string WhyBeating =
    QT_TRANSLATE_NOOP("Text", "%1 og %2 Hz: %3 slag pr. sekund, %4 %");
inline const std::string WhyValley =
    QT_TRANSLATE_NOOP("Text", "Glat dal: ingen partialtoner mødes, alle slår svagt");
inline const std::string WhyNothingBeats = QT_TRANSLATE_NOOP("Text", "Ingen partialtoner slår her");
// What the marks under the axis and the shades mean, in the legend under the plot.
inline const std::string SmoothStretch = QT_TRANSLATE_NOOP("Text", "glat strækning");
inline const std::string PartialsMeet = QT_TRANSLATE_NOOP("Text", "partialtoner mødes");
// The dotted line across a gap between two places of the bridge, which play frequencies
// hertz apart: no place plays between them.
inline const std::string BetweenPlaces = QT_TRANSLATE_NOOP("Text", "ingen plads imellem");
inline const std::string FoldedShade = QT_TRANSLATE_NOOP("Text", "foldet");
// The same shading while the curve describes the live tone, which leaves such partials out.
inline const std::string LeftOutShade = QT_TRANSLATE_NOOP("Text", "udeladt");
inline const std::string RefusedShade = QT_TRANSLATE_NOOP("Text", "spilles ikke");
inline const std::vector<std::string> ConsonanceHelp = {
    QT_TRANSLATE_NOOP("Text",
                      "Kurven viser lydens ruhed: hvor meget partialtonerne i de to strenge slår "
                      "mod hinanden (svæver), for hver placering af klodsen."),
    QT_TRANSLATE_NOOP("Text",
                      "En dal er et sted, hvor klodsen spiller en partialtone i streng 2, der "
                      "mødes med en i streng 1, så de ikke slår, eller slår højst 5 gange i "
                      "sekundet (»mødes næsten«); stregerne under aksen viser, hvor de mødes. Jo "
                      "dybere dal, des kraftigere prik. Den grønne bjælke: en glat strækning "
                      "uden dale, eller en bred, glat dal (grøn ring), hvor ingen partialtoner "
                      "mødes, men alle slår svagt."),
    QT_TRANSLATE_NOOP("Text",
                      "Kurven går gennem klodsens pladser (hver tiendedel af en længde, spillet "
                      "ved hele hertz). Zoomet ind mod den korte ende ligger to pladsers "
                      "frekvenser langt fra hinanden; den prikkede streg mellem dem: ingen plads "
                      "spiller det, der ligger imellem."),
    QT_TRANSLATE_NOOP("Text",
                      "Det lyse felt: her folder de høje partialtoner ned, fordi lydens "
                      "samplefrekvens er for lav; kurven viser det, man hører. Det grå felt: "
                      "tonen er for høj til at blive spillet."),
    QT_TRANSLATE_NOOP("Text",
                      "Klik på kurven: klodsen flytter derhen, og du hører strengene. ← og → "
                      "vælger en dal, mellemrum spiller den, Escape eller Ctrl+K lukker."),
    QT_TRANSLATE_NOOP("Text",
                      "+ og − (eller musehjulet) zoomer ind og ud, ned til en kvart "
                      "pseudo-oktav; 0 viser hele brættet; I viser aksen som interval i cent "
                      "(1200 cent er en almindelig oktav, pseudo-oktaven er 1284) og igen som "
                      "klodsens længde."),
    QT_TRANSLATE_NOOP("Text",
                      "Træk på kurven: strengene klinger, mens klodsen følger med. »Hold tonen« "
                      "(Ctrl+H) lader dem klinge, mens du flytter klodsen og ændrer klangen."),
    QT_TRANSLATE_NOOP("Text",
                      "Kurven måler kun slag mellem partialtoner, ikke om tonerne smelter "
                      "sammen, og ikke langsomme svævninger."),
};
// What a screen reader is told: where the bridge stands (%1 the length, %2 the roughness in
// percent, %3 the nearest dip), then the dip the arrow keys have chosen (%1).
inline const std::string DescribeBridge = QT_TRANSLATE_NOOP(
    "Text",
    "Klodsen står ved længden %1, hvor ruheden er %2 % af kurvens højeste punkt. Nærmeste dal: "
    "%3.");
inline const std::string DescribeBridgeNoDip = QT_TRANSLATE_NOOP(
    "Text",
    "Klodsen står ved længden %1, hvor ruheden er %2 % af kurvens højeste punkt. Kurven har "
    "ingen dale.");
inline const std::string DescribeBridgeRefused = QT_TRANSLATE_NOOP(
    "Text", "Klodsen står ved længden %1, hvor tonen er for høj til at blive spillet.");
inline const std::string DescribeChosenDip =
    QT_TRANSLATE_NOOP("Text", "Valgt dal: %1. Mellemrum flytter klodsen derhen og spiller.");
// A dip in words: %1 its ratio, %2 the same in whole cents, %3 its interval, %4 the partials
// that meet there, %5 its length; without an interval, %3 the partials and %4 its length.
inline const std::string DescribeDip =
    QT_TRANSLATE_NOOP("Text", "forholdet %1, %2 cent (%3, %4) ved længden %5");
// The chosen dip as the curve's value: %1 its name, %2 its ratio, %3 the same in whole cents
// (spoken as a word: a screen reader says nothing for ¢), %4 its length; then the roughness
// there, %1 in per cent.
inline const std::string ChosenDipValue = QT_TRANSLATE_NOOP("Text", "%1, %2, %3 cent, længde %4");
inline const std::string ChosenDipRoughness = QT_TRANSLATE_NOOP("Text", ", ruhed %1 %");
inline const std::string DescribeDipWithoutName =
    QT_TRANSLATE_NOOP("Text", "forholdet %1, %2 cent (%3) ved længden %4");
// The curve's value while no dip is chosen (← and → choose one).
inline const std::string NoDipChosen = QT_TRANSLATE_NOOP("Text", "ingen dal valgt");
// What Ctrl+H did, told with the curve's caption that follows it (CurveOfLiveTone …).
inline const std::string HoldToneOn = QT_TRANSLATE_NOOP("Text", "Hold tonen til");
inline const std::string HoldToneOff = QT_TRANSLATE_NOOP("Text", "Hold tonen fra");
// The bridge's new place told while the curve is open: after its length and frequency the
// roughness there (ChosenDipRoughness) and, where the bridge stands at a dip, the dip's name
// (%1).
inline const std::string NoticeAtDip = QT_TRANSLATE_NOOP("Text", "; ved dalen: %1");

// The start screen.
inline const std::vector<std::string> MemoIntro = {
    QT_TRANSLATE_NOOP(
        "Text",
        "Et strimbel er et gammelt fysik- og musik-instrument, der bruges til at bestemme hvilke "
        "strengelængder, "),
    QT_TRANSLATE_NOOP(
        "Text",
        "der klinger godt sammen. Den Strimbel vi har her er imidlertid noget \"fnaskot\", fordi "
        "overtonerne ikke følger "),
    QT_TRANSLATE_NOOP("Text", "det almindelige mønster. I stedet for at have partialtoner på"),
    "",
    QT_TRANSLATE_NOOP(
        "Text",
        "                                     220Hz, 440 Hz, 660Hz, 880Hz, 1100Hz, 1320Hz ..."),
    "",
    QT_TRANSLATE_NOOP("Text",
                      "har vi her et partialtonemønster der er strakt mere ud. Frekvenserne er"),
    "",
    QT_TRANSLATE_NOOP("Text",
                      "                              220Hz, 462Hz, 712Hz, 970Hz, 1242Hz, 1496Hz, "
                      "1800Hz og 2037Hz"),
    "",
    QT_TRANSLATE_NOOP("Text",
                      "Det betyder at den enkelte tone lyder lidt mærkeligt, men det betyder også, "
                      "at det pludselig "
                      "er nogle andre "),
    QT_TRANSLATE_NOOP(
        "Text",
        "toner der passer godt sammen! Ved at flytte på den røde klods gøres den  nederste streng "
        "kortere. Opgaven "),
    QT_TRANSLATE_NOOP("Text",
                      "går ud på at bestemme, hvilke strengelængder der lyder godt sammen. Lyder "
                      "oktaven godt her "
                      "(oktaven har "),
    QT_TRANSLATE_NOOP("Text", "en frekvens der er dobbeltså stor som den dybe)?"),
};

// The instruction shown once START is pressed.
inline const std::vector<std::string> Memo1 = {
    QT_TRANSLATE_NOOP("Text", "Hvis du klikker på pilene nedenfor flytter du den røde "),
    QT_TRANSLATE_NOOP("Text", "klods og ændrer derved på længden af den nederste streng. "),
    QT_TRANSLATE_NOOP("Text", "Tryk derefter på knappen nederst for at høre de to strenge "),
    QT_TRANSLATE_NOOP("Text", "samtidig."),
};

// Exercise 1. The memory aids name songs whose first two sung notes span the interval, with
// the words on those two notes in capitals.
inline const std::vector<std::string> MemoOpg1 = {
    QT_TRANSLATE_NOOP("Text", "Opgave 1: "),
    "",
    QT_TRANSLATE_NOOP("Text", "Bestem hvilke strengelængder der klinger godt sammen."),
    "",
    QT_TRANSLATE_NOOP(
        "Text", "Nogle strengelængder lyder som en tone, når de klinger samtidig. Hvilke er "),
    QT_TRANSLATE_NOOP("Text", "det?"),
    "",
    QT_TRANSLATE_NOOP("Text", "Nogle strengelængder lyder som en pæn samklang. Hvilke er det?"),
    "",
    QT_TRANSLATE_NOOP("Text",
                      "Prøv at sætte navne på afstanden mellem de to toner (intervallet). Du kan "),
    QT_TRANSLATE_NOOP("Text", "bruge følgende "),
    QT_TRANSLATE_NOOP("Text", "huskeregler:"),
    "",
    QT_TRANSLATE_NOOP("Text",
                      "En lille terts: de to første toner i guitarriffet fra \"Smoke on the "
                      "Water\" (DAM DAM - dam)"),
    QT_TRANSLATE_NOOP("Text", "En stor terts: \"OH WHEN the saints go marching in\""),
    QT_TRANSLATE_NOOP("Text", "En kvart: \"HERE COMES the bride\" el."),
    QT_TRANSLATE_NOOP("Text", "\"A-MA-zing grace, how sweet the sound\""),
    QT_TRANSLATE_NOOP("Text", "En kvint: \"WISE MEN say, only fools rush in\""),
    QT_TRANSLATE_NOOP("Text", "En lille sekst: ?"),
    QT_TRANSLATE_NOOP("Text", "En stor sekst: \"MY BON-nie lies over the ocean\""),
    QT_TRANSLATE_NOOP("Text", "En oktav: \"SOME-WHERE over the rainbow\""),
    "",
    QT_TRANSLATE_NOOP("Text",
                      "Hvilket system er der i forholdet mellem strengelængderne for den korte "),
    QT_TRANSLATE_NOOP("Text", "streng divideret med "),
    QT_TRANSLATE_NOOP("Text", "længden for den lange streng?"),
    "",
    QT_TRANSLATE_NOOP(
        "Text", "Hvilket system er der i forholdet mellem frekvenserne for den korte streng "),
    QT_TRANSLATE_NOOP("Text", "divideret med længden "),
    QT_TRANSLATE_NOOP("Text", "for den lange streng?"),
};

// Exercise 2.
inline const std::vector<std::string> MemoOpg2 = {
    QT_TRANSLATE_NOOP("Text", "Opg 2 - Bestemmelse af kritisk båndbredde."),
    "",
    QT_TRANSLATE_NOOP(
        "Text",
        "I opgave 1 har vi bestemt de de frekvensforhold eller forhold mellem strengelængder, der "
        "lyder godt. I "),
    QT_TRANSLATE_NOOP(
        "Text",
        "denne opgave skal vi uddybe hvor følsomt øret er for små afvigelser. Det kaldes den "
        "\"kritiske "),
    QT_TRANSLATE_NOOP("Text",
                      "båndbredde\" for et interval, og det er i et vist omfang individuelt."),
    "",
    QT_TRANSLATE_NOOP("Text",
                      "Sæt jer to og to. Når I har fundet et bestemt interval/strengelængde I vil "
                      "undersøge, skal "
                      "den ene indstille "),
    QT_TRANSLATE_NOOP(
        "Text",
        "maskinen, mens den anden lytter (uden at se). Ved hver strengelængde får samklangen en "
        "vurdering:"),
    "",
    QT_TRANSLATE_NOOP("Text", "4 -rigtig god samklang"),
    QT_TRANSLATE_NOOP("Text", "3 - god samklang men en begyndende skurren"),
    QT_TRANSLATE_NOOP("Text", "2- samklangen kan fornemmes med det skurrer meget"),
    QT_TRANSLATE_NOOP("Text", "1 - samklangen er næsten væk"),
    QT_TRANSLATE_NOOP("Text", "0 - dissonans. Ingen pæn samklang."),
    "",
    QT_TRANSLATE_NOOP(
        "Text",
        "Den der styrer maskinen skifter mellem forskellige længder, og den der lytter giver "
        "\"karakterer\". Det gør "),
    QT_TRANSLATE_NOOP(
        "Text",
        "ikke noget at man ikke giver samklangene helt samme karakter, men der skal selvfølgelig "
        "helst være en "),
    QT_TRANSLATE_NOOP("Text",
                      "vis gennemgående tendens. Afbild gennemsnitskarakteren overfor enten "
                      "strengelængden eller "),
    QT_TRANSLATE_NOOP("Text",
                      "frekvensen for den korte streng eller frekvensforholdet mellem den korte "
                      "streng og den lange "
                      "streng. (Hvis "),
    QT_TRANSLATE_NOOP("Text",
                      "det skal være helt rigtigt er det bedre at tage logaritmen af vores "
                      "x-værdier, da afstandene "
                      "så bliver sammenlignelige)."),
    "",
    QT_TRANSLATE_NOOP("Text",
                      "Spørgsmål:  Er der forskel på hvor nemt det er  at høre afvigelser fra den "
                      "ideale værdi på "
                      "nogle intervaller end for "),
    QT_TRANSLATE_NOOP("Text", "andre?"),
};

// The explanation picture in words, for a screen reader: its three tables, a line each. The
// picture's C with a sharp is "cis", its Danish name (a screen reader says no sharp sign).
inline const std::vector<std::string> ExplanationInWords = {
    QT_TRANSLATE_NOOP("Text",
                      "Billedet viser tre partialtonerækker for en streng på 220 Hz, partialtone "
                      "1 til 8."),
    QT_TRANSLATE_NOOP(
        "Text",
        "Den rigtige partialtonerække: 220, 440, 660, 880, 1100, 1320, 1540 og 1760 Hz, tonerne "
        "A −2, A −1, E 0, A 0, cis 1, E 1, G 1 og A 1; over den første: oktav, oktav + kvint, 2 "
        "oktaver, 2 okt. + storterts, 2 okt. + kvint, 2 okt. + \"lille sept\", 3 okt."),
    QT_TRANSLATE_NOOP(
        "Text",
        "Den tilnærmede ligesvævende partialtonerække: 2 opløftet i 0, 12, 19, 24, 28, 31, 34 og "
        "36 tolvtedele er 1, 2, 3,00, 4,00, 5,04, 5,99, 7,13 og 8; frekvenserne 220, 440, 659,3, "
        "880, 1108,73, 1318,5, 1567,98 og 1760 Hz."),
    QT_TRANSLATE_NOOP(
        "Text",
        "Den \"strukne\" partialtonerække: 2,1 opløftet i 0, 12, 19, 24, 28, 31, 34 og 36 "
        "tolvtedele er 1, 2,10, 3,24, 4,41, 5,65, 6,80, 8,18 og 9,26; frekvenserne 220, 462,00, "
        "712,20, 970,2, 1242,42, 1495,62, 1800,43 og 2037,42 Hz."),
};

// The lessons that answer back: the pupil's marks and the curve's answer, the listening game
// and the scale of the dips (lessons/answers.h, view/teach.h).
inline const std::string MarkHere = QT_TRANSLATE_NOOP("Text", "Marker her");
inline const std::string HintMarkHere = QT_TRANSLATE_NOOP(
    "Text", "Sæt et mærke, hvor strengene klinger godt sammen (eller fjern mærket her)");
inline const std::string ShowAnswer = QT_TRANSLATE_NOOP("Text", "Vis svar");
inline const std::string HintShowAnswer =
    QT_TRANSLATE_NOOP("Text", "Se dine mærker på konsonanskurven");
// A mark under the board, for a screen reader: %1 its number, %2 its length.
inline const std::string NameMark = QT_TRANSLATE_NOOP("Text", "Mærke %1: længde %2");
// What "Marker her" tells after a press: %1 the length; %2 how many marks there are.
inline const std::string MarkSet = QT_TRANSLATE_NOOP("Text", "Mærke sat ved længde %1 (%2 i alt)");
inline const std::string MarkRemoved =
    QT_TRANSLATE_NOOP("Text", "Mærket ved længde %1 er fjernet (%2 i alt)");
inline const std::string MarksFull =
    QT_TRANSLATE_NOOP("Text", "Der er allerede otte mærker: fjern et først");
inline const std::string TeachTitle = QT_TRANSLATE_NOOP("Text", "Strimbel – lyt og lær");
inline const std::string PageAnswer = QT_TRANSLATE_NOOP("Text", "Svar");
inline const std::string PageGame = QT_TRANSLATE_NOOP("Text", "Hvilken lyder mest ru?");
inline const std::string PageScale = QT_TRANSLATE_NOOP("Text", "Dippenes skala");
inline const std::string NameAnswerList = QT_TRANSLATE_NOOP("Text", "Svar på dine mærker");
// The answer, a line each: the tolerance first (%1 cents).
inline const std::string AnswerHead =
    QT_TRANSLATE_NOOP("Text", "Et mærke har fundet en dal, når det ligger højst %1 cent fra den.");
inline const std::string AnswerNoMarks = QT_TRANSLATE_NOOP(
    "Text", "Du har ikke sat nogen mærker. Tryk på \"Marker her\" (M), hvor det klinger godt.");
inline const std::string AnswerNoDips = QT_TRANSLATE_NOOP("Text", "Kurven har ingen dale.");
// %1 the mark's number, %2 its length, %3 the cents, %4 "over"/"under", %5 the dip (its ratio
// and name), %6 the partials that meet there.
inline const std::string AnswerFound =
    QT_TRANSLATE_NOOP("Text", "Mærke %1 ved længde %2: fundet! %3 cent %4 dalen ved %5, hvor %6");
inline const std::string AnswerMissed = QT_TRANSLATE_NOOP(
    "Text", "Mærke %1 ved længde %2: ikke fundet – %3 cent %4 den nærmeste dal ved %5, hvor %6");
inline const std::string AnswerAbove = QT_TRANSLATE_NOOP("Text", "over");
inline const std::string AnswerBelow = QT_TRANSLATE_NOOP("Text", "under");
// A dip: %1 its ratio, %2 its name; and one nobody marked: %1 the dip, %2 its length, %3 the
// partials that meet there.
inline const std::string AnswerDip = QT_TRANSLATE_NOOP("Text", "%1 (%2)");
inline const std::string AnswerUnmarked =
    QT_TRANSLATE_NOOP("Text", "Ikke markeret: dalen ved %1, længde %2, hvor %3");
// The dips beyond two octaves of the series are counted, not listed: %1 how many, %2 the name
// of two octaves ("to pseudo-oktaver").
inline const std::string AnswerShorter =
    QT_TRANSLATE_NOOP("Text", "Ved kortere længder (over %2) har kurven %1 dale mere.");
inline const std::string AnswerSource = QT_TRANSLATE_NOOP(
    "Text",
    "10 cent er lidt under den mindste tonehøjdeforskel, øret hører her (Zwicker og Fastl, "
    "Psychoacoustics, kapitel 7).");
// The listening game.
inline const std::string NewGame = QT_TRANSLATE_NOOP("Text", "Nyt spil");
inline const std::string HearAgain = QT_TRANSLATE_NOOP("Text", "Hør igen");
inline const std::string AnswerA = QT_TRANSLATE_NOOP("Text", "A");
inline const std::string AnswerB = QT_TRANSLATE_NOOP("Text", "B");
inline const std::string NameAnswerA = QT_TRANSLATE_NOOP("Text", "A lyder mest ru");
inline const std::string NameAnswerB = QT_TRANSLATE_NOOP("Text", "B lyder mest ru");
inline const std::string NameGameText = QT_TRANSLATE_NOOP("Text", "Spillets forløb");
inline const std::string GameIntro = QT_TRANSLATE_NOOP(
    "Text",
    "To steder på broen spilles efter hinanden, A og så B. Hvilket lyder mest ru? Ti runder; "
    "forskellen bliver mindre, når du svarer rigtigt. Tryk på \"Nyt spil\".");
// %1 the round, %2 how many rounds.
inline const std::string GameRound =
    QT_TRANSLATE_NOOP("Text", "Runde %1 af %2: hvilken lyder mest ru, A eller B? (tast 1 eller 2)");
// After an answer: %1 A's length, %2 A's roughness, %3 B's length, %4 B's roughness (per cent
// of the curve's highest).
// A place of the game above the curve: %1 A or B, %2 its roughness in per cent.
inline const std::string GamePin = QT_TRANSLATE_NOOP("Text", "%1 %2 %");
inline const std::string GameRight =
    QT_TRANSLATE_NOOP("Text", "Rigtigt! A: længde %1, ruhed %2 %. B: længde %3, ruhed %4 %.");
inline const std::string GameWrong =
    QT_TRANSLATE_NOOP("Text", "Forkert. A: længde %1, ruhed %2 %. B: længde %3, ruhed %4 %.");
// At the end: %1 the threshold in per cent, %2 right answers, %3 rounds (without a
// threshold: %1 right answers, %2 rounds).
inline const std::string GameThreshold = QT_TRANSLATE_NOOP(
    "Text", "Du kan høre forskel ned til %1 % af kurvens højeste ruhed (%2 rigtige af %3).");
inline const std::string GameNoThreshold =
    QT_TRANSLATE_NOOP("Text", "Ingen rigtige svar denne gang (%1 af %2). Prøv et nyt spil.");
// The scale of the dips.
inline const std::string NameScaleTable = QT_TRANSLATE_NOOP("Text", "Dippenes skala");
// %1 the base frequency, %2 the name of two octaves of the series ("to pseudo-oktaver"), %3
// its stretch ("2,10").
inline const std::string ScaleIntro =
    QT_TRANSLATE_NOOP("Text", "Dalene fra primen til %2 (%3 × %3), grundtone %1:");
// A row: %1 ratio, %2 cents, %3 length, %4 frequency, %5 the pair that meets, %6 the name.
inline const std::string ScaleRow =
    QT_TRANSLATE_NOOP("Text", "%1   %2 cent   længde %3   %4 Hz   %5   %6");
inline const std::string PlayScale = QT_TRANSLATE_NOOP("Text", "Spil skalaen");
inline const std::string StopScale = QT_TRANSLATE_NOOP("Text", "Stop");
inline const std::string HintPlayScale = QT_TRANSLATE_NOOP(
    "Text", "Op og ned på instrumentets klang, så på en almindelig klang (1 … 8)");
inline const std::string ExportScala = QT_TRANSLATE_NOOP("Text", "Gem som Scala (.scl)");
inline const std::string ExportCsv = QT_TRANSLATE_NOOP("Text", "Gem som CSV");
// The stretch of the partial series: the slider's caption and name, and its hint.
inline const std::string StretchCaption = QT_TRANSLATE_NOOP("Text", "Strækning");
inline const std::string HintStretch = QT_TRANSLATE_NOOP(
    "Text",
    "Hvor strakt partialtonerne ligger: partialtone 2 ligger ved 2,00 til 2,20 gange "
    "grundtonens frekvens (instrumentets egen strækning er 2,10), og de andre følger med");
inline const std::string ScalaFilter = QT_TRANSLATE_NOOP("Text", "Scala-skala (*.scl)");
inline const std::string CsvFilter = QT_TRANSLATE_NOOP("Text", "Regneark, CSV (*.csv)");
// The Scala file's description line: %1 the base frequency.
inline const std::string ScalaDescription =
    QT_TRANSLATE_NOOP("Text", "Strimbel: dalene i konsonanskurven, grundtone %1");
inline const std::string ExportFailed = QT_TRANSLATE_NOOP("Text", "Filen kunne ikke gemmes: %1");
inline const std::array<std::string, 6> CsvHeader = {
    QT_TRANSLATE_NOOP("Text", "forhold"),
    QT_TRANSLATE_NOOP("Text", "cent"),
    QT_TRANSLATE_NOOP("Text", "længde"),
    QT_TRANSLATE_NOOP("Text", "frekvens"),
    QT_TRANSLATE_NOOP("Text", "streng 2's partialtone"),
    QT_TRANSLATE_NOOP("Text", "streng 1's partialtone")};
}  // namespace Text
