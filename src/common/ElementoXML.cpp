// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/ElementoXML.h"

#include <QDomNamedNodeMap>

QString ElementoXML::tagName() const
{
    return isNull() ? QString() : m_documento->m_nodi.at(m_indice).nome;
}

QString ElementoXML::text() const
{
    if (isNull())
        return QString();
    const DocumentoXML::Nodo &n = m_documento->m_nodi.at(m_indice);
    if (n.primoFiglio < 0)
        return n.testo; // shared, not copied
    QString out;
    testoIn(out);
    return out;
}

void ElementoXML::testoIn(QString &out) const
{
    const auto &nodi = m_documento->m_nodi;
    const DocumentoXML::Nodo &n = nodi.at(m_indice);
    out += n.testo;
    for (qsizetype i = n.primoFiglio; i >= 0; i = nodi.at(i).prossimo) {
        if (nodi.at(i).nome.isNull())
            out += nodi.at(i).testo;
        else
            ElementoXML(m_documento, i).testoIn(out);
    }
}

QString ElementoXML::attribute(const QString &nome) const
{
    if (isNull())
        return QString();
    const DocumentoXML::Nodo &n = m_documento->m_nodi.at(m_indice);
    for (qsizetype i = n.primoAttributo; i >= 0 && i < n.primoAttributo + n.attributi; ++i)
        if (m_documento->m_attributi.at(i).first == nome)
            return m_documento->m_attributi.at(i).second;
    return QString();
}

QList<std::pair<QString, QString>> ElementoXML::attributi() const
{
    if (isNull())
        return {};
    const DocumentoXML::Nodo &n = m_documento->m_nodi.at(m_indice);
    return n.attributi == 0 ? QList<std::pair<QString, QString>>() : m_documento->m_attributi.mid(n.primoAttributo, n.attributi);
}

void ElementoXML::perOgniNodo(const std::function<void(const QString &, const ElementoXML &)> &f) const
{
    if (isNull())
        return;
    const auto &nodi = m_documento->m_nodi;
    const DocumentoXML::Nodo &n = nodi.at(m_indice);
    if (!n.testo.isEmpty())
        f(n.testo, ElementoXML());
    for (qsizetype i = n.primoFiglio; i >= 0; i = nodi.at(i).prossimo) {
        if (nodi.at(i).nome.isNull())
            f(nodi.at(i).testo, ElementoXML());
        else
            f(QString(), ElementoXML(m_documento, i));
    }
}

namespace {
// The element at i or after it among its siblings, of the name when one is given.
template<typename Nodi>
qsizetype elementoDa(const Nodi &nodi, qsizetype i, const QString &nome)
{
    for (; i >= 0; i = nodi.at(i).prossimo)
        if (!nodi.at(i).nome.isNull() && (nome.isNull() || nodi.at(i).nome == nome))
            return i;
    return -1;
}
} // namespace

ElementoXML ElementoXML::firstChildElement(const QString &nome) const
{
    if (isNull())
        return {};
    const qsizetype i = elementoDa(m_documento->m_nodi, m_documento->m_nodi.at(m_indice).primoFiglio, nome);
    return i < 0 ? ElementoXML() : ElementoXML(m_documento, i);
}

ElementoXML ElementoXML::nextSiblingElement(const QString &nome) const
{
    if (isNull())
        return {};
    const qsizetype i = elementoDa(m_documento->m_nodi, m_documento->m_nodi.at(m_indice).prossimo, nome);
    return i < 0 ? ElementoXML() : ElementoXML(m_documento, i);
}

void DocumentoXML::aggiungiNodo(Nodo nodo)
{
    const qsizetype i = m_nodi.size();
    nodo.padre = m_aperto;
    if (m_aperto >= 0) {
        Nodo &padre = m_nodi[m_aperto];
        if (padre.ultimoFiglio < 0)
            padre.primoFiglio = i;
        else
            m_nodi[padre.ultimoFiglio].prossimo = i;
        m_nodi[m_aperto].ultimoFiglio = i;
    }
    m_nodi.append(std::move(nodo));
}

void DocumentoXML::apri(QString nome)
{
    if (nome.isNull())
        nome = QStringLiteral("");
    if (m_aperto < 0 && !m_nodi.isEmpty())
        return; // one root only, as in any document
    Nodo n;
    n.nome = std::move(nome);
    aggiungiNodo(std::move(n));
    m_aperto = m_nodi.size() - 1;
}

void DocumentoXML::aggiungiAttributo(QString nome, QString valore)
{
    if (m_aperto < 0)
        return;
    Nodo &n = m_nodi[m_aperto];
    if (n.primoAttributo < 0)
        n.primoAttributo = m_attributi.size();
    else if (n.primoAttributo + n.attributi != m_attributi.size())
        return; // attributes come with their element, before its content
    m_attributi.append({std::move(nome), std::move(valore)});
    ++n.attributi;
}

void DocumentoXML::aggiungiTesto(QString testo)
{
    if (m_aperto < 0)
        return;
    Nodo &n = m_nodi[m_aperto];
    if (n.primoFiglio < 0) {
        if (n.testo.isEmpty())
            n.testo = std::move(testo);
        else
            n.testo += testo;
        return;
    }
    Nodo t;
    t.testo = std::move(testo);
    aggiungiNodo(std::move(t));
}

void DocumentoXML::chiudi()
{
    if (m_aperto >= 0)
        m_aperto = m_nodi.at(m_aperto).padre;
}

namespace {
void copiaDom(DocumentoXML &d, const QDomElement &e)
{
    d.apri(e.tagName());
    const QDomNamedNodeMap attributi = e.attributes();
    for (int i = 0; i < attributi.count(); ++i)
        d.aggiungiAttributo(attributi.item(i).nodeName(), attributi.item(i).nodeValue());
    for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            copiaDom(d, n.toElement());
        else if (n.isText()) // CDATA sections too
            d.aggiungiTesto(n.toText().data());
    }
    d.chiudi();
}
} // namespace

std::shared_ptr<const DocumentoXML> DocumentoXML::daDom(const QDomElement &radice)
{
    auto d = std::make_shared<DocumentoXML>();
    if (!radice.isNull())
        copiaDom(*d, radice);
    return d;
}
