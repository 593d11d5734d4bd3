// What a terminal or the desktop hands the viewer when it starts it: at most one file or directory, and the options.
#pragma once

#include <QCoreApplication>
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    static constexpr int UsageStatus = 2;

    // Splits argv at the first "--": the words before it are options, Qt's and ours, and names;
    // every word after it is a name, even one that starts with '-'.
    CommandLine(int argc, char *argv[]);

    // The words for QApplication, which takes out the options it knows (-platform, -style, ...).
    int &qtArgc() { return qtCount; }
    char **qtArgv() { return qtWords.data(); }

    // Whether --help or --version was asked for: answered without a window, so without a display.
    bool asksForInformation() const;
    // Prints the help or the version on standard output, in the session's language; returns the
    // exit status: 0, or 1 when standard output could not be written.
    int printInformation();

    // Once QApplication has taken its options: an option left over, or more than one name, is
    // told on standard error with the usage, and false is returned (exit with UsageStatus).
    bool takeRest();

    // What the command line hands the window: the file or directory to open (a path by its exact
    // bytes, relative ones taken in the working directory, or a file:// address), or an address of
    // something elsewhere, which the window refuses.
    struct Handed
    {
        enum class Kind { Path, RefusedAddress };
        Kind kind;
        QString text; // the absolute path, or the address as the terminal shows it
    };
    // Nothing when no name was given.
    std::optional<Handed> handed() const;

private:
    static QString usage();
    // The word --help or --version, whichever comes first; null when neither does.
    const char *informationAskedFor() const;

    std::vector<char *> qtWords; // argv before "--", then a null
    int qtCount = 0;
    std::vector<char *> afterEnd; // argv after "--"
    std::optional<QByteArray> name; // the one name given, as argv holds it
};
