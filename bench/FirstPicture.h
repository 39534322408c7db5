#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>

// What a child of bench_startup tells its parent: "shown" once the first picture of a window
// has gone to the display (after the first paint of the window or of anything on it, when that
// painting is over), then, once the start has had time to finish what it leaves until after
// that picture, "peak <KiB>": the most memory the process has held so far. Then it ends.
class FirstPicture final : public QObject {
public:
    // Longer than the program's longest wait before the rest of its start.
    static constexpr int kSettleMs = 700;

    explicit FirstPicture(QWidget* window)
    {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !told_) {
            told_ = true;
            QTimer::singleShot(0, [] {
                std::printf("shown\n");
                std::fflush(stdout);
                QTimer::singleShot(kSettleMs, [] {
                    std::printf("peak %lld\n", peakKiB());
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            });
        }
        return false;
    }

private:
    // The process's peak resident memory (VmHWM), in KiB; 0 where the system does not say.
    static long long peakKiB()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return 0;
    }

    bool told_ = false;
};
