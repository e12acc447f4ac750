// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/ElementoXML.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class ProgressListener;

// Typed readers of the child elements of an XML element, as the records and
// the sync read them. A child matches when it is an element whose name is
// exactly the given one; texts go through HtmlEntities::decode.
class HelperXML
{
public:
    // Each reader takes a QDomElement or an ElementoXML.
    template<typename E>
    [[nodiscard]] static QString getString(const E &elemento, const QString &nome, const QString &predefinito = QString());
    template<typename E>
    [[nodiscard]] static double getNumber(const E &elemento, const QString &nome, double predefinito = 0);
    template<typename E>
    [[nodiscard]] static qint32 getInt(const E &elemento, const QString &nome);
    template<typename E>
    [[nodiscard]] static bool getBoolean(const E &elemento, const QString &nome, bool predefinito = false);
    template<typename E>
    [[nodiscard]] static QDateTime getDate(const E &elemento, const QString &nome, double predefinito = 0);
    template<typename E>
    [[nodiscard]] static QList<E> getListaElementi(int nonUsato, const E &elemento, const QString &nome);

    template<typename E>
    [[nodiscard]] static E getFiglioXML(const E &elemento, const QString &nome);
    template<typename E>
    [[nodiscard]] static QStringList getMultiString(const E &elemento, const QString &nome);
    // Appends <nome>testo</nome> to the element: the one writer of texts into
    // the documents that go out. Characters XML 1.0 cannot hold (controls but
    // tab, line feed and carriage return; lone surrogates; U+FFFE, U+FFFF)
    // are dropped.
    static void aggiungi(QDomDocument &documento, QDomElement &elemento, const QString &nome, const QString &testo);

    // Whole files. Failures are thrown as EccezioneUtente.
    [[nodiscard]] static QDomDocument getXMLdaFileSincrono(const QString &file);
    // Loads a local file or an http(s) address; the document goes to setDati,
    // a failure to errore. Returns at once.
    static void getXMLdaPercorsoFile(ProgressListener *listener, const QString &percorso);
    static void scriviXMLsuFile(const QDomDocument &documento, const QString &file);

    // The markup of the root element (or of the element) in UTF-8, compact and
    // without a declaration line: the form posted to peers and written to files.
    [[nodiscard]] static QByteArray testoXML(const QDomDocument &documento);
    [[nodiscard]] static QByteArray testoXML(const QDomElement &elemento);
    // The same markup as testoXML, as text, written straight from the tree
    // instead of through a text stream: several times faster on the thousands
    // of records of a sync message. A tree with what the writer does not take
    // (nodes other than elements and texts, namespaces, more than one attribute
    // on an element, whose order is the document model's own) goes through
    // testoXML.
    [[nodiscard]] static QString testoXMLDiretto(const QDomDocument &documento);

    // The text rules shared by the readers and by other stores.
    [[nodiscard]] static double leggiNumero(const QString &testo);
    [[nodiscard]] static qint32 leggiInt(const QString &testo);

    // Parses a whole document received from outside. A document type
    // declaration is refused, so entity definitions can never be expanded, and
    // so are a nesting deeper than PROFONDITA_MASSIMA and more nodes (elements,
    // attributes, texts, comments, processing instructions) than NODI_MASSIMI.
    // On failure returns none and puts the reason in *errore, in Italian
    // (ERRORE_SINTASSI with the place of a syntax error); the parser's own
    // words go to the trace.
    [[nodiscard]] static std::optional<QDomDocument> parseSicuro(const QString &testo, QString *errore);

    // As parseSicuro, with the same refusals and the same texts, in one pass
    // of the stream reader that builds the light document as it goes; of the
    // children of the root only those `tieni` takes (by their qualified name)
    // are built. Syntax errors are reported as parseSicuro reports them, and a
    // document only the document model can read (a prefix never declared) is
    // read by it.
    [[nodiscard]] static std::shared_ptr<const DocumentoXML>
    leggiSicuroFiltrato(const QString &testo, QString *errore, const std::function<bool(QStringView)> &tieni);

    static inline const QString ERRORE_SINTASSI = QStringLiteral("testo non XML valido alla riga %1, colonna %2");
    static inline const QString ERRORE_DTD = QStringLiteral("dichiarazione del tipo di documento non ammessa");
    static inline const QString ERRORE_PROFONDITA = QStringLiteral("elementi annidati oltre %1 livelli");
    static constexpr int PROFONDITA_MASSIMA = 256;
    static inline const QString ERRORE_NODI = QStringLiteral("documento con più di %1 nodi");
    // A batch of 1000 of the widest record (a contact: 18 elements, 17 texts)
    // is some 35,000 nodes, and the 10,000 records of the sync benchmark in one
    // reply some 233,000. A node of the document model costs about 270 bytes,
    // so the bound keeps a parse near 80 MB; a 30 MB reply of empty elements
    // took over 2 GB.
    static constexpr int NODI_MASSIMI = 300000;
};

// Writes markup straight to text, element by element: the bytes that
// HelperXML::testoXMLDiretto gives for the same tree built with
// HelperXML::aggiungi and setAttribute, without building the tree. The
// thousands of records of a sync batch go out this way.
class ScrittoreXML
{
public:
    void apri(const QString &nome);
    // Only right after apri, before anything inside the element.
    void attributo(const QString &nome, const QString &valore);
    // <nome>testo</nome>, as HelperXML::aggiungi appends it (texts cleaned the same way).
    void aggiungi(const QString &nome, const QString &testo);
    void chiudi();
    // The markup so far; whole once every element opened is closed.
    [[nodiscard]] const QString &testo() const { return m_testo; }

private:
    void chiudiInizio();

    QString m_testo;
    QList<QString> m_aperti;
    bool m_inizioAperto = false; // a start tag still waiting for its '>'
};

