// The main window: the picture area, the navigator panel with its three lists, and the file menu.
#pragma once

#include "screen/colour.h"
#include "platform/runtime/qtruntime.h"
#include "screen/screenrenderer.h"
#include "window/scaledlayout.h"

#include <QMainWindow>
#include <QString>

class FileDrop;
class QAction;
class QGroupBox;
class QMenu;

namespace platform {
class DirListBox;
class DriveListBox;
class FileListBox;
class PictureBox;
class RunTimeError;
} // namespace platform

class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    frmMain();

    // Sets the light-grey backgrounds; called once before the window is first shown.
    void Form_Load();

    // A file or directory the desktop handed over at start (an absolute path, its exact bytes),
    // taken once the window runs: a directory is opened in the navigator; a file is chosen there as
    // a click on it is, or opened by its path when the list does not show it (hidden, or gone).
    void openHanded(const QString &path);
    // An address handed over that names no file on this computer: the report says so.
    void refuseAddress(const QString &address);

    screen::Colour BackColor() const { return backColour; }
    void setBackColor(screen::Colour colour);

protected:
    // Closing during a render stops it at its next yield; the program then ends.
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void open_Click();
    void Dir1_Change();
    void Drive1_Change();
    void File1_Click();

    // Opens filePath as file number 1 and draws it; while a file is opened or drawn, only asks that
    // to stop, and the click that started it draws filePath once it has.
    void showChosen();
    // The file being opened or drawn has not answered for a while (waiting), or has answered.
    void noticeWait(bool waiting);
    // A file handed over that the file list does not show, chosen by its path.
    void showByPath(const QString &path);
    // Opens filePath as file number 1, waiting for it while events are processed, hides the panel
    // and draws it. Throws RunTimeError when it cannot be opened or read, and WaitStopped when
    // another choice came meanwhile.
    screen::ScreenRenderer::Outcome openAndDraw();
    // The one report of what the user chose and could not be shown: a file, a folder or a drop.
    void report(const platform::RunTimeError &error);
    // Re-reads the file list and composes filePath from the directory and the selected name.
    // Throws RunTimeError when the directory cannot be read.
    void composeFilePath();
    // Tells assistive technology what the picture shows: pattern with the file's name for %1.
    void describePicture(const QString &pattern);
    // Moves the keyboard focus into the shown panel.
    void focusNavigator();
    // A failure that is not about the user's choice: the report, then the program ends.
    void endWithFault(const platform::RunTimeError &error);

    QWidget *client;
    platform::PictureBox *pb;
    QGroupBox *frameNavigator;
    platform::DriveListBox *Drive1;
    platform::DirListBox *Dir1;
    platform::FileListBox *File1;
    QMenu *file;
    QAction *open;
    FileDrop *drop;

    QString dirPath;  // the directory list's path when the last file was selected
    QString filePath; // the full path of the last file selected
    QString describedBeforeWait; // the picture's description while a file is waited for

    ScaledLayout scaling;
    platform::QtRunTime runtime;
    screen::ScreenRenderer render;
    screen::Colour backColour = 0;
    bool closing = false;
    bool drawing = false;    // a chosen file is being opened or drawn
    bool listedOnce = false; // the file list has followed the directory list once
};
