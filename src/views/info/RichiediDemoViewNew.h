// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "listeners/ProgressListener.h"
#include "views/common/Schermata.h"

// Where the demo request goes: the mail account and the maker's address.
// The build settings by default; tests point it at a local server.
struct ConfigurazioneDemo
{
    QString server;
    unsigned porta = 25;
    bool ssl = false;
    QString mittente;
    QString utente;
    QString password; // never shown or logged
    QString destinatario;

    [[nodiscard]] static ConfigurazioneDemo predefinita();
};

// The demo-request form: a name and at least one way to reach the person,
// mailed to the maker. The form is the mail sender's listener; the sender
// holds it weakly, so an outcome that arrives after the user left reaches
// no destroyed form, and a form no longer on top shows and pops nothing.
class RichiediDemoViewNew : public Schermata, public ProgressListener
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QString nome READ getNome WRITE setNome NOTIFY campiCambiati)
    Q_PROPERTY(QString telefono READ getTelefono WRITE setTelefono NOTIFY campiCambiati)
    Q_PROPERTY(QString mail READ getMail WRITE setMail NOTIFY campiCambiati)
    // False while sending: the three fields and btnEmail are disabled.
    Q_PROPERTY(bool abilitato READ isAbilitato NOTIFY abilitatoCambiato)

public:
    static inline const QString NOME_MITTENTE = QStringLiteral("App Orvan Dozevude Varora");
    static inline const QString OGGETTO = QStringLiteral("Richiesta dall'app Orvan Dozevude Studio");
    static inline const QString INTESTAZIONE = QStringLiteral("Richiesta demo da:");
    static inline const QString INSERISCI_NOME = QStringLiteral("Inserisci il nome");
    static inline const QString INSERISCI_RECAPITO = QStringLiteral("Inserisci almeno un recapito");
    static inline const QString INVIATA = QStringLiteral("Richiesta inviata correttamente");
    static inline const QString ERRORE_INVIO =
        QStringLiteral("Errore di invio. Se il problema persiste contattaci via email all'indirizzo ");

    explicit RichiediDemoViewNew(QObject *parent = nullptr);

    [[nodiscard]] const ConfigurazioneDemo &getConfigurazione() const { return m_configurazione; }
    void setConfigurazione(const ConfigurazioneDemo &configurazione) { m_configurazione = configurazione; }

    [[nodiscard]] QString getNome() const { return m_nome; }
    void setNome(const QString &nome);
    [[nodiscard]] QString getTelefono() const { return m_telefono; }
    void setTelefono(const QString &telefono);
    [[nodiscard]] QString getMail() const { return m_mail; }
    void setMail(const QString &mail);
    [[nodiscard]] bool isAbilitato() const { return m_abilitato; }

    // The body of the request: the heading, then name, telephone and mail,
    // one a line, as typed.
    [[nodiscard]] static QString corpo(const QString &nome, const QString &telefono, const QString &mail);

    // btnEmail.
    Q_INVOKABLE void invia();

    // The mail sender's reports.
    void completato() override;
    void errore(const EccezioneUtente &errore) override;
    void percentuale(quint32) override {}
    void info(const QString &) override {}
    void popupOk(const QString &testo) override;
    void richiedi(const QString &domanda, Risposta risposta) override;
    void setDati(const QVariant &) override {}

signals:
    void campiCambiati();
    void abilitatoCambiato();

private:
    void setAbilitato(bool abilitato);
    // Whether this form is the screen shown (always, when no navigator made it).
    [[nodiscard]] bool isMostrata() const;

    ConfigurazioneDemo m_configurazione;
    QString m_nome;
    QString m_telefono;
    QString m_mail;
    bool m_abilitato = true;
};
