// The navigator's one owner: the drive, directory and file lists move only through the requests it
// carries out, one at a time, so that the lists never disagree, a directory is read once for both,
// and no wait ever runs inside another.
#pragma once

#include "platform/fileruntime/runtimeerror.h"
#include "platform/runtime/eventwait.h"
#include "screen/screenrenderer.h"
#include "window/request.h"

#include <QObject>
#include <QString>

#include <optional>

class QWidget;

namespace platform {
class DirListBox;
class DirectoryReading;
class DriveListBox;
class FileListBox;
} // namespace platform

class Navigator : public QObject
{
    Q_OBJECT

public:
    // What the navigator asks of the window it serves.
    class Viewer
    {
    public:
        virtual ~Viewer() = default;
        // Shows the navigator panel, as open does.
        virtual void showPanel() = 0;
        // Shows the file selected in the file list (path empty) or the file at path: opens it,
        // hides the panel and draws it. Throws RunTimeError, and WaitStopped when its wait was stopped.
        virtual screen::ScreenRenderer::Outcome showFile(const QString &path) = 0;
        // Asks the drawing in progress to stop at its next yield, or its wait for the file to end.
        virtual void stopDrawing() = 0;
        // Whether the drawing waits for its file now.
        virtual bool waitsForFile() const = 0;
        // The one report of what the user asked for and could not have.
        virtual void report(const platform::RunTimeError &error) = 0;
    };

    // Owns the lists' reading and their moves; the lists live in window, and the navigator with it.
    // Once events run, the directory list goes to the selected drive's current directory, unless
    // something was asked for first.
    Navigator(QWidget &window, Viewer &viewer, platform::DriveListBox &drives, platform::DirListBox &directories,
              platform::FileListBox &files);

    // Carries out what was asked, now if nothing else is under way. While a wait is in progress the
    // request takes the place of the one waited for, whose wait ends at once. While a drawing runs,
    // a file to show stops it and is shown next; a drive or directory is entered at once, and the
    // drawing goes on.
    void request(request::Request asked);
    // The file list follows the directory list, with failures ignored: the directory it has just
    // read is listed without reading it again, and the one the file list shows already stays as it
    // is, selection and all.
    void followDirectoryList();
    // Nothing more is carried out: the wait or the drawing in progress ends.
    void close();
    // Whether nothing is carried out now: no file is drawn or waited for, and no folder.
    bool idle() const { return !busy; }

private:
    // Carries out the pending requests in turn, until none is left (or, at a drawing's yield, until
    // one shows a file, which the drawing is stopped for).
    void carryOutPending(bool atYield);
    void carryOut(const request::Request &asked);
    // Shows the file selected in the file list (path empty) or the file at path.
    void show(const QString &path);
    void enter(const request::Folder &folder);
    void take(const request::Path &dropped);
    void stopWaits();

    QWidget &window;
    Viewer &viewer;
    platform::DriveListBox &drives;
    platform::DirListBox &directories;
    platform::FileListBox &files;
    platform::DirectoryReading *reading; // serves both lists; a child of this
    platform::EventWait wait;            // for whether a dropped path is a directory
    std::optional<request::Request> pending;
    bool busy = false;    // requests are being carried out
    bool drawing = false; // a file is being shown
    bool atYield = false; // requests are being carried out at one of its drawing's yields
    bool closing = false;
};
