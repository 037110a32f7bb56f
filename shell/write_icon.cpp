// Writes the window icon as a PNG file for the desktop menu. Usage: dunvik-write-icon FILE.PNG

#include "shell/pictures.h"
#include "ui/qt/picture_image.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: dunvik-write-icon FILE.PNG\n");
        return 2;
    }
    if (!ui::qt::toImage(*pictures::icon(), false).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "dunvik-write-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
