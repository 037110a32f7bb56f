// Makes the game's sound library: dunvik-soundlib OUTPUT writes the "SL10" stream to OUTPUT.
// The same bytes come out on every run; the committed assets/sounds.sl10 is its output.

#include "tools/soundlib/game_library.h"
#include "ui/failure.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: dunvik-soundlib OUTPUT\n";
        return 2;
    }
    try {
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        if (!out) {
            std::cerr << "dunvik-soundlib: cannot write " << argv[1] << '\n';
            return 1;
        }
        soundlib::gameLibrary().SaveToStream(out);
        out.close();
        if (!out) {
            std::cerr << "dunvik-soundlib: cannot write " << argv[1] << '\n';
            return 1;
        }
    } catch (const ui::Failure& failure) {
        std::cerr << "dunvik-soundlib: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
