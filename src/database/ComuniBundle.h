// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "database/SeedComuni.h"
#include "listeners/RiferimentoListener.h"

#include <QString>
#include <QVector>

// The municipality seed: writes every Italian municipality (one row for each
// postal code) and every foreign state into "comuni", in one transaction, in a
// timer tick 50 ms after it is started. It goes by itself after its run; one
// that has not run yet goes with the resolver that started it.
class ComuniBundle : public SeedComuni
{
    Q_OBJECT

public:
    struct Riga
    {
        QString id;
        QString citta;
        QString cap;
        QString provincia;
        QString codicefiscale;
    };

    static inline const QString RISORSA = QStringLiteral(":/assets/comuni/comuni.tsv");
    static inline const QString CREAZIONE = QStringLiteral("Creazione comuni Italiani");

    using SeedComuni::SeedComuni;

    void setListener(ProgressListener *listener) override { m_listener = listener; }
    void setComuniBundleAsync() override;
    // Writes every row in one transaction; a failure rolls it back and is thrown.
    void setComuniBundle();

    // The rows in write order, read once from the shipped resource.
    static const QVector<Riga> &righe();

    // The statement every row is written with, its values bound.
    static const QString &istruzione();

protected:
    void run() override;

private:
    RiferimentoListener m_listener;
};
