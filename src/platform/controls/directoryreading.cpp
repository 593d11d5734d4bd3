// Directory readings by the worker pool, each a start the lists wait for and a rest they do not.
#include "platform/controls/directoryreading.h"

#include "platform/controls/controlfault.h"
#include "platform/filesystem/filename.h"
#include "platform/runtime/offthread.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// How many entries the rest's reading reads between looks at whether it was cancelled.
constexpr qsizetype ReadBetweenLooks = 4096;

struct Start
{
    std::shared_ptr<DirectoryReader> directory;
    bool complete = false;
};

} // namespace

DirectoryReading::DirectoryReading(QWidget &owner, DirectoryReader::Wanted wanted)
    : QObject(&owner)
    , owner(owner)
    , wanted(wanted)
{
}

DirectoryReading::~DirectoryReading()
{
    wait.stop();
    dropRest();
}

void DirectoryReading::startOnceRunning(std::function<void()> start)
{
    QTimer::singleShot(0, this, [this, start = std::move(start)] {
        if (!readAsked)
            runHandler(owner, start, [](const RunTimeError &) {}); // an unreadable start leaves the lists empty
    });
}

std::optional<DirectoryListing> DirectoryReading::readWaitingForStart(const QObject &reader, const QString &path, Listed listed,
                                                                      std::function<void()> rollBack, std::chrono::milliseconds limit)
{
    readAsked = true;
    const bool handedOver = std::any_of(readers.begin(), readers.end(), [&reader](const Reader &r) { return r.reader == &reader; });
    if (path == lastPath && !handedOver && (last || readingRest())) {
        readers.push_back({ &reader, std::move(listed), std::move(rollBack) });
        return last;
    }
    wait.stop(); // the user moved on
    const std::string mount = mountOf(path);
    QFuture<Start> start = runOffThread(mount, [path, wanted = wanted] {
        auto directory = std::make_shared<DirectoryReader>(path, wanted);
        const bool complete = directory->read(ListedAtOnce);
        return Start { std::move(directory), complete };
    });
    const EventWait::Ended ended = wait.wait(QFuture<void>(start), limit);
    if (ended != EventWait::Ended::Answered)
        dropOffThread(mount, std::move(start)); // its directory is closed there, when it comes
    if (ended == EventWait::Ended::Stopped)
        throw WaitStopped {};
    if (ended == EventWait::Ended::TimedOut) // a drive that does not answer is a drive that is not ready
        throw RunTimeError(RunTimeError::DeviceUnavailable, encodeFileName(path).toStdString());
    Start started = start.takeResult(); // throws what the reading threw
    dropRest();
    lastPath = path;
    readers = { { &reader, std::move(listed), std::move(rollBack) } };
    last.reset();
    if (!started.complete) {
        readRestInBackground(std::move(started.directory));
        return std::nullopt;
    }
    last = started.directory->take();
    releaseOffThread(mount, std::move(started.directory));
    return last;
}

void DirectoryReading::readRestInBackground(std::shared_ptr<DirectoryReader> directory)
{
    restCancelled = std::make_shared<std::atomic<bool>>(false);
    auto *watcher = new QFutureWatcher<DirectoryListing>(this);
    restWatcher = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        restWatcher = nullptr;
        restRead([watcher] { return watcher->future().result(); });
    });
    watcher->setFuture(runOffThread(mountOf(lastPath), [directory = std::move(directory), cancelled = restCancelled] {
        while (!directory->read(ReadBetweenLooks)) {
            if (*cancelled)
                return DirectoryListing {};
        }
        return directory->take();
    }));
}

void DirectoryReading::restRead(const std::function<DirectoryListing()> &result)
{
    // The rest's failure is rethrown here. As when a small directory cannot be read, it is reported
    // once and every list goes back; where they were may fail to be read too, and then they stay.
    const std::vector<Reader> told = readers;
    runHandler(owner, [&] {
        const DirectoryListing listing = result();
        last = listing;
        for (const Reader &r : told)
            r.listed(listing);
    }, [&](const RunTimeError &error) {
        lastPath.clear();
        readers.clear();
        emit Failed(error);
        for (const Reader &r : told)
            runHandler(owner, r.rollBack, [](const RunTimeError &) {});
    });
}

void DirectoryReading::dropRest()
{
    if (restCancelled)
        *restCancelled = true;
    delete restWatcher; // what the rest's reading hands back goes nowhere
}

} // namespace platform
