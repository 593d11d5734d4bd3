// The viewer's command line, read by its exact bytes: Qt's options, --help, --version, and one name.
#include "window/commandline.h"

#include "platform/filesystem/filename.h"
#include "platform/filesystem/paths.h"
#include "window/sessionlanguage.h"

#include <QRegularExpression>
#include <QUrl>

#include <cstdio>
#include <cstring>

namespace {

bool isOption(const char *word)
{
    return word[0] == '-' && word[1] != '\0'; // "-" alone is a name
}

// A word in a message on the terminal, as the terminal shows the bytes it was given.
QString shown(QByteArrayView word)
{
    return QString::fromLocal8Bit(word);
}

bool printed(const QString &text, std::FILE *stream)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    return std::fflush(stream) == 0 && !std::ferror(stream);
}

} // namespace

CommandLine::CommandLine(int argc, char *argv[])
{
    int word = 0;
    for (; word < argc && (word == 0 || std::strcmp(argv[word], "--") != 0); ++word)
        qtWords.push_back(argv[word]);
    qtCount = static_cast<int>(qtWords.size());
    qtWords.push_back(nullptr);
    for (++word; word < argc; ++word)
        afterEnd.push_back(argv[word]);
}

QString CommandLine::usage()
{
    return tr("Usage: tarnvel [OPTION]... [FILE | DIRECTORY]");
}

const char *CommandLine::informationAskedFor() const
{
    // The first of --help and --version is answered, as GNU programs do.
    for (int word = 1; word < qtCount; ++word) {
        if (std::strcmp(qtWords[word], "--help") == 0 || std::strcmp(qtWords[word], "--version") == 0)
            return qtWords[word];
    }
    return nullptr;
}

bool CommandLine::asksForInformation() const
{
    return informationAskedFor() != nullptr;
}

int CommandLine::printInformation()
{
    if (std::strcmp(informationAskedFor(), "--version") == 0)
        return printed(QStringLiteral("tarnvel " TARNVEL_VERSION "\n"), stdout) ? 0 : 1;
    int count = 1;
    QCoreApplication application(count, qtWords.data()); // only for the session's language
    const SessionLanguage language(application);
    const QString text = usage() + QLatin1Char('\n')
        + tr("Shows ZX Spectrum screen files as the machine drew them: the bitmap in grey\n"
             "on black, then the colours, cell by cell.\n"
             "\n"
             "With a FILE (a path, or a file:// address), shows that file; with a\n"
             "DIRECTORY, opens the navigator there; with neither, opens the navigator in\n"
             "the working directory.\n"
             "\n"
             "      --help     display this help and exit\n"
             "      --version  output version information and exit\n"
             "      --         take every argument after it as a name, even one that\n"
             "                 starts with '-'\n"
             "\n"
             "Qt's standard options, such as -platform or -style, are taken too.\n");
    return printed(text, stdout) ? 0 : 1;
}

bool CommandLine::takeRest()
{
    std::vector<QByteArray> given;
    QString problem;
    for (int word = 1; word < qtCount && problem.isEmpty(); ++word) {
        if (isOption(qtWords[word]))
            problem = tr("tarnvel: unrecognised option '%1'").arg(shown(qtWords[word]));
        else
            given.emplace_back(qtWords[word]);
    }
    for (const char *word : afterEnd)
        given.emplace_back(word);
    if (problem.isEmpty() && given.size() > 1)
        problem = tr("tarnvel: one file or directory at a time: '%1' is one too many").arg(shown(given[1]));
    if (!problem.isEmpty()) {
        printed(problem + QLatin1Char('\n') + usage() + QLatin1Char('\n')
                    + tr("Try 'tarnvel --help' for more information.") + QLatin1Char('\n'),
                stderr);
        return false;
    }
    if (!given.empty())
        name = given.front();
    return true;
}

std::optional<CommandLine::Handed> CommandLine::handed() const
{
    if (!name)
        return std::nullopt;
    // An address is a scheme followed by "://"; anything else is a path, whatever it holds.
    static const QRegularExpression address(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const QString asText = QString::fromLatin1(*name);
    if (address.match(asText).hasMatch()) {
        const QUrl url = QUrl::fromEncoded(*name);
        const QString host = url.host();
        const QString path = url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0
                && (host.isEmpty() || host == QLatin1String("localhost"))
            ? platform::firstLocalPath({ url })
            : QString();
        if (path.isEmpty())
            return Handed { Handed::Kind::RefusedAddress, shown(*name) };
        return Handed { Handed::Kind::Path, path };
    }
    // A relative name is taken in the working directory; should that be gone, the name as given
    // leads to the report of a path that cannot be found.
    const QString path = platform::decodeFileName(*name);
    const QString absolute = platform::absolutePath(platform::workingDirectory(), path);
    return Handed { Handed::Kind::Path, absolute.isEmpty() ? path : absolute };
}
