// The main window: the picture area, the navigator panel with its three lists, and the file menu.
#pragma once

#include "screen/colour.h"
#include "platform/runtime/qtruntime.h"
#include "screen/screenrenderer.h"
#include "window/navigator.h"
#include "window/scaledlayout.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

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

class frmMain : public QMainWindow, private Navigator::Viewer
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

    // The constructor's parts: the controls in their designed places, what assistive technology
    // hears of them, and the handlers of their events.
    void placeControls();
    void describeControls();
    void connectEvents();

    // What the navigator asks of the window.
    void showPanel() override { open_Click(); }
    screen::ScreenRenderer::Outcome showFile(const QString &path) override;
    void stopDrawing() override;
    bool waitsForFile() const override { return runtime.waitsForFile(); }
    void report(const platform::RunTimeError &error) override;

    // Opens filePath as file number 1, waiting for it while events are processed, hides the panel
    // and draws it. Throws RunTimeError when it cannot be opened or read, and WaitStopped when
    // another choice came meanwhile.
    screen::ScreenRenderer::Outcome openAndDraw();
    // The file being opened or drawn has not answered for a while (waiting), or has answered.
    void noticeWait(bool waiting);
    // Tells assistive technology what the picture shows: pattern with the file's name for %1,
    // then the file's place and length.
    void describePicture(const QString &pattern);
    // The name of the file filePath names, as the lists show it.
    QString shownName() const;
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
    Navigator *navigator;

    QString dirPath;  // the directory list's path when the last file was selected
    QString filePath; // the full path of the last file selected
    QString describedBeforeWait; // the picture's description while a file is waited for
    QString shownPath;    // the file the picture shows or is drawing; empty before the first
    QStringList shownAbout; // the place and length of the file filePath names, as far as known

    ScaledLayout scaling;
    platform::QtRunTime runtime;
    screen::ScreenRenderer render;
    screen::Colour backColour = 0;
    bool listedOnce = false; // the file list has followed the directory list once
};
