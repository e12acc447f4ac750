// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <utility>

class DBObject;
class DestinazioneXML;
class ElementoXML;
class Riga;

// A record's fields, each told once: its column and the column's type, its
// XML child, how many characters its setter keeps and where the record holds
// it. The record base makes from them the column text the table is created
// with, the insert and update statements and their parameters, the row
// reading and the XML form both ways; `id` and `ts`, common to every record,
// are the base's own.
class TabellaCampi
{
public:
    virtual ~TabellaCampi() = default;
    TabellaCampi(const TabellaCampi &) = delete;
    TabellaCampi &operator=(const TabellaCampi &) = delete;

    [[nodiscard]] const QString &tabella() const { return m_tabella; }
    [[nodiscard]] const QString &radiceXML() const { return m_radice; }
    // "(id VARCHAR(50) PRIMARY KEY, ts BIGINT, " and the fields' columns.
    [[nodiscard]] const QString &testoCreazione() const { return m_creazione; }
    // Every column, id first, one positional parameter each.
    [[nodiscard]] const QString &queryInsert() const { return m_insert; }
    // Every column but id set from the parameters, the id as the last one.
    [[nodiscard]] const QString &queryUpdate() const { return m_update; }

    // The fields' values, in column order.
    virtual void lega(const DBObject &record, QVariantList &parametri) const = 0;
    virtual void leggiRiga(DBObject &record, const Riga &riga) const = 0;
    // The fields' children, in the order the element holds them.
    virtual void scriviXML(const DBObject &record, DestinazioneXML &destinazione) const = 0;
    // Nothing for a record whose fields no exchange delivers.
    virtual void leggiXML(DBObject &record, const ElementoXML &elemento) const = 0;

protected:
    // The fields' columns as (name, type), in column order.
    TabellaCampi(QString tabella, QString radice, const QList<std::pair<QString, QString>> &colonne);

private:
    QString m_tabella;
    QString m_radice;
    QString m_creazione;
    QString m_insert;
    QString m_update;
};
