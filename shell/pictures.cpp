#include "shell/pictures.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pictures {
namespace {

using ui::Color;
using Ink = ui::Bitmap::Ink;

// Inks every picture may use. The letters 'b', 'd' and 'c' are not among them: they stand for the
// colour that differs between the versions of one picture.
constexpr std::array Palette{
    Ink{'o', Color::Olive}, Ink{'K', Color::Black},  Ink{'W', Color::White}, Ink{'s', Color::Silver},
    Ink{'r', Color::Red},   Ink{'y', Color::Yellow}, Ink{'G', Color::Green},
};
constexpr char BodyInk = 'b';
constexpr char DiscInk = 'd';
constexpr char CentreInk = 'c';

// The pixel art is drawn by hand, one row of pixels to a line.
// clang-format off
// Seen from above, driving right: tail lights at the back, rear window, roof with side windows,
// windscreen, bonnet. The olive corners are the track showing through.
constexpr std::array<std::string_view, 18> CarArt{
    "ooooKKKKKoooooooooKKKKKooooo",
    "ooooKKKKKoooooooooKKKKKooooo",
    "ooKKKKKKKKKKKKKKKKKKKKKKKooo",
    "oKKbbbbbbbbbbbbbbbbbbbbbbKKo",
    "rKbbbbbbKKKKKKKKKKKKKbbbbbbK",
    "rKbbbbbKssKssssssKssKbbbbbbK",
    "KbbKbbbKssKbbbbbbKsssKbbbbbK",
    "KbbKbbbKssKbbbbbbKsssKbbbbbK",
    "KbbKbbbKssKbbbbbbKsssKbbbbbK",
    "KbbKbbbKssKbbbbbbKsssKbbbbbK",
    "KbbKbbbKssKbbbbbbKsssKbbbbbK",
    "KbbKbbbKssKbbbbbbKsssKbbbbbK",
    "rKbbbbbKssKssssssKssKbbbbbbK",
    "rKbbbbbbKKKKKKKKKKKKKbbbbbbK",
    "oKKbbbbbbbbbbbbbbbbbbbbbbKKo",
    "ooKKKKKKKKKKKKKKKKKKKKKKKooo",
    "ooooKKKKKoooooooooKKKKKooooo",
    "ooooKKKKKoooooooooKKKKKooooo",
};

// Every ink of the car but the track's olive turns white, so the flash always covers exactly the
// car it is laid over.
constexpr std::array SilhouetteInks{
    Ink{'o', Color::Olive}, Ink{'K', Color::White}, Ink{'s', Color::White}, Ink{'r', Color::White},
    Ink{BodyInk, Color::White},
};

constexpr std::array<std::string_view, 3> SandDotArt{
    "oKo",
    "KyK",
    "oKo",
};

// Stretched to the height of the track, so the blocks are about twice as tall on screen.
constexpr std::array<std::string_view, 100> LineArt{
    "KKKKK",
    "KKKKK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KKKKK",
    "KKKKK",
    "KKKKK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KKKKK",
    "KKKKK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KKKKK",
    "KKKKK",
    "KKKKK",
    "KKKKK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KKKKK",
    "KKKKK",
    "KKKKK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KKKKK",
    "KKKKK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KKKKK",
    "KKKKK",
    "KKKKK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KKKKK",
    "KKKKK",
    "KKKKK",
    "KKKKK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KKKKK",
    "KKKKK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KKKKK",
    "KKKKK",
    "KKKKK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KKKKK",
    "KKKKK",
    "KKKKK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KKKKK",
    "KKKKK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KWWWK",
    "KKKKK",
    "KKKKK",
    "KKKKK",
    "KKKKK",
    "KKKKK",
};

// The white around the ring is the lamp's background and is left out on the black light box.
constexpr std::array<std::string_view, 20> LampArt{
    "WWWWWWWKKKKKKWWWWWWW",
    "WWWWWKKKKKKKKKKWWWWW",
    "WWWKKKKddddddKKKKWWW",
    "WWKKKddddddddddKKKWW",
    "WWKKddddddddddddKKWW",
    "WKKddddddddddddddKKW",
    "WKKddddddddddddddKKW",
    "KKddddddddddddddddKK",
    "KKddddddddddddddddKK",
    "KKddddddddddddddddKK",
    "KKddddddddddddddddKK",
    "KKddddddddddddddddKK",
    "KKddddddddddddddddKK",
    "WKKddddddddddddddKKW",
    "WKKddddddddddddddKKW",
    "WWKKddddddddddddKKWW",
    "WWKKKddddddddddKKKWW",
    "WWWKKKKddddddKKKKWWW",
    "WWWWWKKKKKKKKKKWWWWW",
    "WWWWWWWKKKKKKWWWWWWW",
};

constexpr std::array<std::string_view, 4> MarkerArt{
    "KKKK",
    "KccK",
    "KccK",
    "KKKK",
};

// The icon's ground: the player's car is drawn onto it at IconCarLeft, IconCarTop.
constexpr std::array<std::string_view, 32> IconGroundArt{
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "oooooooooooooooooooooooooooooooo",
    "ooooooooGGGGGooooooooooGGGGooooo",
    "ooooGGGGGGGGGGGGoooGGGGGGGGGGooo",
    "oooGGGGGGGGGGGGGGGGGGGGGGGGGGGoo",
    "ooGGGGGGGGGGGGGGGGGGGGGGGGGGGGGo",
    "oGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGo",
    "oGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
    "oGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
    "ooGGGGGGGGGGGGGGGGGGGGGGGGGGGGGo",
    "ooooGGGGGGGGGGGGGGGGGGGGGGGGGooo",
};
// clang-format on
constexpr int IconCarLeft = 2;
constexpr int IconCarTop = 3;

ui::Bitmap paint(std::span<const std::string_view> art, std::optional<Ink> fill = std::nullopt)
{
    std::vector<Ink> legend(Palette.begin(), Palette.end());
    if (fill)
        legend.push_back(*fill);
    return ui::Bitmap::fromArt(art, legend);
}

ui::Picture share(ui::Bitmap bitmap) { return std::make_shared<const ui::Bitmap>(std::move(bitmap)); }

// Draws `sprite` onto `ground` the way a transparent image control does: the sprite's background
// colour is left out.
ui::Bitmap drawOnto(const ui::Bitmap& ground, const ui::Bitmap& sprite, int left, int top)
{
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(ground.width() * ground.height()));
    for (int y = 0; y < ground.height(); ++y) {
        for (int x = 0; x < ground.width(); ++x) {
            const int sx = x - left;
            const int sy = y - top;
            const bool onSprite = sx >= 0 && sx < sprite.width() && sy >= 0 && sy < sprite.height();
            const bool shows = onSprite && sprite.pixel(sx, sy) != sprite.background();
            pixels.push_back(shows ? sprite.pixel(sx, sy) : ground.pixel(x, y));
        }
    }
    return ui::Bitmap(ground.width(), ground.height(), std::move(pixels));
}

using Versions = std::map<Color, ui::Picture>;

// All versions of a picture are made together, once, so that every caller shares them.
Versions paintVersions(std::span<const std::string_view> art, char ink, std::span<const Color> colors)
{
    Versions versions;
    for (const Color color : colors)
        versions.emplace(color, share(paint(art, Ink{ink, color})));
    return versions;
}

ui::Picture version(const Versions& versions, Color color, std::string_view picture)
{
    const auto found = versions.find(color);
    if (found == versions.end())
        throw std::invalid_argument("There is no " + std::string(picture) + " in that colour");
    return found->second;
}

} // namespace

ui::Picture car(Color body)
{
    static const Versions cars = paintVersions(CarArt, BodyInk, BodyColors);
    return version(cars, body, "car");
}

ui::Picture carSilhouette()
{
    static const ui::Picture silhouette = share(ui::Bitmap::fromArt(CarArt, SilhouetteInks));
    return silhouette;
}

ui::Picture sandDot()
{
    static const ui::Picture dot = share(paint(SandDotArt));
    return dot;
}

ui::Picture line()
{
    static const ui::Picture picture = share(paint(LineArt));
    return picture;
}

ui::Picture lamp(Color disc)
{
    static const Versions lamps = paintVersions(LampArt, DiscInk, LampColors);
    return version(lamps, disc, "lamp");
}

ui::Picture marker(Color centre)
{
    static const Versions markers = paintVersions(MarkerArt, CentreInk, MarkerColors);
    return version(markers, centre, "marker");
}

ui::Picture icon()
{
    static const ui::Picture picture =
        share(drawOnto(paint(IconGroundArt), *car(Color::Yellow), IconCarLeft, IconCarTop));
    return picture;
}

} // namespace pictures
