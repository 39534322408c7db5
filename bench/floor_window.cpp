// The floor of the start's memory: a Qt program of nothing but a frameless window of the
// display's size, full screen, with one label, linked to Qt Widgets alone. bench_startup starts
// it as it starts the program and compares what each holds once shown.

#include "FirstPicture.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    (new QLabel(QStringLiteral("Quorbella"), &window))->show();
    window.setWindowState(Qt::WindowFullScreen);
    const FirstPicture watch(&window);
    window.show();
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(1); });
    return QApplication::exec();
}
