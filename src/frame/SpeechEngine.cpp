// The system's speaker: Qt's text-to-speech engine (speech-dispatcher on Linux) on a thread of
// its own. Making the engine, listing its voices and every call into it can take seconds or
// never return when the service hangs; the screens' thread only leaves its latest request in
// one slot and hears back through signals, so it never waits for any of it, and requests never
// pile up behind an engine that does not answer.

#include "frame/Speech.h"

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>
#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#ifdef Q_OS_UNIX
#include <csignal>
#include <pthread.h>
#endif

namespace {

// How long the end of a speaker waits for its engine to close: a healthy one closes at once,
// and a stuck one is left behind rather than waited for.
constexpr unsigned long kEndWaitMs = 150;

std::atomic<bool> gLeftBehind = false;

// Speech threads whose engine did not close: never deleted (a thread object that goes while
// its thread runs ends the process), kept reachable so that no leak check mistakes them.
QList<QThread*>* gAbandoned = nullptr;

} // namespace

QLocale voiceLocale(const QList<QLocale>& locales, const QLocale& language)
{
    const QLocale usual(language.language());
    QLocale found = QLocale::c();
    int foundRank = 0;
    for (const QLocale& locale : locales) {
        if (locale.language() != language.language())
            continue;
        int rank = 1;
        if (locale.territory() == language.territory())
            rank = 3;
        else if (locale.territory() == usual.territory())
            rank = 2;
        if (rank > foundRank) {
            found = locale;
            foundRank = rank;
        }
    }
    return found;
}

namespace {

Speaker::State stateOf(QTextToSpeech::State state)
{
    switch (state) {
    case QTextToSpeech::Speaking:
        return Speaker::State::Speaking;
    case QTextToSpeech::Error:
        return Speaker::State::Failed;
    case QTextToSpeech::Ready:
    case QTextToSpeech::Paused:
        break;
    }
    return Speaker::State::Ready;
}

// What the screens' thread asked for last. A new request replaces one not yet taken.
struct Request {
    enum class Kind { Prepare, Say, Stop };
    Kind kind = Kind::Prepare;
    QString text;
    QLocale language;
};

struct RequestSlot {
    QMutex mutex;
    std::optional<Request> latest;
    bool posted = false; // a call to take it is on its way to the speech thread
};

} // namespace

// Lives on the speech thread; everything it does runs there.
class SpeechWorker final : public QObject {
    Q_OBJECT
public:
    explicit SpeechWorker(std::shared_ptr<RequestSlot> slot) : slot_(std::move(slot)) {}

    void takeRequest()
    {
        std::optional<Request> request;
        {
            const QMutexLocker lock(&slot_->mutex);
            request = std::exchange(slot_->latest, std::nullopt);
            slot_->posted = false;
        }
        if (!request)
            return;
        switch (request->kind) {
        case Request::Kind::Prepare:
            if (ensureEngine())
                chooseVoice(request->language);
            break;
        case Request::Kind::Say:
            // A service that went away is tried again, once, for this text.
            if (!speak(*request) && engine_)
                speak(*request);
            break;
        case Request::Kind::Stop:
            if (engine_ && engine_->state() == QTextToSpeech::Speaking)
                engine_->stop();
            break;
        }
    }

Q_SIGNALS:
    void voicesFound(QList<QLocale> locales, bool service);
    void stateChanged(int state);

private:
    // An engine that answers; one that failed (its service went away) is made again, so a
    // service that comes back is used again.
    bool ensureEngine()
    {
        if (engine_ && engine_->state() != QTextToSpeech::Error)
            return true;
        ignoreClosedConnections();
        delete engine_;
        engine_ = new QTextToSpeech(this);
        const bool service = engine_->state() != QTextToSpeech::Error;
        locales_ = service ? engine_->availableLocales() : QList<QLocale>();
        connect(engine_, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State state) { Q_EMIT stateChanged(int(stateOf(state))); });
        Q_EMIT voicesFound(locales_, service);
        return service;
    }

    // False when the engine failed on the way (the service is gone); the engine is then
    // made again by the next try.
    bool speak(const Request& request)
    {
        if (!ensureEngine())
            return true; // no service: nothing more to try now
        if (!chooseVoice(request.language)) {
            engine_->stop();
            return true;
        }
        engine_->say(request.text);
        return engine_->state() != QTextToSpeech::Error;
    }

    // The language's own voice; never another language's, should the engine refuse the change.
    bool chooseVoice(const QLocale& language)
    {
        const QLocale voice = voiceLocale(locales_, language);
        if (voice.language() == QLocale::C)
            return false;
        if (engine_->locale() != voice) {
            engine_->setLocale(voice);
            preferPlainVoice();
        }
        return engine_->locale().language() == language.language();
    }

    // speech-dispatcher's espeak-ng names the variants of a voice "Italian+Adam": the plain
    // voice is the one a school expects.
    void preferPlainVoice()
    {
        if (!engine_->voice().name().contains(u'+'))
            return;
        for (const QVoice& voice : engine_->availableVoices()) {
            if (!voice.name().contains(u'+')) {
                engine_->setVoice(voice);
                return;
            }
        }
    }

    // A service that closes its end makes the next write to it raise SIGPIPE, which would end
    // the program: on this thread, and the threads the speech library starts from it, the
    // write fails instead.
    void ignoreClosedConnections()
    {
#ifdef Q_OS_UNIX
        if (std::exchange(pipeIgnored_, true))
            return;
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
#endif
    }

    std::shared_ptr<RequestSlot> slot_;
    bool pipeIgnored_ = false;
    QTextToSpeech* engine_ = nullptr;
    QList<QLocale> locales_;
};

namespace {

class SystemSpeaker final : public Speaker {
public:
    ~SystemSpeaker() override
    {
        if (!thread_)
            return;
        {
            const QMutexLocker lock(&slot_->mutex);
            slot_->latest.reset();
        }
        thread_->quit();
        if (thread_->wait(kEndWaitMs)) {
            delete thread_;
            return;
        }
        // The engine does not answer: its thread is left behind, never waited for.
        if (!gAbandoned)
            gAbandoned = new QList<QThread*>;
        gAbandoned->append(thread_);
        gLeftBehind = true;
    }

    void say(const QString& text, const QLocale& language) override
    {
        post({Request::Kind::Say, text, language});
    }

    void stop() override
    {
        if (thread_)
            post({Request::Kind::Stop, {}, {}});
    }

    Voice voiceFor(const QLocale& language) override
    {
        // The first question starts finding out.
        if (!thread_)
            prepare(language);
        if (!known_)
            return Voice::Unknown;
        if (!service_)
            return Voice::NoService;
        return voiceLocale(locales_, language).language() == QLocale::C ? Voice::Missing
                                                                        : Voice::Available;
    }

    void prepare(const QLocale& language) override
    {
        {
            // A text already waiting makes the engine ready as well.
            const QMutexLocker lock(&slot_->mutex);
            if (slot_->latest)
                return;
        }
        post({Request::Kind::Prepare, {}, language});
    }

private:
    void post(Request request)
    {
        if (!start())
            return;
        const QMutexLocker lock(&slot_->mutex);
        slot_->latest = std::move(request);
        if (std::exchange(slot_->posted, true))
            return;
        QMetaObject::invokeMethod(worker_, &SpeechWorker::takeRequest, Qt::QueuedConnection);
    }

    bool start()
    {
        if (thread_)
            return true;
        if (!QCoreApplication::instance())
            return false;
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("speech"));
        worker_ = new SpeechWorker(slot_);
        worker_->moveToThread(thread_);
        // Deleted on its own thread as the thread ends, with the engine it holds.
        connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
        connect(worker_, &SpeechWorker::voicesFound, this,
                [this](const QList<QLocale>& locales, bool service) {
                    locales_ = locales;
                    service_ = service;
                    known_ = true;
                    Q_EMIT voicesChanged();
                });
        connect(worker_, &SpeechWorker::stateChanged, this, [this](int state) {
            const auto now = static_cast<State>(state);
            if (now == State::Failed && service_) {
                service_ = false;
                Q_EMIT voicesChanged();
            }
            Q_EMIT stateChanged(now);
        });
        thread_->start(QThread::LowPriority);
        return true;
    }

    std::shared_ptr<RequestSlot> slot_ = std::make_shared<RequestSlot>();
    QThread* thread_ = nullptr;
    SpeechWorker* worker_ = nullptr;
    bool known_ = false;
    bool service_ = false;
    QList<QLocale> locales_;
};

} // namespace

std::unique_ptr<Speaker> makeSystemSpeaker()
{
    return std::make_unique<SystemSpeaker>();
}

bool speechLeftBehind()
{
    return gLeftBehind;
}

#include "SpeechEngine.moc"
