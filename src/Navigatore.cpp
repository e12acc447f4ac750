// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Navigatore.h"

#include "Orvan.h"
#include "eccezioni/GestoreEccezioni.h"
#include "views/common/Schermata.h"

Navigatore::Navigatore(QObject *parent) : Navigazione(parent) {}

// The app is going away: nothing is running inside the screen any more, and
// retired or covered screens still alive go with their parent.
Navigatore::~Navigatore() = default;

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

QStringList Navigatore::getRegistrate() const
{
    QStringList nomi = m_registro.keys();
    nomi.sort();
    return nomi;
}

void Navigatore::legaPagina(QObject *pagina, Schermata *schermata)
{
    if (schermata && schermata == m_corrente.get())
        m_paginaCorrente = pagina;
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
    m_pila.append(Voce{nome, dati, ++m_ultimoId, {}});
    aggiorna(transizione, m_pushPredefinita);
}

void Navigatore::replaceView(const QString &nome, const QVariant &dati, int transizione)
{
    if (!m_registro.contains(nome)) {
        GestoreEccezioni::gestisciEccezioneGui(EccezioneUtente(QStringLiteral("Schermata non disponibile: ") + nome));
        return;
    }
    togliDallaCima(1);
    m_pila.append(Voce{nome, dati, ++m_ultimoId, {}});
    aggiorna(transizione, m_pushPredefinita);
}

void Navigatore::popView(int transizione)
{
    if (m_pila.size() <= 1)
        return;
    togliDallaCima(1);
    aggiorna(transizione, m_popPredefinita);
}

void Navigatore::popToFirstView(int transizione)
{
    if (m_pila.size() <= 1)
        return;
    togliDallaCima(m_pila.size() - 1);
    aggiorna(transizione, m_popPredefinita);
}

void Navigatore::esci()
{
    Orvan::esci();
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

void Navigatore::aggiorna(int transizione, Transizione::Tipo predefinita)
{
    m_transizione = transizione == Transizione::Predefinita ? predefinita : transizione;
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

void Navigatore::togliDallaCima(qsizetype quante)
{
    for (; quante > 0 && !m_pila.isEmpty(); --quante) {
        if (Schermata *tenuta = m_pila.last().tenuta)
            tenuta->deleteLater();
        m_pila.removeLast();
    }
}

// A screen may navigate from inside its own handler: it is retired through
// the event loop, never deleted under its own feet, and not before its page.
void Navigatore::ritiraCorrente()
{
    Schermata *vecchia = m_corrente.release();
    if (!vecchia)
        return;
    // Covered, not popped: a screen that stays alive waits in its entry.
    if (vecchia->restaVivaSeCoperta()) {
        for (Voce &v : m_pila) {
            if (v.id == m_idCorrente) {
                vecchia->setParent(this);
                v.tenuta = vecchia;
                m_paginaCorrente.clear();
                return;
            }
        }
    }
    if (m_paginaCorrente) {
        vecchia->setParent(this);
        connect(m_paginaCorrente, &QObject::destroyed, vecchia, &QObject::deleteLater);
    } else {
        vecchia->deleteLater();
    }
    m_paginaCorrente.clear();
}

void Navigatore::mostraCima()
{
    ritiraCorrente();
    if (m_pila.isEmpty())
        return;
    if (Schermata *tenuta = m_pila.last().tenuta) {
        m_pila.last().tenuta.clear();
        tenuta->setParent(nullptr);
        m_corrente.reset(tenuta);
        m_idCorrente = m_pila.last().id;
        GestoreEccezioni::proteggiGui([tenuta] { tenuta->attivazione(); });
        return;
    }
    const Voce voce = m_pila.last();
    std::unique_ptr<Schermata> nuova;
    GestoreEccezioni::proteggiGui([&] { nuova = m_registro.value(voce.nome).fabbrica(); });
    if (!nuova)
        return;
    prepara(*nuova, voce.dati);
    m_corrente.reset(nuova.release());
    m_idCorrente = voce.id;
    Schermata *s = m_corrente.get();
    GestoreEccezioni::proteggiGui([s] { s->inizializza(); });
    if (m_daRifare || m_corrente.get() != s)
        return;
    GestoreEccezioni::proteggiGui([s] { s->creazioneCompletata(); });
    if (m_daRifare)
        return;
    GestoreEccezioni::proteggiGui([s] { s->attivazione(); });
}
