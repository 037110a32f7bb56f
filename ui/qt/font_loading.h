#pragma once

#include <thread>

namespace ui::qt {

// What Qt reads the first time anything looks for a face, read ahead on a thread of its own so
// that the first frame does not wait for it. Each is held while the window's thread does other
// work, and waits for its thread when it ends. Both readings look up the environment, so they run
// only where nothing writes to it meanwhile.

// Fontconfig's configuration and its cache of the installed fonts, while QApplication is made:
// not when Qt is to take a startup notification's token out of the environment (the files are
// then read when Qt first needs them, as in any Qt program).
class FontConfigLoading {
public:
    FontConfigLoading();
    ~FontConfigLoading();
    FontConfigLoading(const FontConfigLoading&) = delete;
    FontConfigLoading& operator=(const FontConfigLoading&) = delete;

private:
    std::thread loading_;
};

// Qt's own list of the installed faces, built from fontconfig's, once QApplication is made.
class FaceListLoading {
public:
    FaceListLoading();
    ~FaceListLoading();
    FaceListLoading(const FaceListLoading&) = delete;
    FaceListLoading& operator=(const FaceListLoading&) = delete;

private:
    std::thread loading_;
};

} // namespace ui::qt
