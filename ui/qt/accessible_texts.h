#pragma once

#include "ui/control.h"

#include <QAccessible>
#include <QString>

// What a screen reader hears of the controls that the panels paint themselves: the labels, the
// gauges and the pictures that stand for something (the start lights). The other pictures, the
// cars, sand and lines of the track, say nothing that a name could carry.
namespace ui::qt {

bool readAloud(const ui::Control& control);
QAccessible::Role accessibleRole(const ui::Control& control);
// A label's caption; a gauge's description; a light's description and the colour it shows.
QString accessibleName(const ui::Control& control);
QString accessibleDescription(const ui::Control& control);
// Only a gauge holds a value: its range and position; all 0 for the others, which have none.
bool holdsValue(const ui::Control& control);
struct AccessibleRange {
    int minimum = 0;
    int value = 0;
    int maximum = 0;
};
AccessibleRange accessibleRange(const ui::Control& control);
// What a review of the screen reads of a label or gauge: what it is with what it shows now,
// "Player1 speed, 62 percent", "Player1 time, 123"; a label without a description, its caption.
QString accessibleReading(const ui::Control& control);

} // namespace ui::qt
