// The real program with a share that stops answering: it starts, repaints, answers, draws another
// file and closes as it does without one, and draws exactly what a slow share gives.
#include "e2e/harness.h"
#include "e2e/stallingshare.h"
#include "support/tempdir.h"

#include <algorithm>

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

} // namespace
} // namespace e2e
