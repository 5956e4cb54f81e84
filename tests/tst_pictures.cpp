// Tests of the lamp and bulb pictures and the program icon.
#include "glyphs/pictures.h"

#include <QtTest>
#include <array>

namespace {

// The named colours come from qRgb, which sets the alpha byte to 255. They therefore compare equal
// only to pixels with full alpha, which is why pixels are read through at().
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb olive = qRgb(128, 128, 0);
constexpr QRgb gray = qRgb(128, 128, 128);
constexpr QRgb silver = qRgb(192, 192, 192);
constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb yellow = qRgb(255, 255, 0);
constexpr QRgb white = qRgb(255, 255, 255);

// These sixteen colours include the seven named above. Membership is tested by exact value, so a
// blended shade such as rgb(127,127,0) counts as a foreign colour even though it is next to olive.
constexpr std::array<QRgb, 16> paletteColours { qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0),
    qRgb(128, 128, 0), qRgb(0, 0, 128), qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255),
    qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255) };

// Side in pixels of one square at scale 1. It is also the horizontal distance from a glyph pixel
// to its greyed twin: (3, 5) in the glyph corresponds to (19, 5) in the image.
constexpr int glyph = 16;

// Serves as the test data type, so that the rows carry a value to compare and switch on rather
// than an image. A new enumerator needs a case in picture() and a row in addPictureRows().
enum class Picture { LampDark, LampLit, BulbDark, BulbLit };

QImage picture(Picture which, int scale = 1)
{
    switch (which) {
    case Picture::LampDark:
        return pictures::lampDark(scale);
    case Picture::LampLit:
        return pictures::lampLit(scale);
    case Picture::BulbDark:
        return pictures::bulbDark(scale);
    case Picture::BulbLit:
        return pictures::bulbLit(scale);
    }
    // Reached only by a value without a case above. The null image it returns has size 0 by 0,
    // which the size comparisons in the tests reject.
    return {};
}

// Sets the alpha byte to 255 and leaves red, green and blue alone, so comparisons with the qRgb
// constants depend on the colour only. The coordinates must lie inside the image, since nothing
// here clamps them.
QRgb at(const QImage &image, int x, int y)
{
    return image.pixel(x, y) | 0xFF000000;
}

bool isGrey(QRgb colour)
{
    return qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour);
}

QString describe(QRgb colour)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

// Shared by the _data slots of the tests that look at one picture at a time. The column name and
// type must match the QFETCH(Picture, which) in those tests, because Qt Test looks the value up by
// that name at run time.
void addPictureRows()
{
    QTest::addColumn<Picture>("which");
    QTest::newRow("lamp dark") << Picture::LampDark;
    QTest::newRow("lamp lit") << Picture::LampLit;
    QTest::newRow("bulb dark") << Picture::BulbDark;
    QTest::newRow("bulb lit") << Picture::BulbLit;
}

} // namespace

// Checks the pixels that the functions in namespace pictures return, without opening a window. A
// slot whose name ends in _data fills a table, and Qt Test runs the slot of the same name without
// that ending once per row. The picture tests read a 32 by 16 image as two squares, the glyph on
// the left and its greyed twin on the right. A failed QVERIFY or QCOMPARE returns from the slot,
// so a row ends at its first mismatch.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsAPaletteBitmapOnOlive_data() { addPictureRows(); }
    void everyPictureIsAPaletteBitmapOnOlive()
    {
        QFETCH(Picture, which);
        const QImage image = picture(which);
        QCOMPARE(image.size(), QSize(32, 16));
        QVERIFY(!image.hasAlphaChannel());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(std::ranges::find(paletteColours, at(image, x, y)) != paletteColours.end(),
                    qPrintable(QStringLiteral("(%1,%2) is %3").arg(x).arg(y).arg(describe(at(image, x, y)))));
        // The last column and row of the glyph stay background, so the glyph sits on an olive square.
        for (int i = 0; i < glyph; ++i) {
            // With a glyph of 16 this checks x = 15 for all rows and y = 15 for all columns. What
            // is drawn can thus reach only from 0 to 14, which puts its middle at 7.
            QCOMPARE(at(image, glyph - 1, i), olive);
            QCOMPARE(at(image, i, glyph - 1), olive);
        }
    }

    // The twice-sized version for dense screens: the same picture at double resolution, in its own colours
    // only (no blur), flat areas unchanged, the greyed twin greyed alike, and diagonal edges drawn in finer
    // steps than a plain doubling of the pixels would give.
    void doubledPictureIsTheSamePictureSharper_data() { addPictureRows(); }
    void doubledPictureIsTheSamePictureSharper()
    {
        QFETCH(Picture, which);
        const QImage single = picture(which);
        const QImage doubled = picture(which, 2);
        QCOMPARE(doubled.size(), QSize(64, 32));
        // The ratio of 2 makes the 64 by 32 pixels count as 32 by 16 in layout units, so the
        // doubled picture takes the same room on screen as the single one.
        QCOMPARE(doubled.devicePixelRatio(), 2.0);
        QCOMPARE(doubled.deviceIndependentSize(), QSizeF(32, 16));

        // Maps each colour of the single glyph to the colour at the same place in its twin. A
        // colour that occurs again overwrites its entry, so the map holds one grey per colour. Its
        // keys also serve as the set of colours the doubled glyph may use.
        QHash<QRgb, QRgb> twinOf;
        for (int y = 0; y < glyph; ++y)
            for (int x = 0; x < glyph; ++x)
                twinOf.insert(at(single, x, y), at(single, glyph + x, y));
        // Clamping makes a neighbour beyond the edge read as the edge pixel itself, so an edge
        // does not count as a change of colour. It also keeps x = 16 from reaching into the twin,
        // which starts there.
        const auto singleAt = [&](int x, int y) {
            return at(single, std::clamp(x, 0, glyph - 1), std::clamp(y, 0, glyph - 1));
        };
        int refined = 0;
        for (int y = 0; y < 2 * glyph; ++y) {
            for (int x = 0; x < 2 * glyph; ++x) {
                const QRgb colour = at(doubled, x, y);
                QVERIFY2(twinOf.contains(colour),
                    qPrintable(QStringLiteral("(%1,%2) is %3, not in the picture")
                                   .arg(x)
                                   .arg(y)
                                   .arg(describe(colour))));
                // The twin begins at x = 32 in the doubled image. The lookup cannot miss, since
                // the check above has already ended the row for a colour that is not in the map.
                QCOMPARE(at(doubled, 2 * glyph + x, y), twinOf.value(colour));
                // Integer division finds the single pixel that covers this place: x = 14 and x =
                // 15 both give 7, so four doubled pixels share one source.
                const int sx = x / 2, sy = y / 2;
                const QRgb source = singleAt(sx, sy);
                // Flat means that the source pixel and its four direct neighbours have one colour.
                // Only there must the doubled pixel equal its source; beside a change of colour it
                // may differ, which leaves room for finer edges.
                const bool flat = singleAt(sx - 1, sy) == source && singleAt(sx + 1, sy) == source
                    && singleAt(sx, sy - 1) == source && singleAt(sx, sy + 1) == source;
                if (flat)
                    QCOMPARE(colour, source);
                // The comparison adds 0 or 1. A plain doubling would copy each source into its
                // four pixels and leave the count at 0, which the check after the loops rejects.
                refined += colour != source;
            }
        }
        QVERIFY(refined > 0);
    }

    void greyedTwinHasTheGlyphsShapeInGreys_data() { addPictureRows(); }
    void greyedTwinHasTheGlyphsShapeInGreys()
    {
        QFETCH(Picture, which);
        const QImage image = picture(which);
        int drawnPixels = 0;
        for (int y = 0; y < glyph; ++y) {
            for (int x = 0; x < glyph; ++x) {
                const QRgb glyphPixel = at(image, x, y);
                const QRgb twin = at(image, glyph + x, y);
                // Compares two truth values, so background must face background and drawn must
                // face drawn. It fails in both directions: for a twin pixel missing under the
                // glyph and for one drawn where the glyph has none.
                QCOMPARE(twin == olive, glyphPixel == olive);
                if (twin != olive) {
                    QVERIFY2(isGrey(twin),
                        qPrintable(QStringLiteral("twin (%1,%2) is %3").arg(x).arg(y).arg(describe(twin))));
                    ++drawnPixels;
                }
            }
        }
        // Without a minimum, an image that is olive all over would pass the loop, since its two
        // halves agree everywhere and no grey is ever checked.
        QVERIFY(drawnPixels > 40);
    }

    // Samples single pixels by position, all in the glyph's half at scale 1. The lamp's rays
    // mirror each other about the middle at 7: the diagonal ones sit at 7 - 6 = 1 and 7 + 6 = 13,
    // the straight ones at 0 and 14.
    void keyPixelsShowTheGlyph_data()
    {
        QTest::addColumn<Picture>("which");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("lamp dark: grey centre") << Picture::LampDark << QPoint(7, 7) << gray;
        QTest::newRow("lamp dark: black rim at the top") << Picture::LampDark << QPoint(7, 0) << black;
        QTest::newRow("lamp dark: black rim at the left") << Picture::LampDark << QPoint(0, 7) << black;
        QTest::newRow("lamp dark: black rim at the right") << Picture::LampDark << QPoint(14, 7) << black;
        QTest::newRow("lamp dark: white highlight") << Picture::LampDark << QPoint(1, 7) << white;
        QTest::newRow("lamp dark: light grey highlight") << Picture::LampDark << QPoint(13, 7) << silver;
        QTest::newRow("lamp dark: olive outside the rim") << Picture::LampDark << QPoint(0, 0) << olive;
        QTest::newRow("lamp lit: red centre") << Picture::LampLit << QPoint(7, 7) << red;
        QTest::newRow("lamp lit: ray at the top") << Picture::LampLit << QPoint(7, 0) << yellow;
        QTest::newRow("lamp lit: ray at the bottom") << Picture::LampLit << QPoint(7, 14) << yellow;
        QTest::newRow("lamp lit: ray at the left") << Picture::LampLit << QPoint(0, 7) << yellow;
        QTest::newRow("lamp lit: ray at the right") << Picture::LampLit << QPoint(14, 7) << yellow;
        QTest::newRow("lamp lit: ray at the top left") << Picture::LampLit << QPoint(1, 1) << yellow;
        QTest::newRow("lamp lit: ray at the top right") << Picture::LampLit << QPoint(13, 1) << yellow;
        QTest::newRow("lamp lit: ray at the bottom left") << Picture::LampLit << QPoint(1, 13) << yellow;
        QTest::newRow("lamp lit: ray at the bottom right") << Picture::LampLit << QPoint(13, 13) << yellow;
        QTest::newRow("bulb dark: white glass") << Picture::BulbDark << QPoint(7, 4) << white;
        QTest::newRow("bulb dark: black outline") << Picture::BulbDark << QPoint(7, 2) << black;
        QTest::newRow("bulb dark: grey filament") << Picture::BulbDark << QPoint(6, 8) << gray;
        QTest::newRow("bulb dark: black base") << Picture::BulbDark << QPoint(7, 12) << black;
        QTest::newRow("bulb dark: light grey contact") << Picture::BulbDark << QPoint(7, 14) << silver;
        QTest::newRow("bulb dark: olive above the glass") << Picture::BulbDark << QPoint(7, 0) << olive;
        QTest::newRow("bulb lit: yellow glass") << Picture::BulbLit << QPoint(7, 4) << yellow;
        QTest::newRow("bulb lit: black outline") << Picture::BulbLit << QPoint(7, 2) << black;
        QTest::newRow("bulb lit: ray above") << Picture::BulbLit << QPoint(7, 0) << yellow;
        QTest::newRow("bulb lit: ray at the left") << Picture::BulbLit << QPoint(0, 5) << yellow;
        QTest::newRow("bulb lit: ray at the right") << Picture::BulbLit << QPoint(14, 5) << yellow;
        QTest::newRow("bulb lit: ray at the top left") << Picture::BulbLit << QPoint(1, 1) << yellow;
        QTest::newRow("bulb lit: ray at the top right") << Picture::BulbLit << QPoint(13, 1) << yellow;
        QTest::newRow("bulb lit: ray at the bottom left") << Picture::BulbLit << QPoint(1, 10) << yellow;
        QTest::newRow("bulb lit: ray at the bottom right") << Picture::BulbLit << QPoint(13, 10) << yellow;
    }
    void keyPixelsShowTheGlyph()
    {
        QFETCH(Picture, which);
        QFETCH(QPoint, pixel);
        QFETCH(QRgb, colour);
        // Comparing the descriptions rather than the numbers makes a failure print readable
        // values, such as rgb(128,128,128) for gray.
        QCOMPARE(describe(at(picture(which), pixel.x(), pixel.y())), describe(colour));
    }

    // The lit picture is the dark one with its lens or glass lit, plus yellow rays: nothing else moves.
    void litPictureIsTheDarkOneLitUp_data()
    {
        QTest::addColumn<Picture>("dark");
        QTest::addColumn<Picture>("lit");
        QTest::addColumn<QRgb>("darkColour");
        QTest::addColumn<QRgb>("litColour");
        QTest::newRow("lamp") << Picture::LampDark << Picture::LampLit << gray << red;
        QTest::newRow("bulb") << Picture::BulbDark << Picture::BulbLit << white << yellow;
    }
    // Walks both glyphs in step and predicts each lit pixel from the dark one. The twins on the
    // right are not compared here.
    void litPictureIsTheDarkOneLitUp()
    {
        QFETCH(Picture, dark);
        QFETCH(Picture, lit);
        QFETCH(QRgb, darkColour);
        QFETCH(QRgb, litColour);
        const QImage darkImage = picture(dark);
        const QImage litImage = picture(lit);
        int rays = 0;
        for (int y = 0; y < glyph; ++y) {
            for (int x = 0; x < glyph; ++x) {
                const QRgb before = at(darkImage, x, y);
                const QRgb after = at(litImage, x, y);
                // Yellow and red must be absent from the dark picture, so that yellow found in the
                // lit one is known to be new light and not part of the drawing.
                QVERIFY2(before != yellow && before != red, "the dark picture shows no light");
                if (after == yellow) {
                    // Counts yellow only where the dark picture had something other than the part
                    // that lights up. In the bulb row, white glass turned yellow adds 0, while
                    // olive turned yellow adds 1 as part of a ray.
                    rays += before != darkColour;
                    continue;
                }
                // In the lamp row gray must have become red and black must have stayed black. In
                // the bulb row a white pixel that stayed white fails, because yellow is expected
                // in its place.
                QVERIFY2(after == (before == darkColour ? litColour : before),
                    qPrintable(QStringLiteral("(%1,%2) %3 became %4")
                                   .arg(x)
                                   .arg(y)
                                   .arg(describe(before), describe(after))));
            }
        }
        // The count is of pixels, not of rays, so a ray several pixels long adds more than 1.
        QVERIFY(rays >= 8);
    }

    void iconIsDrawnAtEverySize_data()
    {
        QTest::addColumn<int>("size");
        // The rows follow pictures::IconSizes, so a size added there is tested without a change
        // here. The number doubles as the row's name.
        for (const int size : pictures::IconSizes)
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void iconIsDrawnAtEverySize()
    {
        QFETCH(int, size);
        const QImage icon = pictures::programIcon(size);
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        // The sphere, the lamp and the pipes fill a good part of the square, and some of it stays clear.
        int opaque = 0;
        bool hasRed = false;
        bool hasYellow = false;
        bool hasBlue = false;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor colour = icon.pixelColor(x, y);
                // Partly transparent pixels, such as softened edges, are left out of both the
                // count and the colour search. The colours compared below have full alpha as well.
                if (colour.alpha() < 255)
                    continue;
                ++opaque;
                hasRed |= colour == QColor(255, 0, 0);
                hasYellow |= colour == QColor(255, 255, 0);
                hasBlue |= colour == QColor(0, 0, 255);
            }
        }
        // Together with the next check this sets a range. For a size of 16 the opaque pixels must
        // number from 129 to 255 out of 256.
        QVERIFY2(opaque > size * size / 2, qPrintable(QString::number(opaque)));
        QVERIFY(opaque < size * size);
        QVERIFY(hasRed);
        QVERIFY(hasYellow);
        QVERIFY(hasBlue);
    }

    // The window offers the sizes a title bar or task switcher shows, each also at twice its resolution,
    // and none larger: every size offered is painted and sent to the display at start.
    void windowIconOffersTheTitleBarSizes()
    {
        const QIcon icon = pictures::programIconSet();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        // The doubles are 32, 64, 96 and 128, two of which are in the list themselves, so six
        // different sizes are required. The largest of them, 128, is the limit checked below.
        for (const int size : { 16, 32, 48, 64 }) {
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
            QVERIFY2(sizes.contains(QSize(2 * size, 2 * size)), qPrintable(QString::number(2 * size)));
        }
        for (const QSize &size : sizes)
            QVERIFY2(size.width() <= 128, qPrintable(QString::number(size.width())));
    }
};

// The icon set is a QIcon, whose pixmaps need a GUI application object, and this macro creates one
// before the tests run. The moc file is included after the class because Q_OBJECT is used in a
// source file.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
