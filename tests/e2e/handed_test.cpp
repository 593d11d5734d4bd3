// The real program started as a terminal or the desktop starts it: with a file, a directory, an
// address or options after its name.
#include "e2e/harness.h"
#include "support/tempdir.h"

#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The arguments ("@" stands for the screens' directory, where the program starts) and the screen
// drawn, by its seed; with none, a report is shown and the program goes on.
struct Handed
{
    const char *name;
    std::vector<std::string> arguments;
    unsigned drawn = 0;
    bool unprivileged = false; // run as nobody, so that permissions apply
    bool clickFirstFile = false;
};

class HandedToTheProgram : public ::testing::TestWithParam<Handed>
{
protected:
    static void SetUpTestSuite()
    {
        dir = std::make_unique<testsupport::TempDir>();
        fs::permissions(dir->path(), fs::perms::all, fs::perm_options::add);
        const char *names[] = { "caf\xE9 1.scr", "it's a \"quoted\" name.scr", "-dash\nnewline.scr", "\x8F\xE0\xA8\xA2\xA5\xE2.scr",
                                ".hidden.scr", "sub/only.scr" };
        for (unsigned seed = 1; seed <= 6; ++seed)
            dir->write(names[seed - 1], testsupport::patternedScreen(seed));
        ::mkfifo((dir->path() + "/pipe.scr").c_str(), 0644);
        fs::permissions(dir->write("locked.scr", testsupport::patternedScreen(7)), fs::perms::none);
        fs::permissions(dir->makeDirectory("closed"), fs::perms::none);
        // For nobody: the X server's key, and a runtime folder, which Qt would otherwise make in /tmp.
        fs::copy_file(std::getenv("XAUTHORITY"), dir->path() + "/key");
        fs::permissions(dir->path() + "/key", fs::perms::others_read, fs::perm_options::add);
        const std::string runtime = dir->makeDirectory("run");
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
        ASSERT_TRUE(::geteuid() != 0 || ::chown(runtime.c_str(), 65534, 65534) == 0);
    }
    static void TearDownTestSuite() { dir.reset(); }

    static inline std::unique_ptr<testsupport::TempDir> dir;
};

TEST_P(HandedToTheProgram, DrawsTheFileOrReportsWhyItCannotAndGoesOn)
{
    const Handed &c = GetParam();
    Display display;
    ASSERT_TRUE(display.ok()) << "no X display: run under xvfb-run";
    std::vector<std::string> asNobody;
    Environment environment;
    if (c.unprivileged && ::geteuid() == 0) {
        asNobody = { "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups" };
        environment = { { "XAUTHORITY", dir->path() + "/key" }, { "HOME", dir->path() + "/sub" }, { "XDG_RUNTIME_DIR", dir->path() + "/run" } };
    }
    std::vector<std::string> arguments = c.arguments;
    for (std::string &word : arguments)
        if (const auto at = word.find('@'); at != std::string::npos)
            word.replace(at, 1, dir->path());
    Session session(display, dir->path(), asNobody, environment, arguments);
    ASSERT_TRUE(session.start()) << "the window did not appear";

    if (c.clickFirstFile)
        xdotool(click(session.client, FileListLeft + 40, FileListTop + 8));
    if (c.drawn) {
        EXPECT_TRUE(waitUntil([&] { return session.picture() == testsupport::decodeScreen(testsupport::patternedScreen(c.drawn)); }))
            << "the screen was not drawn exactly";
    } else {
        ASSERT_TRUE(waitUntil([] { return visibleWindows() == 2; }, 20s)) << "no report";
        EXPECT_FALSE(session.program.waitForExit(1s)) << "the program ended with the report";
    }
    // A refusal leaves the program running, so it ends with status 0 when closed, report or not.
    session.display.requestClose(*session.window);
    const auto status = session.program.waitForExit(20s);
    ASSERT_TRUE(status) << "the program did not end after its window was closed";
    EXPECT_EQ(*status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, HandedToTheProgram,
    ::testing::Values(Handed { "LatinOneNameByItsPath", { "@/caf\xE9 1.scr" }, 1 },
                      Handed { "QuotesAndSpacesInTheWorkingDirectory", { "it's a \"quoted\" name.scr" }, 2 },
                      Handed { "LeadingDashAndNewlineAfterTheEndOfOptions", { "--", "-dash\nnewline.scr" }, 3 },
                      Handed { "CP866NameAsAFileAddress", { "file://@/%8F%E0%A8%A2%A5%E2.scr" }, 4 },
                      Handed { "HiddenFileTheListDoesNotShow", { ".hidden.scr" }, 5 },
                      Handed { "DirectoryOpenInTheNavigator", { "sub" }, 6, false, true },
                      Handed { "AfterQtsOwnOptions", { "-style", "Fusion", "./caf\xE9 1.scr" }, 1 },
                      Handed { "Missing", { "missing.scr" } }, Handed { "Pipe", { "pipe.scr" } },
                      Handed { "Unreadable", { "locked.scr" }, 0, true },
                      Handed { "InAFolderThatCannotBeEntered", { "closed/a.scr" }, 0, true },
                      Handed { "RemoteAddress", { "sftp://example.org/a.scr" } }),
    [](const ::testing::TestParamInfo<Handed> &info) { return std::string(info.param.name); });

TEST(HandedToTheProgram, OptionsAreAnsweredInTheGnuManner)
{
    const struct
    {
        const char *arguments;
        int status;
        const char *output; // on standard output when the status is 0, else on standard error
    } cases[] = { { "--help", 0, "Usage: tarnvel [OPTION]... [FILE | DIRECTORY]\n" },
                  { "--version", 0, "tarnvel " },
                  { "-platform offscreen --bogus", 2, "tarnvel: unrecognised option '--bogus'\nUsage: " },
                  { "-platform offscreen a.scr b.scr", 2, "tarnvel: one file or directory at a time" } };
    for (const auto &c : cases) {
        // With no display: --help and --version need none.
        const std::string output = run(std::string("cd / && DISPLAY= LANGUAGE=C LC_ALL=C.UTF-8 '") + TARNVEL_PROGRAM + "' " + c.arguments
                                       + (c.status ? " 2>&1 >/dev/null" : " 2>/dev/null") + "; echo \"status $?\"");
        EXPECT_NE(output.find(c.output), std::string::npos) << c.arguments << ": " << output;
        EXPECT_NE(output.find("status " + std::to_string(c.status) + "\n"), std::string::npos) << c.arguments << ": " << output;
    }
}

} // namespace
} // namespace e2e
