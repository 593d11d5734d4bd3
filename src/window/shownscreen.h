// What the picture's description says of the shown file beyond its name: where it stands among the
// screens of its folder, and how its length differs from a screen's.
#pragma once

#include "screen/screenlayout.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ShownScreen
{
    Q_DECLARE_TR_FUNCTIONS(ShownScreen)

public:
    // Whether name is a screen's by the file type's rule: it ends in ".scr", in any case. Browsing
    // stops at these names alone.
    static bool isScreenName(const QString &name);
    // Where name stands among the screens of names ("Screen 12 of 340 in this folder."); empty
    // when it is not a screen's or not among them.
    static QString placeAmong(const QStringList &names, const QString &name);
    // Nothing for a file of a screen's length; else that it is shorter or longer, and how long.
    static QString lengthNote(long long length);
};
