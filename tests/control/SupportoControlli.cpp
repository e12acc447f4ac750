// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoControlli.h"

#include "OperazioniPianificateOrvan.h"
#include "database/Resolver.h"
#include "eccezioni/EccezioneUtente.h"
#include "objects/Comune.h"
#include "objects/Fase.h"
#include "objects/ListaDBObject.h"
#include "objects/Nota.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoDescriptor.h"

namespace SupportoControlli {
void apriDatabase()
{
    OperazioniPianificateOrvan::getInstance().avvioApplicazione();
    // The 9,048 seeded rows would only slow these tests down.
    Resolver::setFabbricaSeedComuni({});
    Resolver::inizializza(QString());
}

void chiudiDatabase()
{
    ResolverGenerico::getInstance().chiudiDatabase();
}

QDateTime data(int anno, int mese, int giorno, int ora, int minuti, int secondi, int ms)
{
    return QDateTime(QDate(anno, mese, giorno), QTime(ora, minuti, secondi, ms), Qt::LocalTime);
}

std::shared_ptr<Comune> comune(const QString &citta)
{
    auto c = std::make_shared<Comune>();
    c->setCitta(citta);
    c->setProvincia(QStringLiteral("RM"));
    c->salva();
    return c;
}

std::shared_ptr<Appuntamento> evento(const QString &descrizione, const QDateTime &inizio, const QString &categoria,
                                     const Comune *luogo)
{
    auto a = std::make_shared<Appuntamento>();
    a->setDescrizione(descrizione);
    a->setDataInizio(inizio);
    a->setOraFine(inizio.addSecs(3600));
    a->setCategoria(categoria);
    a->setLuogo(luogo);
    a->salva();
    return a;
}

std::shared_ptr<Pratica> pratica(int numero, int anno, const QString &serie, const QString &oggetto, const QString &stato)
{
    auto p = std::make_shared<Pratica>();
    p->setNumeroPratica(numero);
    p->setAnnoPratica(anno);
    p->setSerie(serie);
    p->setOggetto(oggetto);
    p->setStatoPratica(stato);
    p->setClassePratica(Definizioni::CLASSECIVILE);
    p->salva();
    return p;
}

std::shared_ptr<Soggetto> soggetto(const QString &cognome, const QString &nome)
{
    auto s = std::make_shared<Soggetto>();
    s->setCognome(cognome);
    s->setNome(nome);
    s->setRuoloSoggetto(Definizioni::RUOLOSOGGETTOCLIENTE);
    s->salva();
    return s;
}

void fase(const Pratica &pratica, const Comune *luogoAutorita)
{
    Fase f;
    f.setPratica(&pratica);
    f.setLuogoAutorita(luogoAutorita);
    f.salva();
}

void esegui(const QString &sql, const QVariantList &valori)
{
    ResolverGenerico::getInstance().eseguiQueryUpdate(sql, valori);
}

QStringList testi(const ListaDBObject &lista)
{
    QStringList r;
    for (const auto &o : lista.elementi()) {
        if (const auto a = std::dynamic_pointer_cast<Appuntamento>(o))
            r << a->getDescrizione();
        else if (const auto p = std::dynamic_pointer_cast<Pratica>(o))
            r << p->getNumeroSerieAnno();
        else if (const auto s = std::dynamic_pointer_cast<Soggetto>(o))
            r << s->getCognomeNome();
        else if (const auto c = std::dynamic_pointer_cast<Comune>(o))
            r << c->getCitta();
        else if (const auto n = std::dynamic_pointer_cast<Nota>(o))
            r << n->getTitolo();
        else if (o)
            r << o->toString();
        else
            r << QStringLiteral("<nullo>");
    }
    return r;
}

QStringList testi(const std::shared_ptr<ListaDBObject> &lista)
{
    return lista ? testi(*lista) : QStringList{QStringLiteral("<nessuna lista>")};
}

QString messaggioDi(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EccezioneUtente &e) {
        return e.getMessage();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nessun errore>");
}
} // namespace SupportoControlli
