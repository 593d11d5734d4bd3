// F11: the window full screen, the picture as large as whole device blocks allow there; F11 or
// Escape brings the window back as it was.
#pragma once

#include <QObject>

class QWidget;

class FullScreen : public QObject
{
    Q_OBJECT

public:
    // Takes F11 and Escape among the keys that reach window.
    explicit FullScreen(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void toggle();

    QWidget *window;
    bool wasMaximised = false; // how the window was shown before it went full screen
};
