// SPDX-License-Identifier: MIT
// Turns the 32 x 32 application icon into the hicolor theme's PNG sizes at
// build time. Whole multiples are scaled by pixel repetition, so the pixel art
// stays sharp; other sizes are resampled. With --ico it writes the Windows
// icon resource instead, with the sizes Windows asks for (16 to 48 for lists,
// title bars and the taskbar, 256 for large views); the build's test checks
// that resources/images/orvantis-table.ico is what this writes.
#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {
QImage scaledIcon(const QImage &icon, int size)
{
    const bool whole = size % icon.width() == 0;
    return icon.convertToFormat(QImage::Format_ARGB32).scaled(
        size, size, Qt::IgnoreAspectRatio, whole ? Qt::FastTransformation : Qt::SmoothTransformation);
}

// One image of an icon file: below 256 pixels the device-independent bitmap
// every Windows reads (32-bit colour with alpha, then the 1-bit mask, both
// bottom row first), at 256 a PNG, as Windows keeps its own large icons.
QByteArray iconImage(const QImage &image)
{
    QByteArray data;
    if (image.width() >= 256) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return data;
    }
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const int size = image.width();
    const int maskStride = (size + 31) / 32 * 4;
    out << quint32(40) << qint32(size) << qint32(2 * size) << quint16(1) << quint16(32) << quint32(0)
        << quint32(size * size * 4 + maskStride * size) << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            out << quint8(qBlue(pixel)) << quint8(qGreen(pixel)) << quint8(qRed(pixel))
                << quint8(qAlpha(pixel));
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    return data;
}

bool writeIco(const QImage &icon, const QString &path, const std::vector<int> &sizes)
{
    std::vector<QByteArray> images;
    for (int size : sizes)
        images.push_back(iconImage(scaledIcon(icon, size)));
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(sizes.size());
    quint32 offset = quint32(6 + 16 * sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const quint8 side = sizes[i] >= 256 ? 0 : quint8(sizes[i]); // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(images[i].size()) << offset;
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images)
        file += image;
    QFile ico(path);
    return ico.open(QIODevice::WriteOnly | QIODevice::Truncate) && ico.write(file) == file.size();
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--ico") == 0) {
        const QImage icon(QString::fromLocal8Bit(argv[2]));
        return !icon.isNull() && writeIco(icon, QString::fromLocal8Bit(argv[3]), {16, 24, 32, 48, 256}) ? 0 : 1;
    }
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s ICON.xpm OUTDIR NAME SIZE...\n"
                             "       %s --ico ICON.xpm OUT.ico\n", argv[0], argv[0]);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0)
            return 2;
        const QImage scaled = scaledIcon(icon, size);
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        QDir().mkpath(dir);
        if (!scaled.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "cannot write size %d\n", size);
            return 1;
        }
    }
    return 0;
}
