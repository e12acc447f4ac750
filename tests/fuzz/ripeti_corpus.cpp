// SPDX-License-Identifier: LicenseRef-Proprietary
// Without libFuzzer: runs the fuzz target once on every file of the given
// folders, so the seed corpus is replayed by the ordinary test build.
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione);

int main(int argc, char **argv)
{
    int eseguiti = 0;
    for (int i = 1; i < argc; ++i) {
        const QDir cartella(QString::fromLocal8Bit(argv[i]));
        for (const QString &nome : cartella.entryList(QDir::Files, QDir::Name)) {
            QFile f(cartella.filePath(nome));
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "impossibile leggere %s\n", qPrintable(f.fileName()));
                return 1;
            }
            const QByteArray dati = f.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(dati.constData()), size_t(dati.size()));
            ++eseguiti;
        }
    }
    std::printf("%d casi eseguiti\n", eseguiti);
    return eseguiti > 0 ? 0 : 1;
}
