// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/AppFinestra.h"
#include "testlib/RegistroTest.h"
#include "testlib/SupportoRecord.h"

#include "Navigatore.h"
#include "objects/Appuntamento.h"
#include "objects/Fase.h"
#include "objects/ListaDBObject.h"
#include "objects/Nota.h"
#include "objects/Pratica.h"
#include "objects/Soggetto.h"
#include "common/Definizioni.h"
#include "properties/Colors.h"
#include "properties/Scale.h"
#include "views/common/AppuntamentoSelector.h"
#include "views/common/ContattoSelector.h"
#include "views/common/NomiSchermate.h"
#include "views/common/NotaSelector.h"
#include "views/common/PopUpSiNo.h"
#include "views/common/PraticaSelector.h"

#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(const Apparecchio *)

namespace {

QRectF inScena(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// WCAG's relative luminance and contrast ratio, worked out here, apart from
// the app's own.
double luminanza(const QColor &c)
{
    const auto lineare = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}
double contrasto(const QColor &a, const QColor &b)
{
    const double la = luminanza(a);
    const double lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// How far apart two colours look, channel by channel.
int distanza(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QColor pixel(AppFinestra &app, QPointF punto)
{
    return app.finestra->grabWindow().pixelColor(punto.toPoint());
}
// The splash over everything for its first seconds: gone before a look.
bool senzaSplash(AppFinestra &app)
{
    auto *splash = app.finestra->findChild<QQuickItem *>(QStringLiteral("splash"));
    return splash && QTest::qWaitFor([&] { return !splash->isVisible(); }, 5000);
}

// The pop-up open in the window, whichever made it; the named one when asked.
QObject *popupAperto(AppFinestra &app, const char *nome = nullptr)
{
    for (QObject *o : app.finestra->findChildren<QObject *>())
        if (o->inherits("QQuickPopup") && o->property("opened").toBool()
            && (!nome || o->objectName() == QLatin1String(nome)))
            return o;
    return nullptr;
}
QQuickItem *sfondoDi(QObject *popup)
{
    return popup ? popup->property("background").value<QQuickItem *>() : nullptr;
}
// The colour a pop-up paints behind its content.
QColor coloreSfondo(QObject *popup)
{
    QQuickItem *sfondo = sfondoDi(popup);
    if (!sfondo)
        return {};
    auto *proprio = sfondo->findChild<QQuickItem *>(QStringLiteral("sfondo"));
    return (proprio ? proprio : sfondo)->property("color").value<QColor>();
}

QList<QQuickItem *> discendenti(QQuickItem *radice, const char *classe)
{
    QList<QQuickItem *> trovati;
    for (QQuickItem *figlio : radice->childItems()) {
        if (!figlio->isVisible())
            continue;
        if (figlio->inherits(classe))
            trovati << figlio;
        trovati << discendenti(figlio, classe);
    }
    return trovati;
}
QQuickItem *barraAzioni(QQuickItem *pagina)
{
    for (QQuickItem *i : discendenti(pagina, "QQuickToolBar"))
        return i;
    return nullptr;
}

std::shared_ptr<Pratica> praticaConFase()
{
    auto p = std::make_shared<Pratica>();
    p->setNumeroPratica(12);
    p->setAnnoPratica(2014);
    p->setClassePratica(Definizioni::CLASSECIVILE);
    p->setOggetto(QStringLiteral("Risarcimento dei danni da sinistro stradale Rossi contro Assicurazioni Bianchi e altri"));
    auto f = std::make_shared<Fase>();
    f->setIdTipoFase(QStringLiteral("1"));
    p->getFasiTemporaneo()->append(f);
    p->salva();
    return p;
}

void aggiungiRighe(const char *colonna, const QList<const Apparecchio *> &apparecchi)
{
    QTest::addColumn<const Apparecchio *>(colonna);
    for (const Apparecchio *a : apparecchi)
        QTest::newRow(a->nome) << a;
}
} // namespace

// What a user sees of the screens in the real window that no size or
// contrast count shows: drop-downs and pickers placed beside their control,
// the theme in force on every box, a read-only look, a visible choice, a
// sign that a page scrolls, one look for the action bar.
class TestAspettoFinestra : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    void init() { ambiente.azzera(); }

    // A date picker opens beside its field, pointing at it, never over it,
    // whether the field sits low (a contact's birth date) or high.
    void pickerAccantoAlSuoCampo_data()
    {
        QTest::addColumn<const Apparecchio *>("apparecchio");
        QTest::addColumn<QString>("schermata");
        QTest::addColumn<QString>("campo");
        for (const Apparecchio *a : {&Apparecchi::telefono, &Apparecchi::telefonoAlto, &Apparecchi::tablet, &Apparecchi::desktop}) {
            QTest::addRow("birth date of a new contact, %s", a->nome) << a << NomiSchermate::CONTATTO << "dataNascita";
            QTest::addRow("start of a new event, %s", a->nome) << a << NomiSchermate::APPUNTAMENTO << "dataInizio";
        }
    }
    void pickerAccantoAlSuoCampo()
    {
        QFETCH(const Apparecchio *, apparecchio);
        QFETCH(QString, schermata);
        QFETCH(QString, campo);
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        app.nav().pushView(schermata); // a new record: its fields are open at once
        QVERIFY(app.attendiPagina(schermata));
        QQuickItem *c = app.elemento(qPrintable(campo));
        QVERIFY(app.portaInVista(c));
        QVERIFY(app.clic(c));
        QObject *pannello = nullptr;
        QTRY_VERIFY((pannello = popupAperto(app)));
        QTRY_VERIFY(!pannello->property("enter").value<QObject *>()
                    || !pannello->property("enter").value<QObject *>()->property("running").toBool());

        const QRectF r = inScena(c);
        const QRectF p = inScena(sfondoDi(pannello));
        QVERIFY2(!p.intersects(r), "the picker covers its field");
        QVERIFY(QRectF(0, 0, app.finestra->width(), app.finestra->height()).contains(p));
        auto *punta = sfondoDi(pannello)->findChild<QQuickItem *>(QStringLiteral("punta"));
        QVERIFY(punta);
        const QRectF f = inScena(punta);
        QVERIFY2(f.center().x() >= r.left() && f.center().x() <= r.right(), "the arrow points past the field");
        if (p.top() >= r.bottom())
            QVERIFY2(f.top() >= r.bottom() - 1 && f.bottom() <= p.top() + 2, "the arrow is not between field and picker");
        else
            QVERIFY2(f.bottom() <= r.top() + 1 && f.top() >= p.bottom() - 2, "the arrow is not between picker and field");
    }

    // The authorities' drop-down draws its own background, so its rows read,
    // and opens on the side of the field where every row fits.
    void tendinaAutoritaLeggibileEIntera_data()
    {
        aggiungiRighe("apparecchio", {&Apparecchi::telefonoAlto, &Apparecchi::telefono, &Apparecchi::tablet, &Apparecchi::desktop});
    }
    void tendinaAutoritaLeggibileEIntera()
    {
        QFETCH(const Apparecchio *, apparecchio);
        // The offices of a civil first instance, the longest names among them.
        SupportoRecord::scriviTabellaAutorita(ambiente.cartellaInstallazione(),
            {"'1', 0, 'Giudice di Pace', 1, 1, 0, 1, 0, 0, '1,14'", "'2', 0, 'Tribunale', 1, 1, 0, 1, 0, 0, '1,2,14'",
             "'3', 0, 'Tribunale - Sezione Lavoro', 1, 0, 0, 1, 0, 0, '1,14'",
             "'4', 0, 'Tribunale - Sezione Fallimentare', 1, 0, 0, 0, 0, 0, '1'",
             "'5', 0, 'Tribunale delle Imprese', 1, 0, 0, 0, 0, 0, '1,14'",
             "'6', 0, 'Tribunale per i Minorenni', 1, 1, 0, 0, 0, 0, '1,4,5'"});
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        PraticaSelector::getInstance().setOggettoDaAprire(praticaConFase());
        app.nav().pushView(NomiSchermate::PRATICA);
        QVERIFY(app.attendiPagina(NomiSchermate::PRATICA));
        QQuickItem *campo = app.elemento("autorita");
        QTRY_VERIFY(campo && campo->isEnabled());
        QVERIFY(app.portaInVista(campo));
        QVERIFY(app.clic(campo));
        QObject *tendina = nullptr;
        QTRY_VERIFY((tendina = popupAperto(app, "calloutAutorita")));
        QTest::qWait(300); // its fade in

        const QRectF p = inScena(sfondoDi(tendina));
        QVERIFY(QRectF(0, 0, app.finestra->width(), app.finestra->height()).contains(p));
        QVERIFY2(!p.intersects(inScena(campo)), "the drop-down covers its field");
        auto *lista = tendina->property("contentItem").value<QQuickItem *>();
        QVERIFY(lista && lista->property("count").toInt() > 1);
        QVERIFY2(lista->property("contentHeight").toReal() <= lista->height() + 1, "some rows are out of sight");

        const QColor fondo = coloreSfondo(tendina);
        QVERIFY(fondo.isValid() && fondo.alpha() == 255);
        QQuickItem *riga = nullptr;
        QMetaObject::invokeMethod(lista, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, riga), Q_ARG(int, 0));
        QVERIFY(riga);
        auto *testo = riga->findChild<QQuickItem *>(QStringLiteral("etichetta"));
        QVERIFY(testo);
        const double rapporto = contrasto(testo->property("color").value<QColor>(), fondo);
        QVERIFY2(rapporto >= 4.5, qPrintable(QStringLiteral("rows at %1:1").arg(rapporto)));
    }

    // A question box opened after a theme change wears the new background,
    // though the theme screen changes it without a notice.
    void scatolaColTemaInVigore()
    {
        AppFinestra app(Apparecchi::telefono); // on Android the home menu asks before the exit
        QVERIFY(app.entraFinoAllaHome());
        // The menu's buttons come from a repeater: found among what is shown.
        QVERIFY(app.portaInVista(app.elementoVisibile("btnStrumenti")));
        QVERIFY(app.clic(app.elementoVisibile("btnStrumenti")));
        QVERIFY(app.attendiPagina(NomiSchermate::STRUMENTI));
        QVERIFY(app.clic("btnTemi"));
        QVERIFY(app.attendiPagina(NomiSchermate::TEMI));
        QVERIFY(app.clic("calloutButtonBackground"));
        QQuickItem *picker = nullptr;
        QTRY_VERIFY((picker = app.elementoVisibile("pickerBackground")));
        QTest::qWait(300);
        // The fifth colour, bordeaux, is the first square of the second row.
        const qreal lato = picker->width() / 4;
        app.tocca(picker->mapToScene(QPointF(lato / 2, lato * 1.5)).toPoint());
        QTRY_COMPARE(Colors::getBackground(), Colors::COLOR_BORDEAUX);

        QVERIFY(app.clic("indietro"));
        QVERIFY(app.attendiPagina(NomiSchermate::STRUMENTI));
        QVERIFY(app.clic("btnIndietro"));
        QVERIFY(app.attendiPagina(NomiSchermate::HOME));
        QVERIFY(app.portaInVista(app.elementoVisibile("btnEsci")));
        QVERIFY(app.clic(app.elementoVisibile("btnEsci")));
        QObject *box = nullptr;
        QTRY_VERIFY((box = popupAperto(app, "popUpSiNo")));
        QCOMPARE(coloreSfondo(box), Colors::colore(Colors::COLOR_BORDEAUX));
        CodaPopUpSiNo::getInstance().rispondi(false);
    }

    // A field that cannot be edited does not look like one that can: the
    // editors in view mode and after the pencil.
    void solaLetturaNonSembraModificabile_data()
    {
        QTest::addColumn<QString>("schermata");
        QTest::addColumn<QString>("campo");
        QTest::newRow("surname of a contact") << NomiSchermate::CONTATTO << "cognome";
        QTest::newRow("text of a note") << NomiSchermate::NOTA << "testo";
    }
    void solaLetturaNonSembraModificabile()
    {
        QFETCH(QString, schermata);
        QFETCH(QString, campo);
        AppFinestra app(Apparecchi::telefono);
        QVERIFY(app.entraFinoAllaHome());
        if (schermata == NomiSchermate::CONTATTO) {
            auto s = std::make_shared<Soggetto>();
            s->setCognome(QStringLiteral("Bianchi"));
            s->setNome(QStringLiteral("Laura"));
            s->setRuoloSoggetto(Definizioni::RUOLOSOGGETTOCLIENTE);
            s->salva();
            ContattoSelector::getInstance().setOggettoDaAprire(s);
        } else {
            auto n = std::make_shared<Nota>();
            n->setTitolo(QStringLiteral("Udienza"));
            n->setTesto(QStringLiteral("Portare la perizia"));
            n->salva();
            NotaSelector::getInstance().setOggettoDaAprire(n);
        }
        app.nav().pushView(schermata);
        QVERIFY(app.attendiPagina(schermata));
        QQuickItem *c = app.elemento(qPrintable(campo));
        QVERIFY(c && !c->isEnabled());
        QVERIFY(senzaSplash(app));
        // Inside the field, right of its text.
        const QRectF r = inScena(c);
        const QPointF dentro(r.right() - 8, r.top() + r.height() / 2);
        const QColor inVista = pixel(app, dentro);
        QVERIFY(app.clic("btnModifica"));
        QTRY_VERIFY(c->isEnabled());
        QTest::qWait(100);
        const QColor inModifica = pixel(app, dentro);
        QVERIFY2(distanza(inVista, inModifica) > 60,
                 qPrintable(QStringLiteral("%1 in view mode, %2 while editing").arg(inVista.name(), inModifica.name())));
    }

    // A read-only field shows the start of a text longer than the field,
    // not the end the cursor was left at.
    void campoInVistaDalPrincipio_data()
    {
        QTest::addColumn<const Apparecchio *>("apparecchio");
        QTest::addColumn<QString>("campo");
        for (const Apparecchio *a : {&Apparecchi::telefono, &Apparecchi::desktop})
            for (const char *campo : {"descrizione", "textPratica"})
                QTest::addRow("%s, %s", campo, a->nome) << a << QString::fromLatin1(campo);
    }
    void campoInVistaDalPrincipio()
    {
        QFETCH(const Apparecchio *, apparecchio);
        QFETCH(QString, campo);
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        const auto pratica = praticaConFase();
        auto e = std::make_shared<Appuntamento>();
        e->setDescrizione(QStringLiteral("Udienza di precisazione delle conclusioni davanti al giudice istruttore della seconda sezione"));
        e->setDataInizio(QDateTime(QDate(2014, 3, 20), QTime(9, 0)));
        e->setOraFine(QDateTime(QDate(2014, 3, 20), QTime(10, 0)));
        e->setPratica(pratica.get());
        e->salva();
        AppuntamentoSelector::getInstance().setOggettoDaAprire(e);
        app.nav().pushView(NomiSchermate::APPUNTAMENTO);
        QVERIFY(app.attendiPagina(NomiSchermate::APPUNTAMENTO));
        QQuickItem *c = app.elemento(qPrintable(campo));
        QVERIFY(c);
        QTRY_VERIFY(c->property("text").toString().size() > 40);
        QRectF primo;
        QVERIFY(QMetaObject::invokeMethod(c, "positionToRectangle", Q_RETURN_ARG(QRectF, primo), Q_ARG(int, 0)));
        QVERIFY2(primo.left() >= 0 && primo.left() < c->width(),
                 qPrintable(QStringLiteral("first character at x %1").arg(primo.left())));
    }

    // The chosen sort order looks chosen: its ring holds a disc in the theme
    // foreground, the other rings are empty.
    void ordinamentoSceltoSiVede_data()
    {
        aggiungiRighe("apparecchio", {&Apparecchi::telefono, &Apparecchi::tablet, &Apparecchi::desktop});
    }
    void ordinamentoSceltoSiVede()
    {
        QFETCH(const Apparecchio *, apparecchio);
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        app.nav().pushView(NomiSchermate::PRATICHE);
        QVERIFY(app.attendiPagina(NomiSchermate::PRATICHE));
        QVERIFY(app.clic("calloutOrdinamento"));
        QObject *pannello = nullptr;
        QTRY_VERIFY((pannello = popupAperto(app)));
        QTest::qWait(300);
        QQuickItem *scelto = app.elementoVisibile("btnAnno/Numero");
        QQuickItem *altro = app.elementoVisibile("btnNumero");
        QVERIFY(scelto && altro);
        QVERIFY(scelto->property("checked").toBool() && !altro->property("checked").toBool());
        QVERIFY(senzaSplash(app));
        const auto centro = [](QQuickItem *r) {
            auto *indicatore = r->property("indicator").value<QQuickItem *>();
            return indicatore->mapToScene(QPointF(indicatore->width() / 2, indicatore->height() / 2));
        };
        const QColor primo = Colors::getColoreForeground();
        const QColor sfondo = coloreSfondo(pannello);
        QVERIFY2(distanza(pixel(app, centro(scelto)), primo) < 40, qPrintable(pixel(app, centro(scelto)).name()));
        QVERIFY2(distanza(pixel(app, centro(altro)), sfondo) < 40, qPrintable(pixel(app, centro(altro)).name()));
    }

    // On a phone the home menu shows that it goes on below: a scroll sign
    // whose thumb follows the page.
    void homeMostraCheScorre()
    {
        AppFinestra app(Apparecchi::telefono);
        QVERIFY(app.entraFinoAllaHome());
        QQuickItem *cursore = app.elementoVisibile("cursoreScorrimento");
        QVERIFY(cursore);
        const qreal prima = inScena(cursore).top();
        const QPoint da(app.finestra->width() / 2, app.finestra->height() * 3 / 4);
        app.trascinaFermo(da, da - QPoint(0, app.finestra->height() / 3));
        QTRY_VERIFY(inScena(cursore).top() > prima + 5);
    }

    // The action bar's buttons share one height and one text size, sit
    // centred in the bar, stand apart from each other and from the title,
    // and the title keeps off the bar's edge.
    void barraDiUnaSolaMisura_data()
    {
        QTest::addColumn<const Apparecchio *>("apparecchio");
        QTest::addColumn<QString>("schermata");
        for (const Apparecchio *a : {&Apparecchi::telefono, &Apparecchi::tablet, &Apparecchi::desktop})
            for (const QString &s : {NomiSchermate::HOME, NomiSchermate::PRATICHE, NomiSchermate::AGENDA_MESE,
                                     NomiSchermate::IMPOSTAZIONI_AGENDA, NomiSchermate::IMPOSTAZIONI_SYNC,
                                     NomiSchermate::STRUMENTI})
                QTest::addRow("%s, %s", qPrintable(s), a->nome) << a << s;
    }
    void barraDiUnaSolaMisura()
    {
        QFETCH(const Apparecchio *, apparecchio);
        QFETCH(QString, schermata);
        AppFinestra app(*apparecchio);
        QVERIFY(app.entraFinoAllaHome());
        if (schermata == NomiSchermate::AGENDA_MESE)
            app.nav().pushView(schermata, QDateTime(QDate(2014, 3, 3), QTime(0, 0)));
        else if (schermata != NomiSchermate::HOME)
            app.nav().pushView(schermata);
        QVERIFY(app.attendiPagina(schermata));
        QQuickItem *barra = barraAzioni(app.pagina());
        QVERIFY(barra);
        auto bottoni = discendenti(barra, "QQuickToolButton");
        QVERIFY(!bottoni.isEmpty());
        std::sort(bottoni.begin(), bottoni.end(), [](QQuickItem *a, QQuickItem *b) { return inScena(a).left() < inScena(b).left(); });
        const QRectF b = inScena(barra);
        for (QQuickItem *t : bottoni) {
            const QRectF r = inScena(t);
            QCOMPARE(r.height(), inScena(bottoni.first()).height());
            QVERIFY2(std::abs(r.center().y() - b.center().y()) <= 1, "a button off the bar's middle");
            QCOMPARE(t->property("font").value<QFont>().pixelSize(), bottoni.first()->property("font").value<QFont>().pixelSize());
        }
        for (int i = 1; i < bottoni.size(); ++i)
            QVERIFY2(inScena(bottoni.at(i)).left() - inScena(bottoni.at(i - 1)).right() >= Scale::getPadding(), "two buttons touch");
        auto *titolo = barra->findChild<QQuickItem *>(QStringLiteral("titolo"));
        QVERIFY(titolo);
        const QRectF t = inScena(titolo);
        QVERIFY2(t.left() - b.left() >= Scale::getMargine(), "the title touches the bar's edge");
        for (QQuickItem *bottone : bottoni) {
            const QRectF r = inScena(bottone);
            QVERIFY2(r.right() + Scale::getPadding() <= t.left() || r.left() >= t.right() + Scale::getPadding(),
                     "a button touches the title");
        }
    }

    // The splash fills the window: the bands beside the drawing are the
    // drawing's own ground, not another grey.
    void splashSenzaBande_data()
    {
        aggiungiRighe("apparecchio", {&Apparecchi::telefono, &Apparecchi::tablet, &Apparecchi::telefonoAlto});
    }
    void splashSenzaBande()
    {
        QFETCH(const Apparecchio *, apparecchio);
        AppFinestra app(*apparecchio);
        QVERIFY(app.avvia());
        auto *splash = app.finestra->findChild<QQuickItem *>(QStringLiteral("splash"));
        QVERIFY(splash && splash->isVisible());
        QTest::qWait(100);
        const QImage quadro = app.finestra->grabWindow();
        const QColor banda = quadro.pixelColor(3, 3);
        const QColor fondo = quadro.pixelColor(3, quadro.height() / 2);
        QVERIFY2(distanza(banda, fondo) < 6, qPrintable(banda.name() + QLatin1String(" beside ") + fondo.name()));
    }
};

ORVAN_TEST(TestAspettoFinestra)
#include "tst_aspetto.moc"
