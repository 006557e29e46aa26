#pragma once

#include "support/TempFolder.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Polls until the condition holds; false if it still doesn't after a generous while.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Another program, whose output is collected. It doesn't outlive this object.
class Process {
public:
    using Words = std::vector<std::string>;

    /// A program without a slash is looked up in PATH. `environment` has changes to ours: "NAME=value"
    /// sets a variable and "NAME" removes it. It runs in a folder of its own.
    explicit Process(const Words& command, const Words& environment = {}, const std::string& input = "");
    ~Process();

    /// The full path of a program in the build folder.
    static std::string built(const std::string& name);

    std::string output() const { return m_folder.read("output"); }
    std::string errors() const { return m_folder.read("errors"); }
    /// Waits for the text to appear in the output, after the text that was last waited for.
    [[nodiscard]] bool prints(const std::string& text);

    int id() const { return m_id; }
    void signal(int number) const;
    /// Waits for the end. The exit status, minus the signal that killed it, or nothing if it runs on.
    std::optional<int> wait();

private:
    TempFolder m_folder;
    int m_id = 0;
    std::optional<int> m_status;
    std::size_t m_outputSeen = 0;
};
