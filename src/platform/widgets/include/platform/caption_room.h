// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>

class QHeaderView;

// Room for captions in controls placed at fixed pixel sizes. Those sizes were
// drawn for a font about 12 pixels high; a larger desktop font needs larger
// controls, grown together so that the window keeps its proportions.
namespace platform {

// Whether the rows of a list are captions, which the list must show whole,
// or the player's own text, which it may cut short.
enum class ListRows { Captions, PlayerText };

// The least factor, at least 1, by which the control's designed size must
// grow (as grownRect grows it) for its caption to show whole in the
// control's own font: push buttons and check boxes, labels (lines across and
// down; wrapped ones by the height their text takes), pop-up menus (their
// widest row), text fields (one line's height), the headings of lists with
// columns and, when they are captions, the rows of other lists. Any other
// control needs no room for text and gives 1.
double growthForCaption(const QWidget& control, QSize designed, ListRows rows);

// The widths of a list's columns once the room inside its frame is `across`
// times as wide: each column ends at the whole pixel nearest its grown edge,
// so that the columns share the grown width as they shared the old one.
QList<int> grownColumnWidths(const QHeaderView& header, double across);

// A rectangle grown by a factor: its corner's place rounded to the nearest
// pixel, its width and height rounded up, so that it never comes out smaller
// than the exact product.
QRect grownRect(const QRect& rect, double factor);

}  // namespace platform
