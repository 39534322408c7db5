#pragma once

#include "ui/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

// The control kinds the screens are built from. Each keeps its design look as data so
// translation and fitting need no knowledge of particular screens.

class LabelControl : public QLabel {
    Q_OBJECT
public:
    explicit LabelControl(QWidget* parent = nullptr);
    // A label that sizes itself to its text keeps its left edge and top.
    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }
    void setCaption(const QString& text);
    // A label chosen to be moved is drawn highlighted until the choice ends.
    void setMarked(bool on);
    bool isMarked() const { return marked_; }
    // An edge in black or white, whichever stands out more on the background beneath, so a
    // tile in a colour the screen may also take never vanishes into it.
    void setEdged(bool on);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToText();
    bool autoSize_ = false;
    bool marked_ = false;
    bool edged_ = false;
};

class ButtonControl : public QPushButton {
    Q_OBJECT
public:
    explicit ButtonControl(QWidget* parent = nullptr);
    // The button draws its caption as it stands: an "&" is shown and makes no Alt shortcut.
    void setCaption(const QString& text);
    // A file of the pictures folder; the picture scales with the button's height.
    void setPicture(const QString& fileName);
    // A button with a colour of its own is drawn flat in exactly that colour, its text dark,
    // or white on a colour too dark for dark text to read (a blue button).
    void setBackColour(const QColor& colour);
    QColor backColour() const;
    // A disabled flat button is drawn faded, colour and caption, so a child sees it cannot be
    // pressed; a button that must keep its look while disabled (a found cell of a table) says so.
    void setKeepsLookWhenDisabled(bool keeps);
    // The room the caption has: inside the button's edges, beside its picture. A caption
    // wider than that wraps onto more lines, as the screens were designed for. A caption that
    // cannot fit beside the picture gets the picture above it, or a smaller one beside it, or
    // none: the child reads the caption, the picture only helps.
    QRect captionArea() const;
    // Where the picture and the caption are drawn (beside each other they are centred as one
    // group); the picture's is empty without a picture.
    QRect pictureArea() const;
    QRect captionPlace() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout {
        QRect picture;
        QRect caption; // the room the caption has
        QRect text;    // where it is drawn in that room, beside the picture as one group
    };
    Layout layout() const;
    Layout besideLayout(QSize picture) const;
    QRect contentsArea() const;
    bool captionFits(const QRect& area) const;
    QColor flatColour_; // invalid: the style draws the button
    bool keepsLookWhenDisabled_ = false;
    QString pictureFile_;
    QPixmap picture_;
    QPixmap shownPicture_; // the picture at the size it is drawn
    QPixmap greyPicture_;  // the same, greyed for a disabled button
};

class TextBoxControl : public QLineEdit {
    Q_OBJECT
public:
    // The character code a key filter gets for Backspace, which it may refuse like a character.
    static constexpr int kBackspaceCode = 8;
    using KeyFilter = std::function<int(int)>;
    // A disabled box keeps its own colours, so a right answer locked in it still reads.
    explicit TextBoxControl(QWidget* parent = nullptr);
    void setBoxColours(const QColor& background, const QColor& text);
    // Each typed character goes through the filter; 0 drops it, another code replaces it.
    // A filtered box takes no pasted or dropped text, which would pass by the filter.
    void setKeyFilter(KeyFilter filter);
    // The whole text selected, also when the focus comes back: what is typed next replaces it,
    // while Backspace takes off its last character as in any text.
    void selectForReplacement();

Q_SIGNALS:
    // Enter (or Return) was released in the box, and pressed in it: answers are judged then. A
    // release whose press went elsewhere ("avanti", a menu button that opened the screen) is
    // no answer of the child's.
    void enterReleased();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void typeKey(QKeyEvent* event);
    KeyFilter filter_;
    bool replaceable_ = false;
    bool enterPressedHere_ = false;
};

// A picture box: a container with a plain background (the score panel).
class PanelControl : public QFrame {
    Q_OBJECT
public:
    explicit PanelControl(QWidget* parent = nullptr);
};

// A picture as large as the control allows, keeping its shape, centred in the control.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);
    // A file of the pictures folder.
    void setPicture(const QString& fileName);
    QRect pictureArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString pictureFile_;
    QPixmap picture_;
    QPixmap shown_; // the picture at the size it is drawn
};

// A filled rectangle or circle (a rod, a unit, a bead), with or without a thin dark border. It
// reports presses with the button used, so a screen can tell a left from a right click.
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Rectangle, Circle };
    explicit ShapeControl(Shape shape, QWidget* parent = nullptr);
    Shape shape() const { return shape_; }
    void setFillColour(const QColor& colour);
    QColor fillColour() const { return fill_; }
    void setBorder(bool on);
    // Thin marks that cut the shape into equal parts along its longer side: a rod of ten shows
    // its ten units. 1 or less: no marks.
    void setDivisions(int parts);

Q_SIGNALS:
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Shape shape_;
    QColor fill_ = Qt::black;
    bool border_ = false;
    int divisions_ = 1;
};

// A straight line between two end points given in twips of the parent's coordinates.
class LineControl : public QWidget {
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent = nullptr);
    struct Ends {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    Ends ends() const { return ends_; }
    void setEnds(const Ends& ends);
    void setLineWidth(int pixels);
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
    // An edge in black or white, whichever stands out more on the background beneath, so a
    // line in a colour close to the background's still shows.
    void setEdged(bool on);
    // A line that must not be missed (the tick asked): wider, and edged.
    void setStandsOut(bool on);
    bool standsOut() const { return standsOut_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    // The line's own colour, and with its edge.
    int coreWidth() const;
    int drawnWidth() const;
    Ends ends_;
    int lineWidth_ = 1;
    bool edged_ = false;
    bool standsOut_ = false;
    QColor colour_ = Qt::black;
};

// Disabling a focused control would pass the focus to the next one, where a second Enter
// would press a control the child never chose; this lets the focus go instead.
void setEnabledKeepingFocusOff(QWidget* widget, bool enabled);

// Background colours of controls.
void setBackColour(QWidget* widget, const QColor& colour);
QColor backColour(const QWidget* widget);
