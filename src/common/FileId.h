// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QMetaType>
#include <QString>

// An identifier with a description (a Drive file's id and title); its text
// form, the one lists show, is the description.
class FileId
{
    Q_GADGET
    Q_PROPERTY(QString id READ getId)
    Q_PROPERTY(QString descrizione READ getDescrizione)

public:
    [[nodiscard]] const QString &getId() const { return _id; }
    void setId(const QString &id) { _id = id; }
    [[nodiscard]] const QString &getDescrizione() const { return _descrizione; }
    void setDescrizione(const QString &descrizione) { _descrizione = descrizione; }
    [[nodiscard]] QString toString() const { return _descrizione; }

private:
    QString _id = QString(QLatin1String(""));
    QString _descrizione = QString(QLatin1String(""));
};

Q_DECLARE_METATYPE(FileId)
