#pragma once

#include "shell/form1.h"

#include <string_view>

// The window's handlers under the names the layout's rows give them: the compiler checks every
// member here, and layout.cpp checks every name in its rows against these tables.
namespace shell {

struct EventHandler {
    std::string_view name;
    void (TForm1::*handler)();
};

struct KeyHandler {
    std::string_view name;
    void (TForm1::*handler)(int Key);
};

// clang-format off
inline constexpr EventHandler Form1Events[] = {
    {"New1Click", &TForm1::New1Click},
    {"TimerStartTimer", &TForm1::TimerStartTimer},
    {"TimerClockTimer", &TForm1::TimerClockTimer},
    {"TimerCarsTimer", &TForm1::TimerCarsTimer},
    {"TimerBanaTimer", &TForm1::TimerBanaTimer},
    {"HighTextExit", &TForm1::HighTextExit},
    {"OK2Click", &TForm1::OK2Click},
    {"HighScore1Click", &TForm1::HighScore1Click},
    {"ClearClick", &TForm1::ClearClick},
    {"FormCreate", &TForm1::FormCreate},
    {"FormActivate", &TForm1::FormActivate},
    {"FormResize", &TForm1::FormResize},
    {"Demo1Click", &TForm1::Demo1Click},
    {"TimerDemoTimer", &TForm1::TimerDemoTimer},
    {"Help1Click", &TForm1::Help1Click},
    {"OKClick", &TForm1::OKClick},
    {"About1Click", &TForm1::About1Click},
    {"Quit1Click", &TForm1::Quit1Click},
};

inline constexpr KeyHandler Form1Keys[] = {
    {"FormKeyDown", &TForm1::FormKeyDown},
    {"HighTextKeyDown", &TForm1::HighTextKeyDown},
};
// clang-format on

} // namespace shell
