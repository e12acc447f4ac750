// SPDX-License-Identifier: LicenseRef-Proprietary
// Draws the six background pictures of the theme screen: soft two-stop
// gradients with a faint diagonal texture, one palette each.
// usage: sfondi OUTPUT_DIR
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

// Paints each colour pair as a 640x960 vertical gradient, overlays thin translucent diagonals and
// saves it as a JPEG. A failed save does not stop the loop; it only turns the exit code to 1.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("uso: sfondi CARTELLA\n", stderr);
        return 2;
    }
    const QString uscita = QString::fromLocal8Bit(argv[1]);
    const QColor coppie[6][2] = {
        {QColor(0x1b, 0x3a, 0x5c), QColor(0x4f, 0x86, 0xb8)}, {QColor(0x3b, 0x2a, 0x1a), QColor(0xa0, 0x7a, 0x4e)},
        {QColor(0x1e, 0x3d, 0x2b), QColor(0x6a, 0x9e, 0x74)}, {QColor(0x40, 0x40, 0x48), QColor(0xa8, 0xa8, 0xb4)},
        {QColor(0x4a, 0x1c, 0x2c), QColor(0xc0, 0x6a, 0x80)}, {QColor(0x20, 0x20, 0x20), QColor(0x5c, 0x5c, 0x5c)},
    };
    int fallite = 0;
    for (int i = 0; i < 6; ++i) {
        // The new image holds uninitialised pixels, so the gradient fill must cover the whole
        // rectangle before the lines are blended in.
        QImage img(640, 960, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, img.height());
        g.setColorAt(0, coppie[i][0]);
        g.setColorAt(1, coppie[i][1]);
        p.fillRect(img.rect(), g);
        p.setPen(QPen(QColor(255, 255, 255, 14), 2));
        // Lines rise rightwards at 45 degrees, so starting at x = -960 makes the first one end at
        // the top-left corner; starting at 0 would leave that triangle bare.
        for (int x = -img.height(); x < img.width(); x += 24)
            p.drawLine(x, img.height(), x + img.height(), 0);
        p.end();
        // The output folder must already exist, as saving does not create it.
        const QString file = uscita + QStringLiteral("/background") + QString::number(i + 1) + QStringLiteral(".jpg");
        if (!img.save(file, "JPG", 80))
            ++fallite;
        std::printf("%s\n", qPrintable(file));
    }
    return fallite == 0 ? 0 : 1;
}
