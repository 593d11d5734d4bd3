// Reading a directory for the lists, in one place: off the window's thread and waited for with the
// window's events processed, the rest of a large directory read in the background, a reading that
// was cancelled dropped, and the lists put back when the rest fails. One reading may serve two
// lists: a directory read for one is handed to the other without being read again.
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
#include <vector>

class QFutureWatcherBase;
class QWidget;

namespace platform {

class DirectoryReading : public QObject
{
    Q_OBJECT

public:
    // A directory of up to this many entries is listed as soon as it is read; of a larger one the
    // rest is read in the background, so that the lists show its start while 100,000 names are read.
    static constexpr qsizetype ListedAtOnce = 4096;

    // Reads for owner (a list, or the window whose lists share it) the entries wanted. A failure
    // that no user's choice explains goes to owner's window as a ControlFault.
    DirectoryReading(QWidget &owner, DirectoryReader::Wanted wanted);
    ~DirectoryReading() override;

    using Listed = std::function<void(DirectoryListing listing)>;
    // Reads path for reader, waiting for its start. Returns the whole listing of a small directory.
    // Of a larger one it returns nothing, reads the rest in the background and later calls listed
    // with the whole listing; if that fails, it raises Failed once and calls every reader's rollBack.
    // The directory read last is handed to a reader that has not had it yet (the other list)
    // without reading it again, its rest included. Throws RunTimeError when the directory cannot be
    // read (DeviceUnavailable when limit, if not zero, passes first), and WaitStopped when the wait
    // was stopped. A wait for an older reading ends at once; its rest is dropped once this one has answered.
    std::optional<DirectoryListing> readWaitingForStart(const QObject &reader, const QString &path, Listed listed,
                                                        std::function<void()> rollBack,
                                                        std::chrono::milliseconds limit = std::chrono::milliseconds::zero());
    // Runs start once the event loop runs, unless a reading was asked for first: the first reading,
    // so that a share that does not answer never keeps the window from appearing.
    void startOnceRunning(std::function<void()> start);
    // Whether the rest of a large directory is being read.
    bool readingRest() const { return !restWatcher.isNull(); }
    // Whether a wait for a directory's start is in progress; stopWaiting() ends it with WaitStopped.
    bool waiting() const { return wait.inProgress(); }
    void stopWaiting() { wait.stop(); }

signals:
    // The rest of a large directory could not be read.
    void Failed(const platform::RunTimeError &error);

private:
    struct Reader
    {
        const QObject *reader;
        Listed listed;
        std::function<void()> rollBack;
    };
    void readRestInBackground(std::shared_ptr<DirectoryReader> directory);
    void restRead(const std::function<DirectoryListing()> &result);
    void dropRest();

    QWidget &owner;
    DirectoryReader::Wanted wanted;
    bool readAsked = false;
    EventWait wait;
    QString lastPath;                      // the directory read last; empty when its reading failed
    std::optional<DirectoryListing> last;  // its listing, once whole
    std::vector<Reader> readers;           // the readers it was handed to
    QPointer<QFutureWatcherBase> restWatcher;
    std::shared_ptr<std::atomic<bool>> restCancelled; // the rest's reading stops at its next look once set
};

} // namespace platform
