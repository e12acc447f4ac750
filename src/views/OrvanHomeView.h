// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/Schermata.h"

#include <QString>
#include <QStringList>
#include <QUrl>

// The home menu, the bottom screen once the login is done: a grid of round
// icon buttons leading to every area, the maker's screens in the action bar,
// the demo request and, on Android, the exit.
class OrvanHomeView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    // The grid's buttons by icon name, in the order they are made.
    Q_PROPERTY(QStringList pulsanti READ getPulsanti NOTIFY pulsantiCambiati)
    Q_PROPERTY(bool demoVisibile READ isDemoVisibile NOTIFY pulsantiCambiati)
    Q_PROPERTY(int colonne READ getColonne CONSTANT)
    Q_PROPERTY(int lato READ getLato CONSTANT)
    Q_PROPERTY(QUrl iconaInfo READ getIconaInfo CONSTANT)

public:
    static inline const QString TITOLO = QStringLiteral("Orvan Dozevude Varora");
    static inline const QString DOMANDA_USCITA = QStringLiteral("Vuoi chiudere Orvan mobile?");

    explicit OrvanHomeView(QObject *parent = nullptr);

    void inizializza() override;

    [[nodiscard]] QStringList getPulsanti() const { return m_pulsanti; }
    [[nodiscard]] bool isDemoVisibile() const { return m_demoVisibile; }
    [[nodiscard]] static int getColonne();
    [[nodiscard]] static int getLato();
    [[nodiscard]] static QUrl getIconaInfo();

    // A grid button, by its icon name.
    Q_INVOKABLE void premi(const QString &pulsante);
    // Left and right action-bar buttons, and the demo request.
    Q_INVOKABLE void apriInfo();
    Q_INVOKABLE void apriInfoMobile();
    Q_INVOKABLE void apriDemo();

    void apriAgenda();
    void confermaUscita();

signals:
    void pulsantiCambiati();

private:
    void apriView(const QString &nome);

    QStringList m_pulsanti;
    bool m_demoVisibile = true;
};
