// Writes the window icon as a PNG file of SIZE x SIZE pixels for the desktop, scaled from the
// layout's icon pixel by pixel so that it stays as sharp as the game's own pictures.
// Usage: dunvik-write-icon SIZE FILE.PNG

#include "shell/pictures.h"
#include "ui/qt/picture_image.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

constexpr int MaxSize = 1024;

int parseSize(const char* text)
{
    int size = 0;
    const char* end = text + std::strlen(text);
    const auto result = std::from_chars(text, end, size);
    return result.ec == std::errc{} && result.ptr == end && size > 0 && size <= MaxSize ? size : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const int size = argc == 3 ? parseSize(argv[1]) : 0;
    if (size == 0) {
        std::fprintf(stderr, "usage: dunvik-write-icon SIZE FILE.PNG (SIZE from 1 to %d)\n", MaxSize);
        return 2;
    }
    const QImage icon =
        ui::qt::toImage(*pictures::icon(), false).scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "dunvik-write-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
