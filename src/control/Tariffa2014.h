// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "control/Importi.h"
#include "objects/DBObject.h"

#include <QList>
#include <QStringList>
#include <memory>

// One phase of a tariff bracket: its standard amount and the minimum and
// maximum the tariff allows around it.
class Tariffa2014Fase
{
public:
    static constexpr double INCREMENTO = 0.8;
    static constexpr double DECREMENTO = -0.5;
    static constexpr double INCREMENTO_ISTRUTTORIA = 1;
    static constexpr double DECREMENTO_ISTRUTTORIA = -0.7;

    // The amount as the table writes it; one that is not finite throws.
    Tariffa2014Fase(QString descrizione, double importo, bool penale)
        : m_descrizione(std::move(descrizione)), m_importo(Importo::da(importo)), m_penale(penale)
    {
    }
    virtual ~Tariffa2014Fase() = default;

    [[nodiscard]] virtual QString getDescrizione() const { return m_descrizione; }
    [[nodiscard]] double getImporto() const { return importo().toDouble(); }
    [[nodiscard]] bool isPenale() const { return m_penale; }
    [[nodiscard]] double getImportoMin() const { return importoMin().toDouble(); }
    [[nodiscard]] double getImportoMax() const { return importoMax().toDouble(); }
    // The same three amounts, exact: the expenses add them up and the texts
    // round them. Minimum and maximum are rounded to the cent, on each call.
    [[nodiscard]] virtual Importo importo() const { return m_importo; }
    [[nodiscard]] virtual Importo importoMin() const;
    [[nodiscard]] virtual Importo importoMax() const;
    // The phase row's second line: "Min: …  Standard: …  Max: …".
    [[nodiscard]] QString getTestoImporti() const;

private:
    [[nodiscard]] bool isIstruttoria() const;

    QString m_descrizione;
    Importo m_importo;
    bool m_penale;
};

// The general expenses of a bracket: 15 % of its phases' amounts.
class Tariffa2014Spese : public Tariffa2014Fase
{
public:
    Tariffa2014Spese() : Tariffa2014Fase(QString(), 0, false) {}

    [[nodiscard]] QString getDescrizione() const override { return QStringLiteral("Spese generali"); }
    [[nodiscard]] Importo importo() const override { return m_importo; }
    [[nodiscard]] Importo importoMin() const override { return m_importoMin; }
    [[nodiscard]] Importo importoMax() const override { return m_importoMax; }
    void calcola(const QList<std::shared_ptr<Tariffa2014Fase>> &fasi);

private:
    Importo m_importo;
    Importo m_importoMin;
    Importo m_importoMax;
};

using ListaFasi = QList<std::shared_ptr<Tariffa2014Fase>>;

// A value bracket of a kind of proceeding of the 2014 fee tariff, with up to
// five phases. Read only.
class Tariffa2014 : public DBObject
{
public:
    static inline const QString FILE_TABELLA = QStringLiteral("tabelle/tariffe2014.sqlite");
    static constexpr double MOLTIPLICATORE_SPESE = 0.15;
    static inline const QString GIUDIZIO_CIVILE = QStringLiteral("Giudizio Civile");
    static inline const QString GIUDIZIO_PENALE = QStringLiteral("Giudizio Penale");
    static inline const QString INDETERMINATO = QStringLiteral("Indeterminato o non influente");

    // Every row in id order, read at the first call; a failed read keeps nothing.
    static const QList<std::shared_ptr<Tariffa2014>> &getTariffe2014();
    static QStringList getClassi();
    static QStringList getDescrizioni(const QString &classe);
    static QList<std::shared_ptr<Tariffa2014>> getScaglioni(const QString &classe, const QString &descrizione);

    [[nodiscard]] double getValoreMin() const { return _valoremin; }
    [[nodiscard]] double getValoreMax() const { return _valoremax; }
    [[nodiscard]] QString getDescrizione() const { return _descrizione; }
    [[nodiscard]] bool isCivile() const { return _civile; }
    [[nodiscard]] bool isPenale() const { return _penale; }
    [[nodiscard]] bool isGDP() const { return _gdp; }
    [[nodiscard]] double getC1() const { return _c[0]; }
    [[nodiscard]] double getC2() const { return _c[1]; }
    [[nodiscard]] double getC3() const { return _c[2]; }
    [[nodiscard]] double getC4() const { return _c[3]; }
    [[nodiscard]] double getC5() const { return _c[4]; }
    [[nodiscard]] QString getF1() const { return _f[0]; }
    [[nodiscard]] QString getF2() const { return _f[1]; }
    [[nodiscard]] QString getF3() const { return _f[2]; }
    [[nodiscard]] QString getF4() const { return _f[3]; }
    [[nodiscard]] QString getF5() const { return _f[4]; }
    [[nodiscard]] QString getDescrizioneScaglione() const;
    // The phases with an amount above 0, then the general expenses.
    [[nodiscard]] ListaFasi getFasi() const;

    [[nodiscard]] int getTipoBean() const override;
    void getFromRS(const Riga &riga) override;
    void salva() override {}
    void elimina() override {}

private:
    [[nodiscard]] bool isClasse(const QString &classe) const;

    double _valoremin = 0;
    double _valoremax = 0;
    QString _descrizione;
    bool _civile = false;
    bool _penale = false;
    bool _gdp = false;
    double _c[5] = {0, 0, 0, 0, 0};
    QString _f[5];
};

// A range of percentage variation of the tariff.
class Tariffa2014Variazione : public DBObject
{
public:
    static const QList<std::shared_ptr<Tariffa2014Variazione>> &getVariazioni();

    [[nodiscard]] double getValoreMin() const { return _valoremin; }
    [[nodiscard]] double getValoreMax() const { return _valoremax; }
    // "Fino a -50% D", "Fino a +80% D", "Da -30 a +50% D".
    [[nodiscard]] QString getDescrizione() const;

    [[nodiscard]] int getTipoBean() const override;
    void getFromRS(const Riga &riga) override;
    void salva() override {}
    void elimina() override {}

private:
    double _valoremin = 0;
    double _valoremax = 0;
    QString _descrizione;
};
