// SPDX-License-Identifier: MIT
// Turns the 32 x 32 application icon into the hicolor theme's PNG sizes at
// build time. Whole multiples are scaled by pixel repetition, so the pixel art
// stays sharp; other sizes are resampled. With --ico it writes the Windows
// icon resource instead (resources/images/orvantis-table.ico is made so).
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--ico") == 0) {
        QCoreApplication application(argc, argv); // finds the image format plugins
        const QImage icon(QString::fromLocal8Bit(argv[2]));
        QImageWriter writer(QString::fromLocal8Bit(argv[3]), "ico");
        return !icon.isNull() && writer.write(icon.convertToFormat(QImage::Format_ARGB32)) ? 0 : 1;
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
        const bool whole = size % icon.width() == 0;
        const QImage scaled = icon.convertToFormat(QImage::Format_ARGB32).scaled(
            size, size, Qt::IgnoreAspectRatio,
            whole ? Qt::FastTransformation : Qt::SmoothTransformation);
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        QDir().mkpath(dir);
        if (!scaled.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "cannot write size %d\n", size);
            return 1;
        }
    }
    return 0;
}
