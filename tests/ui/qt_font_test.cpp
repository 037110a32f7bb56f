// The layout's font faces come out in their installed stand-ins, at their pixel heights.

#include "tests/support/case_printer.h"
#include "ui/qt/qt_font.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <string>

namespace ui::qt::testing {
namespace {

using test_support::PrintTo;

// A face name from the layout with the installed family expected to stand in for it; size and
// style must come through unchanged.
struct FaceCase {
    const char* face;
    const char* family;
    int pixelSize;
    bool bold;
    bool italic;
};

class Face : public ::testing::TestWithParam<FaceCase> {};

TEST_P(Face, IsDrawnInTheInstalledFamilyAtItsSizeAndStyle)
{
    const FaceCase& c = GetParam();
    // QFontInfo tells which font the system really picked, while the QFont itself would only
    // repeat what was asked for, so a family that is not installed fails here.
    const QFontInfo info(qtFont({c.face, c.pixelSize, c.bold, c.italic}));
    EXPECT_EQ(info.family(), c.family);
    EXPECT_EQ(info.pixelSize(), c.pixelSize);
    EXPECT_EQ(info.bold(), c.bold);
    EXPECT_EQ(info.italic(), c.italic);
}

INSTANTIATE_TEST_SUITE_P(Fonts, Face,
                         ::testing::Values(FaceCase{"MS Sans Serif", "Liberation Sans", 11, false, false},
                                           FaceCase{"MS Sans Serif", "Liberation Sans", 24, true, true},
                                           FaceCase{"Times New Roman", "Liberation Serif", 16, true, false},
                                           FaceCase{"Courier", "Liberation Mono", 11, true, false},
                                           FaceCase{"Comic Sans MS", "Comic Neue", 27, false, true},
                                           FaceCase{"Comic Sans MS", "Comic Neue", 19, true, true}),
                         [](const auto& info) {
                             // GoogleTest wants unique names of letters, digits and underscores.
                             // Size and style tell cases of one face apart, and the spaces go:
                             // Comic Sans MS at 19, bold and italic, becomes
                             // ComicSansMS_19_bold_italic.
                             std::string name = std::string(info.param.face) + "_" +
                                                std::to_string(info.param.pixelSize) +
                                                (info.param.bold ? "_bold" : "") + (info.param.italic ? "_italic" : "");
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
} // namespace ui::qt::testing
