// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/Schermata.h"

#include <QString>

// The sync information page: fixed text and a way back.
class SyncInfoView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(QString informazioni READ getInformazioni CONSTANT)

public:
    static inline const QString TITOLO = QStringLiteral("Informazioni Sync");
    static inline const QString PRIMO_PARAGRAFO =
        QStringLiteral("Stiamo completando le ultime prove della sincronizzazione con il PC.");
    static inline const QString SECONDO_PARAGRAFO =
        QStringLiteral("Ancora pochi giorni e potrai avere i dati sempre aggiornati fra smartphone, tablet e PC!");
    // The maker's mail address is a build setting.
    static inline const QString TERZO_PARAGRAFO =
        QStringLiteral("Nel frattempo puoi provare gratuitamente il programma dello studio per Windows: "
                       "scrivici a %1 per sapere come.");

    explicit SyncInfoView(QObject *parent = nullptr);

    // Three paragraphs, an empty line between them.
    [[nodiscard]] static QString getInformazioni();
};
