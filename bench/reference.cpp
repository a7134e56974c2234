// The yardsticks of the start-up benchmark: the least a Qt Widgets program does to show a
// window of the welcome window's size, with one label and one button. Built twice: bare, and
// with the welcome window's picture and the window icon, read from resources as the program
// reads them, so that the comparison also shows what the program costs beyond its pictures.
// Its places, sizes and captions are those of the welcome window's layout table.
#include "layouts.h"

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
    const layouts::Window& accueil = layouts::accueil;
    QApplication application(argc, argv);
#ifdef REFERENCE_PICTURES
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tendrelia.ico")));
#endif
    QWidget window;
    window.setWindowTitle(QStringLiteral("reference"));
    window.setGeometry(accueil.client());
#ifdef REFERENCE_PICTURES
    QLabel picture(&window);
    picture.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture.setPixmap(QPixmap(QString::fromUtf8(accueil.find(QStringLiteral("Image1")).other.picture)));
    picture.setGeometry(accueil.find(QStringLiteral("Image1")).rect());
#endif
    const layouts::Control& title = accueil.find(QStringLiteral("Label1"));
    QLabel label(title.text(), &window);
    label.setGeometry(title.rect());
    const layouts::Control& next = accueil.find(QStringLiteral("Command1"));
    QPushButton button(next.text(), &window);
    button.setGeometry(next.rect());
    window.show();
    return QApplication::exec();
}
