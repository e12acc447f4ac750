// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/calcoli/ContributoUnificatoView.h"

#include "eccezioni/GestoreEccezioni.h"

ContributoUnificatoView::ContributoUnificatoView(QObject *parent)
    : Schermata(parent), m_calloutClasse(new CalloutModal(this)), m_calloutDettagli(new CalloutModal(this)),
      m_calloutValori(new CalloutModal(this))
{
    setTitolo(TITOLO);
}

void ContributoUnificatoView::inizializza()
{
    // A table that cannot be read is reported; the screen stays, with empty pickers.
    GestoreEccezioni::proteggiGui([this] {
        m_classi = GestoreContributo::getClassi();
        if (!m_classi.isEmpty()) {
            m_classeSelezionata = m_classi.first();
            inizializzaDettagli();
        }
    });
    m_checkboxes.clear();
    m_spunte.clear();
    emit sceltaCambiata();
}

void ContributoUnificatoView::creazioneCompletata()
{
    GestoreEccezioni::proteggiGui([this] {
        for (const auto &r : ContributoRiduzione::getRiduzioni()) {
            m_checkboxes.append(r);
            m_spunte.append(false);
        }
    });
    emit variazioniCambiate();
}

QStringList ContributoUnificatoView::getVariazioni() const
{
    QStringList r;
    for (const auto &v : m_checkboxes)
        r.append(v->getDescrizione());
    return r;
}

void ContributoUnificatoView::inizializzaDettagli()
{
    m_dettagli = GestoreContributo::getDettagli(m_classeSelezionata);
    if (!m_dettagli.isEmpty())
        m_dettaglioSelezionato = m_dettagli.first();
    inizializzaValori();
}

void ContributoUnificatoView::inizializzaValori()
{
    m_valori = GestoreContributo::getValoriStringa(m_classeSelezionata, m_dettaglioSelezionato);
    if (!m_valori.isEmpty()) {
        m_valoreSelezionato = m_valori.first();
        setRisultato(QString());
    }
}

void ContributoUnificatoView::setRisultato(const QString &testo)
{
    if (m_risultato == testo)
        return;
    m_risultato = testo;
    emit risultatoCambiato();
}

void ContributoUnificatoView::scegliClasse(int indice)
{
    if (indice < 0 || indice >= m_classi.size())
        return;
    GestoreEccezioni::proteggiGui([&] {
        setRisultato(QString());
        m_classeSelezionata = m_classi.at(indice);
        inizializzaDettagli();
    });
    emit sceltaCambiata();
    m_calloutClasse->close();
}

void ContributoUnificatoView::scegliDettaglio(int indice)
{
    if (indice < 0 || indice >= m_dettagli.size())
        return;
    GestoreEccezioni::proteggiGui([&] {
        setRisultato(QString());
        m_dettaglioSelezionato = m_dettagli.at(indice);
        inizializzaValori();
    });
    emit sceltaCambiata();
    m_calloutDettagli->close();
}

void ContributoUnificatoView::scegliValore(int indice)
{
    if (indice < 0 || indice >= m_valori.size())
        return;
    setRisultato(QString());
    m_valoreSelezionato = m_valori.at(indice);
    emit sceltaCambiata();
    m_calloutValori->close();
}

void ContributoUnificatoView::spunta(int indice, bool spuntata)
{
    if (indice < 0 || indice >= m_spunte.size() || m_spunte.at(indice) == spuntata)
        return;
    m_spunte[indice] = spuntata;
    emit variazioniCambiate();
}

void ContributoUnificatoView::calcola()
{
    GestoreEccezioni::proteggiGui([this] {
        ListaRiduzioni scelte;
        for (qsizetype i = 0; i < m_checkboxes.size(); ++i)
            if (m_spunte.at(i))
                scelte.append(m_checkboxes.at(i));
        setRisultato(GestoreContributo::calcolaString(m_classeSelezionata, m_dettaglioSelezionato,
                                                      m_valoreSelezionato, scelte));
    });
}
