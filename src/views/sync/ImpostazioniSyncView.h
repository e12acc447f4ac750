// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/Schermata.h"

#include <QString>

// The sync settings: the desktop program's address, stored as typed (host,
// and port when needed) by the save button only.
class ImpostazioniSyncView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    // indirizzoServer: the field's text, the stored address until edited.
    Q_PROPERTY(QString indirizzoServer READ getIndirizzoServer WRITE setIndirizzoServer NOTIFY indirizzoCambiato)
    Q_PROPERTY(QString spiegazione READ getSpiegazione CONSTANT)

public:
    static inline const QString TITOLO = QStringLiteral("Impostazioni Sincronizzazione");
    static inline const QString SPIEGAZIONE =
        QStringLiteral("Con la sincronizzazione abilitata sarà possibile eliminare i dati solo dal PC, "
                       "fatta eccezione per gli eventi e le note.\n\n"
                       "Per avviare la sincronizzazione dovrai effettuare l'accesso al tuo utente sul PC ed avviare "
                       "da lì la sincronizzazione.");

    explicit ImpostazioniSyncView(QObject *parent = nullptr);

    [[nodiscard]] QString getIndirizzoServer() const { return m_indirizzo; }
    void setIndirizzoServer(const QString &indirizzo);
    [[nodiscard]] static QString getSpiegazione();

    // The save button: nothing is checked or trimmed, and the screen stays.
    Q_INVOKABLE void salva();
    Q_INVOKABLE void home();

signals:
    void indirizzoCambiato();

private:
    QString m_indirizzo;
};
