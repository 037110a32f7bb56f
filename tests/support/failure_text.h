#pragma once

#include "ui/failure.h"

#include <functional>
#include <string>

namespace test_support {

// The text of the failure `action` raises, or "no failure" when it runs through.
inline std::string failureText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ui::Failure& failure) {
        return failure.what();
    }
    return "no failure";
}

} // namespace test_support
