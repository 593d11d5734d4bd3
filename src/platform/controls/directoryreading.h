// A list's reading of its directory, in one place: off the window's thread and waited for with the
// window's events processed, the rest of a large directory handed over when it has been read, a
// reading that was cancelled dropped, and the list put back when the rest fails.
#pragma once

#include "platform/fileruntime/runtimeerror.h"
#include "platform/filesystem/directoryreader.h"
#include "platform/runtime/eventwait.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QFutureWatcherBase;
class QWidget;

namespace platform {

class DirectoryReading : public QObject
{
    Q_OBJECT

public:
    // A directory of up to this many entries is listed as soon as it is read; of a larger one the
    // rest is read on, so that the lists show its start while 100,000 names are read and sorted.
    static constexpr qsizetype ListedAtOnce = 4096;

    // Reads for list (its child), the entries wanted. A failure that no user's choice explains goes
    // to list's window as a ControlFault.
    DirectoryReading(QWidget &list, DirectoryReader::Wanted wanted);
    ~DirectoryReading() override;

    using Listed = std::function<void(DirectoryListing listing)>;
    // Reads path, waiting for its start. Returns the whole listing of a small directory. Of a larger
    // one it returns nothing, reads the rest on and later calls listed with the whole listing; if
    // that fails, it raises Failed and then calls rollBack. Throws RunTimeError when the directory
    // cannot be read (DeviceUnavailable when limit, if not zero, passes first), and WaitStopped when
    // a newer read came first. A wait for an older reading ends at once; the rest of an older one
    // is dropped once this one has answered.
    std::optional<DirectoryListing> read(const QString &path, Listed listed, std::function<void()> rollBack,
                                         std::chrono::milliseconds limit = std::chrono::milliseconds::zero());
    // Runs start once the event loop runs, unless a read was asked for first: a list's first reading,
    // so that a share that does not answer never keeps the window from appearing.
    void startOnceRunning(std::function<void()> start);
    // Whether the rest of a large directory is being read.
    bool readsOn() const { return !restWatcher.isNull(); }

signals:
    // The rest of a large directory could not be read.
    void Failed(const platform::RunTimeError &error);

private:
    void readOn(std::shared_ptr<DirectoryReader> reader, Listed listed, std::function<void()> rollBack);
    void dropRest();

    QWidget &list;
    DirectoryReader::Wanted wanted;
    bool readAsked = false;
    EventWait wait;
    QPointer<QFutureWatcherBase> restWatcher;
    std::shared_ptr<std::atomic<bool>> restCancelled; // the rest's reading stops at its next look once set
};

} // namespace platform
