// What a child waits for with reading aloud on, against a real speech service (the session's
// own speech-dispatcher, or one started here with espeak-ng): the engine made and its voices
// known, then the first text heard, and the first text heard when it is asked for at once,
// before the engine is ready, as when an exercise opens right after the choice is ticked.

#include "Median.h"
#include "SpeechService.h"

#include "frame/Speech.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <memory>

namespace {

constexpr int kRuns = 5;
constexpr int kTimeoutMs = 60000;
const QLocale kItalian(QLocale::Italian);

// Milliseconds until the speaker says it speaks; -1 when it does not within the time limit.
double untilSpeaking(Speaker& speaker, const QElapsedTimer& since)
{
    bool speaking = false;
    const QMetaObject::Connection watch =
        QObject::connect(&speaker, &Speaker::stateChanged, [&speaking](Speaker::State state) {
            speaking = speaking || state == Speaker::State::Speaking;
        });
    const bool heard = QTest::qWaitFor([&speaking] { return speaking; }, kTimeoutMs);
    QObject::disconnect(watch);
    return heard ? double(since.nsecsElapsed()) / 1e6 : -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    OwnSpeechService own;
    QString socket = runningSpeechService();
    if (socket.isEmpty()) {
        QString why;
        if (!own.start(&why)) {
            std::fprintf(stderr, "bench_speech: %s\n", qPrintable(why));
            return 1;
        }
        socket = own.socket();
    }
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket));

    QList<double> ready, firstText, atOnce;
    for (int run = 0; run < kRuns; ++run) {
        {
            auto speaker = makeSystemSpeaker();
            QElapsedTimer made;
            made.start();
            speaker->prepare(kItalian);
            if (!QTest::qWaitFor(
                    [&] { return speaker->voiceFor(kItalian) != Speaker::Voice::Unknown; },
                    kTimeoutMs)) {
                std::fprintf(stderr, "bench_speech: the engine never knew its voices\n");
                return 1;
            }
            ready << double(made.nsecsElapsed()) / 1e6;
            QElapsedTimer asked;
            asked.start();
            speaker->say(QStringLiteral("Metti il segno giusto tra i due numeri"), kItalian);
            firstText << untilSpeaking(*speaker, asked);
            QTest::qWait(300);
        }
        {
            auto speaker = makeSystemSpeaker();
            QElapsedTimer asked;
            asked.start();
            speaker->say(QStringLiteral("Conta le palline dell'abaco"), kItalian);
            atOnce << untilSpeaking(*speaker, asked);
            QTest::qWait(300);
        }
    }
    report("engine made to its voices known (ready)", median(ready), "ms");
    report("first text, engine ready, to speaking", median(firstText), "ms");
    report("first text asked with the engine made, to speaking", median(atOnce), "ms");
    return 0;
}
