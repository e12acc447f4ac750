// SPDX-License-Identifier: LicenseRef-Proprietary
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "AppFotografata.h"
#include "Impaginazione.h"
#include "Navigatore.h"
#include "Percorso.h"
#include "properties/Colors.h"
#include "properties/Scale.h"

#include <QFile>
#include <QMap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <array>
#include <memory>

namespace {
// Walks the app's screens once per device format, measures each stop's layout and turns what it
// finds into either a failing test or a written report; a second group of tests runs the same
// measure over small QML scenes with known results. During a walk, findings gather in an Esito.
// With no report asked for they are printed and fail the row, otherwise the Esito waits in m_esiti
// until the last format is done and scriviResoconto writes them together. The array below fixes
// the order of the types, and so of the columns and of the arrays of counts indexed alongside it.
constexpr std::array tipi{Reperto::Tipo::Taglio,   Reperto::Tipo::Piccolo,         Reperto::Tipo::Bersaglio,
                          Reperto::Tipo::Contrasto, Reperto::Tipo::Sovrapposizione, Reperto::Tipo::Stretto,
                          Reperto::Tipo::Nascosto,  Reperto::Tipo::Distante};
// In a failure, the findings of one size printed before the count.
constexpr int STAMPATI = 150;

// A finding with the place the walk had reached. Stop and screen are kept apart because several
// stops can show the same screen: counts per screen and distinti() go by schermata, while the
// printed line names both.
struct Trovato
{
    QString tappa;
    QString schermata;
    Reperto reperto;
};

// One walk on one device.
struct Esito
{
    QString formato;
    // Overwritten at each stop, so it ends up describing the limits in force at the last one.
    QString limiti;
    QList<Trovato> trovati;
    // Each item once, however many stops showed it.
    QMap<QString, Eccezione> eccezioni;

    // Counts every appearance, so an item found wrong at three stops adds three.
    [[nodiscard]] int quanti(Reperto::Tipo t) const
    {
        return int(std::count_if(trovati.cbegin(), trovati.cend(), [t](const Trovato &x) { return x.reperto.tipo == t; }));
    }
    // The same item found wrong the same way at several stops counts once here.
    [[nodiscard]] int distinti(Reperto::Tipo t) const
    {
        // The key leaves out the stop and keeps screen, place and text. An item reported at three
        // stops of one screen gives 3 in quanti() and 1 here; the same item on two screens gives
        // 2.
        QSet<QString> visti;
        for (const Trovato &x : trovati)
            if (x.reperto.tipo == t)
                visti << x.schermata + x.reperto.dove + x.reperto.testo;
        return int(visti.size());
    }
};

QString riga(const QString &formato, const Trovato &t)
{
    // The four values go in through one call to arg, which replaces all the markers in a single
    // pass. A finding whose text holds something like "%2" is therefore printed as it is, which
    // chained calls would not ensure.
    return QStringLiteral("[%1] %2 (%3) %4").arg(formato, t.tappa, t.schermata, t.reperto.riga());
}

// Writes the whole report in one go: limits, counts per format, counts per screen, exceptions,
// then the full list. It replaces whatever the file held, so it has to receive all the formats
// together.
void scriviResoconto(const QString &file, const QList<Esito> &esiti)
{
    QFile f(file);
    // qFatal ends the process, so a path that cannot be written is not mistaken for a run that had
    // nothing to report.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        qFatal("Impossibile scrivere il resoconto %s", qPrintable(file));
    QTextStream s(&f);
    s << "Impaginazione delle schermate del percorso di tools/fotografie.sh\n\n";
    for (const Esito &e : esiti)
        s << e.formato << ": " << e.limiti << '\n';
    s << "\nConteggi (ogni tappa in cui compare; tra parentesi gli elementi distinti)\n";
    // A negative width aligns left and a positive one right. Heading, rows and totals share the
    // widths 20 and 24 and must change together; a longer text is not cut but pushes its row out
    // of line.
    s << QStringLiteral("%1").arg(QStringLiteral("formato"), -20);
    for (const auto t : tipi)
        s << QStringLiteral("%1").arg(Reperto::nomeTipo(t), 24);
    s << '\n';
    std::array<int, tipi.size()> totali{};
    // Sums the distinct counts of each format, so an item wrong on two formats counts twice in the
    // total.
    std::array<int, tipi.size()> totaliDistinti{};
    for (const Esito &e : esiti) {
        s << QStringLiteral("%1").arg(e.formato, -20);
        for (std::size_t i = 0; i < tipi.size(); ++i) {
            totali[i] += e.quanti(tipi[i]);
            totaliDistinti[i] += e.distinti(tipi[i]);
            // The inner text is built first, for example "7 (3)", and then padded to 24 as one
            // piece, which keeps the bracketed number inside its column.
            s << QStringLiteral("%1").arg(QStringLiteral("%1 (%2)").arg(e.quanti(tipi[i])).arg(e.distinti(tipi[i])), 24);
        }
        s << '\n';
    }
    s << QStringLiteral("%1").arg(QStringLiteral("totale"), -20);
    for (std::size_t i = 0; i < tipi.size(); ++i)
        s << QStringLiteral("%1").arg(QStringLiteral("%1 (%2)").arg(totali[i]).arg(totaliDistinti[i]), 24);
    s << "\n\nPer schermata, tutti i formati insieme\n";
    // Indexing a missing screen inserts an array of zeros, so the first finding of a screen can be
    // counted without preparing its entry.
    QMap<QString, std::array<int, tipi.size()>> perSchermata;
    // The position of the type within tipi is the column to raise. A type absent from tipi would
    // give an index one past the end, so a new kind of finding has to be added to that array
    // before it can be counted here.
    for (const Esito &e : esiti)
        for (const Trovato &t : e.trovati)
            ++perSchermata[t.schermata][std::size_t(std::find(tipi.begin(), tipi.end(), t.reperto.tipo) - tipi.begin())];
    QList<std::pair<int, QString>> ordine;
    for (auto it = perSchermata.cbegin(); it != perSchermata.cend(); ++it) {
        int somma = 0;
        for (int n : it.value())
            somma += n;
        // The sum is stored negated so that the plain ascending sort puts the worst screen first:
        // sums of 3 and 7 become -3 and -7, and -7 comes ahead. Screens with equal sums follow in
        // order of name. The sign is turned back when the row is printed.
        ordine.append({-somma, it.key()});
    }
    std::sort(ordine.begin(), ordine.end());
    for (const auto &[meno, schermata] : ordine) {
        s << QStringLiteral("%1%2").arg(schermata, -28).arg(-meno, 6);
        for (std::size_t i = 0; i < tipi.size(); ++i)
            s << "  " << Reperto::nomeTipo(tipi[i]) << ' ' << perSchermata.value(schermata)[i];
        s << '\n';
    }
    s << "\nEccezioni, non contate: coppie di colori sotto il limite che il tema fissa entrambe\n";
    for (const Esito &e : esiti) {
        // Groups one format's exceptions by reason and measure, so that many texts sharing one
        // pair of colours take a single line with their number and their words.
        QMap<QString, QStringList> perMotivo;
        for (const Eccezione &x : e.eccezioni)
            perMotivo[x.motivo + QStringLiteral(" (") + x.misura + QLatin1Char(')')] << x.testo;
        for (auto it = perMotivo.cbegin(); it != perMotivo.cend(); ++it)
            s << '[' << e.formato << "] " << it.key() << ": " << it.value().size() << " testi: " << it.value().join(QStringLiteral(", "))
              << '\n';
    }
    // Nothing is merged here: an item appears once for each stop that showed it, in the order of
    // the formats and then of the walk.
    s << "\nReperti\n";
    for (const Esito &e : esiti)
        for (const Trovato &t : e.trovati)
            s << riga(e.formato, t) << '\n';
}
} // namespace

// How every stop of the screenshot walk reads on each device, measured on
// the live items of the real window, with the records of a small office and
// with records as long as a real office keeps. With ORVAN_IMPAGINAZIONE_REPORT
// set to a file, every finding goes there with the counts (the long records'
// into the same name ending in ".lunghi"), and nothing fails.
class BancoImpaginazione : public QObject
{
    Q_OBJECT
    Ambiente ambiente;
    // Filled only when a report is asked for. It outlives the single data row because one test
    // object runs them all.
    QList<Esito> m_esiti;

protected:
    // Chooses both the length of the records the walk uses and the name of the report, so that
    // each subclass differs by this answer alone.
    [[nodiscard]] virtual bool lunghi() const = 0;
    [[nodiscard]] QString resoconto() const
    {
        // An unset and an empty variable both give an empty name, which the callers read as no
        // report wanted; the suffix is not added then, or the long run would see a file name where
        // none was given. Without the suffix the two subclasses would write to the same file and
        // the later would erase the earlier.
        const QString file = qEnvironmentVariable("ORVAN_IMPAGINAZIONE_REPORT");
        return file.isEmpty() || !lunghi() ? file : file + QStringLiteral(".lunghi");
    }

private slots:
    // Runs once after the last format, when the counts can be set side by side. With no walk
    // completed there is nothing to write and an existing file stays untouched.
    void cleanupTestCase()
    {
        if (!resoconto().isEmpty() && !m_esiti.isEmpty())
            scriviResoconto(resoconto(), m_esiti);
    }

    void percorso_data()
    {
        // The column carries the name, not the pointer, and percorso() looks the format up again.
        // Each format is a row of its own, so one can fail without stopping the others.
        QTest::addColumn<QString>("formato");
        for (const FormatoFoto *f : FormatiFoto::tutti)
            QTest::newRow(f->nome) << QString::fromLatin1(f->nome);
    }

    // No text cut, too small or too faint, no touch target below a finger,
    // no control over another, no field too narrow for its figures, nothing
    // hidden past an edge without a sign, at any stop.
    void percorso()
    {
        QFETCH(QString, formato);
        ambiente.azzera();
        // The tables have to be in the installation folder before the app starts below.
        QVERIFY(PercorsoFotografie::installaTabelle(ambiente.cartellaInstallazione()));
        // Dereferenced without a check because the name comes from the same list of formats, by
        // way of percorso_data().
        const FormatoFoto &f = *FormatiFoto::perNome(formato);
        // Declared before the app so that it is destroyed after it: the folder and its content go
        // away only once the app that was given the path is gone.
        QTemporaryDir uscita;
        AppFotografata app;
        QVERIFY(app.avvia(uscita.path(), f));
        TestiPercorso testi;
        testi.lunghi = lunghi();
        const PercorsoFotografie percorso(app, testi);

        Esito esito{formato, {}, {}, {}};
        // The callback runs at the stops of the walk and adds to the one Esito captured by
        // reference; the result is the number of stops missed.
        const int mancate = percorso.percorri([&](const Tappa &tappa) {
            // Worked out again at each stop, since the label size is read from Scale at that
            // moment and not once for the whole walk.
            const auto limiti = LimitiImpaginazione::perDispositivo(f.dispositivo.dpi, Scale::getMedLabelSize());
            esito.limiti = limiti.descrizione();
            MisuraImpaginazione misura(app.finestra, limiti);
            for (const Reperto &r : misura.misura())
                esito.trovati.append(Trovato{tappa.nome, app.orvan.getNavigatore()->getNomeCorrente(), r});
            // The key is place and text, without the screen, and insert replaces an equal key. An
            // exception seen at five stops therefore stays one entry, holding what the last of
            // them measured.
            for (const Eccezione &e : misura.eccezioni())
                esito.eccezioni.insert(e.dove + e.testo, e);
            return true;
        });
        // Comes ahead of the report branch, so missed stops fail the row even when a report is
        // wanted, and that format's incomplete findings do not enter the report.
        QCOMPARE(mancate, 0);

        // In report mode the row ends here as a pass, whatever was found: the findings are kept
        // for cleanupTestCase() and the check on their number is not reached.
        if (!resoconto().isEmpty()) {
            m_esiti.append(esito);
            return;
        }
        // With 400 findings, 150 lines are printed and the failure message still gives 400. The
        // type of the minimum is spelled out because the list's size and the constant have
        // different integer types.
        for (qsizetype i = 0; i < std::min<qsizetype>(esito.trovati.size(), STAMPATI); ++i)
            qWarning("%s", qPrintable(riga(formato, esito.trovati.at(i))));
        QStringList conti;
        // Types with no findings are listed too, as zeros, so the message has the same shape for
        // every format.
        for (const auto t : tipi)
            conti << QStringLiteral("%1 %2").arg(esito.quanti(t)).arg(Reperto::nomeTipo(t));
        // The first arg fills %1 with the number, and the next one fills the three markers left,
        // in order: format, counts by type, limits.
        QVERIFY2(esito.trovati.isEmpty(),
                 qPrintable(QStringLiteral("%1 a %2: %3 (%4); l'elenco intero con ORVAN_IMPAGINAZIONE_REPORT=file")
                                .arg(esito.trovati.size())
                                .arg(formato, conti.join(QStringLiteral(", ")), esito.limiti)));
    }
};

// Inherits the test slots, which Qt Test finds through the meta-object, and runs the walk with the
// ordinary records.
class TestImpaginazione : public BancoImpaginazione
{
    Q_OBJECT
    [[nodiscard]] bool lunghi() const override { return false; }
};

// Runs the same walk with the long records. As a separate test object it has its own m_esiti, so
// the two sets of findings never mix.
class TestImpaginazioneTestiLunghi : public BancoImpaginazione
{
    Q_OBJECT
    [[nodiscard]] bool lunghi() const override { return true; }
};

// The measure itself on small scenes, each with one thing that reads badly
// or one that only looks as if it did, on the phone of 160 dpi: a layout
// check that saw nothing would pass every screen.
class TestMisuraImpaginazione : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // Each row gives the QML placed inside a window of 480 by 800, the types expected and the
    // number of exceptions. The types must be the complete list, sorted by name and with one entry
    // per finding, because reperti() compares them whole: a finding too many fails just as one
    // missing does. Many rows come in pairs that differ in little, to pin down where the measure
    // draws its line.
    void reperti_data()
    {
        QTest::addColumn<QString>("scena");
        QTest::addColumn<QStringList>("attesi");
        QTest::addColumn<int>("eccezioni");
        // The names come from nomeTipo, as they do in reperti(), so changing a printed name does
        // not break the rows.
        const QString taglio = Reperto::nomeTipo(Reperto::Tipo::Taglio);
        const QString piccolo = Reperto::nomeTipo(Reperto::Tipo::Piccolo);
        const QString bersaglio = Reperto::nomeTipo(Reperto::Tipo::Bersaglio);
        const QString contrasto = Reperto::nomeTipo(Reperto::Tipo::Contrasto);
        const QString sovrapposti = Reperto::nomeTipo(Reperto::Tipo::Sovrapposizione);
        const QString stretto = Reperto::nomeTipo(Reperto::Tipo::Stretto);
        const QString nascosto = Reperto::nomeTipo(Reperto::Tipo::Nascosto);
        const QString distante = Reperto::nomeTipo(Reperto::Tipo::Distante);
        // Letters of 18 px, white on the window's dark grey, unless a row says otherwise.
        const QString lungo = QStringLiteral("Risarcimento danni Rossi contro Assicurazioni Bianchi");
        QTest::newRow("a label and a button that read well")
            << QStringLiteral("Column { Label { text: 'Numero'; color: 'white'; font.pixelSize: 18 }"
                              " Button { width: 200; height: 50; text: 'Salva'; font.pixelSize: 18 } }")
            << QStringList{} << 0;
        QTest::newRow("label ending in an ellipsis")
            << QStringLiteral("Label { width: 80; elide: Text.ElideRight; text: '%1'; color: 'white'; font.pixelSize: 18 }").arg(lungo)
            << QStringList{taglio} << 0;
        // With the next two rows this fixes when an ellipsis is accepted: in a page's list after
        // two full lines, but not on a single line, and not in a pop-up's list even after two.
        QTest::newRow("list row wrapped, then an ellipsis on its second line")
            << QStringLiteral("ListView { width: 200; height: 300; model: 1; delegate: Text { width: 200; wrapMode: Text.WordWrap;"
                              " maximumLineCount: 2; elide: Text.ElideRight; text: '%1 %1'; color: 'white'; font.pixelSize: 18 } }")
                   .arg(lungo)
            << QStringList{} << 0;
        QTest::newRow("list row with an ellipsis on its first line")
            << QStringLiteral("ListView { width: 200; height: 300; model: 1; delegate: Text { width: 200; elide: Text.ElideRight;"
                              " text: '%1'; color: 'white'; font.pixelSize: 18 } }")
                   .arg(lungo)
            << QStringList{taglio} << 0;
        QTest::newRow("drop-down entry with an ellipsis even after two lines")
            << QStringLiteral("Popup { visible: true; width: 220; height: 300; contentItem: ListView { model: 1;"
                              " delegate: Text { width: 200; wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight;"
                              " text: '%1 %1'; font.pixelSize: 18 } } }")
                   .arg(lungo)
            << QStringList{taglio} << 0;
        // Two findings of the same type are expected. The next row differs only by
        // ensureVisible(0) and expects one, so the second stands for the lost start of the text
        // and the other for its cut end.
        QTest::newRow("read-only field showing the end of its text")
            << QStringLiteral("TextField { width: 150; height: 50; readOnly: true; text: '%1'; font.pixelSize: 18 }").arg(lungo)
            << QStringList{taglio, taglio} << 0;
        QTest::newRow("read-only field showing the start of its text, its end cut")
            << QStringLiteral("TextField { width: 150; height: 50; readOnly: true; text: '%1'; font.pixelSize: 18;"
                              " Component.onCompleted: ensureVisible(0) }")
                   .arg(lungo)
            << QStringList{taglio} << 0;
        // Without readOnly the same overflow is accepted, since the user can move the cursor
        // through the text.
        QTest::newRow("long text in a field the user can scroll")
            << QStringLiteral("TextField { width: 150; height: 50; text: '%1'; font.pixelSize: 18 }").arg(lungo)
            << QStringList{} << 0;
        // The field's own letters are transparent, so its overflow must not count; what is read is
        // the label inside it, which wraps.
        QTest::newRow("read-only field drawing no letters, its value wrapped by a label")
            << QStringLiteral("TextField { width: 150; height: 100; readOnly: true; text: '%1'; color: 'transparent'; font.pixelSize: 18;"
                              " background: Rectangle { color: 'black' }"
                              " Text { anchors.fill: parent; anchors.margins: 6; text: parent.text; wrapMode: Text.Wrap;"
                              " color: 'white'; font.pixelSize: 18 } }")
                   .arg(QStringLiteral("Risarcimento danni Rossi"))
            << QStringList{} << 0;
        QTest::newRow("field too narrow for eight figures")
            << QStringLiteral("TextField { width: 60; height: 50; font.pixelSize: 18 }") << QStringList{stretto} << 0;
        // A width of zero must still be reported, not skipped as an item that has no area.
        QTest::newRow("field squeezed to no width")
            << QStringLiteral("TextField { width: 0; height: 50; font.pixelSize: 18 }") << QStringList{stretto} << 0;
        // The maximum length of 4 lowers the room the field needs, so 70 px is enough here.
        QTest::newRow("narrow field for a year of four figures")
            << QStringLiteral("TextField { width: 70; height: 50; maximumLength: 4; text: '2014'; font.pixelSize: 18 }")
            << QStringList{} << 0;
        // Ten buttons of 60 px fill a content of 600 in a view of 300, so half is out of sight.
        // One finding is expected for the page, not one for each hidden button.
        QTest::newRow("page taller than its view, without a sign")
            << QStringLiteral("Flickable { width: 300; height: 300; clip: true; contentHeight: 600;"
                              " Column { Repeater { model: 10; Button { width: 280; height: 60; text: 'Riga ' + index;"
                              " font.pixelSize: 18 } } } }")
            << QStringList{nascosto} << 0;
        // The indicator is forced active because the Basic style draws it only while active, and
        // nothing scrolls in this scene.
        QTest::newRow("page taller than its view, with its scroll sign")
            << QStringLiteral("Flickable { width: 300; height: 300; clip: true; contentHeight: 600;"
                              " ScrollIndicator.vertical: ScrollIndicator { active: true }"
                              " Column { Repeater { model: 10; Button { width: 280; height: 60; text: 'Riga ' + index;"
                              " font.pixelSize: 18 } } } }")
            << QStringList{} << 0;
        QTest::newRow("drop-down list cut at its bottom, without a sign")
            << QStringLiteral("Popup { visible: true; y: 100; width: 200; height: 150;"
                              " contentItem: ListView { clip: true; model: 10;"
                              " delegate: Rectangle { width: 180; height: 60; color: '#404040';"
                              " Text { text: 'Riga ' + index; color: 'white'; font.pixelSize: 18 } } } }")
            << QStringList{nascosto} << 0;
        // Three rows of 60 px need 180, which fits in the 230 of the pop-up even after its
        // padding.
        QTest::newRow("drop-down list showing all its rows")
            << QStringLiteral("Popup { visible: true; y: 100; width: 200; height: 230;"
                              " contentItem: ListView { clip: true; model: 3;"
                              " delegate: Rectangle { width: 180; height: 60; color: '#404040';"
                              " Text { text: 'Riga ' + index; color: 'white'; font.pixelSize: 18 } } } }")
            << QStringList{} << 0;
        // The second button runs from 760 to 820 in a window 800 high, so its last 20 px are lost
        // and nothing scrolls to them.
        QTest::newRow("button below the bottom of a page that does not scroll")
            << QStringLiteral("Column { y: 700; Button { width: 200; height: 60; text: 'Calcola'; font.pixelSize: 18 }"
                              " Button { width: 200; height: 60; text: 'Annulla'; font.pixelSize: 18 } }")
            << QStringList{nascosto} << 0;
        // The buttons take 200 + 60 + 60 = 320 px in a panel of 300, so the last one is cut
        // through. In the next row the second button starts exactly at 300 and is wholly outside,
        // which is how panels waiting to slide in look, and is accepted.
        QTest::newRow("row wider than its panel, cut at the side")
            << QStringLiteral("Item { width: 300; height: 100; clip: true;"
                              " Row { Button { width: 200; height: 60; text: 'Appello'; font.pixelSize: 18 }"
                              " Button { width: 60; height: 60; text: '+'; font.pixelSize: 18 }"
                              " Button { width: 60; height: 60; text: '-'; font.pixelSize: 18 } } }")
            << QStringList{nascosto} << 0;
        QTest::newRow("panels side by side, the next one wholly off to the side")
            << QStringLiteral("Item { width: 300; height: 100; clip: true;"
                              " Row { Button { width: 300; height: 60; text: 'Dati'; font.pixelSize: 18 }"
                              " Button { width: 300; height: 60; text: 'Soggetti'; font.pixelSize: 18 } } }")
            << QStringList{} << 0;
        // The limit case of the row with two buttons: 740 + 60 is exactly 800, so touching the
        // edge is not crossing it.
        QTest::newRow("button on the bottom edge of the page")
            << QStringLiteral("Button { y: 740; width: 200; height: 60; text: 'Calcola'; font.pixelSize: 18 }")
            << QStringList{} << 0;
        // The header takes 300 px for one line of text, while the list's two rows use 120 of its
        // 400: the gap is not forced by lack of room. The next row leaves the header its natural
        // height and expects nothing.
        QTest::newRow("list starting under an empty band, room to spare")
            << QStringLiteral("Column { width: 480; Label { width: 480; height: 300; text: 'Lunedì 20 Maggio 2024';"
                              " color: 'white'; font.pixelSize: 18 }"
                              " ListView { width: 480; height: 400; model: 2; delegate: Button { width: 480; height: 60;"
                              " text: 'Udienza ' + index; font.pixelSize: 18 } } }")
            << QStringList{distante} << 0;
        QTest::newRow("list right under its header")
            << QStringLiteral("Column { width: 480; spacing: 10; Label { width: 480; text: 'Lunedì 20 Maggio 2024';"
                              " color: 'white'; font.pixelSize: 18 }"
                              " ListView { width: 480; height: 400; model: 2; delegate: Button { width: 480; height: 60;"
                              " text: 'Udienza ' + index; font.pixelSize: 18 } } }")
            << QStringList{} << 0;
        QTest::newRow("text wider than the clipping box it sits in")
            << QStringLiteral("Item { width: 60; height: 50; clip: true;"
                              " Text { text: 'Novembre'; color: 'white'; font.pixelSize: 18 } }")
            << QStringList{taglio} << 0;
        // The green square spans 100 to 180 in a pop-up 150 high that clips, so shapes without
        // text must be noticed as well.
        QTest::newRow("pop-up holding a grid taller than itself")
            << QStringLiteral("Popup { visible: true; y: 100; width: 200; height: 150; clip: true;"
                              " contentItem: Item { Rectangle { width: 80; height: 80; color: 'red' }"
                              " Rectangle { y: 100; width: 80; height: 80; color: 'green' } } }")
            << QStringList{taglio} << 0;
        // Starting at 200, three rows of 60 are gone and the fourth has lost 20 px, yet the scroll
        // sign accounts for them.
        QTest::newRow("pop-up list scrolled past its first rows")
            << QStringLiteral("Popup { visible: true; y: 100; width: 200; height: 150;"
                              " contentItem: ListView { clip: true; model: 10; contentY: 200;"
                              " ScrollIndicator.vertical: ScrollIndicator { active: true }"
                              " delegate: Rectangle { width: 180; height: 60; color: '#404040';"
                              " Text { text: 'Riga ' + index; color: 'white'; font.pixelSize: 18 } } } }")
            << QStringList{} << 0;
        QTest::newRow("pop-up running off the window's bottom")
            << QStringLiteral("Popup { visible: true; y: 760; width: 200; height: 100 }") << QStringList{taglio} << 0;
        QTest::newRow("small text")
            << QStringLiteral("Text { text: 'Nota'; color: 'white'; font.pixelSize: 9 }") << QStringList{piccolo} << 0;
        // The font asks for 18 px but shrinks to fit 40 px of width, so the size that counts is
        // the one drawn. The next row shows the other side: 9 px scaled by 2 is drawn as 18 and
        // passes.
        QTest::newRow("text shrunk to fit its box")
            << QStringLiteral("Text { width: 40; height: 50; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 6;"
                              " text: 'Settembre'; color: 'white'; font.pixelSize: 18 }")
            << QStringList{piccolo} << 0;
        QTest::newRow("small text drawn twice as large")
            << QStringLiteral("Item { scale: 2; transformOrigin: Item.TopLeft;"
                              " Text { text: 'Nota'; color: 'white'; font.pixelSize: 9 } }")
            << QStringList{} << 0;
        QTest::newRow("low button")
            << QStringLiteral("Button { width: 200; height: 30; text: 'OK'; font.pixelSize: 18 }") << QStringList{bersaglio} << 0;
        // The field and the area filling it share one rectangle, so a single finding is expected,
        // neither one for each nor an overlap between them.
        QTest::newRow("low field and the tap area filling it, one target")
            << QStringLiteral("TextField { width: 200; height: 30; text: 'Roma'; font.pixelSize: 18;"
                              " MouseArea { anchors.fill: parent } }")
            << QStringList{bersaglio} << 0;
        QTest::newRow("white on white")
            << QStringLiteral("Rectangle { width: 200; height: 50; color: 'white';"
                              " Text { text: 'Tribunale'; color: 'white'; font.pixelSize: 18 } }")
            << QStringList{contrasto} << 0;
        // The grey #707070 has a luminance of about 0.162, and (0.162 + 0.05) / 0.05 is about 4.2.
        // That lies between WCAG's 4.5 for ordinary text and 3 for large text, so the same colours
        // fail here at 18 px and pass in the next row at 40.
        QTest::newRow("grey on black at 4.2:1, ordinary text")
            << QStringLiteral("Rectangle { width: 300; height: 60; color: 'black';"
                              " Text { text: 'Tribunale'; color: '#707070'; font.pixelSize: 18 } }")
            << QStringList{contrasto} << 0;
        QTest::newRow("grey on black at 4.2:1, large text")
            << QStringLiteral("Rectangle { width: 300; height: 60; color: 'black';"
                              " Text { text: 'Tribunale'; color: '#707070'; font.pixelSize: 40 } }")
            << QStringList{} << 0;
        // Opacity has to be blended in before measuring: white at 30 % over #303030 comes out near
        // #6E6E6E, about 2.6:1, although the declared colour is plain white.
        QTest::newRow("white text faded to 30 %")
            << QStringLiteral("Text { text: 'Cerca'; color: 'white'; opacity: 0.3; font.pixelSize: 18 }") << QStringList{contrasto} << 0;
        // The later sibling is painted on top and covers the text completely, so the text
        // underneath must not be judged.
        QTest::newRow("white on white under an opaque fill, as a page under the splash")
            << QStringLiteral("Rectangle { width: 200; height: 50; color: 'white';"
                              " Text { text: 'Tribunale'; color: 'white'; font.pixelSize: 18 } }"
                              " Rectangle { width: 300; height: 100; color: 'white' }")
            << QStringList{} << 0;
        QTest::newRow("white on white under a modal pop-up's dimming")
            << QStringLiteral("Rectangle { width: 200; height: 50; color: 'white';"
                              " Text { text: 'Tribunale'; color: 'white'; font.pixelSize: 18 } }"
                              " Popup { visible: true; modal: true; y: 300; width: 300; height: 100;"
                              " contentItem: Text { text: 'Salvato'; font.pixelSize: 18 } }")
            << QStringList{} << 0;
        // The rectangles share an area of 100 by 30 px, and the pair gives one finding, not one
        // for each button.
        QTest::newRow("two buttons on top of each other")
            << QStringLiteral("Button { width: 200; height: 50; text: 'Salva'; font.pixelSize: 18 }"
                              " Button { x: 100; y: 20; width: 200; height: 50; text: 'Esci'; font.pixelSize: 18 }")
            << QStringList{sovrapposti} << 0;
        QTest::newRow("bar title cut after filling its three lines")
            << QStringLiteral("ToolBar { width: 200; height: 100; background: Rectangle { color: 'black' }"
                              " Label { objectName: 'titolo'; width: 200; wrapMode: Text.Wrap; maximumLineCount: 3;"
                              " elide: Text.ElideRight; text: '%1 %1'; color: 'white'; font.pixelSize: 18 } }")
                   .arg(lungo)
            << QStringList{} << 0;
        QTest::newRow("bar title cut on its first line")
            << QStringLiteral("ToolBar { width: 200; height: 100; background: Rectangle { color: 'black' }"
                              " Label { objectName: 'titolo'; width: 200; elide: Text.ElideRight; text: '%1';"
                              " color: 'white'; font.pixelSize: 18 } }")
                   .arg(lungo)
            << QStringList{taglio} << 0;
        // White on this blue is about 2.6:1, below the limit, but counts as an exception because
        // it is the title of a tool bar. The next row keeps the name, text and colours and changes
        // only the container to a Rectangle, and there it is a finding.
        QTest::newRow("action bar title in the theme's white over its blue")
            << QStringLiteral("ToolBar { width: 480; height: 50; background: Rectangle { color: '#00A8FF' }"
                              " Label { objectName: 'titolo'; text: 'Pratiche'; color: 'white'; font.pixelSize: 18; font.bold: true } }")
            << QStringList{} << 1;
        QTest::newRow("the same white over the same blue elsewhere")
            << QStringLiteral("Rectangle { width: 480; height: 50; color: '#00A8FF';"
                              " Label { objectName: 'titolo'; text: 'Pratiche'; color: 'white'; font.pixelSize: 18; font.bold: true } }")
            << QStringList{contrasto} << 0;
        // A disabled control faded as a whole is an exception. The row on disabled text shows that
        // being disabled is not enough: at full opacity its faint colour still counts.
        QTest::newRow("disabled button drawn whole at half opacity")
            << QStringLiteral("Button { enabled: false; opacity: 0.5; width: 200; height: 50; text: 'Salva'; font.pixelSize: 18;"
                              " palette.buttonText: 'white'; background: Rectangle { color: '#296D90' } }")
            << QStringList{} << 1;
        QTest::newRow("disabled text at full opacity, too faint")
            << QStringLiteral("Rectangle { width: 300; height: 60; color: 'black';"
                              " Text { enabled: false; text: 'Tribunale'; color: '#707070'; font.pixelSize: 18 } }")
            << QStringList{contrasto} << 0;
        // Read from the theme when the rows are built, so the two scenes below follow its colours
        // and do not repeat them as fixed values.
        const QColor primo = Colors::getColoreForeground();
        const QColor fondo = Colors::getColoreBackground();
        QTest::newRow("the theme's colour on its own 20 % shade, as the month grid's Sunday")
            << QStringLiteral("Rectangle { width: 100; height: 60; color: '%1';"
                              " Rectangle { anchors.fill: parent; color: '%2'; opacity: 0.2 }"
                              " Text { text: '31'; color: '%2'; font.pixelSize: 18 } }")
                   .arg(fondo.name(), primo.name())
            << QStringList{} << 1;
        // The background is not one the theme provides, so the theme's foreground alone does not
        // earn the exception granted in the previous row.
        QTest::newRow("the theme's colour on another colour as dark")
            << QStringLiteral("Rectangle { width: 100; height: 60; color: '#4A4A4A';"
                              " Text { text: '31'; color: '%1'; font.pixelSize: 18 } }")
                   .arg(primo.name())
            << QStringList{contrasto} << 0;
    }

    void reperti()
    {
        QFETCH(QString, scena);
        QFETCH(QStringList, attesi);
        QFETCH(int, eccezioni);
        // Declared first so that it outlives the component and the window created from it.
        QQmlEngine motore;
        QQmlComponent componente(&motore);
        // The Basic style is imported by name, so the controls' sizes and padding do not vary with
        // the platform's default style.
        componente.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls.Basic\n"
                                          "Window { width: 480; height: 800; visible: true; color: '#303030'\n%1\n}\n")
                               .arg(scena)
                               .toUtf8(),
                           QUrl());
        // The caller owns what create() returns. It is null when the scene's QML has an error, and
        // the check below then prints the reason.
        const std::unique_ptr<QObject> oggetto(componente.create());
        QVERIFY2(oggetto, qPrintable(componente.errorString()));
        auto *finestra = qobject_cast<QQuickWindow *>(oggetto.get());
        QVERIFY(finestra && QTest::qWaitForWindowExposed(finestra));
        // Leaves the scene a moment after the window appears to finish its layout and open its
        // pop-ups before it is measured.
        QTest::qWait(50);

        // The second value takes the place of the label size that percorso() reads from Scale, and
        // matches the 18 px used by most of the scenes.
        MisuraImpaginazione misura(finestra, LimitiImpaginazione::perDispositivo(160, 18));
        QStringList trovati;
        QStringList righe;
        for (const Reperto &r : misura.misura()) {
            trovati << Reperto::nomeTipo(r.tipo);
            righe << r.riga();
        }
        // Puts the names in a fixed order, so the rows do not depend on the order in which the
        // measure visits the items.
        trovati.sort();
        QVERIFY2(trovati == attesi, qPrintable(righe.join(QLatin1Char('\n'))));
        // Checked apart from the findings, so an item quietly moved from one group to the other
        // fails the row.
        QCOMPARE(int(misura.eccezioni().size()), eccezioni);
    }
};

// The shared base is not registered: it is abstract and runs only through its two subclasses.
ORVAN_TEST(TestImpaginazione)
ORVAN_TEST(TestImpaginazioneTestiLunghi)
ORVAN_TEST(TestMisuraImpaginazione)
#include "tst_impaginazione.moc"
