// SPDX-License-Identifier: LicenseRef-Proprietary
// Draws every icon of icone.txt from its SVG source into the three density
// folders, with the file names and pixel sizes the app asks for:
// low/ at factor 1, med/ at 1.5, high/ at 2; action-bar icons (28) are
// numbered 1, 2, 3, the others carry their scaled size.
// usage: rasterizza ICONE.txt SVG_DIR OUTPUT_DIR
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

namespace {
constexpr int ICONA_ACTIONBAR = 28;
struct Densita
{
    const char *cartella;
    double fattore;
};
constexpr Densita DENSITA[] = {{"low", 1.0}, {"med", 1.5}, {"high", 2.0}};
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fputs("uso: rasterizza ICONE.txt CARTELLA_SVG CARTELLA_USCITA\n", stderr);
        return 2;
    }
    QFile elenco(QString::fromLocal8Bit(argv[1]));
    if (!elenco.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "non leggo %s\n", argv[1]);
        return 1;
    }
    const QDir sorgenti(QString::fromLocal8Bit(argv[2]));
    const QDir uscita(QString::fromLocal8Bit(argv[3]));
    int errori = 0;
    QTextStream testo(&elenco);
    while (!testo.atEnd()) {
        const QString riga = testo.readLine().trimmed();
        if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
            continue;
        const QStringList campi = riga.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString nome = campi.value(0);
        const int dimensione = campi.value(1).toInt();
        QSvgRenderer svg(sorgenti.filePath(nome + QStringLiteral(".svg")));
        if (!svg.isValid() || dimensione <= 0) {
            std::fprintf(stderr, "icona non valida: %s\n", qPrintable(riga));
            ++errori;
            continue;
        }
        for (const auto &d : DENSITA) {
            const int lato = int(dimensione * d.fattore);
            const int numero = dimensione == ICONA_ACTIONBAR ? int((d.fattore - 1) * 2 + 1) : lato;
            QImage bitmap(lato, lato, QImage::Format_ARGB32);
            bitmap.fill(Qt::transparent);
            QPainter pittore(&bitmap);
            pittore.setRenderHint(QPainter::Antialiasing);
            svg.render(&pittore, QRectF(0, 0, lato, lato));
            pittore.end();
            uscita.mkpath(QString::fromLatin1(d.cartella));
            const QString file = uscita.filePath(QStringLiteral("%1/%2%3.png").arg(QLatin1String(d.cartella), nome).arg(numero));
            if (!bitmap.save(file, "PNG")) {
                ++errori;
                continue;
            }
            std::printf("%s\n", qPrintable(file));
        }
    }
    return errori == 0 ? 0 : 1;
}
