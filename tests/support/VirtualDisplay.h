#pragma once

#include "support/Process.h"

/// An X server of the test's own, with a mouse and a keyboard to work. It has no window manager.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (!m_server.prints("\n"))
            throw std::runtime_error("Xvfb didn't start: " + m_server.errors());
    }

    /// What a `Process` needs to open its window here.
    Process::Words environment() const {
        return {"DISPLAY=:" + std::to_string(std::stoi(m_server.output())), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    }

    /// Runs xdotool with these arguments, and returns what it prints.
    std::string xdotool(const std::string& arguments) const {
        Process::Words command{"xdotool"};
        std::istringstream words(arguments);
        for (std::string word; words >> word;)
            command.push_back(word);
        Process tool(command, environment());
        if (tool.wait() != 0)
            throw std::runtime_error("xdotool " + arguments + " failed: " + tool.errors());
        return tool.output();
    }

    /// Waits for the game's window, and returns its id for xdotool.
    std::string gameWindow() const {
        return std::to_string(std::stol(xdotool("search --sync --onlyvisible --name ^pebblekin$")));
    }

private:
    Process m_server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-noreset"}};
};
