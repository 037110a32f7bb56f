/*
 * Reads a script in two passes over the same bytes: the first checks each command as it is parsed,
 * the second builds the list that is returned. A source that can seek is rewound in between, while
 * any other is read through a buffer that copies it to a file, which the second pass reads. Names
 * are looked up in a form built here on a virtual clock and a recording sound output, and no
 * command is run on it.
 */
#include "shell/checked_script.h"

#include "shell/form1.h"
#include "shell/private_folder.h"
#include "sound/recording_output.h"
#include "ui/button.h"
#include "ui/clock.h"
#include "ui/edit.h"

#include <array>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <streambuf>

namespace shell {

namespace {

// The window's controls, headless, for the names a script gives.
class ControlNames {
public:
    ControlNames() : form_(clock_, sound::recordingOutput(recorder_), std::nullopt) {}
    void check(const ui::Command& command) const { checkControlNames(form_, command); }

private:
    // Members are built in the order declared, and form_ is given the other two, so it has to stay
    // last.
    ui::VirtualClock clock_;
    sound::OutputRecorder recorder_;
    TForm1 form_;
};

// Reads from `from` and writes what it read to `to` on the way.
class CopyingBuffer final : public std::streambuf {
public:
    CopyingBuffer(std::streambuf& from, std::streambuf& to) : from_(from), to_(to) {}
    bool copied() const { return copied_; }

protected:
    // Called when the buffered block is used up. A short write does not stop the reading: it is
    // remembered in copied_, nothing more is written, and the caller asks once the check has
    // ended.
    int_type underflow() override
    {
        const std::streamsize got = from_.sgetn(block_.data(), static_cast<std::streamsize>(block_.size()));
        if (got <= 0)
            return traits_type::eof();
        copied_ = copied_ && to_.sputn(block_.data(), got) == got;
        setg(block_.data(), block_.data(), block_.data() + got);
        // The conversion keeps a byte of 0xFF from being taken for the end of the input.
        return traits_type::to_int_type(block_[0]);
    }

private:
    std::streambuf& from_;
    std::streambuf& to_;
    std::array<char, 64 * 1024> block_{};
    bool copied_ = true;
};

bool readsTwice(std::istream& in)
{
    // A seek by zero moves nothing, but fails on a source without positions.
    return in.rdbuf() && in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in) != std::streampos(-1);
}

std::vector<ui::Command> checkedThenRead(std::istream& in, const ControlNames& names)
{
    const auto start = in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
    ui::readScript(in, [&names](const ui::Command& command) { names.check(command); });
    // The first pass ends with the stream's end-of-file state set, and the second would read
    // nothing until it is cleared.
    in.clear();
    if (in.rdbuf()->pubseekpos(start, std::ios::in) != start)
        throw std::runtime_error("the script could not be read again");
    return ui::parseScript(in);
}

} // namespace

void checkControlNames(const ui::Form& form, const ui::Command& command)
{
    const ui::Control* control = form.find(command.name);
    switch (command.kind) {
    case ui::CommandKind::Click:
        // The cast of a null pointer is null, so an unknown name and a control of another type are
        // refused alike.
        if (!dynamic_cast<const ui::Button*>(control) && !form.findMenuItem(command.name))
            throw ui::ScriptError(command.line, "no button or menu item is called '" + command.name + "'");
        break;
    case ui::CommandKind::Text:
        if (!dynamic_cast<const ui::Edit*>(control))
            throw ui::ScriptError(command.line, "no edit box is called '" + command.name + "'");
        break;
    case ui::CommandKind::Focus:
        if (!control)
            throw ui::ScriptError(command.line, "no control is called '" + command.name + "'");
        break;
    default:
        break; // no control to find
    }
}

std::vector<ui::Command> readCheckedScript(std::istream& in)
{
    if (!in.rdbuf())
        throw std::runtime_error("the script could not be read");
    const ControlNames names;
    if (readsTwice(in))
        return checkedThenRead(in, names);
    const PrivateFolder folder;
    const auto copyPath = folder.path() / "script";
    std::fstream copy(copyPath, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
    if (!copy)
        throw std::runtime_error("the script could not be copied to " + folder.path().string());
    CopyingBuffer copying(*in.rdbuf(), *copy.rdbuf());
    std::istream copied(&copying);
    ui::readScript(copied, [&names](const ui::Command& command) { names.check(command); });
    // Bytes may still wait in the file's buffer, so a full disk may show only at the flush.
    if (!copying.copied() || !copy.flush())
        throw std::runtime_error("the script could not be copied to " + folder.path().string());
    copy.seekg(0);
    return ui::parseScript(copy);
}

} // namespace shell
