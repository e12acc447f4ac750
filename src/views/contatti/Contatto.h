// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/ModificaView.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class Soggetto;

// The contact screen: one contact's fields, the role list, the two
// municipality pickers, the birth-date picker and the device actions (call,
// text, mail), on the editor base.
class Contatto : public ModificaView
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    // The texts of the typed fields; the record takes them at each copy.
    Q_PROPERTY(QString cognome MEMBER m_cognome NOTIFY campiCambiati)
    Q_PROPERTY(QString nome MEMBER m_nome NOTIFY campiCambiati)
    Q_PROPERTY(QString telefono MEMBER m_telefono NOTIFY campiCambiati)
    Q_PROPERTY(QString cellulare MEMBER m_cellulare NOTIFY campiCambiati)
    Q_PROPERTY(QString mail MEMBER m_mail NOTIFY campiCambiati)
    Q_PROPERTY(QString fax MEMBER m_fax NOTIFY campiCambiati)
    Q_PROPERTY(QString pec MEMBER m_pec NOTIFY campiCambiati)
    Q_PROPERTY(QString indirizzo MEMBER m_indirizzo NOTIFY campiCambiati)
    Q_PROPERTY(QString codiceFiscale MEMBER m_codiceFiscale NOTIFY campiCambiati)
    Q_PROPERTY(QString partitaIva MEMBER m_partitaIva NOTIFY campiCambiati)
    Q_PROPERTY(bool femminile MEMBER m_femminile NOTIFY campiCambiati)
    // Filled by their lists and pickers only.
    Q_PROPERTY(QString ruolo READ getRuolo NOTIFY campiCambiati)
    Q_PROPERTY(QString comune READ getTestoComune NOTIFY campiCambiati)
    Q_PROPERTY(QString luogoNascita READ getTestoLuogoNascita NOTIFY campiCambiati)
    Q_PROPERTY(QString dataNascita READ getTestoDataNascita NOTIFY campiCambiati)
    // The birth date the picker starts from; invalid when none.
    Q_PROPERTY(QDateTime dataSelezionata READ getDataSelezionata NOTIFY campiCambiati)
    Q_PROPERTY(QStringList ruoli READ getRuoli CONSTANT)
    // The row of the current choice in its drop-down (-1: none), which it opens on and marks.
    Q_PROPERTY(int indiceRuolo READ getIndiceRuolo NOTIFY campiCambiati)
    // A party of a case file keeps its role.
    Q_PROPERTY(bool ruoloModificabile READ isRuoloModificabile NOTIFY inModificaCambiato)

public:
    static inline const QString COMUNE = QStringLiteral("comune");
    static inline const QString LUOGO_NASCITA = QStringLiteral("luogo nascita");
    static inline const QString ELIMINA = QStringLiteral("Sei sicuro di voler eliminare il contatto?");

    explicit Contatto(QObject *parent = nullptr);

    // Which municipality field the next pick fills; class-wide, so that it
    // outlives this screen while the municipality list is shown.
    [[nodiscard]] static QString getComuneDaSelezionare();
    static void setComuneDaSelezionare(const QString &campo);

    [[nodiscard]] std::shared_ptr<Soggetto> getSoggetto() const { return m_soggetto; }
    [[nodiscard]] QString getRuolo() const { return m_ruolo; }
    [[nodiscard]] QString getTestoComune() const { return m_testoComune; }
    [[nodiscard]] QString getTestoLuogoNascita() const { return m_testoLuogo; }
    [[nodiscard]] QString getTestoDataNascita() const { return m_testoData; }
    [[nodiscard]] QDateTime getDataSelezionata() const;
    [[nodiscard]] QStringList getRuoli() const { return m_ruoli; }
    [[nodiscard]] int getIndiceRuolo() const { return int(m_ruoli.indexOf(m_ruolo)); }
    [[nodiscard]] bool isRuoloModificabile() const { return isInModifica() && m_ruoloModificabile; }

    // A choice of the role list, by its row.
    Q_INVOKABLE void scegliRuolo(int indice);
    // Either pick button: the residence's, or else the birthplace's.
    Q_INVOKABLE void btnSelezionaComune(bool residenza);
    // The birth-date picker closed with commit.
    Q_INVOKABLE void impostaDataNascita(const QDateTime &data);

    Q_INVOKABLE void chiamaTelefono();
    Q_INVOKABLE void chiamaCellulare();
    Q_INVOKABLE void smsCellulare();
    Q_INVOKABLE void scriviMail();

    // What a hand-over keeps of a record's text: a number only its dialable
    // characters; an address nothing unless it is a plain mail address, so
    // no synced text can add a query or a header.
    [[nodiscard]] static QString numeroComponibile(const QString &numero);
    [[nodiscard]] static bool isMailConsegnabile(const QString &indirizzo);

signals:
    void campiCambiati();

protected:
    void apri() override;
    void abilitaCampi() override;
    void riempiCampi() override;
    void salvaCampi() override;

private:
    void prendiComune();
    void chiama(const QString &numero);

    std::shared_ptr<Soggetto> m_soggetto;
    QStringList m_ruoli;
    QString m_cognome, m_nome, m_ruolo, m_telefono, m_cellulare, m_mail, m_fax, m_pec, m_indirizzo;
    QString m_codiceFiscale, m_partitaIva, m_testoComune, m_testoLuogo, m_testoData;
    bool m_femminile = false;
    bool m_ruoloModificabile = false;
};
