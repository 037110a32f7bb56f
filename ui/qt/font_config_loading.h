#pragma once

#include <thread>

namespace ui::qt {

// Held while QApplication is made. Fontconfig reads its configuration and its cache of the
// installed fonts the first time Qt looks for a face, which costs the first frame a few
// milliseconds; this reads them on a thread of its own while Qt connects to the display, and
// waits for that thread when it ends. Fontconfig's reading looks up the environment, so it runs
// only where nothing writes to it meanwhile: not when Qt is to take a startup notification's
// token out of it (the faces are then read when Qt first needs them, as in any Qt program).
class FontConfigLoading {
public:
    FontConfigLoading();
    ~FontConfigLoading();
    FontConfigLoading(const FontConfigLoading&) = delete;
    FontConfigLoading& operator=(const FontConfigLoading&) = delete;

private:
    std::thread loading_;
};

} // namespace ui::qt
