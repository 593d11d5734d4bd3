// Requests carried out one at a time: a newer one ends the wait of the one in progress and is
// carried out by the same loop once that has unwound, so that the stack never deepens.
#include "window/navigator.h"

#include "platform/controls/controlfault.h"
#include "platform/controls/directoryreading.h"
#include "platform/controls/dirlistbox.h"
#include "platform/controls/drivelistbox.h"
#include "platform/controls/filelistbox.h"
#include "platform/filesystem/paths.h"
#include "platform/runtime/offthread.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QWidget>

#include <utility>

namespace {

template <typename... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};

void ignore(const platform::RunTimeError &)
{
}

} // namespace

Navigator::Navigator(QWidget &window, Viewer &viewer, platform::DriveListBox &drives, platform::DirListBox &directories,
                     platform::FileListBox &files)
    : QObject(&window)
    , window(window)
    , viewer(viewer)
    , drives(drives)
    , directories(directories)
    , files(files)
    , reading(new platform::DirectoryReading(window, platform::DirectoryReader::Wanted::Everything))
{
    directories.readThrough(*reading);
    files.readThrough(*reading);
    directories.setOpener([this](const QString &path, const QString &root, bool goingBack) {
        request(request::Folder { path, root, goingBack ? request::By::GoingBack : request::By::User });
    });
    // A large directory whose rest fails is reported once, whichever list asked for it; both lists
    // go back to where they were.
    connect(reading, &platform::DirectoryReading::Failed, this, [this](const platform::RunTimeError &error) { this->viewer.report(error); });
    reading->startOnceRunning([this] {
        const platform::MountedDrive start = this->drives.Drive();
        if (start.root.isEmpty())
            request(request::Folder { platform::workingDirectory(), QStringLiteral("/"), request::By::Start });
        else
            request(request::Drive { start });
    });
}

void Navigator::request(request::Request asked)
{
    if (closing)
        return;
    if (!busy) {
        pending = std::move(asked);
        carryOutPending(false);
        return;
    }
    const auto *folder = std::get_if<request::Folder>(&asked);
    if (folder && folder->by != request::By::User)
        return; // something newer decides where the lists go
    if (drawing && !atYield && !viewer.waitsForFile()) {
        // At one of the drawing's yields: a file to show stops it and is shown once it has; a drive
        // or a directory is entered now, and the drawing goes on afterwards.
        pending = std::move(asked);
        if (request::showsAFile(*pending))
            viewer.stopDrawing();
        else
            carryOutPending(true);
        return;
    }
    // A wait is in progress: this request takes the place of the one waited for.
    pending = std::move(asked);
    stopWaits();
    if (drawing && !atYield)
        viewer.stopDrawing();
}

void Navigator::carryOutPending(bool yield)
{
    const QScopedValueRollback<bool> underWay(busy, true), yielding(atYield, yield || atYield);
    while (pending && !closing) {
        if (yield && request::showsAFile(*pending)) {
            viewer.stopDrawing(); // shown by the loop below this yield, once the drawing has stopped
            return;
        }
        const request::Request asked = *std::exchange(pending, std::nullopt);
        carryOut(asked);
    }
}

void Navigator::carryOut(const request::Request &asked)
{
    std::visit(Overloaded {
                   [this](const request::Drive &drive) {
                       // As the drive list's change does: a drive that cannot be entered is no message.
                       platform::runHandler(window, [&] { directories.setPath(drive.drive); }, ignore);
                   },
                   [this](const request::Folder &folder) { enter(folder); },
                   [this](const request::Chosen &) { show({}); },
                   [this](const request::ByPath &file) { show(file.path); },
                   [this](const request::Path &dropped) { take(dropped); },
               },
               asked);
}

void Navigator::show(const QString &path)
{
    // A failure about the chosen file is reported and the program goes on; any other ends it.
    const QScopedValueRollback<bool> shows(drawing, true);
    platform::runHandler(window, [&] { viewer.showFile(path); }, [this](const platform::RunTimeError &error) { viewer.report(error); });
}

void Navigator::enter(const request::Folder &folder)
{
    platform::runHandler(window, [&] { directories.setPath(folder.path, folder.root); }, [this, &folder](const platform::RunTimeError &error) {
        if (folder.by == request::By::User)
            viewer.report(error); // the lists stay where they were
    });
}

void Navigator::take(const request::Path &dropped)
{
    platform::runHandler(window, [&] {
        const QString &path = dropped.path;
        const bool directory = wait.answer(platform::mountOf(path), [path] { return platform::isDirectory(path); });
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString folder = directory ? path : (slash == 0 ? QStringLiteral("/") : path.left(slash));
        // The drive list shows the drive that holds it, and the directory list enters it with that
        // drive at the top of its chain: one reading, which the file list follows.
        const int driveBefore = drives.currentIndex();
        {
            const QSignalBlocker quiet(&drives);
            drives.selectDriveHolding(folder);
        }
        const QString root = drives.Drive().root;
        const bool shownAlready = directories.Path() == folder;
        try {
            directories.setPath(folder, !root.isEmpty() && platform::isWithin(folder, root) ? root : QStringLiteral("/"));
        } catch (...) { // not entered, or another request took its place: the drive list goes back too
            const QSignalBlocker quiet(&drives);
            drives.setCurrentIndex(driveBefore);
            throw;
        }
        if (shownAlready)
            files.setPath(folder); // the directory list read it again; the file list takes that reading
        if (directory) {
            viewer.showPanel();
            return;
        }
        // The rest of a large directory may still be being read: the file is chosen once it is listed.
        files.whenListed([this, path, unlisted = dropped.unlisted, name = path.mid(slash + 1)] {
            if (files.selectName(name))
                request(request::Chosen {});
            else if (unlisted == request::Unlisted::OpenByPath)
                request(request::ByPath { path });
            else
                viewer.showPanel();
        });
    }, [this](const platform::RunTimeError &error) { viewer.report(error); }); // the lists stay where they are
}

void Navigator::followDirectoryList()
{
    if (files.Path() == directories.Path())
        return; // shown already, or its rest still being read for both lists: reading it again would only keep the selection
    platform::runHandler(window, [this] { files.setPath(directories.Path()); }, ignore);
}

void Navigator::stopWaits()
{
    reading->stopWaiting();
    wait.stop();
}

void Navigator::close()
{
    closing = true;
    pending.reset();
    stopWaits();
    viewer.stopDrawing();
}
