// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "views/common/SchermataMenu.h"

#include <QString>
#include <QUrl>

// The tools menu: municipalities, themes, settings and the Drive backup.
class StrumentiView : public SchermataMenu
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP

public:
    static inline const QString TITOLO = QStringLiteral("Strumenti");

    // What the backup button hands to the Drive backup manager.
    static inline const QString CARTELLA_BACKUP = QStringLiteral("Orvan");
    static inline const QString PREFISSO_BACKUP = QStringLiteral("Orvan Mobile Backup");
    // The sign-in answers on a free loopback port of this address.
    static inline const QString REDIRECT_BACKUP = QStringLiteral("http://127.0.0.1");
    static inline const QString SCOPE_BACKUP = QStringLiteral(
        "https://www.googleapis.com/auth/drive https://www.googleapis.com/auth/drive.file "
        "https://www.googleapis.com/auth/userinfo.email https://www.googleapis.com/auth/userinfo.profile");

    explicit StrumentiView(QObject *parent = nullptr);

    // btnComuni, btnTemi, btnImpostazioni and btnBackup.
    Q_INVOKABLE void apriComuni();
    Q_INVOKABLE void apriTemi();
    Q_INVOKABLE void apriImpostazioni();
    Q_INVOKABLE void apriBackup();

};
