/*
 * Owns the program's one speaker: speaker() makes it when there is none, and a routine run as the
 * application object goes ends it.
 */
#include "frame/Speech.h"

#include <QCoreApplication>

namespace {

// Emptied by endSpeaker() before the application object goes, never by static destruction.
std::unique_ptr<Speaker> gCurrent;

void endAtApplicationEnd()
{
    static bool registered = false;
    if (std::exchange(registered, true) || !QCoreApplication::instance())
        return;
    qAddPostRoutine([] { endSpeaker(); });
}

} // namespace

Speaker& speaker()
{
    if (!gCurrent) {
        gCurrent = makeSystemSpeaker();
        endAtApplicationEnd();
    }
    return *gCurrent;
}

bool speakerMade()
{
    return gCurrent != nullptr;
}

std::unique_ptr<Speaker> setSpeaker(std::unique_ptr<Speaker> replacement)
{
    auto previous = std::move(gCurrent);
    gCurrent = std::move(replacement);
    return previous;
}

bool endSpeaker()
{
    // The speaker goes first, since its end is what can leave a thread behind.
    gCurrent.reset();
    return !speechLeftBehind();
}
