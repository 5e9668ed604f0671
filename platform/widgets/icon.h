// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An icon drawn from pictures (drawing.h), each the design for the sizes up to its own: a
// size gets the smallest drawing at least as large as it is (a 16-px drawing with fewer,
// pixel-aligned strokes at 16 px, the detailed one above), sizes beyond every drawing the
// largest. The icon is scalable: it names no sizes of its own, and each size asked for is
// drawn when it is first asked for and kept (QPixmapCache).

#include <QIcon>
#include <QString>
#include <vector>

QIcon DrawnIcon(std::vector<QString> pictures);
