// Files and directories dropped on the window or handed to it at start: a file is chosen as in the navigator, a directory opened in it.
#pragma once

#include "platform/fileruntime/runtimeerror.h"
#include "platform/runtime/eventwait.h"

#include <QObject>
#include <QString>

class QWidget;

namespace platform {
class DirListBox;
class DriveListBox;
class FileListBox;
} // namespace platform

class FileDrop : public QObject
{
    Q_OBJECT

public:
    // Takes the drags and drops that reach window, and moves the navigator's three lists.
    FileDrop(QWidget *window, platform::DriveListBox *drives, platform::DirListBox *directories, platform::FileListBox *files);

    // What becomes of a file the file list does not show (hidden, or gone): a dropped one only
    // shows the navigator on its directory; one the desktop handed over is opened by its path.
    enum class Unlisted { ShowNavigator, OpenByPath };
    // Takes the path of a file or directory (absolute, its exact bytes): a directory is opened in
    // the navigator, a file selected in the file list and chosen. A directory that cannot be
    // entered raises Failed, and the lists stay where they are.
    void take(const QString &path, Unlisted unlisted);

signals:
    // The dropped file is selected in the file list, to be drawn as a click on it is.
    void Chosen();
    // The lists show a dropped directory, or the directory of a dropped file they do not list
    // (hidden, or gone): the navigator is to be shown there.
    void ShowNavigator();
    // A file handed over that the list does not show is to be opened by its path.
    void ChosenByPath(const QString &path);
    // The directory dropped or handed over cannot be entered.
    void Failed(const platform::RunTimeError &error);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Moves the three lists to directory, as a user choosing its drive and then opening it does.
    void navigateTo(const QString &directory);

    QWidget *window;
    platform::DriveListBox *drives;
    platform::DirListBox *directories;
    platform::FileListBox *files;
    platform::EventWait wait;
};
