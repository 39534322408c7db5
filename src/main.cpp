/*
 * Enters the event loop only when StartProgram returns true; otherwise exits with 0.
 */
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    if (!StartProgram())
        return 0;
    return QApplication::exec();
}
