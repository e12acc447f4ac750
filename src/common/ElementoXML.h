// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>

class DocumentoXML;

// An element of a DocumentoXML, read as a QDomElement is read: a handle that
// is null when nothing was found, valid while its document lives.
class ElementoXML
{
public:
    ElementoXML() = default;

    [[nodiscard]] bool isNull() const { return m_documento == nullptr; }
    // The qualified name, as the document model names an element it parsed
    // without namespace processing.
    [[nodiscard]] QString tagName() const;
    // Every text inside the element, in document order, as QDomElement::text.
    [[nodiscard]] QString text() const;
    // The attribute's value; namespace declarations are attributes too. Empty when absent.
    [[nodiscard]] QString attribute(const QString &nome) const;
    // The first child element, of the name when one is given.
    [[nodiscard]] ElementoXML firstChildElement(const QString &nome = QString()) const;
    [[nodiscard]] ElementoXML nextSiblingElement(const QString &nome = QString()) const;
    // The whole of what the element holds, for a reader that looks at all of
    // it: its attributes in document order, and its texts and child elements
    // in document order (a text with a null element, an element with no text).
    [[nodiscard]] QList<std::pair<QString, QString>> attributi() const;
    void perOgniNodo(const std::function<void(const QString &testo, const ElementoXML &figlio)> &f) const;

private:
    friend class DocumentoXML;
    ElementoXML(const DocumentoXML *documento, qsizetype indice) : m_documento(documento), m_indice(indice) {}
    void testoIn(QString &out) const;

    const DocumentoXML *m_documento = nullptr;
    qsizetype m_indice = -1;
};

// A document received from outside, read once and kept as a flat list of its
// elements and texts: the thousands of records of a sync reply cost a
// fraction of what the document model builds for them. Comments and
// processing instructions are not kept. Built by HelperXML::leggiSicuroFiltrato
// or copied from a document model tree.
class DocumentoXML
{
public:
    [[nodiscard]] ElementoXML radice() const { return m_nodi.isEmpty() ? ElementoXML() : ElementoXML(this, 0); }
    [[nodiscard]] static std::shared_ptr<const DocumentoXML> daDom(const QDomElement &radice);

    // ---- Building, in document order: elements open and close as they nest.
    // The first element opened is the root.
    void apri(QString nome);
    void aggiungiAttributo(QString nome, QString valore);
    void aggiungiTesto(QString testo);
    void chiudi();

private:
    friend class ElementoXML;
    struct Nodo
    {
        QString nome; // null for a text
        // A text's own; of an element, its texts before its first child
        // element or text node, joined (a field's value, most of the time).
        QString testo;
        qsizetype padre = -1;
        qsizetype primoFiglio = -1;
        qsizetype ultimoFiglio = -1;
        qsizetype prossimo = -1;
        qsizetype primoAttributo = -1;
        qsizetype attributi = 0;
    };
    void aggiungiNodo(Nodo nodo);

    QList<Nodo> m_nodi;
    QList<std::pair<QString, QString>> m_attributi;
    qsizetype m_aperto = -1; // the element being built
};
