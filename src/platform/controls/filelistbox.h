// The file list: the files of one directory; every gesture that selects a name raises Click once.
#pragma once

#include "platform/filesystem/directoryreader.h"

#include "platform/fileruntime/runtimeerror.h"

#include <QListView>

#include <functional>
#include <vector>

namespace platform {

class DirectoryReading;
class NameListModel;

class FileListBox : public QListView
{
    Q_OBJECT

public:
    // Lists the working directory once events are processed, unless a path is set first.
    explicit FileListBox(QWidget *parent = nullptr);

    // Reads through shared, the reading the directory list uses too, instead of its own: a
    // directory the other list has just read is listed without reading it again, and when its rest
    // fails the list goes back only by following the directory list.
    void readThrough(DirectoryReading &shared);

    QString Path() const { return path; }
    // Whether the list shows all of Path(): its reading has answered and no rest is being read.
    bool listed() const;
    // Lists the files of path (absolute, or relative to the one listed), waiting for the directory
    // to answer while events are processed. Re-applying the path already shown keeps the selected
    // name and raises nothing. Throws RunTimeError, and changes nothing, when the directory cannot
    // be read, and WaitStopped when another path was set meanwhile. Of a large directory only the
    // start is waited for: the rest is read on, and the list fills when all of it is read. Until
    // then the list is empty for a new directory, and keeps its names when the path is the one
    // already shown. A reading of its own that fails on the way leaves the list as it was and raises
    // OpenFailed.
    void setPath(const QString &path);
    // Runs then once the list shows all of its directory: now, or when the background reading is
    // done. Dropped if another path is set first, or if the reading fails.
    void whenListed(std::function<void()> then);
    // The selected file's name without its directory, exactly as the file system holds it (see
    // decodeFileName()); empty when none is selected.
    QString FileName() const;
    // How many files are listed.
    int count() const;
    // Selects the file with exactly this name, as code does: Click is not raised. Returns false,
    // and changes nothing, when no such file is listed. A lookup, however many files there are.
    bool selectName(const QString &name);

    // Every listed name, in the list's order, exactly as the file system holds it.
    QStringList fileNames() const;

    // Where a browsing step moves the selection.
    enum class Step { Next, Previous, First, Last };
    // Which names browsing stops at; every name until this is set.
    void setBrowsable(std::function<bool(const QString &name)> stopsAt);
    // Moves the selection as the user's own keys in the list would, by this many names browsing
    // stops at for Next and Previous, passing over the others, and raises Click once when that
    // selected another name. It stops at the first or last such name; with nothing selected, Next
    // and First select the first, Previous and Last the last. With none listed, nothing moves.
    void browse(Step step, int names = 1);

signals:
    // The user selected a name: a press of the left button on it (the one already selected too),
    // or a key that moved the selection (arrows, Home, End, Page Up, Page Down, typing a name).
    void Click();
    // The rest of a large directory could not be read, and the list went back to what it showed.
    // Raised only by a list with its own reading: a shared one reports it itself.
    void OpenFailed(const platform::RunTimeError &error);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    // A directory whose names are still being read says so, where its names will be.
    void paintEvent(QPaintEvent *event) override;
    // A list with a selection keeps one: Ctrl+click or Ctrl+Space never deselect the selected name.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *event = nullptr) const override;

private:
    int selectedRow() const;
    // The row of the nearest name browsing stops at, from row (itself included) toward step's
    // end of the list (+1 or -1); -1 when there is none.
    int browsableFrom(int row, int step) const;
    void select(int row);
    // Runs an input handler of the list; raises Click if it selected another name, or if raiseAlways
    // is set and a name is selected.
    template <typename Handler> void handleGesture(Handler &&handler, bool raiseAlways = false);
    // Shows the listed files, keeping the selected name if keepSelection is set.
    void showListing(const DirectoryListing &listing, bool keepSelection);
    // What the list showed before a path was set.
    struct Shown
    {
        QString path;
        QStringList names;
        QString selected;
    };

    NameListModel *names;       // a child of the list
    DirectoryReading *reading;  // a child of the list, or shared with the directory list
    QString path;
    bool sharesReading = false;
    std::vector<std::function<void()>> afterListing;
    std::function<bool(const QString &name)> browsable;
};

} // namespace platform
