// SPDX-License-Identifier: LicenseRef-Proprietary
#include "BancoSchermate.h"
#include "SupportoPratiche.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "common/Definizioni.h"
#include "objects/ListaDBObject.h"
#include "objects/Nota.h"
#include "views/common/NomiSchermate.h"
#include "views/common/NotaSelector.h"
#include "views/common/PopUpSiNo.h"
#include "views/note/NotaView.h"
#include "views/note/NoteView.h"

#include <QTest>

using namespace SupportoPratiche;

namespace {
std::shared_ptr<Nota> nota(const QString &titolo, const QString &testo)
{
    auto n = std::make_shared<Nota>();
    n->setTitolo(titolo);
    n->setTesto(testo);
    n->salva();
    return n;
}
} // namespace

// The notes list and editor driven headless on the navigator.
class TestNote : public BancoSchermate
{
    Q_OBJECT

    NoteView *apri()
    {
        nav->pushView(NomiSchermate::NOTE);
        return corrente<NoteView>();
    }

private slots:
    void righe()
    {
        nota(QStringLiteral("Udienza"), QStringLiteral("Portare i documenti"));
        nota(QStringLiteral("Cliente"), QStringLiteral("Richiamare"));
        auto *v = apri();
        QCOMPARE(v->getTitolo(), QStringLiteral("Note"));
        QVERIFY(!v->isListaVuota());
        QCOMPARE(etichette(*v->getNote()), (QStringList{"Udienza", "Cliente"}));
        QCOMPARE(v->getNote()->aspetto(1).messaggio, QStringLiteral("Richiamare"));
    }

    void nuova_data()
    {
        QTest::addColumn<QString>("fine");
        QTest::addColumn<int>("salvate");
        QTest::newRow("salvata vuota") << "salva" << 1;
        QTest::newRow("uscita, no") << "no" << 0;
        QTest::newRow("uscita, sì") << "si" << 1;
    }
    void nuova()
    {
        QFETCH(QString, fine);
        QFETCH(int, salvate);
        auto *v = apri();
        QVERIFY(v->isListaVuota());
        v->nuovo();
        auto *e = corrente<NotaView>();
        QVERIFY(e);
        QCOMPARE(e->getTitolo(), QStringLiteral("Modifica Nota"));
        QVERIFY(e->isInModifica());
        QVERIFY(!e->isEliminaVisibile());
        if (fine == QLatin1String("salva")) {
            e->salva();
        } else {
            e->esci();
            QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), QStringLiteral("Vuoi salvare le modifiche?"));
            CodaPopUpSiNo::getInstance().rispondi(fine == QLatin1String("si"));
        }
        QCOMPARE(nav->getNomeCorrente(), NomiSchermate::NOTE);
        QCOMPARE(conta(Definizioni::TABELLAANNOTAZIONI), salvate);
        QCOMPARE(corrente<NoteView>()->getNote()->size(), salvate);
        QCOMPARE(corrente<NoteView>()->isListaVuota(), salvate == 0);
        QCOMPARE(statistiche->pagine(), QStringList{"note/nuova_nota"});
        QVERIFY(!NotaSelector::getInstance().getOggettoDaAprire());
    }

    void modificaEVista()
    {
        const auto n = nota(QStringLiteral("Titolo"), QStringLiteral("Testo"));
        const QString ts = valore(QStringLiteral("SELECT ts FROM annotazioni"));
        auto *v = apri();
        v->apri(0);
        auto *e = corrente<NotaView>();
        QVERIFY(!e->isInModifica());
        QVERIFY(e->isEliminaVisibile());
        QCOMPARE(e->property("titoloNota").toString(), QStringLiteral("Titolo"));
        // Without the edit button save writes nothing.
        e->setProperty("testo", QStringLiteral("Cambiato"));
        e->salva();
        QCOMPARE(valore(QStringLiteral("SELECT testo FROM annotazioni")), QStringLiteral("Testo"));
        QCOMPARE(valore(QStringLiteral("SELECT ts FROM annotazioni")), ts);
        corrente<NoteView>()->apri(0);
        e = corrente<NotaView>();
        e->modifica();
        e->setProperty("testo", QStringLiteral("Cambiato"));
        e->salva();
        QCOMPARE(valore(QStringLiteral("SELECT testo FROM annotazioni")), QStringLiteral("Cambiato"));
        QCOMPARE(etichette(*corrente<NoteView>()->getNote()), QStringList{"Titolo"});
    }

    void elimina()
    {
        nota(QStringLiteral("Da togliere"), QString());
        apri()->apri(0);
        corrente<NotaView>()->elimina();
        QCOMPARE(CodaPopUpSiNo::getInstance().getTesto(), QStringLiteral("Sei sicuro di voler eliminare la nota?"));
        CodaPopUpSiNo::getInstance().rispondi(true);
        QCOMPARE(conta(Definizioni::TABELLAANNOTAZIONI), 0);
        QVERIFY(corrente<NoteView>()->isListaVuota());
    }
};
ORVAN_TEST(TestNote)

#include "tst_note.moc"
