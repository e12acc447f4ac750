// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/GroupListaVuota.h"

#include "properties/Colors.h"
#include "properties/Icone.h"
#include "properties/Scale.h"

GroupListaVuota::GroupListaVuota(QObject *parent)
    : QObject(parent), m_coloreTesto(Colors::getColoreTextBackground()), m_dimensioneFont(Scale::getMedLabelSize())
{
}

GroupListaVuota::GroupListaVuota(const QString &iconaGrande, const QString &testo1, const QString &iconaPiccola,
                                 const QString &testo2, QObject *parent)
    : GroupListaVuota(parent)
{
    m_iconaGrande = iconaGrande;
    m_testo1 = testo1;
    m_iconaPiccola = iconaPiccola;
    m_testo2 = testo2;
}

void GroupListaVuota::imposta(QString &campo, const QString &valore)
{
    if (campo == valore)
        return;
    campo = valore;
    emit cambiato();
}

void GroupListaVuota::setIconaGrande(const QString &nome)
{
    imposta(m_iconaGrande, nome);
}

void GroupListaVuota::setTesto1(const QString &testo)
{
    imposta(m_testo1, testo);
}

void GroupListaVuota::setIconaPiccola(const QString &nome)
{
    imposta(m_iconaPiccola, nome);
}

void GroupListaVuota::setTesto2(const QString &testo)
{
    imposta(m_testo2, testo);
}

QUrl GroupListaVuota::getSorgenteGrande() const
{
    if (m_iconaGrande.isEmpty())
        return QUrl();
    return Icone::getUrlIcona(m_iconaGrande, Icone::ICONA_BOTTONI_GRANDI);
}

QUrl GroupListaVuota::getSorgentePiccola() const
{
    if (m_iconaPiccola.isEmpty())
        return QUrl();
    return Icone::getUrlIcona(m_iconaPiccola, Icone::ICONA_MEDIA);
}

int GroupListaVuota::getAltezzaGrande()
{
    return Icone::ICONA_BOTTONI_GRANDI;
}

int GroupListaVuota::getAltezzaPiccola()
{
    return Icone::ICONA_MEDIA;
}
