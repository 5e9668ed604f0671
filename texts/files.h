// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of what the teacher keeps: the window's file menu, its file dialogs, the lesson
// file's messages, and what the exported sound, curve and pictures say of themselves. In %1 the
// file's name, the other numbers as each text says.

#include <QtGlobal>
#include <string>

namespace Text {

// The file menu (F10, the menu key or a right click on the window) and its entries.
inline const std::string FileMenu = QT_TRANSLATE_NOOP("Text", "Filer");
inline const std::string SaveLesson = QT_TRANSLATE_NOOP("Text", "Gem lektion…");
inline const std::string OpenLesson = QT_TRANSLATE_NOOP("Text", "Åbn lektion…");
inline const std::string ExportSound = QT_TRANSLATE_NOOP("Text", "Gem lyden som WAV…");
inline const std::string ExportHeldTone =
    QT_TRANSLATE_NOOP("Text", "Gem den holdte tone som WAV (5 sekunder)…");
inline const std::string ExportCurve = QT_TRANSLATE_NOOP("Text", "Gem kurven som CSV…");
inline const std::string ExportBoard = QT_TRANSLATE_NOOP("Text", "Gem billedet af brættet…");
inline const std::string ExportCurvePicture = QT_TRANSLATE_NOOP("Text", "Gem billedet af kurven…");
inline const std::string ExportWorksheet = QT_TRANSLATE_NOOP("Text", "Gem arbejdsark (PDF)…");

// The file dialogs' filters.
inline const std::string LessonFiles = QT_TRANSLATE_NOOP("Text", "Strimbel-lektioner");
inline const std::string SoundFiles = QT_TRANSLATE_NOOP("Text", "WAV-lyd");
inline const std::string CurveFiles = QT_TRANSLATE_NOOP("Text", "CSV-tabel");
inline const std::string PictureFiles = QT_TRANSLATE_NOOP("Text", "PNG-billede");
inline const std::string PrintPictureFiles =
    QT_TRANSLATE_NOOP("Text", "PNG-billede i dobbelt størrelse, til tryk");
inline const std::string DrawingFiles = QT_TRANSLATE_NOOP("Text", "SVG-tegning");
inline const std::string WorksheetFiles = QT_TRANSLATE_NOOP("Text", "PDF-dokument");
// The names a save dialog proposes.
inline const std::string LessonFileName = QT_TRANSLATE_NOOP("Text", "lektion");
inline const std::string SoundFileName = QT_TRANSLATE_NOOP("Text", "lyttetone");
inline const std::string HeldToneFileName = QT_TRANSLATE_NOOP("Text", "holdt-tone");
inline const std::string CurveFileName = QT_TRANSLATE_NOOP("Text", "konsonanskurve");
inline const std::string BoardFileName = QT_TRANSLATE_NOOP("Text", "strengene");
inline const std::string WorksheetFileName = QT_TRANSLATE_NOOP("Text", "arbejdsark");

// The setting, written under a picture: %1 the base frequency, %2 and %3 string 2's length and
// frequency; %1 the eight partials' strengths in percent.
inline const std::string PictureSetting =
    QT_TRANSLATE_NOOP("Text", "Grundfrekvens %1, streng 2: længde %2, %3");
inline const std::string PicturePartials =
    QT_TRANSLATE_NOOP("Text", "Partialtonernes styrke, 1. til 8.: %1 %");
// Where the partial series is stretched otherwise than the instrument's own: %1 the stretch
// ("2,00"), %2 the instrument's own ("2,10").
inline const std::string PictureStretch =
    QT_TRANSLATE_NOOP("Text", "Partialtonernes strækning: %1 (instrumentets egen: %2)");

// A lesson that cannot be opened: what is wrong with it, in one message. In %2 the system's
// reason, a size, a line of the text or a key of the file; in %3 and %4 what the key must be
// and what it is.
inline const std::string LessonUnreadable =
    QT_TRANSLATE_NOOP("Text", "Lektionen %1 kan ikke åbnes: %2");
inline const std::string LessonIsFolder =
    QT_TRANSLATE_NOOP("Text", "%1 er en mappe, ikke en lektion.");
inline const std::string LessonTooLarge = QT_TRANSLATE_NOOP(
    "Text", "%1 er ikke en lektion: den fylder %2 byte, og en lektion fylder højst %3 byte.");
inline const std::string LessonNotText =
    QT_TRANSLATE_NOOP("Text", "%1 er ikke en lektion: den er ikke tekst.");
inline const std::string LessonTruncated =
    QT_TRANSLATE_NOOP("Text", "Lektionen %1 er ikke hel: teksten holder op i utide. Gem den igen.");
inline const std::string LessonNotJson =
    QT_TRANSLATE_NOOP("Text", "%1 er ikke en lektion, eller den er ødelagt i linje %2.");
inline const std::string LessonNotOurs =
    QT_TRANSLATE_NOOP("Text", "%1 er ikke en Strimbel-lektion.");
inline const std::string LessonNewer = QT_TRANSLATE_NOOP(
    "Text",
    "Lektionen %1 er gemt af en nyere Strimbel (lektionsformat %2); denne kan læse format %3.");
inline const std::string LessonMissing =
    QT_TRANSLATE_NOOP("Text", "Lektionen %1 mangler \"%2\", som skal være %3.");
inline const std::string LessonBadValue =
    QT_TRANSLATE_NOOP("Text", "I lektionen %1 skal \"%2\" være %3, men er %4.");

// What each key of a lesson must be, for the message above.
inline const std::string LessonWantsVersion = QT_TRANSLATE_NOOP("Text", "et helt tal fra 1 og op");
inline const std::string LessonWantsBase =
    QT_TRANSLATE_NOOP("Text", "et tal fra 110 til 440 med højst én decimal");
inline const std::string LessonWantsLength = QT_TRANSLATE_NOOP("Text", "et tal fra 30 til 1000");
inline const std::string LessonWantsPartials =
    QT_TRANSLATE_NOOP("Text", "otte hele tal fra 0 til 100");
inline const std::string LessonWantsView =
    QT_TRANSLATE_NOOP("Text", "\"strings\" eller \"columns\"");
inline const std::string LessonWantsZoom =
    QT_TRANSLATE_NOOP("Text", "et helt tal fra 800 til 2400");
inline const std::string LessonWantsSwitch = QT_TRANSLATE_NOOP("Text", "true eller false");
inline const std::string LessonWantsStretch =
    QT_TRANSLATE_NOOP("Text", "et tal fra 2.00 til 2.20 med højst to decimaler");

// A file that could not be written (%2 the system's reason); nothing else has changed.
inline const std::string FileNotSaved = QT_TRANSLATE_NOOP("Text", "%1 kunne ikke gemmes: %2");

// The worksheet: its heading, the lines for the pupil's name, the dips of the curve (%1 the
// ratio, %2 the name, %3 the length, %4 the pair that meets) and the questions.
inline const std::string WorksheetTitle =
    QT_TRANSLATE_NOOP("Text", "Strimbel – arbejdsark om konsonans");
inline const std::string WorksheetName = QT_TRANSLATE_NOOP(
    "Text", "Navn: ______________________________   Klasse: ________   Dato: ____________");
inline const std::string WorksheetDips = QT_TRANSLATE_NOOP("Text", "Dalene på kurven");
inline const std::string WorksheetDip = QT_TRANSLATE_NOOP("Text", "%1   %2 (længde %3: %4)");
inline const std::string WorksheetQuestion1 = QT_TRANSLATE_NOOP(
    "Text",
    "Flyt klodsen til en dal og lyt. Hvordan lyder de to strenge der, og hvordan lyder de lidt "
    "ved siden af?");
inline const std::string WorksheetQuestion2 = QT_TRANSLATE_NOOP(
    "Text", "Hvilke partialtoner mødes i den dybeste dal? Regn deres frekvenser ud.");
inline const std::string WorksheetQuestion3 =
    QT_TRANSLATE_NOOP("Text", "Hvorfor ligger pseudo-oktaven ved forholdet 2,10 og ikke ved 2,00?");
// The third question where the partials are stretched otherwise than the instrument's own: %1
// the stretch ("2,00").
inline const std::string WorksheetQuestion3Moved = QT_TRANSLATE_NOOP(
    "Text",
    "Partialtonerne er strakt med %1. Hvor ligger dalen, hvor streng 2's 1. møder streng 1's "
    "2., og hvorfor netop der?");

// The curve as a table: the header row's columns.
inline const std::string CurveLength = QT_TRANSLATE_NOOP("Text", "længde");
inline const std::string CurveFrequency = QT_TRANSLATE_NOOP("Text", "frekvens (Hz)");
inline const std::string CurveRoughness = QT_TRANSLATE_NOOP("Text", "ruhed (%)");
inline const std::string CurveIsDip = QT_TRANSLATE_NOOP("Text", "dal");
inline const std::string CurveDipName = QT_TRANSLATE_NOOP("Text", "navn");
inline const std::string CurveMeeting = QT_TRANSLATE_NOOP("Text", "mødes");
inline const std::string CurveYes = QT_TRANSLATE_NOOP("Text", "ja");
inline const std::string CurveNo = QT_TRANSLATE_NOOP("Text", "nej");

}  // namespace Text
