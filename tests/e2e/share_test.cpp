// The real program with a share that stops answering: it starts, repaints, answers, draws another
// file and closes as it does without one, and draws exactly what a slow share gives; and its
// navigator beside a share whose listings wait or fail: a folder read once, no name drawn from a
// folder other than the one it was seen in, no wait inside another.
#include "e2e/harness.h"
#include "e2e/stallingshare.h"
#include "support/tempdir.h"

#include <algorithm>
#include <optional>
#include <thread>

namespace e2e {
namespace {

// The grey-on-black first pass of screen's first two thirds: what 4,096 bytes read before a stalled second block draw.
bool firstTwoThirdsDrawn(const std::vector<testsupport::Rgb> &shown, const std::vector<std::uint8_t> &screen)
{
    const std::vector<testsupport::Rgb> preview = testsupport::decodeBitmapPreview(screen);
    constexpr std::size_t TwoThirds = 256 * 128;
    return shown.size() == preview.size() && std::equal(preview.begin(), preview.begin() + TwoThirds, shown.begin());
}

enum class Then { Answer, ChooseTheNext, Close, Nothing };

struct Situation
{
    const char *name;
    const char *command; // given to the share once the program has started
    Then then;
    const char *shows;   // the file drawn in the end; none when a report is expected
};

class Share : public ::testing::TestWithParam<Situation>
{
};

TEST_P(Share, TheWindowAnswersWhateverTheShareDoes)
{
    const Situation &situation = GetParam();
    Display display;
    ASSERT_TRUE(display.ok()) << "no X display: run under xvfb-run";
    testsupport::TempDir local, served;
    const auto a = testsupport::patternedScreen(5), b = testsupport::patternedScreen(6);
    served.write("a.scr", a);
    served.write("b.scr", b);
    local.write("c.scr", testsupport::patternedScreen(7));
    // A share that stopped answering lies in the mount table and in the working directory.
    testsupport::TempDir deadServed;
    const std::string deadPoint = local.makeDirectory("nas"), point = local.makeDirectory("share");
    StallingShare dead(deadServed.path(), deadPoint, "anna@sleeping-nas:/screens"), share(served.path(), point);
    if (!dead.failure().empty() || !share.failure().empty())
        GTEST_SKIP() << dead.failure() << share.failure();
    dead.command("stall all");

    Session session(display, point);
    // Whatever the outcome, the share answers before the program is ended, or ending it would wait.
    struct Answering
    {
        StallingShare &share;
        ~Answering() { share.command("answer"); }
    } answering { share };
    ASSERT_TRUE(session.start()) << "the window did not appear beside a share that does not answer";
    share.command(situation.command);
    xdotool(click(session.client, FileListLeft + 40, FileListTop + 8)); // a.scr
    if (situation.then != Then::Nothing) {
        ASSERT_TRUE(waitUntil([&] { return firstTwoThirdsDrawn(session.picture(), a); }, 60s)) << "a.scr's start was not drawn";
        // The window repaints and its menu opens while the read waits.
        xdotool("key F10");
        EXPECT_TRUE(waitUntil([] { return visibleWindows() == 2; }, 20s)) << "the menu did not open";
        xdotool("key Escape");
        EXPECT_TRUE(waitUntil([] { return visibleWindows() == 1; }, 20s)) << "the menu did not close";
    }
    switch (situation.then) {
    case Then::Answer:
        share.command("answer");
        break;
    case Then::ChooseTheNext: // with the panel hidden, the right arrow over the picture chooses b.scr
        xdotool(click(session.client, PictureLeft + 100, PictureTop + 100) + " key Right");
        break;
    case Then::Close: {
        session.display.requestClose(*session.window);
        EXPECT_TRUE(waitUntil([] { return visibleWindows() == 0; }, 10s)) << "the window stayed after a close";
        share.command("answer"); // the thread left waiting ends; then the process does
        const auto status = session.program.waitForExit(20s);
        ASSERT_TRUE(status) << "the program did not end";
        EXPECT_EQ(*status, 0);
        return;
    }
    case Then::Nothing:
        break;
    }
    if (situation.shows) {
        const auto expected = testsupport::decodeScreen(std::string(situation.shows) == "a.scr" ? a : b);
        EXPECT_TRUE(waitUntil([&] { return session.picture() == expected; }, 120s)) << situation.shows << " was not drawn exactly";
    } else {
        EXPECT_TRUE(waitUntil([] { return visibleWindows() == 2; }, 60s)) << "no report of the failed read";
    }
    session.display.requestClose(*session.window);
    share.command("answer");
    const auto status = session.program.waitForExit(20s);
    ASSERT_TRUE(status) << "the program did not end after a close";
    EXPECT_EQ(*status, 0);
}

INSTANTIATE_TEST_SUITE_P(Situations, Share,
                         ::testing::Values(Situation { "ReadsWaitThenAnswer", "stall read 4096 a.scr", Then::Answer, "a.scr" },
                                           Situation { "AnotherFileIsChosenWhileAReadWaits", "stall read 4096 a.scr", Then::ChooseTheNext, "b.scr" },
                                           Situation { "ClosedWhileAReadWaits", "stall read 4096 a.scr", Then::Close, nullptr },
                                           Situation { "EveryReadTakesTwoSeconds", "slow read 2000", Then::Nothing, "a.scr" },
                                           Situation { "ReadsFailPartWay", "fail read 4096", Then::Nothing, nullptr }),
                         [](const auto &info) { return std::string(info.param.name); });

// A local folder holding w.scr and z.scr, with two shares mounted in it: "share", holding x.scr and
// y.scr, and "sleeping". The program starts in the local folder.
struct Beside
{
    Display &display;
    testsupport::TempDir local, served, sleepingServed;
    const std::vector<std::uint8_t> w = testsupport::patternedScreen(7), sharedX = testsupport::patternedScreen(8),
                                    sharedY = testsupport::patternedScreen(10);
    std::optional<StallingShare> share, sleeping;
    std::optional<Session> session;

    explicit Beside(Display &display) : display(display)
    {
        local.write("w.scr", w);
        local.write("z.scr", testsupport::patternedScreen(9));
        served.write("x.scr", sharedX);
        served.write("y.scr", sharedY);
        share.emplace(served.path(), local.makeDirectory("share"));
        sleeping.emplace(sleepingServed.path(), local.makeDirectory("sleeping"), "anna@sleeping-nas:/screens");
    }
    ~Beside()
    {
        share->command("answer"); // before the program is ended, or ending it would wait
        sleeping->command("answer");
    }
    bool drawn(const std::vector<std::uint8_t> &screen, Clock::duration limit = 60s)
    {
        const auto expected = testsupport::decodeScreen(screen);
        return waitUntil([&] { return session->picture() == expected; }, limit);
    }
    void clickFile(int row) { xdotool(click(session->client, FileListLeft + 40, FileListTop + 8 + 16 * row)); }
    // Highlights the directory list's first row, which gives it the keyboard, then presses keys there.
    void inDirectories(const std::string &keys) { xdotool(click(session->client, DirListLeft + 40, DirListTop + 8) + " key " + keys); }
    // The share's folder, a subdirectory of the local one: the last but one of its list.
    void enterShare() { inDirectories("End Up Return"); }
    void showPanel() { xdotool("key " + std::to_string(display.keycodeOf(0xffc7)) + " Return"); } // F10, then open
};

struct Navigation
{
    const char *name;
    void (*gestures)(Beside &beside);
};

class Navigating : public ::testing::TestWithParam<Navigation>
{
};

TEST_P(Navigating, ReadsAFolderOnceNeverShowsAStaleNameAndNeverNestsWaits)
{
    Display display;
    ASSERT_TRUE(display.ok()) << "no X display: run under xvfb-run";
    Beside beside(display);
    if (!beside.share->failure().empty() || !beside.sleeping->failure().empty())
        GTEST_SKIP() << beside.share->failure() << beside.sleeping->failure();
    beside.session.emplace(display, beside.local.path());
    ASSERT_TRUE(beside.session->start());
    std::this_thread::sleep_for(1s); // the local folder listed
    GetParam().gestures(beside);
    if (::testing::Test::HasFailure())
        return;
    beside.share->command("answer");
    beside.sleeping->command("answer");
    display.requestClose(*beside.session->window);
    const auto status = beside.session->program.waitForExit(20s);
    ASSERT_TRUE(status) << "the program did not end after a close";
    EXPECT_EQ(*status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, Navigating,
    ::testing::Values(
        Navigation { "EnteringAFolderListsItOnceAndAClickOnAListedFileNone",
                     [](Beside &b) {
                         const long before = b.share->listings();
                         b.enterShare();
                         ASSERT_TRUE(waitUntil([&] { return b.share->listings() == before + 1; }, 20s));
                         std::this_thread::sleep_for(500ms);
                         b.clickFile(0);
                         EXPECT_TRUE(b.drawn(b.sharedX)) << "the share's x.scr";
                         EXPECT_EQ(b.share->listings(), before + 1) << "both lists from one listing, and none for the click";
                     } },
        Navigation { "OnceTheDirectoriesMoveTheFilesShowTheSameFolder",
                     [](Beside &b) {
                         b.share->command("stall list 1"); // a second listing of the share would wait
                         const long before = b.share->listings();
                         b.enterShare();
                         ASSERT_TRUE(waitUntil([&] { return b.share->listings() == before + 1; }, 20s));
                         std::this_thread::sleep_for(1s);
                         b.clickFile(0); // the share's x.scr, never the local w.scr
                         EXPECT_TRUE(b.drawn(b.sharedX, 20s));
                         EXPECT_EQ(visibleWindows(), 1) << "no report of a name the share does not hold";
                     } },
        Navigation { "KeysAndTheWheelWhileAListingWaitsDrawTheLastChoiceWithoutNesting",
                     [](Beside &b) {
                         b.enterShare();
                         std::this_thread::sleep_for(1s);
                         b.clickFile(0);
                         ASSERT_TRUE(b.drawn(b.sharedX));
                         const long threads = b.session->program.told("Threads"), stack = b.session->program.told("VmStk");
                         const long listings = b.share->listings();
                         b.share->command("stall list");
                         // Each step chooses the other file at once: the panel is hidden, the picture browses.
                         for (int i = 0; i < 15; ++i)
                             xdotool("key Right key Left");
                         for (int i = 0; i < 10; ++i)
                             xdotool("click 5 click 4"); // the wheel: down to the next file, up to the previous
                         xdotool("key Right");
                         EXPECT_TRUE(b.drawn(b.sharedY, 30s)) << "the last choice, while the share lists nothing";
                         EXPECT_EQ(b.share->listings(), listings) << "no folder was read for the choices";
                         EXPECT_LE(b.session->program.told("Threads"), threads + 4) << "the workers stay few";
                         EXPECT_LE(b.session->program.told("VmStk"), stack + 64) << "kB: the stack did not deepen";
                     } },
        Navigation { "AStopEndsTheWaitItTargetsWhateverElseWaits",
                     [](Beside &b) {
                         b.enterShare();
                         std::this_thread::sleep_for(1s);
                         b.share->command("stall read 4096 x.scr");
                         b.clickFile(0); // the share's x.scr, whose reading waits after its first block
                         std::this_thread::sleep_for(1s);
                         b.showPanel();
                         // Back to the local folder, which ends the drawing's wait; then into the
                         // sleeping share, whose listing never answers.
                         xdotool("key shift+Tab Up Return");
                         std::this_thread::sleep_for(1s);
                         b.sleeping->command("stall list");
                         xdotool("key End Return");
                         std::this_thread::sleep_for(1s);
                         b.clickFile(0); // the local w.scr
                         EXPECT_TRUE(b.drawn(b.w, 20s)) << "drawn while the share's read and the sleeping listing both wait";
                     } },
        Navigation { "AFolderThatCannotBeListedIsReportedOnceAndTheListsStay",
                     [](Beside &b) {
                         b.share->command("fail list");
                         b.enterShare();
                         ASSERT_TRUE(waitUntil([] { return visibleWindows() == 2; }, 20s)) << "no report";
                         xdotool("key Return");
                         ASSERT_TRUE(waitUntil([] { return visibleWindows() == 1; }, 20s));
                         std::this_thread::sleep_for(1s);
                         EXPECT_EQ(visibleWindows(), 1) << "reported once";
                         b.clickFile(0);
                         EXPECT_TRUE(b.drawn(b.w)) << "the lists stayed in the local folder";
                     } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace e2e
