// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

// The light, read-only form of a contact that lists show: id and name.
class SoggettoDescriptor : public DBObject
{
public:
    [[nodiscard]] QString getDescrizione() const { return _descrizione; }
    void setDescrizione(const QString &descrizione) { _descrizione = descrizione; }

    void getFromRS(const Riga &riga) override;
    [[nodiscard]] int getTipoBean() const override;
    [[nodiscard]] QString toString() const override { return _descrizione; }
    // Read only: saving and deleting do nothing.
    void salva() override {}
    void elimina() override {}

private:
    QString _descrizione;
};
