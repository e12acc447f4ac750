// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "listeners/ProgressListener.h"
#include "views/common/Schermata.h"

#include <QString>

// The first screen: greets the user, asks for the database password when the
// user has set one, and opens the database as the resolver's listener. When
// the open ends it replaces itself by the terms of use or the home menu.
class LoginView : public Schermata, public ProgressListener
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QString testoBenvenuto READ getTestoBenvenuto NOTIFY statoCambiato)
    // The password field shows only for a database keyed with the user's password.
    Q_PROPERTY(bool passwordVisibile READ isPasswordVisibile NOTIFY statoCambiato)
    Q_PROPERTY(QString password READ getPassword WRITE setPassword NOTIFY passwordCambiata)
    Q_PROPERTY(bool ripristinoVisibile READ isRipristinoVisibile NOTIFY statoCambiato)
    // The status label: the progress texts of the open.
    Q_PROPERTY(QString stato READ getStato NOTIFY statoCambiato)
    Q_PROPERTY(bool occupato READ isOccupato NOTIFY statoCambiato)
    // False from the login press until the open ends, for both buttons.
    Q_PROPERTY(bool pulsantiAbilitati READ isPulsantiAbilitati NOTIFY statoCambiato)
    Q_PROPERTY(bool firstRun READ isFirstRun NOTIFY statoCambiato)
    Q_PROPERTY(bool cifrato READ isCifrato NOTIFY statoCambiato)

public:
    static inline const QString benvenuto = QStringLiteral("Benvenuto!");
    static inline const QString bentornato = QStringLiteral("Bentornato.");
    static inline const QString consiglio = QStringLiteral(
        "Per la sicurezza dei tuoi dati ti consigliamo di scegliere una password nella sezione \"cifratura\".");
    static inline const QString INSERISCI_PASSWORD = QStringLiteral(" Inserisci la password.");
    static inline const QString PASSWORD_NON_CORRETTA = QStringLiteral("La password inserita non è corretta");

    explicit LoginView(QObject *parent = nullptr);
    ~LoginView() override;

    void inizializza() override;
    void creazioneCompletata() override;
    void attivazione() override;
    // Under the recovery and diagnostic screens the login keeps what the user
    // saw (a password field asked for after a wrong key) and is not opened again.
    [[nodiscard]] bool restaVivaSeCoperta() const override { return true; }

    // The login button.
    Q_INVOKABLE void login();
    // The recovery button.
    Q_INVOKABLE void apriRipristino();
    // The shown area, once the screen is on the display.
    Q_INVOKABLE void mostrata(int larghezza, int altezza);

    [[nodiscard]] QString getTestoBenvenuto() const { return m_testoBenvenuto; }
    [[nodiscard]] bool isPasswordVisibile() const { return m_passwordVisibile; }
    [[nodiscard]] QString getPassword() const { return m_password; }
    void setPassword(const QString &password);
    [[nodiscard]] bool isRipristinoVisibile() const { return m_ripristinoVisibile; }
    [[nodiscard]] QString getStato() const { return m_stato; }
    [[nodiscard]] bool isOccupato() const { return m_occupato; }
    [[nodiscard]] bool isPulsantiAbilitati() const { return !m_inApertura; }
    [[nodiscard]] bool isFirstRun() const { return m_firstRun; }
    [[nodiscard]] bool isCifrato() const { return m_cifrato; }

    // ProgressListener of the resolver.
    void completato() override;
    void errore(const EccezioneUtente &errore) override;
    void percentuale(quint32 valore) override;
    void info(const QString &testo) override;
    void popupOk(const QString &testo) override;
    void richiedi(const QString &domanda, Risposta risposta) override;
    void setDati(const QVariant &dati) override;

signals:
    void statoCambiato();
    void passwordCambiata();
    // On iOS the window goes to full screen when the login is first shown.
    void richiestoSchermoIntero();

private:
    void fineApertura();
    void chiediPassword();
    void leggiDatabase();

    QString m_testoBenvenuto;
    QString m_password;
    QString m_stato;
    bool m_passwordVisibile = true;
    bool m_ripristinoVisibile = true;
    bool m_occupato = false;
    bool m_inApertura = false;
    bool m_firstRun = false;
    bool m_cifrato = false;
    bool m_mostrata = false;
    // A wrong key with the field hidden asked the user for the password.
    bool m_passwordChiesta = false;
};
