/*
 * Sends texts to the program's speaker while the ReadAloud choice is on; while it is off, no
 * speaker is made. speakText() turns the shown text into spoken words, finds the current
 * language's locale and hands both over, and the click filter and the wrapper round the dialog
 * boxes both go through it. followReadAloudChoice() has to be called after the choice changes,
 * since clearing it does not by itself silence a text under way.
 */
#include "frame/ReadAloud.h"

#include "frame/AppState.h"
#include "frame/Speech.h"
#include "frame/SpokenText.h"
#include "lang/Catalogue.h"
#include "lang/LanguageLocale.h"
#include "ui/Dialogs.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

namespace {

bool readingAloud()
{
    return appState().ReadAloud;
}

class ClickToHear final : public QObject {
public:
    // The control is the parent, so the filter is deleted with it and needs no other owner.
    ClickToHear(QWidget* control, std::function<QString()> text)
        : QObject(control), text_(std::move(text))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            speakText(text_());
        // The press still reaches the control, so a button that is read out also does its work.
        return false;
    }

private:
    std::function<QString()> text_;
};

// A box's text followed by its buttons' captions, as a teacher reads it out: "… Sì, No".
QString withButtons(const QString& text, const QStringList& buttons)
{
    QStringList said;
    for (QString caption : buttons) {
        // The toolkit's own captions mark their shortcut letter with "&".
        caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
        // A doubled "&&" stands for a real ampersand, so it is set aside while the single marks
        // go: "&Save && E&xit" becomes "Save & Exit".
        caption.remove(u'&');
        said << caption.replace(u'\x01', u'&');
    }
    return text + u'\n' + said.join(QStringLiteral(", "));
}

class SpokenDialogs final : public Dialogs {
public:
    explicit SpokenDialogs(std::unique_ptr<Dialogs> shown) : shown_(std::move(shown)) {}

    void message(Icon icon, const QString& title, const QString& text) override
    {
        speakText(withButtons(text, {boxButtonTexts().ok}));
        shown_->message(icon, title, text);
        stopSpeaking();
    }

    bool askYesNo(const QString& title, const QString& text) override
    {
        const BoxButtonTexts buttons = boxButtonTexts();
        // Said before the box is shown, because askYesNo returns only with the answer; the speaker
        // does not wait, so the box opens while its text is being said.
        speakText(withButtons(text, {buttons.yes, buttons.no}));
        const bool yes = shown_->askYesNo(title, text);
        stopSpeaking();
        return yes;
    }

    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& proposed) override
    {
        const BoxButtonTexts buttons = boxButtonTexts();
        speakText(withButtons(prompt, {buttons.ok, buttons.cancel}));
        std::optional<QString> typed = shown_->input(title, prompt, proposed);
        stopSpeaking();
        return typed;
    }

private:
    std::unique_ptr<Dialogs> shown_;
};

} // namespace

void speakText(const QString& shown)
{
    if (!readingAloud())
        return;
    const QString spoken = spokenText(shown, currentSignWords());
    // Leaving here keeps an empty text from cutting off the one being said.
    if (spoken.isEmpty())
        return;
    const QLocale language = currentVoiceLocale();
    if (language.language() == QLocale::C)
        return;
    // Unknown passes the check below as well, so a first text is not lost while the voices are
    // still being found.
    Speaker& voice = speaker();
    // Without a service the text still goes: a service that came back says it.
    if (voice.voiceFor(language) == Speaker::Voice::Missing)
        return;
    voice.say(spoken, language);
}

void stopSpeaking()
{
    // speakerMade() comes first because speaker() would make one merely to stop it.
    if (readingAloud() && speakerMade())
        speaker().stop();
}

void followReadAloudChoice()
{
    if (readingAloud())
        prepareReadAloud();
    else if (speakerMade())
        speaker().stop();
}

void prepareReadAloud()
{
    const QLocale language = currentVoiceLocale();
    if (readingAloud() && language.language() != QLocale::C)
        speaker().prepare(language);
}

QString readAloudProblem()
{
    if (!readingAloud())
        return {};
    const QLocale language = currentVoiceLocale();
    const Speaker::Voice known =
        language.language() == QLocale::C ? Speaker::Voice::Missing : speaker().voiceFor(language);
    switch (known) {
    case Speaker::Voice::Missing:
        return GetText(QStringLiteral("0085"));
    case Speaker::Voice::NoService:
        return GetText(QStringLiteral("0086"));
    case Speaker::Voice::Unknown:
    case Speaker::Voice::Available:
        break;
    }
    return {};
}

void speakOnClick(QWidget* control, std::function<QString()> text)
{
    new ClickToHear(control, std::move(text));
}

std::unique_ptr<Dialogs> spokenBoxes(std::unique_ptr<Dialogs> shown)
{
    // A second wrapper would send each box's text to the speaker twice.
    if (dynamic_cast<SpokenDialogs*>(shown.get()))
        return shown;
    return std::make_unique<SpokenDialogs>(std::move(shown));
}
