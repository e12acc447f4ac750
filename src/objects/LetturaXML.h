// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

// The one place where the records read and write their XML children: the
// readers are the common XML helpers' (texts decoded from HTML named
// references; numbers as decimal text, empty giving 0 and junk giving NaN).
class LetturaXML
{
public:
    [[nodiscard]] static QString getString(const QDomElement &elemento, const QString &nome,
                                           const QString &predefinito = QString());
    [[nodiscard]] static double getNumber(const QDomElement &elemento, const QString &nome, double predefinito = 0);
    [[nodiscard]] static qint32 getInt(const QDomElement &elemento, const QString &nome);
    [[nodiscard]] static bool getBoolean(const QDomElement &elemento, const QString &nome, bool predefinito = false);
    [[nodiscard]] static QDateTime getDate(const QDomElement &elemento, const QString &nome, double predefinito = 0);

    // HTML named character references to their characters.
    [[nodiscard]] static QString decodifica(const QString &testo);

    // Appends <nome>testo</nome> to the element.
    static void aggiungi(QDomDocument &documento, QDomElement &elemento, const QString &nome, const QString &testo);
};
