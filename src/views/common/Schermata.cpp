// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/Schermata.h"

#include "Navigatore.h"

Schermata::Schermata(QObject *parent) : QObject(parent) {}

void Schermata::setTitolo(const QString &titolo)
{
    if (titolo == m_titolo)
        return;
    m_titolo = titolo;
    emit titoloCambiato();
}

Navigatore *Schermata::getNavigatore() const
{
    return static_cast<Navigatore *>(m_navigatore.data());
}
