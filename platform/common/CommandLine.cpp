/*
 * Sorts a program's arguments into a map of options, and turns what a program throws into a
 * message and an exit status. Arguments are checked as they are read, so the first bad one ends
 * the parsing with a `UsageError`. That error has to be thrown inside the body given to
 * `runProgram` for the usage text to be printed.
 */
#include "common/CommandLine.h"

#include <algorithm>
#include <csignal>
#include <iostream>

namespace platform {

CommandLine::CommandLine(std::span<const char* const> arguments, Names flags, Names withValue) {
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (std::ranges::count(flags, argument) > 0) {
            m_options[name].clear();
        } else if (std::ranges::count(withValue, name) > 0) {
            // A repeated option keeps its last value. Only the first `=` splits, so `--name=a=b`
            // gives `a=b`.
            std::string& value = m_options[name];
            if (equals != std::string::npos)
                value = argument.substr(equals + 1);
            else
                value = next != arguments.end() ? *next++ : "";
            if (value.empty())
                throw UsageError("The option " + name + " needs a value.");
        } else {
            throw UsageError("Unknown option: " + argument);
        }
    }
}

std::optional<std::string> CommandLine::value(const std::string& name) const {
    // A flag that was given yields an empty string, not nothing.
    return has(name) ? std::optional(m_options.at(name)) : std::nullopt;
}

int runProgram(std::string_view name, std::string_view usage, const std::function<int()>& body) {
    // A closed pipe or a limit on file sizes is a failed write, and no reason to die with a save pending.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // `UsageError` is itself a std::exception, so its handler has to come first.
    try {
        return body();
    } catch (const UsageError& error) {
        std::cerr << name << ": " << error.what() << "\n\n" << usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return 1;
    }
}

} // namespace platform
