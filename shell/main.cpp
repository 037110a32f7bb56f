// The program entry: reads the command line, builds the main window from its layout, runs its
// create handler, shows it and runs the message loop until the window is closed.

#include "shell/command_line.h"
#include "shell/data_directory.h"
#include "shell/event_trace.h"
#include "shell/form1.h"
#include "shell/kept_settings.h"
#include "shell/line_file.h"
#include "shell/output_clash.h"
#include "shell/pad_bindings.h"
#include "shell/pictures.h"
#include "shell/play_entry.h"
#include "shell/player_key_bindings.h"
#include "shell/private_folder.h"
#include "shell/session_recorder.h"
#include "shell/settings_entry.h"
#include "shell/settings_file.h"
#include "shell/sound_control.h"
#include "sound/observed_output.h"
#include "sound/openal/openal_output.h"
#include "ui/event_clock.h"
#include "ui/failure.h"
#include "ui/qt/device_pixels.h"
#include "ui/qt/end_signals.h"
#include "ui/qt/font_loading.h"
#include "ui/qt/game_pads.h"
#include "ui/qt/key_repeat.h"
#include "ui/qt/main_window.h"
#include "ui/qt/message_boxes.h"
#include "ui/qt/start_messages.h"
#include "ui/replay_script.h"
#include "ui/steady_clock.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

void showFailure(const std::exception& failure) { ui::qt::showErrorBox(nullptr, ui::errorText(failure)); }

std::unique_ptr<shell::TForm1> createForm1(const ui::Clock& clock, std::unique_ptr<sound::SoundOutput> soundOutput,
                                           const std::optional<std::filesystem::path>& dataDir)
{
    try {
        return std::make_unique<shell::TForm1>(clock, std::move(soundOutput), dataDir);
    } catch (const std::exception& failure) {
        showFailure(failure);
        return nullptr;
    }
}

// What --record and --trace write while the game is played.
struct SessionFiles {
    std::unique_ptr<shell::SessionRecorder> recorder;
    std::unique_ptr<shell::LineFile> trace;
    sound::OutputRecorder soundCalls; // what the game asked of the device, for the trace
};

// The sound output, observed when the session is recorded or traced.
std::unique_ptr<sound::SoundOutput> sessionOutput(std::unique_ptr<sound::SoundOutput> output, SessionFiles& files)
{
    if (!files.recorder && !files.trace)
        return output;
    sound::OutcomeObserver onOutcome;
    if (files.recorder)
        onOutcome = [recorder = files.recorder.get()](std::uint64_t call, sound::CallOutcome outcome) {
            recorder->soundOutcome(call, outcome);
        };
    return sound::observedOutput(std::move(output), files.soundCalls, std::move(onOutcome));
}

// The player's hold on the sound: M, the focus and the pause.
void controlSound(shell::SoundControl& sound, shell::KeptSettings& kept, shell::TForm1& form,
                  ui::qt::MainWindow& window)
{
    form.pauseChanged = [&sound](bool paused) { sound.setPaused(paused); };
    window.setMuteKey([&sound, &kept] {
        const auto failure = kept.change([](shell::Settings& settings) { settings.muted = !settings.muted; });
        sound.useSettings(kept.settings());
        if (failure)
            showFailure(ui::Failure(*failure));
    });
    // Active while any window of the game is, its boxes included.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &window,
                     [&sound](Qt::ApplicationState state) { sound.setActive(state == Qt::ApplicationActive); });
}

std::function<void(const std::string&)> writerTo(shell::LineFile* file)
{
    if (!file)
        return [](const std::string&) {};
    return [file](const std::string& line) { file->write(line); };
}

// The command line is read before Qt sees it, so --help and --version need no display. Gives the
// exit status when the program is to end here.
std::optional<int> readCommandLine(int argc, char** argv, shell::CommandLine& line)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        line = shell::parseCommandLine(arguments);
    } catch (const shell::UsageError& error) {
        std::fprintf(stderr, "dunvik: %s\n%s", error.what(), std::string(shell::usageLine()).c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(shell::helpText().c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("dunvik %s\n", DUNVIK_VERSION);
        return 0;
    }
    return std::nullopt;
}

// How the window comes up: the command line's mode wins over the settings'.
ui::qt::WindowStart windowStart(const shell::CommandLine& line, const shell::Settings& settings)
{
    std::optional<QRect> framed;
    if (settings.framedSize) {
        const auto place = settings.framedPlace.value_or(shell::WindowPlace{});
        framed = QRect(place.x, place.y, settings.framedSize->width, settings.framedSize->height);
    }
    return {.mode = line.windowMode.value_or(settings.windowMode), .framed = framed};
}

} // namespace

int main(int argc, char** argv)
{
    shell::CommandLine line;
    if (const auto status = readCommandLine(argc, argv, line))
        return *status;
    const auto dataDir = shell::dataDirectory(line);
    if (const auto clash = shell::clashingOutput(line, dataDir)) {
        std::fprintf(stderr, "dunvik: %s\n", clash->c_str());
        return 2;
    }
    shell::removeAbandonedPrivateFolders(); // of copies that were killed while they played back

    // Files of the session are made, and a recording read, before any window exists.
    SessionFiles files;
    try {
        if (!line.trace.empty())
            files.trace = std::make_unique<shell::LineFile>(line.trace);
        if (!line.record.empty())
            files.recorder = std::make_unique<shell::SessionRecorder>(line.record);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "dunvik: %s\n", failure.what());
        return 2;
    }
    // From here a signal ends the program as Quit does. Not before: waiting for a reader of a FIFO
    // to record to, a signal still ends the program at once.
    const ui::qt::EndSignals ending;
    std::vector<ui::Command> recording;
    if (!line.play.empty())
        if (const auto status = shell::readRecording(line.play, recording))
            return *status;

    // Set in the environment, as OpenAL Soft's settings are below, before any thread starts.
    ui::qt::countInDevicePixels();
    // The sound device opens on a thread of its own while Qt starts and the window is built; the
    // window's sound bank waits for it, before the start-up handler runs. A playback is silent.
    auto soundOutput = line.play.empty() ? sound::openalOutput() : nullptr;
    sound::OutputMix* const soundMix = soundOutput.get();

    // Whole-number scale factors only, so the pixel art stays sharp on a high-DPI screen.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    int qtArgc = 1; // Qt's own options are not the game's
    std::optional<QApplication> started;
    {
        const ui::qt::StartMessages messages;
        started.emplace(qtArgc, argv);
    }
    QApplication::setApplicationDisplayName("Dunvik");
    // The window's app id on Wayland and its class on X11, so that the desktop finds its entry.
    QGuiApplication::setDesktopFileName(DUNVIK_APP_ID);

    if (!line.play.empty())
        return shell::playRecording(line, std::move(recording), writerTo(files.trace.get()), ending);

    shell::KeptSettings settings(shell::settingsPath());
    shell::SoundControl sound(*soundMix, settings.settings());
    auto keys = shell::playerKeyBindings(settings.settings());
    const ui::SteadyClock realClock;
    ui::EventClock clock(realClock);
    // Without a folder for the file the game goes on, as it does where the folder cannot be made.
    const auto dataDirFailure = dataDir ? shell::createDataDirectory(*dataDir) : shell::noUserDataDirectory();
    const auto Form1 = createForm1(clock, sessionOutput(std::move(soundOutput), files), dataDir);
    if (!Form1)
        return EXIT_FAILURE; // the window could not be created; the error box has said why
    // Nothing writes to the environment from here on; the sound device has taken its settings.
    const ui::qt::FaceListLoading faces;
    Form1->setEventClock(&clock);
    ui::qt::MainWindow window(*Form1, pictures::icon(), line.scale, windowStart(line, settings.settings()));
    controlSound(sound, settings, *Form1, window);
    if (keys.bindings)
        window.useKeyBindings(&*keys.bindings);
    window.onFramedChange([&settings](const QRect& framed) {
        const auto failure = settings.change([&framed](shell::Settings& kept) {
            kept.framedSize = shell::WindowSize{framed.width(), framed.height()};
            kept.framedPlace = shell::WindowPlace{framed.x(), framed.y()};
        });
        if (failure)
            showFailure(ui::Failure(*failure));
    });
    shell::SettingsEntry settingsDialog(settings, sound, keys, *Form1, window);
    const ui::qt::GamePads pads(*Form1, window, shell::padKeyMap(), ui::qt::keyboardRepeat(),
                                [&Form1] { shell::padStart(*Form1); });
    ending.endWith([&Form1] { Form1->Close(); });
    std::optional<shell::EventTrace> trace; // with a recording only, it keeps the call log short
    if (files.trace || files.recorder)
        trace.emplace(*Form1, files.soundCalls, writerTo(files.trace.get()));
    if (files.recorder)
        files.recorder->attach(*Form1, window);
    clock.startAtZero(); // the session's time starts with the window's creation, as a replay's does
    Form1->created();
    if (dataDirFailure)
        showFailure(*dataDirFailure); // as a failed save would; the game goes on without its file
    for (const auto& message : {settings.readMessage(), keys.message})
        if (message)
            showFailure(ui::Failure(*message)); // the game goes on with the defaults for it
    window.showActive();
    if (line.settings)
        settingsDialog.open();
    return QApplication::exec();
}
