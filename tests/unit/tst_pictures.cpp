#include "fixture.h"
#include "layouts.h"

#include "forms/profiles/fiche.h"
#include "forms/welcome/accueil.h"
#include "ui/definition.h"
#include "ui/units.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QtTest>

// Every embedded picture against its picture box: format, frames, palette and pixel size.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void pictureMatchesItsBox_data();
    void pictureMatchesItsBox();
    void everyBoxHasItsPicture();
    void iconHoldsItsThreeImages();
};

namespace {

const ui::ControlDef* findBox(const ui::WindowDef& d, const char* name)
{
    for (const ui::ControlDef& c : d.controls) {
        if (qstrcmp(c.name, name) == 0)
            return &c;
    }
    return nullptr;
}

// The JPEG start-of-frame marker: 0xC0 baseline, 0xC2 progressive.
int startOfFrame(const QByteArray& data)
{
    for (int i = 2; i + 3 < data.size();) {
        if (uchar(data[i]) != 0xFF)
            return -1;
        const int marker = uchar(data[i + 1]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker;
        i += 2 + ((uchar(data[i + 2]) << 8) | uchar(data[i + 3]));
    }
    return -1;
}

} // namespace

// clang-format off
void TestPictures::pictureMatchesItsBox_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("format"); // "baseline", "progressive" or "gif"
    QTest::addColumn<QSize>("size");
    // How each picture is encoded; where and how large, from the layouts.
    const QHash<QString, QString> formats = {
        {"Image1", "baseline"},  {"mainf", "baseline"},       {"main", "baseline"},     {"phoques", "gif"},
        {"gorille", "gif"},      {"kitvibro", "progressive"}, {"vibro", "progressive"}, {"poupeem", "baseline"},
        {"Poupeef", "baseline"}, {"chevre", "baseline"},
    };
    for (const layouts::Placed& p : layouts::everyControl(ui::Kind::PictureBox)) {
        const QString name = p.control->label();
        QVERIFY2(formats.contains(name), qPrintable(name));
        QTest::newRow(p.control->name) << QString::fromUtf8(p.window->name) << name << formats.value(name) << p.control->rect().size();
    }
    QCOMPARE(qsizetype(layouts::everyControl(ui::Kind::PictureBox).size()), formats.size());
}
// clang-format on

void TestPictures::pictureMatchesItsBox()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, format);
    QFETCH(QSize, size);
    const ui::WindowDef d = window == "accueil" ? accueilDefinition() : ficheDefinition();
    const ui::ControlDef* c = findBox(d, box.toUtf8().constData());
    QVERIFY(c);
    QVERIFY(c->other.picture);
    QCOMPARE(c->kind, ui::Kind::PictureBox);
    // The stored size is exactly the picture's, times 15.
    QCOMPARE(QSize(c->width, c->height), size * ui::twipsPerPixel);

    QFile file(QString::fromUtf8(c->other.picture));
    QVERIFY2(file.open(QIODevice::ReadOnly), c->other.picture);
    const QByteArray data = file.readAll();
    QImageReader reader(QString::fromUtf8(c->other.picture));
    QCOMPARE(reader.size(), size);
    if (format == "gif") {
        QCOMPARE(reader.format(), QByteArray("gif"));
        QCOMPARE(data.left(6), QByteArray("GIF89a"));
        QCOMPARE(reader.imageCount(), 1);
        // A palette of its own: the global colour table flag of the logical screen descriptor
        // (its size field can only say 2 to 256 colours).
        QVERIFY(uchar(data[10]) & 0x80);
        QVERIFY(!reader.read().isNull());
    } else {
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(startOfFrame(data), format == "baseline" ? 0xC0 : 0xC2);
        QVERIFY(!reader.read().isNull());
    }
}

void TestPictures::everyBoxHasItsPicture()
{
    int boxes = 0;
    for (const ui::WindowDef& d : {accueilDefinition(), ficheDefinition()}) {
        for (const ui::ControlDef& c : d.controls) {
            if (c.kind != ui::Kind::PictureBox)
                continue;
            ++boxes;
            QVERIFY2(QFile::exists(QString::fromUtf8(c.other.picture)), c.name);
            QVERIFY2(c.other.description && *c.other.description, c.name);
        }
    }
    QCOMPARE(boxes, int(layouts::everyControl(ui::Kind::PictureBox).size()));
}

void TestPictures::iconHoldsItsThreeImages()
{
    // ICO directory: 6-byte header, then 16 bytes an image (width, height, colours, ...,
    // bit count at offset 6 of the entry, data offset at 12). The bit count of the entry may
    // be 0: the image's own bitmap header tells.
    QFile file(QStringLiteral(":/icons/tendrelia.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    auto word = [&data](int at) { return int(uchar(data[at])) | int(uchar(data[at + 1])) << 8; };
    auto dword = [&](int at) { return word(at) | word(at + 2) << 16; };
    QCOMPARE(word(0), 0);
    QCOMPARE(word(2), 1);
    QCOMPARE(word(4), 3);
    QList<QPair<int, int>> images; // (size, bits a pixel)
    for (int i = 0; i < 3; ++i) {
        const int entry = 6 + 16 * i;
        const int width = uchar(data[entry]) ? uchar(data[entry]) : 256;
        const int offset = dword(entry + 12);
        QCOMPARE(dword(offset), 40); // BITMAPINFOHEADER, not PNG
        images.append({width, word(offset + 14)});
    }
    std::sort(images.begin(), images.end());
    QCOMPARE(images, (QList<QPair<int, int>>{{16, 4}, {32, 1}, {32, 4}}));

    QImageReader reader(QStringLiteral(":/icons/tendrelia.ico"));
    QCOMPARE(reader.imageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(reader.jumpToImage(i));
        QVERIFY(!reader.read().isNull());
    }
}

TENDRELIA_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
