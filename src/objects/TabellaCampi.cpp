// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/TabellaCampi.h"

#include "objects/CampiRecord.h"

// Builds a record table's SQL once from its column list and reads dates out of exchanged XML. The
// create text, insert and update share one column order, ts first and then the fields, so values
// bound in that order fit both statements. Only the id moves: first in the insert, last in the
// update.
TabellaCampi::TabellaCampi(QString tabella, QString radice, const QList<std::pair<QString, QString>> &colonne)
    : m_tabella(std::move(tabella)), m_radice(std::move(radice))
{
    QStringList definizioni{QStringLiteral("id VARCHAR(50) PRIMARY KEY"), QStringLiteral("ts BIGINT")};
    QStringList nomi{QStringLiteral("ts")};
    for (const auto &[nome, tipo] : colonne) {
        definizioni << nome + QLatin1Char(' ') + tipo;
        nomi << nome;
    }
    m_creazione = QLatin1Char('(') + definizioni.join(QStringLiteral(", ")) + QLatin1Char(')');
    // One mark more than nomi, for the id: a single field gives ts and the field, so three marks.
    const QStringList segnaposto(nomi.size() + 1, QStringLiteral("?"));
    m_insert = QStringLiteral("INSERT INTO ") + m_tabella + QStringLiteral(" (id, ") + nomi.join(QStringLiteral(", "))
               + QStringLiteral(") VALUES (") + segnaposto.join(QStringLiteral(", ")) + QLatin1Char(')');
    m_update = QStringLiteral("UPDATE ") + m_tabella + QStringLiteral(" SET ") + nomi.join(QStringLiteral(" = ?, "))
               + QStringLiteral(" = ? WHERE id = ?");
}

QDateTime LetturaXML::millisecondi(const ElementoXML &elemento, const QString &nome)
{
    return DBObject::dataDa(HelperXML::getNumber(elemento, nome));
}

QDateTime LetturaXML::data(const ElementoXML &elemento, const QString &nome)
{
    // A date that does not parse becomes the epoch, so the result is valid either way.
    const QDateTime d = HelperXML::getDate(elemento, nome);
    return d.isValid() ? d : QDateTime::fromMSecsSinceEpoch(0);
}
