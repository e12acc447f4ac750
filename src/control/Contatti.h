// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/ListaDBObject.h"

#include <QObject>
#include <QString>
#include <memory>

template<class T>
class Singleton;

class Soggetto;

// The contact list and its text filter. The operations are static; the one
// instance only carries the last list for data binding.
class Contatti : public QObject
{
    Q_OBJECT
    // The list last loaded; replaced by each getContatti.
    Q_PROPERTY(ListaDBObject *contatti READ modelloContatti NOTIFY contattiChanged)

public:
    static Contatti &getInstance();
    static void resetPerTest();

    // Descriptors (id, surname, name): every contact by surname and name
    // for an empty text, else those whose "surname name" contains it, by
    // that text. Case-insensitive orders. The list becomes `contatti`.
    static std::shared_ptr<ListaDBObject> getContatti(const QString &testo);
    // The full contact, none for "0", no id and an id without a row.
    static std::shared_ptr<Soggetto> getFromId(const QString &id);
    [[nodiscard]] static std::shared_ptr<ListaDBObject> contatti();

    [[nodiscard]] static QString queryTutti();
    [[nodiscard]] static QString queryRicerca();

    [[nodiscard]] ListaDBObject *modelloContatti() const { return m_contatti.get(); }

signals:
    void contattiChanged();

private:
    Contatti() = default;
    friend class Singleton<Contatti>;
    std::shared_ptr<ListaDBObject> m_contatti = ListaDBObject::crea();
};
