// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "backup/GestoreBackup.h"
#include "common/FileId.h"
#include "listeners/ProgressListener.h"
#include "views/common/Schermata.h"

#include <QList>
#include <QString>
#include <QStringList>

// The backup screen: drives whatever backup manager it gets as screen data.
// Sign in, back up, list the restore points and restore one.
class BackupView : public Schermata, public ProgressListener
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    // btnBackup and btnRipristino: enabled once the sign-in was started.
    Q_PROPERTY(bool operazioniAbilitate READ isOperazioniAbilitate NOTIFY statoCambiato)
    // The busy indicator bi: from the start of an operation to its outcome.
    Q_PROPERTY(bool occupato READ isOccupato NOTIFY statoCambiato)
    // The consent page waits in the browser: the cancel control shows.
    Q_PROPERTY(bool accessoInterattivo READ isAccessoInterattivo NOTIFY statoCambiato)
    Q_PROPERTY(QStringList puntiRipristino READ getTitoliPunti NOTIFY puntiCambiati)
    Q_PROPERTY(int selezionato READ getSelezionato NOTIFY puntiCambiati)
    Q_PROPERTY(QString testoInizializza READ getTestoInizializza CONSTANT)
    Q_PROPERTY(QString testoBackup READ getTestoBackup CONSTANT)
    Q_PROPERTY(QString testoRipristino READ getTestoRipristino CONSTANT)
    Q_PROPERTY(QString testoPunti READ getTestoPunti CONSTANT)

public:
    static inline const QString DATA_NON_VALIDA = QStringLiteral("Data non è un GestoreBackup");
    static inline const QString NESSUN_GESTORE = QStringLiteral("Nessun GestoreBackup specificato");

    explicit BackupView(QObject *parent = nullptr);
    ~BackupView() override;

    void attivazione() override;

    [[nodiscard]] bool isOperazioniAbilitate() const { return m_gb && m_gb->isAccessoAvviato(); }
    [[nodiscard]] bool isOccupato() const { return m_occupato; }
    [[nodiscard]] bool isAccessoInterattivo() const { return m_gb && m_gb->isAccessoInterattivo(); }
    [[nodiscard]] QStringList getTitoliPunti() const;
    [[nodiscard]] static QString getTestoInizializza();
    [[nodiscard]] static QString getTestoBackup();
    [[nodiscard]] static QString getTestoRipristino();
    [[nodiscard]] static QString getTestoPunti();
    [[nodiscard]] int getSelezionato() const { return m_selezionato; }
    [[nodiscard]] const QList<FileId> &getPuntiRipristino() const { return m_puntiRipristino; }

    Q_INVOKABLE void inizializzaAccesso();
    Q_INVOKABLE void annullaAccesso();
    Q_INVOKABLE void eseguiBackup();
    Q_INVOKABLE void eseguiRipristino();
    // A tap on the row at that index of the restore points.
    Q_INVOKABLE void seleziona(int indice);

    // ProgressListener of the manager.
    void setDati(const QVariant &dati) override;
    void completato() override;
    void errore(const EccezioneUtente &errore) override;
    void percentuale(quint32) override {}
    void info(const QString &) override {}
    void popupOk(const QString &) override {}
    void richiedi(const QString &, Risposta risposta) override { risposta(false); }

signals:
    void statoCambiato();
    void puntiCambiati();

private:
    void setOccupato(bool occupato);
    void avviaBackup();

    PuntatoreGestoreBackup m_gb;
    QList<FileId> m_puntiRipristino;
    int m_selezionato = -1;
    bool m_occupato = false;
};
