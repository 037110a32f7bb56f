#include "shell/play_entry.h"

#include "shell/checked_script.h"
#include "shell/pad_bindings.h"
#include "shell/pictures.h"
#include "shell/private_folder.h"
#include "shell/replay.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/qt/end_signals.h"
#include "ui/qt/game_pads.h"
#include "ui/qt/key_repeat.h"
#include "ui/qt/main_window.h"
#include "ui/qt/playback.h"
#include "ui/steady_clock.h"
#include "ui/virtual_keys.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <fstream>
#include <utility>

namespace shell {

std::optional<int> readRecording(const std::filesystem::path& path, std::vector<ui::Command>& recording)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "dunvik: cannot open the recording %s\n", path.c_str());
        return 2;
    }
    try {
        recording = readCheckedScript(file);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dunvik: %s: %s\n", path.c_str(), error.what());
        return 2;
    }
    if (recording.empty()) {
        std::fprintf(stderr, "dunvik: %s holds nothing to play: a recording starts with the line 'recording'\n",
                     path.c_str());
        return 2;
    }
    return std::nullopt;
}

namespace {

// Where the game says how to reach its menu, the playback says how to end it. No trace shows the
// help line, so the trace stays the session's.
void sayItIsAPlayback(ui::Form& form) { form.get<ui::Label>("Label24").Caption = "ESC ends playback"; }

// Ends in the application's name, as Qt would add it.
const QString PlaybackTitle = QStringLiteral("Playback \u2014 Dunvik");

} // namespace

int playRecording(const CommandLine& line, std::vector<ui::Command> recording,
                  std::function<void(const std::string&)> writeTrace, const ui::qt::EndSignals& ending)
{
    try {
        const PrivateFolder folder;
        Replay replay(folder.path(), std::move(recording), std::move(writeTrace));
        replay.check();
        sayItIsAPlayback(replay.form());
        ui::qt::MainWindow window(replay.form(), pictures::icon(), line.scale);
        window.setWindowTitle(PlaybackTitle);
        window.leaveTimersAlone();
        replay.showOn(&window);
        ui::qt::Playback playback(
            window, [&replay] { return replay.nextTime(); }, [&replay] { return replay.runNext(); });
        // A pad's Back ends the playback as Esc does; nothing else of the pads reaches the game.
        const ui::SteadyClock padClock;
        ui::Form padBack("PadBack", padClock);
        padBack.OnKeyDown = [&window](int key) {
            if (key == ui::VK_ESCAPE)
                window.close();
        };
        const ui::qt::GamePads pads(padBack, window, padKeyMap(), ui::qt::keyboardRepeat(), [] {});
        ending.endWith([&window] { window.close(); });
        replay.start();
        window.showActive();
        playback.start();
        return QApplication::exec();
    } catch (const ui::ScriptError& error) {
        std::fprintf(stderr, "dunvik: %s: %s\n", line.play.c_str(), error.what());
        return 2;
    }
}

} // namespace shell
