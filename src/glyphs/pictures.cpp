// The lamp and bulb pictures as pixel maps, and the program icon drawn with a painter.
#include "glyphs/pictures.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pictures {

namespace {

    constexpr int glyphSize = 16;

    using PixelMap = std::array<std::string_view, glyphSize>;

    // The sixteen colours of the palette, and the letter each has in the pixel maps. '.' is the olive
    // background.
    struct PaletteEntry {
        char letter;
        QRgb rgb;
    };

    constexpr std::array<PaletteEntry, 16> palette { {
        { 'k', qRgb(0, 0, 0) },
        { 'm', qRgb(128, 0, 0) },
        { 'n', qRgb(0, 128, 0) },
        { '.', qRgb(128, 128, 0) },
        { 'v', qRgb(0, 0, 128) },
        { 'p', qRgb(128, 0, 128) },
        { 't', qRgb(0, 128, 128) },
        { 's', qRgb(192, 192, 192) },
        { 'g', qRgb(128, 128, 128) },
        { 'r', qRgb(255, 0, 0) },
        { 'l', qRgb(0, 255, 0) },
        { 'y', qRgb(255, 255, 0) },
        { 'b', qRgb(0, 0, 255) },
        { 'f', qRgb(255, 0, 255) },
        { 'a', qRgb(0, 255, 255) },
        { 'w', qRgb(255, 255, 255) },
    } };

    constexpr QRgb background = qRgb(128, 128, 0);

    // A facia lamp 15 pixels across: black rim, a white bezel catching the light at the top left and a light
    // grey one at the bottom right, a dark grey lens with a glint. The unlit lens is grey, not a dark red:
    // on a projector a dark red reads as lit.
    constexpr PixelMap lampDarkMap { {
        ".....kkkkk......",
        "...kkwwwwwkk....",
        "..kwwgggggwwk...",
        ".kwwgwwggggssk..",
        ".kwgwwggggggsk..",
        "kwggwggggggggsk.",
        "kwgggggggggggsk.",
        "kwgggggggggggsk.",
        "kwgggggggggggsk.",
        "kwgggggggggggsk.",
        ".kwgggggggggsk..",
        ".kwsgggggggssk..",
        "..kssgggggssk...",
        "...kkssssskk....",
        ".....kkkkk......",
        "................",
    } };

    // The same lamp lit: a bright red lens and yellow rays out through the rim in eight directions.
    constexpr PixelMap lampLitMap { {
        "y....kkykk....y.",
        ".y.kkwwywwkk.y..",
        "..ywwrrrrrwwy...",
        ".kwyrwwrrrrysk..",
        ".kwrwwrrrrrrsk..",
        "kwrrwrrrrrrrrsk.",
        "kwrrrrrrrrrrrsk.",
        "yyyrrrrrrrrryyy.",
        "kwrrrrrrrrrrrsk.",
        "kwrrrrrrrrrrrsk.",
        ".kwrrrrrrrrrsk..",
        ".kwyrrrrrrrysk..",
        "..yssrrrrrssy...",
        ".y.kkssysskk.y..",
        "y....kkykk....y.",
        "................",
    } };

    // A light bulb: white glass with a black outline and a grey filament on two posts, a black screw base and
    // a light grey contact.
    constexpr PixelMap bulbDarkMap { {
        "................",
        "................",
        ".....kkkkk......",
        "....kwwwwwk.....",
        "...kwwwwwwwk....",
        "...kwwwwwwwk....",
        "...kwgwgwgwk....",
        "...kwwgwgwwk....",
        "....kwgwgwk.....",
        "....kwgwgwk.....",
        ".....kgwgk......",
        ".....kkkkk......",
        ".....kkkkk......",
        ".....kkkkk......",
        "......sss.......",
        "................",
    } };

    // The same bulb lit: yellow glass and yellow rays all around it.
    constexpr PixelMap bulbLitMap { {
        ".......y........",
        ".y...........y..",
        "..y..kkkkk..y...",
        "....kyyyyyk.....",
        "...kyyyyyyyk....",
        "yy.kyyyyyyyk.yy.",
        "...kygygygyk....",
        "...kyygygyyk....",
        "....kygygyk.....",
        "..y.kygygyk.y...",
        ".y...kgygk...y..",
        ".....kkkkk......",
        ".....kkkkk......",
        ".....kkkkk......",
        "......sss.......",
        "................",
    } };

    QRgb colourOf(char letter)
    {
        const auto entry = std::ranges::find(palette, letter, &PaletteEntry::letter);
        Q_ASSERT(entry != palette.end());
        return entry->rgb;
    }

    // The disabled look of a colour: dark colours turn grey, middle ones light grey, bright ones white.
    QRgb greyed(QRgb colour)
    {
        if (colour == background)
            return background;
        const int lightness = qGray(colour);
        if (lightness < 100)
            return qRgb(128, 128, 128);
        if (lightness < 210)
            return qRgb(192, 192, 192);
        return qRgb(255, 255, 255);
    }

    // A pixel map as a grid of letters that can be enlarged.
    using LetterGrid = std::vector<std::string>;

    LetterGrid gridOf(const PixelMap &map)
    {
        LetterGrid grid;
        for (const std::string_view row : map) {
            Q_ASSERT(row.size() == glyphSize);
            grid.emplace_back(row);
        }
        return grid;
    }

    // Doubles a pixel map the way pixel art is enlarged (the Scale2x rule): each pixel becomes a 2 x 2
    // block, and a corner of the block takes the colour of the two neighbours meeting there when they
    // agree and the other two neighbours do not. Diagonal edges come out as finer steps, straight edges
    // and flat areas stay as they were, and no new colour is made, so the picture stays sharp.
    LetterGrid doubled(const LetterGrid &grid)
    {
        const int height = int(grid.size());
        const int width = int(grid.front().size());
        const auto at
            = [&](int x, int y) { return grid[std::clamp(y, 0, height - 1)][std::clamp(x, 0, width - 1)]; };
        LetterGrid result(2 * height, std::string(2 * width, ' '));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const char centre = at(x, y);
                const char up = at(x, y - 1), down = at(x, y + 1), left = at(x - 1, y), right = at(x + 1, y);
                const bool apart = up != down && left != right;
                result[2 * y][2 * x] = apart && left == up ? up : centre;
                result[2 * y][2 * x + 1] = apart && up == right ? right : centre;
                result[2 * y + 1][2 * x] = apart && down == left ? left : centre;
                result[2 * y + 1][2 * x + 1] = apart && right == down ? down : centre;
            }
        }
        return result;
    }

    QImage pictureFrom(const PixelMap &map, int scale)
    {
        Q_ASSERT(scale == 1 || scale == 2);
        const LetterGrid grid = scale == 2 ? doubled(gridOf(map)) : gridOf(map);
        const int side = glyphSize * scale;
        QImage image(2 * side, side, QImage::Format_RGB32);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb colour = colourOf(grid[y][x]);
                image.setPixel(x, y, colour);
                image.setPixel(side + x, y, greyed(colour));
            }
        }
        image.setDevicePixelRatio(scale);
        return image;
    }

    // At 16 pixels the icon is drawn pixel by pixel, as the painted design would blur at that size. A space
    // is transparent.
    constexpr PixelMap smallIconMap { {
        "   kkkk     kkk ",
        " kksssskk  kwrrk",
        " kwwssssk  krrrk",
        "kswwsssssk krrrk",
        "kssssssssk  kkk ",
        "ksssssssgk      ",
        "kssssssggk      ",
        " kssssggk       ",
        " kkssggkk       ",
        "   kkkk         ",
        "kkkkkkkkkkkkkkkk",
        "kyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyk",
        "kkkkkkkkkkkkkkkk",
        "kbbbbbbbbbbbbbbk",
        "kkkkkkkkkkkkkkkk",
    } };

    QImage smallIcon()
    {
        QImage image(glyphSize, glyphSize, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < glyphSize; ++y) {
            for (int x = 0; x < glyphSize; ++x) {
                const char letter = smallIconMap[y][x];
                image.setPixel(x, y, letter == ' ' ? qRgba(0, 0, 0, 0) : colourOf(letter));
            }
        }
        return image;
    }

    // From 32 pixels up the icon is painted on a 32-unit square: a silver accumulator sphere sitting on a
    // yellow pressure pipe with a flow arrow, a blue return pipe below it and a red warning lamp at the top
    // right.
    constexpr qreal iconUnits = 32;

    void drawPipes(QPainter &painter, const QPen &outline)
    {
        painter.setPen(outline);
        painter.setBrush(QColor(255, 255, 0));
        painter.drawRect(QRectF(0.5, 20.5, 31, 6));
        painter.setBrush(QColor(0, 0, 255));
        painter.drawRect(QRectF(0.5, 26.5, 31, 5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0));
        painter.drawPolygon(QPolygonF({ QPointF(20, 21), QPointF(26, 23.5), QPointF(20, 26) }));
    }

    void drawAccumulator(QPainter &painter, const QPen &outline)
    {
        QRadialGradient shine(QPointF(8.5, 7), 14);
        shine.setColorAt(0, QColor(255, 255, 255));
        shine.setColorAt(0.4, QColor(192, 192, 192));
        shine.setColorAt(1, QColor(128, 128, 128));
        painter.setPen(outline);
        painter.setBrush(shine);
        painter.drawEllipse(QPointF(11, 10.5), 10, 10);
    }

    void drawLamp(QPainter &painter, const QPen &outline)
    {
        painter.setPen(outline);
        painter.setBrush(QColor(255, 0, 0));
        painter.drawEllipse(QPointF(26.5, 6), 5, 5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(QPointF(25, 4.5), 1.5, 1.5);
    }

    QImage paintedIcon(int size)
    {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal scale = size / iconUnits;
        painter.scale(scale, scale);
        QPen outline(QColor(0, 0, 0), 1);
        outline.setJoinStyle(Qt::MiterJoin);
        drawPipes(painter, outline);
        drawAccumulator(painter, outline);
        drawLamp(painter, outline);
        return image;
    }

} // namespace

QImage lampDark(int scale)
{
    return pictureFrom(lampDarkMap, scale);
}
QImage lampLit(int scale)
{
    return pictureFrom(lampLitMap, scale);
}
QImage bulbDark(int scale)
{
    return pictureFrom(bulbDarkMap, scale);
}
QImage bulbLit(int scale)
{
    return pictureFrom(bulbLitMap, scale);
}

QImage programIcon(int size)
{
    if (size == glyphSize)
        return smallIcon();
    return paintedIcon(size);
}

QIcon programIconSet()
{
    std::set<int> sizes;
    for (const int size : IconSizes) {
        if (size > LargestWindowIconSize)
            continue;
        sizes.insert(size);
        sizes.insert(2 * size);
    }
    QIcon icon;
    for (const int size : sizes)
        icon.addPixmap(QPixmap::fromImage(programIcon(size)));
    return icon;
}

} // namespace pictures
