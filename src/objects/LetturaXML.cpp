// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/LetturaXML.h"

#include "common/HelperXML.h"
#include "common/HtmlEntities.h"

QString LetturaXML::decodifica(const QString &testo)
{
    return HtmlEntities::decode(testo);
}

QString LetturaXML::getString(const QDomElement &elemento, const QString &nome, const QString &predefinito)
{
    return HelperXML::getString(elemento, nome, predefinito);
}

double LetturaXML::getNumber(const QDomElement &elemento, const QString &nome, double predefinito)
{
    return HelperXML::getNumber(elemento, nome, predefinito);
}

qint32 LetturaXML::getInt(const QDomElement &elemento, const QString &nome)
{
    return HelperXML::getInt(elemento, nome);
}

bool LetturaXML::getBoolean(const QDomElement &elemento, const QString &nome, bool predefinito)
{
    return HelperXML::getBoolean(elemento, nome, predefinito);
}

QDateTime LetturaXML::getDate(const QDomElement &elemento, const QString &nome, double predefinito)
{
    return HelperXML::getDate(elemento, nome, predefinito);
}

void LetturaXML::aggiungi(QDomDocument &documento, QDomElement &elemento, const QString &nome, const QString &testo)
{
    QDomElement f = documento.createElement(nome);
    f.appendChild(documento.createTextNode(testo));
    elemento.appendChild(f);
}
