# Writes INPUT into OUTPUT as the body of sound::storedSoundLibrary().
# Usage: cmake -DINPUT=... -DOUTPUT=... -P embed_bytes.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Line breaks keep the generated file readable in an editor.
string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT} at build time.\n"
"#include \"sound/stored_sound_library.h\"\n\n"
"namespace sound {\n\nnamespace {\n\nconstexpr std::uint8_t kStream[] = {\n${bytes}\n};\n\n} // namespace\n\n"
"std::span<const std::uint8_t> storedSoundLibrary() { return kStream; }\n\n} // namespace sound\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
