// SPDX-License-Identifier: LicenseRef-Proprietary
#include "diagnostics/TestVari.h"

#include "common/Definizioni.h"
#include "common/Singleton.h"
#include "database/ResolverGenerico.h"
#include "listeners/ProgressListenerVuoto.h"
#include "objects/Soggetto.h"

namespace {
void eliminaCampione()
{
    if (auto trovato = ResolverGenerico::getInstance().getOggetto(TestOrvan::ID_CAMPIONE, Definizioni::SOGGETTO))
        trovato->elimina();
}
} // namespace

TestVari &TestVari::getInstance()
{
    return Singleton<TestVari>::get();
}

void TestVari::setInstance(std::unique_ptr<TestVari> hook)
{
    Singleton<TestVari>::set(std::move(hook));
}

void TestVari::resetPerTest()
{
    Singleton<TestVari>::elimina();
}

void TestVari::esegui(QObject *, QObject *) {}

void TestVari::errore(const EccezioneUtente &errore)
{
    ProgressListenerVuoto::istanza().errore(errore);
}

void TestVari::percentuale(quint32 valore)
{
    ProgressListenerVuoto::istanza().percentuale(valore);
}

void TestVari::info(const QString &testo)
{
    ProgressListenerVuoto::istanza().info(testo);
}

void TestVari::popupOk(const QString &testo)
{
    ProgressListenerVuoto::istanza().popupOk(testo);
}

void TestVari::richiedi(const QString &domanda, Risposta risposta)
{
    ProgressListenerVuoto::istanza().richiedi(domanda, std::move(risposta));
}

TestVari &TestOrvan::getInstance()
{
    if (!Singleton<TestVari>::esiste())
        Singleton<TestVari>::set(std::make_unique<TestOrvan>());
    return Singleton<TestVari>::get();
}

void TestOrvan::esegui(QObject *, QObject *)
{
    // Any failure (a closed database) stops the run at its step and is
    // reported to the hook's listener, never thrown at the caller.
    try {
        eliminaCampione();
        Soggetto campione;
        campione.setIdProposto(ID_CAMPIONE);
        campione.setCognome(COGNOME_CAMPIONE);
        campione.setNome(NOME_CAMPIONE);
        campione.setRuoloSoggetto(Definizioni::RUOLOSOGGETTOCONTROPARTE);
        campione.salva();
        eliminaCampione();
    } catch (const std::exception &e) {
        errore(EccezioneUtente::da(e));
    }
}
