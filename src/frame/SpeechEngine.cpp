// The system's speaker: Qt's text-to-speech engine (speech-dispatcher on Linux) on a thread of
// its own. Making the engine, listing its voices and every call into it can take seconds or
// never return when the service hangs; the screens' thread only posts requests and hears back
// through signals, so it never waits for any of it.

#include "frame/Speech.h"

#include <QCoreApplication>
#include <QList>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>
#include <atomic>
#include <memory>

namespace {

// How long the end of the program waits for the engine to close; a stuck service is left behind.
constexpr unsigned long kShutdownWaitMs = 1500;

using Requests = std::atomic<quint64>;

// A language's own voice among the engine's: the language's usual country first ("fr_FR"
// before "fr_BE"), then any country; the C locale when the language has none.
QLocale voiceLocale(const QList<QLocale>& locales, const QLocale& language)
{
    const QLocale usual(language.language());
    QLocale found = QLocale::c();
    for (const QLocale& locale : locales) {
        if (locale.language() != language.language())
            continue;
        if (locale.territory() == usual.territory())
            return locale;
        if (found.language() == QLocale::C)
            found = locale;
    }
    return found;
}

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

} // namespace

// Lives on the speech thread; everything it does runs there.
class SpeechWorker final : public QObject {
    Q_OBJECT
public:
    explicit SpeechWorker(std::shared_ptr<Requests> latest) : latest_(std::move(latest)) {}

    void start()
    {
        engine_ = new QTextToSpeech(this);
        const bool service = engine_->state() != QTextToSpeech::Error;
        if (service)
            locales_ = engine_->availableLocales();
        connect(engine_, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State state) { Q_EMIT stateChanged(int(stateOf(state))); });
        Q_EMIT voicesFound(locales_, service);
    }

    // Only the latest request counts: those a stuck service held back are dropped.
    void say(quint64 request, const QString& text, const QLocale& language)
    {
        if (request != latest_->load() || !engine_ || engine_->state() == QTextToSpeech::Error)
            return;
        const QLocale voice = voiceLocale(locales_, language);
        if (voice.language() == QLocale::C) {
            engine_->stop();
            return;
        }
        if (engine_->locale() != voice) {
            engine_->setLocale(voice);
            preferPlainVoice();
        }
        // Never another language's voice, should the engine refuse the change.
        if (engine_->locale().language() != language.language()) {
            engine_->stop();
            return;
        }
        engine_->say(text);
    }

    void stop(quint64 request)
    {
        if (request == latest_->load() && engine_ && engine_->state() == QTextToSpeech::Speaking)
            engine_->stop();
    }

Q_SIGNALS:
    void voicesFound(QList<QLocale> locales, bool service);
    void stateChanged(int state);

private:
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

    std::shared_ptr<Requests> latest_;
    QTextToSpeech* engine_ = nullptr;
    QList<QLocale> locales_;
};

namespace {

class SystemSpeaker;

QList<SystemSpeaker*>& liveSpeakers()
{
    static QList<SystemSpeaker*> speakers;
    return speakers;
}

// Speech threads whose engine did not close in time; each is deleted once it has ended.
QList<QThread*>& abandonedThreads()
{
    static QList<QThread*> threads;
    return threads;
}

void deleteEndedThreads()
{
    abandonedThreads().removeIf([](QThread* thread) {
        if (!thread->isFinished())
            return false;
        delete thread;
        return true;
    });
}

void shutDownLiveSpeakers();

class SystemSpeaker final : public Speaker {
public:
    SystemSpeaker() { liveSpeakers().append(this); }

    ~SystemSpeaker() override
    {
        shutDown();
        liveSpeakers().removeAll(this);
    }

    void say(const QString& text, const QLocale& language) override
    {
        if (!start())
            return;
        const quint64 request = ++*latest_;
        QMetaObject::invokeMethod(
            worker_,
            [worker = worker_, request, text, language] { worker->say(request, text, language); },
            Qt::QueuedConnection);
    }

    void stop() override
    {
        if (!worker_)
            return;
        const quint64 request = ++*latest_;
        QMetaObject::invokeMethod(
            worker_, [worker = worker_, request] { worker->stop(request); }, Qt::QueuedConnection);
    }

    Voice voiceFor(const QLocale& language) override
    {
        if (!start() || !known_)
            return Voice::Unknown;
        if (!service_)
            return Voice::NoService;
        return voiceLocale(locales_, language).language() == QLocale::C ? Voice::Missing
                                                                        : Voice::Available;
    }

    // The engine closes on its own thread; one that does not close in time is left running,
    // never waited for.
    void shutDown()
    {
        deleteEndedThreads();
        if (!thread_)
            return;
        ++*latest_;
        thread_->quit();
        if (thread_->wait(kShutdownWaitMs))
            delete thread_;
        else
            abandonedThreads().append(thread_);
        thread_ = nullptr;
        worker_ = nullptr;
        stopped_ = true;
    }

private:
    bool start()
    {
        if (thread_)
            return true;
        if (stopped_ || !QCoreApplication::instance())
            return false;
        static const bool registered = [] {
            qAddPostRoutine(&shutDownLiveSpeakers);
            return true;
        }();
        Q_UNUSED(registered);
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("speech"));
        worker_ = new SpeechWorker(latest_);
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
        QMetaObject::invokeMethod(worker_, &SpeechWorker::start, Qt::QueuedConnection);
        return true;
    }

    std::shared_ptr<Requests> latest_ = std::make_shared<Requests>(0);
    QThread* thread_ = nullptr;
    SpeechWorker* worker_ = nullptr;
    bool stopped_ = false;
    bool known_ = false;
    bool service_ = false;
    QList<QLocale> locales_;
};

// Before the application object goes, while the speech threads can still end in order.
void shutDownLiveSpeakers()
{
    for (SystemSpeaker* speaker : liveSpeakers())
        speaker->shutDown();
    for (QThread* thread : abandonedThreads())
        thread->wait(kShutdownWaitMs);
    deleteEndedThreads();
}

} // namespace

std::unique_ptr<Speaker> makeSystemSpeaker()
{
    return std::make_unique<SystemSpeaker>();
}

#include "SpeechEngine.moc"
