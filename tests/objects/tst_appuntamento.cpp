// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoOggetti.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/Definizioni.h"
#include "common/Orologio.h"
#include "database/Resolver.h"
#include "objects/Appuntamento.h"

#include <QTest>

using namespace SupportoOggetti;

namespace {
QDateTime locale(int anno, int mese, int giorno, int ora, int minuto)
{
    return QDateTime(QDate(anno, mese, giorno), QTime(ora, minuto), Qt::LocalTime);
}

qint64 ms(int anno, int mese, int giorno, int ora, int minuto)
{
    return locale(anno, mese, giorno, ora, minuto).toMSecsSinceEpoch();
}

std::shared_ptr<Appuntamento> ricarica(const Appuntamento &a)
{
    return std::dynamic_pointer_cast<Appuntamento>(ResolverGenerico::getInstance().getOggetto(a.getId(), Definizioni::APPUNTAMENTO));
}
} // namespace

// Agenda events: duration, notice days, save rules and forms.
class TestAppuntamento : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init()
    {
        ambiente.azzera();
        Orologio::fissa(ms(2014, 3, 5, 9, 5));
    }

    void nuovoEvento()
    {
        Appuntamento a;
        QCOMPARE(a.getDataInizio(), locale(2014, 3, 5, 10, 0));
        QCOMPARE(a.getOraFine(), locale(2014, 3, 5, 11, 0));
        QCOMPARE(a.getCategoria(), QStringLiteral("Appuntamento"));
        QCOMPARE(a.getIdLuogo(), QStringLiteral("0"));
        QCOMPARE(a.getIdPratica(), QStringLiteral("0"));
        QCOMPARE(a.getAutorita(), QStringLiteral("0"));
        QCOMPARE(a.getDataPreavviso().toMSecsSinceEpoch(), qint64(0));
        QVERIFY(!a.isCompletato());
        QVERIFY(!a.isRinviato());
        QVERIFY(!a.isModificato());
    }

    void durataMinima_data()
    {
        QTest::addColumn<int>("minutiFine"); // from the start; -999 for no end
        QTest::addColumn<int>("minutiAttesi");
        QTest::newRow("5 minuti: portato a 15") << 5 << 15;
        QTest::newRow("15 esatti: tenuto") << 15 << 15;
        QTest::newRow("un'ora: tenuto") << 60 << 60;
        QTest::newRow("prima dell'inizio") << -30 << 15;
        QTest::newRow("nessuna fine") << -999 << 15;
    }
    void durataMinima()
    {
        QFETCH(int, minutiFine);
        QFETCH(int, minutiAttesi);
        apriDatabase();
        auto a = std::make_shared<Appuntamento>();
        a->setDescrizione(QStringLiteral("Incontro"));
        const QDateTime inizio = locale(2014, 3, 30, 1, 50); // across the spring change
        a->setDataInizio(inizio);
        a->setOraFine(minutiFine == -999 ? QDateTime() : inizio.addSecs(minutiFine * 60));
        a->salva();
        const qint64 atteso = inizio.toMSecsSinceEpoch() + qint64(minutiAttesi) * 60000;
        QCOMPARE(a->getOraFine().toMSecsSinceEpoch(), atteso);
        QCOMPARE(ricarica(*a)->getOraFine().toMSecsSinceEpoch(), atteso);
    }

    void fineCortaCorrettaAncheSenzaAltreModifiche()
    {
        apriDatabase();
        ResolverGenerico::getInstance().eseguiQueryUpdate(
            QStringLiteral("INSERT INTO appuntamenti (id, ts, descrizione, datainizio, datafine) VALUES ('e', 1, 'x', 1000, 1000)"));
        auto a = std::dynamic_pointer_cast<Appuntamento>(ResolverGenerico::getInstance().getOggetto(QStringLiteral("e"), Definizioni::APPUNTAMENTO));
        QVERIFY(!a->isModificato());
        a->salva();
        QCOMPARE(valore(QStringLiteral("SELECT datafine FROM appuntamenti")), QStringLiteral("901000"));
    }

    void validazione_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("senza descrizione") << "<xa><dai>1000</dai></xa>" << "Occorre assegnare una descrizione all'evento";
        QTest::newRow("senza descrizione, inizio spazzatura") << "<xa><dai>x</dai></xa>" << "Occorre assegnare una descrizione all'evento";
        QTest::newRow("inizio spazzatura") << "<xa><des>d</des><dai>adesso</dai></xa>" << "La data inizio non può essere nulla";
        QTest::newRow("inizio NaN") << "<xa><des>d</des><dai>NaN</dai></xa>" << "La data inizio non può essere nulla";
        QTest::newRow("inizio 0 accettato") << "<xa><des>d</des><dai>0</dai></xa>" << "<nessun errore>";
        QTest::newRow("inizio mancante è 0") << "<xa><des>d</des></xa>" << "<nessun errore>";
    }
    void validazione()
    {
        QFETCH(QString, xml);
        apriDatabase();
        Appuntamento a;
        a.getFromXML(documento(xml).documentElement());
        QTEST(messaggioDi([&] { a.salva(); }), "messaggio");
        QCOMPARE(conta(QStringLiteral("appuntamenti")), a.isSalvato() ? 1 : 0);
    }

    void soloLaCategoriaCambiata()
    {
        apriDatabase();
        auto a = std::make_shared<Appuntamento>();
        a->setDescrizione(QStringLiteral("Udienza"));
        a->salva();
        Orologio::fissa(ms(2014, 3, 6, 9, 0));
        auto l = ricarica(*a);
        l->setCategoria(Appuntamento::CATEGORIA_APPUNTAMENTO);
        QVERIFY(!l->isModificato());
        l->setCategoria(Appuntamento::CATEGORIA_UDIENZA);
        QVERIFY(l->isModificato());
        l->salva();
        QCOMPARE(valore(QStringLiteral("SELECT categoria FROM appuntamenti")), QStringLiteral("Udienza"));
        QCOMPARE(tsModifica(QStringLiteral("appuntamenti")), ms(2014, 3, 6, 9, 0));
    }

    void giorniDiPreavviso_data()
    {
        QTest::addColumn<QDateTime>("inizio");
        QTest::addColumn<QDateTime>("preavviso");
        QTest::addColumn<QDateTime>("nuovoInizio");
        QTest::addColumn<qint64>("giorni");
        QTest::addColumn<QDateTime>("atteso");
        QTest::newRow("marzo verso aprile") << locale(2014, 3, 2, 9, 30) << locale(2014, 2, 27, 9, 30) << locale(2014, 4, 10, 9, 30)
                                            << qint64(3) << locale(2014, 4, 7, 9, 30);
        QTest::newRow("orario dell'inizio") << locale(2014, 3, 2, 9, 30) << locale(2014, 2, 27, 18, 0) << locale(2014, 4, 10, 15, 0)
                                            << qint64(3) << locale(2014, 4, 7, 15, 0);
        QTest::newRow("attraverso l'ora legale") << locale(2014, 3, 25, 10, 0) << locale(2014, 3, 20, 10, 0)
                                                  << locale(2014, 4, 1, 10, 0) << qint64(5) << locale(2014, 3, 27, 10, 0);
        QTest::newRow("attraverso l'ora solare") << locale(2014, 10, 20, 10, 0) << locale(2014, 10, 10, 10, 0)
                                                 << locale(2014, 10, 28, 10, 0) << qint64(10) << locale(2014, 10, 18, 10, 0);
        QTest::newRow("senza preavviso resta senza") << locale(2014, 3, 2, 9, 30) << QDateTime::fromMSecsSinceEpoch(0)
                                                     << locale(2014, 4, 10, 9, 30) << qint64(-1) << QDateTime::fromMSecsSinceEpoch(0);
    }
    void giorniDiPreavviso()
    {
        QFETCH(QDateTime, inizio);
        QFETCH(QDateTime, preavviso);
        QFETCH(QDateTime, nuovoInizio);
        QFETCH(qint64, giorni);
        QFETCH(QDateTime, atteso);
        Appuntamento a;
        a.setDataInizio(inizio);
        a.setDataPreavviso(preavviso);
        if (giorni >= 0)
            QCOMPARE(a.getGiorniPreavviso(), giorni);
        a.setModificato(false);
        a.setDataInizio(nuovoInizio);
        QVERIFY(a.isModificato());
        QCOMPARE(a.getDataPreavviso().toMSecsSinceEpoch(), atteso.toMSecsSinceEpoch());
        a.setModificato(false);
        a.setDataInizio(nuovoInizio); // the same start: no change
        QVERIFY(!a.isModificato());
    }

    void impostaGiorniNonSegnaModifica()
    {
        Appuntamento a;
        a.setDataInizio(locale(2014, 3, 2, 9, 30));
        a.setModificato(false);
        a.setGiorniPreavviso(2);
        QVERIFY(!a.isModificato());
        QCOMPARE(a.getDataPreavviso(), locale(2014, 2, 28, 9, 30));
    }

    void rigaAndataERitorno()
    {
        apriDatabase();
        auto a = std::make_shared<Appuntamento>();
        a->setDescrizione(QStringLiteral("Udienza di precisazione"));
        a->setCompletato(true);
        a->setDataInizio(locale(2014, 3, 2, 9, 30));
        a->setOraFine(locale(2014, 3, 2, 11, 0));
        a->setDataPreavviso(locale(2014, 2, 20, 8, 0)); // not a whole distance from the start
        a->setDataCompletamento(locale(2014, 3, 3, 0, 0));
        a->setCategoria(QStringLiteral("Udienza"));
        a->setRinviato(true);
        a->salva();
        auto l = ricarica(*a);
        QVERIFY(!l->isModificato());
        QCOMPARE(l->getDataPreavviso(), locale(2014, 2, 20, 8, 0));
        QCOMPARE(l->getDataInizio(), a->getDataInizio());
        QCOMPARE(l->getOraFine(), a->getOraFine());
        QCOMPARE(l->getDataCompletamento(), a->getDataCompletamento());
        QVERIFY(l->isCompletato());
        QVERIFY(l->isRinviato());
        QCOMPARE(valore(QStringLiteral("SELECT completato || rinviato FROM appuntamenti")), QStringLiteral("11"));
        QCOMPARE(l->getDescrizione(), a->getDescrizione());
        QCOMPARE(l->getCategoria(), QStringLiteral("Udienza"));
    }

    void xmlLetto_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("attesi"); // des, com, luo, pra, aut, cat, rin, dap, daf
        QTest::newRow("senza luo e com") << "<xa><id>1</id><des>d</des><dai>1000</dai></xa>"
                                         << QStringList{"d", "0", "", "", "", "", "0", "0", "0"};
        QTest::newRow("flag") << "<xa><com>true</com><rin>TRUE</rin></xa>" << QStringList{"", "1", "", "", "", "", "0", "0", "0"};
        QTest::newRow("testi interi, entità") << "<xa><des>" + QString(300, QLatin1Char('d')) + "</des><luo>58091001</luo>"
                                                 "<pra>p</pra><aut>" + QString(60, QLatin1Char('a')) + "</aut><cat>Evento&amp;nbsp;esterno</cat></xa>"
                                              << QStringList{QString(300, QLatin1Char('d')), "0", "58091001", "p",
                                                             QString(60, QLatin1Char('a')), "Evento esterno", "0", "0", "0"};
        QTest::newRow("date spazzatura come 0") << "<xa><dap>domani</dap><daf>NaN</daf></xa>"
                                                << QStringList{"", "0", "", "", "", "", "0", "0", "0"};
        QTest::newRow("date") << "<xa><dap>-5</dap><daf>1394000000000</daf></xa>"
                              << QStringList{"", "0", "", "", "", "", "0", "-5", "1394000000000"};
    }
    void xmlLetto()
    {
        QFETCH(QString, xml);
        Appuntamento a;
        a.getFromXML(documento(xml).documentElement());
        QVERIFY(a.isModificato());
        QTEST((QStringList{a.getDescrizione(), a.isCompletato() ? "1" : "0", a.getIdLuogo(), a.getIdPratica(), a.getAutorita(),
                           a.getCategoria(), a.isRinviato() ? "1" : "0",
                           QString::number(a.getDataPreavviso().toMSecsSinceEpoch()),
                           QString::number(a.getOraFine().toMSecsSinceEpoch())}),
              "attesi");
    }

    void descrizioneTagliataDalSetter()
    {
        Appuntamento a;
        a.setDescrizione(QString(300, QLatin1Char('d')));
        QCOMPARE(a.getDescrizione().size(), 255);
    }

    void xmlScritto()
    {
        Appuntamento a;
        a.setDescrizione(QStringLiteral("Studio & co."));
        a.setDataInizio(locale(2014, 3, 5, 9, 5));
        QCOMPARE(figli(a), (QStringList{"xa", "id", "ts", "des", "com", "dai", "daf", "dap", "dac", "aut", "luo", "cat",
                                        "pra", "rin"}));
        QCOMPARE(testoFiglio(a, QStringLiteral("dai")), QString::number(ms(2014, 3, 5, 9, 5)));
        QCOMPARE(testoFiglio(a, QStringLiteral("com")), QStringLiteral("0"));
        Appuntamento copia;
        copia.getFromXML(documento(a.toXMLDocumento().toString(-1)).documentElement());
        QCOMPARE(copia.getDescrizione(), a.getDescrizione());
        QCOMPARE(copia.getDataInizio(), a.getDataInizio());
        QCOMPARE(copia.getOraFine(), a.getOraFine());
    }

    void formaDiTesto()
    {
        Appuntamento a;
        a.setDescrizione(QStringLiteral("Udienza"));
        a.setDataInizio(locale(2014, 3, 5, 9, 5));
        QCOMPARE(a.toString(), QStringLiteral("5/3/2014 09:05 Udienza"));
    }
};
ORVAN_TEST(TestAppuntamento)

#include "tst_appuntamento.moc"
