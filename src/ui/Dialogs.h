#pragma once

#include <QString>
#include <memory>
#include <optional>

// Message, question and input boxes go through here so that tests can script them.
class Dialogs {
public:
    enum class Icon { None, Information, Question, Error };

    virtual ~Dialogs() = default;
    // A box with one OK button. An empty title gives the application's default title.
    virtual void message(Icon icon, const QString& title, const QString& text) = 0;
    // A box with Yes and No; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // An input box with a proposed text; nullopt when cancelled.
    virtual std::optional<QString> input(const QString& title, const QString& prompt,
                                         const QString& proposed) = 0;
};

// The captions of the standard buttons of the program's boxes, in the language of the screens.
// An empty one leaves the button to the toolkit: its translation when one is loaded, else its
// own text.
struct BoxButtonTexts {
    QString yes;
    QString no;
    QString ok;
    QString cancel;
};
void setBoxButtonTexts(const BoxButtonTexts& texts);
// What the buttons say: each text set, or the toolkit's own where none is.
BoxButtonTexts boxButtonTexts();

class WidgetDialogs final : public Dialogs {
public:
    void message(Icon icon, const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& proposed) override;
};

Dialogs& dialogs();
std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> replacement);
