/*
 * Runs parec as a child process that writes raw samples to a file in a temporary directory, and
 * turns that file into floats once the child has ended. The constructor returns when the server
 * lists a recording stream, waitUntilRecording() watches the file grow, and stop() lets the file
 * reach the length the elapsed time calls for before it ends the child and reads it. These waits
 * poll every 20 ms against the same time limit; running out throws in the first two, while stop()
 * carries on with what was written.
 */
#include "tests/sound/monitor_recording.h"

#include "tests/sound/pulse_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace sound::testing {

namespace {

using namespace std::chrono_literals;

// Two channels of 16 bits, as the recorder's arguments ask for; change them together.
constexpr std::size_t FrameBytes = 4;
constexpr auto Patience = 30s;

const char* const Recorder[] = {"parec",
                                "--device=dunvik_null.monitor",
                                "--format=s16le",
                                "--rate=44100",
                                "--channels=2",
                                "--raw",
                                "--latency-msec=20",
                                nullptr};

pid_t startRecorder(const std::filesystem::path& file)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is the child's standard output, where parec writes its samples when no file is
    // named.
    posix_spawn_file_actions_addopen(&actions, 1, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, Recorder[0], &actions, nullptr, const_cast<char**>(Recorder), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error("cannot start parec");
    return pid;
}

bool serverHasARecordingStream()
{
    // pactl prints a line per stream, so any text at all counts, whoever the stream belongs to.
    const auto outputs = serverToolOutput("pactl list short source-outputs");
    return outputs && !outputs->empty();
}

} // namespace

MonitorRecording::MonitorRecording() : recorder_(startRecorder(dir_.path() / "monitor.raw"))
{
    const auto giveUp = std::chrono::steady_clock::now() + Patience;
    while (!serverHasARecordingStream()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            // A constructor that throws gets no destructor call, so the child has to be ended
            // here.
            end();
            throw std::runtime_error("parec never reached the sound server");
        }
        std::this_thread::sleep_for(20ms);
    }
    connected_ = std::chrono::steady_clock::now();
}

MonitorRecording::~MonitorRecording() { end(); }

void MonitorRecording::waitUntilRecording()
{
    // 44100 / 4 = 11025 frames of 4 bytes: the file must grow by 44100 bytes.
    constexpr std::uintmax_t QuarterSecond = SamplesPerSec / 4 * FrameBytes;
    const auto file = dir_.path() / "monitor.raw";
    const auto enough = std::filesystem::file_size(file) + QuarterSecond;
    const auto giveUp = std::chrono::steady_clock::now() + Patience;
    while (std::filesystem::file_size(file) < enough) {
        if (std::chrono::steady_clock::now() > giveUp)
            throw std::runtime_error("parec is given nothing to record");
        std::this_thread::sleep_for(20ms);
    }
}

void MonitorRecording::end()
{
    // Lets the destructor follow stop() without signalling a process that was already reaped.
    if (recorder_ < 0)
        return;
    kill(recorder_, SIGINT);
    // Once this returns parec has exited, so stop() reads a file that no longer grows.
    waitpid(recorder_, nullptr, 0);
    recorder_ = -1;
}

std::vector<float> MonitorRecording::stop()
{
    // parec was recording from `connected_` at the latest, so by now it has been given at least
    // this much; it may just not have written it yet.
    const auto played = std::chrono::duration<double>(std::chrono::steady_clock::now() - connected_).count();
    const auto expected = static_cast<std::uintmax_t>(played * SamplesPerSec) * FrameBytes;
    const auto file = dir_.path() / "monitor.raw";
    const auto giveUp = std::chrono::steady_clock::now() + Patience;
    while (std::filesystem::file_size(file) < expected && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(20ms);
    end();

    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<float> mono;
    mono.reserve(bytes.size() / FrameBytes);
    // A partial frame at the end is dropped.
    for (std::size_t at = 0; at + FrameBytes <= bytes.size(); at += FrameBytes) {
        std::int16_t left;
        std::int16_t right;
        std::memcpy(&left, bytes.data() + at, 2);
        std::memcpy(&right, bytes.data() + at + 2, 2);
        // The mean of both channels scaled to -1..1: 16384 on each side gives 32768 / 65536 = 0.5.
        mono.push_back((static_cast<float>(left) + static_cast<float>(right)) / 65536.0F);
    }
    return mono;
}

} // namespace sound::testing
