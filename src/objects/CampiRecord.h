// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

// How a record class tells its fields: CampoDi for one field, TabellaCampiDi
// for the table of them that its campi() gives.

#include "common/ElementoXML.h"
#include "common/HelperXML.h"
#include "objects/DBObject.h"
#include "objects/TabellaCampi.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

// How received values are read where a field does not read them as its kind
// does (see CampoDi).
namespace LetturaXML {
// A date from its milliseconds, rounded to whole ones; junk gives the date 0.
[[nodiscard]] QDateTime millisecondi(const ElementoXML &elemento, const QString &nome);
// The date HelperXML::getDate reads (whole milliseconds, toward zero); junk
// and dates out of range give the date 0.
[[nodiscard]] QDateTime data(const ElementoXML &elemento, const QString &nome);
} // namespace LetturaXML

// One field of a record of class R. Made by the functions below, one per
// kind of value, and adjusted where a field departs from its kind's rule.
template <class R>
struct CampoDi
{
    enum class Genere { Testo, Intero, Reale, Flag, Data };
    using LetturaData = QDateTime (*)(const ElementoXML &, const QString &);
    using LetturaIntero = qint32 (*)(const ElementoXML &, const QString &);

    QString colonna;
    QString xml;
    Genere genere = Genere::Testo;
    // Where the record holds it: the one member of its kind.
    QString R::*membroTesto = nullptr;
    qint32 R::*membroIntero = nullptr;
    double R::*membroReale = nullptr;
    bool R::*membroFlag = nullptr;
    DataRiga R::*membroData = nullptr;
    QString tipo;            // of the column, in the creation text
    int taglio = 0;          // characters a text keeps; 0: kept whole
    QString mancante;        // a text whose child is missing (null, as HelperXML gives it)
    bool primoInXML = false; // written before the other fields
    LetturaData leggiData = LetturaXML::millisecondi;
    LetturaIntero leggiIntero = nullptr; // HelperXML::getInt when none

    // A text in a VARCHAR column of that width, cut to it.
    static CampoDi testo(QString colonna, QString xml, QString R::*membro, int larghezza)
    {
        return fatto(std::move(colonna), std::move(xml), membro, QStringLiteral("VARCHAR(%1)").arg(larghezza))
            .tagliatoA(larghezza);
    }
    // The id of another record ("0" for none), kept whole.
    static CampoDi id(QString colonna, QString xml, QString R::*membro)
    {
        return fatto(std::move(colonna), std::move(xml), membro, QStringLiteral("VARCHAR(50)"));
    }
    // A flag, stored 1 or 0.
    static CampoDi flag(QString colonna, QString xml, bool R::*membro)
    {
        return fatto(std::move(colonna), std::move(xml), membro, QStringLiteral("SMALLINT"));
    }
    static CampoDi intero(QString colonna, QString xml, qint32 R::*membro)
    {
        return fatto(std::move(colonna), std::move(xml), membro, QStringLiteral("SMALLINT"));
    }
    // Junk (NaN, infinities) is stored as 0.
    static CampoDi reale(QString colonna, QString xml, double R::*membro)
    {
        return fatto(std::move(colonna), std::move(xml), membro, QStringLiteral("FLOAT"));
    }
    // A date as its milliseconds; no date stores the date 0.
    static CampoDi data(QString colonna, QString xml, DataRiga R::*membro)
    {
        return fatto(std::move(colonna), std::move(xml), membro, QStringLiteral("BIGINT"));
    }

    // The same field with one thing told otherwise.
    [[nodiscard]] CampoDi conTipo(QString t) const
    {
        CampoDi c = *this;
        c.tipo = std::move(t);
        return c;
    }
    [[nodiscard]] CampoDi tagliatoA(int n) const
    {
        CampoDi c = *this;
        c.taglio = n;
        return c;
    }
    [[nodiscard]] CampoDi senzaTaglio() const { return tagliatoA(0); }
    [[nodiscard]] CampoDi seManca(QString t) const
    {
        CampoDi c = *this;
        c.mancante = std::move(t);
        return c;
    }
    [[nodiscard]] CampoDi primo() const
    {
        CampoDi c = *this;
        c.primoInXML = true;
        return c;
    }
    [[nodiscard]] CampoDi ricevuto(LetturaData f) const
    {
        CampoDi c = *this;
        c.leggiData = f;
        return c;
    }
    [[nodiscard]] CampoDi ricevuto(LetturaIntero f) const
    {
        CampoDi c = *this;
        c.leggiIntero = f;
        return c;
    }

private:
    template <class T>
    static CampoDi fatto(QString colonna, QString xml, T R::*membro, QString tipo)
    {
        CampoDi c;
        c.colonna = std::move(colonna);
        c.xml = std::move(xml);
        c.tipo = std::move(tipo);
        if constexpr (std::is_same_v<T, QString>) {
            c.genere = Genere::Testo;
            c.membroTesto = membro;
        } else if constexpr (std::is_same_v<T, qint32>) {
            c.genere = Genere::Intero;
            c.membroIntero = membro;
        } else if constexpr (std::is_same_v<T, double>) {
            c.genere = Genere::Reale;
            c.membroReale = membro;
        } else if constexpr (std::is_same_v<T, bool>) {
            c.genere = Genere::Flag;
            c.membroFlag = membro;
        } else {
            static_assert(std::is_same_v<T, DataRiga>);
            c.genere = Genere::Data;
            c.membroData = membro;
        }
        return c;
    }
};

// What a record's table says of the record as a whole.
struct OpzioniCampi
{
    // Received texts are cut as the setters cut them.
    bool tagliaRicevuti = true;
    // A received element fills the fields.
    bool leggeRicevuti = true;
};

// The table of the fields of a record of class R.
template <class R>
class TabellaCampiDi final : public TabellaCampi
{
public:
    using Campo = CampoDi<R>;
    using Genere = typename Campo::Genere;

    TabellaCampiDi(QString tabella, QString radice, std::vector<Campo> campi, OpzioniCampi opzioni = {})
        : TabellaCampi(std::move(tabella), std::move(radice), colonneDi(campi)), m_campi(std::move(campi)),
          m_opzioni(opzioni)
    {
        for (int prima = 1; prima >= 0; --prima)
            for (std::size_t i = 0; i < m_campi.size(); ++i)
                if (m_campi[i].primoInXML == bool(prima))
                    m_ordineXML.push_back(i);
    }

    // The characters its setter keeps of the text held in that member; 0
    // for a text kept whole.
    [[nodiscard]] int taglio(QString R::*membro) const
    {
        for (const Campo &c : m_campi)
            if (c.genere == Genere::Testo && c.membroTesto == membro)
                return c.taglio;
        Q_ASSERT_X(false, "TabellaCampiDi::taglio", "membro senza campo");
        return 0;
    }

    void lega(const DBObject &record, QVariantList &p) const override
    {
        const R &r = static_cast<const R &>(record);
        for (const Campo &c : m_campi) {
            switch (c.genere) {
            case Genere::Testo:
                p << r.*c.membroTesto;
                break;
            case Genere::Intero:
                p << r.*c.membroIntero;
                break;
            case Genere::Reale:
                p << r.*c.membroReale;
                break;
            case Genere::Flag:
                p << (r.*c.membroFlag ? 1 : 0);
                break;
            case Genere::Data:
                p << DBObject::millisecondi(r.*c.membroData);
                break;
            }
        }
    }

    void leggiRiga(DBObject &record, const Riga &riga) const override
    {
        // Straight into the members, cut as the setters cut: the setters'
        // side effects (a start moving its notice date) are not wanted here,
        // and dates keep their milliseconds until read. In column order,
        // the order the row finds its columns fastest.
        R &r = static_cast<R &>(record);
        for (const Campo &c : m_campi) {
            const QStringView colonna(c.colonna);
            switch (c.genere) {
            case Genere::Testo:
                r.*c.membroTesto = tagliato(DBObject::getStringa(riga, colonna), c.taglio);
                break;
            case Genere::Intero:
                r.*c.membroIntero = DBObject::getIntero(riga, colonna);
                break;
            case Genere::Reale:
                r.*c.membroReale = DBObject::getReale(riga, colonna);
                break;
            case Genere::Flag:
                r.*c.membroFlag = DBObject::getBoolean(riga, colonna);
                break;
            case Genere::Data:
                (r.*c.membroData).setMillisecondi(DBObject::getMillisecondi(riga, colonna));
                break;
            }
        }
    }

    void scriviXML(const DBObject &record, DestinazioneXML &d) const override
    {
        const R &r = static_cast<const R &>(record);
        for (const std::size_t i : m_ordineXML) {
            const Campo &c = m_campi[i];
            switch (c.genere) {
            case Genere::Testo:
                d.campo(c.xml, r.*c.membroTesto);
                break;
            case Genere::Intero:
                d.campo(c.xml, QString::number(r.*c.membroIntero));
                break;
            case Genere::Reale:
                d.campo(c.xml, DBObject::testoNumero(r.*c.membroReale));
                break;
            case Genere::Flag:
                d.campo(c.xml, r.*c.membroFlag ? QStringLiteral("1") : QStringLiteral("0"));
                break;
            case Genere::Data:
                d.campo(c.xml, QString::number(DBObject::millisecondi(r.*c.membroData)));
                break;
            }
        }
    }

    void leggiXML(DBObject &record, const ElementoXML &e) const override
    {
        if (!m_opzioni.leggeRicevuti)
            return;
        R &r = static_cast<R &>(record);
        for (const Campo &c : m_campi) {
            switch (c.genere) {
            case Genere::Testo:
                r.*c.membroTesto =
                    tagliato(HelperXML::getString(e, c.xml, c.mancante), m_opzioni.tagliaRicevuti ? c.taglio : 0);
                break;
            case Genere::Intero:
                r.*c.membroIntero = c.leggiIntero ? c.leggiIntero(e, c.xml) : HelperXML::getInt(e, c.xml);
                break;
            case Genere::Reale:
                r.*c.membroReale = finito(HelperXML::getNumber(e, c.xml));
                break;
            case Genere::Flag:
                r.*c.membroFlag = HelperXML::getBoolean(e, c.xml);
                break;
            case Genere::Data:
                r.*c.membroData = c.leggiData(e, c.xml);
                break;
            }
        }
    }

    // Junk (NaN, infinities) as 0.
    [[nodiscard]] static double finito(double v) { return std::isfinite(v) ? v : 0; }
    [[nodiscard]] static QString tagliato(const QString &testo, int taglio)
    {
        return taglio > 0 ? DBObject::limita(testo, taglio) : testo;
    }

private:
    static QList<std::pair<QString, QString>> colonneDi(const std::vector<Campo> &campi)
    {
        QList<std::pair<QString, QString>> colonne;
        for (const Campo &c : campi)
            colonne.append({c.colonna, c.tipo});
        return colonne;
    }

    std::vector<Campo> m_campi;
    OpzioniCampi m_opzioni;
    std::vector<std::size_t> m_ordineXML;
};

template <class R, class T, class V>
void DBObject::imposta(T R::*membro, const V &valore)
{
    T &campo = static_cast<R &>(*this).*membro;
    if constexpr (std::is_same_v<T, QString>) {
        const auto &campi = static_cast<const TabellaCampiDi<R> &>(R::campi());
        cambia(campo, TabellaCampiDi<R>::tagliato(valore, campi.taglio(membro)));
    } else if constexpr (std::is_same_v<T, DataRiga>) {
        controllaModifica(campo, valore);
        campo = valore.isValid() ? valore : QDateTime::fromMSecsSinceEpoch(0);
    } else if constexpr (std::is_same_v<T, double>) {
        cambia(campo, TabellaCampiDi<R>::finito(valore));
    } else {
        cambia(campo, T(valore));
    }
}
