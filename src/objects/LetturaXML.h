// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

// The typed child readers the records read their XML form with, and the one
// writer of their children. The readers keep the rules of the common XML
// helpers (texts decoded from HTML named references; numbers as decimal
// text, empty giving 0 and junk giving NaN); this is the only place of the
// records that touches them, so it can hand over to those helpers whole.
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
