// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

// One record that others refer to and that is missing here: what the app
// asks the desktop program for. Never stored.
class ElementoCoerenza : public DBObject
{
public:
    static inline const QString XML_ROOT = QStringLiteral("ric");
    static inline const QString XML_TIPO = QStringLiteral("tip");

    [[nodiscard]] qint32 getTipo() const { return _tipo; }
    [[nodiscard]] QString getIdMancante() const { return _idMancante; }

    // Reads `tipo` and `idmancante` only.
    void getFromRS(const Riga &riga) override;
    [[nodiscard]] QString radiceXML() const override { return XML_ROOT; }
    void campiXML(DestinazioneXML &destinazione) const override;
    void salva() override {}
    [[nodiscard]] QString toString() const override;
    [[nodiscard]] int getTipoBean() const override;

private:
    qint32 _tipo = 0;
    QString _idMancante;
};
