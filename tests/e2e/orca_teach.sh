#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A blind pupil hunts the consonances after exercise 1 and plays the listening game, by
# keyboard with Orca (on a private session and accessibility bus, its speech read from its
# log, as in orca_exercise1.sh): each mark is told as it is set, "Vis svar" brings the answer,
# read line by line, and each line the game adds is told as it comes.
STRIMBEL=$1 WM_CLOSE=$2 TONE_SAMPLES=$3
source "$(dirname "$0")/harness.sh"

export LANG=da_DK.UTF-8
start_accessibility_bus
start_display
capture_sound
start_speech
start_window_manager
STRIMBEL_ARGS=(--seed 7)
start_instrument
start_orca
wait_for_greeting
xdotool windowactivate --sync "$WINDOW"
click_at 312 484  # START
sleep 1

tab_to "^Se/rediger partialtoner trykknap"
press space
press Escape
tab_to "^Opgave 1 trykknap"
press space
expect_spoken "^Opgave 1 skrivebeskyttet tekst"
press Escape

# M at the full length, then at the pseudo-octave: each mark is told.
press m
expect_spoken "Mærke sat ved længde 1000 \(1 i alt\)"
press ctrl+l
press BackSpace 4 7 6 comma 2
press Tab
press Return
press m
expect_spoken "Mærke sat ved længde 476,2 \(2 i alt\)"

# "Vis svar": the answer takes the focus and is read a line at a time.
tab_to "^Vis svar trykknap"
press space
expect_spoken "Svar på dine mærker"
press Down
expect_spoken "^Mærke 1 ved længde 1000: fundet! 0 cent over dalen ved 1,00 \(prim\), hvor streng 2's 1\. = streng 1's 1\.$"
press Down
expect_spoken "^Mærke 2 ved længde 476,2: fundet! 0 cent over dalen ved 2,10 \(pseudo-oktav\), hvor streng 2's 1\. = streng 1's 2\.$"

# The game: its round is told, and after the key 1 whether it was right.
press ctrl+g
expect_spoken "Nyt spil trykknap"
press space
expect_spoken "Runde 1 af 10: hvilken lyder mest ru, A eller B\?"
press 1
expect_spoken "(Rigtigt!|Forkert\.) A: længde [0-9,]+, ruhed [0-9,]+ %\. B: længde [0-9,]+, ruhed [0-9,]+ %\. Runde 2 af 10: hvilken lyder mest ru, A eller B\?"

close_instrument
echo "Orca walk through the hunt and the game: ok"
