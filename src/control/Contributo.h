// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "control/Importi.h"
#include "objects/DBObject.h"

#include <QList>
#include <QStringList>
#include <memory>

// A value bracket of a class and detail of proceeding, with its court filing
// fee, from the shipped reference table. Read only.
class ContributoUnificato : public DBObject
{
public:
    [[nodiscard]] QString getClasse() const { return _classe; }
    [[nodiscard]] QString getDettaglio() const { return _dettaglio; }
    [[nodiscard]] double getValoremin() const { return _valoremin; }
    [[nodiscard]] double getValoremax() const { return _valoremax; }
    [[nodiscard]] double getContributo() const { return _contributo; }
    [[nodiscard]] QString getTipoFase() const { return _tipofase; }
    [[nodiscard]] QString getAutorita() const { return _autorita; }

    [[nodiscard]] int getTipoBean() const override;
    void getFromRS(const Riga &riga) override;
    void salva() override {}
    void elimina() override {}

private:
    QString _classe;
    QString _dettaglio;
    double _valoremin = 0;
    double _valoremax = 0;
    double _contributo = 0;
    QString _tipofase;
    QString _autorita;
};

// A percentage variation the user may apply to any fee.
class ContributoRiduzione : public DBObject
{
public:
    // Every variation in id order, read at the first call; the same list
    // afterwards. A failed read keeps nothing and throws.
    static const QList<std::shared_ptr<ContributoRiduzione>> &getRiduzioni();

    [[nodiscard]] double getAumento() const { return _aumento; }
    // The check box label: "+50% D", "-30% D", "+12,5% D".
    [[nodiscard]] QString getDescrizione() const;
    [[nodiscard]] QString toString() const override { return getDescrizione(); }

    [[nodiscard]] int getTipoBean() const override;
    void getFromRS(const Riga &riga) override;
    void salva() override {}
    void elimina() override {}

private:
    QString _descrizione;
    double _aumento = 0;
};

using ListaRiduzioni = QList<std::shared_ptr<ContributoRiduzione>>;

// The court filing fee over the cached bracket rows. Static class.
class GestoreContributo
{
public:
    static inline const QString FILE_TABELLA = QStringLiteral("tabelle/contributo.sqlite");
    static inline const QString INDETERMINATO = QStringLiteral("Ininfluente o indeterminato");
    static inline const QString ESENTE = QStringLiteral("Esente");

    GestoreContributo() = delete;

    static QStringList getClassi();
    static QStringList getDettagli(const QString &classe);
    static QStringList getValoriStringa(const QString &classe, const QString &dettaglio);
    // The first row of that class, detail and bracket label; none when no row matches.
    static std::shared_ptr<ContributoUnificato> getContributo(const QString &classe, const QString &dettaglio,
                                                              const QString &valore);
    // The fee with the variations compounded in list order. A choice that
    // matches no row throws a message naming it, never computes from nothing.
    static double calcola(const QString &classe, const QString &dettaglio, const QString &valore,
                          const ListaRiduzioni &riduzioni = {});
    // "Esente" for 0, otherwise the fee with two decimals and " €".
    static QString calcolaString(const QString &classe, const QString &dettaglio, const QString &valore,
                                 const ListaRiduzioni &riduzioni = {});

private:
    static constexpr double VALOREMAX = 2000000000;
    // The fee as an exact decimal, which the text rounds to the cent.
    static Importo importo(const QString &classe, const QString &dettaglio, const QString &valore,
                           const ListaRiduzioni &riduzioni);
    static const QList<std::shared_ptr<ContributoUnificato>> &righe();
    static QString getValoriStringaCU(const ContributoUnificato &riga);
};
