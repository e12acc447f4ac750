// SPDX-License-Identifier: LicenseRef-Proprietary
#include "Popolamento.h"

#include "DesktopFinto.h"

#include "database/ResolverGenerico.h"
#include "objects/Appuntamento.h"
#include "objects/Comune.h"
#include "objects/Fase.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "objects/SoggettoPratica.h"

#include <QList>
#include <memory>

namespace Popolamento {
void popolaApp(const Quantita &q)
{
    ResolverGenerico &resolver = ResolverGenerico::getInstance();
    resolver.beginTransaction();
    QList<std::shared_ptr<Comune>> comuni;
    for (int i = 0; i < q.comuni; ++i) {
        auto c = std::make_shared<Comune>();
        c->setCitta(QStringLiteral("Paese %1").arg(i));
        c->setCap(QStringLiteral("%1").arg(10000 + i % 90000));
        c->setProvincia(QStringLiteral("TO"));
        c->setCodicefiscale(QStringLiteral("A%1").arg(i % 1000, 3, 10, QLatin1Char('0')));
        c->salva();
        comuni << c;
    }
    auto comune = [&](int i) { return comuni.isEmpty() ? nullptr : comuni.at(i % comuni.size()).get(); };
    QList<std::shared_ptr<Soggetto>> soggetti;
    for (int i = 0; i < q.soggetti; ++i) {
        auto s = std::make_shared<Soggetto>();
        s->setCognome(QStringLiteral("Bruni %1").arg(i));
        s->setNome(QStringLiteral("Carla"));
        s->setRuoloSoggetto(QStringLiteral("Controparte"));
        s->setIndirizzo(QStringLiteral("Corso Francia %1 & figli").arg(i));
        s->setEmail(QStringLiteral("bruni%1@example.it").arg(i));
        s->setComune(comune(i));
        s->setLuogoNascita(comune(i + 1));
        s->setDataNascita(QDateTime::fromMSecsSinceEpoch(300000000000LL + qint64(i) * 86400000));
        s->setGenere(1 + i % 2);
        s->salva();
        soggetti << s;
    }
    QList<std::shared_ptr<Pratica>> pratiche;
    for (int i = 0; i < q.pratiche; ++i) {
        auto p = std::make_shared<Pratica>();
        p->setNumeroPratica(i + 1);
        p->setAnnoPratica(2014);
        p->setSerie(QStringLiteral("M"));
        p->setOggetto(QStringLiteral("Pratica %1 <riservata>").arg(i));
        p->setClassePratica(QStringLiteral("Penale"));
        p->setValoreCausa(250.25 + i);
        p->setDataCreazione(QDateTime::fromMSecsSinceEpoch(1390000000000LL + i));
        p->salva();
        pratiche << p;
    }
    auto pratica = [&](int i) { return pratiche.isEmpty() ? nullptr : pratiche.at(i % pratiche.size()).get(); };
    for (int i = 0; i < q.appuntamenti; ++i) {
        Appuntamento a;
        a.setDescrizione(QStringLiteral("Scadenza %1").arg(i));
        const QDateTime inizio = QDateTime::fromMSecsSinceEpoch(1410000000000LL + qint64(i) * 1800000);
        a.setDataInizio(inizio);
        a.setOraFine(inizio.addSecs(2700));
        a.setCategoria(QStringLiteral("Appuntamento"));
        a.setLuogo(comune(i));
        a.setPratica(pratica(i));
        a.setCompletato(i % 3 == 0);
        a.salva();
    }
    for (int i = 0; i < q.legami; ++i) {
        SoggettoPratica l;
        l.setIdSoggetto(soggetti.isEmpty() ? QStringLiteral("0") : soggetti.at(i % soggetti.size())->getId());
        l.setIdPratica(pratica(i) ? pratica(i)->getId() : QStringLiteral("0"));
        l.setIdDifensore(soggetti.isEmpty() ? QStringLiteral("0") : soggetti.at((i + 1) % soggetti.size())->getId());
        l.salva();
    }
    for (int i = 0; i < q.fasi; ++i) {
        Fase f;
        f.setIdTipoFase(QStringLiteral("%1").arg(1 + i % 14));
        f.setIdPratica(pratica(i) ? pratica(i)->getId() : QStringLiteral("0"));
        f.setDataInizio(QDateTime::fromMSecsSinceEpoch(1395000000000LL + i));
        f.setNumeroRuolo(i);
        f.setAnnoRuolo(2014);
        f.setIdLuogoAutorita(comune(i) ? comune(i)->getId() : QStringLiteral("0"));
        f.salva();
    }
    resolver.commitTransazione();
}

void popolaDesktop(DesktopFinto &desktop, const Quantita &q, qint64 base, int vecchi)
{
    if (vecchi > 0)
        desktop.generaVecchi(QStringLiteral("xc"), vecchi, base - 100000000000LL);
    desktop.genera(QStringLiteral("xc"), q.comuni, base);
    desktop.genera(QStringLiteral("xs"), q.soggetti, base);
    desktop.genera(QStringLiteral("xp"), q.pratiche, base);
    desktop.genera(QStringLiteral("xa"), q.appuntamenti, base);
    desktop.genera(QStringLiteral("xsp"), q.legami, base);
    desktop.genera(QStringLiteral("xf"), q.fasi, base);
}
} // namespace Popolamento
