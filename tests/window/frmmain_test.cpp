// The main window: its controls and their places, the menu, the tab order and the panel.
#include "window/windowfixture.h"
#include "support/listview.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>

#include <sys/stat.h>

namespace windowtest {
namespace {

using MainWindow = WindowFixture;

// Each expected rectangle is in its parent's coordinates, since geometry() is relative to the
// parent widget; for example, the picture at (72, 48) sized 256 by 192 ends at (327, 239), inside
// the panel's (40, 24) to (360, 248) on the central widget.
TEST_F(MainWindow, ControlsHaveTheirPlacesAndCaptions)
{
    EXPECT_EQ(window.windowTitle(), "Tarnvel");
    EXPECT_EQ(window.centralWidget()->size(), QSize(402, 286));
    EXPECT_EQ(frameNavigator()->title(), "Навигатор");
    struct Place
    {
        QWidget *widget;
        QWidget *parent;
        QRect rect;
    };
    const Place places[] = {
        { frameNavigator(), window.centralWidget(), { 40, 24, 321, 225 } },
        { Drive1(), frameNavigator(), { 8, 24, 97, 21 } },
        { Dir1(), frameNavigator(), { 120, 24, 177, 81 } },
        { File1(), frameNavigator(), { 16, 120, 281, 84 } },
        { pb(), window.centralWidget(), { 72, 48, 256, 192 } },
    };
    for (const Place &p : places) {
        // ASSERT rather than EXPECT ends the test before a null widget would be dereferenced on
        // the next lines.
        ASSERT_NE(p.widget, nullptr);
        EXPECT_EQ(p.widget->parentWidget(), p.parent) << p.widget->objectName().toStdString();
        EXPECT_EQ(p.widget->geometry(), p.rect) << p.widget->objectName().toStdString();
    }
}

TEST_F(MainWindow, HasItsOwnIcon)
{
    // qWaitFor processes events while it polls, so the window gets the chance to paint and set its
    // icon; it fails after Qt's default wait.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window.windowIcon().isNull(); })) << "set once the window is painted";
    const QImage icon = window.windowIcon().pixmap(64, 64).toImage();
    EXPECT_EQ(icon.pixelColor(32, 20), QColor(0, 0, 0xd7)) << "the blue of the drawn rows";
}

TEST_F(MainWindow, MenuHasFileWithOpenAndNothingElse)
{
    const QList<QAction *> bar = window.menuBar()->actions();
    // Checked with ASSERT so that the indexing of bar[0] below never runs on an empty menu bar.
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0]->text(), "file");
    ASSERT_NE(bar[0]->menu(), nullptr);
    const QList<QAction *> items = bar[0]->menu()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0], openItem());
    EXPECT_EQ(items[0]->text(), "open");
    EXPECT_TRUE(items[0]->shortcut().isEmpty());
}

// Walks the focus chain once round, from the picture back to it, keeping only the first visit of
// each listed control; any other widget in the chain is skipped, so only their relative order is
// compared.
TEST_F(MainWindow, TabOrderRunsFromThePictureThroughTheLists)
{
    const QList<QWidget *> order { pb(), frameNavigator(), Drive1(), Dir1(), File1() };
    QList<QWidget *> seen;
    QWidget *w = pb();
    do {
        if (order.contains(w) && !seen.contains(w))
            seen.append(w);
        w = w->nextInFocusChain();
    } while (w != pb());
    EXPECT_EQ(seen, order);
}

TEST_F(MainWindow, TheShownPanelTakesTheKeyboardFocus)
{
    // At start the working directory may have no files; then the directory list has the focus.
    EXPECT_EQ(window.focusWidget(), File1()->count() > 0 ? static_cast<QWidget *>(File1()) : Dir1());
    // Two empty files give the file list two rows, so row 1 is b.scr.
    dir.write("a.scr", {});
    dir.write("b.scr", {});
    Dir1()->setPath(q(dir.path()));
    // Makes row 1 current without clicking it, so no file is chosen and the panel stays as it is.
    testsupport::setCurrentRow(*File1(), 1);
    // The focus is moved away first, so the following check shows that open brings it back to the
    // file list.
    pb()->setFocus();
    frameNavigator()->hide();
    openItem()->trigger();
    EXPECT_EQ(window.focusWidget(), File1());
    EXPECT_EQ(File1()->currentIndex().row(), 1) << "the selected name is the current row";
    // An empty folder leaves the file list with no rows, which is the case where the directory
    // list must take the focus instead.
    Dir1()->setPath(q(dir.makeDirectory("empty")));
    pb()->setFocus();
    openItem()->trigger();
    EXPECT_EQ(window.focusWidget(), Dir1()) << "no files to choose";
}

TEST_F(MainWindow, AssistiveTechnologyHearsWhatEachControlIsAndWhatThePictureShows)
{
    const auto accessible = [](QObject *object) { return QAccessible::queryAccessibleInterface(object); };
    struct Expected
    {
        QWidget *widget;
        QAccessible::Role role;
        QString name;
    };
    // The drop-down's expected name is read from its own current text, because its accessible name
    // follows its value, not a fixed caption.
    for (const Expected &e : { Expected { pb(), QAccessible::Graphic, "Picture" },
                               Expected { frameNavigator(), QAccessible::Grouping, "Навигатор" },
                               // On Linux a drop-down list is named by its value; what it is for is its description.
                               Expected { Drive1(), QAccessible::ComboBox, Drive1()->currentText() },
                               Expected { Dir1(), QAccessible::List, "Folders" },
                               Expected { File1(), QAccessible::List, "Files" } }) {
        QAccessibleInterface *a = accessible(e.widget);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), e.role) << e.name.toStdString();
        EXPECT_EQ(a->text(QAccessible::Name), e.name);
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << e.name.toStdString();
    }

    // Directory entries: the bare name, and the depth as a level.
    dir.makeDirectory("sub");
    // makeDirectory creates one level at a time, so "sub" is made first; the returned path is
    // opened, making "deeper" the current row.
    Dir1()->setPath(q(dir.makeDirectory("sub/deeper")));
    QAccessibleInterface *entry = accessible(Dir1())->child(Dir1()->currentRow());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(QAccessible::Name), "deeper");
    EXPECT_EQ(entry->text(QAccessible::Description), QStringLiteral("Level %1").arg(Dir1()->currentRow() + 1));

    // The picture: the file's name, its place among the folder's screens, and a length that is
    // not a screen's; the tooltip tells the same.
    std::vector<std::uint8_t> bitmap = testsupport::patternedScreen(1), longer = bitmap;
    // 6144 bytes is the bitmap alone, so every attribute is missing; 9000 bytes is longer than the
    // 6912 of a screen.
    bitmap.resize(6144);
    longer.resize(9000);
    dir.write("a.scr", bitmap);
    dir.write("b.scr", testsupport::patternedScreen(2));
    // The .bin file is not counted as a screen, which is why a.scr is "Screen 1 of 2": only a.scr
    // and b.scr count.
    dir.write("c.bin", longer);
    Dir1()->setPath(q(dir.path()));
    // The first description heard once the choice has changed it, whenever the file opens.
    const QString before = accessible(pb())->text(QAccessible::Description);
    QString whileDrawn;
    QTimer heard;
    heard.setInterval(0);
    // Polls on each turn of the event loop that selectFile runs; it stops at the first change, so
    // whileDrawn keeps the description given during the drawing, not the final one.
    QObject::connect(&heard, &QTimer::timeout, [&] {
        if (accessible(pb())->text(QAccessible::Description) != before) {
            whileDrawn = accessible(pb())->text(QAccessible::Description);
            heard.stop();
        }
    });
    heard.start();
    selectFile("a.scr");
    const QString shorter = "Screen 1 of 2 in this folder. Shorter than a screen: 6144 of its 6912 bytes; the rest is shown as white paper.";
    EXPECT_EQ(whileDrawn, "Being drawn: a.scr. " + shorter);
    EXPECT_EQ(accessible(pb())->text(QAccessible::Description), "Shows a.scr. " + shorter);
    // The tooltip puts the name on its own line and starts each sentence beginning with "S" on a
    // new line: "a.scr", "Screen 1 of 2 in this folder.", then the "Shorter than a screen"
    // sentence, whose "; the rest" stays on the same line.
    EXPECT_EQ(pb()->toolTip(), "a.scr\n" + QString(shorter).replace(". S", ".\nS"));
    selectFile("c.bin");
    EXPECT_EQ(accessible(pb())->text(QAccessible::Description), "Shows c.bin. Longer than a screen: 9000 bytes, of which the first 6912 are shown.");
}

TEST_F(MainWindow, LightGreyBeforeAnyFile)
{
    const QColor grey(220, 220, 220);
    EXPECT_EQ(window.BackColor(), screen::Rgb(220, 220, 220));
    EXPECT_EQ(pb()->BackColor(), screen::Rgb(220, 220, 220));
    // Both points fall outside the panel, which spans x 40 to 360 and y 24 to 248, so they show
    // the window's own background.
    const QImage client = window.centralWidget()->grab().toImage();
    EXPECT_EQ(client.pixelColor(5, 5), grey);
    EXPECT_EQ(client.pixelColor(395, 280), grey);
    const QImage picture = pb()->grab().toImage();
    for (const QPoint p : { QPoint(0, 0), QPoint(128, 96), QPoint(255, 191) })
        EXPECT_EQ(picture.pixelColor(p), grey);
}

TEST_F(MainWindow, PanelIsShownAtStartAndCoversThePicture)
{
    EXPECT_TRUE(frameNavigator()->isVisible());
    EXPECT_TRUE(frameNavigator()->geometry().contains(pb()->geometry()));
    // In front: the panel is stacked after the picture.
    const QObjectList children = window.centralWidget()->children();
    // Among siblings, a later child is painted over an earlier one, so a higher index means in
    // front.
    EXPECT_GT(children.indexOf(frameNavigator()), children.indexOf(pb()));
}

TEST_F(MainWindow, ThePanelHidesThePictureDrawnBeneathIt)
{
    // Every pixel of the picture is set to red, so any point where the panel did not cover it
    // would read red.
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x)
            pb()->PSet(x, y, screen::Rgb(255, 0, 0));
    QCoreApplication::processEvents();
    // Grabs what the screen shows of the whole window, with the panel stacked over the picture,
    // rather than rendering one widget alone.
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
    // The central widget sits below the menu bar, so the client points are shifted by its origin
    // in the window.
    const QPoint clientOrigin = window.centralWidget()->mapTo(&window, QPoint(0, 0));
    // Inside the panel, beside and between the lists, over the picture.
    for (const QPoint p : { QPoint(80, 110), QPoint(320, 238), QPoint(110, 60) }) {
        // The panel's own light colour, not the red beneath (a frame may shade it a little).
        EXPECT_GT(shown.pixelColor(clientOrigin + p).green(), 150) << p.x() << "," << p.y();
    }
    frameNavigator()->hide();
    QCoreApplication::processEvents();
    // With the panel hidden, the same point now shows the red drawn beneath it.
    EXPECT_EQ(QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage().pixelColor(clientOrigin + QPoint(80, 110)),
              QColor(255, 0, 0));
}

TEST_F(MainWindow, OpenShowsThePanelAndOnlyAFileHidesIt)
{
    dir.write("a.scr", testsupport::patternedScreen(1));
    dir.makeDirectory("sub");
    frameNavigator()->hide(); // as after a file was shown
    openItem()->trigger();
    EXPECT_TRUE(frameNavigator()->isVisible());
    openItem()->trigger();
    EXPECT_TRUE(frameNavigator()->isVisible()) << "open twice changes nothing";

    Dir1()->setPath(q(dir.path()));
    Dir1()->setPath(q(dir.path() + "/sub"));
    // Replaces the drive list with a single entry on the test folder, so that choosing index 0
    // changes the drive through the list's own path.
    Drive1()->setSource([this] { return QList<platform::MountedDrive> { { q(dir.path()), {}, q(dir.path()) } }; });
    Drive1()->setCurrentIndex(0);
    EXPECT_TRUE(frameNavigator()->isVisible()) << "the lists do not hide the panel";

    selectFile("a.scr");
    EXPECT_FALSE(frameNavigator()->isVisible());
}

TEST_F(MainWindow, WhileAReportIsShownTheControlsTakeNoInputAndAfterwardsTheyDo)
{
    dir.write("a.scr", testsupport::patternedScreen(1));
    // A named pipe with a screen's file type; the test expects it to be refused with a report.
    ASSERT_EQ(::mkfifo((dir.path() + "/pipe.scr").c_str(), 0600), 0); // refused, with a report
    Dir1()->setPath(q(dir.path()));
    const std::vector<testsupport::Rgb> before = picture();
    const QList<QWidget *> controls { pb(), Drive1(), Dir1(), File1(), window.menuBar() };
    QSignalSpy clicks(File1(), &platform::FileListBox::Click);
    int reports = 0;
    QTimer poll;
    // Every 10 ms, looks for a visible message box among the top-level widgets; while one is up,
    // it checks that the controls are disabled, tries a click and a key on the file list, then
    // closes the box.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *shown : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(shown);
            if (!box || !box->isVisible())
                continue;
            ++reports;
            for (QWidget *control : controls)
                EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
            // A click on another name and the keys that choose one reach nothing.
            QTest::mouseClick(File1()->viewport(), Qt::LeftButton, {}, testsupport::centreOf(*File1(), 0));
            QTest::keyClick(File1(), Qt::Key_Home);
            box->done(QMessageBox::Ok);
        }
    });
    poll.start(10);
    selectFile("pipe.scr");
    poll.stop();

    // The box is closed each time it is found, so a count of one means exactly one report was
    // shown.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(clicks.count(), 1) << "only the choice of the pipe";
    EXPECT_EQ(File1()->FileName(), "pipe.scr");
    // The refused file leaves the previous picture unchanged.
    EXPECT_EQ(picture(), before);
    for (QWidget *control : controls)
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    selectFile("a.scr");
    // After the report, choosing a normal screen draws it in full, so input works again.
    EXPECT_EQ(picture(), testsupport::decodeScreen(testsupport::patternedScreen(1))) << "the controls answer again";
}

} // namespace
} // namespace windowtest
