// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoPratiche.h"

#include "Navigatore.h"
#include "OperazioniPianificateOrvan.h"
#include "RegistroSchermate.h"
#include "database/Resolver.h"
#include "objects/Appuntamento.h"
#include "objects/ListaDBObject.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "views/common/NomiSchermate.h"

namespace SupportoPratiche {

void apriDatabase()
{
    OperazioniPianificateOrvan::getInstance().avvioApplicazione();
    Resolver::setFabbricaSeedComuni({});
    Resolver::inizializza(QString());
}

void registraPratiche(Navigatore &navigatore)
{
    registraSchermate(navigatore);
    for (const QString &nome : {NomiSchermate::CONTATTI, NomiSchermate::COMUNI, NomiSchermate::CONTATTO,
                                NomiSchermate::APPUNTAMENTO})
        if (!navigatore.isRegistrata(nome))
            navigatore.registra(nome, [] { return std::make_unique<Schermata>(); });
}

std::shared_ptr<Pratica> pratica(int numero, int anno, const QString &serie, const QString &oggetto,
                                 const QString &stato, const QString &classe)
{
    auto p = std::make_shared<Pratica>();
    p->setNumeroPratica(numero);
    p->setAnnoPratica(anno);
    p->setSerie(serie);
    p->setOggetto(oggetto);
    p->setStatoPratica(stato);
    p->setClassePratica(classe);
    p->salva();
    return p;
}

std::shared_ptr<Soggetto> soggetto(const QString &cognome, const QString &nome, const QString &ruolo)
{
    auto s = std::make_shared<Soggetto>();
    s->setCognome(cognome);
    s->setNome(nome);
    s->setRuoloSoggetto(ruolo);
    s->salva();
    return s;
}

std::shared_ptr<Appuntamento> evento(const QString &descrizione, const QDateTime &inizio)
{
    auto a = std::make_shared<Appuntamento>();
    a->setDescrizione(descrizione);
    a->setDataInizio(inizio);
    a->setOraFine(inizio.addSecs(3600));
    a->salva();
    return a;
}

QStringList etichette(const ListaDBObject &lista)
{
    QStringList r;
    for (int i = 0; i < lista.size(); ++i)
        r << lista.aspetto(i).etichetta;
    return r;
}

} // namespace SupportoPratiche
