#include <QApplication>
#include <QStyleFactory>

#include "app/unit1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.affinelab.Affinelab"));
    // One look on every desktop, so the caption colours and the designed
    // sizes hold whatever theme the user runs.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
