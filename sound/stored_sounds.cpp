/*
 * Reads the library built into the program through an in-memory stream, with the loader that files
 * use.
 */
#include "sound/stored_sounds.h"

#include "sound/byte_stream.h"
#include "sound/stored_sound_library.h"

namespace sound {

TSfxSounds storedSounds()
{
    ByteStream stored(storedSoundLibrary());
    TSfxSounds sounds;
    sounds.LoadFromStream(stored);
    return sounds;
}

} // namespace sound
