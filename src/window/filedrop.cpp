// Drags are accepted or refused as they move, and a drop hands its path to the window.
#include "window/filedrop.h"

#include "platform/filesystem/paths.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

FileDrop::FileDrop(QWidget *window)
    : QObject(window)
    , window(window)
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

QString FileDrop::pathOf(const QMimeData &data)
{
    return platform::firstLocalPath(data.urls());
}

bool FileDrop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Only local files and directories are taken; anything else is refused, and the cursor says
        // so. The shown screen dragged out of the picture comes from this program: it is not taken back.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!drag->source() && !pathOf(*drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = pathOf(*drop->mimeData()); // only a drag taken on entering is dropped
        if (!path.isEmpty()) {
            drop->acceptProposedAction();
            emit Dropped(path);
        }
        return true;
    }
    default:
        return false;
    }
}
