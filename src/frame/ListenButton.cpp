#include "frame/ListenButton.h"

#include "ui/Controls.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace {

// A square of the side it is given: the menu bar lays out its corner by the size asked for.
class ListenButton final : public ButtonControl {
public:
    using ButtonControl::ButtonControl;
    void setSide(int side)
    {
        side_ = side;
        setFixedSize(side, side);
        updateGeometry();
    }
    QSize sizeHint() const override { return {side_, side_}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int side_ = 1;
};

// Keeps the button as tall as its share of the window, whatever the display.
class ListenButtonSize final : public QObject {
public:
    ListenButtonSize(QMainWindow* screen, ListenButton* button, double share)
        : QObject(button), screen_(screen), button_(button), share_(share)
    {
        screen->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            follow();
        return false;
    }

private:
    void follow()
    {
        // "avanti" is its share of the area below the menu bar, which this button makes taller:
        // side = share * (window - side).
        const double side = share_ * screen_->height() / (1 + share_);
        setSide(std::max(1, static_cast<int>(std::lround(side))));
    }

    void setSide(int side)
    {
        if (button_->height() == side)
            return;
        button_->setSide(side);
        screen_->menuBar()->updateGeometry();
        QResizeEvent resize(screen_->menuBar()->size(), screen_->menuBar()->size());
        QCoreApplication::sendEvent(screen_->menuBar(), &resize);
    }

    QMainWindow* screen_;
    ListenButton* button_;
    double share_;
};

} // namespace

QPushButton* addListenButton(QMainWindow* screen, double designShare, std::function<void()> listen)
{
    auto* button = new ListenButton(screen->menuBar());
    button->setObjectName(QStringLiteral("BottoneAscolta"));
    button->setPicture(QStringLiteral("ascolta.png"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QPushButton::clicked, button, std::move(listen));
    new ListenButtonSize(screen, button, designShare);
    screen->menuBar()->setCornerWidget(button, Qt::TopRightCorner);
    button->show();
    return button;
}
