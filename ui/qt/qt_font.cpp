#include "ui/qt/qt_font.h"

#include <algorithm>
#include <array>

namespace ui::qt {

namespace {

struct Substitute {
    std::string_view face;
    const char* family;
};

// Metric-compatible free fonts for the faces of the layout.
constexpr std::array Substitutes{
    Substitute{"MS Sans Serif", "Liberation Sans"},
    Substitute{"Times New Roman", "Liberation Serif"},
    Substitute{"Courier", "Liberation Mono"},
    Substitute{"Comic Sans MS", "Comic Neue"},
};

} // namespace

QString installedFamily(std::string_view face)
{
    // The match is exact, case included: "Courier" gives "Liberation Mono", while "courier" is
    // passed on unchanged.
    const auto it = std::ranges::find(Substitutes, face, &Substitute::face);
    if (it != Substitutes.end())
        return QString::fromLatin1(it->family);
    return QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
}

QFont qtFont(const ui::Font& font, const LayoutScale& scale)
{
    QFont qt(installedFamily(font.face));
    // Qt refuses a pixel size of zero or less, so both the layout's height and the scaled one are
    // held to at least 1.
    qt.setPixelSize(std::max(1, scale.toWindow(std::max(1, font.pixelSize))));
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    qt.setUnderline(font.underline);
    return qt;
}

} // namespace ui::qt
