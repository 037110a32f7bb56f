// The floor for the game's idle CPU: a bare Qt 6 window of the game's size that repaints, from
// one pixmap made at the start, the very rectangles the game's window redrew in its demo, at the
// moments it redrew them, over and over. What it spends is what any Qt widget program spends for
// the same damage, so the game's idle CPU is measured as a ratio to it.
//   damage-floor WIDTH HEIGHT DAMAGE_FILE
// DAMAGE_FILE holds frame-watch's "damage MS X Y W H" lines.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <vector>

namespace {

// The rectangles one repaint of the game's window sent, and when, from the first frame's.
struct Frame {
    qint64 ms;
    QRegion region;
};

// Rectangles that reached the server within a few milliseconds of each other came from one
// repaint.
constexpr qint64 OneRepaintMs = 5;

std::vector<Frame> readFrames(const QString& path)
{
    QFile file(path);
    std::vector<Frame> frames;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return frames;
    QTextStream lines(&file);
    QString word;
    qint64 ms = 0;
    int x = 0, y = 0, w = 0, h = 0;
    while (!lines.atEnd()) {
        lines >> word >> ms >> x >> y >> w >> h;
        if (word != "damage")
            continue;
        if (frames.empty() || ms - frames.back().ms > OneRepaintMs)
            frames.push_back({ms, {}});
        frames.back().region += QRect(x, y, w, h);
    }
    return frames;
}

QPixmap pictureOf(QSize size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(231, 197, 132));
    gradient.setColorAt(1, QColor(60, 90, 160));
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

class DamageReplay final : public QWidget {
public:
    DamageReplay(QSize size, std::vector<Frame> frames) : frames_(std::move(frames)), picture_(pictureOf(size))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { nextFrame(); });
        clock_.start();
        timer_.start(0);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        for (const QRect& area : event->region())
            painter.drawPixmap(area, picture_, area);
    }

private:
    void nextFrame()
    {
        const Frame& frame = frames_[next_];
        update(frame.region);
        next_ = (next_ + 1) % frames_.size();
        if (next_ == 0)
            loopStart_ += frame.ms + OneRepaintMs * 10;
        const qint64 due = loopStart_ + frames_[next_].ms;
        timer_.start(static_cast<int>(std::max<qint64>(0, due - clock_.elapsed())));
    }

    std::vector<Frame> frames_;
    QPixmap picture_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::size_t next_ = 0;
    qint64 loopStart_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: damage-floor WIDTH HEIGHT DAMAGE_FILE\n");
        return 2;
    }
    std::vector<Frame> frames = readFrames(argv[3]);
    if (frames.empty()) {
        std::fprintf(stderr, "damage-floor: no damage lines in %s\n", argv[3]);
        return 1;
    }
    DamageReplay window(QSize(std::atoi(argv[1]), std::atoi(argv[2])), std::move(frames));
    window.show();
    return QApplication::exec();
}
