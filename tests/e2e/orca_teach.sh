#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A blind pupil hunts the consonances after exercise 1 and plays the listening game, by
# keyboard with Orca (on a private session and accessibility bus, its speech read from its
# log, as in orca_exercise1.sh): each mark is told as it is set, "Vis svar" brings the answer,
# read line by line, each line the game adds is told as it comes, and the scale of the dips is
# read a step at a time and played.
# With a fifth argument "en" it walks the English window.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3 LANGUAGE_UNDER_TEST=${5:-da}
source "$(dirname "$0")/harness.sh"

# The Danish walk runs under Danish regional settings (decimal comma, Orca's own words in
# Danish), the English one under C.UTF-8 (a decimal point).
if [ "$LANGUAGE_UNDER_TEST" = en ]; then export LANG=C.UTF-8; else export LANG=da_DK.UTF-8; fi
start_accessibility_bus
start_display
capture_sound
start_speech
start_window_manager
STRIMBEL_ARGS=(--seed 7)
if [ "$LANGUAGE_UNDER_TEST" = en ]; then
  STRIMBEL_ARGS+=(--language en)
  WINDOW_NAME='^Strimbel off kilter!'
  say() { echo "$2"; }
  POINT=period
else
  say() { echo "$1"; }
  POINT=comma
fi
BUTTON=$(say trykknap 'push button')
start_instrument
start_orca
wait_for_greeting
xdotool windowactivate --sync "$WINDOW"
click_at 312 484  # START
sleep 1

tab_to "^$(say 'Se/rediger partialtoner' 'View/edit partials') $BUTTON"
press space
press Escape
tab_to "^$(say 'Opgave 1' 'Exercise 1') $BUTTON"
press space
expect_spoken "^$(say 'Opgave 1' 'Exercise 1') $(say 'skrivebeskyttet tekst' 'read only text')"
press Escape

# M at the full length, then at the pseudo-octave: each mark is told.
press m
expect_spoken "$(say 'Mærke sat ved længde 1000 \(1 i alt\)' 'Mark set at length 1000 \(1 in all\)')"
press ctrl+l
press BackSpace 4 7 6 "$POINT" 2
press Tab
press Return
press m
expect_spoken "$(say 'Mærke sat ved længde 476,2 \(2 i alt\)' 'Mark set at length 476\.2 \(2 in all\)')"

# "Vis svar": the answer takes the focus and is read a line at a time.
tab_to "^$(say 'Vis svar' 'Show answer') $BUTTON"
press space
expect_spoken "$(say 'Svar på dine mærker' 'The answer to your marks')"
press Down
expect_spoken "^$(say "Mærke 1 ved længde 1000: fundet! 0 cent over dalen ved 1,00 \(prim\), hvor streng 2's 1\. = streng 1's 1\." "Mark 1 at length 1000: found! 0 cents above the dip at 1\.00 \(unison\), where string 2's partial 1 = string 1's partial 1")$"
press Down
expect_spoken "^$(say "Mærke 2 ved længde 476,2: fundet! 0 cent over dalen ved 2,10 \(pseudo-oktav\), hvor streng 2's 1\. = streng 1's 2\." "Mark 2 at length 476\.2: found! 0 cents above the dip at 2\.10 \(pseudo-octave\), where string 2's partial 1 = string 1's partial 2")$"

# The game: its round is told, and after the key 1 whether it was right.
press ctrl+g
expect_spoken "$(say 'Nyt spil' 'New game') $BUTTON"
press space
round() { say "Runde $1 af 10: hvilken lyder mest ru, A eller B\\?" "Round $1 of 10: which sounds rougher, A or B\\?"; }
expect_spoken "$(round 1)"
press 1
LENGTH="$(say længde length) [0-9.,]+" ROUGH="$(say 'ruhed [0-9,]+ %' 'roughness [0-9.]+%')"
ANSWERED="$(say '(Rigtigt!|Forkert\.)' '(Right!|Wrong\.)') A: $LENGTH, $ROUGH\. B: $LENGTH, $ROUGH\."
expect_spoken "$ANSWERED $(round 2)"
press 2
expect_spoken "$ANSWERED $(round 3)"

# The scale of the dips, Ctrl+D: "Spil skalaen" takes the focus; the scale is read a step at
# a time, and the button plays it.
press ctrl+d
expect_spoken "^$(say 'Spil skalaen' 'Play the scale') $BUTTON"
tab_to "^$(say 'Dippenes skala skrivebeskyttet tekst' 'The scale of the dips read only text')"
press Down
expect_spoken "^$(say '1,00 +0 cent +længde 1000 +220 Hz' '1\.00 +0 cents +length 1000 +220 Hz') +$(say "streng 2's 1\. = streng 1's 1\." "string 2's partial 1 = string 1's partial 1") +$(say prim unison)$"
press Down
expect_spoken "^$(say '1,36 +535,2 cent +længde 733,3 +300 Hz' '1\.36 +535\.2 cents +length 733\.3 +300 Hz') +$(say "streng 2's 3\. = streng 1's 4\." "string 2's partial 3 = string 1's partial 4") +$(say kvart fourth)$"

# The stretch beside the scale: its name and value, and a step each way with the arrows.
tab_to "^$(say 'Strækning' 'Stretch')"
press Right
expect_spoken "$(say '2,11' '2\.11')"
press Left
expect_spoken "$(say '2,10' '2\.10')"
heard=$(captured_bytes)
tab_to "^$(say 'Spil skalaen' 'Play the scale') $BUTTON"
press space
wait_for_sound $((heard + 22050)) 30

[ -z "${ORCA_SPOKEN_COPY:-}" ] || cp "$SPOKEN" "$ORCA_SPOKEN_COPY"
close_instrument
echo "Orca walk through the hunt and the game ($LANGUAGE_UNDER_TEST): ok"
