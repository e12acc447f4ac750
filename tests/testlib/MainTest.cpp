// SPDX-License-Identifier: LicenseRef-Proprietary
#include "RegistroTest.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <QtQml/qqmlextensionplugin.h>

std::vector<RegistroTest::Voce> &RegistroTest::classi()
{
    static std::vector<Voce> v;
    return v;
}

bool RegistroTest::aggiungi(const char *nome, Fabbrica fabbrica)
{
    classi().push_back(Voce{nome, std::move(fabbrica)});
    return true;
}

// The app's QML module, linked in statically.
Q_IMPORT_QML_PLUGIN(OrvanPlugin)

// Usage: tst_x [class name] [QtTest arguments...]
int main(int argc, char **argv)
{
    qputenv("TZ", "Europe/Rome");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString run = QDir::tempPath() + QStringLiteral("/orvan-test-run");
        QDir().mkpath(run);
        QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", run.toLocal8Bit());
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("OrvanTest"));
    QGuiApplication::setApplicationName(QStringLiteral("OrvanTest"));

    QString solo;
    QStringList argomenti{QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (i == 1 && !a.startsWith(QLatin1Char('-')))
            solo = a;
        else
            argomenti << a;
    }

    int falliti = 0;
    int eseguiti = 0;
    for (const auto &voce : RegistroTest::classi()) {
        if (!solo.isEmpty() && solo != QLatin1String(voce.nome))
            continue;
        auto oggetto = voce.fabbrica();
        ++eseguiti;
        if (QTest::qExec(oggetto.get(), argomenti) != 0)
            ++falliti;
    }
    if (eseguiti == 0) {
        std::fprintf(stderr, "Nessuna classe di test eseguita\n");
        return 1;
    }
    std::printf("%d classi di test, %d fallite\n", eseguiti, falliti);
    return falliti == 0 ? 0 : 1;
}
