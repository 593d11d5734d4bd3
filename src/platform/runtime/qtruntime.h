// The run-time services on Qt and the system: numbered files, event processing and sleeping.
#pragma once

#include "platform/fileruntime/fileruntime.h"
#include "platform/runtime/eventwait.h"

#include <functional>

namespace platform {

// Its files are opened, read and closed off the window's thread: a call that waits (a share that
// stopped answering) is waited for as a longer yield, with every event processed meanwhile.
class QtRunTime : public FileRunTime
{
public:
    QtRunTime();

    void doEvents() override;
    // Called at the start of every doEvents(), and before each wait for a file, before the events are handled.
    void setBeforeEvents(std::function<void()> action) { beforeEvents = std::move(action); }
    void Sleep(int milliseconds) override;

    // The opening or reading of the file is cancelled: a wait for it ends with WaitStopped, and
    // the call is left to finish on its own.
    void stopWaiting() { fileWait.stop(); }
    // Whether the opening or a reading of the file is being waited for.
    bool waitsForFile() const { return fileWait.inProgress(); }
    // Told true when a file has not answered for EventWait::NoticeDelay, false when the wait ends.
    void setWaitNotice(std::function<void(bool waiting)> notice) { fileWait.setNotice(std::move(notice)); }

private:
    // The file table's calls, each made off the window's thread and waited for.
    static FileTable::Access waitedAccess(QtRunTime *runtime);

    std::function<void()> beforeEvents;
    EventWait fileWait;
};

} // namespace platform
