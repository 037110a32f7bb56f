#pragma once

#include <thread>

namespace ui::qt {

// What Qt reads the first time anything looks for a face, read ahead on a thread of its own while
// the window is built, which needs no face: fontconfig's configuration and its cache of the
// installed fonts, and Qt's own list of faces made from them. Held once QApplication is made and
// nothing more writes to the environment, which fontconfig reads; waits for its thread when it
// ends. Qt's font database is thread-safe: a face asked for meanwhile waits for the list.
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
