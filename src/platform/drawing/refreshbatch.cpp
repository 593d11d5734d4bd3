// A refresh's worth of drawing in one batch: a few requests per refresh rather than one per pixel.
#include "platform/drawing/refreshbatch.h"

#include "platform/drawing/windowpixelwriter.h"

#include <QImage>
#include <QRegion>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Enough for a refresh of the bitmap's rows at any pace; more are sent at once.
constexpr std::size_t MostParts = 512;

} // namespace

RefreshBatch::RefreshBatch(QObject *parent, std::function<const QImage *()> source)
    : QObject(parent)
    , source(std::move(source))
{
    due.setSingleShot(true);
    due.setTimerType(Qt::PreciseTimer);
    connect(&due, &QTimer::timeout, this, &RefreshBatch::send);
    sinceSent.start();
}

void RefreshBatch::add(WindowPixelWriter &to, const QRect &part, int refreshesPerSecond)
{
    if (writer != &to)
        send();
    writer = &to;
    // The bitmap is drawn along its rows: a pixel beside the last one drawn widens it.
    if (!parts.empty() && parts.back().top() == part.top() && parts.back().bottom() == part.bottom()
        && parts.back().right() + 1 == part.left())
        parts.back().setRight(part.right());
    else
        parts.push_back(part);
    const qint64 interval = 1000 / std::clamp(refreshesPerSecond, 24, 240);
    const qint64 elapsed = sinceSent.elapsed();
    if (elapsed >= interval || parts.size() >= MostParts)
        send();
    else if (!due.isActive())
        due.start(int(interval - elapsed));
}

void RefreshBatch::send()
{
    due.stop();
    sinceSent.restart();
    if (parts.empty())
        return;
    const QImage *image = source();
    if (image && writer) {
        QRegion region;
        for (const QRect &part : parts)
            region += part;
        writer->put(*image, region.intersected(image->rect()));
    }
    parts.clear();
}

} // namespace platform
