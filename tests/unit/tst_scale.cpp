#include "fixture.h"
#include "layouts.h"

#include "ui/controls.h"

#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include <cmath>

// Pictures on scaled screens: drawn from the pictures made at twice the size, never blown up.
class TestScale : public QObject
{
    Q_OBJECT
private slots:
    void sharpAtEveryScale_data();
    void sharpAtEveryScale();
    void grabAtTheScreensScale_data();
    void grabAtTheScreensScale();
};

namespace {

// The picture box as painted at a scale: device pixels, in 32-bit RGB.
QImage paintedAt(ui::PictureBox& box, qreal scale)
{
    QPixmap target((QSizeF(box.size()) * scale).toSize());
    target.setDevicePixelRatio(scale);
    target.fill(Qt::black);
    box.render(&target);
    return target.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage loaded(const QString& file)
{
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Mean absolute difference per channel, 0 to 255.
double difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) +
                   std::abs(qBlue(p[x]) - qBlue(q[x]));
    }
    return sum / (3.0 * a.width() * a.height());
}

// Every picture of the layouts, at its box's size.
void pictures()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    for (const layouts::Placed& p : layouts::everyControl(ui::Kind::PictureBox))
        QTest::newRow(p.control->name) << QString::fromUtf8(p.control->other.picture) << p.control->rect().size();
}

QString twiceAsDense(QString picture)
{
    return picture.insert(picture.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

} // namespace

// clang-format off
void TestScale::sharpAtEveryScale_data()
{
    pictures();
}
// clang-format on

void TestScale::sharpAtEveryScale()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    const QImage own = loaded(picture);
    const QImage dense = loaded(twiceAsDense(picture));
    QCOMPARE(own.size(), size);
    QCOMPARE(dense.size(), size * 2);
    ui::PictureBox box(nullptr, picture);
    box.resize(size);

    // At 1 the picture's own pixels, at 2 those of the picture made for it.
    QCOMPARE(paintedAt(box, 1), own);
    QCOMPARE(paintedAt(box, 2), dense);

    // At 1.5 drawn from the denser picture: near it brought down to that size, farther from the
    // picture's own pixels blown up.
    const QImage painted = paintedAt(box, 1.5);
    const QSize device = painted.size();
    QCOMPARE(device, (QSizeF(size) * 1.5).toSize());
    const double fromDense = difference(painted, dense.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const double blownUp = difference(painted, own.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QVERIFY2(fromDense < 1 && fromDense < blownUp,
             qPrintable(QStringLiteral("%1 from the 2x picture, %2 from the 1x one").arg(fromDense).arg(blownUp)));
}

// clang-format off
void TestScale::grabAtTheScreensScale_data()
{
    pictures();
}
// clang-format on

void TestScale::grabAtTheScreensScale()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    // The suite also runs on a screen scaled twice (QT_SCALE_FACTOR=2).
    QWidget window;
    window.resize(size);
    ui::PictureBox box(&window, picture);
    box.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal scale = window.devicePixelRatioF();
    QCOMPARE(scale, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    const QImage grabbed = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed, loaded(scale == 2 ? twiceAsDense(picture) : picture));
}

TENDRELIA_TEST_MAIN(TestScale)
#include "tst_scale.moc"
