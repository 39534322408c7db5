#pragma once

#include <QAbstractButton>

// One key of the on-screen pad: a character (a digit, a letter, the hyphen), the blank, the
// key that rubs out the last character, or the one that answers as Enter does. Drawn large and
// plain, so a child sees at once what each key does, the last two in colours of their own. The
// keys never take the keyboard focus: the answer box keeps it.
class PadKey final : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { Character, Blank, Backspace, Enter };

    PadKey(Kind kind, QChar character, QWidget* parent);
    Kind kind() const { return kind_; }
    // What it types (a blank for the blank, nothing for the other two).
    QChar character() const { return character_; }
    // The word under the tick of the Enter key: the name the step texts give that key.
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawBackspace(QPainter& painter, const QRectF& area) const;
    void drawBlank(QPainter& painter, const QRectF& area) const;
    void drawTick(QPainter& painter, const QRectF& area) const;

    Kind kind_;
    QChar character_;
    QString caption_;
};
