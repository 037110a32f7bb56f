#pragma once

#include "ui/form.h"
#include "ui/replay_script.h"

#include <istream>
#include <vector>

namespace shell {

// A script or recording read for a replay: first checked line by line, the names of the controls
// it acts on included, holding one line at a time, and only then read whole. So a bad line of a
// huge file is refused by its number in little memory, and nothing runs before the whole file
// has passed. Input that cannot be read twice, such as a pipe, is copied to a private folder as
// it is checked, and read again from there. Throws ui::ScriptError for a line that cannot run.
std::vector<ui::Command> readCheckedScript(std::istream& in);

// Throws ui::ScriptError where `command` names no control of the window it can act on.
void checkControlNames(const ui::Form& form, const ui::Command& command);

} // namespace shell
