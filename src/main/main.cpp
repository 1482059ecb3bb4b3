#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tulvo"));
    QApplication::setOrganizationName(QStringLiteral("Tulvo"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tulvo"));
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
