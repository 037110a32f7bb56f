#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// Builds one compact JSON value on one line. Commas are placed by the writer, so callers only
// say what comes next; keys keep the order in which they are written.
class JsonLine {
public:
    JsonLine& beginObject();
    JsonLine& endObject();
    JsonLine& beginArray();
    JsonLine& endArray();
    JsonLine& key(std::string_view name);

    JsonLine& value(std::int64_t number);
    JsonLine& value(int number) { return value(static_cast<std::int64_t>(number)); }
    JsonLine& value(std::uint32_t number) { return value(static_cast<std::int64_t>(number)); }
    // The shortest text that reads back to the same double.
    JsonLine& value(double number);
    JsonLine& value(bool flag);
    JsonLine& value(std::string_view text);
    JsonLine& value(const char* text) { return value(std::string_view(text)); }
    JsonLine& null();

    const std::string& text() const { return text_; }

private:
    void separate();
    void open(char bracket);
    void close(char bracket);

    std::string text_;
    std::vector<bool> hasItems_; // one entry per open object or array
    bool afterKey_ = false;
};

} // namespace shell
