// The session bus is left to the D-Bus library wherever one can be found, and refused where none can.
#include "window/sessionbus.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Returns the first line of the first machine-id file that reads a non-empty one, or an empty
// string when neither does; the launched-bus cases put this id at the start of their file names.
std::string machineId()
{
    for (const char *path : { "/etc/machine-id", "/var/lib/dbus/machine-id" }) {
        std::ifstream in(path);
        std::string id;
        if (std::getline(in, id) && !id.empty())
            return id;
    }
    return {};
}

TEST(SessionBus, IsRefusedOnlyWhereNoneCanBeFound)
{
    // Each case prepares a fresh home folder, then names what DBUS_SESSION_BUS_ADDRESS must hold
    // after refuseSessionBusLaunch runs; a null address means the variable must still be unset.
    const struct
    {
        const char *where;
        std::function<void(const testsupport::TempDir &home)> make;
        const char *address; // what the library is then told, nothing if it is left alone
    } cases[] = {
        { "no bus anywhere", [](const auto &) {}, "disabled:" },
        { "an address in the environment", [](const auto &) { ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere", 1); }, "unix:path=/nowhere" },
        { "the user's bus in the runtime folder",
          [](const auto &home) {
              // The path is copied with one byte to spare, so the zeroed structure keeps sun_path
              // terminated even if the path were too long.
              sockaddr_un address {};
              address.sun_family = AF_UNIX;
              (home.path() + "/run/bus").copy(address.sun_path, sizeof address.sun_path - 1);
              const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
              // Binding creates the socket file; closing the descriptor leaves the file in place,
              // which is all this case needs.
              ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
              ::close(s);
          },
          nullptr },
        { "a bus launched for the display, still running",
          [](const auto &home) { std::ofstream(home.write(".dbus/session-bus/" + machineId() + "-57", {})) << "DBUS_SESSION_BUS_PID=" << ::getpid() << "\n"; },
          nullptr },
        { "a bus launched for the display, ended",
          [](const auto &home) { std::ofstream(home.write(".dbus/session-bus/" + machineId() + "-57", {})) << "DBUS_SESSION_BUS_PID=999999999\n"; },
          "disabled:" },
        { "a bus launched for another display",
          [](const auto &home) { std::ofstream(home.write(".dbus/session-bus/" + machineId() + "-58", {})) << "DBUS_SESSION_BUS_PID=" << ::getpid() << "\n"; },
          "disabled:" },
    };
    // The cases call machineId only when they run, so skipping here keeps them from making file
    // names without an id.
    if (machineId().empty())
        GTEST_SKIP() << "this machine has no machine id";
    // The test's own environment comes back afterwards.
    std::vector<std::pair<const char *, std::optional<std::string>>> saved;
    // Each variable the loop overwrites is saved, a missing one as nullopt, so it is unset again
    // rather than set empty.
    for (const char *name : { "DBUS_SESSION_BUS_ADDRESS", "HOME", "XDG_RUNTIME_DIR", "DISPLAY" }) {
        const char *value = std::getenv(name);
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    for (const auto &c : cases) {
        // A new home for each case, so no socket or bus file from one case reaches the next.
        testsupport::TempDir home;
        // The "-57" file names match the display ":57.0" set below and "-58" does not, which
        // separates the two launched-bus cases.
        home.makeDirectory("run");
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        ::setenv("HOME", home.path().c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home.path() + "/run").c_str(), 1);
        ::setenv("DISPLAY", ":57.0", 1);
        // The order matters: the environment is reset, the case adds its bus, and only then is the
        // call under test made.
        c.make(home);
        refuseSessionBusLaunch();
        const char *told = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        // Both sides turn an unset value into "(left alone)", so an unset variable matches a null
        // expectation.
        EXPECT_EQ(told ? std::string(told) : "(left alone)", c.address ? c.address : "(left alone)") << c.where;
    }
    for (const auto &[name, value] : saved)
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
}

} // namespace
