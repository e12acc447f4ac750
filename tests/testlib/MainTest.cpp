// SPDX-License-Identifier: LicenseRef-Proprietary
#include "RegistroTest.h"

#include "common/HelperURL.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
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

namespace {
// A request still under way at the end (a statistics hit of the last test)
// would leave the network thread's objects behind at exit, which the leak
// check reports: let the shared client's replies end, then close it.
void finisciRichieste()
{
    QPointer<QNetworkAccessManager> rete = HelperURL::reteCondivisa();
    if (!rete)
        return;
    (void)QTest::qWaitFor([&] { return !rete || rete->findChildren<QNetworkReply *>().isEmpty(); }, 10000);
    delete rete.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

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
    finisciRichieste();
    std::printf("%d classi di test, %d fallite\n", eseguiti, falliti);
    return falliti == 0 ? 0 : 1;
}
