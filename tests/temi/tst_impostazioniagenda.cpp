// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/ServerHttpProva.h"

#include "Navigatore.h"
#include "OperazioniPianificateOrvan.h"
#include "common/Definizioni.h"
#include "common/DefinizioniCommon.h"
#include "common/Preferenze.h"
#include "properties/ColorPickerPopUp.h"
#include "properties/Colors.h"
#include "stats/GestoreStatistiche.h"
#include "stats/Stats.h"
#include "views/common/CalloutModal.h"
#include "views/impostazioni/ImpostazioniAgendaView.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using D = Definizioni;

namespace {
// The product's hooks with the statistics endpoint pointed at the test server.
class HooksProva : public OperazioniPianificateOrvan
{
public:
    explicit HooksProva(QString server) : m_server(std::move(server)) {}
    static void installa(const QString &server) { setInstance(std::make_unique<HooksProva>(server)); }
    QString getStatisticheServer() const override { return m_server; }
    QString getStatisticheAppId() const override { return QStringLiteral("http://app.prova/"); }

private:
    QString m_server;
};

enum Casella { UdienzeSeparate, OraInizio, OraFine, TipoEvento, Luogo };

bool leggi(const ImpostazioniAgendaView &v, int c)
{
    switch (c) {
    case UdienzeSeparate:
        return v.isUdienzeSeparate();
    case OraInizio:
        return v.isOraInizio();
    case OraFine:
        return v.isOraFine();
    case TipoEvento:
        return v.isTipoEvento();
    default:
        return v.isLuogo();
    }
}

void scrivi(ImpostazioniAgendaView &v, int c, bool valore)
{
    switch (c) {
    case UdienzeSeparate:
        return v.setUdienzeSeparate(valore);
    case OraInizio:
        return v.setOraInizio(valore);
    case OraFine:
        return v.setOraFine(valore);
    case TipoEvento:
        return v.setTipoEvento(valore);
    default:
        return v.setLuogo(valore);
    }
}

std::unique_ptr<ImpostazioniAgendaView> aperta()
{
    auto v = std::make_unique<ImpostazioniAgendaView>();
    v->inizializza();
    v->getColorPicker()->setLarghezza(200);
    v->getColorPicker()->riempiColori();
    return v;
}
} // namespace

// The agenda settings: every control writes its preference at once.
class TestImpostazioniAgenda : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void primoAvvio()
    {
        auto v = aperta();
        QCOMPARE(v->getTitolo(), QStringLiteral("Impostazioni Agenda"));
        QVERIFY(v->isVistaMensile());
        for (int c = UdienzeSeparate; c <= Luogo; ++c)
            QVERIFY2(leggi(*v, c), qPrintable(QString::number(c)));
        QCOMPARE(v->getAnteprimaUdienze(), Colors::COLOR_RED);
    }

    void caselle_data()
    {
        QTest::addColumn<int>("casella");
        QTest::addColumn<QString>("chiave");
        QTest::newRow("udienze separate") << int(UdienzeSeparate) << D::VISUALIZZA_UDIENZE_SEPARATE;
        QTest::newRow("ora di inizio") << int(OraInizio) << D::VISUALIZZA_ORA_INIZIO;
        QTest::newRow("ora di fine") << int(OraFine) << D::VISUALIZZA_ORA_FINE;
        QTest::newRow("tipo di evento") << int(TipoEvento) << D::VISUALIZZA_TIPO_EVENTO;
        QTest::newRow("luogo") << int(Luogo) << D::VISUALIZZA_LUOGO;
    }
    void caselle()
    {
        QFETCH(int, casella);
        QFETCH(QString, chiave);
        auto v = aperta();
        QSignalSpy spia(v.get(), &ImpostazioniAgendaView::cambiata);
        scrivi(*v, casella, false);
        QCOMPARE(Preferenze::getPreferenzaString(chiave), QStringLiteral("0"));
        QVERIFY(!leggi(*v, casella));
        QCOMPARE(spia.size(), 1);
        // Only its own preference.
        for (const QString &altra : {D::VISUALIZZA_UDIENZE_SEPARATE, D::VISUALIZZA_ORA_INIZIO, D::VISUALIZZA_ORA_FINE,
                                     D::VISUALIZZA_TIPO_EVENTO, D::VISUALIZZA_LUOGO})
            if (altra != chiave)
                QCOMPARE(Preferenze::getPreferenzaString(altra), QString());

        // Left and opened again (a new run too): the choice is shown.
        v.reset();
        Preferenze::resetPerTest();
        v = aperta();
        QVERIFY(!leggi(*v, casella));
        scrivi(*v, casella, true);
        QCOMPARE(Preferenze::getPreferenzaString(chiave), QStringLiteral("1"));
        v = aperta();
        QVERIFY(leggi(*v, casella));
    }

    void vista()
    {
        auto v = aperta();
        v->toccoVistaElenco();
        QVERIFY(!v->isVistaMensile());
        QCOMPARE(Preferenze::getPreferenzaString(D::VISUALIZZA_VISTA_MENSILE), QStringLiteral("0"));
        v = aperta();
        QVERIFY(!v->isVistaMensile());
        v->toccoVistaMensile();
        QCOMPARE(Preferenze::getPreferenzaString(D::VISUALIZZA_VISTA_MENSILE), QStringLiteral("1"));
        QVERIFY(aperta()->isVistaMensile());
    }

    void coloreUdienze_data()
    {
        QTest::addColumn<QPoint>("punto");
        QTest::addColumn<quint32>("atteso");
        QTest::newRow("il verde") << QPoint(160, 60) << Colors::COLOR_GREEN;
        QTest::newRow("l'arancio") << QPoint(60, 110) << Colors::COLOR_ORANGE;
        QTest::newRow("parte vuota dell'ultima riga: bordeaux") << QPoint(150, 210) << Colors::COLOR_BORDEAUX;
        QTest::newRow("il bianco") << QPoint(199, 0) << Colors::COLOR_WHITE;
    }
    void coloreUdienze()
    {
        QFETCH(QPoint, punto);
        QFETCH(quint32, atteso);
        auto v = aperta();
        v->getPannelloColore()->open(nullptr, true);
        v->toccoColorPicker(punto.x(), punto.y());
        QVERIFY(!v->getPannelloColore()->isAperto());
        QCOMPARE(v->getAnteprimaUdienze(), atteso);
        QCOMPARE(Preferenze::getPreferenzaString(D::COLORE_UDIENZE), QString::number(atteso));
        QCOMPARE(aperta()->getAnteprimaUdienze(), atteso);
    }

    void pagineStatistiche()
    {
        ServerHttpProva server;
        Preferenze::setPreferenzaBoolean(DefinizioniCommon::STATISTICHE_ATTIVE, true);
        HooksProva::installa(server.indirizzo(QStringLiteral("/")));
        auto v = aperta();

        v->toccoVistaMensile(); // already chosen: recorded and stored again
        v->toccoVistaElenco();
        v->toccoColorPicker(10, 10);
        v->toccoColorPicker(10, 10); // the same colour: recorded all the same
        v->setLuogo(false);          // check boxes record nothing
        v->setOraFine(false);
        QVERIFY(server.attendiRichieste(4));
        QTest::qWait(200);
        QStringList pagine;
        for (const RichiestaHttp &r : server.richieste())
            pagine << r.query().queryItemValue(QStringLiteral("action_name"), QUrl::FullyDecoded);
        QCOMPARE(pagine, (QStringList{Stats::IMPOSTAZIONI_VISTA_MENSILE, Stats::IMPOSTAZIONI_VISTA_ELENCO,
                                      Stats::IMPOSTAZIONI_COLORE_UDIENZE_MODIFICATO,
                                      Stats::IMPOSTAZIONI_COLORE_UDIENZE_MODIFICATO}));
        QCOMPARE(Preferenze::getPreferenzaString(D::VISUALIZZA_VISTA_MENSILE), QStringLiteral("0"));
    }

    void uscite()
    {
        Navigatore n;
        n.registra(QStringLiteral("Home"), [] { return std::make_unique<Schermata>(); });
        n.registra(QStringLiteral("Menu"), [] { return std::make_unique<Schermata>(); });
        n.registra(QStringLiteral("ImpostazioniAgendaView"), [] { return std::make_unique<ImpostazioniAgendaView>(); });
        n.pushView(QStringLiteral("Home"));
        n.pushView(QStringLiteral("Menu"));
        n.pushView(QStringLiteral("ImpostazioniAgendaView"));
        qobject_cast<ImpostazioniAgendaView *>(n.getSchermataCorrente())->indietro();
        QCOMPARE(n.getNomi(), (QStringList{"Home", "Menu"}));
        n.pushView(QStringLiteral("ImpostazioniAgendaView"));
        auto *v = qobject_cast<ImpostazioniAgendaView *>(n.getSchermataCorrente());
        QVERIFY(v->isVistaMensile());
        v->home();
        QCOMPARE(n.getNomi(), QStringList{"Home"});
    }
};
ORVAN_TEST(TestImpostazioniAgenda)

#include "tst_impostazioniagenda.moc"
