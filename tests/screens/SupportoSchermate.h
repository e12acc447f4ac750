// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "testlib/ServerHttpProva.h"

#include "Navigatore.h"
#include "OperazioniPianificateOrvan.h"
#include "database/SeedComuni.h"
#include "listeners/RiferimentoListener.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// A stand-in for the municipality seed: the start text, then one row (or a
// failure) and completato, 50 ms later, as the real one reports.
class SeedProva : public SeedComuni
{
    Q_OBJECT

public:
    static inline int creati = 0;
    static inline bool fallisce = false;
    static inline const QString ERRORE = QStringLiteral("Inserimento dei comuni non riuscito");

    void setListener(ProgressListener *listener) override { m_listener = listener; }
    void setComuniBundleAsync() override;

protected:
    void run() override;

private:
    RiferimentoListener m_listener;
};

// The product's start-up hooks with the statistics pointed at a local server
// (none: nothing recorded) and the seed replaced by SeedProva.
class HooksProva : public OperazioniPianificateOrvan
{
public:
    HooksProva(QString server, QString app) : m_server(std::move(server)), m_app(std::move(app)) {}
    static void installa(const QString &server = QString(), const QString &app = QString());

    // Database opens since the last installa.
    static inline int aperture = 0;

    void avvioApplicazione() override;
    void dopoAperturaDatabase() override
    {
        ++aperture;
        OperazioniPianificateOrvan::dopoAperturaDatabase();
    }
    [[nodiscard]] QString getStatisticheServer() const override { return m_server; }
    [[nodiscard]] QString getStatisticheAppId() const override { return m_app; }

private:
    QString m_server;
    QString m_app;
};

// The statistics server of a test and the pages it received.
class StatisticheProva
{
public:
    static inline const QString APP = QStringLiteral("http://app.prova/");

    StatisticheProva();
    // The pages received so far, in arrival order, after a request of our own
    // has gone through (so that hits on their way have arrived too).
    QStringList pagine();
    void dimentica() { m_server.dimentica(); }

private:
    ServerHttpProva m_server;
};

// The app's screens, and a plain stand-in for each screen that the menus
// push and that is not part of this area.
void registraPerProva(Navigatore &navigatore);

// The names the menus push that later areas build.
QStringList schermateEsterne();

// A database file keyed with the user's password, closed, "DatabaseCifrato"
// as given; the municipality table holds one row so no seed runs.
void creaDatabaseUtente(const QString &password, bool cifratoNellePreferenze);
// A database file with the default password, closed, one municipality.
void creaDatabasePredefinito();

QByteArray leggiFile(const QString &percorso);
