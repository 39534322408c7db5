#pragma once

// The toolkit ends the process with an abort (and a core dump) and a page of advice when it
// finds no display to show windows on. While one of these is held, that ending becomes one
// line saying so and exit status kNoDisplayStatus; anything else the toolkit says meanwhile
// is passed on once the hold ends, as if said then.
class DisplayMissingAnswer {
public:
    static constexpr int kNoDisplayStatus = 1;

    DisplayMissingAnswer();
    ~DisplayMissingAnswer();
    DisplayMissingAnswer(const DisplayMissingAnswer&) = delete;
    DisplayMissingAnswer& operator=(const DisplayMissingAnswer&) = delete;
};
