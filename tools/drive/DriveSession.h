#pragma once

#include "headless/HeadlessHost.h"

#include <iosfwd>

/// The drive tool's protocol: a command a line, each answered with one line of JSON.
class DriveSession {
public:
    explicit DriveSession(platform::HeadlessHost& host) : m_host(host) {}

    /// Answers commands until the input ends, nobody reads the answers or the game quits.
    void run(std::istream& input, std::ostream& output);
    /// A malformed command does nothing and is answered with an error.
    std::string answer(const std::string& line);

private:
    class Words;

    std::string execute(Words& words);
    void perform(const std::string& command, Words& words);

    platform::HeadlessHost& m_host;
};
