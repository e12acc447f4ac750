// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

// One entry of the change log: the time of the last local write of a table.
class Modifica : public DBObject
{
public:
    static inline const QString XML_ROOT = QStringLiteral("mod");
    static inline const QString XML_TABELLA = QStringLiteral("tab");

    static QString getQueryTabella();

    [[nodiscard]] QString getTabella() const { return _tabella; }
    void setTabella(const QString &tabella) { _tabella = tabella; }

    // Its own save: update the table's row by name, insert it when missing.
    void salva() override;
    void getFromRS(const Riga &riga) override;
    [[nodiscard]] QString radiceXML() const override { return XML_ROOT; }
    void campiXML(DestinazioneXML &destinazione) const override;
    [[nodiscard]] int getTipoBean() const override { return DefinizioniCommon::MODIFICA; }
    [[nodiscard]] QString toString() const override { return _tabella; }

private:
    QString _tabella;
};
