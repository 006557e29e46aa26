/*
 * Turns each line of input into one action on a headless game and one line of JSON. A line goes
 * from run to answer, which wraps it in a Words and turns a std::runtime_error into an error
 * object, then to execute, which returns a description or lets perform act and reports ok. The
 * same Words is passed down by reference, so each step reads on from where the last one stopped.
 * Arguments are read in full before the host is called, and a new command must keep that order, or
 * a malformed line could change the game.
 */
#include "drive/DriveSession.h"

#include "common/CommandLine.h"
#include "core/GDataClass.h"
#include "drive/Json.h"
#include "engine/Engine.h"
#include "headless/ShownNodes.h"

#include <limits>
#include <sstream>

using namespace engine;
using namespace platform;

namespace {

constexpr float kFarthestPoint = 1e6f;
constexpr std::int64_t kLongestShift = 1'000'000'000'000;
constexpr int kLargestInt = std::numeric_limits<int>::max();

const std::map<std::string, TouchPhase> kTouchCommands{
    {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};

std::string describe(const Node& node) {
    const Vec2 at = node.screenPosition();
    const Rect box = node.screenBox();
    const Color color = node.color();
    // What isn't a Label is cast to Sprite unchecked, so a node must be one or the other to be
    // described here.
    const auto* label = dynamic_cast<const Label*>(&node);
    return json::object({label ? json::Field{"text", json::string(label->text())}
                               : json::Field{"picture", json::string(pictureOf(static_cast<const Sprite&>(node)))},
                         {"at", json::numbers({at.x, at.y})},
                         {"box", json::numbers({box.x, box.y, box.right(), box.top()})},
                         {"opacity", std::to_string(node.opacity())},
                         {"color", format("[%d,%d,%d]", color.r, color.g, color.b)}});
}

std::string describe(const HostEvent& event) {
    const std::string subject = json::string(event.subject);
    switch (event.kind) {
    case HostEvent::Kind::Effect:
        return json::object({{"effect", subject}});
    case HostEvent::Kind::Music:
        return json::object({{"music", subject}});
    case HostEvent::Kind::Vibrate:
        return json::object({{"vibrate", json::number(event.seconds)}});
    case HostEvent::Kind::Activity:
        return json::object({{"activity", subject}, {"argument", json::string(event.argument)}});
    case HostEvent::Kind::Missing:
        break;
    }
    // Missing breaks out of the switch to here, so the function also returns a value for a kind
    // that no case names.
    return json::object({{"missing", subject}});
}

std::string describeScreen() {
    std::vector<std::string> nodes;
    for (const Node* node : shownNodes())
        nodes.push_back(describe(*node));
    return json::object({{"scene", std::to_string(static_cast<int>(g_GData->m_nSceneType))},
                         {"fading", director().isFading() ? "true" : "false"},
                         {"nodes", json::array(nodes)}});
}

std::string takeEvents(HeadlessHost& host) {
    std::vector<std::string> events;
    for (const HostEvent& event : host.events())
        events.push_back(describe(event));
    // The list is emptied once it has been described, so each event is reported in one answer
    // only.
    host.clearEvents();
    return json::object({{"events", json::array(events)}});
}

} // namespace

/// The words of a command line, taken from the left. Throws std::runtime_error for what doesn't fit.
class DriveSession::Words {
public:
    explicit Words(const std::string& line) : m_stream(line) {}

    std::string word(const std::string& name) {
        std::string text;
        if (!(m_stream >> text))
            throw std::runtime_error(name + " is missing");
        return text;
    }

    // T is deduced from the two bounds, which must share a type and are both allowed values. So
    // the bounds decide how the word is parsed: as an int for N, as a float for X.
    template <class T>
    T number(const std::string& name, T low, T high) {
        const auto value = parseNumber<T>(word(name));
        // NaN fails both comparisons, so negating the range test refuses it, where testing for
        // value < low or value > high would let it through.
        if (!value || !(*value >= low && *value <= high))
            throw std::runtime_error(format("%s must be a %snumber from %.0f to %.0f", name.c_str(),
                                            std::is_integral_v<T> ? "whole " : "", static_cast<double>(low),
                                            static_cast<double>(high)));
        return *value;
    }

    // Without an ID the finger is 0, so "down 5 5" and "down 5 5 0" mean the same touch.
    int fingerId() { return atEnd() ? 0 : number("ID", 0, kLargestInt); }

    /// The rest of the line, which may have spaces inside.
    std::string rest(const std::string& name) {
        std::string text = word(name);
        std::string more;
        std::getline(m_stream, more);
        // Cuts blanks and a carriage return off the end. If only those follow the first word,
        // find_last_not_of returns npos, adding 1 wraps it to 0, and nothing is appended.
        return text + more.substr(0, more.find_last_not_of(" \t\r") + 1);
    }

    void finish() {
        if (!atEnd())
            throw std::runtime_error("too many arguments");
    }

private:
    // Skipping blanks sets the end-of-file flag when nothing else is left, so trailing spaces or a
    // carriage return don't count as an argument.
    bool atEnd() { return (m_stream >> std::ws).eof(); }

    std::istringstream m_stream;
};

void DriveSession::run(std::istream& input, std::ostream& output) {
    // The end of the game is tested before getline, so the command that ends it is still answered
    // and the loop doesn't wait for another line. std::endl flushes each answer, as a caller may
    // wait for it before sending the next command.
    for (std::string line; output && !m_host.runtime().hasEnded() && std::getline(input, line);)
        output << answer(line) << std::endl;
}

// A blank line gets an answer too, the error "the command is missing", so answers stay in step
// with lines. Exceptions of other types pass on to the caller.
std::string DriveSession::answer(const std::string& line) {
    try {
        Words words(line);
        return execute(words);
    } catch (const std::runtime_error& error) {
        return json::object({{"error", json::string(error.what())}});
    }
}

std::string DriveSession::execute(Words& words) {
    const std::string command = words.word("the command");
    if (command == "nodes" || command == "events") {
        // Comes before takeEvents, which empties the list: "events x" is refused without losing an
        // event.
        words.finish();
        return command == "nodes" ? describeScreen() : takeEvents(m_host);
    }
    perform(command, words);
    return json::object({{"ok", "true"}});
}

void DriveSession::perform(const std::string& command, Words& words) {
    if (command == "step") {
        const int frames = words.number("N", 0, kLargestInt);
        words.finish();
        m_host.step(frames);
    } else if (kTouchCommands.contains(command)) {
        const float x = words.number("X", -kFarthestPoint, kFarthestPoint);
        const float y = words.number("Y", -kFarthestPoint, kFarthestPoint);
        const int id = words.fingerId();
        words.finish();
        m_host.touch(kTouchCommands.at(command), {x, y}, id);
    } else if (command == "cancel") {
        const int id = words.fingerId();
        words.finish();
        m_host.cancelTouch(id);
    } else if (command == "back") {
        words.finish();
        m_host.runtime().releaseKey(Key::Back);
    } else if (command == "background") {
        words.finish();
        m_host.runtime().enterBackground();
    } else if (command == "foreground") {
        words.finish();
        m_host.runtime().enterForeground();
    } else if (command == "clock") {
        const std::int64_t seconds = words.number("SECONDS", -kLongestShift, kLongestShift);
        words.finish();
        m_host.shiftClock(seconds);
    } else if (command == "shot") {
        // The file name uses up the line, so there is nothing left for finish to check.
        if (const std::string file = words.rest("FILE"); !m_host.shot(file))
            throw std::runtime_error("can't write " + file);
    } else {
        throw std::runtime_error("unknown command: " + command);
    }
}
