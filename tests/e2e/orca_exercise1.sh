#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A blind pupil does exercise 1 by keyboard with Orca, the screen reader Debian ships. Orca
# itself runs on a private session and accessibility bus, with Speech Dispatcher speaking
# through a module that makes no sound; its debug log holds every line it speaks. The walk:
# open the exercise and hear its text, move the bridge with the bridge block and with Ctrl+→,
# type a length, listen, close the exercise, then hunt the dips in the consonance curve's
# window; each step asserts what Orca said.
# With a fifth argument "en" it walks the English window.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3 LANGUAGE_UNDER_TEST=${5:-da}
source "$(dirname "$0")/harness.sh"

# The Danish walk runs under Danish regional settings (decimal comma, Orca's own words in
# Danish), the English one under C.UTF-8.
if [ "$LANGUAGE_UNDER_TEST" = en ]; then export LANG=C.UTF-8; else export LANG=da_DK.UTF-8; fi
start_accessibility_bus
start_display
capture_sound
start_speech
start_window_manager
if [ "$LANGUAGE_UNDER_TEST" = en ]; then
  STRIMBEL_ARGS=(--language en)
  WINDOW_NAME='^Strimbel off kilter!'
  say() { echo "$2"; }
else
  say() { echo "$1"; }
fi
BUTTON=$(say trykknap 'push button')
SPIN=$(say rulleknap 'spin button')
start_instrument
start_orca
wait_for_greeting
xdotool windowactivate --sync "$WINDOW"
click_at 312 484  # START
# The instrument is told as it comes out, and how the exercises come out.
expect_spoken "$(say 'Instrumentet vises\. Opgave 1 og 2 kommer frem' 'The instrument is shown\. Exercise 1 and 2 come out')"
sleep 1

# The exercises open once the partials editor has been closed: the editor takes the focus
# inside it, and Escape closes it again.
tab_to "^$(say 'Se/rediger partialtoner' 'View/edit partials') $BUTTON"
press space
expect_spoken "$(say 'Se/rediger partialtoner' 'View/edit partials')"
expect_spoken "$(say 'Partialtone 1 100 %' 'Partial 1 100%') $SPIN"
press Down
expect_spoken "^$(say '99 %' '99%')$"
# A preset tells what it set; Default sets the timbre the walk goes on with.
NOTICE=$(say påmindelse notification)
tab_to "^$(say Klarinet Clarinet) $BUTTON"
press space
expect_spoken "^$NOTICE $(say 'Klarinet: partialtone 1 100 %, 3 45 %, 5 56 %, 7 48 %' 'Clarinet: partial 1 100%, 3 45%, 5 56%, 7 48%')"
tab_to "^Default $BUTTON"
press space
expect_spoken "^$NOTICE Default: $(say 'partialtone 1 100 %, 2 50 %' 'partial 1 100%, 2 50%')"
press Escape
expect_spoken "^$NOTICE $(say 'Opgave 1 og Opgave 2 kan nu vælges' 'Exercise 1 and Exercise 2 can now be chosen')"
# Opened again, the editor is not read out whole again: its sliders say their partials and
# strengths.
press space
expect_spoken "$(say 'Partialtone 1 100 %' 'Partial 1 100%') $SPIN"
expect_not_spoken "$(say styrke strength)"
press Escape
expect_not_spoken "$(say 'Opgave 1 og Opgave 2 kan nu vælges' 'Exercise 1 and Exercise 2 can now be chosen')"

# Exercise 1: its text is read as it opens, a line at a time with the arrow keys; its
# questions are answered at the instrument, after Escape has closed it again.
tab_to "^$(say 'Opgave 1' 'Exercise 1') $BUTTON"
press space
expect_spoken "^$(say 'Opgave 1' 'Exercise 1') $(say 'skrivebeskyttet tekst' 'read only text')"
expect_not_spoken "$BUTTON"
press Down Down
expect_spoken "^$(say 'Bestem hvilke strengelængder der klinger godt sammen.' 'Find out which string lengths sound good together.')"
press Escape
expect_spoken "^$(say 'Opgave 1' 'Exercise 1') $BUTTON"

# The bridge block, right after the arrows: its name and value, then each move once.
tab_to "^$(say 'Klods, Streng 2' 'Block, String 2')"
expect_spoken "$(say 'Længde 1000, 220 Hz' 'Length 1000, 220 Hz')"
press Right
expect_spoken "^$(say 'Længde 999, 220,2 Hz' 'Length 999, 220.2 Hz')$"
press Next
expect_spoken "^$(say 'Længde 989, 222,4 Hz' 'Length 989, 222.4 Hz')$"
[ "$(spoken | grep -c "$(say Længde Length)")" -eq 1 ] || fail "Page Down was told more than once: $(spoken)"

# Ctrl+→ from the listen button: the new length is told once, and the focus stays.
tab_to "^$(say 'Lyt til de to strenge slået an samtidig!' 'Listen to both strings plucked together!') $BUTTON"
press ctrl+Right
expect_spoken "$(say 'Længde 988, 222,7 Hz' 'Length 988, 222.7 Hz')"
[ "$(spoken | grep -c "$(say Længde Length)")" -eq 1 ] || fail "Ctrl+→ was told more than once: $(spoken)"

# Ctrl+P: the tone sounds, the focus stays on the listen button and Orca says nothing of
# another control.
press ctrl+p
sleep 3.5
expect_not_spoken "$BUTTON"
wait_for_sound $((44100 + 66150)) 30

# Ctrl+Shift+P: each string alone, then both, the instrument locked to the end. Ctrl+→ pressed
# while string 1 sounds (its 1500 ms have reached the device) waits for the tone and finds the
# bridge locked: once the strings are done, that is told; pressed again, it moves the bridge,
# and Ctrl+← brings it back.
heard=$(captured_bytes)
xdotool key ctrl+shift+p
wait_for_sound $((heard + 33075)) 30
press ctrl+Right
expect_spoken "^$NOTICE $(say 'Tasten gjorde intet, mens strengene spillede\. Tryk igen nu\.' 'The key did nothing while the strings were playing\. Press it again now\.')"
press ctrl+Right
expect_spoken "$(say 'Længde 987, 222,9 Hz' 'Length 987, 222.9 Hz')"
press ctrl+Left
expect_spoken "$(say 'Længde 988, 222,7 Hz' 'Length 988, 222.7 Hz')"

# Ctrl+L: the field's name and what to do, the number typed, LUK by Tab and pressed with
# Enter, and the new length.
press ctrl+l
expect_spoken "$(say 'Ny længde, mellem 30 og 1000; Tab til LUK' 'New length, between 30 and 1000; Tab to OK')"
# End and Ctrl+←: Orca reads the word the caret went over, and the window goes on answering.
press End ctrl+Left
expect_spoken "^988$"
# Ctrl+P, whose button the entry covers, does nothing and says why.
press ctrl+p
expect_spoken "$(say 'Ikke nu: indtastningen er åben\. LUK tager tallet, Escape lukker uden at ændre noget' 'Not now: the entry is open\. OK takes the number, Escape closes it without changing anything')"
press End BackSpace BackSpace BackSpace 4 7 6
press Tab
expect_spoken "^$(say LUK OK) $BUTTON"
press Return
expect_spoken "$(say 'Længde, Streng 2: 476' 'Length, String 2: 476')"

# F1: the keyboard help of this screen, read as text; Escape closes it.
press F1
expect_spoken "$(say 'Strimbel – tastatur' 'Strimbel – keys')"
expect_spoken "$(say 'Tasterne og om Strimbel' 'Keys and about Strimbel')"
press Down
expect_spoken "$(say 'Tab / Skift\+Tab: næste / forrige knap eller tekst' 'Tab / Shift\+Tab: next / previous button or text')"
press Escape
expect_spoken "$(say 'Længde, Streng 2: 476' 'Length, String 2: 476')"

# The base frequency slider: its name, its value with the unit in the window's number format,
# and each step once.
tab_to "^$(say Grundfrekvens 'Base frequency') 220 Hz $SPIN"
press Right
expect_spoken "^$(say '220,1 Hz' '220.1 Hz')$"
[ "$(spoken | grep -c 'Hz')" -eq 1 ] || fail "the base frequency was told more than once: $(spoken)"
press Next
expect_spoken "^$(say '219,1 Hz' '219.1 Hz')$"

# "Vis frekvenser" (the arrow key from "Vis streng", its radio group's checked button, which
# Tab reaches) shows the spectrum and its zoom slider, spoken in hertz: Home to its narrowest
# span.
tab_to "^$(say 'Vis streng' 'View strings')"
press Down
expect_spoken "$(say 'Vis frekvenser' 'View spectrum')"
tab_to "^$(say 'Zoom ind/ud' 'Zoom in/out') 1200 Hz $SPIN"
press Home
expect_spoken "^800 Hz$"
[ "$(spoken | grep -c 'Hz')" -eq 1 ] || fail "the zoom was told more than once: $(spoken)"

# The consonance curve, Ctrl+K: the curve takes the focus, a value control whose value is the
# chosen dip; → and ← choose dips, each told once; Space moves the bridge there, plays, and
# tells where it went and how rough it sounds there; Ctrl+H holds the tone and lets it go,
# told with the curve's new caption.
# After exercise 1 the pupil hunts by ear and the curve and its button stay hidden: "Vis svar"
# ends the hunt and answers in a window of its own (Escape closes it), and the curve may be
# opened.
tab_to "^$(say 'Vis svar' 'Show answer') $BUTTON"
press space
expect_spoken "$(say 'Svar på dine mærker' 'The answer to your marks')"
press Escape
press ctrl+k
expect_spoken "^$(say Konsonanskurve Consonance) $(say 'ingen dal valgt' 'no dip chosen') $SPIN"
[ "$(spoken | grep -c "$(say 'Klodsen står' 'The block stands')")" -eq 1 ] ||
  fail "the curve's description was told more than once: $(spoken)"
press Right
expect_spoken "^$(say 'pseudo-oktav \+ lille terts, 2,52, 1603 cent, længde 396,2, ruhed 16 %' 'pseudo-octave \+ minor third, 2.52, 1603 cents, length 396.2, roughness 16%')$"
press Right
expect_spoken "^$(say 'pseudo-oktav \+ stor terts, 2,69, 1713 cent, længde 371,4, ruhed 9 %' 'pseudo-octave \+ major third, 2.69, 1713 cents, length 371.4, roughness 9%')$"
press Left
expect_spoken "^$(say 'pseudo-oktav \+ lille terts, 2,52, 1603 cent, længde 396,2, ruhed 16 %' 'pseudo-octave \+ minor third, 2.52, 1603 cents, length 396.2, roughness 16%')$"
[ "$(spoken | grep -c "$(say længde length)")" -eq 1 ] || fail "a dip was told more than once: $(spoken)"
press space
expect_spoken "^$NOTICE $(say 'Længde 396,2, 553 Hz, ruhed 16 %; ved dalen: pseudo-oktav \+ lille terts' 'Length 396.2, 553 Hz, roughness 16%; at the dip: pseudo-octave \+ minor third')"
wait_for_sound $((44100 + 2 * 66150)) 10
press ctrl+h
expect_spoken "^$NOTICE $(say 'Hold tonen til\. Kurven: tonen, der klinger' 'Hold the tone on\. Curve: the tone sounding')"
press ctrl+h
expect_spoken "^$NOTICE $(say 'Hold tonen fra\. Kurven: lyttetonerne' 'Hold the tone off\. Curve: the listen tones')"
# Ctrl+→ from the curve: the bridge's new place with the roughness there.
press ctrl+Right
expect_spoken "^$NOTICE $(say Længde Length) 39[0-9][,.0-9]*, [0-9,.]+ Hz, $(say ruhed roughness) [0-9]+ ?%"
# The pairs beside the curve, by Tab: Down reads the next line whole (the dip's meeting, a
# beating pair), never a piece of one where the panel wraps it.
tab_to "^$(say 'Partialtoner der slår' 'Partials that beat')"
VALLEY="$(say 'Glat dal: ingen partialtoner mødes, alle slår svagt' 'Smooth valley: no partials meet, all beat weakly')"
SENTENCE="$(say 'Dal: .+ mødes( næsten, [0-9]+ slag pr\. sekund)?' 'Dip: .+ meet( nearly, [0-9]+ beats per second)?')"
PAIR="[0-9]+ $(say og and) [0-9]+ Hz: [0-9]+ $(say 'slag pr\. sekund' 'beats per second'), [0-9]+ ?%"
press Down
expect_spoken "^($SENTENCE|$VALLEY|$PAIR)$"
press Down
expect_spoken "^$PAIR$"
expect_not_spoken "$(say 'pr\.$' 'per$')"

[ -z "${ORCA_SPOKEN_COPY:-}" ] || cp "$SPOKEN" "$ORCA_SPOKEN_COPY"
close_instrument
echo "Orca walk through exercise 1 ($LANGUAGE_UNDER_TEST): ok"
