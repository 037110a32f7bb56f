#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace shell {

// A text file written line by line as a session goes: each line reaches the file whole before
// the next one is made, so a session that is killed leaves every line but perhaps the last.
// A failure to write is told on stderr once; the game goes on without the file.
class LineFile {
public:
    // Throws std::runtime_error naming the file when it cannot be made.
    explicit LineFile(const std::filesystem::path& path);
    ~LineFile();
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    void write(const std::string& line);

private:
    std::filesystem::path path_;
    std::FILE* file_;
    bool failed_ = false;
};

} // namespace shell
