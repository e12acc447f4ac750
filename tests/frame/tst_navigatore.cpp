// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "eccezioni/EccezioneUtente.h"
#include "views/common/PopUpOk.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
// Records the lifecycle of every screen it makes.
struct Diario
{
    QStringList eventi;
    int vive = 0;
};

class SchermataProva : public Schermata
{
public:
    using Schermata::chiudiSchermata;
    using Schermata::sostituisciSchermata;
    SchermataProva(Diario &d, QString nome) : m_diario(d), m_nome(std::move(nome)) { ++m_diario.vive; }
    ~SchermataProva() override
    {
        --m_diario.vive;
        m_diario.eventi << QStringLiteral("distrutta ") + m_nome;
    }
    void inizializza() override
    {
        m_diario.eventi << QStringLiteral("inizializza ") + m_nome + QLatin1Char(':') + getDati().toString();
        if (azioneInInizializza)
            azioneInInizializza(*this);
    }
    void creazioneCompletata() override { m_diario.eventi << QStringLiteral("creazione ") + m_nome; }
    void attivazione() override { m_diario.eventi << QStringLiteral("attivazione ") + m_nome; }
    bool tastoIndietro() override { return tieneIndietro; }
    [[nodiscard]] bool restaVivaSeCoperta() const override { return m_nome == QLatin1String("Viva"); }

    std::function<void(SchermataProva &)> azioneInInizializza;
    bool tieneIndietro = false;

private:
    Diario &m_diario;
    QString m_nome;
};

void svuotaCancellazioni()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestNavigatore : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    Diario diario;
    std::unique_ptr<Navigatore> nav;

    void registra(const QString &nome)
    {
        nav->registra(nome, [this, nome] { return std::make_unique<SchermataProva>(diario, nome); },
                      QUrl(QStringLiteral("qrc:/") + nome + QStringLiteral(".qml")));
    }

private slots:
    void init()
    {
        ambiente.azzera();
        diario = Diario();
        nav = std::make_unique<Navigatore>();
        for (const char *n : {"A", "B", "C"})
            registra(QString::fromLatin1(n));
    }
    void cleanup()
    {
        nav.reset();
        svuotaCancellazioni();
        QCOMPARE(diario.vive, 0);
    }

    void coperturaDistruggeERicostruisce()
    {
        nav->pushView(QStringLiteral("A"), QStringLiteral("dati di A"));
        QPointer<Schermata> a = nav->getSchermataCorrente();
        QVERIFY(a);
        nav->pushView(QStringLiteral("B"), 7);
        svuotaCancellazioni();
        QVERIFY(!a); // covered: destroyed
        QCOMPARE(diario.vive, 1);
        QCOMPARE(nav->getNomi(), (QStringList{"A", "B"}));

        diario.eventi.clear();
        nav->popView();
        svuotaCancellazioni();
        QCOMPARE(diario.vive, 1);
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("A"));
        // Made again from its screen data, after B is gone from the stack.
        QCOMPARE(nav->getSchermataCorrente()->getDati().toString(), QStringLiteral("dati di A"));
        QCOMPARE(diario.eventi, (QStringList{"inizializza A:dati di A", "creazione A", "attivazione A", "distrutta B"}));
    }

    // The window's page of a covered screen animates out bound to it: the
    // screen goes only with its page, and meanwhile moves nothing.
    void schermataCopertaViveQuantoLaSuaPagina()
    {
        nav->pushView(QStringLiteral("A"));
        QPointer<Schermata> a = nav->getSchermataCorrente();
        auto paginaA = std::make_unique<QObject>();
        nav->legaPagina(paginaA.get(), a);
        nav->pushView(QStringLiteral("B"));
        svuotaCancellazioni();
        QVERIFY(a);
        QCOMPARE(diario.vive, 2);

        static_cast<SchermataProva *>(a.data())->chiudiSchermata();
        QCOMPARE(nav->getNomi(), (QStringList{"A", "B"}));

        paginaA.reset();
        svuotaCancellazioni();
        QVERIFY(!a);
        QCOMPARE(diario.vive, 1);
    }

    void paginaDiUnaSchermataNonInCima()
    {
        nav->pushView(QStringLiteral("A"));
        QPointer<Schermata> a = nav->getSchermataCorrente();
        nav->pushView(QStringLiteral("B"));
        svuotaCancellazioni();
        QVERIFY(!a);
        // A page reported for a screen no longer shown keeps nothing alive.
        auto pagina = std::make_unique<QObject>();
        nav->legaPagina(pagina.get(), nullptr);
        QPointer<Schermata> b = nav->getSchermataCorrente();
        nav->popView();
        svuotaCancellazioni();
        QVERIFY(!b);
        QCOMPARE(diario.vive, 1);
    }

    // A screen that stays alive when covered is shown again as it was, only
    // activated; dropped from the stack, it goes.
    void schermataCheRestaVivaSotto()
    {
        registra(QStringLiteral("Viva"));
        nav->pushView(QStringLiteral("A"));
        nav->pushView(QStringLiteral("Viva"), QStringLiteral("d"));
        QPointer<Schermata> viva = nav->getSchermataCorrente();
        nav->pushView(QStringLiteral("B"));
        svuotaCancellazioni();
        QVERIFY(viva);
        QCOMPARE(diario.vive, 2);
        static_cast<SchermataProva *>(viva.data())->chiudiSchermata(); // covered: asks nothing
        QCOMPARE(nav->getNomi(), (QStringList{"A", "Viva", "B"}));

        diario.eventi.clear();
        nav->popView();
        svuotaCancellazioni();
        QCOMPARE(nav->getSchermataCorrente(), viva.data());
        QCOMPARE(diario.eventi, (QStringList{"attivazione Viva", "distrutta B"}));

        nav->pushView(QStringLiteral("B"));
        nav->popToFirstView();
        svuotaCancellazioni();
        QVERIFY(!viva);
        QCOMPARE(nav->getNomi(), QStringList{"A"});
        QCOMPARE(diario.vive, 1);
    }

    void sostituzioneEPrimaSchermata()
    {
        nav->pushView(QStringLiteral("A"));
        nav->pushView(QStringLiteral("B"));
        nav->replaceView(QStringLiteral("C"), QStringLiteral("x"));
        QCOMPARE(nav->getNomi(), (QStringList{"A", "C"}));
        QCOMPARE(nav->getDatiCorrenti().toString(), QStringLiteral("x"));
        nav->pushView(QStringLiteral("B"));
        nav->popToFirstView();
        QCOMPARE(nav->getNomi(), QStringList{"A"});
        QCOMPARE(nav->getProfondita(), 1);
        nav->popView(); // the bottom screen stays
        QCOMPARE(nav->getNomi(), QStringList{"A"});
        QVERIFY(nav->getSchermataCorrente());
    }

    void transizioni_data()
    {
        QTest::addColumn<int>("richiesta");
        QTest::addColumn<bool>("pop");
        QTest::addColumn<int>("attesa");
        QTest::newRow("push predefinita") << int(Transizione::Predefinita) << false << int(Transizione::SlidePush);
        QTest::newRow("pop predefinita") << int(Transizione::Predefinita) << true << int(Transizione::SlidePop);
        QTest::newRow("push con dissolvenza") << int(Transizione::Dissolvenza) << false << int(Transizione::Dissolvenza);
        QTest::newRow("pop senza transizione") << int(Transizione::Nessuna) << true << int(Transizione::Nessuna);
    }
    void transizioni()
    {
        QFETCH(int, richiesta);
        QFETCH(bool, pop);
        QFETCH(int, attesa);
        nav->pushView(QStringLiteral("A"));
        nav->pushView(QStringLiteral("B"));
        QSignalSpy cambiata(nav.get(), &Navigatore::schermataCambiata);
        QVERIFY(cambiata.isValid());
        if (pop)
            nav->popView(richiesta);
        else
            nav->pushView(QStringLiteral("C"), QVariant(), richiesta);
        QCOMPARE(cambiata.count(), 1);
        QCOMPARE(nav->getTransizioneCorrente(), attesa);
    }

    void tastoIndietro()
    {
        nav->pushView(QStringLiteral("A"));
        QVERIFY(!nav->tastoIndietro()); // bottom screen: left to the system
        nav->pushView(QStringLiteral("B"));
        static_cast<SchermataProva *>(nav->getSchermataCorrente())->tieneIndietro = true;
        QVERIFY(nav->tastoIndietro());
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("B"));
        static_cast<SchermataProva *>(nav->getSchermataCorrente())->tieneIndietro = false;
        QVERIFY(nav->tastoIndietro());
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("A"));
    }

    void navigazioneDallInizializzazione()
    {
        // A screen that replaces itself while it is being made (as the login does).
        nav->registra(QStringLiteral("Salta"), [this] {
            auto s = std::make_unique<SchermataProva>(diario, QStringLiteral("Salta"));
            s->azioneInInizializza = [](SchermataProva &me) { me.sostituisciSchermata(QStringLiteral("C")); };
            return s;
        });
        nav->pushView(QStringLiteral("A"));
        nav->pushView(QStringLiteral("Salta"));
        svuotaCancellazioni();
        QCOMPARE(nav->getNomi(), (QStringList{"A", "C"}));
        QCOMPARE(diario.vive, 1);
        QVERIFY(!diario.eventi.contains(QStringLiteral("attivazione Salta")));
        QVERIFY(diario.eventi.contains(QStringLiteral("attivazione C")));
    }

    void schermataSconosciuta()
    {
        nav->pushView(QStringLiteral("A"));
        nav->pushView(QStringLiteral("Nessuna"));
        QCOMPARE(nav->getNomi(), QStringList{"A"});
        QVERIFY(PopUpOk::getInstance().isAperto());
        QCOMPARE(PopUpOk::getInstance().getTesto(), QStringLiteral("Schermata non disponibile: Nessuna"));
    }

    void fabbricaCheLancia()
    {
        nav->registra(QStringLiteral("Rotta"), []() -> std::unique_ptr<Schermata> {
            throw EccezioneUtente(QStringLiteral("Impossibile aprire la schermata"));
        });
        nav->pushView(QStringLiteral("A"));
        nav->pushView(QStringLiteral("Rotta"));
        QVERIFY(PopUpOk::getInstance().isAperto());
        QCOMPARE(PopUpOk::getInstance().getTesto(), QStringLiteral("Impossibile aprire la schermata"));
        QVERIFY(!nav->getSchermataCorrente());
        nav->popView();
        QCOMPARE(nav->getNomeCorrente(), QStringLiteral("A"));
        QVERIFY(nav->getSchermataCorrente());
    }

    void qmlDellaSchermata()
    {
        QCOMPARE(nav->getQmlCorrente(), QUrl());
        nav->pushView(QStringLiteral("B"));
        QCOMPARE(nav->getQmlCorrente(), QUrl(QStringLiteral("qrc:/B.qml")));
    }
};

ORVAN_TEST(TestNavigatore)
#include "tst_navigatore.moc"
