// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/TextInputCapitalOrvan.h"

#include "common/HelperString.h"
#include "properties/Properties.h"

TextInputCapitalOrvan::TextInputCapitalOrvan(QObject *parent) : QObject(parent) {}

QString TextInputCapitalOrvan::modificaUtente(const QString &digitato)
{
    // Half a character left by the field's limit is no character typed.
    const QString testo = HelperString::caratteriInteri(digitato);
    if (!m_firstInsert || Properties::isIos())
        return testo;
    // One character as the user sees it: a surrogate pair counts as one.
    const bool unCarattere = testo.size() == 1 || (testo.size() == 2 && testo.at(0).isHighSurrogate());
    if (!unCarattere)
        return testo;
    m_firstInsert = false;
    emit firstInsertCambiato();
    return testo.toUpper();
}
