// What the command line hands the window, decided from its words alone (the drop's choice is
// tested in dragdrop_test.cpp, the program's answers in e2e/handed_test.cpp).
#include "window/commandline.h"

#include "platform/filesystem/paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct Handing
{
    const char *name;
    std::vector<const char *> words; // after the program's name
    std::optional<CommandLine::Handed::Kind> kind;
    QString text; // relative to the working directory when it does not start with '/'
};

class CommandLineHands : public ::testing::TestWithParam<Handing>
{
};

TEST_P(CommandLineHands, APathOrARefusedAddress)
{
    const Handing &h = GetParam();
    std::vector<char *> argv { const_cast<char *>("tarnvel") };
    for (const char *word : h.words)
        argv.push_back(const_cast<char *>(word));
    CommandLine commandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(commandLine.takeRest());
    const std::optional<CommandLine::Handed> handed = commandLine.handed();
    ASSERT_EQ(handed.has_value(), h.kind.has_value());
    if (!handed)
        return;
    EXPECT_EQ(handed->kind, *h.kind);
    const QString expected = h.text.startsWith('/') || *h.kind != CommandLine::Handed::Kind::Path
        ? h.text
        : platform::joinPath(platform::workingDirectory(), h.text);
    EXPECT_EQ(handed->text, expected);
}

using Kind = CommandLine::Handed::Kind;
INSTANTIATE_TEST_SUITE_P(
    Words, CommandLineHands,
    ::testing::Values(Handing { "Nothing", {}, std::nullopt, {} }, Handing { "RelativePath", { "a.scr" }, Kind::Path, "a.scr" },
                      Handing { "LocalhostAddress", { "file://localhost/a%20b.scr" }, Kind::Path, "/a b.scr" },
                      Handing { "FileAddressOfAnotherHost", { "file://nas/a.scr" }, Kind::RefusedAddress, "file://nas/a.scr" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
