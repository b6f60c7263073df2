// Orvanta: program entry point.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel placeholder(QStringLiteral("Orvanta"));
    placeholder.show();
    return app.exec();
}
