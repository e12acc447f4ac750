// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/Definizioni.h"

#include "common/Singleton.h"
#include "eccezioni/EccezioneUtente.h"

#include <QMap>
#include <array>
#include <utility>

namespace {
// Codes with a table, in the order getTabella compares them.
const std::array<std::pair<int, const QString *>, 12> &tabelle()
{
    static const std::array<std::pair<int, const QString *>, 12> t{{
        {Definizioni::ANNOTAZIONE, &Definizioni::TABELLAANNOTAZIONI},
        {Definizioni::SOGGETTO, &Definizioni::TABELLASOGGETTI},
        {Definizioni::COMUNE, &Definizioni::TABELLACOMUNI},
        {Definizioni::PRATICA, &Definizioni::TABELLAPRATICHE},
        {Definizioni::APPUNTAMENTO, &Definizioni::TABELLAAPPUNTAMENTI},
        {Definizioni::FASE, &Definizioni::TABELLAFASI},
        {Definizioni::SOGGETTOPRATICA, &Definizioni::TABELLASOGGETTIPRATICHE},
        {Definizioni::VEICOLO, &Definizioni::TABELLAVEICOLI},
        {Definizioni::VEICOLOPRATICA, &Definizioni::TABELLAVEICOLIPRATICHE},
        {Definizioni::COMPAGNIA, &Definizioni::TABELLACOMPAGNIE},
        {Definizioni::PRATICAINFORTUNISTICA, &Definizioni::TABELLAPRATICHEINFORTUNISTICA},
        {DefinizioniCommon::MODIFICA, &DefinizioniCommon::TABELLAMODIFICHE},
    }};
    return t;
}

// The seventeen codes the factory makes.
constexpr std::array<int, 17> FABBRICABILI{
    Definizioni::ANNOTAZIONE, Definizioni::SOGGETTO, Definizioni::COMUNE, Definizioni::PRATICA,
    Definizioni::APPUNTAMENTO, Definizioni::FASE, Definizioni::SOGGETTOPRATICA, Definizioni::AUTORITA,
    DefinizioniCommon::MODIFICA, Definizioni::SOGGETTODESCRIPTOR, Definizioni::ELEMENTOCOERENZA,
    Definizioni::DANNOTABELLA, Definizioni::DANNOBIOLOGICO, Definizioni::CONTRIBUTOUNIFICATO,
    Definizioni::CONTRIBUTORIDUZIONE, Definizioni::TARIFFA2014, Definizioni::TARIFFA2014VARIAZIONE,
};

// Filled by the record classes (the data layer), which the start-up
// registers: the core knows them only by their codes.
struct Registro
{
    QMap<int, Definizioni::Fabbrica> fabbriche;
    QMap<int, Definizioni::FabbricaBlocco> blocchi;
};

QMap<int, Definizioni::Fabbrica> &fabbriche()
{
    return Singleton<Registro>::get().fabbriche;
}

EccezioneUtente nonFabbricabile(int tipo)
{
    return EccezioneUtente(QStringLiteral("Tipo di oggetto non supportato in getNuovoOggetto: ") + QString::number(tipo));
}
} // namespace

QStringList Definizioni::statiPratiche()
{
    return {STATOAPERTA, STATOADEMPIMENTI, STATOUDIENZA, STATOSENTENZA, STATOMOTIVAZIONI,
            STATOPARCELLA, STATOPAGAMENTO, STATOCHIUDERE, STATOCHIUSA};
}

QStringList Definizioni::classiPratiche()
{
    return {CLASSECIVILE, CLASSEPENALE, CLASSEINFORTUNISTICA, CLASSETRIBUTARIO, CLASSEAMMINISTRATIVO, CLASSECONTABILE};
}

QStringList Definizioni::ruoliSoggetti()
{
    return {RUOLOSOGGETTOCLIENTE, RUOLOSOGGETTOCONTROPARTE, RUOLOSOGGETTOCONSULENTE,
            RUOLOSOGGETTOTERZO, RUOLOSOGGETTOAVVOCATO, RUOLOSOGGETTOAUTORITA};
}

QStringList Definizioni::ordinamentiPratiche()
{
    return {ORDINA_ANNONUMERO, ORDINA_NUMERO, ORDINA_OGGETTO, ORDINA_STATO};
}

QString Definizioni::getTabella(int tipo)
{
    for (const auto &[codice, nome] : tabelle())
        if (codice == tipo)
            return *nome;
    throw EccezioneUtente(QStringLiteral("Tipo non supportato in getTabella: ") + QString::number(tipo));
}

int Definizioni::getTipo(const QString &tabella)
{
    for (const auto &[codice, nome] : tabelle())
        if (*nome == tabella)
            return codice;
    throw EccezioneUtente(QStringLiteral("Tabella non supportata in getTipo: ") + tabella);
}

Definizioni::Fabbrica Definizioni::getFabbrica(int tipo)
{
    if (!isFabbricabile(tipo))
        throw nonFabbricabile(tipo);
    const auto it = fabbriche().constFind(tipo);
    if (it == fabbriche().constEnd() || !*it)
        throw nonFabbricabile(tipo);
    return *it;
}

std::shared_ptr<DBObject> Definizioni::getNuovoOggetto(int tipo)
{
    return getFabbrica(tipo)();
}

QString Definizioni::getDescrizione(int tipo)
{
    switch (tipo) {
    case ANNOTAZIONE: return QStringLiteral("Annotazione");
    case SOGGETTO: return QStringLiteral("Soggetto");
    case COMUNE: return QStringLiteral("Comune");
    case PRATICA: return QStringLiteral("Pratica");
    case APPUNTAMENTO: return QStringLiteral("Appuntamento");
    case FASE: return QStringLiteral("Fase");
    case SOGGETTOPRATICA: return QStringLiteral("Soggetto Pratica");
    default: return QString::number(tipo);
    }
}

void Definizioni::registraTipo(int tipo, Fabbrica fabbrica, FabbricaBlocco blocco)
{
    if (!isFabbricabile(tipo))
        throw nonFabbricabile(tipo);
    // A class registered earlier (a test's stand-in) keeps its place.
    if (fabbriche().contains(tipo))
        return;
    fabbriche().insert(tipo, std::move(fabbrica));
    if (blocco)
        Singleton<Registro>::get().blocchi.insert(tipo, std::move(blocco));
}

Definizioni::FabbricaBlocco Definizioni::getFabbricaBlocco(int tipo)
{
    return Singleton<Registro>::get().blocchi.value(tipo);
}

bool Definizioni::isFabbricabile(int tipo)
{
    for (int c : FABBRICABILI)
        if (c == tipo)
            return true;
    return false;
}

bool Definizioni::isRegistrato(int tipo)
{
    return fabbriche().contains(tipo);
}

void Definizioni::resetRegistroPerTest()
{
    Singleton<Registro>::elimina();
}
