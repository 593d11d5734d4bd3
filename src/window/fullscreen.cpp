// Going full screen and back by the keyboard, as image viewers do.
#include "window/fullscreen.h"

#include <QKeyEvent>
#include <QWidget>

FullScreen::FullScreen(QWidget *window)
    : QObject(window)
    , window(window)
{
    window->installEventFilter(this);
}

bool FullScreen::eventFilter(QObject *, QEvent *event)
{
    // Keys that reach the window from whichever control has the keyboard, as F10 is taken.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (key->key() == Qt::Key_F11 || (key->key() == Qt::Key_Escape && window->isFullScreen())) {
        toggle();
        return true;
    }
    return false;
}

void FullScreen::toggle()
{
    if (window->isFullScreen()) {
        if (wasMaximised)
            window->showMaximized();
        else
            window->showNormal();
        return;
    }
    wasMaximised = window->isMaximized();
    window->showFullScreen();
}
