// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/AppFinestra.h"
#include "testlib/RegistroTest.h"

#include "Navigatore.h"
#include "database/Resolver.h"
#include "properties/Icone.h"
#include "views/common/NomiSchermate.h"

#include <QQuickItem>
#include <QTest>
#include <QUrl>

// The placeholder of each list screen as the user sees it in the window, on
// an office with no records and no municipalities: its icons and texts are
// read from the live page, whatever the screen's classes say.
class TestListeVuote : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

    // A missing item and a hidden one both read as "(nascosto)". Since isVisible() is also false
    // under a hidden parent, a matching text proves that the user can see it, not merely that the
    // property holds it.
    static QString testo(const QQuickItem *gruppo, const char *nome)
    {
        const auto *t = gruppo->findChild<QQuickItem *>(QLatin1String(nome));
        return t && t->isVisible() ? t->property("text").toString() : QStringLiteral("(nascosto)");
    }
    // The counterpart of testo() for icons: an absent or hidden image gives an empty URL, which
    // cannot equal the address of a real icon.
    static QUrl immagine(const QQuickItem *gruppo, const char *nome)
    {
        const auto *i = gruppo->findChild<QQuickItem *>(QLatin1String(nome));
        return i && i->isVisible() ? i->property("source").toUrl() : QUrl();
    }

private slots:
    void init() { ambiente.azzera(); }

    // The columns are fetched by name in segnaposto(), so a rename must be made in both places.
    // The comuni row is the odd one: its small icon is a question mark and its text reports a
    // failed load, where the other rows invite the user to press the + button.
    void segnaposto_data()
    {
        QTest::addColumn<QString>("schermata");
        QTest::addColumn<QString>("iconaGrande");
        QTest::addColumn<QString>("testo1");
        QTest::addColumn<QString>("iconaPiccola");
        QTest::addColumn<QString>("testo2");
        const QString unaNuova = QStringLiteral("Premi il pulsante + in alto a destra per inserirne una nuova!");
        const QString unoNuovo = QStringLiteral("Premi il pulsante + in alto a destra per inserirne uno nuovo!");
        QTest::newRow("pratiche") << NomiSchermate::PRATICHE << "nientepratiche" << "Non ci sono pratiche"
                                  << "plusgrigio" << unaNuova;
        QTest::newRow("contatti") << NomiSchermate::CONTATTI << "nientecontatti" << "Nessun contatto" << "plusgrigio"
                                  << unoNuovo;
        QTest::newRow("note") << NomiSchermate::NOTE << "nientenote" << "Non ci sono note" << "plusgrigio" << unaNuova;
        QTest::newRow("comuni") << NomiSchermate::COMUNI << "nientecomuni" << "Nessun comune" << "interrogativo"
                                << "Non è stato possibile caricare i comuni!";
        QTest::newRow("eventi, elenco completo") << NomiSchermate::LISTA_APPUNTAMENTI << "nienteappuntamenti"
                                                 << "Non ci sono eventi" << "plusgrigio" << unoNuovo;
    }
    void segnaposto()
    {
        QFETCH(QString, schermata);
        QFETCH(QString, iconaGrande);
        QFETCH(QString, testo1);
        QFETCH(QString, iconaPiccola);
        QFETCH(QString, testo2);
        // Local to the function, so every row starts its own application window and leaves no page
        // behind for the next.
        AppFinestra app;
        QVERIFY(app.avvia());
        QTRY_VERIFY(app.paginaDi(QStringLiteral("LoginView")));
        // An empty database, its municipality table left unfilled.
        Resolver::setFabbricaSeedComuni({});
        Resolver::inizializza(QString());
        app.nav().pushView(schermata);
        QVERIFY(app.attendiPagina(schermata));

        auto *gruppo = app.elemento("listaVuota");
        // QVERIFY leaves the function when it fails, so the reads through gruppo further down
        // cannot meet a null pointer.
        QVERIFY(gruppo && gruppo->isVisible());
        QVERIFY(!app.elemento("lista")->isVisible());
        // The expected address comes from Icone with the name and size class together: a right
        // picture asked for at the wrong size fails too. The upper icon uses the large button
        // size, the lower one the medium size.
        QCOMPARE(immagine(gruppo, "iconaGrande"), Icone::getUrlIcona(iconaGrande, Icone::ICONA_BOTTONI_GRANDI));
        QCOMPARE(testo(gruppo, "testo1"), testo1);
        QCOMPARE(immagine(gruppo, "iconaPiccola"), Icone::getUrlIcona(iconaPiccola, Icone::ICONA_MEDIA));
        QCOMPARE(testo(gruppo, "testo2"), testo2);
    }
};

// The class has Q_OBJECT inside a .cpp, so the .moc include that follows is needed: without it the
// meta-object code would not be linked.
ORVAN_TEST(TestListeVuote)

#include "tst_listevuote.moc"
