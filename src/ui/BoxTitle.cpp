#include "ui/BoxTitle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

TitleAsGiven::TitleAsGiven(QWidget* box) : name_(QGuiApplication::applicationDisplayName())
{
    // Without a display name of its own the application adds nothing.
    if (name_ == QCoreApplication::applicationName())
        return;
    box->installEventFilter(this);
    // An empty name: every title ends with it, so nothing is added.
    QGuiApplication::setApplicationDisplayName(QString());
    away_ = true;
}

TitleAsGiven::~TitleAsGiven()
{
    giveBack();
}

bool TitleAsGiven::eventFilter(QObject* watched, QEvent* event)
{
    // By its first show the box's window is made and has its title.
    if (event->type() == QEvent::Show)
        giveBack();
    return QObject::eventFilter(watched, event);
}

void TitleAsGiven::giveBack()
{
    if (!away_)
        return;
    away_ = false;
    QGuiApplication::setApplicationDisplayName(name_);
}
