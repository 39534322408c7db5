/*
 * Plays, shows and asks what surrounds the exercises: a success or failure sound, a random
 * background colour, the credits box and the quit question. Both sound functions return early
 * while SoundsOn is kFalse. Quitting goes through one stored function, which ConfirmQuit calls and
 * setQuitHandler swaps.
 */
#include "frame/Feedback.h"

#include "frame/AppState.h"
#include "frame/Random.h"
#include "frame/Sound.h"
#include "lang/Catalogue.h"
#include "lang/ProgramFolder.h"
#include "ui/Dialogs.h"
#include "ui/clsResize.h"

#include <QCoreApplication>
#include <array>
#include <utility>

QString BoxTitle()
{
    return catalogueTextOr(QStringLiteral("BoxTitle"),
                           QStringLiteral("Utilizzare i numeri entro il 99"));
}

namespace {

// 0xFFC0FF stands here three times, so an even draw gives it 3 times in 18.
constexpr std::array<QRgb, 18> kBackColours = {
    0xFFC0C0, 0xFF8080, 0xFF8000, 0xFFC080, 0xFF8000, 0xFFFFC0, 0xFF8080, 0xC04000, 0x80FF80,
    0xC04000, 0xC0FFFF, 0x00FFFF, 0xC0C0FF, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0xFFC0FF, 0xFF00FF,
};

const QString kCredits = QStringLiteral("Quorbella\r\n"
                                        "-----------------------\r\n"
                                        "https://quorbella.example.org\r\n"
                                        "info@quorbella.example.org");

std::function<void()>& quitHandler()
{
    // Built at the first call and handed out by reference, so setQuitHandler changes the very
    // function ConfirmQuit runs.
    static std::function<void()> handler = [] { QCoreApplication::exit(0); };
    return handler;
}

void playSound(const QString& fileName)
{
    soundPlayer().play(programFile(QStringLiteral("suoni/") + fileName));
}

} // namespace

void PlaySuccessSound()
{
    if (appState().SoundsOn == kFalse)
        return;
    const int k = randomBelow(4) + 1;
    playSound(QStringLiteral("si%1.wav").arg(k));
}

void PlayFailureSound()
{
    if (appState().SoundsOn == kFalse)
        return;
    playSound(QStringLiteral("no.wav"));
}

QColor RandomBackColour()
{
    // QColor ignores the alpha byte of a QRgb and makes the colour opaque. The 18 must match the
    // table's size.
    return QColor(kBackColours[static_cast<std::size_t>(randomBelow(18))]);
}

QString infoBoxText()
{
    QString texts;
    for (const char* key : {"9996", "9997", "9998", "9999"}) {
        const QString text = GetText(QString::fromLatin1(key));
        if (!text.isEmpty())
            texts += text + QStringLiteral("\r\n");
    }
    // kCredits ends without a line break, so the rule brings its own.
    if (!texts.isEmpty())
        texts = QStringLiteral("\r\n-----------------------\r\n") + texts;
    return kCredits + texts;
}

void ShowInfoBox()
{
    dialogs().message(Dialogs::Icon::Information, BoxTitle(), infoBoxText());
}

void ConfirmQuit()
{
    if (!dialogs().askYesNo(BoxTitle(), GetText(QStringLiteral("0007"))))
        return;
    // Reset before the handler runs, so a replacement handler finds it already done too.
    appState().Fitter.reset();
    quitHandler()();
}

std::function<void()> setQuitHandler(std::function<void()> handler)
{
    return std::exchange(quitHandler(), std::move(handler));
}
