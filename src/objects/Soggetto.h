// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

#include <QList>
#include <QStringList>
#include <memory>

class Comune;
class SoggettoPratica;

// A contact of the office: client, counterparty, consultant, lawyer, ...
class Soggetto : public RecordCampi<Soggetto>
{
public:
    static inline const QString XML_ROOT = QStringLiteral("xs");
    static inline const QString XML_RUOLO = QStringLiteral("ruo");
    static inline const QString XML_COGNOME = QStringLiteral("cog");
    static inline const QString XML_NOME = QStringLiteral("nom");
    static inline const QString XML_CODICEFISCALE = QStringLiteral("cf");
    static inline const QString XML_PARTITAIVA = QStringLiteral("iva");
    static inline const QString XML_INDIRIZZO = QStringLiteral("int");
    static inline const QString XML_COMUNE = QStringLiteral("com");
    static inline const QString XML_TELEFONO = QStringLiteral("tel");
    static inline const QString XML_FAX = QStringLiteral("fax");
    static inline const QString XML_CELLULARE = QStringLiteral("cel");
    static inline const QString XML_EMAIL = QStringLiteral("ema");
    static inline const QString XML_PEC = QStringLiteral("pec");
    static inline const QString XML_DATANASCITA = QStringLiteral("dan");
    static inline const QString XML_LUOGONASCITA = QStringLiteral("lun");
    static inline const QString XML_GENERE = QStringLiteral("gen");

    static constexpr qint32 GENERE_UNDEFINED = 0;
    static constexpr qint32 GENERE_MASCHILE = 1;
    static constexpr qint32 GENERE_FEMMINILE = 2;

    // The table of its fields (see RecordCampi).
    static const TabellaCampi &campi();
    static QStringList getRuoliSoggetti();

    [[nodiscard]] QString getCognome() const { return _cognome; }
    [[nodiscard]] QString getNome() const { return _nome; }
    [[nodiscard]] QString getCodiceFiscale() const { return _codiceFiscale; }
    [[nodiscard]] QString getPartitaIva() const { return _partitaIva; }
    [[nodiscard]] QString getIndirizzo() const { return _indirizzo; }
    [[nodiscard]] QString getIdComune() const { return _idComune; }
    [[nodiscard]] QString getTelefono() const { return _telefono; }
    [[nodiscard]] QString getFax() const { return _fax; }
    [[nodiscard]] QString getCellulare() const { return _cellulare; }
    [[nodiscard]] QString getEmail() const { return _email; }
    [[nodiscard]] QString getPec() const { return _pec; }
    [[nodiscard]] QDateTime getDataNascita() const { return _dataNascita; }
    [[nodiscard]] QString getIdLuogoNascita() const { return _idLuogoNascita; }
    [[nodiscard]] qint32 getGenere() const { return _genere; }
    [[nodiscard]] QString getRuoloSoggetto() const { return _ruoloSoggetto; }

    void setCognome(const QString &v);
    void setNome(const QString &v);
    void setCodiceFiscale(const QString &v);
    void setPartitaIva(const QString &v);
    void setIndirizzo(const QString &v);
    void setIdComune(const QString &id);
    void setTelefono(const QString &v);
    void setFax(const QString &v);
    void setCellulare(const QString &v);
    void setEmail(const QString &v);
    void setPec(const QString &v);
    // No date stores 0.
    void setDataNascita(const QDateTime &data);
    void setIdLuogoNascita(const QString &id);
    void setGenere(qint32 genere);
    void setRuoloSoggetto(const QString &v);

    // Looked up at each call; none for "0" or a municipality that is not here.
    [[nodiscard]] std::shared_ptr<Comune> getComune() const;
    [[nodiscard]] std::shared_ptr<Comune> getLuogoNascita() const;
    void setComune(const Comune *comune);
    void setLuogoNascita(const Comune *comune);

    // The party links that name this contact.
    [[nodiscard]] QList<std::shared_ptr<SoggettoPratica>> getSoggettiPratiche() const;
    [[nodiscard]] bool isCoinvoltoPratiche() const;

    [[nodiscard]] QString getCognomeNome() const;
    [[nodiscard]] QString toString() const override;

    [[nodiscard]] int getTipoBean() const override;
    [[nodiscard]] bool isModificato() const override { return _modificato; }

protected:
    void controllaSalvataggio() override;
    void eliminaSottoliste() override;

private:
    QString _cognome = QStringLiteral("");
    QString _nome = QStringLiteral("");
    QString _codiceFiscale = QStringLiteral("");
    QString _partitaIva = QStringLiteral("");
    QString _indirizzo = QStringLiteral("");
    QString _idComune = QStringLiteral("0");
    QString _telefono = QStringLiteral("");
    QString _fax = QStringLiteral("");
    QString _cellulare = QStringLiteral("");
    QString _email = QStringLiteral("");
    QString _pec = QStringLiteral("");
    DataRiga _dataNascita;
    QString _idLuogoNascita = QStringLiteral("0");
    qint32 _genere = GENERE_UNDEFINED;
    QString _ruoloSoggetto = QStringLiteral("");
};
