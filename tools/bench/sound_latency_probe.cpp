// Plays what a race asks of the sound output, through the machine's real OpenAL Soft device, for
// a number of seconds: both engines restarted every 50 ms as the cars speed up, a start beep
// every 500 ms and a crash now and then. The sound server's view of the stream is measured from
// outside while it runs (measure-sound-latency). Usage: sound_latency_probe SECONDS

#include "sound/openal/openal_output.h"
#include "sound/sfx_audio.h"
#include "sound/stored_sounds.h"
#include "ui/clock.h"
#include "ui/failure.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace {

using namespace std::chrono_literals;

void raceTick(sound::TSfxAudio& audio, int tick)
{
    const double speed = 1.0 + 14.0 * (tick % 100) / 99.0;
    audio.Sound(4).SetFrequency(static_cast<std::int32_t>(std::lround(speed * 1200)));
    audio.Sound(4).Replay();
    audio.Sound(5).SetFrequency(static_cast<std::int32_t>(std::lround(speed * 1500)));
    audio.Sound(5).Replay();
    if (tick % 10 == 0)
        audio.Sound(3).Play();
    if (tick % 37 == 0)
        audio.Sound(1).Play();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: sound_latency_probe SECONDS\n";
        return 2;
    }
    const int ticks = std::atoi(argv[1]) * 20;
    try {
        const sound::TSfxSounds sounds = sound::storedSounds();
        sound::TSfxSoundLib library;
        library.SetSounds(sounds);
        const ui::VirtualClock clock; // the server stays up: the bank never needs to reopen it
        sound::TSfxAudio audio(sound::openalOutput(), clock);
        audio.SetSoundLibrary(&library);
        audio.Open();
        audio.Sound(0).Play();
        std::cout << "playing" << std::endl;
        auto tickTime = std::chrono::steady_clock::now();
        for (int tick = 0; tick < ticks; ++tick) {
            raceTick(audio, tick);
            tickTime += 50ms;
            std::this_thread::sleep_until(tickTime);
        }
    } catch (const ui::Failure& failure) {
        std::cerr << "sound_latency_probe: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
