// The shown screen handed to other programs: Ctrl+C puts it on the clipboard, and a drag from the
// picture carries it out, both as the picture at one pixel per Spectrum pixel and as the file itself.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QMimeData;
class QMouseEvent;
class QWidget;

class ScreenCopy : public QObject
{
    Q_OBJECT

public:
    // What the window tells of its picture: the file it shows or is drawing (its exact path, empty
    // before the first), the picture as drawn so far, and whether nothing is drawn or waited for now.
    struct Shown
    {
        std::function<QString()> file;
        std::function<QImage()> picture;
        std::function<bool()> settled;
    };

    // Takes Ctrl+C in window, from whichever control has the keyboard, and drags from picture.
    ScreenCopy(QWidget *window, QWidget *picture, Shown shown);

    // What the clipboard and a drag hold: the picture, and the file's address for a file manager.
    static QMimeData *dataOf(const QImage &picture, const QString &file);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copy();
    // Starts a drag once the pointer has moved far enough with the left button held on the picture.
    bool dragged(const QMouseEvent *event);

    QWidget *picture;
    Shown shown;
    std::optional<QPoint> pressedAt; // where the left button went down on the picture
};
