/*
 * Works out what a screen reader is told about a control: its role, name, description, value range
 * and a full spoken reading. Each function takes a plain Control and picks its answer by the
 * concrete kind through ui::visit, reading the control's current fields and storing nothing, so
 * the calls may come in any order. An image's name is built from its picture: the pixels are
 * counted, the commonest colour is chosen and that colour becomes a word. The kinds are listed by
 * name with no catch-all, so a new kind of control needs a place in each function.
 */
#include "ui/qt/accessible_texts.h"

#include "ui/control_visit.h"

#include <algorithm>
#include <map>

namespace ui::qt {

namespace {

// The words a player would use, so bright green is "green" and the unlit lamp's "grey".
QString colourWord(ui::Color colour)
{
    using enum ui::Color;
    switch (colour) {
    case Black:
    case WindowText:
        return QStringLiteral("black");
    case Maroon:
        return QStringLiteral("dark red");
    case Green:
        return QStringLiteral("dark green");
    case Olive:
        return QStringLiteral("olive");
    case Navy:
        return QStringLiteral("dark blue");
    case Purple:
        return QStringLiteral("purple");
    case Teal:
        return QStringLiteral("teal");
    case Gray:
        return QStringLiteral("grey");
    // Colours that share a word give equal names, so a picture going from one to the other does
    // not count as a name change in AccessibleChanges.
    case Silver:
    case ButtonFace:
        return QStringLiteral("light grey");
    case Red:
        return QStringLiteral("red");
    case Lime:
        return QStringLiteral("green");
    case Yellow:
        return QStringLiteral("yellow");
    case Blue:
        return QStringLiteral("blue");
    case Fuchsia:
        return QStringLiteral("pink");
    case Aqua:
        return QStringLiteral("light blue");
    case White:
        return QStringLiteral("white");
    }
    // Reached only by a value outside the cases above; the image's name then ends after the colon.
    return {};
}

// The colour that covers most of a picture, its background left out: a lamp's disc.
ui::Color mainColour(const ui::Bitmap& picture)
{
    // Counts the pixels of each colour. With 100 background pixels, 120 lime and 36 black, the map
    // holds lime 120 and black 36, and lime wins although the background is not far behind.
    std::map<ui::Color, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.background())
                ++counts[picture.pixel(x, y)];
    // A picture that is all background, or has no pixels, leaves nothing to choose from, and
    // max_element's result could not be dereferenced.
    if (counts.empty())
        return picture.background();
    // On a tie the first entry wins, which in this ordered map is the colour with the lowest
    // value.
    return std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
}

QString imageName(const ui::Image& image)
{
    const QString description = QString::fromStdString(image.Description);
    // Without a picture there is no colour to name, so the description stands alone, with no
    // colon.
    if (!image.Picture())
        return description;
    return description + QStringLiteral(": ") + colourWord(mainColour(*image.Picture()));
}

} // namespace

// Tells whether a control that its panel paints has something to say; an image without a
// description counts as decoration. AccessibleChanges skips the images, labels and gauges for
// which this is false. False for a panel does not silence it, since its caption is handled there
// directly.
bool readAloud(const ui::Control& control)
{
    return ui::visit(control,
                     ui::Overloaded{
                         [](const ui::OneOf<ui::Label, ui::Gauge> auto&) { return true; },
                         [](const ui::Image& image) { return !image.Description.empty(); },
                         [](const ui::OneOf<ui::Panel, ui::Button, ui::Edit, ui::ListBox> auto&) { return false; },
                     });
}

QAccessible::Role accessibleRole(const ui::Control& control)
{
    return ui::visit(control, ui::Overloaded{
                                  [](const ui::Gauge&) { return QAccessible::ProgressBar; },
                                  [](const ui::Image&) { return QAccessible::Graphic; },
                                  [](const ui::OneOf<ui::Label, ui::Panel, ui::Button, ui::Edit, ui::ListBox> auto&) {
                                      return QAccessible::StaticText;
                                  },
                              });
}

// For an image the name carries its state: a described lamp turning from red to lime goes from
// "Lamp: red" to "Lamp: green", and AccessibleChanges notices the change by comparing these names.
QString accessibleName(const ui::Control& control)
{
    return ui::visit(control,
                     ui::Overloaded{
                         [](const ui::Label& label) { return QString::fromStdString(label.Caption); },
                         [](const ui::Image& image) { return imageName(image); },
                         [](const ui::OneOf<ui::Gauge, ui::Panel, ui::Button, ui::Edit, ui::ListBox> auto& other) {
                             return QString::fromStdString(other.Description);
                         },
                     });
}

// A label's name is already its caption, so its description, which says what the caption means, is
// given separately here.
QString accessibleDescription(const ui::Control& control)
{
    // A gauge's and a light's description is already in its name.
    return ui::visit(control,
                     ui::Overloaded{
                         [](const ui::Label& label) { return QString::fromStdString(label.Description); },
                         [](const ui::OneOf<ui::Image, ui::Gauge, ui::Panel, ui::Button, ui::Edit, ui::ListBox> auto&) {
                             return QString();
                         },
                     });
}

bool holdsValue(const ui::Control& control)
{
    return ui::visit(control,
                     ui::Overloaded{
                         [](const ui::Gauge&) { return true; },
                         [](const ui::OneOf<ui::Image, ui::Label, ui::Panel, ui::Button, ui::Edit, ui::ListBox> auto&) {
                             return false;
                         },
                     });
}

// Ask holdsValue first: a control that is not a gauge gets a default range, which says nothing
// about it.
AccessibleRange accessibleRange(const ui::Control& control)
{
    return ui::visit(control,
                     ui::Overloaded{
                         [](const ui::Gauge& gauge) {
                             return AccessibleRange{gauge.MinValue, gauge.Progress(), gauge.MaxValue};
                         },
                         [](const ui::OneOf<ui::Image, ui::Label, ui::Panel, ui::Button, ui::Edit, ui::ListBox> auto&) {
                             return AccessibleRange{};
                         },
                     });
}

// Joins description and content into one phrase, so a label described as "Laps" with caption "12"
// reads "Laps, 12".
QString accessibleReading(const ui::Control& control)
{
    const QString description = QString::fromStdString(control.Description);
    return ui::visit(control, ui::Overloaded{
                                  [&](const ui::Label& label) {
                                      const QString caption = QString::fromStdString(label.Caption);
                                      // Without a description the caption is read alone, which
                                      // avoids a leading comma.
                                      return description.isEmpty() ? caption
                                                                   : description + QStringLiteral(", ") + caption;
                                  },
                                  [&](const ui::Gauge& gauge) {
                                      const AccessibleRange range = accessibleRange(gauge);
                                      // A gauge whose minimum equals its maximum would make the
                                      // division below divide by zero, so the span is at least 1.
                                      const int span = std::max(range.maximum - range.minimum, 1);
                                      // Multiplying before dividing matters in integers: for a
                                      // range of 10 to 30 and a value of 15 this gives 5 * 100 /
                                      // 20 = 25, while 5 / 20 would already be 0. Fractions are
                                      // cut off, so 2 of 3 reads as 66.
                                      const int percent = (range.value - range.minimum) * 100 / span;
                                      return description + QStringLiteral(", %1 percent").arg(percent);
                                  },
                                  [](const ui::OneOf<ui::Image, ui::Panel, ui::Button, ui::Edit, ui::ListBox> auto&) {
                                      return QString(); // read by their names
                                  },
                              });
}

} // namespace ui::qt
