#include "frame/Speech.h"

namespace {

std::unique_ptr<Speaker>& current()
{
    static std::unique_ptr<Speaker> instance;
    return instance;
}

} // namespace

Speaker& speaker()
{
    if (!current())
        current() = makeSystemSpeaker();
    return *current();
}

bool speakerMade()
{
    return current() != nullptr;
}

std::unique_ptr<Speaker> setSpeaker(std::unique_ptr<Speaker> replacement)
{
    auto previous = std::move(current());
    current() = std::move(replacement);
    return previous;
}
