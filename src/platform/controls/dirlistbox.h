// The directory list: the chain from the drive's root down to the current directory, then its subdirectories.
#pragma once

#include "platform/fileruntime/runtimeerror.h"
#include "platform/filesystem/mounts.h"

#include <QListView>

#include <chrono>
#include <functional>

namespace platform {

class DirectoryChainModel;
class DirectoryReading;

class DirListBox : public QListView
{
    Q_OBJECT

public:
    // A drive whose directory has not answered in this time is taken as a drive that is not ready.
    static constexpr std::chrono::seconds DriveAnswerLimit { 3 };

    // Starts, once events are processed and unless a path is set first, at the drive's current
    // directory, with the drive's mount point at the top of the chain; with no drive, at the
    // working directory with the chain from "/".
    explicit DirListBox(const platform::MountedDrive &start = {}, QWidget *parent = nullptr);

    // Reads through shared, the reading the file list uses too, instead of its own.
    void readThrough(DirectoryReading &shared);
    // What opening an entry, or going back from a directory whose rest failed to be read, does
    // instead of entering path with root at the chain's top at once: a request to whoever owns the
    // lists. Without one the list enters it itself, and a failure to open raises OpenFailed.
    using Opener = std::function<void(const QString &path, const QString &root, bool goingBack)>;
    void setOpener(Opener opener) { open = std::move(opener); }

    QString Path() const { return path; }
    // How many directories are listed, and the row of the current one (-1 when none is).
    int count() const;
    int currentRow() const { return currentIndex().row(); }
    // Makes path (absolute, or relative to the current one) the current directory once it has
    // answered, processing events meanwhile, and raises Change if it differs from the old one. Of a
    // directory of more than a few thousand entries the chain shows then, and the subdirectories
    // once the rest is read. A path outside the drive shown is shown with the chain from "/".
    // Throws RunTimeError, and changes nothing, when the directory cannot be read, and WaitStopped
    // when another path was set meanwhile.
    void setPath(const QString &path);
    // Goes to the drive's current directory, with the drive's mount point at the top of the chain;
    // a drive that does not answer within DriveAnswerLimit throws DeviceUnavailable.
    void setPath(const platform::MountedDrive &drive);
    // Enters path with root at the top of its chain (root holds path), as opening an entry does.
    void setPath(const QString &path, const QString &root) { enter(path, root); }

signals:
    // The current directory changed, by the user or by code.
    void Change();
    // The user opened a directory that cannot be entered, and the list stays where it was; or the
    // rest of a large directory failed to be read, and the list went back to where it was. Raised
    // only by a list with no opener and its own reading: otherwise their owner reports.
    void OpenFailed(const platform::RunTimeError &error);

protected:
    // Enter opens the highlighted directory, as a double-click does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void enter(const QString &newPath, const QString &newRoot, std::chrono::milliseconds limit = {});
    void openItem(const QModelIndex &index);
    // Makes row the highlighted entry.
    void highlight(int row);

    DirectoryChainModel *entries; // a child of the list
    DirectoryReading *reading;    // a child of the list, or shared with the file list
    Opener open;
    QString path;
    QString root;
};

} // namespace platform
