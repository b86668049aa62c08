// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sheets.h"

#include "art/Animations.h"
#include "art/Canvas.h"
#include "art/ConditionIcons.h"
#include "art/ImageLists.h"
#include "art/NamedPictures.h"
#include "art/ServiceBadges.h"
#include "art/TrayArt.h"

#include <QBuffer>
#include <QFont>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

namespace artgen {
namespace {

// Renders contact sheets of the generated artwork into images. Each public function makes a blank
// sheet in the paper colour, calls art::Smooth on its painter, draws pictures from the art library
// and returns the sheet. PictureSheet stacks titled rows through RowWriter, which keeps a running
// vertical position, so rows must be added top to bottom through one writer. The other sheets
// place pictures on fixed grids worked out from a cell size and a column count. GIF animations are
// shown as Qt's own reader decodes them, frame by frame.
const QColor paper(0xF4, 0xF6, 0xF9);
const QColor ink(0x2B, 0x36, 0x45);
const QColor navy(0x0B, 0x1F, 0x4A);

// Sets the painter's font and pen as a side effect, so later text on the same painter uses this
// size and colour. The text is centred horizontally at the top of box and wrapped at word breaks.
void Caption(QPainter& painter, const QRect& box, const QString& text, const QColor& colour, int size = 11) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(size);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

// The fill gives every pixel the sheet colour before anything is painted, so areas left undrawn
// show that colour.
QImage Blank(QSize size, const QColor& colour) {
    QImage sheet(size, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(colour);
    return sheet;
}

// Lays rows of pictures down a sheet, each row titled and on its own panel colour.
class RowWriter {
public:
    // Keeps a reference, so the painter must outlive the writer. The first row starts 10 pixels
    // from the top.
    explicit RowWriter(QPainter& painter)
        : painter_(painter) {}

    // The band's height is the tallest image plus 8 above and 8 below. Its width is the sum of
    // each image's width plus gap, plus one more gap, and never less than 200. For example, three
    // 32-wide images with gap 8 give 3*(32+8)+8 = 128, which is widened to 200. An empty list
    // still draws a 200 by 16 band. The band starts at x 150, leaving the strip to its left for
    // the title.
    void Row(const QString& title, const QList<QImage>& images, const QColor& panel, int gap = 8) {
        int height = 0;
        int width = 0;
        for (const QImage& image : images) {
            // deviceIndependentSize divides the pixel size by the image's device pixel ratio, so
            // layout follows logical size.
            const QSizeF size = image.deviceIndependentSize();
            height = std::max(height, int(size.height()));
            width += int(size.width()) + gap;
        }
        const QRect band(150, y_, std::max(width + gap, 200), height + 16);
        painter_.fillRect(band, panel);
        Caption(painter_, QRect(6, y_ + 4, 140, 40), title, ink);
        int x = band.left() + gap;
        for (const QImage& image : images) {
            // Every image's top sits 8 below the band's top; shorter images are not centred
            // vertically.
            painter_.drawImage(QPointF(x, y_ + 8), image);
            x += int(image.deviceIndependentSize().width()) + gap;
        }
        // The next row begins 10 pixels below this band.
        y_ += band.height() + 10;
    }

private:
    QPainter& painter_;
    // Top of the next row. Each Row call only moves it down.
    int y_ = 10;
};

// Resetting the device pixel ratio to 1 makes layout and drawImage use each picture's pixel size.
// Pictures fetched at a higher ratio therefore appear magnified rather than at their logical size.
QList<QImage> ListPictures(art::ImageList list, qreal ratio) {
    QList<QImage> images;
    for (int i = 0; i < art::ImageListCount(list); ++i) {
        QImage image = art::ImageListPicture(list, i, ratio);
        image.setDevicePixelRatio(1.0);
        images.append(image);
    }
    return images;
}

// What Qt's own reader makes of a generated GIF, frame by frame.
QList<QImage> Decoded(const QByteArray& gif, int scale) {
    // The format is named, so the reader does not probe for it. read() returns a null image at the
    // end or on a decoding error, which ends the loop. Each frame is scaled by an integer factor
    // with Qt's default fast transformation, so 2 doubles every pixel without smoothing.
    QBuffer buffer;
    buffer.setData(gif);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QList<QImage> frames;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        frames.append(frame.scaled(frame.size() * scale));
    return frames;
}

} // namespace

QImage PictureSheet() {
    // The sheet has a fixed size of 1400 by 1600. Rows that run past the right or bottom edge are
    // cut off; the sheet does not grow.
    QImage sheet = Blank(QSize(1400, 1600), paper);
    QPainter painter(&sheet);
    art::Smooth(painter);
    RowWriter rows(painter);
    const QColor light(0xFF, 0xFF, 0xFF);
    const QColor face(0xEF, 0xEF, 0xEF);
    rows.Row(QStringLiteral("MoonImages"), ListPictures(art::ImageList::MoonImages, 1), navy);
    rows.Row(QStringLiteral("TrayIcons32"), ListPictures(art::ImageList::TrayIcons32, 1), navy);
    // The same tray and glyph lists appear again on other panel colours, to show them against dark
    // and light backgrounds.
    rows.Row(QStringLiteral("TrayIcons32 (light)"), ListPictures(art::ImageList::TrayIcons32, 1), face);
    rows.Row(QStringLiteral("GlyphImages"), ListPictures(art::ImageList::GlyphImages, 1), light);
    rows.Row(QStringLiteral("GlyphImages x2"), ListPictures(art::ImageList::GlyphImages, 2), light);
    rows.Row(QStringLiteral("GlyphImages (dark)"), ListPictures(art::ImageList::GlyphImages, 1), navy);
    rows.Row(QStringLiteral("ButtonImages"), ListPictures(art::ImageList::ButtonImages, 1), navy.lighter(140),
             4);
    rows.Row(QStringLiteral("MsgImages"), ListPictures(art::ImageList::MsgImages, 1), light);
    rows.Row(QStringLiteral("MsgImages x2"), ListPictures(art::ImageList::MsgImages, 2), light);
    QList<QImage> named;
    // BACKGROUND.JPG is left out; every other name is added in the order NamedPictureNames
    // returns.
    for (const QString& name : art::NamedPictureNames())
        if (name != QStringLiteral("BACKGROUND.JPG"))
            named.append(art::NamedPicture(name));
    rows.Row(QStringLiteral("Named pictures"), named, face);
    QList<QImage> day;
    // DAYEDGE.PNG is stretched into a 114 by 156 grey image, so any transparency in it shows that
    // grey rather than the row's colour. Ending onPanel completes the painting before the panel is
    // added to the row.
    QImage panel(114, 156, QImage::Format_ARGB32_Premultiplied);
    panel.fill(QColor(0x49, 0x49, 0x49));
    QPainter onPanel(&panel);
    onPanel.drawImage(QRect(0, 0, 114, 156), art::NamedPicture(QStringLiteral("DAYEDGE.PNG")));
    onPanel.end();
    day.append(panel);
    rows.Row(QStringLiteral("DAYEDGE on a panel"), day, face);
    QList<QImage> badges;
    for (const art::Service service : art::AllServices)
        badges.append(art::ServiceLogo(service));
    // Three copies of the not-available picture follow the service logos.
    for (int i = 0; i < 3; ++i)
        badges.append(art::NotAvailablePicture());
    rows.Row(QStringLiteral("Service badges, na"), badges, face);
    QList<QImage> icons;
    for (const int side : {16, 22, 24, 32, 48, 64, 128})
        icons.append(art::AppIconImage(side));
    rows.Row(QStringLiteral("Program icon"), icons, face);
    rows.Row(QStringLiteral("Tray temperature"),
             {art::TrayTemperature(QStringLiteral("72"), Qt::black, false, false),
              art::TrayTemperature(QStringLiteral("4"), Qt::black, true, false),
              art::TrayTemperature(QStringLiteral("-3"), Qt::black, false, true),
              art::TrayTemperature(QStringLiteral("72"), Qt::white, false, false),
              art::TrayTemperature(QStringLiteral("-13"), QColor(0x20, 0x60, 0xD0), false, true)},
             navy.lighter(130));
    // The services animation is split over two rows: frames 0 to 7 under the title, the rest in an
    // untitled row below. If there are eight frames or fewer, mid(8) is empty and the second row
    // is a bare band.
    QList<QImage> services = Decoded(art::ServicesAnimationGif(), 1);
    rows.Row(QStringLiteral("SERVICES.GIF"), services.mid(0, 8), face, 4);
    rows.Row(QString(), services.mid(8), face, 4);
    rows.Row(QStringLiteral("Busy GIF x2"), Decoded(art::BusyAnimationGif(), 2), face);
    return sheet;
}

// The sheet has three 290-high bands, one per panel colour and spaced 300 apart, then a strip from
// y 900 for magnified icons. The height is 3*300+130 = 1030, leaving 130 pixels for the largest
// magnified side of 32*4 = 128.
QImage AppIconSheet() {
    const int sides[] = {16, 22, 24, 32, 48, 64, 128, 256};
    const QColor panels[] = {QColor(0xFF, 0xFF, 0xFF), QColor(0x88, 0x8C, 0x92), QColor(0x23, 0x26, 0x2E)};
    QImage sheet = Blank(QSize(900, 3 * 300 + 130), paper);
    QPainter painter(&sheet);
    art::Smooth(painter);
    for (int row = 0; row < 3; ++row) {
        const QRect band(0, row * 300, sheet.width(), 290);
        painter.fillRect(band, panels[row]);
        int x = 10;
        for (const int side : sides) {
            // Icons are bottom-aligned 10 pixels above the band's last row, so all sizes share one
            // baseline. The eight sides plus 12 each take 590+96 = 686 pixels from x 10, inside
            // the 900 width.
            painter.drawImage(QPoint(x, band.bottom() - 10 - side), art::AppIconImage(side));
            x += side + 12;
        }
    }
    int x = 10;
    for (const int side : {16, 22, 24, 32}) {
        // Scaling by 4 with the default fast transformation repeats pixels, so each source pixel
        // becomes a 4 by 4 block on the paper strip.
        const QImage magnified = art::AppIconImage(side).scaled(side * 4, side * 4);
        painter.drawImage(QPoint(x, 3 * 300), magnified);
        x += side * 4 + 16;
    }
    return sheet;
}

QImage ConditionSheet() {
    constexpr int columns = 8;
    constexpr int cell = 150;
    // Ceiling division leaves room for every icon: with 8 columns, a count of 17 needs (17+7)/8 =
    // 3 rows.
    constexpr int rows = (art::ConditionIconCount + columns - 1) / columns;
    QImage sheet = Blank(QSize(columns * cell, rows * (cell + 20)), paper);
    QPainter painter(&sheet);
    art::Smooth(painter);
    for (int n = 0; n < art::ConditionIconCount; ++n) {
        // Cells are 150 wide and 170 tall, with 20 extra pixels for the caption.
        const QPoint origin((n % columns) * cell, (n / columns) * (cell + 20));
        painter.drawImage(origin + QPoint(11, 6), art::ConditionIcon(n));
        // The caption box runs from 134 to 170 within the cell and starts with the icon's number.
        Caption(painter, QRect(origin + QPoint(2, 134), QSize(cell - 4, 36)),
                QString::number(n) + QStringLiteral("  ") + art::ConditionIconTitle(n), ink);
    }
    return sheet;
}

QImage ConditionSizesSheet() {
    constexpr int columns = 11;
    constexpr int cell = 72;
    constexpr int rows = (art::ConditionIconCount + columns - 1) / columns;
    // band is the height of one whole grid. Two grids stack vertically with 16 pixels between
    // them, and two grid widths sit side by side with a 24-pixel gap.
    const int band = rows * (cell + 14);
    QImage sheet = Blank(QSize(columns * cell * 2 + 24, band * 2 + 16), paper);
    QPainter painter(&sheet);
    art::Smooth(painter);
    // The gradient fills only the left half, from a lighter navy at the top to navy at the bottom;
    // the right half keeps the paper colour.
    const QRect dark(0, 0, columns * cell, band * 2 + 16);
    QLinearGradient window(dark.topLeft(), dark.bottomLeft());
    window.setColorAt(0, navy.lighter(160));
    window.setColorAt(1, navy);
    painter.fillRect(dark, window);
    for (int pass = 0; pass < 4; ++pass) {
        const bool onDark = pass < 2;
        // Even passes draw 64-pixel icons in the upper grid, odd passes 48-pixel icons in the grid
        // band+16 lower. Passes 0 and 1 draw on the dark half, passes 2 and 3 on the light half.
        const int side = pass % 2 ? 48 : 64;
        const QPoint offset(onDark ? 0 : columns * cell + 24, (pass % 2) * (band + 16));
        for (int n = 0; n < art::ConditionIconCount; ++n) {
            const QPoint cellOrigin = offset + QPoint((n % columns) * cell, (n / columns) * (cell + 14));
            // Icons are centred in a 72-wide cell and a 64-high slot that starts 4 down. A 48 icon
            // has an inset of 12 and a top of 4+(64-48)/2 = 12; a 64 icon has an inset of 4 and a
            // top of 4.
            const int inset = (cell - side) / 2;
            painter.drawImage(cellOrigin + QPoint(inset, 4 + (64 - side) / 2), art::ConditionIcon(n, side));
            // The number sits in a 14-high box at y 70, within the cell's 86-pixel pitch. It is
            // pale on the dark half so it stays readable.
            Caption(painter, QRect(cellOrigin + QPoint(0, 70), QSize(cell, 14)), QString::number(n),
                    onDark ? QColor(0xDC, 0xE6, 0xF4) : ink, 10);
        }
    }
    return sheet;
}

} // namespace artgen
