#pragma once

#include "frame/PadKey.h"
#include "frame/PadPlacement.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

class Screen;
class TextBoxControl;

// The on-screen keys of a screen's answer boxes, for a child at a touch screen or a board with
// no keyboard within reach: the digits, or for answers in words the capital letters of the
// words language with a blank and a hyphen, and the keys that rub out and answer. Each key goes
// to the box as the key of a keyboard would, through its filter and length; the answer key is
// Enter. One pad serves every answer box of its screen, the one asked for at each moment.
//
// It shows while the main menu's choice is on, and once a finger or a pen has opened the screen
// or pressed it; a hand on a mouse and a keyboard never sees it otherwise. It stands in room
// the screen's controls leave free at the display's size, as near the box as that room allows,
// over none of them; it sits on the screen's window beside the controls, not among them.
class AnswerPad final : public QWidget {
    Q_OBJECT
public:
    // The screen's pad, made on first use, serves one more answer box.
    static void serve(Screen* screen, TextBoxControl* box);
    // The screen's pad; nullptr on a screen without an answer box.
    static AnswerPad* of(const Screen* screen);

    // The box the keys go to now: the answer box with the focus, else the one open for typing;
    // nullptr when none is open (the keys are then drawn faded and do nothing).
    TextBoxControl* servedBox() const;
    const QList<PadKey*>& keys() const { return keys_; }
    // The key that types the character (a blank for the blank key), or nullptr.
    PadKey* characterKey(QChar character) const;
    PadKey* backspaceKey() const;
    PadKey* enterKey() const;
    // Where it stands on the screen's area (the coordinates of its controls).
    QRect placeOnScreen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit AnswerPad(Screen* screen);
    void addBox(TextBoxControl* box);
    void buildKeys();
    void press(const PadKey* key);
    // Placement and the keys' state follow the screen once its events of the moment are done.
    void followLater();
    void follow();
    // The screen's area and what stands on it; withHidden, also its controls hidden now.
    PadRoom room(bool withHidden) const;
    std::optional<PadPlace> findPlace() const;
    // Kept free round the pad, in pixels of the screen's area.
    int clearance() const;
    PadKey* keyOfKind(PadKey::Kind kind) const;

    Screen* screen_;
    std::vector<QPointer<TextBoxControl>> boxes_;
    QList<PadKey*> keys_;
    std::optional<PadPlace> place_; // where it stands, on an area of the size kept with it
    QSize placedIn_;
    bool touched_ = false;
    bool following_ = false;
    bool watching_ = false; // the screen's controls, for their moves, sizes and showing
};

// The letters of the keys for answers in words of the language (numbered as NumberToWords
// numbers them): A to Z and every other capital its number words up to 99 use, each accented
// letter after its plain one.
QString padLetters(int wordsLanguage);
