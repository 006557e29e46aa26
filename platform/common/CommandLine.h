#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace platform {

/// The program was started with arguments that it doesn't understand.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A program's options, given as `--flag`, `--name VALUE` or `--name=VALUE`.
class CommandLine {
public:
    using Names = std::initializer_list<std::string_view>;

    /// Throws `UsageError` for any other argument, and for a value that is missing or empty.
    CommandLine(std::span<const char* const> arguments, Names flags, Names withValue);

    bool has(const std::string& name) const { return m_options.contains(name); }
    std::optional<std::string> value(const std::string& name) const;

private:
    std::map<std::string, std::string> m_options;
};

/// Nothing unless the whole text is a number that `T` can hold.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Runs the body of `main`. What it throws is printed, and gives the status 2 for a `UsageError` or else 1.
int runProgram(std::string_view name, std::string_view usage, const std::function<int()>& body);

} // namespace platform
