#pragma once

#include "ui/platform.h"

#include <functional>
#include <string>
#include <vector>

namespace test_support {

// The windowing system's side of a headless window: it remembers every box, window state,
// announcement, close and refresh the game asked for. `onError` looks at the game at the moment an error box
// opens.
class RecordingPlatform final : public ui::Platform {
public:
    void showError(const std::string& text) override
    {
        errors.push_back(text);
        if (onError)
            onError();
    }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void setWindowState(ui::WindowState state) override { windowStates.push_back(state); }
    void close() override { ++closes; }
    void refresh() override
    {
        ++refreshes;
        if (onRefresh)
            onRefresh();
    }

    void announce(const std::string& text) override { announcements.push_back(text); }

    std::vector<std::string> errors;
    std::vector<std::string> messages;
    std::vector<ui::WindowState> windowStates;
    std::vector<std::string> announcements;
    int closes = 0;
    int refreshes = 0;
    std::function<void()> onError;
    std::function<void()> onRefresh; // a failure here is the screen failing to come up to date
};

} // namespace test_support
