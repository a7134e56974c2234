// The third yardstick of the start-up benchmark: the welcome window written out by hand in
// plain Qt Widgets, with none of the program's definitions, builder or shell, and drawn to the
// same pixels (bench/run.sh checks that it is). What the program costs beyond it is the cost
// of its own machinery. Its places, sizes, captions, fonts and colours are read from the layout
// tables the tests hold the program to (tests/support/layouts.h), never typed again here.
#include "layouts.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QWidget>

namespace {

// Shown with the focus on its first tab stop, "Suite...".
class Welcome : public QWidget
{
public:
    QPushButton* first = nullptr;

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        first->setFocus(Qt::TabFocusReason);
    }
};

QFont face(const layouts::Font& f)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(f.points);
    font.setWeight(f.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(f.italic);
    return font;
}

QColor colour(const layouts::Rgb& c)
{
    return {c.red, c.green, c.blue};
}

// Each control goes under the ones made before it, with its row's caption, place and font.
template <typename T>
T* place(QWidget* parent, const char* name)
{
    const layouts::Control& row = layouts::accueil.find(QString::fromUtf8(name));
    auto* w = new T(row.text(), parent);
    w->setGeometry(row.rect());
    w->setFont(face(row.other.font));
    w->lower();
    return w;
}

} // namespace

int main(int argc, char* argv[])
{
    const layouts::Window& accueil = layouts::accueil;
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tendrelia.ico")));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setFont(face({}));

    Welcome window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(QString::fromUtf8(accueil.caption));
    window.setGeometry(accueil.client());
    window.setFixedSize(accueil.client().size());

    auto* sought = place<QGroupBox>(&window, "Frame2");
    auto* woman2 = place<QRadioButton>(sought, "Femme2");
    auto* man2 = place<QRadioButton>(sought, "Homme2");
    auto* own = place<QGroupBox>(&window, "Frame1");
    auto* woman = place<QRadioButton>(own, "Femme");
    auto* man = place<QRadioButton>(own, "Homme");
    auto* next = place<QPushButton>(&window, "Command1");
    // The button Enter presses wears a dialog's default frame, as in the program.
    next->setAutoDefault(true);
    next->setDefault(true);
    auto* picture = place<QLabel>(&window, "Image1");
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap(QString::fromUtf8(accueil.find(QStringLiteral("Image1")).other.picture)));
    auto* title = place<QLabel>(&window, "Label1");
    const layouts::Settings& titleRow = accueil.find(QStringLiteral("Label1")).other;
    QPalette colours = title->palette();
    colours.setColor(QPalette::WindowText, colour(*titleRow.fore));
    colours.setColor(QPalette::Window, colour(*titleRow.back));
    title->setPalette(colours);
    title->setAutoFillBackground(true);
    title->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    title->resize(title->sizeHint());

    QWidget::setTabOrder(next, man);
    QWidget::setTabOrder(man, woman);
    QWidget::setTabOrder(woman, man2);
    QWidget::setTabOrder(man2, woman2);
    window.first = next;
    window.show();
    return QApplication::exec();
}
