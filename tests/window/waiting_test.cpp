// A share that stops answering, met in the window's own process: a directory or a file waits until
// the test lets it answer, and the window goes on handling its events meanwhile.
#include "window/windowfixture.h"

#include <QGuiApplication>
#include <QAccessible>
#include <QThread>

#include <condition_variable>
#include <dirent.h>
#include <dlfcn.h>
#include <mutex>
#include <string>
#include <sys/stat.h>

namespace {

// State shared by the test and any thread that reaches the wrapped calls; while answering is true,
// nothing waits.
struct Stall
{
    std::mutex mutex;
    std::condition_variable answered;
    bool answering = true;
    std::string folder; // whose opening waits
    ino_t file = 0;     // whose reads wait
} stall;

// The lock is taken even when nothing stalls; the predicate releases a waiter only once answer()
// has set answering, so spurious wakeups do not end the wait early.
void waitIf(bool stalled)
{
    std::unique_lock lock(stall.mutex);
    if (stalled)
        stall.answered.wait(lock, [] { return stall.answering; });
}

// Files are matched by inode, so every descriptor open on the stalled file waits, whatever path
// opened it; a zero inode means no file waits, and fstat is then skipped.
bool stalledFile(int descriptor)
{
    struct stat status {};
    return stall.file != 0 && ::fstat(descriptor, &status) == 0 && status.st_ino == stall.file;
}

} // namespace

// The C library's calls as the window makes them, but for the folder and the file that wait.
extern "C" DIR *opendir(const char *name)
{
    // RTLD_NEXT finds the C library's definition behind this one; the lookup happens once, on the
    // first call.
    static const auto next = reinterpret_cast<DIR *(*)(const char *)>(::dlsym(RTLD_NEXT, "opendir"));
    // Only the exact string given to stopAnswering waits.
    waitIf(!stall.folder.empty() && stall.folder == name);
    return next(name);
}

extern "C" ssize_t pread(int descriptor, void *buffer, size_t size, off_t offset)
{
    static const auto next = reinterpret_cast<ssize_t (*)(int, void *, size_t, off_t)>(::dlsym(RTLD_NEXT, "pread"));
    waitIf(stalledFile(descriptor));
    return next(descriptor, buffer, size, offset);
}

namespace windowtest {
namespace {

class Waiting : public WindowFixture
{
protected:
    Waiting()
    {
        dir.write("a.scr", testsupport::patternedScreen(31));
        dir.makeDirectory("share");
        dir.write("other/b.scr", testsupport::patternedScreen(32));
        // Every 10 ms the timer counts one more handled event and notes whether the pointer showed
        // the busy cursor.
        ticks.callOnTimeout([this] {
            ++handled;
            const QCursor *cursor = QGuiApplication::overrideCursor();
            busy = busy || (cursor && cursor->shape() == Qt::BusyCursor);
        });
        ticks.start(10);
    }
    // Answering first lets any opening or read still waiting finish, so the background readings
    // can end before they are checked.
    ~Waiting() override
    {
        answer();
        EXPECT_TRUE(testsupport::backgroundReadingsEnded());
    }
    // An empty folder or a zero inode leaves that kind of call answering.
    void stopAnswering(const std::string &folder, ino_t file)
    {
        const std::lock_guard lock(stall.mutex);
        stall.answering = false;
        stall.folder = folder;
        stall.file = file;
    }
    // notify_all wakes every waiter, and each one sees answering as true.
    void answer()
    {
        const std::lock_guard lock(stall.mutex);
        stall.answering = true;
        stall.folder.clear();
        stall.file = 0;
        stall.answered.notify_all();
    }

    ReportCatcher reports;
    QTimer ticks; // events handled while the window waits
    int handled = 0;
    bool busy = false; // the pointer showed that the program is busy
};

TEST_F(Waiting, ADriveThatDoesNotAnswerIsADriveThatIsNotReady)
{
    const QString root = q(dir.path()), share = q(dir.path() + "/share");
    Drive1()->setSource([=] { return QList<platform::MountedDrive> { { root, "HERE", root }, { share, "", share } }; });
    Drive1()->setCurrentIndex(0);
    ASSERT_EQ(File1()->Path(), root);
    // Only the share's opening waits; no file does.
    stopAnswering(dir.path() + "/share", 0);
    // Only the events handled during the drive change are counted; ten ticks at 10 ms need at
    // least about 100 ms of handling.
    handled = 0;
    Drive1()->setCurrentIndex(1); // returns once the drive has had its time to answer
    EXPECT_GE(handled, 10) << "the window handled no events while the drive did not answer";
    EXPECT_TRUE(busy);
    EXPECT_EQ(Drive1()->currentIndex(), 1);
    EXPECT_EQ(Dir1()->Path(), root);
    EXPECT_EQ(File1()->Path(), root);
    EXPECT_TRUE(reports.texts.isEmpty()) << reports.texts.join('\n').toStdString();
}

TEST_F(Waiting, AFileWhoseReadWaitsIsDrawnOnceItAnswersAndThePictureSaysItWaits)
{
    Dir1()->setPath(q(dir.path()));
    struct stat status {};
    ASSERT_EQ(::stat((dir.path() + "/a.scr").c_str(), &status), 0);
    // Only reads of a.scr wait; folders still open.
    stopAnswering({}, status.st_ino);
    bool toldItWaits = false, pointerBusy = false;
    QTimer watch;
    // When the picture says it is waiting, the pointer is noted and the read is let go, which lets
    // selectFile finish.
    watch.callOnTimeout([&] {
        if (QAccessible::queryAccessibleInterface(pb())->text(QAccessible::Description).startsWith("Waiting for a.scr to be read.")) {
            toldItWaits = true;
            const QCursor *cursor = QGuiApplication::overrideCursor();
            pointerBusy = cursor && cursor->shape() == Qt::BusyCursor;
            answer();
        }
    });
    watch.start(10);
    selectFile("a.scr");
    EXPECT_TRUE(toldItWaits);
    EXPECT_TRUE(pointerBusy);
    EXPECT_TRUE(pb()->accessibleDescription().startsWith("Shows a.scr. Screen 1 of ")) << pb()->accessibleDescription().toStdString();
    EXPECT_EQ(picture(), testsupport::decodeScreen(testsupport::patternedScreen(31)));
    EXPECT_TRUE(reports.texts.isEmpty()) << reports.texts.join('\n').toStdString();
}

TEST_F(Waiting, ANewerRequestTakesThePlaceOfTheOneWaitedForInsteadOfWaitingInsideIt)
{
    Dir1()->setPath(q(dir.path()));
    stopAnswering(dir.path() + "/share", 0);
    const auto open = [this](const char *name) {
        testsupport::setCurrentRow(*Dir1(), testsupport::rowsOf(*Dir1(), name, Qt::MatchEndsWith).first());
        QTest::keyClick(Dir1(), Qt::Key_Return);
    };
    int levelOfTheNewer = -1;
    QString pathWhenItReturned;
    // The timer fires 600 ms later, while the share's opening is still waiting.
    QTimer::singleShot(600, [&] {
        levelOfTheNewer = QThread::currentThread()->loopLevel();
        open("other");
        // Read as soon as the newer request returns, before the outer wait has ended.
        pathWhenItReturned = Dir1()->Path();
    });
    open("share"); // returns once every request is carried out
    EXPECT_EQ(levelOfTheNewer, 1) << "the newer request came inside the share's wait";
    EXPECT_EQ(pathWhenItReturned, q(dir.path())) << "it returned at once, left to the loop below the wait";
    EXPECT_EQ(Dir1()->Path(), q(dir.path() + "/other"));
    EXPECT_EQ(File1()->Path(), Dir1()->Path());
    // The share answers only after the newer request has taken its place, so its late listing must
    // not move the lists.
    answer();
    ASSERT_TRUE(testsupport::backgroundReadingsEnded());
    EXPECT_EQ(Dir1()->Path(), q(dir.path() + "/other")) << "the share's answer came for nobody";
    EXPECT_TRUE(reports.texts.isEmpty()) << reports.texts.join('\n').toStdString();
}

} // namespace
} // namespace windowtest
