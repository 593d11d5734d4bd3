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
            return runtime->fileWait.answer(mountOf(path), [open, path] { return open(path); });
        },
        [runtime, read = direct.read](std::shared_ptr<ReadOnlyFile> file, long start) {
            if (runtime->beforeEvents)
                runtime->beforeEvents(); // what was drawn so far is on screen while the read waits
            const std::string mount = mountOf(file->path());
            return runtime->fileWait.answer(mount, [read, file = std::move(file), start] { return read(file, start); });
        },
        [](std::vector<std::shared_ptr<ReadOnlyFile>> files) {
            for (std::shared_ptr<ReadOnlyFile> &file : files) {
                const std::string mount = mountOf(file->path());
                releaseOffThread(mount, std::move(file));
            }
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
