// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/ElementoXML.h"

#include <QDomElement>
#include <QString>

// A deletion order received from the desktop program (element `eli`).
class Eliminazione
{
public:
    static inline const QString XML_ROOT = QStringLiteral("eli");

    // Reads the children named by CampiSync::TABELLA and CampiSync::ID;
    // table "" and id "0" for missing children.
    // Of a QDomElement or an ElementoXML.
    template<typename E>
    static Eliminazione getFromXML(const E &elemento);

    [[nodiscard]] QString getTabella() const { return tabella; }
    [[nodiscard]] QString getId() const { return id; }

private:
    QString tabella = QStringLiteral("");
    QString id = QStringLiteral("0");
};
