// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"
#include "testlib/AppFinestra.h"
#include "testlib/RegistroTest.h"
#include "testlib/Rulli.h"

#include "Navigatore.h"
#include "common/Orologio.h"
#include "objects/Appuntamento.h"
#include "objects/Fase.h"
#include "objects/ListaDBObject.h"
#include "objects/Pratica.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/CalloutControl.h"
#include "views/common/ContattoSelector.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PraticaSelector.h"
#include "views/pratiche/PraticaView.h"
#include "properties/Scale.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string_view>

namespace {
// What a user does to one wheel, and how many items it should move by
// (positive: later items; 0: any move, as a flick runs on by its speed).
struct Giro
{
    const char *nome;
    int elementi;
    std::function<void(AppFinestra &, const QQuickItem *)> fai;
};

const Giro GIU_DI_UNO{"un elemento in giù", -1,
                      [](AppFinestra &app, const QQuickItem *r) { Rulli::gira(app.finestra, r, 1, app.tocco()); }};
const Giro SU_DI_UNO{"un elemento in su", 1,
                     [](AppFinestra &app, const QQuickItem *r) { Rulli::gira(app.finestra, r, -1, app.tocco()); }};
const Giro SU_DI_TRE{"tre elementi in su", 3,
                     [](AppFinestra &app, const QQuickItem *r) { Rulli::gira(app.finestra, r, -3, app.tocco()); }};
const Giro LANCIO{"lancio", 0, [](AppFinestra &app, const QQuickItem *r) { Rulli::lancia(app.finestra, r, -1, app.tocco()); }};
// The desktop window's mouse wheel: a notch towards the user brings the next item.
const Giro ROTELLA_AVANTI{"rotella, uno scatto", 1,
                          [](AppFinestra &app, const QQuickItem *r) { Rulli::rotella(app.finestra, r, -1); }};
const Giro ROTELLA_INDIETRO{"rotella, due scatti indietro", -2,
                            [](AppFinestra &app, const QQuickItem *r) { Rulli::rotella(app.finestra, r, 2); }};

// Where a wheel of that many items lands, turned by `elementi` from `da`.
int atteso(int da, int elementi, int primo, int quanti, bool gira)
{
    const int indice = da - primo + elementi;
    if (!gira)
        return primo + std::clamp(indice, 0, quanti - 1);
    return primo + ((indice % quanti) + quanti) % quanti;
}

QString dueCifre(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

bool modoOra(const char *rullo)
{
    const std::string_view n(rullo);
    return n == "ora" || n == "minuto";
}
} // namespace

// The date and time picker in the real window: each wheel takes the item
// the user brings to its middle by a drag, a flick or the mouse wheel; the
// line above the wheels, "Conferma" and the field that opened the picker
// give that value; cancel leaves the field as it was. One class per device,
// each its own test entry.
class BancoRulli : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

protected:
    [[nodiscard]] virtual const Apparecchio &apparecchio() const = 0;

    // The picker of the field open, drawn, and its wheels at rest.
    static bool apri(AppFinestra &app, const char *campo, bool ora)
    {
        // A field below the page's edge is scrolled into sight first, as the user does.
        if (!app.portaInVista(app.elemento(campo)) || !app.clic(campo)) {
            qWarning("%s non si vede", campo);
            return false;
        }
        if (!QTest::qWaitFor([&] { return CalloutControl::isCalloutAperto() && app.elementoVisibile("valore"); })) {
            qWarning("%s non apre il selettore", campo);
            return false;
        }
        // A finger comes down on the wheels no sooner than the panel is drawn.
        QSignalSpy disegnato(app.finestra, &QQuickWindow::frameSwapped);
        if (!disegnato.wait(1000))
            return false;
        for (const char *nome : {"giorno", "mese", "anno", "ora", "minuto"})
            if (modoOra(nome) == ora && !Rulli::attendiFermo(ruota(app, nome))) {
                qWarning("la ruota %s non si ferma su un elemento", nome);
                return false;
            }
        return true;
    }
    // A wheel of the open picker (a screen may have a field of the same name).
    static QQuickItem *ruota(AppFinestra &app, const char *nome)
    {
        QQuickItem *cornice = app.elementoVisibile("valore");
        while (cornice && !cornice->inherits("QQuickPopupItem"))
            cornice = cornice->parentItem();
        const std::function<QQuickItem *(QQuickItem *)> cerca = [&](QQuickItem *item) -> QQuickItem * {
            if (!item->isVisible())
                return nullptr;
            if (item->objectName() == QLatin1String(nome) && item->inherits("QQuickTumbler"))
                return item;
            for (QQuickItem *figlio : item->childItems())
                if (QQuickItem *trovato = cerca(figlio))
                    return trovato;
            return nullptr;
        };
        return cornice ? cerca(cornice) : nullptr;
    }
    static QDate dataMostrata(AppFinestra &app)
    {
        return Rulli::data(ruota(app, "giorno"), ruota(app, "mese"), ruota(app, "anno"));
    }
    static QString oraMostrata(AppFinestra &app)
    {
        return Rulli::mezzo(ruota(app, "ora")) + QLatin1Char(':') + Rulli::mezzo(ruota(app, "minuto"));
    }
    static QString rigaSopra(AppFinestra &app) { return app.elementoVisibile("valore")->property("text").toString(); }
    static QString testo(AppFinestra &app, const char *campo) { return app.elemento(campo)->property("text").toString(); }
    static bool chiudi(AppFinestra &app, const char *bottone)
    {
        return app.clic(app.elementoVisibile(bottone)) && QTest::qWaitFor([] { return !CalloutControl::isCalloutAperto(); })
               && QTest::qWaitFor([&] { return !app.elementoVisibile("valore"); });
    }
    // What the wheels show on opening: the field's value, none an item off;
    // an empty field opens on today.
    static void apertoSulCampo(AppFinestra &app, const char *campo, bool ora)
    {
        const QString nelCampo = testo(app, campo);
        const QString attesoAperto = !nelCampo.isEmpty() ? nelCampo : Rulli::campo(Orologio::adessoData().date());
        QCOMPARE(ora ? oraMostrata(app) : Rulli::campo(dataMostrata(app)), attesoAperto);
    }

    // One wheel turned as `giro` says, from the picker of `campo`, then
    // confirmed: the turned wheel moved as far as the gesture took it, the
    // others stayed (the day inside its month), the line above and the field
    // read what the middles show.
    static void giraEConferma(AppFinestra &app, const char *campo, const char *nome, const Giro &giro)
    {
        const bool ora = modoOra(nome);
        QVERIFY(apri(app, campo, ora));
        QQuickItem *rullo = ruota(app, nome);
        QVERIFY(rullo);
        apertoSulCampo(app, campo, ora);
        if (QTest::currentTestFailed())
            return;
        const QDate primaData = ora ? QDate() : dataMostrata(app);
        const QString primaOra = ora ? oraMostrata(app) : QString();

        QQuickItem *lv = nullptr;
        for (auto *c : rullo->findChildren<QQuickItem *>()) if (c->inherits("QQuickListView")) lv = c;
        if (lv) qDebug() << "PRIMA" << giro.nome << lv->property("contentY") << Rulli::passo(rullo) << rullo->height();
        giro.fai(app, rullo);
        if (lv) qDebug() << "RILASCIO" << lv->property("contentY");
        QVERIFY2(Rulli::attendiFermo(rullo), nome);
        if (lv) qDebug() << "DOPO" << lv->property("contentY") << Rulli::mezzo(rullo);

        const std::string_view n(nome);
        QString attesoCampo;
        if (ora) {
            const int ore = Rulli::mezzo(ruota(app, "ora")).toInt();
            const int minuti = Rulli::mezzo(ruota(app, "minuto")).toInt();
            const int prima = n == "ora" ? primaOra.left(2).toInt() : primaOra.right(2).toInt();
            const int dopo = n == "ora" ? ore : minuti;
            if (giro.elementi != 0)
                QCOMPARE(dopo, atteso(prima, giro.elementi, 0, n == "ora" ? 24 : 60, true));
            else
                QVERIFY2(dopo != prima, "il lancio non ha girato la ruota");
            QCOMPARE(n == "ora" ? minuti : ore, n == "ora" ? primaOra.right(2).toInt() : primaOra.left(2).toInt());
            attesoCampo = dueCifre(ore) + QLatin1Char(':') + dueCifre(minuti);
            QCOMPARE(rigaSopra(app), attesoCampo);
        } else {
            const QDate dopo = dataMostrata(app);
            QVERIFY2(dopo.isValid(), "una ruota è ferma tra due elementi");
            const auto parte = [&](const QDate &d) { return n == "giorno" ? d.day() : n == "mese" ? d.month() : d.year(); };
            if (giro.elementi != 0) {
                const int quanti = n == "giorno" ? primaData.daysInMonth() : n == "mese" ? 12 : 201;
                QCOMPARE(parte(dopo), atteso(parte(primaData), giro.elementi, n == "anno" ? 1900 : 1, quanti, n != "anno"));
            } else {
                QVERIFY2(parte(dopo) != parte(primaData), "il lancio non ha girato la ruota");
            }
            if (n != "giorno")
                QCOMPARE(dopo.day(), std::min(primaData.day(), dopo.daysInMonth()));
            if (n != "mese")
                QCOMPARE(dopo.month(), primaData.month());
            if (n != "anno")
                QCOMPARE(dopo.year(), primaData.year());
            attesoCampo = Rulli::campo(dopo);
            QCOMPARE(rigaSopra(app), Rulli::riga(dopo));
        }
        QVERIFY(chiudi(app, "conferma"));
        QCOMPARE(testo(app, campo), attesoCampo);
    }
    // A turn, then "Annulla": the field keeps its value, and the wheels open
    // on it again.
    static void giraEAnnulla(AppFinestra &app, const char *campo, const char *nome)
    {
        const bool ora = modoOra(nome);
        const QString prima = testo(app, campo);
        QVERIFY(apri(app, campo, ora));
        GIU_DI_UNO.fai(app, ruota(app, nome));
        QVERIFY(Rulli::attendiFermo(ruota(app, nome)));
        QVERIFY(chiudi(app, "annulla"));
        QCOMPARE(testo(app, campo), prima);
        QVERIFY(apri(app, campo, ora));
        apertoSulCampo(app, campo, ora);
        QVERIFY(chiudi(app, "annulla"));
    }
    // After a failed turn, names it; false then, so that the test stops there.
    static bool riuscito(const char *campo, const char *nome, const Giro &giro)
    {
        if (QTest::currentTestFailed())
            qWarning("%s, ruota %s: %s", campo, nome, giro.nome);
        return !QTest::currentTestFailed();
    }

    // A new event, its start at 10:00 of the day the clock gives.
    bool nuovoEvento(AppFinestra &app, const QDate &giorno)
    {
        Orologio::fissa(QDateTime(giorno, QTime(9, 15)).toMSecsSinceEpoch());
        if (!app.entraFinoAllaHome())
            return false;
        AppuntamentoSelector::getInstance().setOggettoDaAprire(nullptr);
        app.nav().pushView(NomiSchermate::APPUNTAMENTO);
        return app.attendiPagina(QStringLiteral("AppuntamentoView"));
    }

private slots:
    void init() { ambiente.azzera(); }

    // Every wheel of both modes, on the event's "Data" and "Dalle ore".
    void rulli()
    {
        AppFinestra app(apparecchio());
        QVERIFY(nuovoEvento(app, QDate(2014, 11, 3)));
        QCOMPARE(testo(app, "dataInizio"), QStringLiteral("3 Novembre 2014"));
        QCOMPARE(testo(app, "oraInizio"), QStringLiteral("10:00"));
        std::vector<const Giro *> giri{&GIU_DI_UNO, &SU_DI_TRE, &LANCIO};
        if (!app.tocco())
            giri.insert(giri.end(), {&ROTELLA_AVANTI, &ROTELLA_INDIETRO});
        for (const char *nome : {"giorno", "mese", "anno", "ora", "minuto"}) {
            const char *campo = modoOra(nome) ? "oraInizio" : "dataInizio";
            for (const Giro *giro : giri) {
                giraEConferma(app, campo, nome, *giro);
                if (!riuscito(campo, nome, *giro))
                    return;
            }
        }
    }

    // A month or a year of another length keeps the day, moved to the new
    // month's last day when it has fewer; the day wheel then still follows the finger.
    void giornoSegueIlMese_data()
    {
        QTest::addColumn<QDate>("inizio");
        QTest::addColumn<QByteArray>("rullo");
        QTest::addColumn<bool>("avanti");
        QTest::newRow("31 gennaio, un mese avanti: 28 febbraio") << QDate(2014, 1, 31) << QByteArray("mese") << true;
        QTest::newRow("29 febbraio 2016, un anno indietro: 28 febbraio 2015") << QDate(2016, 2, 29) << QByteArray("anno") << false;
        QTest::newRow("30 marzo, un mese avanti: 30 aprile") << QDate(2014, 3, 30) << QByteArray("mese") << true;
        QTest::newRow("31 dicembre, un mese avanti: gennaio dello stesso anno") << QDate(2014, 12, 31) << QByteArray("mese")
                                                                                << true;
    }
    void giornoSegueIlMese()
    {
        QFETCH(QDate, inizio);
        QFETCH(QByteArray, rullo);
        QFETCH(bool, avanti);
        AppFinestra app(apparecchio());
        QVERIFY(nuovoEvento(app, inizio));
        const Giro &giro = avanti ? SU_DI_UNO : GIU_DI_UNO;
        giraEConferma(app, "dataInizio", rullo.constData(), giro);
        if (!riuscito("dataInizio", rullo.constData(), giro))
            return;
        giraEConferma(app, "dataInizio", "giorno", GIU_DI_UNO);
    }

    // The other screens' pickers: the phase's start, the postponement's date
    // and time, a contact's birth date; confirmed, then cancelled.
    void campiDelleSchermate_data()
    {
        QTest::addColumn<QString>("schermata");
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QByteArray>("rullo");
        QTest::newRow("Inizio fase") << NomiSchermate::PRATICA << QByteArray("dataInizioFase") << QByteArray("mese");
        QTest::newRow("data del rinvio") << NomiSchermate::RINVIA_APPUNTAMENTO << QByteArray("dataInizio") << QByteArray("anno");
        QTest::newRow("ora del rinvio") << NomiSchermate::RINVIA_APPUNTAMENTO << QByteArray("oraInizio") << QByteArray("minuto");
        QTest::newRow("data di nascita") << NomiSchermate::CONTATTO << QByteArray("dataNascita") << QByteArray("giorno");
    }
    void campiDelleSchermate()
    {
        QFETCH(QString, schermata);
        QFETCH(QByteArray, campo);
        QFETCH(QByteArray, rullo);
        Orologio::fissa(QDateTime(QDate(2014, 5, 20), QTime(10, 15)).toMSecsSinceEpoch());
        AppFinestra app(apparecchio());
        QVERIFY(app.entraFinoAllaHome());
        if (schermata == NomiSchermate::PRATICA) {
            auto p = SupportoPratiche::pratica(3, 2014, QString(), QStringLiteral("Rossi contro Bianchi"));
            auto f = std::make_shared<Fase>();
            f->setIdTipoFase(QStringLiteral("1"));
            f->setDataInizio(QDateTime(QDate(2013, 11, 4), QTime(0, 0)));
            p->getFasiTemporaneo()->append(f);
            p->salva();
            PraticaSelector::getInstance().setOggettoDaAprire(p);
            app.nav().pushView(schermata);
        } else if (schermata == NomiSchermate::RINVIA_APPUNTAMENTO) {
            auto e = SupportoPratiche::evento(QStringLiteral("Udienza Rossi"), QDateTime(QDate(2014, 3, 5), QTime(9, 30)));
            app.nav().pushView(schermata, QVariant::fromValue(e));
        } else {
            ContattoSelector::getInstance().setOggettoDaAprire(nullptr);
            app.nav().pushView(schermata);
        }
        QVERIFY(app.attendiPagina(schermata));
        // The case file's panels take taps once they have slid into place.
        if (auto *pv = app.schermata<PraticaView>())
            QTRY_VERIFY(pv->isCanClick());
        giraEConferma(app, campo.constData(), rullo.constData(), GIU_DI_UNO);
        if (!riuscito(campo.constData(), rullo.constData(), GIU_DI_UNO))
            return;
        giraEAnnulla(app, campo.constData(), rullo.constData());
    }

    // Every picker of a screen draws its rows alike: at the fields' text
    // size, the same distance apart, however tall the room beside its field.
    void righeComeICampi()
    {
        AppFinestra app(apparecchio());
        QVERIFY(app.entraFinoAllaHome());
        auto p = SupportoPratiche::pratica(3, 2014, QString(), QStringLiteral("Rossi contro Bianchi"));
        auto f = std::make_shared<Fase>();
        f->setIdTipoFase(QStringLiteral("1"));
        p->getFasiTemporaneo()->append(f);
        p->salva();
        PraticaSelector::getInstance().setOggettoDaAprire(p);
        app.nav().pushView(NomiSchermate::PRATICA);
        QVERIFY(app.attendiPagina(NomiSchermate::PRATICA));
        QTRY_VERIFY(app.schermata<PraticaView>()->isCanClick());
        const int testoCampo = app.elemento("dataCreazione")->property("font").value<QFont>().pixelSize();
        QList<double> passi;
        for (const char *campo : {"dataCreazione", "dataInizioFase"}) {
            QVERIFY(apri(app, campo, false));
            for (const char *nome : {"giorno", "mese", "anno"}) {
                const QQuickItem *r = ruota(app, nome);
                QVERIFY(r);
                passi << Rulli::passo(r);
                QList<const QQuickItem *> testi;
                const std::function<void(const QQuickItem *)> raccogli = [&](const QQuickItem *i) {
                    for (const QQuickItem *f : i->childItems()) {
                        if (f->inherits("QQuickText") && f->isVisible())
                            testi << f;
                        raccogli(f);
                    }
                };
                raccogli(r);
                QVERIFY(!testi.isEmpty());
                QCOMPARE(testi.first()->property("font").value<QFont>().pixelSize(), testoCampo);
            }
            QVERIFY(chiudi(app, "annulla"));
        }
        // About a finger's height apart on each, however tall its room.
        const double dito = Scale::getAltezzaTocco();
        for (double passo : std::as_const(passi))
            QVERIFY2(passo >= dito * 0.75 && passo <= dito * 1.6 + Scale::getMedLabelSize(),
                     qPrintable(QStringLiteral("rows %1 px apart, a finger %2 px").arg(passo).arg(dito)));
    }
};

// The phones of 480×800 and 640×1136 and the tablet with a finger, the
// desktop window with the mouse.
class TestRulliTelefono : public BancoRulli
{
    Q_OBJECT
    [[nodiscard]] const Apparecchio &apparecchio() const override { return Apparecchi::telefono; }
};
class TestRulliTelefonoAlto : public BancoRulli
{
    Q_OBJECT
    [[nodiscard]] const Apparecchio &apparecchio() const override { return Apparecchi::telefonoAlto; }
};
class TestRulliTablet : public BancoRulli
{
    Q_OBJECT
    [[nodiscard]] const Apparecchio &apparecchio() const override { return Apparecchi::tablet; }
};
class TestRulliDesktop : public BancoRulli
{
    Q_OBJECT
    [[nodiscard]] const Apparecchio &apparecchio() const override { return Apparecchi::desktop; }
};
ORVAN_TEST(TestRulliTelefono)
ORVAN_TEST(TestRulliTelefonoAlto)
ORVAN_TEST(TestRulliTablet)
ORVAN_TEST(TestRulliDesktop)

#include "tst_rulli.moc"
