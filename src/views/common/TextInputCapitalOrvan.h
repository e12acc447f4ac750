// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include <QObject>
#include <QString>

// A one-line field that turns the first character into upper case: the
// first time a user edit leaves exactly one character in it, and only once
// in the field's life. Text set by the program is no user edit. On iOS the
// field never changes what is typed.
class TextInputCapitalOrvan : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TextInputCapitalOrvanLogica)
    Q_PROPERTY(bool firstInsert READ isFirstInsert NOTIFY firstInsertCambiato)

public:
    explicit TextInputCapitalOrvan(QObject *parent = nullptr);

    [[nodiscard]] bool isFirstInsert() const { return m_firstInsert; }

    // After a user edit: the text the field must show.
    Q_INVOKABLE QString modificaUtente(const QString &testo);

signals:
    void firstInsertCambiato();

private:
    bool m_firstInsert = true;
};
