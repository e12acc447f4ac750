// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/calcoli/TariffeView.h"

#include "eccezioni/GestoreEccezioni.h"

#include <QVariantMap>

TariffeView::TariffeView(QObject *parent)
    : Schermata(parent), m_calloutClasse(new CalloutModal(this)), m_calloutDescrizioni(new CalloutModal(this)),
      m_calloutScaglioni(new CalloutModal(this))
{
    setTitolo(TITOLO);
}

void TariffeView::inizializza()
{
    m_classi = Tariffa2014::getClassi();
    m_classeSelezionata = m_classi.first();
    // A table that cannot be read is reported; the class picker still works.
    GestoreEccezioni::proteggiGui([this] { inizializzaDescrizioni(); });
    m_fasi.clear();
    emit sceltaCambiata();
    emit fasiCambiate();
}

QStringList TariffeView::getEtichetteScaglioni() const
{
    QStringList r;
    for (const auto &s : m_scaglioni)
        r.append(getLabel(*s));
    return r;
}

QString TariffeView::getEtichettaScaglione() const
{
    return m_scaglioneSelezionato ? getLabel(*m_scaglioneSelezionato) : QString();
}

QVariantList TariffeView::getRigheFasi() const
{
    QVariantList r;
    for (const auto &f : m_fasi)
        r.append(QVariantMap{{QStringLiteral("testo"), f->getDescrizione()},
                             {QStringLiteral("messaggio"), f->getTestoImporti()}});
    return r;
}

void TariffeView::inizializzaDescrizioni()
{
    m_descrizioni = Tariffa2014::getDescrizioni(m_classeSelezionata);
    if (!m_descrizioni.isEmpty())
        m_descrizioneSelezionata = m_descrizioni.first();
    inizializzaScaglioni();
}

void TariffeView::inizializzaScaglioni()
{
    m_scaglioni = Tariffa2014::getScaglioni(m_classeSelezionata, m_descrizioneSelezionata);
    if (!m_scaglioni.isEmpty()) {
        m_scaglioneSelezionato = m_scaglioni.first();
        resetRisultato();
    }
}

void TariffeView::resetRisultato()
{
    m_fasi.clear();
    emit fasiCambiate();
}

void TariffeView::scegliClasse(int indice)
{
    if (indice < 0 || indice >= m_classi.size())
        return;
    GestoreEccezioni::proteggiGui([&] {
        resetRisultato();
        m_classeSelezionata = m_classi.at(indice);
        inizializzaDescrizioni();
    });
    emit sceltaCambiata();
    m_calloutClasse->close();
}

void TariffeView::scegliDescrizione(int indice)
{
    if (indice < 0 || indice >= m_descrizioni.size())
        return;
    GestoreEccezioni::proteggiGui([&] {
        resetRisultato();
        m_descrizioneSelezionata = m_descrizioni.at(indice);
        inizializzaScaglioni();
    });
    emit sceltaCambiata();
    m_calloutDescrizioni->close();
}

void TariffeView::scegliScaglione(int indice)
{
    // With an empty table there is no bracket to pick: no phases, never a null row.
    if (indice < 0 || indice >= m_scaglioni.size())
        return;
    resetRisultato();
    m_scaglioneSelezionato = m_scaglioni.at(indice);
    // An amount the tariff cannot work out is reported; the list stays empty.
    GestoreEccezioni::proteggiGui([this] { m_fasi = m_scaglioneSelezionato->getFasi(); });
    emit sceltaCambiata();
    emit fasiCambiate();
    m_calloutScaglioni->close();
}
