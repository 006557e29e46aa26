#pragma once

#include "engine/Host.h"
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
        // On a busy machine, the software renderer's threads would mostly wait for one another.
        return {"DISPLAY=:" + std::to_string(std::stoi(m_server.output())), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                "LP_NUM_THREADS=0"};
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

    /// What the screen shows now in its top left corner.
    engine::Bitmap topLeftPixels(engine::PixelSize size) const {
        // The server draws straight into a file, which ends with the rows of blue, green, red and a spare byte.
        std::ifstream file(m_folder / "Xvfb_screen0", std::ios::binary);
        engine::Bitmap bitmap{size, std::vector<std::uint8_t>(4 * size.width * size.height)};
        for (int row = 0; row < size.height; ++row) {
            file.seekg(-4 * kScreen.width * (kScreen.height - row), std::ios::end)
                .read(reinterpret_cast<char*>(&bitmap.pixels[4 * size.width * row]), 4 * size.width);
        }
        for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) {
            std::swap(bitmap.pixels[at], bitmap.pixels[at + 2]);
            bitmap.pixels[at + 3] = 255;
        }
        return bitmap;
    }

private:
    static constexpr engine::PixelSize kScreen{1600, 1000};

    TempFolder m_folder;
    Process m_server{{"Xvfb", "-displayfd", "1", "-screen", "0",
                      std::to_string(kScreen.width) + 'x' + std::to_string(kScreen.height) + "x24", "-fbdir",
                      m_folder.path(), "-nolisten", "tcp", "-noreset"}};
};
