// The shown file's place and length, in words for the picture's description and tooltip.
#include "window/shownscreen.h"

// Case-insensitive suffix test, so "b.SCR" counts as a screen name.
bool ShownScreen::isScreenName(const QString &name)
{
    return name.endsWith(QLatin1String(".scr"), Qt::CaseInsensitive);
}

QString ShownScreen::placeAmong(const QStringList &names, const QString &name)
{
    if (!isScreenName(name))
        return {};
    // Only screen names are counted, in list order: with [a.scr, GAME.TAP, b.SCR] and b.SCR, the
    // result is place 2 of 2.
    qsizetype screens = 0, place = 0;
    for (const QString &listed : names) {
        if (!isScreenName(listed))
            continue;
        ++screens;
        // The comparison is exact and case-sensitive; if a name is listed twice, the later match
        // sets place.
        if (listed == name)
            place = screens;
    }
    // A place of 0 means the name was not listed, which gives an empty string.
    return place == 0 ? QString() : tr("Screen %1 of %2 in this folder.").arg(place).arg(screens);
}

QString ShownScreen::lengthNote(long long length)
{
    if (length < screen::ScreenFileBytes)
        return tr("Shorter than a screen: %1 of its %2 bytes; the rest is shown as white paper.").arg(length).arg(screen::ScreenFileBytes);
    if (length > screen::ScreenFileBytes)
        return tr("Longer than a screen: %1 bytes, of which the first %2 are shown.").arg(length).arg(screen::ScreenFileBytes);
    // Only a length equal to screen::ScreenFileBytes reaches here, so it gets no note.
    return {};
}
