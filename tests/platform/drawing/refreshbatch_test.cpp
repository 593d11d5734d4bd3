// Sending once per refresh: parts drawn within a refresh go together, and none waits past the next one.
#include "platform/drawing/refreshbatch.h"
#include "platform/drawing/windowpixelwriter.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A writer that keeps what it was asked to send, one region per request.
class KeptWrites : public platform::WindowPixelWriter
{
public:
    std::vector<QRegion> sent;
    void put(const QImage &, const QRegion &region) override { sent.push_back(region); }
};

TEST(RefreshBatch, PartsOfOneRefreshGoInOneSendAndNoneWaitsPastTheNextRefresh)
{
    const QImage image(64, 64, QImage::Format_RGB32);
    const QImage *source = &image;
    platform::RefreshBatch batch(nullptr, [&] { return source; });
    KeptWrites writer;
    constexpr int Refreshes = 24; // about 41 ms apart

    // Drawn along a row, down another, and partly outside the image, within one refresh.
    for (int x = 0; x < 8; ++x)
        batch.add(writer, QRect(x, 3, 1, 1), Refreshes);
    batch.add(writer, QRect(0, 9, 2, 2), Refreshes);
    batch.add(writer, QRect(60, 60, 8, 8), Refreshes);
    EXPECT_TRUE(writer.sent.empty()) << "sent before the refresh";
    // Nothing more is drawn: a timer sends them with the next refresh.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !writer.sent.empty(); }, 1000));
    ASSERT_EQ(writer.sent.size(), 1u);
    EXPECT_EQ(writer.sent[0], QRegion(0, 3, 8, 1) + QRect(0, 9, 2, 2) + QRect(60, 60, 4, 4));

    // A part drawn a refresh or more after the last send goes at once.
    QTest::qWait(2 * 1000 / Refreshes);
    batch.add(writer, QRect(5, 5, 1, 1), Refreshes);
    ASSERT_EQ(writer.sent.size(), 2u);
    EXPECT_EQ(writer.sent[1], QRegion(5, 5, 1, 1));

    // Where the image can no longer be sent from, what waits is dropped.
    batch.add(writer, QRect(6, 6, 1, 1), Refreshes);
    source = nullptr;
    QTest::qWait(2 * 1000 / Refreshes);
    EXPECT_EQ(writer.sent.size(), 2u);
}

} // namespace
