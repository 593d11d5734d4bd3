// The end-to-end harness: starting the program, waiting, and the helpers that drive it.
#include "e2e/harness.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace e2e {

// Collects the command's standard output in 256-byte pieces until end of file. Standard error is
// captured only if the command redirects it, and the exit status is dropped, so callers echo "$?"
// themselves. If popen fails, the result is empty.
std::string run(const std::string &command)
{
    std::string output;
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        ::pclose(pipe);
    }
    return output;
}

void xdotool(const std::string &arguments)
{
    // A failed ASSERT here ends only this function, not the calling test.
    ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
}

int Display::keycodeOf(xcb_keysym_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(connection.get());
    // For keycodes 8 to 255 this gives 255 - 8 + 1 = 248, which fits the uint8_t count.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(connection.get(), xcb_get_keyboard_mapping(connection.get(), setup->min_keycode, uint8_t(count)), nullptr),
        &std::free);
    for (int code = 0; map && map->keysyms_per_keycode > 0 && code < count; ++code) {
        // Only the first keysym of each keycode's row is compared.
        if (xcb_get_keyboard_mapping_keysyms(map.get())[code * map->keysyms_per_keycode] == keysym)
            return setup->min_keycode + code;
    }
    // Returns 0 when no key matches or the mapping reply failed.
    return 0;
}

Program::Program(const std::string &directory, const std::vector<std::string> &prefix, const Environment &environment,
                 const std::vector<std::string> &arguments)
{
    // The prefix comes first so that a wrapper such as setpriv runs the program with the arguments
    // after it.
    std::vector<std::string> command = prefix;
    command.push_back(TARNVEL_PROGRAM);
    command.insert(command.end(), arguments.begin(), arguments.end());
    start(directory, command, environment);
}

Program::Program(const Launcher &launcher, const std::string &directory, const Environment &environment)
{
    start(directory, launcher.command, environment);
}

// The command is taken by value because execvp needs non-const char pointers into the words.
void Program::start(const std::string &directory, std::vector<std::string> command, const Environment &environment)
{
    pid = ::fork();
    if (pid == 0) {
        // The program draws on the X server under test, whatever platform the caller set.
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        for (const auto &[name, value] : environment)
            ::setenv(name.c_str(), value.c_str(), 1);
        std::vector<char *> arguments;
        for (std::string &word : command)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        // If chdir or execvp fails, the child exits with 127; _Exit skips the test framework's
        // exit handlers in the forked copy.
        if (::chdir(directory.c_str()) == 0)
            ::execvp(arguments[0], arguments.data());
        std::_Exit(127);
    }
}

Program::~Program()
{
    // Only a child whose status was never collected is killed, then reaped so no zombie stays.
    if (pid > 0 && !status) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

std::optional<int> Program::waitForExit(Clock::duration limit)
{
    const auto end = Clock::now() + limit;
    while (!status && Clock::now() < end) {
        int raw = 0;
        // Once reaped, the status is kept and waitpid is not called again. A death by signal
        // becomes 128 plus the signal, so SIGKILL gives 137.
        if (::waitpid(pid, &raw, WNOHANG) == pid)
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        else
            std::this_thread::sleep_for(20ms);
    }
    return status;
}

long Program::told(const std::string &field) const
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(file, line);) {
        // For a line like "VmStk:    132 kB", stol skips the blanks and stops at " kB".
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

bool waitUntil(const std::function<bool()> &condition, Clock::duration limit)
{
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

int visibleWindows()
{
    const std::string ids = run("xdotool search --onlyvisible --class tarnvel 2>/dev/null");
    // xdotool prints one window id a line, so counting newlines counts windows.
    return static_cast<int>(std::count(ids.begin(), ids.end(), '\n'));
}

std::string click(std::pair<int, int> client, int x, int y)
{
    return "mousemove " + std::to_string(client.first + x) + " " + std::to_string(client.second + y) + " click 1";
}

bool Session::start()
{
    return waitUntil([this] {
        window = display.findWindow(1s);
        // A missing window or failed geometry leaves first at -1, so the loop retries, each
        // findWindow taking up to 1s.
        client = window ? display.clientOrigin(*window) : std::pair { -1, -1 };
        return client.first >= 0;
    }, 30s);
}

} // namespace e2e
