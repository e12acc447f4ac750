// SPDX-License-Identifier: LicenseRef-Proprietary
// Starts the app offscreen in a scratch data folder, walks its screens and
// saves a PNG of each, so a reviewer can look at them.
// usage: orvan_foto OUTPUT_DIR [FORMAT]   (FORMAT: telefono-480x800, the default,
//                                          telefono-640x1136, tablet-800x1280, desktop-480x800)
//        orvan_foto --skin OUTPUT_DIR GALLERY.qml   (every skin, icon and pop-up)
#include "AppFotografata.h"
#include "Orvan.h"
#include "Percorso.h"
#include "common/Cartelle.h"
#include "common/Orologio.h"
#include "properties/FontiDispositivo.h"
#include "properties/Properties.h"
#include "properties/Scale.h"
#include "views/common/CalloutData.h"
#include "views/common/CalloutModal.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>
#include <QtQml/qqmlextensionplugin.h>

namespace {
struct Passo
{
    int attesa;
    QString nome;
    std::function<void()> prima;
};

// Runs the steps one after the other, each after its wait, saving a PNG of
// the window; quits when done. Returns the number of images not saved.
int fotografa(QGuiApplication &app, QQuickWindow *finestra, const QString &uscita, const std::vector<Passo> &passi)
{
    int fallite = 0;
    int ritardo = 0;
    for (const auto &p : passi) {
        ritardo += p.attesa;
        QTimer::singleShot(ritardo, &app, [&fallite, finestra, uscita, p] {
            if (p.prima)
                p.prima();
        });
        ritardo += 400; // fades and bindings settle before the grab
        QTimer::singleShot(ritardo, &app, [&fallite, finestra, uscita, p] {
            const QString file = uscita + QLatin1Char('/') + p.nome + QStringLiteral(".png");
            if (!finestra->grabWindow().save(file))
                ++fallite;
            std::printf("%s\n", qPrintable(file));
        });
    }
    QTimer::singleShot(ritardo + 200, &app, &QGuiApplication::quit);
    app.exec();
    return fallite;
}

int galleria(QGuiApplication &app, const QString &uscita, const QString &qml)
{
    // A fixed phone at 160 dpi and a fixed clock: the same pictures every run.
    FontiDispositivo::fissa(DatiDispositivo{QStringLiteral("android 13"), 160, 480, 800});
    Orologio::fissa(QDateTime(QDate(2014, 3, 3), QTime(10, 30)).toMSecsSinceEpoch());
    Properties::checkProperties();
    Properties::aggiornaRisoluzione(QSize(480, 800));
    Scale::checkBigButtonSize();
    Scale::inizializza();
    Orvan orvan;
    QQmlApplicationEngine engine;
    Orvan::preparaMotore(engine);
    engine.load(QUrl::fromLocalFile(qml));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *finestra = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!finestra)
        return 1;
    const auto pagina = [finestra](int n) { return [finestra, n] { finestra->setProperty("pagina", n); }; };
    const auto oggetto = [finestra](const char *nome) { return finestra->property(nome).value<QObject *>(); };
    const std::vector<Passo> passi{
        {300, QStringLiteral("skin-bottoni"), pagina(0)},
        {0, QStringLiteral("skin-testi"), pagina(1)},
        {0, QStringLiteral("skin-liste"), pagina(2)},
        {0, QStringLiteral("icone-menu"), pagina(3)},
        {0, QStringLiteral("icone-bitmap"), pagina(4)},
        {0, QStringLiteral("popup-ok"), [=] {
             pagina(5)();
             PopUpOk::show(QStringLiteral("Salvataggio non riuscito: il numero della pratica è già usato"));
         }},
        {0, QStringLiteral("popup-sino"), [] {
             PopUpOk::getInstance().chiudi();
             PopUpSiNo::apri(nullptr, QStringLiteral("Vuoi salvare le modifiche?"), {});
         }},
        {0, QStringLiteral("pannello-callout"), [=] {
             CodaPopUpSiNo::getInstance().rispondi(false);
             if (auto *p = qobject_cast<CalloutModal *>(oggetto("pannello")->property("logica").value<QObject *>()))
                 p->open(oggetto("ancora"), true);
         }},
        {0, QStringLiteral("calloutdata-data"), [=] {
             if (auto *p = qobject_cast<CalloutModal *>(oggetto("pannello")->property("logica").value<QObject *>()))
                 p->close();
             if (auto *d = qobject_cast<CalloutData *>(oggetto("pannelloData")->property("logica").value<QObject *>())) {
                 d->setDataSelezionata(QDateTime(QDate(2014, 3, 30), QTime(9, 15)));
                 d->open(oggetto("ancora"), true);
             }
         }},
        {0, QStringLiteral("calloutdata-ora"), [=] {
             if (auto *d = qobject_cast<CalloutData *>(oggetto("pannelloData")->property("logica").value<QObject *>())) {
                 d->close();
                 d->setDisplayMode(CalloutData::MODO_ORA);
                 d->open(oggetto("ancora"), true);
             }
         }},
    };
    return fotografa(app, finestra, uscita, passi) == 0 ? 0 : 1;
}
} // namespace

// The app's QML module, linked in statically.
Q_IMPORT_QML_PLUGIN(OrvanPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc >= 4 && QLatin1String(argv[1]) == QLatin1String("--skin")) {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        const QString uscita = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(uscita);
        QTemporaryDir dati;
        Cartelle::setCartellaDati(dati.path());
        return galleria(app, uscita, QString::fromLocal8Bit(argv[3]));
    }
    // The folder, then the device and "--lunghi" (records as long as a real office keeps), each optional.
    QStringList argomenti = QCoreApplication::arguments().mid(1);
    TestiPercorso testi;
    testi.lunghi = argomenti.removeAll(QStringLiteral("--lunghi")) > 0;
    const FormatoFoto *formato = argomenti.size() == 1 ? &FormatiFoto::telefono
                                 : argomenti.size() == 2 ? FormatiFoto::perNome(argomenti.at(1))
                                                         : nullptr;
    if (!formato) {
        std::fputs("uso: orvan_foto CARTELLA [telefono-480x800|telefono-640x1136|tablet-800x1280|desktop-480x800] [--lunghi]\n",
                   stderr);
        return 2;
    }
    const QString uscita = argomenti.at(0);
    // The reference tables, built beside the app, go beside this tool too.
    PercorsoFotografie::installaTabelle(QCoreApplication::applicationDirPath());
    AppFotografata foto;
    if (!foto.avvia(uscita, *formato))
        return 1;
    const PercorsoFotografie percorso(foto, testi);
    const int fallite = percorso.percorri([&](const Tappa &t) {
        const QString file = uscita + QLatin1Char('/') + t.nome + QStringLiteral(".png");
        std::printf("%s\n", qPrintable(file));
        return foto.finestra->grabWindow().save(file);
    });
    return fallite == 0 ? 0 : 1;
}
