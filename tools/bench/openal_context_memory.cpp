// How much resident memory OpenAL Soft's context takes on its own: opens the default device,
// makes a context on it as the game does, and prints "context-kb N", the growth of VmRSS across
// alcCreateContext (its block of voices, which no setting of the library's shrinks).

#include <AL/alc.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

long residentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        std::fprintf(stderr, "openal-context-memory: no OpenAL device\n");
        return 1;
    }
    const long before = residentKb();
    ALCcontext* context = alcCreateContext(device, nullptr);
    const long after = residentKb();
    std::printf("context-kb %ld\n", after - before);
    alcDestroyContext(context);
    alcCloseDevice(device);
    return context ? 0 : 1;
}
