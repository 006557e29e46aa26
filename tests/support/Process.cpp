/*
 * Starts a program in a temporary folder with its three standard streams bound to files there,
 * then follows it by polling, either for text in the output file or for its end. Each wait gives
 * up after 240 seconds. The exit status is collected once and kept, and after that no more signals
 * are sent.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int kCannotRun = 127;

void redirect(int stream, const char* file, int flags) {
    // dup2 doesn't copy the close-on-exec flag, so the stream survives execv and the extra
    // descriptor doesn't.
    dup2(open(file, flags | O_CLOEXEC, 0600), stream);
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 240s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

Process::Process(const Words& command, const Words& environment, const std::string& input) {
    m_folder.write("input", input);

    // env(1) makes the changes, because a forked copy of a threaded program may do very little.
    Words words{"env"};
    for (const std::string& change : environment) {
        const bool removes = change.find('=') == std::string::npos;
        // env takes its options before the assignments, so removals go in right behind "env" and
        // settings at the end.
        words.insert(removes ? words.begin() + 1 : words.end(), removes ? "--unset=" + change : change);
    }
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    // These point into the strings of `words`, which must stay unchanged until execv.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    m_id = fork();
    if (m_id < 0)
        throw std::runtime_error("Can't start " + command.front());
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (chdir(m_folder.path().c_str()) == 0) {
            redirect(STDIN_FILENO, "input", O_RDONLY);
            redirect(STDOUT_FILENO, "output", O_WRONLY | O_CREAT);
            redirect(STDERR_FILENO, "errors", O_WRONLY | O_CREAT);
            execv("/usr/bin/env", arguments.data());
        }
        _exit(kCannotRun);
    }
}

Process::~Process() {
    signal(SIGTERM);
    if (!wait()) {
        signal(SIGKILL);
        wait();
    }
}

std::string Process::built(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool Process::prints(const std::string& text) {
    if (!eventually([&] { return output().find(text, m_outputSeen) != std::string::npos; }))
        return false;
    m_outputSeen = output().find(text, m_outputSeen) + text.size();
    return true;
}

void Process::signal(int number) const {
    // Once the process has been reaped, its number may belong to another.
    if (!m_status)
        kill(m_id, number);
}

std::optional<int> Process::wait() {
    int status = 0;
    // Exit status 3 gives 3; death by SIGKILL gives -9.
    if (!m_status && eventually([&] { return waitpid(m_id, &status, WNOHANG) == m_id; }))
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return m_status;
}
