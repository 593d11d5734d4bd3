// Random gestures, seeded and repeatable, at random moments (inside drawings and waits too), beside
// a share that stalls, answers slowly and fails at random: after every step the lists agree, a
// picture said to be shown is the file last chosen, and the workers and the stack stay bounded.
//   TARNVEL_SOAK_STEPS=100000 TARNVEL_SOAK_SEED=7 build/tests/soak_tests   (a long run; see DEVELOPERS.md)
#include "window/windowfixture.h"

#include "e2e/stallingshare.h"
#include "platform/runtime/workerpool.h"

#include <QMimeData>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>

namespace windowtest {
namespace {

long fromEnvironment(const char *name, long otherwise)
{
    const char *value = std::getenv(name);
    return value && *value ? std::atol(value) : otherwise;
}

class Soak : public WindowFixture
{
protected:
    Soak()
    {
        dir.write("a.scr", testsupport::patternedScreen(51));
        dir.write("b.scr", testsupport::patternedScreen(52));
        dir.write("notes.txt", { 'h', 'i' });
        dir.write("sub/c.scr", testsupport::patternedScreen(53));
        served.write("d.scr", testsupport::patternedScreen(54));
        served.write("e.scr", testsupport::patternedScreen(55));
        served.write("deeper/f.scr", testsupport::patternedScreen(56));
        share.emplace(served.path(), dir.makeDirectory("share"));
    }
    ~Soak() override
    {
        if (share)
            share->command("answer");
    }

    // One gesture a user could make now, chosen by the seeded generator.
    void gesture()
    {
        const auto pick = [this](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
        switch (pick(9)) {
        case 0: // a click on a file's name
            if (File1()->count() > 0 && File1()->isVisible()) {
                const int row = pick(File1()->count());
                File1()->scrollTo(testsupport::indexAt(*File1(), row));
                QTest::mouseClick(File1()->viewport(), Qt::LeftButton, {}, testsupport::centreOf(*File1(), row));
            }
            break;
        case 1: // a directory opened with Enter
            if (Dir1()->count() > 0 && Dir1()->isVisible()) {
                testsupport::setCurrentRow(*Dir1(), pick(Dir1()->count()));
                QTest::keyClick(Dir1(), Qt::Key_Return);
            }
            break;
        case 2: // the file list's keys
            if (File1()->isVisible())
                QTest::keyClick(File1(), std::array { Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End }[pick(4)]);
            break;
        case 3: { // the browsing keys and the wheel over the picture
            QTest::keyClick(window.windowHandle(), pick(2) ? Qt::Key_Right : Qt::Key_Left);
            QWheelEvent wheel(QPointF(10, 10), pb()->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, pick(2) ? 120 : -120), Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(pb(), &wheel);
            break;
        }
        case 4: { // a drop of a file or a folder
            const std::string places[] = { "/a.scr", "/sub", "/share", "/share/e.scr", "/share/deeper/f.scr", "/sub/c.scr" };
            QMimeData data;
            data.setUrls({ QUrl::fromLocalFile(q(dir.path() + places[pick(6)])) });
            const QPoint centre = window.rect().center();
            QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&window, &enter);
            QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&window, &drop);
            break;
        }
        case 5: // another drive
            Drive1()->setCurrentIndex(pick(Drive1()->count()));
            break;
        case 6:
            openItem()->trigger();
            break;
        default: { // the share changes its mind
            const char *commands[] = { "answer", "answer", "stall list", "stall read 4096", "slow read 30", "fail read 4096", "fail list" };
            share->command(commands[pick(7)]);
            break;
        }
        }
    }

    // What must hold whenever an event is handled.
    void check()
    {
        ++checks;
        char here = 0;
        const auto depth = reinterpret_cast<std::uintptr_t>(&here);
        deepest = std::min(deepest, depth);
        shallowest = std::max(shallowest, depth);
        mostWorkers = std::max(mostWorkers, platform::WorkerPool::shared().threads());
        if (!File1()->Path().isEmpty() && Dir1()->Path() != File1()->Path())
            disagreements.append(Dir1()->Path() + " | " + File1()->Path());
        // A picture said to be shown is the one chosen last, unless that choice was refused since.
        const QString shown = pb()->accessibleDescription(), chosen = File1()->FileName();
        if (shown.startsWith("Shows ") && !chosen.isEmpty() && !refusedSinceLastChoice && !shown.startsWith("Shows " + chosen))
            staleShown.append(shown + " | " + chosen);
    }

    testsupport::TempDir served;
    std::optional<e2e::StallingShare> share;
    std::mt19937 random { static_cast<std::mt19937::result_type>(fromEnvironment("TARNVEL_SOAK_SEED", 1)) };
    int checks = 0, mostWorkers = 0;
    std::uintptr_t deepest = UINTPTR_MAX, shallowest = 0;
    QStringList disagreements, staleShown;
    bool refusedSinceLastChoice = false;
};

TEST_F(Soak, RandomGesturesBesideAFailingShareKeepTheNavigatorWhole)
{
    if (!share->failure().empty())
        GTEST_SKIP() << share->failure();
    const QString root = q(dir.path()), shared = q(dir.path() + "/share");
    Drive1()->setSource([=] { return QList<platform::MountedDrive> { { root, "HERE", root }, { shared, "NAS", shared } }; });
    Dir1()->setPath(root);
    ReportCatcher reports;
    qsizetype reportsAtChoice = 0;
    QObject::connect(File1(), &platform::FileListBox::Click, [&] { reportsAtChoice = reports.texts.size(); });
    const long steps = fromEnvironment("TARNVEL_SOAK_STEPS", 300);
    long done = 0;
    // Each tick sets up the next before it acts, so that the next fires inside whatever the gesture
    // starts (a drawing's yields, a wait), as a user's input does; a timer never fires inside its own handler.
    std::function<void()> tick = [&] {
        if (done >= steps)
            return;
        QTimer::singleShot(2, &window, tick);
        refusedSinceLastChoice = reports.texts.size() != reportsAtChoice;
        check();
        if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
            gesture();
            if (++done == steps)
                share->command("answer"); // so that whatever waits for the share ends
        }
    };
    tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return done >= steps; }, static_cast<int>(steps) * 1000));

    // Then a last choice is drawn whole.
    frameNavigator()->show();
    Dir1()->setPath(root);
    selectFile("b.scr");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pb()->accessibleDescription().startsWith("Shows b.scr."); }, 60000));
    EXPECT_EQ(picture(), testsupport::decodeScreen(testsupport::patternedScreen(52)));
    EXPECT_TRUE(disagreements.isEmpty()) << disagreements.size() << " times, first " << disagreements.value(0).toStdString();
    EXPECT_TRUE(staleShown.isEmpty()) << staleShown.size() << " times, first " << staleShown.value(0).toStdString();
    EXPECT_GT(checks, steps);
    EXPECT_LE(mostWorkers, 3 * platform::WorkerPool::ThreadsPerMount) << "the local disk's, the share's and the root's";
    EXPECT_LT(shallowest - deepest, 64u * 1024) << "bytes of stack between the shallowest and the deepest event";
    window.close();
    EXPECT_TRUE(testsupport::backgroundReadingsEnded());
}

} // namespace
} // namespace windowtest
