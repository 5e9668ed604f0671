// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader learns of the component kinds that Qt does not describe by itself:
// the captions that panels and labels paint (static text, or a button where the panel is
// clicked), pictures and shapes (graphics), and scroll bars, whose value is the one they show
// (TScrollBar::ShownValue) rather than their position; and paint boxes, as charts.
void InstallAccessibility();
