#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The desktop plugins of the toolkit add the application's display name to every window title
// they give the window manager ("… — Quorbella"), which cuts a box's title on a narrow title
// bar. A box's title is the text it is given: while the box's window is made the name is taken
// away, and it is given back as soon as the box shows, so every other window keeps its own.
class TitleAsGiven final : public QObject {
public:
    explicit TitleAsGiven(QWidget* box);
    ~TitleAsGiven() override;
    TitleAsGiven(const TitleAsGiven&) = delete;
    TitleAsGiven& operator=(const TitleAsGiven&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveBack();

    QString name_;
    bool away_ = false;
};
