// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/Schermata.h"

#include "properties/Icone.h"

Schermata::Schermata(QObject *parent) : QObject(parent) {}

void Schermata::setTitolo(const QString &titolo)
{
    if (titolo == m_titolo)
        return;
    m_titolo = titolo;
    emit titoloCambiato();
}

// A covered or popped screen may live on while its page animates out; what it
// asks then is not for the screen that is shown.
Navigazione *Schermata::navigazioneAttiva() const
{
    if (m_navigazione && m_navigazione->getSchermataCorrente() == this)
        return m_navigazione;
    return nullptr;
}

QUrl Schermata::getIconaIndietro()
{
    return Icone::getUrlActionBar(QStringLiteral("indietro"));
}

void Schermata::apriSchermata(const QString &nome, const QVariant &dati, int transizione)
{
    if (Navigazione *n = navigazioneAttiva())
        n->pushView(nome, dati, transizione);
}

void Schermata::sostituisciSchermata(const QString &nome, const QVariant &dati, int transizione)
{
    if (Navigazione *n = navigazioneAttiva())
        n->replaceView(nome, dati, transizione);
}

void Schermata::chiudiSchermata(int transizione)
{
    if (Navigazione *n = navigazioneAttiva())
        n->popView(transizione);
}

void Schermata::indietro()
{
    chiudiSchermata();
}

void Schermata::tornaAllaPrima(int transizione)
{
    if (Navigazione *n = navigazioneAttiva())
        n->popToFirstView(transizione);
}

void Schermata::esciDallApp()
{
    if (Navigazione *n = navigazioneAttiva())
        n->esci();
}

bool Schermata::isInCima() const
{
    return !m_navigazione || m_navigazione->getSchermataCorrente() == this;
}

void Navigazione::prepara(Schermata &schermata, const QVariant &dati)
{
    schermata.m_navigazione = this;
    schermata.m_dati = dati;
}
