// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "AppFotografata.h"
#include "Percorso.h"

#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// A record text as the desktop program may send it, in bold, then an image
// the rich-text engine would fetch, an entity and more tags, each while the
// text stays within 50 characters, the narrowest field it goes to.
QString conMarkup(const QString &testo)
{
    if (testo.isEmpty())
        return testo;
    QString r = QStringLiteral("<b>%1</b>").arg(testo);
    for (const QString &altro : {QStringLiteral("<img src=\"http://127.0.0.1:1/x.png\">"), QStringLiteral("&amp;"),
                                 QStringLiteral("<i>!</i>")})
        if (r.size() + altro.size() <= 50)
            r += altro;
    return r;
}

// An item as a failure names it: its type, its text and the named items it
// sits in.
QString descrivi(const QQuickItem *item)
{
    QStringList dove;
    for (const QQuickItem *su = item; su; su = su->parentItem())
        if (!su->objectName().isEmpty())
            dove.prepend(su->objectName());
    return QString::fromLatin1(item->metaObject()->className()) + QStringLiteral(" \"")
           + item->property("text").toString() + QStringLiteral("\" in ") + dove.join(QLatin1Char('/'));
}

// Every visible item under `radice` that draws a text: Text and Label, the
// labels inside buttons, check boxes, delegates and field placeholders
// (all of them text items), text areas and one-line fields. Text items and
// text areas must draw their text as plain text; the texts shown are kept.
void esamina(const QQuickItem *radice, const QString &tappa, QMap<QString, QString> &comeMarkup, QSet<QString> &mostrati)
{
    for (const QQuickItem *item : radice->childItems()) {
        if (!item->isVisible())
            continue;
        const bool formattabile = item->inherits("QQuickText") || item->inherits("QQuickTextEdit");
        if (formattabile || item->inherits("QQuickTextInput"))
            mostrati << item->property("text").toString();
        if (formattabile && item->property("textFormat").toInt() != Qt::PlainText) {
            const QString chi = descrivi(item);
            if (!comeMarkup.contains(chi))
                comeMarkup.insert(chi, tappa);
        }
        esamina(item, tappa, comeMarkup, mostrati);
    }
}
} // namespace

// The walk of the screenshot tool with every record text full of markup.
class TestTestiSemplici : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // At every stop each text on screen is drawn as plain text, and by the
    // end each record text has been shown as it is stored, its tags and
    // entities included.
    void percorsoSenzaMarkup()
    {
        QVERIFY(PercorsoFotografie::installaTabelle(ambiente.cartellaInstallazione()));
        QSet<QString> scritti;
        TestiPercorso testi;
        testi.record = [&scritti](const QString &testo) {
            const QString r = conMarkup(testo);
            if (!r.isEmpty())
                scritti << r;
            return r;
        };
        testi.comuneAggiunto = conMarkup(QStringLiteral("Nardò"));
        // The case file's series: five characters at most.
        testi.serie = QStringLiteral("<b>A");
        scritti << testi.comuneAggiunto << testi.serie;

        QTemporaryDir uscita;
        AppFotografata app;
        QVERIFY(app.avvia(uscita.path()));
        const PercorsoFotografie percorso(app, testi);
        QMap<QString, QString> comeMarkup;
        QSet<QString> mostrati;
        const int mancate = percorso.percorri([&](const Tappa &tappa) {
            esamina(app.finestra->contentItem(), tappa.nome, comeMarkup, mostrati);
            return true;
        });
        QCOMPARE(mancate, 0);

        QStringList errori;
        for (auto it = comeMarkup.cbegin(); it != comeMarkup.cend(); ++it)
            errori << it.value() + QStringLiteral(": ") + it.key() + QStringLiteral(" non è in testo semplice");
        for (const QString &testo : std::as_const(scritti)) {
            const bool visto = std::any_of(mostrati.cbegin(), mostrati.cend(),
                                           [&](const QString &m) { return m.contains(testo); });
            if (!visto)
                errori << QStringLiteral("mai mostrato così com'è: ") + testo;
        }
        errori.sort();
        for (const QString &e : std::as_const(errori))
            qWarning("%s", qPrintable(e));
        QVERIFY2(errori.isEmpty(), qPrintable(QString::number(errori.size()) + QStringLiteral(" testi sbagliati, elencati sopra")));
    }
};

ORVAN_TEST(TestTestiSemplici)
#include "tst_testosemplice.moc"
