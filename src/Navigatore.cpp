// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Navigatore.h"

#include "eccezioni/GestoreEccezioni.h"
#include "views/common/Schermata.h"

namespace {
// A screen may navigate from inside its own handler: it is retired through
// the event loop, never deleted under its own feet.
void ritira(Schermata *s)
{
    if (s)
        s->deleteLater();
}
} // namespace

Navigatore::Navigatore(QObject *parent) : QObject(parent), m_corrente(nullptr, &ritira) {}

Navigatore::~Navigatore()
{
    // The app is going away: nothing is running inside the screen any more.
    delete m_corrente.release();
}

void Navigatore::registra(const QString &nome, Fabbrica fabbrica, const QUrl &qml)
{
    m_registro.insert(nome, Registrata{std::move(fabbrica), qml});
}

QUrl Navigatore::getQmlCorrente() const
{
    if (m_pila.isEmpty())
        return QUrl();
    return m_registro.value(m_pila.last().nome).qml;
}

QStringList Navigatore::getNomi() const
{
    QStringList nomi;
    for (const auto &v : m_pila)
        nomi << v.nome;
    return nomi;
}

void Navigatore::pushView(const QString &nome, const QVariant &dati, int transizione)
{
    if (!m_registro.contains(nome)) {
        GestoreEccezioni::gestisciEccezioneGui(EccezioneUtente(QStringLiteral("Schermata non disponibile: ") + nome));
        return;
    }
    m_pila.append(Voce{nome, dati});
    aggiorna(transizione, m_pushPredefinita);
}

void Navigatore::replaceView(const QString &nome, const QVariant &dati, int transizione)
{
    if (!m_registro.contains(nome)) {
        GestoreEccezioni::gestisciEccezioneGui(EccezioneUtente(QStringLiteral("Schermata non disponibile: ") + nome));
        return;
    }
    if (!m_pila.isEmpty())
        m_pila.removeLast();
    m_pila.append(Voce{nome, dati});
    aggiorna(transizione, m_pushPredefinita);
}

void Navigatore::popView(int transizione)
{
    if (m_pila.size() <= 1)
        return;
    m_pila.removeLast();
    aggiorna(transizione, m_popPredefinita);
}

void Navigatore::popToFirstView(int transizione)
{
    if (m_pila.size() <= 1)
        return;
    m_pila.resize(1);
    aggiorna(transizione, m_popPredefinita);
}

bool Navigatore::tastoIndietro()
{
    bool gestito = false;
    if (m_corrente)
        GestoreEccezioni::proteggiGui([&] { gestito = m_corrente->tastoIndietro(); });
    if (gestito)
        return true;
    if (m_pila.size() <= 1)
        return false;
    popView();
    return true;
}

void Navigatore::aggiorna(int transizione, Transizione predefinita)
{
    m_transizione = transizione == Predefinita ? predefinita : transizione;
    // A screen that navigates while it is being made (inside inizializza)
    // is served after it, by the same loop.
    if (m_inAggiornamento) {
        m_daRifare = true;
        return;
    }
    m_inAggiornamento = true;
    do {
        m_daRifare = false;
        mostraCima();
    } while (m_daRifare);
    m_inAggiornamento = false;
    emit schermataCambiata();
}

void Navigatore::mostraCima()
{
    m_corrente.reset();
    if (m_pila.isEmpty())
        return;
    const Voce voce = m_pila.last();
    std::unique_ptr<Schermata> nuova;
    GestoreEccezioni::proteggiGui([&] { nuova = m_registro.value(voce.nome).fabbrica(); });
    if (!nuova)
        return;
    nuova->m_navigatore = this;
    nuova->m_dati = voce.dati;
    m_corrente.reset(nuova.release());
    Schermata *s = m_corrente.get();
    GestoreEccezioni::proteggiGui([s] { s->inizializza(); });
    if (m_daRifare || m_corrente.get() != s)
        return;
    GestoreEccezioni::proteggiGui([s] { s->creazioneCompletata(); });
    if (m_daRifare)
        return;
    GestoreEccezioni::proteggiGui([s] { s->attivazione(); });
}
