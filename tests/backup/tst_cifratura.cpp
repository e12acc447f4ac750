// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"
#include "testlib/Traccia.h"

#include "Navigatore.h"
#include "common/DefinizioniCommon.h"
#include "common/HelperAS.h"
#include "common/Preferenze.h"
#include "database/ConnessioneDB.h"
#include "database/ErroriDatabase.h"
#include "database/GeneratoreChiavi.h"
#include "database/Resolver.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpOk.h"
#include "views/database/CifraturaView.h"

#include <QFile>
#include <QTest>

namespace {
const QString VECCHIA = QStringLiteral("Vecchia123");
const QString NUOVA = QStringLiteral("Nuova2024x");

// True when the database file opens with the key of this password.
bool siApreCon(const QString &password)
{
    try {
        auto c = ConnessioneDB::apriConChiave(ResolverGenerico::getInstance().getFileDatabase(),
                                              GeneratoreChiavi::chiave(password));
        return c != nullptr;
    } catch (const std::exception &) {
        return false;
    }
}

bool inChiaro()
{
    QFile f(ResolverGenerico::getInstance().getFileDatabase());
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArrayLiteral("SQLite format 3\0");
}
} // namespace

// The password screen on a real database, opened as the login opens it.
class TestCifratura : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<Navigatore> nav;

    CifraturaView *schermata() const { return qobject_cast<CifraturaView *>(nav->getSchermataCorrente()); }

private slots:
    void init()
    {
        ambiente.azzera();
        SupportoPratiche::preparaBanco(nav);
    }
    void cleanup()
    {
        while (PopUpOk::getInstance().isAperto())
            PopUpOk::getInstance().chiudi();
        SupportoPratiche::chiudiBanco(nav);
    }

    void cifratura_data()
    {
        QTest::addColumn<bool>("conPassword"); // a password of the user's is in use
        QTest::addColumn<QString>("vecchia");
        QTest::addColumn<QString>("nuova");
        QTest::addColumn<QString>("conferma");
        QTest::addColumn<QString>("messaggio");

        const QString ok = CifraturaView::COMPLETATA;
        QTest::newRow("create") << false << QString() << NUOVA << NUOVA << ok;
        QTest::newRow("create: confirmation differs") << false << QString() << NUOVA << (NUOVA + QLatin1Char('z'))
                                                     << CifraturaView::NON_COINCIDONO;
        QTest::newRow("create: seven characters") << false << QString() << "Abcde12" << "Abcde12"
                                                  << HelperAS::PASSWORD_CORTA;
        QTest::newRow("create: no lower-case") << false << QString() << "ABCDEF123" << "ABCDEF123"
                                               << HelperAS::PASSWORD_SENZA_MINUSCOLO;
        QTest::newRow("create: no upper-case") << false << QString() << "abcdef123" << "abcdef123"
                                               << HelperAS::PASSWORD_SENZA_MAIUSCOLO;
        QTest::newRow("create: no digit") << false << QString() << "Abcdefghi" << "Abcdefghi"
                                          << HelperAS::PASSWORD_SENZA_NUMERO;
        QTest::newRow("create: accented letters are no letters") << false << QString() << "àèìòù1234"
                                                                 << "àèìòù1234" << HelperAS::PASSWORD_SENZA_MINUSCOLO;
        QTest::newRow("change") << true << VECCHIA << NUOVA << NUOVA << ok;
        QTest::newRow("change: empty old password") << true << QString() << NUOVA << NUOVA
                                                    << CifraturaView::VECCHIA_ERRATA;
        QTest::newRow("change: wrong old password before mismatch")
            << true << "Sbagliata1" << NUOVA << "altro" << CifraturaView::VECCHIA_ERRATA;
        QTest::newRow("change: default password as old") << true << Resolver::PASSWORD_DEFAULT
                                                         << NUOVA << NUOVA << CifraturaView::VECCHIA_ERRATA;
        QTest::newRow("change: confirmation differs") << true << VECCHIA << NUOVA << "Nuova2024y"
                                                      << CifraturaView::NON_COINCIDONO;
        QTest::newRow("change: no digit") << true << VECCHIA << "Abcdefghi" << "Abcdefghi"
                                          << HelperAS::PASSWORD_SENZA_NUMERO;
    }
    void cifratura()
    {
        QFETCH(bool, conPassword);
        QFETCH(QString, vecchia);
        QFETCH(QString, nuova);
        QFETCH(QString, conferma);
        QFETCH(QString, messaggio);

        if (conPassword)
            Resolver::getInstance().ricifraDatabase(VECCHIA, QString());
        const QString inUso = conPassword ? VECCHIA : Resolver::PASSWORD_DEFAULT;
        nav->pushView(NomiSchermate::CIFRATURA);
        CifraturaView *s = schermata();
        QVERIFY(s);
        QCOMPARE(s->isCifrato(), conPassword);
        QCOMPARE(s->getTestoPulsante(), conPassword ? CifraturaView::CAMBIA_PASSWORD : CifraturaView::CREA_PASSWORD);

        s->setVecchiaPassword(vecchia);
        s->setPassword(nuova);
        s->setConfermaPassword(conferma);
        s->cifra();
        QCOMPARE(PopUpOk::getInstance().getTesto(), messaggio);
        QCOMPARE(PopUpOk::getInstance().inAttesa(), 1);

        const bool riuscita = messaggio == CifraturaView::COMPLETATA;
        if (riuscita) {
            // Popped at once, back to the home menu, fields cleared first.
            QCOMPARE(nav->getNomeCorrente(), NomiSchermate::HOME);
            QVERIFY(Preferenze::getPreferenzaBoolean(DefinizioniCommon::DATABASECIFRATO, false));
            QVERIFY(Resolver::isPasswordUtilizzata(nuova));
        } else {
            QCOMPARE(schermata(), s);
            QCOMPARE(s->getPassword(), nuova); // the fields stay as typed
            QVERIFY(Resolver::isPasswordUtilizzata(conPassword ? VECCHIA : QString()));
        }

        ResolverGenerico::getInstance().chiudiDatabase();
        QCOMPARE(siApreCon(inUso), !riuscita);
        QCOMPARE(siApreCon(nuova), riuscita);
        QVERIFY(!inChiaro());
    }

    // After a restore the database stays closed for the rest of the run: the
    // box says what to do, the resolver's own text goes to the trace.
    void databaseChiuso()
    {
        nav->pushView(NomiSchermate::CIFRATURA);
        CifraturaView *s = schermata();
        QVERIFY(s);
        ResolverGenerico::getInstance().chiudiDatabase();
        const Traccia traccia;
        s->setPassword(NUOVA);
        s->setConfermaPassword(NUOVA);
        s->cifra();
        QCOMPARE(PopUpOk::getInstance().getTesto(), ErroriDatabase::DATABASE_CHIUSO);
        QVERIFY(Traccia::contiene(QStringLiteral("orvan.database"), ResolverGenerico::NON_INIZIALIZZATO));
        QCOMPARE(schermata(), s);
    }

    // Opened again in the same run, the screen is in change mode and takes
    // the password just created as the old one.
    void secondaVolta()
    {
        nav->pushView(NomiSchermate::CIFRATURA);
        schermata()->setPassword(VECCHIA);
        schermata()->setConfermaPassword(VECCHIA);
        schermata()->cifra();
        PopUpOk::getInstance().chiudi();
        nav->pushView(NomiSchermate::CIFRATURA);
        CifraturaView *s = schermata();
        QVERIFY(s->isCifrato());
        QVERIFY(s->getVecchiaPassword().isEmpty());
        s->setVecchiaPassword(VECCHIA);
        s->setPassword(NUOVA);
        s->setConfermaPassword(NUOVA);
        s->cifra();
        QCOMPARE(PopUpOk::getInstance().getTesto(), CifraturaView::COMPLETATA);
        QVERIFY(Resolver::isPasswordUtilizzata(NUOVA));
    }
};

ORVAN_TEST(TestCifratura)
#include "tst_cifratura.moc"
