// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/CalloutData.h"

#include "common/HelperDate.h"
#include "common/Orologio.h"

#include <algorithm>

CalloutData::CalloutData(QObject *parent) : CalloutModal(parent)
{
    impostaSpinner(Orologio::adessoData());
}

void CalloutData::setDataSelezionata(const QDateTime &data)
{
    if (data == m_dataSelezionata && data.isValid() == m_dataSelezionata.isValid())
        return;
    m_dataSelezionata = data;
    emit dataSelezionataCambiata();
}

void CalloutData::setDisplayMode(const QString &modo)
{
    const QString nuovo = modo == MODO_ORA ? MODO_ORA : MODO_DATA;
    if (nuovo == m_displayMode)
        return;
    m_displayMode = nuovo;
    emit displayModeCambiato();
    emit spinnerCambiato();
}

void CalloutData::primaDiAprire()
{
    // The spinner starts on the preset date, else on its own default: now.
    impostaSpinner(m_dataSelezionata.isValid() ? m_dataSelezionata : Orologio::adessoData());
}

void CalloutData::impostaSpinner(const QDateTime &valore)
{
    m_partenza = valore.toLocalTime();
    const int prima = m_giornoScelto.daysInMonth();
    m_giornoScelto = m_partenza.date();
    m_ora = m_partenza.time().hour();
    m_minuto = m_partenza.time().minute();
    emit spinnerCambiato();
    if (m_giornoScelto.daysInMonth() != prima)
        emit giorniNelMeseCambiati();
}

void CalloutData::cambiaGiorno(const QDate &giorno)
{
    if (!giorno.isValid() || giorno == m_giornoScelto)
        return;
    const int prima = m_giornoScelto.daysInMonth();
    m_giornoScelto = giorno;
    emit spinnerCambiato();
    if (giorno.daysInMonth() != prima)
        emit giorniNelMeseCambiati();
}

void CalloutData::setAnno(int anno)
{
    anno = std::clamp(anno, ANNO_MINIMO, ANNO_MASSIMO);
    const int giorni = QDate(anno, getMese(), 1).daysInMonth();
    cambiaGiorno(QDate(anno, getMese(), std::min(getGiorno(), giorni)));
}

void CalloutData::setMese(int mese)
{
    mese = std::clamp(mese, 1, 12);
    const int giorni = QDate(getAnno(), mese, 1).daysInMonth();
    cambiaGiorno(QDate(getAnno(), mese, std::min(getGiorno(), giorni)));
}

void CalloutData::setGiorno(int giorno)
{
    cambiaGiorno(QDate(getAnno(), getMese(), std::clamp(giorno, 1, getGiorniNelMese())));
}

void CalloutData::setOra(int ora)
{
    ora = std::clamp(ora, 0, 23);
    if (ora == m_ora)
        return;
    m_ora = ora;
    emit spinnerCambiato();
}

void CalloutData::setMinuto(int minuto)
{
    minuto = std::clamp(minuto, 0, 59);
    if (minuto == m_minuto)
        return;
    m_minuto = minuto;
    emit spinnerCambiato();
}

QStringList CalloutData::getNomiMesi()
{
    QStringList nomi;
    for (int m = 0; m < 12; ++m)
        nomi << HelperDate::getMese(m);
    return nomi;
}

QString CalloutData::getNomeGiorno() const
{
    // QDate counts Monday as 1 and Sunday as 7; the helper counts Sunday as 0.
    return HelperDate::getGiornoSettimana(m_giornoScelto.dayOfWeek() % 7);
}

QString CalloutData::getTestoValore() const
{
    const QDateTime valore = valoreSpinner();
    if (isModoOra())
        return HelperDate::getHM(valore);
    return getNomeGiorno() + QLatin1Char(' ') + HelperDate::getDMY(valore);
}

QDateTime CalloutData::valoreSpinner() const
{
    const QTime inizio = m_partenza.time();
    if (isModoOra())
        return HelperDate::componi(m_partenza.date(), QTime(m_ora, m_minuto, inizio.second(), inizio.msec()));
    return HelperDate::componi(m_giornoScelto, inizio);
}

void CalloutData::conferma()
{
    setDataSelezionata(valoreSpinner());
    close(true, QVariant(m_dataSelezionata));
}

void CalloutData::annulla()
{
    close();
}
