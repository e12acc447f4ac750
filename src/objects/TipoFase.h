// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

#include <QList>
#include <memory>

// A phase type of the fixed list, with the case classes it occurs in. Never
// stored or exchanged: phases hold only its id.
class TipoFase : public DBObject
{
public:
    TipoFase(const QString &id, const QString &descrizione, bool civile, bool penale, bool tributario,
             bool infortunistica, bool amministrativo, bool contabile);

    // The 14 types, made once; always the same list.
    static const QList<std::shared_ptr<TipoFase>> &getTipiFasi();
    // None for none, "", "0" or an id not in the list.
    static std::shared_ptr<TipoFase> getTipoFase(const QString &id);
    // A new list of the types of that class, in list order.
    static QList<std::shared_ptr<TipoFase>> getTipiFasiClasse(const QString &classe);

    [[nodiscard]] QString getDescrizione() const { return _descrizione; }
    [[nodiscard]] bool isCivile() const { return _civile; }
    [[nodiscard]] bool isPenale() const { return _penale; }
    [[nodiscard]] bool isTributario() const { return _tributario; }
    [[nodiscard]] bool isInfortunistica() const { return _infortunistica; }
    [[nodiscard]] bool isAmministrativo() const { return _amministrativo; }
    [[nodiscard]] bool isContabile() const { return _contabile; }
    // The flag of a class text; false for any other text.
    [[nodiscard]] bool isClasse(const QString &classe) const;

    [[nodiscard]] int getTipoBean() const override;
    [[nodiscard]] QString toString() const override { return _descrizione; }
    void salva() override {}
    void elimina() override {}

private:
    QString _descrizione;
    bool _civile;
    bool _penale;
    bool _tributario;
    bool _infortunistica;
    bool _amministrativo;
    bool _contabile;
};
