// The yardsticks of the start-up benchmark: the least a Qt Widgets program does to show a
// window of the welcome window's size, with one label and one button. Built twice: bare, and
// with the welcome window's picture and the window icon, read from resources as the program
// reads them, so that the comparison also shows what the program costs beyond its pictures.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#ifdef REFERENCE_PICTURES
#include <QIcon>
#include <QPixmap>
#endif

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
#ifdef REFERENCE_PICTURES
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tendrelia.ico")));
#endif
    QWidget window;
    window.setWindowTitle(QStringLiteral("reference"));
    window.setGeometry(115, 101, 559, 473);
#ifdef REFERENCE_PICTURES
    QLabel picture(&window);
    picture.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture.setPixmap(QPixmap(QStringLiteral(":/pictures/welcome.jpg")));
    picture.setGeometry(240, 72, 283, 322);
#endif
    QLabel label(QStringLiteral("L'agence tendrelia"), &window);
    label.setGeometry(48, 16, 454, 37);
    QPushButton button(QStringLiteral("Suite..."), &window);
    button.setGeometry(432, 408, 105, 33);
    window.show();
    return QApplication::exec();
}
