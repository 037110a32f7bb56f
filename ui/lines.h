#pragma once

#include "ui/look_field.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// The lines of a list box. They read like a vector and are only ever replaced with `assign`,
// which tells the list box and counts each replacement, so the screen copies lines again only
// after a change.
class Lines {
public:
    using const_iterator = std::vector<std::string>::const_iterator;

    explicit Lines(Control& owner) : owner_(owner) {}
    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;

    template <class... Args> void assign(Args&&... args)
    {
        lines_.assign(std::forward<Args>(args)...);
        ++revision_;
        markLookChanged(owner_);
    }

    std::size_t size() const { return lines_.size(); }
    const std::string& operator[](std::size_t row) const { return lines_[row]; }
    const_iterator begin() const { return lines_.begin(); }
    const_iterator end() const { return lines_.end(); }
    bool operator==(const std::vector<std::string>& other) const { return lines_ == other; }

    // Goes up with every `assign`; it starts above zero, so zero can stand for "never copied".
    std::uint64_t revision() const { return revision_; }

private:
    Control& owner_;
    std::vector<std::string> lines_;
    std::uint64_t revision_ = 1;
};

} // namespace ui
