// The settings model, its text and its file, on the real file system.

#include "shell/key_names.h"
#include "shell/settings_file.h"
#include "shell/settings_text.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace shell {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string and no error, so a caller that needs the
// bytes must know the file is readable.
std::string bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, closed at the end of the statement,
// so the bytes are in the file before the next line runs.
void writeBytes(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

Settings changedSettings()
{
    Settings settings;
    settings.volume = 35;
    settings.muted = true;
    settings.soundInBackground = true;
    settings.windowMode = WindowMode::Framed;
    settings.framedSize = WindowSize{1000, 700};
    // A negative coordinate, as for a window partly off the screen, has to survive the text as
    // well.
    settings.framedPlace = WindowPlace{-20, 40};
    // The letter codes run in order, so VK_A + 'Q' - 'A' is the code 16 after A, that of the
    // letter Q. A 0 means that the action has no key.
    settings.keys[1] = {KeysBy::Place, (ui::VK_A + 'Q' - 'A'), 0, ui::VK_NUMPAD0 + 8, ui::VK_F1,
                        ui::VK_HOME,   ui::VK_0 + 7,           0};
    return settings;
}

// The same rules as for the data directory, with .config as the fallback: an empty or relative
// XDG_CONFIG_HOME counts as unset, and without an absolute home there is no path.
TEST(SettingsPath, FollowsTheXdgBaseDirectoryRules)
{
    const struct {
        std::optional<std::string_view> xdgConfigHome, home;
        std::optional<fs::path> expected;
    } cases[] = {
        {"/conf", "/home/a", "/conf/dunvik/dunvik.conf"},
        {std::nullopt, "/home/a", "/home/a/.config/dunvik/dunvik.conf"},
        {"", "/home/a", "/home/a/.config/dunvik/dunvik.conf"},
        {"relative", "/home/a", "/home/a/.config/dunvik/dunvik.conf"},
        {std::nullopt, std::nullopt, std::nullopt},
        {"x", "home", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingsPath(c.xdgConfigHome, c.home), c.expected) << c.xdgConfigHome.value_or("(unset)");
}

TEST(KeyNames, EveryNamedKeyGoesBothWays)
{
    int named = 0;
    for (int code = 1; code < 256; ++code) {
        const std::string name = keyName(code);
        if (name.empty())
            continue;
        ++named;
        // This also shows that no two codes share a name: the name could lead back to one of them
        // only, and the other would fail here.
        EXPECT_EQ(keyCodeNamed(name), code) << name;
    }
    // The sum is 68. A key that gains or loses its name changes the count, so this line has to
    // change with the table of names.
    EXPECT_EQ(named, 26 + 10 + 10 + 10 + 12);
    // Names typed by hand are found whatever their case.
    EXPECT_EQ(keyCodeNamed("q"), (ui::VK_A + 'Q' - 'A'));
    EXPECT_EQ(keyCodeNamed("pageup"), ui::VK_PRIOR);
    // Near misses are refused, not repaired: a leading zero in F01, two letters in AB, a Keypad
    // without its digit, and the empty name.
    for (const char* refused : {"F10", "F11", "F13", "F01", "Tab", "Return", "Space", "Pause", "AB", "", "Keypad"})
        EXPECT_EQ(keyCodeNamed(refused), std::nullopt) << refused;
}

TEST(SettingsText, WrittenSettingsReadBackTheSame)
{
    // The defaults go through as well because they hold values that are not set, such as the size,
    // which are written as an empty value and must read back as not set.
    for (const Settings& settings : {Settings{}, changedSettings()}) {
        const auto parsed = parseSettings(formatSettings(settings));
        EXPECT_EQ(parsed.settings, settings);
        // The text after << is evaluated only when the check fails, that is when there is a
        // problem, so front() is not called on an empty list.
        EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front();
    }
}

TEST(SettingsText, TheDefaultsAreTheGamesOwnKeysAndSound)
{
    const Settings defaults;
    EXPECT_EQ(outputGain(defaults), 1.0F);
    EXPECT_EQ(defaults.windowMode, WindowMode::Frameless);
    const auto text = formatSettings(defaults);
    // Each entry ends with its line break, so "size =" matches only when nothing follows the
    // equals sign.
    for (const char* line : {"volume = 100\n", "muted = no\n", "background = no\n", "mode = frameless\n", "size =\n",
                             "[player2]\n", "brake = A\n", "brake_alt = Z\n", "down_alt =\n", "keys_by = letter\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(SettingsText, WhatCannotBeReadKeepsItsDefaultAndIsNamed)
{
    const struct {
        const char* text;
        // Checks the settings that came out, including that good lines beside a bad one still
        // count: volume = 101 stays at 100 while muted = yes on the next line is taken.
        std::function<bool(const Settings&)> holds;
        const char* problem; // empty: none
    } cases[] = {
        {"[sound]\nvolume = 40\r\nmuted=yes\n", [](const Settings& s) { return s.volume == 40 && s.muted; }, ""},
        {"# hand-edited\n\n  [ window ]  \n mode = fullscreen \n",
         [](const Settings& s) { return s.windowMode == WindowMode::FullScreen; }, ""},
        {"[sound]\nvolume = 101\nmuted = yes\n", [](const Settings& s) { return s.volume == 100 && s.muted; },
         "line 2: bad value \"101\" for volume"},
        {"[sound]\nvolume = 4o\n", [](const Settings& s) { return s.volume == 100; }, "bad value \"4o\""},
        {"[sound]\nloudness = 3\nvolume = 7\n", [](const Settings& s) { return s.volume == 7; },
         "line 2: unknown key \"loudness\" in [sound]"},
        {"volume = 7\n", [](const Settings& s) { return s.volume == 100; },
         "unknown key \"volume\" before any [section]"},
        {"[colours]\nsky = blue\n[sound]\nvolume = 7\n", [](const Settings& s) { return s.volume == 7; },
         "line 1: unknown section \"[colours]\""},
        {"[sound]\njust words\n", [](const Settings&) { return true; }, "line 2: not \"key = value\""},
        {"[window]\nsize = 0x500\nplace = 10,20\n",
         [](const Settings& s) {
             // The refused size stays unset, and the place on the line after it is read all the
             // same.
             return !s.framedSize && s.framedPlace == WindowPlace{10, 20};
         },
         "for size"},
        {"[player1]\nbrake = Tab\nup = w\n",
         [](const Settings& s) { return s.keys[0].brake == ui::VK_LEFT && s.keys[0].up == (ui::VK_A + 'W' - 'A'); },
         "bad value \"Tab\" for brake"},
        {"[player2]\nbrake_alt =\nkeys_by = place\n",
         [](const Settings& s) { return s.keys[1].brakeAlt == 0 && s.keys[1].by == KeysBy::Place; }, ""},
        {"[sound]\nvolume = \x01\xff\n", [](const Settings&) { return true; }, "bad value \"??\""},
    };
    for (const auto& c : cases) {
        const auto parsed = parseSettings(c.text);
        EXPECT_TRUE(c.holds(parsed.settings)) << c.text;
        // Only the first problem is looked at, and the expected text may be any part of it, so a
        // row can leave out the line number.
        if (*c.problem == '\0')
            EXPECT_TRUE(parsed.problems.empty()) << c.text;
        else
            EXPECT_TRUE(!parsed.problems.empty() && parsed.problems.front().find(c.problem) != std::string::npos)
                << c.text << (parsed.problems.empty() ? "" : parsed.problems.front());
    }
}

TEST(SettingsText, ManyProblemsGiveAShortList)
{
    std::string text = "[sound]\n";
    for (int i = 0; i < 10000; ++i)
        text += "x" + std::to_string(i) + " = 1\n";
    const auto parsed = parseSettings(text);
    ASSERT_EQ(parsed.problems.size(), MaxProblems);
    // The last entry stands for all that did not fit. With a limit of 10, nine problems would be
    // named and the tenth entry would read "9991 more", which is 10000 - 10 + 1.
    EXPECT_EQ(parsed.problems.back(), std::to_string(10000 - MaxProblems + 1) + " more");
}

// A file at the settings' name that is no good: what it does to the reading.
struct Hostile {
    const char* name;
    // Makes the bad file at the path given, where nothing exists yet. An ASSERT inside leaves only
    // this function, not the test that called it.
    std::function<void(const fs::path&)> plant;
    const char* message; // what the one message says
};

// The cases are shared by the reading and the saving test, so a new one has to hold in both. The
// binary junk is given its length of 7 because it starts with a zero byte, where a plain C string
// would end.
std::vector<Hostile> hostileFiles()
{
    std::vector<Hostile> cases{
        {"unknown keys", [](const fs::path& p) { writeBytes(p, "[sound]\nvolume = 20\nreverb = lots\n"); },
         "unknown key \"reverb\""},
        {"bad values", [](const fs::path& p) { writeBytes(p, "[sound]\nvolume = -1\nmuted = maybe\n"); },
         "bad value \"-1\""},
        {"binary junk", [](const fs::path& p) { writeBytes(p, std::string("\0\x7f\n\xfe[\n=", 7)); }, "line 1"},
        {"1 GB",
         [](const fs::path& p) {
             writeBytes(p, "[sound]\nvolume = 20\n");
             // Growing a file with truncate leaves a hole that reads as zeros, so the test gets
             // its 1 GB, 1 << 30 bytes, without writing them.
             ASSERT_EQ(::truncate(p.c_str(), 1L << 30), 0);
         },
         "longer than 64 KiB"},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "it is not a file"},
        {"a directory", [](const fs::path& p) { fs::create_directory(p); }, "it is not a file"},
    };
    // Root may read a file whatever its permission bits say, so for root this file would not be
    // unreadable and the case is left out.
    if (::geteuid() != 0)
        cases.push_back({"unreadable",
                         [](const fs::path& p) {
                             // The bytes go in first: once the permissions are gone the file could
                             // not be opened for writing.
                             writeBytes(p, "[sound]\nvolume = 20\n");
                             fs::permissions(p, fs::perms::none);
                         },
                         "denied"});
    return cases;
}

TEST(SettingsFile, AMissingFileHoldsTheDefaultsWithoutAMessage)
{
    const test_support::TempDir temp;
    // The folder is missing too, not just the file, as on a first start.
    const auto read = readSettings(temp.path() / "nowhere" / "dunvik.conf");
    EXPECT_EQ(read.settings, Settings{});
    EXPECT_EQ(read.message, std::nullopt);
}

TEST(SettingsFile, AHostileFileGivesOneMessageAndIsLeftAsItIs)
{
    for (const auto& hostile : hostileFiles()) {
        // A fresh folder for each case, so nothing planted or saved for one is found by the next.
        const test_support::TempDir temp;
        const auto path = temp.path() / "dunvik.conf";
        hostile.plant(path);
        struct stat before {};
        // lstat looks at the entry without opening it, which matters for the FIFO: opening one to
        // read can wait for a writer that never comes.
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);
        const auto read = readSettings(path);
        ASSERT_TRUE(read.message) << hostile.name;
        EXPECT_NE(read.message->find(path.string()), std::string::npos) << *read.message;
        EXPECT_NE(read.message->find(hostile.message), std::string::npos) << hostile.name << ": " << *read.message;
        // Holds for every case, also for the one with muted = maybe: a value that cannot be read
        // leaves the default.
        EXPECT_EQ(read.settings.muted, false) << hostile.name;
        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_size, before.st_size) << hostile.name;
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << hostile.name;
        // An iterator on a folder equals the end iterator only when the folder is empty, so this
        // says that the planted entry is still there.
        EXPECT_EQ(fs::directory_iterator(temp.path()) == fs::directory_iterator(), false);
        // Setting a damaged file aside is left to a save; a read changes nothing on the disk.
        EXPECT_FALSE(fs::exists(damagedCopyOf(path))) << hostile.name;
    }
}

TEST(SettingsFile, TheValuesReadStandBesideTheDamage)
{
    const test_support::TempDir temp;
    const auto path = temp.path() / "dunvik.conf";
    // The unknown key is reported, but it does not cost the user the volume on the line before it.
    writeBytes(path, "[sound]\nvolume = 20\nreverb = lots\n");
    EXPECT_EQ(readSettings(path).settings.volume, 20);
}

TEST(SettingsFile, ASaveKeepsADamagedFileBesideAndTheHighScoresAlone)
{
    for (const auto& hostile : hostileFiles()) {
        const test_support::TempDir temp;
        const auto path = temp.path() / "dunvik.conf";
        const auto scores = temp.path() / "dunvik.qwe";
        writeBytes(scores, "0\r\n1\r\nkept\r\n");
        hostile.plant(path);
        // Only a regular file below the size limit is read for the comparison. Reading the FIFO
        // could block, and the 1 GB file would be loaded whole.
        const bool small = fs::is_regular_file(path) && fs::file_size(path) < MaxSettingsBytes;
        const auto damaged = small ? bytesOf(path) : std::string();
        // The damage is no reason for the save to fail: it returns no message, and the read that
        // follows finds a good file.
        EXPECT_EQ(writeSettings(path, changedSettings()), std::nullopt) << hostile.name;
        const auto read = readSettings(path);
        EXPECT_EQ(read.settings, changedSettings()) << hostile.name;
        EXPECT_EQ(read.message, std::nullopt) << hostile.name;
        // The status is taken without following links, and it is enough that an entry exists: for
        // the directory and the FIFO there are no bytes to compare.
        EXPECT_TRUE(fs::exists(fs::symlink_status(damagedCopyOf(path)))) << hostile.name;
        // The bytes of the unreadable file could not be read beforehand, so there is nothing to
        // compare its copy with. The name is a C string; making a std::string of the other side
        // compares the letters and not the pointers.
        if (small && hostile.name != std::string("unreadable")) {
            EXPECT_EQ(bytesOf(damagedCopyOf(path)), damaged) << hostile.name;
        }
        EXPECT_EQ(bytesOf(scores), "0\r\n1\r\nkept\r\n");
    }
}

TEST(SettingsFile, ASaveOverAGoodFileKeepsNoCopyAndMakesItsFolder)
{
    const test_support::TempDir temp;
    const auto path = temp.path() / "config" / "dunvik" / "dunvik.conf";
    // The first save has to make both config and dunvik. The second one writes over a good file,
    // which is not damage and so is not kept.
    EXPECT_EQ(writeSettings(path, Settings{}), std::nullopt);
    EXPECT_EQ(writeSettings(path, changedSettings()), std::nullopt);
    EXPECT_EQ(readSettings(path).settings, changedSettings());
    EXPECT_FALSE(fs::exists(damagedCopyOf(path)));
    // Exactly one entry: neither a copy nor a temporary file may stay behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
    struct stat status {};
    ASSERT_EQ(::stat(path.parent_path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(SettingsFile, AFailedSaveSaysWhereAndLeavesTheOldFile)
{
    const test_support::TempDir temp;
    writeBytes(temp.path() / "file", "not a folder");
    // The folder in the path is a regular file, so the save cannot make or open anything there.
    // The message gives the full path of the settings file, and the file in the way keeps its
    // bytes.
    const auto failure = writeSettings(temp.path() / "file" / "dunvik.conf", Settings{});
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("could not be saved in " + (temp.path() / "file" / "dunvik.conf").string()),
              std::string::npos)
        << *failure;
    EXPECT_EQ(bytesOf(temp.path() / "file"), "not a folder");
}

// Two copies of the game save their own settings over and over while a third reads: every read
// finds one copy's whole file, never a part of one.
TEST(SettingsFile, TwoCopiesSavingAtOnceLeaveOneWholeFile)
{
    const test_support::TempDir temp;
    const auto path = temp.path() / "dunvik.conf";
    Settings firstSettings;
    firstSettings.volume = 11;
    const Settings first = firstSettings;
    // The two settings differ in many fields, so a file mixed from both would equal neither and
    // the reads below would show it.
    const Settings second = changedSettings();
    constexpr int Saves = 300;
    std::vector<pid_t> copies;
    for (const Settings* settings : {&first, &second}) {
        const pid_t pid = ::fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            // The child leaves through _exit, so it neither goes on with the tests nor runs the
            // destructor of temp, which belongs to the parent still using the folder.
            for (int i = 0; i < Saves; ++i)
                if (writeSettings(path, *settings))
                    ::_exit(1);
            ::_exit(0);
        }
        copies.push_back(pid);
    }
    int reads = 0;
    for (bool running = true; running; ++reads) {
        const auto read = readSettings(path);
        EXPECT_EQ(read.message, std::nullopt);
        // The defaults are allowed because the first reads may come before either copy has saved;
        // a missing file gives them without a message.
        EXPECT_TRUE(read.settings == Settings{} || read.settings == first || read.settings == second);
        running = false;
        // With WNOHANG waitpid returns at once, and 0 means that the copy is still running, so the
        // reads go on for as long as either copy does.
        for (const pid_t pid : copies)
            running = running || ::waitpid(pid, nullptr, WNOHANG) == 0;
    }
    for (const pid_t pid : copies) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Neither copy may ever have taken the other's file for a damaged one and set it aside.
    EXPECT_FALSE(fs::exists(damagedCopyOf(path)));
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1);
    EXPECT_GT(reads, 0);
}

} // namespace
} // namespace shell
