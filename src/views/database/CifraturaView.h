// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/Schermata.h"

#include <QString>

// The database password screen: creates the user's own password or changes
// it, and re-keys the open database with it. The passwords live only in the
// three fields and are never traced or kept anywhere else.
class CifraturaView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    // Fixed when the screen is made: true when a password of the user's is in use.
    Q_PROPERTY(bool cifrato READ isCifrato CONSTANT)
    Q_PROPERTY(QString testoPulsante READ getTestoPulsante CONSTANT)
    Q_PROPERTY(QString testoInfo READ getTestoInfo CONSTANT)
    Q_PROPERTY(QString vecchiaPassword READ getVecchiaPassword WRITE setVecchiaPassword NOTIFY campiCambiati)
    Q_PROPERTY(QString password READ getPassword WRITE setPassword NOTIFY campiCambiati)
    Q_PROPERTY(QString confermaPassword READ getConfermaPassword WRITE setConfermaPassword NOTIFY campiCambiati)

public:
    static inline const QString TITOLO = QStringLiteral("Impostazioni Cifratura");
    static inline const QString CREA_PASSWORD = QStringLiteral("Crea Password");
    static inline const QString CAMBIA_PASSWORD = QStringLiteral("Cambia Password");
    static inline const QString VECCHIA_ERRATA = QStringLiteral("Attenzione! La vecchia password non è corretta!");
    static inline const QString NON_COINCIDONO = QStringLiteral("Le password non coincidono!");
    static inline const QString COMPLETATA =
        QStringLiteral("Operazione completata, prendere nota della nuova password in un posto sicuro");

    explicit CifraturaView(QObject *parent = nullptr);

    void inizializza() override;

    [[nodiscard]] bool isCifrato() const { return m_cifrato; }
    [[nodiscard]] QString getTestoPulsante() const { return m_cifrato ? CAMBIA_PASSWORD : CREA_PASSWORD; }
    [[nodiscard]] static QString getTestoInfo();
    [[nodiscard]] QString getVecchiaPassword() const { return m_vecchia; }
    void setVecchiaPassword(const QString &testo);
    [[nodiscard]] QString getPassword() const { return m_password; }
    void setPassword(const QString &testo);
    [[nodiscard]] QString getConfermaPassword() const { return m_conferma; }
    void setConfermaPassword(const QString &testo);

    // btnCifra and the back button.
    Q_INVOKABLE void cifra();

signals:
    void campiCambiati();

private:
    void svuotaCampi();

    bool m_cifrato = false;
    QString m_vecchia;
    QString m_password;
    QString m_conferma;
};
