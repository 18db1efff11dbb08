// SPDX-License-Identifier: MIT
// Turns the 32 x 32 application icon into the hicolor theme's PNG sizes at
// build time. Whole multiples are scaled by pixel repetition, so the pixel art
// stays sharp; other sizes are resampled.
#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s ICON.xpm OUTDIR NAME SIZE...\n", argv[0]);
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
