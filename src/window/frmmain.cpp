// The main window's layout, its start-up and its event procedures.
#include "window/frmmain.h"

#include "platform/controls/controlfault.h"
#include "platform/controls/dirlistbox.h"
#include "platform/controls/drivelistbox.h"
#include "platform/controls/filelistbox.h"
#include "platform/controls/firstpaint.h"
#include "platform/controls/picturebox.h"
#include "platform/fileruntime/runtimeerror.h"
#include "platform/filesystem/filename.h"
#include "platform/filesystem/paths.h"
#include "platform/runtime/faultpolicy.h"
#include "screen/screenlayout.h"
#include "window/browser.h"
#include "window/designedlayout.h"
#include "window/errorreport.h"
#include "window/filedrop.h"
#include "window/focusmark.h"
#include "window/fullscreen.h"
#include "window/menukeys.h"
#include "window/screencopy.h"
#include "window/shownscreen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QMenuBar>
#include <QTimer>

namespace {

constexpr screen::Colour LightGrey = screen::Rgb(220, 220, 220);

} // namespace

frmMain::frmMain()
    : client(new QWidget)
    , pb(new platform::PictureBox(screen::ScreenWidth, screen::ScreenHeight, client))
    , frameNavigator(new QGroupBox(QStringLiteral("Навигатор"), client))
    , Drive1(new platform::DriveListBox(frameNavigator))
    , Dir1(new platform::DirListBox(Drive1->Drive(), frameNavigator))
    , File1(new platform::FileListBox(frameNavigator))
    , file(menuBar()->addMenu(QStringLiteral("file")))
    , open(file->addAction(QStringLiteral("open")))
    , scaling(client, designed::ClientSize)
    , render(*pb, runtime)
{
    setWindowTitle(QStringLiteral("Tarnvel"));
    setCentralWidget(client);
    // The installed icon when the desktop's theme has it, else the one built into the program.
    // Looking it up in the theme takes a good part of start-up, so it waits for the first frame.
    platform::FirstPaint::then(*client, [this] {
        setWindowIcon(QIcon::fromTheme(QStringLiteral("tarnvel"), QIcon(QStringLiteral(":/icons/tarnvel.svg"))));
    });
    placeControls();
    describeControls();
    connectEvents();
    focusNavigator();
}

void frmMain::placeControls()
{
    client->setMinimumSize(designed::ClientSize);
    client->setAutoFillBackground(true);
    // The window opens at the smallest scale at which the picture is at least its designed size
    // in whole device pixels per pixel; resizing it later picks the largest that fits.
    scaling.sizeForStart(menuBar()->sizeHint().height());
    scaling.addPicture(pb, designed::PictureRect);
    scaling.add(frameNavigator, designed::NavigatorRect);
    // The panel lies in front of the picture. It is shown from the start, so that a first-time
    // user finds the files at once instead of an empty grey area.
    frameNavigator->raise();
    frameNavigator->setAutoFillBackground(true); // opaque, so the picture drawn beneath does not show through
    scaling.add(Drive1, designed::DriveListRect);
    scaling.add(Dir1, designed::DirListRect);
    scaling.add(File1, designed::FileListRect);
    scaling.apply();
    setTabOrder(pb, frameNavigator);
    setTabOrder(frameNavigator, Drive1);
    setTabOrder(Drive1, Dir1);
    setTabOrder(Dir1, File1);
}

void frmMain::describeControls()
{
    client->setObjectName(QStringLiteral("client"));
    pb->setObjectName(QStringLiteral("pb"));
    frameNavigator->setObjectName(QStringLiteral("frameNavigator"));
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1->setObjectName(QStringLiteral("File1"));
    file->setObjectName(QStringLiteral("file"));
    open->setObjectName(QStringLiteral("open"));
    pb->setAccessibleName(tr("Picture"));
    pb->setAccessibleDescription(tr("No screen shown yet. Choose one in the navigator."));
    frameNavigator->setAccessibleDescription(tr("Choose a drive, a folder and a screen file to show."));
    for (QWidget *control : std::initializer_list<QWidget *> { pb, Drive1, Dir1, File1 })
        new FocusMark(control); // every control the keyboard reaches shows when it has it
}

void frmMain::connectEvents()
{
    // The lists move only through the navigator, which carries out one request at a time.
    navigator = new Navigator(*this, *this, *Drive1, *Dir1, *File1);
    // With the panel hidden, keys and the wheel over the picture step through the file list's
    // screens; the list itself shows every file, and any can be clicked.
    new Browser(File1, frameNavigator, this, pb);
    File1->setBrowsable(&ShownScreen::isScreenName);
    new MenuKeys(this, menuBar(), file);
    new FullScreen(this);
    new ScreenCopy(this, pb, { [this] { return shownPath; }, [this] { return pb->image(); }, [this] { return navigator->idle(); } });
    auto *drop = new FileDrop(this);
    runtime.setBeforeEvents(pb->drawBeforeEvents());
    runtime.setWaitNotice([this](bool waiting) { noticeWait(waiting); });

    connect(open, &QAction::triggered, this, &frmMain::open_Click);
    connect(Drive1, &platform::DriveListBox::Change, this, &frmMain::Drive1_Change);
    connect(Dir1, &platform::DirListBox::Change, this, &frmMain::Dir1_Change);
    connect(File1, &platform::FileListBox::Click, this, &frmMain::File1_Click);
    connect(drop, &FileDrop::Dropped, this, [this](const QString &path) { navigator->request(request::Path { path }); });
}

void frmMain::setBackColor(screen::Colour colour)
{
    backColour = colour;
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(screen::opaquePixelOf(colour)));
    client->setPalette(palette);
}

void frmMain::Form_Load()
{
    setBackColor(LightGrey);
    pb->setBackColor(LightGrey);
}

void frmMain::open_Click()
{
    frameNavigator->setVisible(true);
    focusNavigator();
}

void frmMain::focusNavigator()
{
    // A keyboard user starts where the choice is made: the file list, or the directory list
    // when there are no files to choose.
    (File1->count() > 0 ? static_cast<QWidget *>(File1) : Dir1)->setFocus(Qt::OtherFocusReason);
}

void frmMain::Drive1_Change()
{
    // The directory list goes to the drive; one that cannot be entered leaves both lists where
    // they were, with no message.
    navigator->request(request::Drive { Drive1->Drive() });
}

void frmMain::Dir1_Change()
{
    // The file list follows; a directory that cannot be read leaves it where it was, with no message.
    navigator->followDirectoryList();
    // The lists are filled once the window runs: the keyboard goes to the files then, if the start
    // gave it to the directories for want of them.
    if (!listedOnce && focusWidget() == Dir1)
        focusNavigator();
    listedOnce = true;
}

void frmMain::File1_Click()
{
    // The click's steps (showFile), once whatever is waited for has given way to this choice.
    navigator->request(request::Chosen {});
}

screen::ScreenRenderer::Outcome frmMain::showFile(const QString &path)
{
    if (path.isEmpty()) {
        // The name the user selected, in the directory both lists show. The file list already
        // shows it, so that nothing is read again and the selection stays; should the file have
        // gone meanwhile, opening it reports that it is not found.
        navigator->followDirectoryList();
        dirPath = Dir1->Path();
        filePath = platform::joinPath(dirPath, File1->FileName()); // a root already ends in its separator
    } else {
        dirPath = Dir1->Path();
        filePath = path;
    }
    // Where the file stands among the screens the file list shows, when it is one of them.
    shownAbout.clear();
    const QString name = filePath.section(QLatin1Char('/'), -1);
    const QString place = platform::joinPath(File1->Path(), name) == filePath ? ShownScreen::placeAmong(File1->fileNames(), name) : QString();
    if (!place.isEmpty())
        shownAbout << place;
    try {
        return openAndDraw();
    } catch (const platform::WaitStopped &) { // another choice, or closing: the render has closed its file
        runtime.closeAll();
        return screen::ScreenRenderer::Outcome::Stopped;
    }
}

void frmMain::stopDrawing()
{
    render.requestStop();
    runtime.stopWaiting();
}

screen::ScreenRenderer::Outcome frmMain::openAndDraw()
{
    // A file that cannot be opened leaves the panel shown for another choice.
    runtime.files().open(screen::ScreenFileNumber, platform::encodeFileName(filePath).toStdString());
    shownPath = filePath;
    const QString lengthNote = ShownScreen::lengthNote(runtime.files().length(screen::ScreenFileNumber));
    if (!lengthNote.isEmpty())
        shownAbout << lengthNote;
    pb->setToolTip((QStringList { shownName() } + shownAbout).join(QLatin1Char('\n')));
    frameNavigator->hide();
    describePicture(tr("Being drawn: %1"));
    try {
        const screen::ScreenRenderer::Outcome outcome = render.ShowScreen();
        describePicture(tr("Shows %1"));
        return outcome;
    } catch (const platform::RunTimeError &) {
        // The render has closed the file; the picture stays as far as it got.
        describePicture(tr("Shows %1 as far as it could be read"));
        throw;
    }
}

void frmMain::noticeWait(bool waiting)
{
    if (waiting) {
        describedBeforeWait = pb->accessibleDescription();
        describePicture(tr("Waiting for %1 to be read"));
    } else {
        pb->setAccessibleDescription(describedBeforeWait);
    }
}

void frmMain::report(const platform::RunTimeError &error)
{
    showErrorReport(this, error);
}

void frmMain::openHanded(const QString &path)
{
    // After the window is shown, so that the drawing is seen from its first pixel.
    QTimer::singleShot(0, this, [this, path] { navigator->request(request::Path { path, request::Unlisted::OpenByPath }); });
}

void frmMain::refuseAddress(const QString &address)
{
    QTimer::singleShot(0, this, [this, address] {
        showReport(this, tr("Tarnvel opens only files on this computer, and this address points elsewhere: "
                            "download or save the file to a folder on this computer, then open it from there.")
                             + QStringLiteral("\n\n") + address);
    });
}

QString frmMain::shownName() const
{
    return platform::displayFileName(filePath.section(QLatin1Char('/'), -1));
}

void frmMain::describePicture(const QString &pattern)
{
    // Said at every browsing step, since the picture has the keyboard then.
    const QString shows = pattern.arg(shownName());
    pb->setAccessibleDescription(shownAbout.isEmpty() ? shows : shows + QStringLiteral(". ") + shownAbout.join(QLatin1Char(' ')));
}

void frmMain::endWithFault(const platform::RunTimeError &error)
{
    navigator->close(); // in case this came during a render or a wait
    runtime.closeAll();
    showErrorReport(this, error);
    QCoreApplication::exit(EXIT_FAILURE);
}

bool frmMain::event(QEvent *event)
{
    // A handler of the window or of a control failed in a way no choice of the user's explains.
    if (event->type() == platform::ControlFault::eventType()) {
        endWithFault(platform::runTimeErrorOf(static_cast<platform::ControlFault *>(event)->fault()));
        return true;
    }
    return QMainWindow::event(event);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Nothing is waited for: a file on a share that stopped answering is left to its worker.
    navigator->close();
    event->accept();
}
