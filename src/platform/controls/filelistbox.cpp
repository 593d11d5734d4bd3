// The file list. Click is raised by the list's own input handlers, never from inside Qt's
// selection machinery, so that each gesture raises it exactly once and re-listing raises nothing.
#include "platform/controls/filelistbox.h"

#include "platform/controls/controlfault.h"
#include "platform/controls/directoryreading.h"
#include "platform/controls/namelistmodel.h"
#include "platform/fileruntime/runtimeerror.h"
#include "platform/filesystem/directoryreader.h"
#include "platform/filesystem/paths.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace platform {

FileListBox::FileListBox(QWidget *parent)
    : QListView(parent)
    , names(new NameListModel(this))
    , reading(new DirectoryReading(*this, DirectoryReader::Wanted::Everything))
{
    setModel(names);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every name takes one line: the view need not measure 100,000 of them.
    setUniformItemSizes(true);
    // The view lays out a large directory a batch at a time between events, so the window keeps
    // answering while it fills.
    setLayoutMode(QListView::Batched);
    setAccessibleName(tr("Files"));
    setAccessibleDescription(tr("The files of the current folder. Choosing one shows it."));
    connect(reading, &DirectoryReading::Failed, this, &FileListBox::OpenFailed);
    reading->startOnceRunning([this] { setPath(workingDirectory()); });
}

void FileListBox::setPath(const QString &newPath)
{
    const QString absolute = absolutePath(path.isEmpty() ? workingDirectory() : path, newPath);
    afterListing.clear(); // the user moved on: what waited for the names listed so far waits for nothing
    Shown before { path, names->names(), FileName() };
    const std::optional<DirectoryListing> listing = reading->readWaitingForStart(*this, absolute, [this](DirectoryListing listing) {
        showListing(listing, true);
        for (const std::function<void()> &then : std::exchange(afterListing, {}))
            then();
    }, [this, before] {
        afterListing.clear(); // what waited for this directory's names waits for nothing now
        // As when a small directory cannot be read: the list shows what it showed before. A list
        // that shares its reading goes back with the directory list instead, which it follows.
        if (sharesReading)
            return;
        path = before.path;
        names->setNames(before.names);
        select(names->rowOf(before.selected));
    }); // throws before anything changes
    const bool same = absolute == path;
    path = absolute;
    if (listing)
        showListing(*listing, same);
    else if (!same)
        names->setNames({}); // no names of the directory left
}

void FileListBox::readThrough(DirectoryReading &shared)
{
    delete reading; // its first reading, not yet started, with it
    reading = &shared;
    sharesReading = true;
}

bool FileListBox::listed() const
{
    return !path.isEmpty() && !reading->readingRest();
}

void FileListBox::whenListed(std::function<void()> then)
{
    if (reading->readingRest())
        afterListing.push_back(std::move(then));
    else
        then();
}

void FileListBox::showListing(const DirectoryListing &listing, bool keepSelection)
{
    const QString kept = keepSelection ? FileName() : QString();
    names->setNames(listing.files); // one reset: a directory of 100,000 files lists at once
    if (!kept.isEmpty())
        select(names->rowOf(kept));
}

QString FileListBox::FileName() const
{
    return names->nameAt(selectedRow());
}

QStringList FileListBox::fileNames() const
{
    return names->names();
}

int FileListBox::count() const
{
    return names->rowCount();
}

bool FileListBox::selectName(const QString &name)
{
    const int row = names->rowOf(name);
    if (row < 0)
        return false;
    select(row);
    return true;
}

void FileListBox::setBrowsable(std::function<bool(const QString &name)> stopsAt)
{
    browsable = std::move(stopsAt);
}

int FileListBox::browsableFrom(int row, int step) const
{
    for (; row >= 0 && row < count(); row += step)
        if (!browsable || browsable(names->nameAt(row)))
            return row;
    return -1;
}

void FileListBox::browse(Step step, int names)
{
    handleGesture([&] {
        const int row = selectedRow();
        const int first = browsableFrom(0, +1), last = browsableFrom(count() - 1, -1);
        int to = -1;
        switch (step) {
        case Step::Next:
        case Step::Previous: {
            const int direction = step == Step::Next ? +1 : -1;
            if (row < 0) {
                to = direction > 0 ? first : last;
                break;
            }
            // Name by name toward that end, stopping at the last browsable one on the way.
            to = row;
            for (int steps = 0, at = row; steps < names; ++steps) {
                at = browsableFrom(at + direction, direction);
                if (at < 0)
                    break;
                to = at;
            }
            break;
        }
        case Step::First:
            to = first;
            break;
        case Step::Last:
            to = last;
            break;
        }
        select(to);
    });
}

int FileListBox::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void FileListBox::select(int row)
{
    if (row < 0 || row >= count())
        return;
    const QModelIndex index = names->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

template <typename Handler> void FileListBox::handleGesture(Handler &&handler, bool raiseAlways)
{
    // A gesture fails only by a fault: the list reads nothing the user chose.
    runHandler(*this, [&] {
        const int before = selectedRow();
        handler();
        const int after = selectedRow();
        if (after >= 0 && (after != before || raiseAlways))
            emit Click();
    });
}

void FileListBox::mousePressEvent(QMouseEvent *event)
{
    // Only the left button chooses: a right or middle press leaves the selection where it is.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const bool onName = indexAt(event->position().toPoint()).isValid();
    handleGesture([&] { QListView::mousePressEvent(event); }, onName);
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click on the selected name chose nothing new; on another
    // name (the pointer moved between the presses) it is a press like any other.
    const QModelIndex under = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && under.isValid() && under.row() != selectedRow())
        mousePressEvent(event);
    else
        event->accept();
}

void FileListBox::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging with a button held does not sweep the selection across names.
    if (event->buttons() != Qt::NoButton) {
        event->accept();
        return;
    }
    QListView::mouseMoveEvent(event);
}

void FileListBox::keyPressEvent(QKeyEvent *event)
{
    handleGesture([&] {
        if (selectedRow() < 0 && count() > 0) {
            // With nothing selected, the first move selects the first name, or the last going up.
            switch (event->key()) {
            case Qt::Key_Down:
            case Qt::Key_Home:
            case Qt::Key_PageDown:
                select(0);
                return;
            case Qt::Key_Up:
            case Qt::Key_End:
            case Qt::Key_PageUp:
                select(count() - 1);
                return;
            default:
                break;
            }
        }
        QListView::keyPressEvent(event);
    });
}

void FileListBox::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    if (count() > 0 || path.isEmpty() || listed())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, tr("Reading the folder…"));
}

void FileListBox::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // The current row is the selected one, in view; with nothing selected no row is current,
    // so that no unselected row looks like the place the keys start from.
    const int row = selectedRow();
    if (row >= 0) {
        selectionModel()->setCurrentIndex(names->index(row), QItemSelectionModel::NoUpdate);
        scrollTo(names->index(row));
    } else {
        selectionModel()->clearCurrentIndex();
    }
}

QItemSelectionModel::SelectionFlags FileListBox::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    if (command & (QItemSelectionModel::Toggle | QItemSelectionModel::Deselect))
        return QItemSelectionModel::ClearAndSelect;
    return command;
}

} // namespace platform
