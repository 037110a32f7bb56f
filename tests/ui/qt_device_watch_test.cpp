// Waking the event loop when a device file has news, on a named pipe that stands in for the
// device: it is read the same way and can be written and closed at will.

#include "ui/qt/device_watch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ui::qt::testing {
namespace {

constexpr int WaitMs = 10000;

class DeviceWatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        writer = ::open(path.c_str(), O_RDWR | O_NONBLOCK); // never waits for a reader
        ASSERT_GE(writer, 0);
    }
    void TearDown() override
    {
        if (writer >= 0)
            ::close(writer);
    }
    void report() { ASSERT_EQ(::write(writer, "news", 4), 4); }

    QTemporaryDir dir;
    const std::string path = dir.filePath("device").toStdString();
    int writer = -1;
    int news = 0;
};

TEST_F(DeviceWatchTest, WakesOncePerReportAndReadsItAway)
{
    DeviceWatch watch(path, 10, [this] { ++news; });
    ASSERT_TRUE(watch.watching());
    QTest::qWait(50);
    EXPECT_EQ(news, 0);
    report();
    ASSERT_TRUE(QTest::qWaitFor([&] { return news == 1; }, WaitMs));
    QTest::qWait(100); // read away: nothing more to tell
    EXPECT_EQ(news, 1);
    report();
    ASSERT_TRUE(QTest::qWaitFor([&] { return news == 2; }, WaitMs));
}

TEST_F(DeviceWatchTest, ReportsWithoutPauseWakeItAtMostOncePerGap)
{
    DeviceWatch watch(path, 2000, [this] { ++news; });
    report();
    ASSERT_TRUE(QTest::qWaitFor([&] { return news == 1; }, WaitMs));
    report(); // at once again, inside the gap
    QTest::qWait(20);
    EXPECT_EQ(news, 1); // only a stall of two seconds could have let the gap pass
    ASSERT_TRUE(QTest::qWaitFor([&] { return news == 2; }, WaitMs));
}

TEST_F(DeviceWatchTest, ADeviceThatIsGoneIsNoLongerWatched)
{
    DeviceWatch watch(path, 10, [this] { ++news; });
    ::close(writer); // the pipe's only writer: reading now finds its end, as a pulled device does
    writer = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watch.watching(); }, WaitMs));
    EXPECT_EQ(news, 1); // the end is news too, once
}

TEST(DeviceWatch, ADeviceThatCannotBeOpenedIsNotWatched)
{
    DeviceWatch watch("/nonexistent/device", 10, [] {});
    EXPECT_FALSE(watch.watching());
}

} // namespace
} // namespace ui::qt::testing
