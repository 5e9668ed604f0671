// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader learns of the component kinds that Qt does not describe by itself:
// the captions that panels and labels paint (static text, or a button where the panel is
// clicked), pictures and shapes (graphics), and scroll bars, whose value is the one they show
// (TScrollBar::ShownValue) rather than their position; and paint boxes, as charts.
void InstallAccessibility();

#include <QObject>
#include <functional>

// Runs `change` without telling a screen reader of what it does to `object` (a field's text
// set before the field takes the focus): the reader meets the object as it is when the focus
// comes, and reads it then.
void Quietly(const QObject& object, const std::function<void()>& change);
