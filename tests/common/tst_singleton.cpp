// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "M.h"
#include "common/Singleton.h"
#include "database/Resolver.h"
#include "properties/Colors.h"
#include "properties/Scale.h"
#include "skins/HelperButtons.h"
#include "views/common/CalloutControl.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"

#include <QPointer>
#include <QTest>

namespace {
// No reset of its own: dropped, and made anew at the next use.
struct Semplice
{
    // Starts at 0 so that a test can write 5 and tell a new object from the old one.
    int valore = 0;
};

// Resets itself in place, as a class whose address QML keeps.
struct InPosto
{
    int valore = 0;
    static void resetPerTest()
    {
        // The check comes first because get() would create the object, and a reset must not bring
        // to life one that nobody has used.
        if (Singleton<InPosto>::esiste())
            Singleton<InPosto>::get().valore = 0;
    }
};

// First used by another holder's reset, while the resets are running.
struct Tardivo
{
    // Starts at 7 while ApreTardivo's reset writes 1, so reading 7 later proves that the object
    // was made again.
    int valore = 7;
};

// Its reset calls get() on another holder, which adds that holder to the list while the list is
// being worked through.
struct ApreTardivo
{
    static void resetPerTest() { Singleton<Tardivo>::get().valore = 1; }
};

// The virtual destructor lets a Derivata be deleted through the Base pointer the holder keeps, and
// makes the dynamic_cast in the test possible.
struct Base
{
    virtual ~Base() = default;
};

struct Derivata : Base
{
};
} // namespace

// Covers the holder's life (made at first use, replaced, dropped, reset) with the small types
// above, then checks the program's real singletons through the fixture's reset.
class TestSingleton : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    void fattoAlPrimoUso()
    {
        // Another test may already have used Semplice, so it is dropped first; otherwise the check
        // below would depend on test order.
        Singletons::resetTutti();
        QVERIFY(!Singleton<Semplice>::esiste());
        Semplice *primo = &Singleton<Semplice>::get();
        QVERIFY(Singleton<Semplice>::esiste());
        QCOMPARE(&Singleton<Semplice>::get(), primo);
    }

    void sostituito()
    {
        auto d = std::make_unique<Derivata>();
        // The address is taken before the move, which leaves d empty.
        Base *atteso = d.get();
        Singleton<Base>::set(std::move(d));
        QCOMPARE(&Singleton<Base>::get(), atteso);
        Singleton<Base>::elimina();
        QVERIFY(!Singleton<Base>::esiste());
        // After elimina the next get() makes a plain Base; the replacement is not remembered.
        QVERIFY(!dynamic_cast<Derivata *>(&Singleton<Base>::get()));
    }

    void resetTutti()
    {
        Singleton<Semplice>::get().valore = 5;
        InPosto *inPosto = &Singleton<InPosto>::get();
        inPosto->valore = 5;
        Singletons::resetTutti();
        // Must come before the get() below, which creates the object again.
        QVERIFY(!Singleton<Semplice>::esiste());
        QCOMPARE(Singleton<Semplice>::get().valore, 0);
        QVERIFY(Singleton<InPosto>::esiste());
        QCOMPARE(&Singleton<InPosto>::get(), inPosto);
        QCOMPARE(inPosto->valore, 0);
    }

    void holderNatoDuranteIlReset()
    {
        (void)Singleton<ApreTardivo>::get();
        Singletons::resetTutti();
        // Made by a reset and listed as it ran: the same call reset it too.
        QVERIFY(!Singleton<Tardivo>::esiste());
        QCOMPARE(Singleton<Tardivo>::get().valore, 7);
    }

    void presentatoriAllaStessaSede_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("box OK") << 0;
        QTest::newRow("coda sì/no") << 1;
        QTest::newRow("callout") << 2;
        QTest::newRow("colori") << 3;
        QTest::newRow("misure") << 4;
        QTest::newRow("icone dei bottoni") << 5;
    }
    void presentatoriAllaStessaSede()
    {
        // QML keeps these addresses: the fixture's reset keeps the objects.
        QFETCH(int, caso);
        // The return type is spelled out because the cases give pointers to different classes.
        const auto indirizzo = [caso]() -> QObject * {
            switch (caso) {
            case 0: return &PopUpOk::getInstance();
            case 1: return &CodaPopUpSiNo::getInstance();
            case 2: return &CalloutControl::getInstance();
            case 3: return &Colors::getInstance();
            case 4: return &Scale::getInstance();
            default: return &HelperButtons::getInstance();
            }
        };
        // A QPointer turns null when its object is destroyed, which comparing raw addresses could
        // not show.
        const QPointer<QObject> prima = indirizzo();
        ambiente.azzera();
        QVERIFY(prima); // not destroyed and made again at the same address
        QCOMPARE(indirizzo(), prima.data());
    }

    void statoAzzeratoDalFixture()
    {
        // A type known only to this test, so the cast after the reset can tell the installed table
        // from the default one.
        struct Tabella : M
        {
        };
        M::setInstance(std::make_unique<Tabella>());
        ResolverGenerico::setInstance(std::make_unique<Resolver>());
        PopUpOk::show(QStringLiteral("aperto"));
        CalloutControl::setCalloutAperto(true);
        ambiente.azzera();
        QVERIFY(!dynamic_cast<Tabella *>(&M::getInstance()));
        QVERIFY(!dynamic_cast<Resolver *>(&ResolverGenerico::getInstance()));
        QVERIFY(!PopUpOk::getInstance().isAperto());
        QVERIFY(!CalloutControl::isCalloutAperto());
    }
};

ORVAN_TEST(TestSingleton)
#include "tst_singleton.moc"
