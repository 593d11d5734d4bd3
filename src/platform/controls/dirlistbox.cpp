// The directory list: a click only highlights an entry, so that browsing the tree moves nothing
// else; a double-click or Enter opens it.
#include "platform/controls/dirlistbox.h"

#include "platform/controls/controlfault.h"
#include "platform/controls/directorychainmodel.h"
#include "platform/controls/directoryreading.h"
#include "platform/controls/firstpaint.h"
#include "platform/controls/indentdelegate.h"
#include "platform/fileruntime/runtimeerror.h"
#include "platform/filesystem/directoryreader.h"
#include "platform/filesystem/paths.h"

#include <QKeyEvent>
#include <QPixmap>
#include <QStyle>

#include <algorithm>

namespace platform {

namespace {

// The top of every chain that lies outside the drive shown.
const QString TopRoot = QStringLiteral("/");

} // namespace

DirListBox::DirListBox(const platform::MountedDrive &start, QWidget *parent)
    : QListView(parent)
    , entries(new DirectoryChainModel(this))
    , reading(new DirectoryReading(*this, DirectoryReader::Wanted::SubdirectoriesOnly))
{
    setModel(entries);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new IndentDelegate(this));
    // Finding the folder icons in the desktop's icon theme takes a good part of start-up, so the
    // entries start with blank icons of the same size (the names do not move when the icons come)
    // and get the folders once the list has first been painted.
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    QPixmap blank(iconSize, iconSize);
    blank.fill(Qt::transparent);
    entries->setFolderIcons(QIcon(blank), QIcon(blank));
    FirstPaint::then(*viewport(), [this] {
        entries->setFolderIcons(style()->standardIcon(QStyle::SP_DirOpenIcon), style()->standardIcon(QStyle::SP_DirClosedIcon));
    });
    setAccessibleName(tr("Folders"));
    setAccessibleDescription(tr("The path down to the current folder, then its subfolders. "
                                "Double-click a folder or press Enter to open it."));
    connect(this, &QAbstractItemView::doubleClicked, this, &DirListBox::openItem);
    connect(reading, &DirectoryReading::Failed, this, &DirListBox::OpenFailed);
    reading->startOnceRunning([this, start] { start.root.isEmpty() ? setPath(workingDirectory()) : setPath(start); });
}

void DirListBox::setPath(const QString &newPath)
{
    const QString absolute = absolutePath(path.isEmpty() ? workingDirectory() : path, newPath);
    enter(absolute, !root.isEmpty() && isWithin(absolute, root) ? root : TopRoot);
}

void DirListBox::setPath(const platform::MountedDrive &drive)
{
    if (drive.root.isEmpty())
        throw RunTimeError(RunTimeError::DeviceUnavailable);
    const QString mountPoint = absolutePath(TopRoot, drive.root);
    const QString start = absolutePath(TopRoot, drive.current);
    enter(isWithin(start, mountPoint) ? start : mountPoint, mountPoint, DriveAnswerLimit);
}

void DirListBox::readThrough(DirectoryReading &shared)
{
    delete reading; // its first reading, not yet started, with it
    reading = &shared;
}

void DirListBox::enter(const QString &newPath, const QString &newRoot, std::chrono::milliseconds limit)
{
    const QString pathBefore = path, rootBefore = root; // copies: newRoot may be root itself
    const std::optional<DirectoryListing> listing = reading->readWaitingForStart(*this, newPath, [this](DirectoryListing listing) {
        // The chain is the same, so the highlight stays on its row.
        const int highlighted = std::min(currentRow(), entries->chainLength() - 1);
        entries->setChain(root, path, listing.subdirectories);
        highlight(highlighted < 0 ? entries->chainLength() - 1 : highlighted);
    }, [this, pathBefore, rootBefore] {
        // As when a small directory cannot be entered: the list goes back to where it was, the
        // file list following it there.
        if (pathBefore.isEmpty())
            return;
        if (open)
            open(pathBefore, rootBefore, true);
        else
            enter(pathBefore, rootBefore);
    }, limit); // throws before anything changes
    const bool changed = newPath != path;
    path = newPath;
    root = newRoot;
    // A larger directory shows its chain at once and its subdirectories when the rest is read.
    entries->setChain(root, path, listing ? listing->subdirectories : QStringList());
    highlight(entries->chainLength() - 1);
    if (changed)
        emit Change();
}

void DirListBox::highlight(int row)
{
    selectionModel()->setCurrentIndex(entries->index(row), QItemSelectionModel::ClearAndSelect);
}

int DirListBox::count() const
{
    return entries->rowCount();
}

void DirListBox::openItem(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString chosen = entries->pathAt(index.row());
    if (open) {
        open(chosen, isWithin(chosen, root) ? root : TopRoot, false);
        return;
    }
    runHandler(*this, [&] { setPath(chosen); },
               // The directory cannot be entered; the list stays where it was.
               [this](const RunTimeError &error) { emit OpenFailed(error); });
}

void DirListBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openItem(currentIndex());
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace platform
