// The renderer against a fake picture area and fake run-time services: the calls it makes, where
// each byte lands, the colours, and files of every length.
#include "screen/picturearea.h"
#include "screen/runtime.h"
#include "screen/screenlayout.h"
#include "screen/screenrenderer.h"
#include "support/screendecode.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using testsupport::Rgb;

// One logged call. For PSet, a and b are x and y; for Get they are the file number and position;
// for Sleep, a is the milliseconds.
struct Call
{
    enum Kind { Cls, PSet, Get, DoEvents, Sleep, CloseAll } kind;
    int a = 0, b = 0;
    screen::Colour colour = 0;
};

// Records every call, and keeps the picture as it would look.
class FakeScreen : public screen::PictureArea, public screen::RunTime
{
public:
    // The picture starts at (1, 2, 3), so pixels that nothing wrote stay distinct from the Cls
    // grey.
    explicit FakeScreen(std::vector<std::uint8_t> file = {}) : file(std::move(file)), picture(256 * 192, Rgb { 1, 2, 3 }) {}

    void Cls() override
    {
        calls.push_back({ Call::Cls });
        std::fill(picture.begin(), picture.end(), Rgb { 220, 220, 220 });
    }
    void PSet(int x, int y, screen::Colour colour) override
    {
        calls.push_back({ Call::PSet, x, y, colour });
        // ASSERT returns from this void function on failure, so an out-of-range call is logged but
        // never writes into picture.
        ASSERT_TRUE(x >= 0 && x < 256 && y >= 0 && y < 192) << x << "," << y;
        picture[static_cast<std::size_t>(y * 256 + x)] = { screen::redOf(colour), screen::greenOf(colour), screen::blueOf(colour) };
    }
    void get(int fileNumber, long position, std::uint8_t &byte) override
    {
        calls.push_back({ Call::Get, fileNumber, static_cast<int>(position) });
        // A test sets failAt to make the read at that position throw, as a failing device would.
        if (failAt == position)
            throw std::runtime_error("Device I/O error");
        // Past the end, as the file run time reads a short file.
        byte = position >= 1 && position <= static_cast<long>(file.size()) ? file[static_cast<std::size_t>(position - 1)]
                                                                            : screen::clearedByteAt(position);
    }
    void closeAll() override { calls.push_back({ Call::CloseAll }); }
    void doEvents() override
    {
        calls.push_back({ Call::DoEvents });
        // duringYield lets a test look at renderer state or ask for a stop at each DoEvents.
        if (duringYield)
            duringYield();
    }
    void Sleep(int milliseconds) override { calls.push_back({ Call::Sleep, milliseconds }); }

    std::vector<std::uint8_t> file;
    std::vector<Rgb> picture;
    std::vector<Call> calls;
    long failAt = -1;
    std::function<void()> duringYield;
};

struct Rendered
{
    // fake is declared before renderer, so it is built first and the references that renderer
    // takes are valid.
    FakeScreen fake;
    screen::ScreenRenderer renderer { fake, fake };
    explicit Rendered(std::vector<std::uint8_t> file) : fake(std::move(file)) {}
    screen::ScreenRenderer::Outcome run() { return renderer.ShowScreen(); }
};

// One walk over the whole log of a render, checking the order of every call.
TEST(ScreenRenderer, CallOrderOfAWholeRender)
{
    Rendered r(testsupport::patternedScreen(1));
    ASSERT_EQ(r.run(), screen::ScreenRenderer::Outcome::Complete);
    const auto &calls = r.fake.calls;

    std::size_t i = 0;
    // A whole render makes 1 Cls, then 6144 × 25 calls for the bitmap, then 768 × 67 calls for the
    // attributes, then 1 CloseAll: 205058 calls in all. The check on i against size at the end
    // allows no extra calls.
    ASSERT_EQ(calls.at(i++).kind, Call::Cls);
    // Pass 1: a read, then for each of its eight pixels one PSet and one yield with Sleep(0).
    for (int position = 1; position <= 6144; ++position) {
        ASSERT_EQ(calls.at(i).kind, Call::Get) << position;
        ASSERT_EQ(calls.at(i).a, 1);
        ASSERT_EQ(calls.at(i++).b, position);
        for (int bit = 0; bit < 8; ++bit) {
            ASSERT_EQ(calls.at(i++).kind, Call::PSet) << position;
            ASSERT_EQ(calls.at(i++).kind, Call::DoEvents) << position;
            ASSERT_EQ(calls.at(i).kind, Call::Sleep) << position;
            ASSERT_EQ(calls.at(i++).a, 0) << position;
        }
    }
    // Pass 2: a read, then the cell's 64 pixels row by row, then one yield with Sleep(2).
    for (int cell = 0; cell < 768; ++cell) {
        ASSERT_EQ(calls.at(i).kind, Call::Get) << cell;
        // Attribute reads follow the bitmap, at positions 6145 to 6912.
        ASSERT_EQ(calls.at(i++).b, 6145 + cell);
        for (int pixel = 0; pixel < 64; ++pixel) {
            const Call &c = calls.at(i++);
            ASSERT_EQ(c.kind, Call::PSet) << cell;
            // Cell c covers columns (c%32)*8 to +7 and rows (c/32)*8 to +7, filled row by row. For
            // example, cell 33, pixel 9 lands at (9, 9).
            ASSERT_EQ(c.a, (cell % 32) * 8 + pixel % 8);
            ASSERT_EQ(c.b, (cell / 32) * 8 + pixel / 8);
        }
        ASSERT_EQ(calls.at(i++).kind, Call::DoEvents) << cell;
        ASSERT_EQ(calls.at(i).kind, Call::Sleep);
        ASSERT_EQ(calls.at(i++).a, 2);
    }
    ASSERT_EQ(calls.at(i++).kind, Call::CloseAll);
    EXPECT_EQ(i, calls.size());
}

// The pixels that follow the read of position, in order.
std::vector<std::pair<int, int>> pixelsAfterRead(const std::vector<Call> &calls, int position)
{
    std::vector<std::pair<int, int>> placed;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // Collects the PSets that follow each Get of position, up to the next Get. If a position
        // were read twice, both runs would be appended.
        if (calls[i].kind == Call::Get && calls[i].b == position) {
            for (std::size_t j = i + 1; j < calls.size() && calls[j].kind != Call::Get; ++j)
                if (calls[j].kind == Call::PSet)
                    placed.emplace_back(calls[j].a, calls[j].b);
        }
    }
    return placed;
}

TEST(ScreenRenderer, BitmapBytesLandOnTheirLines)
{
    Rendered r({});
    r.run();
    const std::pair<int, int> landings[] = { { 1, 0 }, { 33, 8 }, { 257, 1 }, { 2049, 64 }, { 4097, 128 }, { 6144, 191 } };
    for (const auto &[position, line] : landings) {
        const auto placed = pixelsAfterRead(r.fake.calls, position);
        ASSERT_EQ(placed.size(), 8u) << position;
        // Each byte covers 8 columns from ((position-1)%32)*8. For example, position 33 starts at
        // column 0.
        const int firstColumn = ((position - 1) % 32) * 8;
        for (int bit = 0; bit < 8; ++bit)
            EXPECT_EQ(placed[static_cast<std::size_t>(bit)], std::make_pair(firstColumn + bit, line)) << position;
    }
    // Every position lands where the display-file formula puts it.
    for (int y = 0; y < 192; y += 7)
        for (int x = 0; x < 256; x += 40)
            EXPECT_EQ(pixelsAfterRead(r.fake.calls, testsupport::ScreenBytes::bitmapPosition(x, y)).at(0),
                      std::make_pair(x - x % 8, y));
}

TEST(ScreenRenderer, LinesFillInDisplayOrderWithinEachThird)
{
    Rendered r({});
    r.run();
    std::vector<int> lineOrder;
    bool inBitmap = true;
    for (const Call &c : r.fake.calls) {
        // The first Get beyond 6144 starts the attribute pass, and lines are no longer recorded
        // from then on.
        if (c.kind == Call::Get && c.b > 6144)
            inBitmap = false;
        // Consecutive PSets on the same line are collapsed. Each line is drawn in one unbroken
        // run, so exactly 192 entries must result.
        if (inBitmap && c.kind == Call::PSet && (lineOrder.empty() || lineOrder.back() != c.b))
            lineOrder.push_back(c.b);
    }
    ASSERT_EQ(lineOrder.size(), 192u);
    std::vector<int> expected;
    for (int third = 0; third < 3; ++third)
        for (int scan = 0; scan < 8; ++scan)
            for (int row = 0; row < 8; ++row)
                expected.push_back(third * 64 + row * 8 + scan);
    EXPECT_EQ(lineOrder, expected);
    EXPECT_EQ(std::vector<int>(lineOrder.begin(), lineOrder.begin() + 10), (std::vector<int> { 0, 8, 16, 24, 32, 40, 48, 56, 1, 9 }));
}

TEST(ScreenRenderer, BitmapPassShowsSetBitsInGreyOnBlack)
{
    std::vector<std::uint8_t> file(6912, 0);
    // 128 sets only the top bit of the first byte. The preview should then show (0, 0) grey 100
    // and (1..7, 0) black.
    file[0] = 128;
    Rendered r(file);
    int looks = 0;
    r.fake.duringYield = [&] {
        // Look once, just before the attribute pass starts.
        if (r.renderer.bytePos == 6144 && r.renderer.attrNo == 0 && r.renderer.bitNo == 7 && r.renderer.colX == 248
            && r.renderer.lineY == 191) {
            ++looks;
            EXPECT_EQ(r.fake.picture[0], (Rgb { 100, 100, 100 }));
            for (int x = 1; x < 8; ++x)
                EXPECT_EQ(r.fake.picture[static_cast<std::size_t>(x)], (Rgb { 0, 0, 0 })) << x;
            EXPECT_EQ(r.fake.picture, testsupport::decodeBitmapPreview(file));
            // isInk holds -1 for a set bit and 0 for a clear one.
            EXPECT_EQ(r.renderer.pixels(0, 0).isInk, -1);
            EXPECT_EQ(r.renderer.pixels(1, 0).isInk, 0);
        }
    };
    r.run();
    EXPECT_EQ(looks, 1) << "the yield just before the attribute pass came once";
}

// The colours of each ink and paper, normal and bright, as the bits (green, red, blue) give them.
struct PaletteCase
{
    int colour; // 0 to 7: bit 0 blue, bit 1 red, bit 2 green
    Rgb normal, bright;
};

class Palette : public ::testing::TestWithParam<PaletteCase>
{
};

TEST_P(Palette, InkAndPaperNormalAndBright)
{
    const PaletteCase &c = GetParam();
    // Ink over 16 columns and 8 rows fills cells (0, 0) and (1, 0). Cells (2, 0) and (3, 0) have
    // no ink and show their paper.
    testsupport::ScreenBytes s;
    // Cell (0, 0): this colour as ink on paper 0, normal; cell (1, 0) bright. Cells (2, 0) and (3, 0): as paper.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            s.setInk(x, y);
    s.setAttribute(0, 0, static_cast<std::uint8_t>(c.colour));
    s.setAttribute(1, 0, static_cast<std::uint8_t>(0x40 | c.colour));
    // Paper sits in bits 3 to 5 and 0x40 is bright. For colour 3 these give 31 and 95, and the ink
    // 7 stays unseen because the cell has no ink.
    s.setAttribute(2, 0, static_cast<std::uint8_t>(c.colour << 3 | 7));
    s.setAttribute(3, 0, static_cast<std::uint8_t>(0x40 | c.colour << 3 | 7));
    Rendered r(s.bytes);
    r.run();
    const auto &p = r.fake.picture;
    EXPECT_EQ(p[0], c.normal);
    EXPECT_EQ(p[8], c.bright);
    EXPECT_EQ(p[16], c.normal);
    EXPECT_EQ(p[24], c.bright);
    EXPECT_EQ(p, testsupport::decodeScreen(s.bytes));
    // (9, 3) is ink in the bright cell 1, at level 255. (17, 3) is paper in the normal cell 2, at
    // level 200.
    const screen::ScreenPixel &inkPixel = r.renderer.pixels(9, 3);
    EXPECT_EQ(inkPixel.level, 255);
    EXPECT_EQ(inkPixel.isInk, -1);
    EXPECT_EQ(inkPixel.inkRed, (c.colour >> 1) & 1);
    EXPECT_EQ(inkPixel.inkGreen, (c.colour >> 2) & 1);
    EXPECT_EQ(inkPixel.inkBlue, c.colour & 1);
    EXPECT_EQ(r.renderer.pixels(17, 3).paperRed, (c.colour >> 1) & 1);
    EXPECT_EQ(r.renderer.pixels(17, 3).level, 200);
}

// Indexed by colour, 0 to 7, to name each instance.
constexpr const char *colourNames[] = { "black", "blue", "red", "magenta", "green", "cyan", "yellow", "white" };

INSTANTIATE_TEST_SUITE_P(AllColours, Palette,
                         ::testing::Values(PaletteCase { 0, { 0, 0, 0 }, { 0, 0, 0 } },
                                           PaletteCase { 1, { 0, 0, 200 }, { 0, 0, 255 } },
                                           PaletteCase { 2, { 200, 0, 0 }, { 255, 0, 0 } },
                                           PaletteCase { 3, { 200, 0, 200 }, { 255, 0, 255 } },
                                           PaletteCase { 4, { 0, 200, 0 }, { 0, 255, 0 } },
                                           PaletteCase { 5, { 0, 200, 200 }, { 0, 255, 255 } },
                                           PaletteCase { 6, { 200, 200, 0 }, { 255, 255, 0 } },
                                           PaletteCase { 7, { 200, 200, 200 }, { 255, 255, 255 } }),
                         [](const auto &info) { return std::string(colourNames[info.param.colour]); });

// Whole screens: what is drawn equals the independent decode.
struct FileCase
{
    const char *name;
    std::vector<std::uint8_t> file;
    std::vector<std::uint8_t> drawnAs; // the file that the picture must equal
    // Failures print the case name instead of thousands of bytes.
    friend void PrintTo(const FileCase &c, std::ostream *out) { *out << c.name; }
};

class WholeFiles : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(WholeFiles, DrawAsTheirDecode)
{
    const FileCase &c = GetParam();
    Rendered r(c.file);
    ASSERT_EQ(r.run(), screen::ScreenRenderer::Outcome::Complete);
    EXPECT_EQ(r.fake.picture, testsupport::decodeScreen(c.drawnAs));
    EXPECT_EQ(r.fake.calls.back().kind, Call::CloseAll);
}

std::vector<std::uint8_t> uniformAttributes(std::uint8_t attribute, std::vector<std::uint8_t> bytes = testsupport::patternedScreen(3))
{
    // Fills bytes 6144 to 6911, the attribute positions 6145 to 6912, with one value.
    std::fill(bytes.begin() + 6144, bytes.begin() + 6912, attribute);
    return bytes;
}

std::vector<std::uint8_t> longerFile()
{
    auto bytes = testsupport::patternedScreen(4);
    // Pads to 9000 bytes with 0xFF, and only the first 6912 bytes may affect the picture.
    bytes.resize(9000, 0xFF);
    return bytes;
}

std::vector<std::uint8_t> firstBytes(std::vector<std::uint8_t> bytes, std::size_t count)
{
    bytes.resize(count);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, WholeFiles,
    ::testing::Values(FileCase { "zeros", std::vector<std::uint8_t>(6912, 0), std::vector<std::uint8_t>(6912, 0) },
                      FileCase { "attribute56", uniformAttributes(56), uniformAttributes(56) },
                      FileCase { "attribute71", uniformAttributes(71), uniformAttributes(71) },
                      FileCase { "flashIgnored", uniformAttributes(184), uniformAttributes(56) },
                      FileCase { "patterned", testsupport::patternedScreen(5), testsupport::patternedScreen(5) },
                      FileCase { "longer", longerFile(), firstBytes(longerFile(), 6912) },
                      FileCase { "bitmapOnly", firstBytes(testsupport::patternedScreen(6), 6144), firstBytes(testsupport::patternedScreen(6), 6144) },
                      FileCase { "short", firstBytes(testsupport::patternedScreen(7), 100), firstBytes(testsupport::patternedScreen(7), 100) },
                      FileCase { "empty", {}, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ScreenRenderer, SecondRenderLeavesOnlyTheSecondPictureAndGrid)
{
    FakeScreen fake(testsupport::patternedScreen(8));
    screen::ScreenRenderer renderer(fake, fake);
    renderer.ShowScreen();
    // 0x47 is bright (0x40), paper 0, ink 7. It replaces the first file in the same renderer.
    fake.file = uniformAttributes(0x47, std::vector<std::uint8_t>(6912, 0));
    renderer.ShowScreen();
    EXPECT_EQ(fake.picture, testsupport::decodeScreen(fake.file));

    Rendered fresh(fake.file);
    fresh.run();
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(renderer.pixels(x, y), fresh.renderer.pixels(x, y)) << x << "," << y;
}

TEST(ScreenRenderer, StopAtAYieldEndsTheRenderAndClosesFiles)
{
    Rendered r(testsupport::patternedScreen(9));
    int yields = 0;
    r.fake.duringYield = [&] {
        // Asks for a stop from inside the hundredth yield, while ShowScreen is still running.
        if (++yields == 100) {
            EXPECT_TRUE(r.renderer.isRunning());
            r.renderer.requestStop();
        }
    };
    EXPECT_EQ(r.run(), screen::ScreenRenderer::Outcome::Stopped);
    EXPECT_FALSE(r.renderer.isRunning());
    EXPECT_EQ(r.fake.calls.back().kind, Call::CloseAll);
    // Nothing was drawn or slept after the yield in which the stop was asked for.
    EXPECT_EQ(r.fake.calls[r.fake.calls.size() - 2].kind, Call::DoEvents);
    // The next render starts afresh and completes.
    r.fake.duringYield = nullptr;
    // A stopped render must not block the next one, which runs to completion.
    EXPECT_EQ(r.run(), screen::ScreenRenderer::Outcome::Complete);
    EXPECT_EQ(r.fake.picture, testsupport::decodeScreen(r.fake.file));
}

TEST(ScreenRenderer, FailedReadIsPassedOnAfterClosingFiles)
{
    // The failure is placed at the first read, in the middle of the bitmap, and in the attribute
    // pass (above 6144). Each time the runtime_error must escape only after closeAll.
    for (long failAt : { 1L, 3000L, 6500L }) {
        Rendered r(testsupport::patternedScreen(10));
        r.fake.failAt = failAt;
        EXPECT_THROW(r.run(), std::runtime_error) << failAt;
        EXPECT_EQ(r.fake.calls.back().kind, Call::CloseAll) << failAt;
        EXPECT_FALSE(r.renderer.isRunning());
    }
}

} // namespace
