// Writes every picture of the game, enlarged, to PNG files so that the art can be looked at.
// Usage: render-pictures OUTPUT_DIRECTORY

#include "shell/pictures.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Each source pixel becomes a square of 8 by 8, so a picture 20 pixels wide is written 160 wide.
constexpr int Scale = 8;

// The colour's numeric value is the index, so the table's order has to follow the values of
// ui::Color: 9 gives "red". A value past the sixteen names, or a negative one, which the cast
// turns into a huge index, gives "system".
const char* nameOf(ui::Color color)
{
    static constexpr const char* Names[] = {
        "black",  "maroon", "green", "olive",  "navy", "purple",  "teal", "grey",
        "silver", "red",    "lime",  "yellow", "blue", "fuchsia", "aqua", "white",
    };
    const auto index = static_cast<std::size_t>(color);
    return index < std::size(Names) ? Names[index] : "system";
}

QImage enlarged(const ui::Bitmap& bitmap)
{
    // This format keeps no alpha, so every pixel is written opaque.
    QImage image(bitmap.width() * Scale, bitmap.height() * Scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Integer division repeats the source pixel without blending: columns 8 to 15 all read
            // source column 1, which keeps the edges hard.
            const auto rgb = ui::toRgb(bitmap.pixel(x / Scale, y / Scale));
            image.setPixel(x, y, qRgb(rgb.r, rgb.g, rgb.b));
        }
    return image;
}

// The name becomes the file name without its extension, so two entries with the same name would
// overwrite each other.
struct Named {
    std::string name;
    ui::Picture picture;
};

std::vector<Named> everyPicture()
{
    std::vector<Named> all;
    for (const auto body : pictures::BodyColors)
        all.push_back({std::string("car-") + nameOf(body), pictures::car(body)});
    all.push_back({"car-silhouette", pictures::carSilhouette()});
    all.push_back({"sand-dot", pictures::sandDot()});
    all.push_back({"line", pictures::line()});
    for (const auto disc : pictures::LampColors)
        all.push_back({std::string("lamp-") + nameOf(disc), pictures::lamp(disc)});
    for (const auto centre : pictures::MarkerColors)
        all.push_back({std::string("marker-") + nameOf(centre), pictures::marker(centre)});
    all.push_back({"icon", pictures::icon()});
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: render-pictures OUTPUT_DIRECTORY\n");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    // Creates the directory itself along with missing parents, and succeeds if it already exists.
    if (!directory.mkpath(".")) {
        std::fprintf(stderr, "render-pictures: cannot create the directory %s\n", argv[1]);
        return 1;
    }
    for (const auto& [name, picture] : everyPicture()) {
        const QString path = directory.filePath(QString::fromStdString(name + ".png"));
        // The first failed write ends the run; pictures saved before it stay on disk.
        if (!enlarged(*picture).save(path, "PNG")) {
            std::fprintf(stderr, "render-pictures: cannot write %s\n", path.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
