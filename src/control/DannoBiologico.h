// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

#include <QList>
#include <memory>

// A damages table of the shipped file: its name, its points table and the
// relatives' table.
class DannoTabella : public DBObject
{
public:
    static inline const QString FILE_TABELLA = QStringLiteral("tabelle/dannobiologico.sqlite");

    // The rows of "tabelladanno", read at the first call; a failed read keeps nothing.
    static const QList<std::shared_ptr<DannoTabella>> &getTabelle();

    [[nodiscard]] QString getDescrizione() const { return _descrizione; }
    [[nodiscard]] QString getTabellaDanno() const { return _tabelladanno; }
    [[nodiscard]] QString getTabellaCongiunti() const { return _tabellacongiunti; }
    [[nodiscard]] double getTemporaneaMin() const { return _temporaneamin; }
    [[nodiscard]] double getTemporaneaMax() const { return _temporaneamax; }
    [[nodiscard]] QString toString() const override { return _descrizione; }

    [[nodiscard]] int getTipoBean() const override;
    void getFromRS(const Riga &riga) override;
    void salva() override {}
    void elimina() override {}

private:
    QString _descrizione;
    QString _tabelladanno;
    QString _tabellacongiunti;
    double _temporaneamin = 0;
    double _temporaneamax = 0;
};

// A row of a points table: read by its key as an age it gives the age
// reducer, read as a number of invalidity points it gives the point values.
class DannoBiologico : public DBObject
{
public:
    static inline const QString NON_CARICATA = QStringLiteral("Tabella danni non caricata");

    // The rows of the points table of that name, in key order; each table is
    // read once and becomes the one the lookups below use. Only a name that
    // "tabelladanno" lists is read.
    static const QList<std::shared_ptr<DannoBiologico>> &getDanniBiologici(const QString &nome);
    // The explanation of the last computation.
    static QString getDescrizione();
    static std::shared_ptr<DannoBiologico> getDannoEta(int eta);
    static int getEtaMinima();
    static int getEtaMassima();
    static int getInvaliditaMinima();
    static int getInvaliditaMassima();
    static std::shared_ptr<DannoBiologico> getDannoPunti(int punti);
    // Point value x points x age reducer, the fraction dropped, then the
    // personalised increase (a fraction, at most the table's cap).
    static double getImportoDanno(int eta, int punti, double aumento);

    [[nodiscard]] double getPuntoBiologico() const { return _puntobiologico; }
    [[nodiscard]] double getAumento() const { return _aumento; }
    [[nodiscard]] double getPuntoDanno() const { return _puntodanno; }
    [[nodiscard]] double getAumentoPersonalizzato() const { return _aumentopersonalizzato; }
    [[nodiscard]] double getDemoltiplicatore() const { return _demoltiplicatore; }
    [[nodiscard]] int getChiave() const { return getId().toInt(); }

    [[nodiscard]] int getTipoBean() const override;
    void getFromRS(const Riga &riga) override;
    void salva() override {}
    void elimina() override {}

private:
    double _puntobiologico = 0;
    double _aumento = 0;
    double _puntodanno = 0;
    double _aumentopersonalizzato = 0;
    double _demoltiplicatore = 0;
};
