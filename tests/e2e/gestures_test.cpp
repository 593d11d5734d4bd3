// The real program's gestures beyond the navigator, as a user makes them and a screen reader hears
// them: browsing a folder where screens sit among other Spectrum files, a bitmap saved alone,
// Ctrl+C read back as an image editor and a file manager paste it, and the picture dragged out.
#include "e2e/accessible.h"
#include "e2e/harness.h"
#include "support/tempdir.h"

#include <QImage>

#include <map>
#include <sstream>

namespace e2e {
namespace {

struct Step
{
    const char *keys;    // what the user presses; nothing for the file the program starts on
    std::string name;    // the screen then shown, as the folder holds it
    std::string about;   // what the picture's description says of it after its name
};

TEST(Gestures, BrowsingPassesOverFilesThatAreNotScreensSaysWhereItIsAndCopiesTheExactScreen)
{
    atspi_init();
    Display display;
    ASSERT_TRUE(display.ok()) << "no X display: run under xvfb-run";
    testsupport::TempDir dir, clipboard;
    std::vector<std::uint8_t> bitmap = testsupport::patternedScreen(71);
    bitmap.resize(6144); // the bitmap alone, as some tools save a screen: black on white
    const std::map<std::string, std::vector<std::uint8_t>> screens {
        { "a.scr", testsupport::patternedScreen(70) }, { "b.SCR", bitmap }, { "z\xE9.scr", testsupport::patternedScreen(72) } };
    for (const auto &[name, bytes] : screens)
        dir.write(name, bytes);
    dir.write("GAME.TAP", testsupport::patternedScreen(73));
    dir.write("README.TXT", { 'h', 'i', '\n' });

    e2e::Session program(display, dir.path(), {}, { { "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1" } }, { "a.scr" });
    ASSERT_TRUE(program.start()) << "the window did not appear";
    const Step steps[] = {
        { "", "a.scr", "Screen 1 of 3 in this folder." },
        { "Right", "b.SCR", "Screen 2 of 3 in this folder. Shorter than a screen: 6144 of its 6912 bytes; the rest is shown as white paper." },
        { "Right", "z\xE9.scr", "Screen 3 of 3 in this folder." }, // over GAME.TAP and README.TXT
    };
    const auto described = [] {
        for (const Node &node : programNodes())
            if (node.name == "Picture")
                return node.description;
        return std::string();
    };
    for (const Step &step : steps) {
        if (*step.keys) {
            xdotool(click(program.client, PictureLeft + 8, PictureTop + 8)); // the window has the keyboard
            xdotool(std::string("key ") + step.keys);
        }
        const std::string shown = step.name == "z\xE9.scr" ? "z\\xE9.scr" : step.name; // as a name that is not UTF-8 is written
        EXPECT_TRUE(waitUntil([&] { return program.picture() == testsupport::decodeScreen(screens.at(step.name)); }, 60s))
            << step.keys << ": " << shown << " not drawn exactly";
        EXPECT_TRUE(waitUntil([&] { return described() == "Shows " + shown + ". " + step.about; }, 30s))
            << step.keys << ": heard " << described();
    }

    // Ctrl+C: the screen at one pixel per Spectrum pixel, and the file by its exact bytes.
    xdotool("key ctrl+c");
    const std::string png = clipboard.path() + "/pasted.png";
    const std::string paste = "xclip -selection clipboard -o -t ";
    ASSERT_TRUE(waitUntil([&] { return run(paste + "TARGETS").find("image/png") != std::string::npos; }, 20s)) << "nothing copied";
    run(paste + "image/png > '" + png + "'");
    const QImage image = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(image.size(), QSize(256, 192));
    std::vector<testsupport::Rgb> pasted;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x)
            pasted.push_back({ image.pixelColor(x, y).red(), image.pixelColor(x, y).green(), image.pixelColor(x, y).blue() });
    EXPECT_EQ(pasted, testsupport::decodeScreen(screens.at("z\xE9.scr"))) << "the copied image is not the screen";
    EXPECT_EQ(run(paste + "text/uri-list").substr(0, dir.path().size() + 16), "file://" + dir.path() + "/z%E9.scr")
        << "the copied file is not the one shown";

    // Dragged from the picture to another window (a second Tarnvel, which draws a dropped file),
    // the shown file goes over by its exact bytes; dropped back on its own window, it is not taken
    // for a drop there: the screen stays shown, and nothing is reported.
    testsupport::TempDir elsewhere;
    e2e::Session other(display, elsewhere.path(), {}, {}, { "-qwindowgeometry", "+500+0" });
    ASSERT_TRUE(waitUntil([&] {
        std::istringstream ids(run("xdotool search --onlyvisible --name '^Tarnvel$'"));
        for (unsigned long id = 0; ids >> id;)
            if (display.frame(xcb_window_t(id)).x >= 500)
                other.client = display.clientOrigin(xcb_window_t(id));
        return other.client.first >= 500;
    }, 30s)) << "the second window did not appear";
    const auto drag = [&](std::pair<int, int> to) {
        const auto at = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
        const int x = program.client.first + PictureLeft + 100, y = program.client.second + PictureTop + 100;
        xdotool("mousemove " + at(x, y) + " mousedown 1 mousemove " + at(x + 20, y + 20) + " sleep 0.3 mousemove " + at(to.first, to.second)
                + " sleep 0.3 mousemove " + at(to.first + 5, to.second + 5) + " sleep 0.3 mouseup 1");
    };
    drag({ other.client.first + 150, other.client.second + 100 });
    EXPECT_TRUE(waitUntil([&] { return other.picture() == testsupport::decodeScreen(screens.at("z\xE9.scr")); }, 60s))
        << "the dragged file was not drawn where it was dropped";
    drag({ program.client.first + 30, program.client.second + 200 });
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(visibleWindows(), 2) << "a report or a menu came up";
    EXPECT_EQ(program.picture(), testsupport::decodeScreen(screens.at("z\xE9.scr")));
    EXPECT_EQ(described(), "Shows z\\xE9.scr. Screen 3 of 3 in this folder.");
    EXPECT_FALSE(program.program.waitForExit(0s)) << "the program ended";
}

} // namespace
} // namespace e2e
