// The third yardstick of the start-up benchmark: the welcome window written out by hand in
// plain Qt Widgets, with none of the program's definitions, builder or shell, and drawn to the
// same pixels (bench/run.sh checks that it is). What the program costs beyond it is the cost
// of its own machinery.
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

QFont face(double points, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    return font;
}

// Each control goes under the ones made before it, and takes the window's face.
template <typename T>
T* place(QWidget* parent, const QString& text, const QRect& r)
{
    auto* w = new T(text, parent);
    w->setGeometry(r);
    w->setFont(face(8));
    w->lower();
    return w;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tendrelia.ico")));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setFont(face(8));

    Welcome window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(QStringLiteral("tendrelia"));
    window.setGeometry(115, 101, 559, 473);
    window.setFixedSize(559, 473);

    auto* sought = place<QGroupBox>(&window, QStringLiteral("Vous cherchez :"), {32, 288, 201, 105});
    auto* woman2 = place<QRadioButton>(sought, QStringLiteral("Femme"), {16, 64, 89, 25});
    auto* man2 = place<QRadioButton>(sought, QStringLiteral("Homme"), {16, 24, 105, 25});
    auto* own = place<QGroupBox>(&window, QStringLiteral("Vous êtes :"), {32, 128, 201, 105});
    auto* woman = place<QRadioButton>(own, QStringLiteral("Femme"), {8, 64, 65, 33});
    auto* man = place<QRadioButton>(own, QStringLiteral("Homme"), {8, 24, 57, 33});
    auto* next = place<QPushButton>(&window, QStringLiteral("Suite..."), {432, 408, 105, 33});
    // The button Enter presses wears a dialog's default frame, as in the program.
    next->setAutoDefault(true);
    next->setDefault(true);
    auto* picture = place<QLabel>(&window, QString(), {240, 72, 283, 322});
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/welcome.jpg")));
    auto* title = place<QLabel>(&window, QStringLiteral("L'agence tendrelia"), {48, 16, 454, 37});
    title->setFont(face(24, true, true));
    QPalette colours = title->palette();
    colours.setColor(QPalette::WindowText, QColor(255, 128, 255));
    colours.setColor(QPalette::Window, QColor(192, 255, 192));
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
