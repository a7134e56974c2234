// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a
// window of the welcome window's size, with one label and one button.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("reference"));
    window.setGeometry(115, 101, 559, 473);
    QLabel label(QStringLiteral("L'agence tendrelia"), &window);
    label.setGeometry(48, 16, 454, 37);
    QPushButton button(QStringLiteral("Suite..."), &window);
    button.setGeometry(432, 408, 105, 33);
    window.show();
    return QApplication::exec();
}
