// The desktop's own clients open a screen in the real program, as a file manager does for a
// screen double-clicked: GIO's (GNOME Files, Thunar), xdg-open and KDE's (Dolphin). They find it
// through the installed menu entry and file type, or through those of a staged install of this
// build (TARNVEL_DESKTOP_PREFIX), which the session's search paths then hold.
#include "e2e/harness.h"
#include "support/tempdir.h"

#include <cerrno>
#include <iterator>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace e2e {
namespace {

// The session of a new user: folders of their own, so that no one's choices or caches take part.
Environment sessionIn(const std::string &home)
{
    Environment environment = { { "HOME", home }, { "XDG_CONFIG_HOME", home + "/.config" },
                                { "XDG_CACHE_HOME", home + "/.cache" }, { "XDG_DATA_HOME", home + "/.local/share" } };
    const std::string prefix = TARNVEL_DESKTOP_PREFIX;
    if (!prefix.empty()) {
        // After the system's folders: Perl's File::MimeInfo, which xdg-open asks on a desktop it does
        // not know, lets the last folder's name pattern win, unweighed, and Debian 13's own database
        // gives *.scr to Windows programs too. GIO and Qt weigh the patterns, in any order.
        environment.emplace_back("XDG_DATA_DIRS", "/usr/local/share:/usr/share:" + prefix + "/share");
        environment.emplace_back("PATH", prefix + "/bin:" + std::getenv("PATH"));
    }
    return environment;
}

// A client, the desktop it runs in (XDG_CURRENT_DESKTOP), and the name of the screen it opens.
struct Client
{
    const char *name;
    const char *command;
    const char *desktop;
    const char *file;
};

class OpenedByTheDesktop : public ::testing::TestWithParam<Client>
{
};

TEST_P(OpenedByTheDesktop, ShowsTheScreenExactly)
{
    const Client &c = GetParam();
    std::istringstream words(c.command);
    std::vector<std::string> command { std::istream_iterator<std::string>(words), {} };
    if (run("command -v " + command[0]).empty())
        GTEST_SKIP() << command[0] << " is not installed";
    Display display;
    ASSERT_TRUE(display.ok()) << "no X display: run under xvfb-run";
    testsupport::TempDir dir;
    const auto screen = testsupport::patternedScreen(51);
    command.push_back(dir.write(std::string("Bildschirme/") + c.file, screen));
    Environment environment = sessionIn(dir.path());
    environment.emplace_back("XDG_CURRENT_DESKTOP", c.desktop);
    if (std::string(c.desktop) == "KDE") // as Plasma's session sets it: KDE Frameworks 6 finds applications through its menu
        environment.emplace_back("XDG_MENU_PREFIX", "plasma-");

    // A launcher may end before the program it started, which this process then adopts and reaps.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    Program launcher(Launcher { command }, dir.path(), environment);
    const auto window = display.findWindow(60s);
    ASSERT_TRUE(window) << "the window did not appear";
    const auto client = display.clientOrigin(*window);
    EXPECT_TRUE(waitUntil([&] { return display.grab(client.first + PictureLeft, client.second + PictureTop) == testsupport::decodeScreen(screen); }))
        << "the screen was not drawn exactly";

    display.requestClose(*window);
    const auto status = launcher.waitForExit(20s);
    ASSERT_TRUE(status) << "the launcher did not end";
    EXPECT_EQ(*status, 0);
    EXPECT_TRUE(waitUntil([] { return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }, 20s)) << "the program did not end";
}

// A name that is not UTF-8 reaches Tarnvel through GIO, as GNOME Files and Thunar open files, and
// through xdg-open on GNOME, which hands it to GIO. xdg-open's own lookup elsewhere (Perl's
// mimetype) and KDE's launcher take their arguments as UTF-8 text and never start a program for
// such a name, so they open a UTF-8 one.
INSTANTIATE_TEST_SUITE_P(
    Clients, OpenedByTheDesktop,
    ::testing::Values(Client { "GioOpen", "gio open", "", "caf\xE9 und mehr.scr" },
                      Client { "XdgOpenOnGnome", "xdg-open", "GNOME", "caf\xE9 und mehr.scr" },
                      Client { "XdgOpenOnAnUnknownDesktop", "xdg-open", "", "Загрузочный экран.scr" },
                      Client { "KdeOpen", "kde-open", "KDE", "Загрузочный экран.scr" }),
    [](const ::testing::TestParamInfo<Client> &info) { return std::string(info.param.name); });

} // namespace
} // namespace e2e
