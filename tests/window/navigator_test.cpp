// The navigator: drive, directory and file lists following each other, and a selected file drawn.
#include "window/windowfixture.h"
#include "support/listview.h"

#include "platform/controls/directorychainmodel.h"
#include "platform/filesystem/directoryreader.h"
#include "support/process.h"
#include "platform/filesystem/filename.h"
#include "platform/filesystem/paths.h"

#include <QApplication>
#include <QSignalSpy>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace windowtest {
namespace {

// Each test gets a fresh temporary directory holding first.scr, pictures/inner.scr and
// other/deeper/x.scr, plus a drive list of three drives whose order the tests rely on: index 0 is
// "/", 1 is other, 2 is the temporary directory itself.
class Navigator : public WindowFixture
{
protected:
    Navigator()
    {
        // Each file gets its own pattern seed (1, 2, and so on), so comparing the drawn picture
        // shows which file was read.
        dir.write("first.scr", testsupport::patternedScreen(1));
        dir.write("pictures/inner.scr", testsupport::patternedScreen(2));
        dir.makeDirectory("other/deeper");
        // An empty file is enough here, because x.scr is only listed and never drawn.
        dir.write("other/deeper/x.scr", {});
        const QString root = q(dir.path());
        // The third drive's last string names pictures, not the drive's own root, so choosing
        // index 2 lands in pictures.
        const QList<platform::MountedDrive> drives { { "/", "", "/" }, { root + "/other", "OTHER", root + "/other" }, { root, "HERE", root + "/pictures" } };
        // The lambda returns a copy of the same three drives each time the drive list reads its
        // source, so the machine's real mounts never appear.
        Drive1()->setSource([drives] { return drives; });
    }
    // Collects the shown text of every row in list order, so a test can compare the whole file
    // list at once.
    QStringList files()
    {
        QStringList names;
        for (int row = 0; row < File1()->count(); ++row)
            names.append(testsupport::textAt(*File1(), row));
        return names;
    }
};

TEST_F(Navigator, ChangingTheDriveMovesBothLists)
{
    Drive1()->setCurrentIndex(2);
    EXPECT_EQ(Dir1()->Path(), q(dir.path() + "/pictures")) << "the drive's current directory";
    EXPECT_EQ(File1()->Path(), Dir1()->Path());
    EXPECT_EQ(files(), QStringList { "inner.scr" });
    Drive1()->setCurrentIndex(1);
    EXPECT_EQ(Dir1()->Path(), q(dir.path() + "/other"));
    // Row 0 is the first link of the directory chain. For the OTHER drive that link is the mount
    // itself, not "/".
    EXPECT_EQ(testsupport::textAt(*Dir1(), 0), q(dir.path() + "/other")) << "the chain starts at the drive's mount point";
    EXPECT_EQ(files(), QStringList {});
}

TEST_F(Navigator, OpeningADirectoryRefreshesTheFileList)
{
    Drive1()->setCurrentIndex(1);
    // Exactly one row must contain "deeper", because other holds no other subdirectory.
    const QList<int> deeper = testsupport::rowsOf(*Dir1(), "deeper", Qt::MatchContains);
    ASSERT_EQ(deeper.size(), 1);
    const QPoint centre = testsupport::centreOf(*Dir1(), deeper.first());
    // The single click comes first because a real double-click arrives as a press and release
    // before the double-click event, and opening must cope with both.
    QTest::mouseClick(Dir1()->viewport(), Qt::LeftButton, {}, centre); // a double-click's first press
    QTest::mouseDClick(Dir1()->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(File1()->Path(), q(dir.path() + "/other/deeper"));
    EXPECT_EQ(files(), QStringList { "x.scr" });
}

TEST_F(Navigator, ADriveThatCannotBeEnteredLeavesTheListsAsTheyWere)
{
    Drive1()->setCurrentIndex(2);
    // Removing other after entering pictures leaves drive 1 pointing at a directory that no longer
    // exists.
    std::filesystem::remove_all(dir.path() + "/other");
    ReportCatcher reports;
    Drive1()->setCurrentIndex(1);
    // The short wait lets any queued handling of the drive change run before the lists are
    // checked.
    QTest::qWait(30);
    // The drive list keeps index 1, while the directory and file lists stay on pictures and
    // nothing is reported.
    EXPECT_EQ(Drive1()->currentIndex(), 1);
    EXPECT_EQ(Dir1()->Path(), q(dir.path() + "/pictures"));
    EXPECT_EQ(File1()->Path(), q(dir.path() + "/pictures"));
    EXPECT_EQ(files(), QStringList { "inner.scr" });
    EXPECT_TRUE(reports.texts.isEmpty());
}

TEST_F(Navigator, NamesOfEveryKindOpen)
{
    const auto bytes = testsupport::patternedScreen(3);
    // The name mixes Cyrillic, CJK, a backslash, a number sign, spaces and parentheses, and it
    // must reach the file system unchanged.
    const QString name = "Экран №1 \\ 画面 (copy).scr";
    dir.write(name.toStdString(), bytes);
    Dir1()->setPath(q(dir.path()));
    selectFile(name);
    EXPECT_EQ(picture(), testsupport::decodeScreen(bytes));
}

TEST_F(Navigator, AFileInASubdirectoryOpens)
{
    Drive1()->setCurrentIndex(2); // goes to .../pictures
    selectFile("inner.scr");
    EXPECT_EQ(picture(), testsupport::decodeScreen(testsupport::patternedScreen(2)));
}

TEST_F(Navigator, AFileInTheRootDirectoryOpens)
{
    // A root path ends in its separator; the file's path must not get a second one.
    const std::string name = "tarnvel-root-test-" + std::to_string(::getpid()) + ".scr";
    const auto bytes = testsupport::patternedScreen(4);
    {
        // Mode "wbx" creates the file only if it does not exist yet, so an existing file in / is
        // never overwritten. The process id in the name keeps parallel runs apart.
        std::FILE *f = std::fopen(("/" + name).c_str(), "wbx");
        if (!f)
            GTEST_SKIP() << "the root directory is not writable here";
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // Removes the file from / when the test leaves this scope, whether it passes, fails or returns
    // early on an assertion.
    struct Remove
    {
        std::string path;
        ~Remove() { std::remove(path.c_str()); }
    } remove { "/" + name };
    // Going through index 1 makes the choice of index 0 a real change of drive, whatever index was
    // current before.
    Drive1()->setCurrentIndex(1);
    Drive1()->setCurrentIndex(0);
    ASSERT_EQ(Dir1()->Path(), "/");
    selectFile(q(name));
    EXPECT_EQ(picture(), testsupport::decodeScreen(bytes));
}

TEST_F(Navigator, ThePanelIsHiddenBeforeTheFirstPixel)
{
    Dir1()->setPath(q(dir.path()));
    // Records the first Hide of the navigator frame and the picture's top-left pixel at that
    // moment. Returning false lets every event through.
    struct Watch : QObject
    {
        platform::PictureBox *picture;
        bool hidden = false;
        QRgb firstPixelAtHide = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Hide && !hidden) {
                hidden = true;
                firstPixelAtHide = picture->image().pixel(0, 0);
            }
            return false;
        }
    } watch;
    watch.picture = pb();
    frameNavigator()->installEventFilter(&watch);
    selectFile("first.scr");
    EXPECT_TRUE(watch.hidden);
    // The grey checked here is the cleared picture's colour, the same one left after a failed read
    // in renders_test.
    EXPECT_EQ(watch.firstPixelAtHide, qRgb(220, 220, 220)) << "nothing of the new picture was drawn yet";
    EXPECT_EQ(picture(), testsupport::decodeScreen(testsupport::patternedScreen(1)));
}

TEST_F(Navigator, NamesThatAreNotUtf8AreListedEnteredAndOpened)
{
    // "écrans" in Latin-1 and "Экр" in CP866: the same bytes must reach the file system.
    const auto bytes = testsupport::patternedScreen(5);
    // The literal is split after "\xE9" to end the hex escape, which would otherwise also take the
    // "c" as a hex digit.
    const std::string latin1Directory = "\xE9" "crans", cp866File = "\x9D\xAA\xE0.scr";
    dir.write(latin1Directory + "/" + cp866File, bytes);
    Dir1()->setPath(q(dir.path()));
    // A byte that is not valid UTF-8 is shown as its escaped text, so the row is found by
    // "\xE9crans" written out.
    const QList<int> entry = testsupport::rowsOf(*Dir1(), "\\xE9crans", Qt::MatchEndsWith);
    ASSERT_EQ(entry.size(), 1);
    const QPoint centre = testsupport::centreOf(*Dir1(), entry.first());
    QTest::mouseClick(Dir1()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(Dir1()->viewport(), Qt::LeftButton, {}, centre);
    // encodeFileName turns the shown text back into bytes, and those bytes must equal the ones
    // written, so the escaping round-trips.
    EXPECT_EQ(platform::encodeFileName(File1()->Path()).toStdString(), dir.path() + "/" + latin1Directory);
    selectFile("\\x9D\\xAA\\xE0.scr");
    EXPECT_EQ(platform::encodeFileName(File1()->FileName()).toStdString(), cp866File);
    EXPECT_EQ(picture(), testsupport::decodeScreen(bytes));
}

TEST_F(Navigator, ADoubleClickOnANameDrawsItOnce)
{
    Dir1()->setPath(q(dir.path()));
    // Counts the file list's Click signals; the whole gesture below must raise exactly one.
    QSignalSpy clicks(File1(), &platform::FileListBox::Click);
    const QPoint centre = testsupport::centreOf(*File1(), testsupport::rowsOf(*File1(), "first.scr").first());
    // A double-click as the window system delivers it: press, release, double-click press, release.
    QTest::mouseClick(File1()->viewport(), Qt::LeftButton, {}, centre); // draws the file
    QTest::mouseDClick(File1()->viewport(), Qt::LeftButton, {}, centre);
    // The release that ends the double-click must raise neither a second Click nor a second
    // drawing.
    QTest::mouseRelease(File1()->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(picture(), testsupport::decodeScreen(testsupport::patternedScreen(1)));
}

TEST_F(Navigator, NamesOfEveryKindAreListedAndOpened)
{
    // The cases are repeated and trailing spaces, quotes, a backslash, a newline, a leading dash,
    // a name of full length, non-Latin letters and an emoji, and one Latin-1 byte that the list
    // shows escaped.
    const struct
    {
        std::string name; // as the file system holds it
        QString shown;    // as the list shows it
    } names[] = {
        { "with  spaces .scr", "with  spaces .scr" },
        { "\"quoted\" 'name'.scr", "\"quoted\" 'name'.scr" },
        { "back\\slash.scr", "back\\slash.scr" },
        { "new\nline.scr", "new\nline.scr" },
        { "-leading-dash.scr", "-leading-dash.scr" },
        { std::string(251, 'n') + ".scr", QString(251, 'n') + ".scr" }, // 255 bytes, the most a name may have
        { "Экран 🎨.scr", "Экран 🎨.scr" },
        { "\xC9" "cran.scr", "\\xC9cran.scr" },
    };
    // The seeds run from 61 upward, one per name, so a leftover drawing of the previous file would
    // fail the comparison.
    unsigned seed = 60;
    ReportCatcher reports;
    for (const auto &n : names) {
        const auto bytes = testsupport::patternedScreen(++seed);
        dir.write(n.name, bytes);
        // Moving to other and back makes the directory be listed again, so the name just written
        // appears.
        Dir1()->setPath(q(dir.path() + "/other"));
        Dir1()->setPath(q(dir.path()));
        selectFile(n.shown);
        EXPECT_TRUE(reports.texts.isEmpty()) << reports.texts.join("|").toStdString();
        reports.texts.clear();
        EXPECT_EQ(platform::encodeFileName(File1()->FileName()).toStdString(), n.name);
        EXPECT_EQ(picture(), testsupport::decodeScreen(bytes)) << n.shown.toStdString();
    }
}

TEST_F(Navigator, DirectoriesLargeDeepUnreadableOrGoneAreListedOrRefused)
{
    // 100,000 files.
    const std::string many = dir.makeDirectory("many");
    // Opening with O_CREAT and closing at once creates each file empty.
    for (int i = 0; i < 100000; ++i)
        ::close(::open((many + "/" + std::to_string(i) + ".scr").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    // Visiting pictures first makes the move to many a change of path.
    Dir1()->setPath(q(dir.path() + "/pictures"));
    Dir1()->setPath(q(many));
    EXPECT_EQ(File1()->Path(), q(many));
    // Right after setPath the list is still empty, because the directory is read in the
    // background.
    EXPECT_EQ(File1()->count(), 0) << "the rest of a large directory is read in the background";
    bool listed = false;
    File1()->whenListed([&listed] { listed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&listed] { return listed; }));
    ASSERT_EQ(File1()->count(), 100000);
    EXPECT_EQ(testsupport::textAt(*File1(), 99999), "99999.scr") << "in the order of their numbers";
    // A newer path wins over a reading still going on.
    Dir1()->setPath(q(dir.path()));
    Dir1()->setPath(q(many));
    Dir1()->setPath(q(dir.path() + "/pictures"));
    // Waits until no background reading is left, so a late result from many would show up as a
    // wrong path or count below.
    ASSERT_TRUE(testsupport::backgroundReadingsEnded());
    EXPECT_EQ(File1()->Path(), q(dir.path() + "/pictures"));
    EXPECT_EQ(File1()->count(), 1);

    // 200 levels deep.
    std::string deep = dir.path();
    // The 200 levels of "/d" add 400 characters to the path.
    for (int level = 0; level < 200; ++level)
        deep += "/d";
    std::filesystem::create_directories(deep);
    Dir1()->setPath(q(deep));
    EXPECT_EQ(Dir1()->Path(), q(deep));
    // The bottom directory has no subdirectories, so the current row is the last one and the count
    // equals the chain's length.
    EXPECT_EQ(Dir1()->count(), Dir1()->currentRow() + 1) << "the chain down to it, and no subdirectories";

    // Unreadable (no permission at all, or only to pass through) or gone: opening it is reported
    // with its reason, and the lists stay.
    const struct
    {
        const char *name;
        std::filesystem::perms mode;
        const char *report;
    } refused[] = {
        { "locked", std::filesystem::perms::none, "Run-time error '70':" },
        { "passOnly", std::filesystem::perms(0111), "Run-time error '70':" },
        { "gone", std::filesystem::perms(0755), "Run-time error '76':" },
    };
    // The parent gets 0755, so only each child's own mode decides whether that child can be
    // entered.
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    for (const auto &r : refused)
        std::filesystem::permissions(dir.makeDirectory(r.name), r.mode);
    Dir1()->setPath(q(dir.path()));
    // gone was listed by the setPath above and only then removed, so its row is still there to
    // choose.
    std::filesystem::remove(dir.path() + "/gone");
    for (const auto &r : refused) {
        ReportCatcher reports;
        // This drops root's power over permissions for the iteration, so locked and passOnly are
        // refused even when the tests run as root.
        testsupport::Unprivileged user;
        // Selecting the row and pressing Return opens the directory as a keyboard user would.
        testsupport::setCurrentRow(*Dir1(), testsupport::rowsOf(*Dir1(), r.name, Qt::MatchEndsWith).first());
        QTest::keyClick(Dir1(), Qt::Key_Return);
        EXPECT_EQ(Dir1()->Path(), q(dir.path())) << r.name;
        EXPECT_EQ(File1()->Path(), q(dir.path())) << r.name;
        ASSERT_EQ(reports.texts.size(), 1) << r.name;
        // Both permission cases give error 70, and the removed directory gives 76.
        EXPECT_TRUE(reports.texts[0].startsWith(r.report)) << reports.texts[0].toStdString();
        EXPECT_TRUE(reports.texts[0].contains(q(dir.path() + "/" + r.name))) << reports.texts[0].toStdString();
        EXPECT_TRUE(reports.texts[0].contains("folder")) << "the advice is about a folder: " << reports.texts[0].toStdString();
    }

    // Removed while shown: choosing a file in it is reported, and the program goes on.
    Dir1()->setPath(q(dir.path() + "/pictures"));
    // pictures is removed while it is shown, so inner.scr is still listed and can be chosen.
    std::filesystem::remove_all(dir.path() + "/pictures");
    ReportCatcher reports;
    selectFile("inner.scr");
    ASSERT_EQ(reports.texts.size(), 1);
    EXPECT_TRUE(reports.texts[0].startsWith("Run-time error '76':")) << reports.texts[0].toStdString();
    // Moving to a readable directory and drawing first.scr shows the program kept working after
    // the report.
    Dir1()->setPath(q(dir.path()));
    selectFile("first.scr");
    EXPECT_EQ(picture(), testsupport::decodeScreen(testsupport::patternedScreen(1)));
}

TEST(NavigatorStart, AWorkingDirectoryDeletedBeforeTheStartLeavesTheListsUsable)
{
    testsupport::TempDir dir;
    const std::string gone = dir.makeDirectory("gone");
    const std::filesystem::path before = std::filesystem::current_path();
    // The process is made to stand inside a directory that is then removed, so the window starts
    // from a working directory that no longer exists.
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    frmMain window;
    window.show();
    // The old working directory is restored only after show, by which point the window has already
    // started from the removed one.
    std::filesystem::current_path(before);
    auto *Drive1 = window.findChild<platform::DriveListBox *>("Drive1");
    auto *Dir1 = window.findChild<platform::DirListBox *>("Dir1");
    auto *File1 = window.findChild<platform::FileListBox *>("File1");
    // Both lists start empty instead of failing.
    EXPECT_EQ(File1->count(), 0);
    EXPECT_EQ(Dir1->count(), 0);
    // One drive at the temporary directory is enough to show the lists still answer a choice.
    Drive1->setSource([&dir] { return QList<platform::MountedDrive> { { q(dir.path()), "", q(dir.path()) } }; });
    Drive1->setCurrentIndex(0);
    EXPECT_EQ(Dir1->Path(), q(dir.path())) << "a drive can be chosen";
}

TEST(NavigatorStart, FromAWorkingDirectoryOnAnUnlistedMountEveryDriveAndDirectoryAboveIsReachable)
{
    // /dev/shm is a memory file system, which the drive list leaves out.
    if (!std::filesystem::is_directory("/dev/shm"))
        GTEST_SKIP() << "no /dev/shm here";
    // The temporary directory is placed under /dev/shm instead of the default location.
    testsupport::TempDir shm("/dev/shm");
    const std::string start = shm.makeDirectory("start");
    // Restores the previous working directory when the test ends, even after a failed assertion.
    struct WorkingDirectory
    {
        std::filesystem::path before = std::filesystem::current_path();
        explicit WorkingDirectory(const std::string &path) { std::filesystem::current_path(path); }
        ~WorkingDirectory() { std::filesystem::current_path(before); }
    } workingDirectory(start);
    frmMain window;
    auto *Drive1 = window.findChild<platform::DriveListBox *>("Drive1");
    auto *Dir1 = window.findChild<platform::DirListBox *>("Dir1");
    // qWaitFor runs events until Dir1 has a path, because the start directory is only entered from
    // queued events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Dir1->Path().isEmpty(); })) << "the start is entered once events run";

    // The selected drive is one whose root holds the start directory, even though /dev/shm itself
    // is left out of the list.
    const QString holder = Drive1->Drive().root;
    EXPECT_TRUE(platform::isWithin(q(start), holder));
    // Row 0's PathRole data is the path stored for the chain's first link.
    EXPECT_EQ(testsupport::dataAt(*Dir1, 0, platform::PathRole).toString(), holder) << "the chain starts at the drive's root";
    EXPECT_EQ(Dir1->Path(), q(start));

    // Choosing the selected drive again moves the directory list to it.
    Dir1->setPath(q(shm.path()));
    Drive1->show();
    // The drop-down needs the combo shown, and Return on its view chooses the drive that is
    // already selected.
    Drive1->showPopup();
    QTest::keyClick(Drive1->view(), Qt::Key_Return);
    // Choosing the same drive again moves Dir1 from the /dev/shm directory back to start.
    EXPECT_EQ(Dir1->Path(), q(start)) << "the drive's current directory";
}

} // namespace
} // namespace windowtest
