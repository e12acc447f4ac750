// SPDX-License-Identifier: LicenseRef-Proprietary
#include "SupportoOggetti.h"
#include "testlib/Ambiente.h"
#include "testlib/RegistroTest.h"

#include "common/Definizioni.h"
#include "common/HelperXML.h"
#include "common/Orologio.h"
#include "database/ResolverGenerico.h"

#include <QTest>

using namespace SupportoOggetti;

namespace {
// The fixed clock and the time given to received elements are different on purpose: ADESSO is
// 200000000 ms later, so the ts in a saved row tells which of the two was used.
constexpr qint64 ADESSO = 1394200000000;
constexpr qint64 TS_RICEVUTO = 1394000000000;

// The instance is looked up on each call and not kept, since setInstance() can replace it.
ResolverGenerico &resolver()
{
    return ResolverGenerico::getInstance();
}

// Every column of the record's row as the engine holds it (its kind shows:
// texts quoted, numbers bare), in the table's order.
QString rigaSalvata(const QString &tabella, const QString &id)
{
    // This statement is prepared just to learn the column names and their order; no row is read
    // from it.
    const IstruzioneDB tutte = resolver().getConnection().prepara(QStringLiteral("SELECT * FROM ") + tabella);
    QStringList colonne;
    for (int i = 0; i < tutte.numeroColonne(); ++i)
        colonne << QStringLiteral("quote(") + tutte.nomeColonna(i) + QLatin1Char(')');
    // Besides showing the kind, quote() turns a NULL column into the text NULL. Joined bare with
    // ||, a single NULL would make the whole result NULL. The table name is joined into the text
    // because SQL cannot bind names, while the id is bound.
    return SupportoOggetti::valore(QStringLiteral("SELECT ") + colonne.join(QStringLiteral(" || '|' || ")) + QStringLiteral(" FROM ")
                                       + tabella + QStringLiteral(" WHERE id = ?"),
                                   {id});
}

// The record's element as the sync writes it into a message.
QString testoInviato(const DBObject &oggetto)
{
    ScrittoreXML scrittore;
    oggetto.scriviXML(scrittore);
    return scrittore.testo();
}
} // namespace

// The forms of each record that leave the device, pinned byte for byte: the
// row a received element leaves in the table, and the element the record
// read back from that row sends.
class TestForme : public QObject
{
    Q_OBJECT
    Ambiente ambiente;

private slots:
    // Runs before each data row, so each element is saved with the clock standing at ADESSO. The
    // note row relies on this, since it expects exactly that time.
    void init()
    {
        ambiente.azzera();
        Orologio::fissa(ADESSO);
        apriDatabase();
    }

    // Each row follows one element through its three forms: as received, as stored, and as sent
    // again. Column order, element order, quoting and escaping are all part of the expected texts,
    // so a change in any of them fails here.
    void ricevutoSalvatoRiletto_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("ricevuto");
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("inviato");
        // The received ts of 5 reaches neither the row nor the sent element; the forced time
        // replaces it. The doubly escaped "è" is stored decoded and sent as a plain letter. On the
        // way out "<" is escaped again but ">" is left as it is.
        QTest::newRow("evento")
            << int(Definizioni::APPUNTAMENTO)
            << "<xa><id>A1</id><ts>5</ts><des>Udienza &amp;egrave; &lt;prima&gt;</des><com>1</com><dai>1394010000000</dai>"
               "<daf>1394013600000</daf><dap>1393750800000</dap><dac>0</dac><aut>7</aut><luo>58091001</luo>"
               "<cat>Udienza</cat><pra>P1</pra><rin>0</rin></xa>"
            << "'A1'|1394000000000|'Udienza è <prima>'|1|1394010000000|1394013600000|1393750800000|0|'7'|'58091001'|"
               "'Udienza'|'P1'|0"
            << "<xa><id>A1</id><ts>1394000000000</ts><des>Udienza è &lt;prima></des><com>1</com><dai>1394010000000</dai>"
               "<daf>1394013600000</daf><dap>1393750800000</dap><dac>0</dac><aut>7</aut><luo>58091001</luo>"
               "<cat>Udienza</cat><pra>P1</pra><rin>0</rin></xa>";
        // The role comes first among the data in the element but last in the table, so the two
        // orders must not be derived from each other. The doubled quote in 'D''Amico' is the work
        // of quote(), not of the stored text. The birth date of -86400000 is one day before 1
        // January 1970: negative times are valid and must survive.
        QTest::newRow("contatto")
            << int(Definizioni::SOGGETTO)
            << "<xs><id>-5</id><ts>5</ts><ruo>Cliente</ruo><cog>D'Amico</cog><nom>Rita</nom><cf>DMCRTI70A41H501X</cf>"
               "<iva>01234567890</iva><int>Via Roma 1</int><com>58091001</com><tel>06 123</tel><fax></fax><cel>333</cel>"
               "<ema>rita@studio.it</ema><pec>rita@pec.it</pec><dan>-86400000</dan><lun>0</lun><gen>2</gen></xs>"
            << "'-5'|1394000000000|'D''Amico'|'Rita'|'DMCRTI70A41H501X'|'01234567890'|'Via Roma 1'|'58091001'|'06 123'|''|"
               "'333'|'rita@studio.it'|'rita@pec.it'|-86400000|'0'|2|'Cliente'"
            << "<xs><id>-5</id><ts>1394000000000</ts><ruo>Cliente</ruo><cog>D'Amico</cog><nom>Rita</nom>"
               "<cf>DMCRTI70A41H501X</cf><iva>01234567890</iva><int>Via Roma 1</int><com>58091001</com><tel>06 123</tel>"
               "<fax></fax><cel>333</cel><ema>rita@studio.it</ema><pec>rita@pec.it</pec><dan>-86400000</dan><lun>0</lun>"
               "<gen>2</gen></xs>";
        // A numeric contact id in the BIGINT column is stored as a number.
        QTest::newRow("pratica")
            << int(Definizioni::PRATICA)
            << "<xp><id>P1</id><ts>5</ts><num>12</num><ann>2014</ann><ogg>Risarcimento</ogg><val>1234.5</val>"
               "<dac>1393628400000</dac><ubi>Armadio 3</ubi><cla>Civile</cla><dan>0</dan><inc>42</inc><sta>Aperta</sta>"
               "<ser>A</ser></xp>"
            << "'P1'|1394000000000|12|2014|'Risarcimento'|1234.5|1393628400000|'Armadio 3'|'Civile'|0|42|'Aperta'|'A'"
            << "<xp><id>P1</id><ts>1394000000000</ts><num>12</num><ann>2014</ann><ogg>Risarcimento</ogg><val>1234.5</val>"
               "<dac>1393628400000</dac><ubi>Armadio 3</ubi><cla>Civile</cla><dan>0</dan><inc>42</inc><sta>Aperta</sta>"
               "<ser>A</ser></xp>";
        // The phase type is a bare 3 because its column is BIGINT, while the authority is a quoted
        // '12' because its column is text. Both arrive in the element as plain digits.
        QTest::newRow("fase")
            << int(Definizioni::FASE)
            << "<xf><id>F1</id><ts>5</ts><tip>3</tip><pra>P1</pra><dat>1393628400000</dat><nrg>1234</nrg><arg>2014</arg>"
               "<aut>12</aut><lua>58091001</lua></xf>"
            << "'F1'|1394000000000|3|'P1'|1393628400000|1234|2014|'12'|'58091001'"
            << "<xf><id>F1</id><ts>1394000000000</ts><tip>3</tip><pra>P1</pra><dat>1393628400000</dat><nrg>1234</nrg>"
               "<arg>2014</arg><aut>12</aut><lua>58091001</lua></xf>";
        // The references to other records are stored as text, so the contact id shows as '-5' in
        // quotes, and the vehicle's '0' is a text as well.
        QTest::newRow("parte della pratica")
            << int(Definizioni::SOGGETTOPRATICA)
            << "<xsp><id>SP1</id><ts>5</ts><sog>-5</sog><pra>P1</pra><vei>0</vei><dif>S2</dif></xsp>"
            << "'SP1'|1394000000000|'-5'|'P1'|'0'|'S2'"
            << "<xsp><id>SP1</id><ts>1394000000000</ts><sog>-5</sog><pra>P1</pra><vei>0</vei><dif>S2</dif></xsp>";
        // The postal code keeps its leading zeros, 00118, because it is held as text on the whole
        // way from element to row and back.
        QTest::newRow("comune")
            << int(Definizioni::COMUNE)
            << "<xc><id>58091001</id><ts>5</ts><cit>Roma</cit><cap>00118</cap><pro>RM</pro><cf>H501</cf></xc>"
            << "'58091001'|1394000000000|'Roma'|'00118'|'RM'|'H501'"
            << "<xc><id>58091001</id><ts>1394000000000</ts><cit>Roma</cit><cap>00118</cap><pro>RM</pro><cf>H501</cf></xc>";
        // No exchange delivers notes: only the id is taken, and a note is
        // stamped with the time of the write.
        QTest::newRow("nota")
            << int(Definizioni::ANNOTAZIONE) << "<ann><id>N1</id><ts>5</ts><tit>Titolo</tit></ann>"
            << "'N1'|1394200000000|''|''"
            << "<ann><id>N1</id><ts>1394200000000</ts><tit></tit><tes></tes></ann>";
    }

    void ricevutoSalvatoRiletto()
    {
        QFETCH(int, tipo);
        QFETCH(QString, ricevuto);
        QFETCH(QString, riga);
        QFETCH(QString, inviato);

        // As the sync applies a received element.
        const auto oggetto = Definizioni::getNuovoOggetto(tipo);
        oggetto->getFromXML(documento(ricevuto).documentElement());
        // The forced time is what the saved row gets in place of the clock. Without it the rows
        // would carry ADESSO, except that a note ignores it and takes the clock anyway.
        oggetto->setTsObbligato(double(TS_RICEVUTO));
        oggetto->salva();
        // The id is read after the save, not before: until then the received id is a mere proposal
        // and getId() gives "0".
        QCOMPARE(rigaSalvata(resolver().getTabella(tipo), oggetto->getId()), riga);

        // The sent form is taken from a second object loaded from the table, so it shows what the
        // row preserved and not what the first object still had in memory.
        const auto riletto = resolver().getOggetto(oggetto->getId(), tipo);
        // QVERIFY returns from the test when the check fails, so the dereference below is not
        // reached with a null pointer.
        QVERIFY(riletto);
        // There are two ways to build the element, the writer here and the document model below,
        // and they must agree. The indent of -1 there makes Qt add no line breaks or spaces, which
        // the exact comparison needs.
        QCOMPARE(testoInviato(*riletto), inviato);
        // The document model's element holds the same.
        QCOMPARE(riletto->toXMLDocumento().toString(-1), inviato);
    }
};
ORVAN_TEST(TestForme)

#include "tst_forme.moc"
