// Directory readings on threads of their own, each a first part the list waits for and a rest it does not.
#include "platform/controls/directoryreading.h"

#include "platform/controls/controlfault.h"
#include "platform/filesystem/filename.h"
#include "platform/runtime/offthread.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace platform {

namespace {

// How many entries the rest's reading reads between looks at whether it was cancelled.
constexpr qsizetype ReadBetweenLooks = 4096;

struct Start
{
    std::shared_ptr<DirectoryReader> reader;
    bool complete = false;
};

} // namespace

DirectoryReading::DirectoryReading(QWidget &list, DirectoryReader::Wanted wanted)
    : QObject(&list)
    , list(list)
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
            runHandler(list, start, [](const RunTimeError &) {}); // an unreadable start leaves the list empty
    });
}

std::optional<DirectoryListing> DirectoryReading::read(const QString &path, Listed listed, std::function<void()> rollBack,
                                                       std::chrono::milliseconds limit)
{
    readAsked = true;
    wait.stop(); // the user moved on
    QFuture<Start> start = runOffThread([path, wanted = wanted] {
        auto reader = std::make_shared<DirectoryReader>(path, wanted);
        const bool complete = reader->read(ListedAtOnce);
        return Start { std::move(reader), complete };
    });
    switch (wait.wait(QFuture<void>(start), limit)) {
    case EventWait::Ended::Stopped:
        throw WaitStopped {};
    case EventWait::Ended::TimedOut: // a drive that does not answer is a drive that is not ready
        throw RunTimeError(RunTimeError::DeviceUnavailable, encodeFileName(path).toStdString());
    case EventWait::Ended::Answered:
        break;
    }
    Start started = start.takeResult(); // throws what the reading threw
    dropRest();
    if (started.complete)
        return started.reader->take();
    readOn(std::move(started.reader), std::move(listed), std::move(rollBack));
    return std::nullopt;
}

void DirectoryReading::readOn(std::shared_ptr<DirectoryReader> reader, Listed listed, std::function<void()> rollBack)
{
    restCancelled = std::make_shared<std::atomic<bool>>(false);
    auto *watcher = new QFutureWatcher<DirectoryListing>(this);
    restWatcher = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, listed = std::move(listed), rollBack = std::move(rollBack)] {
        watcher->deleteLater();
        restWatcher = nullptr;
        // The rest's failure is rethrown here. As when a small directory cannot be read, it is
        // reported and the list goes back; where it was may fail to be read too, and then the list
        // stays as it is.
        runHandler(list, [&] { listed(watcher->future().result()); }, [&](const RunTimeError &error) {
            emit Failed(error);
            runHandler(list, rollBack, [](const RunTimeError &) {});
        });
    });
    watcher->setFuture(runOffThread([reader = std::move(reader), cancelled = restCancelled] {
        while (!reader->read(ReadBetweenLooks)) {
            if (*cancelled)
                return DirectoryListing {};
        }
        return reader->take();
    }));
}

void DirectoryReading::dropRest()
{
    if (restCancelled)
        *restCancelled = true;
    delete restWatcher; // what the rest's reading hands back goes nowhere
}

} // namespace platform
