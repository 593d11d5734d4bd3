// Copy and drag out: the same picture and file, on the clipboard or in a drag.
#include "window/screencopy.h"

#include "platform/filesystem/paths.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

ScreenCopy::ScreenCopy(QWidget *window, QWidget *picture, Shown shown)
    : QObject(window)
    , picture(picture)
    , shown(std::move(shown))
{
    // The lists would take Ctrl+C themselves, to copy the selected name; the window's other
    // controls let it reach the window.
    window->installEventFilter(this);
    for (QAbstractItemView *list : window->findChildren<QAbstractItemView *>())
        list->installEventFilter(this);
    picture->installEventFilter(this);
}

QMimeData *ScreenCopy::dataOf(const QImage &picture, const QString &file)
{
    auto *data = new QMimeData;
    data->setImageData(picture);
    const QUrl address = platform::localFileUrl(file);
    data->setUrls({ address });
    // GNOME's and Xfce's file managers paste a file from this form of the address.
    data->setData(QStringLiteral("x-special/gnome-copied-files"), "copy\n" + address.toEncoded());
    return data;
}

bool ScreenCopy::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: // a list would take the key as its own shortcut first
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) || shown.file().isEmpty())
            return false;
        if (event->type() == QEvent::KeyPress)
            copy();
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool leftPressed = event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton;
        if (watched == picture)
            pressedAt = leftPressed ? std::optional(mouse->position().toPoint()) : std::nullopt;
        return false;
    }
    case QEvent::MouseMove:
        return watched == picture && dragged(static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}

void ScreenCopy::copy()
{
    QGuiApplication::clipboard()->setMimeData(dataOf(shown.picture(), shown.file()));
}

bool ScreenCopy::dragged(const QMouseEvent *event)
{
    if (!pressedAt || !(event->buttons() & Qt::LeftButton)
        || (event->position().toPoint() - *pressedAt).manhattanLength() < QApplication::startDragDistance())
        return false;
    pressedAt.reset();
    // A drag runs a loop of its own until it is dropped, which must not run inside a drawing's
    // yield or a wait: the shown file is dragged once it is drawn.
    if (shown.file().isEmpty() || !shown.settled())
        return false;
    const QImage image = shown.picture();
    auto *drag = new QDrag(picture);
    drag->setMimeData(dataOf(image, shown.file()));
    drag->setPixmap(QPixmap::fromImage(image.scaled(image.size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    drag->exec(Qt::CopyAction);
    return true;
}
