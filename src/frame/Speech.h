#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <memory>

// Says texts aloud in a language's voice without ever waiting: a new text cuts off the one
// being said. The system's speaker keeps its engine away from the screens' thread, so a
// missing or stuck speech service changes nothing else.
class Speaker : public QObject {
    Q_OBJECT
public:
    // What is known of a language's voice.
    enum class Voice { Unknown, Available, Missing, NoService };
    Q_ENUM(Voice)
    enum class State { Ready, Speaking, Failed };
    Q_ENUM(State)

    // Nothing is said in a language without a voice of its own. The language's territory, when
    // it has one, chooses among its voices ("en_GB" before "en_US").
    virtual void say(const QString& text, const QLocale& language) = 0;
    virtual void stop() = 0;
    // As far as known now; the first question starts finding out, and voicesChanged() tells
    // when more is known.
    virtual Voice voiceFor(const QLocale& language) = 0;
    // Makes the engine ready for the language now, so that the first text is heard at once.
    virtual void prepare(const QLocale& language) { voiceFor(language); }

Q_SIGNALS:
    void voicesChanged();
    void stateChanged(Speaker::State state);
};

// A language's own voice among the locales of an engine's voices: the language's territory if
// it names one ("en_GB"), else the language's usual country ("fr_FR" before "fr_BE"), then any
// country; the C locale when the language has none.
QLocale voiceLocale(const QList<QLocale>& locales, const QLocale& language);

// The program's speaker; the system's one is made when first asked for, and ended before the
// application object goes.
Speaker& speaker();
// Whether the program's speaker has been made (or put in place) yet.
bool speakerMade();
std::unique_ptr<Speaker> makeSystemSpeaker();
std::unique_ptr<Speaker> setSpeaker(std::unique_ptr<Speaker> replacement);
// Ends the program's speaker. False when a speech thread could not end at once (a service
// that does not answer): the process must then end without waiting for it.
bool endSpeaker();
// Whether a speech thread of any speaker was left running because its engine did not answer.
bool speechLeftBehind();
