// SPDX-License-Identifier: LicenseRef-Proprietary
// Starts the app offscreen in a scratch data folder, pushes the theme
// screen, the agenda settings, the maker's screens and the demo-request
// form in the real window, and saves a PNG of each.
// usage: orvan_foto_info OUTPUT_DIR
#include "../fotografie/AppFotografata.h"
#include "Orvan.h"
#include "common/Cartelle.h"
#include "properties/ColorPickerPopUp.h"
#include "properties/FontiDispositivo.h"
#include "properties/Properties.h"
#include "views/common/CalloutModal.h"
#include "views/common/PopUpOk.h"
#include "views/impostazioni/ImpostazioniAgendaView.h"
#include "views/info/RichiediDemoViewNew.h"
#include "views/strumenti/TemiView.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickItem>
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
    QString nome;
    std::function<void()> prima;
};

// A control of the page on show, by its object name. The page belongs to
// the StackView, not to the window's QObject tree.
QObject *controllo(QQuickWindow *finestra, const char *nome)
{
    auto *pila = finestra->findChild<QQuickItem *>(QStringLiteral("pila"));
    auto *pagina = pila ? pila->property("currentItem").value<QQuickItem *>() : nullptr;
    return pagina ? pagina->findChild<QObject *>(QLatin1String(nome)) : nullptr;
}

template<typename T>
T *corrente(Orvan &orvan)
{
    return qobject_cast<T *>(orvan.getNavigatore()->getSchermataCorrente());
}
} // namespace

// The app's QML module, linked in statically.
Q_IMPORT_QML_PLUGIN(OrvanPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("uso: orvan_foto_info CARTELLA\n", stderr);
        return 2;
    }
    const QString uscita = QString::fromLocal8Bit(argv[1]);
    AppFotografata foto;
    if (!foto.avvia(uscita))
        return 1;
    Orvan &orvan = foto.orvan;
    QQuickWindow *finestra = foto.finestra;
    Navigatore *n = orvan.getNavigatore();
    const auto apri = [n](const char *nome) {
        // The default slide: an immediate replace leaves the page transparent
        // in the main window (its fade-in never runs).
        return [n, nome] { n->pushView(QString::fromLatin1(nome)); };
    };

    const std::vector<Passo> passi{
        {QStringLiteral("temi"), apri("TemiView")},
        {QStringLiteral("temi-colore-pulsanti"), [&] {
             if (auto *v = corrente<TemiView>(orvan))
                 v->getPannelloForeground()->open(controllo(finestra, "calloutButtonForeground"),
                                                  true);
         }},
        {QStringLiteral("temi-colore-sfondo"), [&] {
             if (auto *v = corrente<TemiView>(orvan)) {
                 v->toccoForeground(3.5 * v->getPickerForeground()->getLato(), 1.5 * v->getPickerForeground()->getLato());
                 v->getPannelloBackground()->open(controllo(finestra, "calloutButtonBackground"),
                                                  true);
             }
         }},
        {QStringLiteral("impostazioni-agenda"), [&] {
             if (auto *v = corrente<TemiView>(orvan))
                 v->toccoBackground(10, 10);
             n->popView();
             apri("ImpostazioniAgendaView")();
             if (auto *v = corrente<ImpostazioniAgendaView>(orvan))
                 v->setLuogo(false);
         }},
        {QStringLiteral("impostazioni-agenda-colore"), [&] {
             if (auto *v = corrente<ImpostazioniAgendaView>(orvan))
                 v->getPannelloColore()->open(
                     controllo(finestra, "calloutButton"), true);
         }},
        {QStringLiteral("info-contatti"), [&] {
             n->popView();
             apri("OrvanInfoView")();
         }},
        {QStringLiteral("info-app"), [&] {
             n->popView();
             apri("OrvanMobileInfoView")();
         }},
        {QStringLiteral("richiesta-demo"), [&] {
             n->popView();
             apri("RichiediDemoViewNew")();
         }},
        {QStringLiteral("richiesta-demo-compilata"), [&] {
             if (auto *v = corrente<RichiediDemoViewNew>(orvan)) {
                 v->setNome(QStringLiteral("Avv. Niccolò Bianchi"));
                 v->setTelefono(QStringLiteral("+39 06 1234567"));
             }
         }},
        {QStringLiteral("richiesta-demo-nome-mancante"), [&] {
             if (auto *v = corrente<RichiediDemoViewNew>(orvan)) {
                 v->setNome(QString());
                 v->invia();
             }
         }},
    };

    // The splash goes first; then each step, and a grab once it has settled
    // (the slide and the bindings), one after the other.
    int fallite = 0;
    std::function<void(std::size_t)> esegui = [&](std::size_t i) {
        if (i >= passi.size()) {
            QGuiApplication::quit();
            return;
        }
        passi[i].prima();
        QTimer::singleShot(700, &app, [&, i] {
            const QString file = uscita + QLatin1Char('/') + passi[i].nome + QStringLiteral(".png");
            if (!finestra->grabWindow().save(file))
                ++fallite;
            std::printf("%s\n", qPrintable(file));
            QTimer::singleShot(50, &app, [&, i] { esegui(i + 1); });
        });
    };
    QTimer::singleShot(Orvan::DURATA_MINIMA_SPLASH + 200, &app, [&] { esegui(0); });
    app.exec();
    PopUpOk::getInstance().chiudi();
    return fallite == 0 ? 0 : 1;
}
