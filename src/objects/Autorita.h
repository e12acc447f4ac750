// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

#include <QList>
#include <memory>

class Fase;

// A judicial authority of the shipped reference table, with the case classes
// and the phase types it may be chosen for. Read only.
class Autorita : public DBObject
{
public:
    static inline const QString FILE_TABELLA = QStringLiteral("tabelle/autorita.sqlite");

    // Every authority, read from the reference table at the first call; the
    // same list afterwards. Throws "Database esterno non esistente" (and
    // holds nothing) while the file is missing.
    static const QList<std::shared_ptr<Autorita>> &getTutteAutorita();
    // None for none, "", "0" or an id not in the list.
    static std::shared_ptr<Autorita> getAutorita(const QString &id);
    // A new list of the authorities of that class that admit the phase's type.
    static QList<std::shared_ptr<Autorita>> getAutoritaClasseFase(const QString &classe, const Fase *fase);
    // Forgets the list read (tests point the install folder elsewhere).
    static void resetPerTest();

    [[nodiscard]] bool isFaseCompatibile(const Fase *fase) const;
    [[nodiscard]] QString getDescrizione() const { return _descrizione; }
    [[nodiscard]] QString getFasi() const { return _fasi; }
    [[nodiscard]] bool isClasse(const QString &classe) const;

    void getFromRS(const Riga &riga) override;
    [[nodiscard]] int getTipoBean() const override;
    [[nodiscard]] QString toString() const override { return _descrizione; }
    void salva() override {}
    void elimina() override {}

private:
    QString _descrizione;
    bool _civile = false;
    bool _penale = false;
    bool _tributario = false;
    bool _infortunistica = false;
    bool _amministrativo = false;
    bool _contabile = false;
    QString _fasi;
};
