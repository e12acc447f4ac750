// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/SupportoViste.h"
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "M.h"
#include "Navigatore.h"
#include "backup/GestoreBackup.h"
#include "common/FileId.h"
#include "database/Resolver.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"
#include "views/database/BackupView.h"
#include "views/database/CifraturaView.h"

#include <QTest>

namespace {
// A manager that records what the screen asks of it; the test answers.
class GestoreBackupProva : public GestoreBackup
{
public:
    void setListener(ProgressListener *listener) override { this->listener = listener; }
    void inizializza(QObject *) override { chiamate << QStringLiteral("inizializza"); }
    void eseguiBackup() override { chiamate << QStringLiteral("backup"); }
    void eseguiRestore(const QString &id) override { chiamate << QStringLiteral("restore:") + id; }
    void getListaFileRestore() override { chiamate << QStringLiteral("lista"); }

    ProgressListener *listener = nullptr;
    QStringList chiamate;
};

FileId punto(const QString &id, const QString &titolo)
{
    FileId f;
    f.setId(id);
    f.setDescrizione(titolo);
    return f;
}

} // namespace

// The backup screen over a recording manager.
class TestBackupView : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    std::unique_ptr<Navigatore> nav;
    std::shared_ptr<GestoreBackupProva> gb;

    BackupView *schermata() const { return qobject_cast<BackupView *>(nav->getSchermataCorrente()); }
    void mostra()
    {
        nav->pushView(NomiSchermate::BACKUP, QVariant::fromValue(PuntatoreGestoreBackup(gb)));
        QVERIFY(schermata());
    }

private slots:
    void init()
    {
        ambiente.azzera();
        SupportoPratiche::preparaBanco(nav);
        Resolver::getInstance().ricifraDatabase(QStringLiteral("Utente2024x"), QString());
        gb = std::make_shared<GestoreBackupProva>();
    }
    void cleanup()
    {
        svuotaPopUp();
        while (CodaPopUpSiNo::getInstance().isAperto())
            CodaPopUpSiNo::getInstance().annulla();
        SupportoPratiche::chiudiBanco(nav);
        gb.reset();
    }

    void senzaGestore()
    {
        nav->pushView(NomiSchermate::BACKUP);
        QCOMPARE(svuotaPopUp(), QStringList{QStringLiteral("Data non è un GestoreBackup")});
        schermata()->inizializzaAccesso();
        QCOMPARE(svuotaPopUp(), QStringList{QStringLiteral("Nessun GestoreBackup specificato")});
        QVERIFY(!schermata()->isOperazioniAbilitate());
    }

    void operazioni()
    {
        mostra();
        BackupView *s = schermata();
        QVERIFY(!s->isOperazioniAbilitate());
        s->inizializzaAccesso();
        QVERIFY(s->isOperazioniAbilitate());
        s->eseguiBackup();
        QVERIFY(s->isOccupato());
        s->eseguiRipristino(); // busy: a second operation does not start
        QCOMPARE(gb->chiamate, (QStringList{"inizializza", "backup"}));
        gb->listener->completato();
        QVERIFY(!s->isOccupato());
        QCOMPARE(svuotaPopUp(), QStringList{M::BACKUP_OPERAZIONE_COMPLETATA});

        s->eseguiRipristino();
        gb->listener->setDati(QVariant::fromValue(QList<FileId>()));
        QCOMPARE(svuotaPopUp(), QStringList{M::BACKUP_NESSUN_PUNTO_RIPRISTINO});
        s->eseguiRipristino();
        gb->listener->errore(EccezioneUtente(QStringLiteral("Errore di API: 500 Backend Error")));
        QCOMPARE(svuotaPopUp(), QStringList{QStringLiteral("Errore di API: 500 Backend Error")});
        QVERIFY(!s->isOccupato());
    }

    // No answer, then the same row again: nothing asked until another row is picked.
    void sceltaDelPunto()
    {
        mostra();
        BackupView *s = schermata();
        s->inizializzaAccesso();
        s->eseguiRipristino();
        gb->listener->setDati(QVariant::fromValue(QList<FileId>{punto("a", "A.sqlite"), punto("b", "B.sqlite")}));
        QCOMPARE(s->getTitoliPunti(), (QStringList{"A.sqlite", "B.sqlite"}));
        s->seleziona(1);
        QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), M::BACKUP_CONFERMA_RIPRISTINO);
        CodaPopUpSiNo::getInstance().rispondi(false);
        s->seleziona(1);
        QVERIFY(!CodaPopUpSiNo::getInstance().isAperto());
        s->seleziona(0);
        CodaPopUpSiNo::getInstance().rispondi(true);
        QCOMPARE(gb->chiamate.last(), QStringLiteral("restore:a"));
        QVERIFY(s->isOccupato());
    }

    // With the built-in password the screen sends the user to the password
    // screen; once the password is set, the backup goes on.
    void backupDopoLaPassword()
    {
        Resolver::getInstance().ricifraDatabase(Resolver::PASSWORD_DEFAULT, QString());
        mostra();
        schermata()->inizializzaAccesso();
        schermata()->eseguiBackup();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::CIFRATURA);
        QCOMPARE(svuotaPopUp(), QStringList{GestoreBackup::SERVE_PASSWORD});
        QCOMPARE(gb->chiamate, QStringList{"inizializza"});
        auto *c = qobject_cast<CifraturaView *>(nav->getSchermataCorrente());
        c->setPassword(QStringLiteral("Utente2024x"));
        c->setConfermaPassword(QStringLiteral("Utente2024x"));
        c->cifra();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::BACKUP);
        QCOMPARE(gb->chiamate, (QStringList{"inizializza", "backup"}));
        QVERIFY(schermata()->isOccupato());
        QVERIFY(schermata()->isOperazioniAbilitate());
    }

    // Backing out of the password screen starts nothing.
    void passwordNonScelta()
    {
        Resolver::getInstance().ricifraDatabase(Resolver::PASSWORD_DEFAULT, QString());
        mostra();
        schermata()->inizializzaAccesso();
        schermata()->eseguiBackup();
        svuotaPopUp();
        qobject_cast<CifraturaView *>(nav->getSchermataCorrente())->indietro();
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::BACKUP);
        QCOMPARE(gb->chiamate, QStringList{"inizializza"});
        QVERIFY(!gb->isBackupInAttesa());
    }
};

ORVAN_TEST(TestBackupView)
#include "tst_backupview.moc"
