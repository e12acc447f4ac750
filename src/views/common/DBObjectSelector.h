// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/DBObject.h"

#include <QObject>
#include <QString>
#include <memory>

// What carries records between screens that are destroyed and rebuilt: the
// record the next editor of this kind opens, a pick mode and the record
// picked for the screen that asked for one.
class DBObjectSelector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool seleziona READ isSeleziona WRITE setSeleziona NOTIFY selezionaChanged)
    // The id of the record to open ("" when none), so bindings see it change.
    Q_PROPERTY(QString idOggettoDaAprire READ getIdOggettoDaAprire NOTIFY oggettoDaAprireChanged)

public:
    ~DBObjectSelector() override = default;

    // Off also forgets the picked record; on keeps it.
    void setSeleziona(bool seleziona);
    [[nodiscard]] bool isSeleziona() const { return m_seleziona; }

    // Pick mode is left as it is.
    void setOggettoSelezionato(std::shared_ptr<DBObject> oggetto);
    [[nodiscard]] std::shared_ptr<DBObject> getOggettoSelezionato() const { return m_selezionato; }

    void setOggettoDaAprire(std::shared_ptr<DBObject> oggetto);
    [[nodiscard]] std::shared_ptr<DBObject> getOggettoDaAprire() const { return m_daAprire; }
    [[nodiscard]] QString getIdOggettoDaAprire() const { return m_daAprire ? m_daAprire->getId() : QString(); }

    // Clears the record's editor-open mark and forgets it; nothing when none
    // is set. Pick mode and the picked record stay.
    virtual void resetOggettoDaAprire();

signals:
    void selezionaChanged();
    void oggettoSelezionatoChanged();
    void oggettoDaAprireChanged();

protected:
    DBObjectSelector() = default;

    // The picked record when it is of the class asked for.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> selezionato() const
    {
        return std::dynamic_pointer_cast<T>(m_selezionato);
    }

    // Back to the state at start (tests).
    virtual void azzera();

private:
    bool m_seleziona = false;
    std::shared_ptr<DBObject> m_selezionato;
    std::shared_ptr<DBObject> m_daAprire;
};
