// Tarnvel: starts the application with its one window, on the file or directory it is handed.
#include "window/sessionbus.h"
#include "window/commandline.h"
#include "window/frmmain.h"
#include "window/sessionlanguage.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    CommandLine commandLine(argc, argv);
    if (commandLine.asksForInformation()) // --help or --version: no window, and no display needed
        return commandLine.printInformation();
    refuseSessionBusLaunch(); // before Qt looks for the bus
    QApplication application(commandLine.qtArgc(), commandLine.qtArgv());
    const SessionLanguage language(application);
    if (!commandLine.takeRest())
        return CommandLine::UsageStatus;
    // Ties the window to its desktop entry, for the icon and name a Wayland desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tarnvel.Tarnvel"));
    frmMain window;
    window.Form_Load();
    window.show();
    if (const std::optional<CommandLine::Handed> handed = commandLine.handed()) {
        if (handed->kind == CommandLine::Handed::Kind::Path)
            window.openHanded(handed->text);
        else
            window.refuseAddress(handed->text);
    }
    return application.exec();
}
