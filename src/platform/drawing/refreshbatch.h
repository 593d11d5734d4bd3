// What the direct drawer sends to a window, gathered and sent once per refresh of the screen.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <functional>
#include <vector>

class QImage;

namespace platform {

class WindowPixelWriter;

class RefreshBatch : public QObject
{
public:
    // source gives the image the rectangles lie in when they are sent, or none when it can no
    // longer be sent from (the window gone or changed): then they are dropped, as the paint path
    // that follows such a change shows them anyway.
    RefreshBatch(QObject *parent, std::function<const QImage *()> source);

    // Adds part (in the window's device pixels) to what writer sends. The parts added since the
    // last send go together as soon as a refresh interval has passed since it, whether by this call
    // or by a timer once events are processed, so that every pixel is on screen by the next refresh
    // after it was drawn, however the drawing goes on or stops.
    void add(WindowPixelWriter &writer, const QRect &part, int refreshesPerSecond);
    // Sends what has been added, now.
    void send();

private:
    std::function<const QImage *()> source;
    WindowPixelWriter *writer = nullptr;
    std::vector<QRect> parts; // in the order drawn, neighbours along a row joined
    QElapsedTimer sinceSent;
    QTimer due;
};

} // namespace platform
