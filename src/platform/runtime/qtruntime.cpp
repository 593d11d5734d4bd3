// Event processing through Qt, sleeping through the standard library, files off the window's thread.
#include "platform/runtime/qtruntime.h"

#include <QCoreApplication>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

QtRunTime::QtRunTime()
    : FileRunTime(waitedAccess(this))
{
}

FileTable::Access QtRunTime::waitedAccess(QtRunTime *runtime)
{
    const FileTable::Access direct = FileTable::directAccess();
    return {
        [runtime, open = direct.open](const std::string &path) {
            if (runtime->beforeEvents)
                runtime->beforeEvents();
            return runtime->fileWait.answer([open, path] { return open(path); });
        },
        [runtime, read = direct.read](std::shared_ptr<ReadOnlyFile> file, long start) {
            if (runtime->beforeEvents)
                runtime->beforeEvents(); // what was drawn so far is on screen while the read waits
            return runtime->fileWait.answer([read, file = std::move(file), start] { return read(file, start); });
        },
        // Closing a file on a share waits for the share too: the closing is waited for only as long
        // as a quick answer takes, with no events processed, and otherwise left to its thread.
        [](std::vector<std::shared_ptr<ReadOnlyFile>> files) {
            finishesWithin(runOffThread([files = std::move(files)] {}), EventWait::QuickAnswer);
        },
    };
}

void QtRunTime::doEvents()
{
    if (beforeEvents)
        beforeEvents();
    QCoreApplication::processEvents();
}

void QtRunTime::Sleep(int milliseconds)
{
    // sleep_for(0ms) returns without entering the kernel, so a zero sleep yields explicitly.
    if (milliseconds <= 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace platform
