// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "objects/ListaDBObject.h"

#include <QObject>
#include <QString>
#include <memory>

template<class T>
class Singleton;

// The municipality list and its text filter. The operations are static; the
// one instance only carries the last list for data binding.
class Comuni : public QObject
{
    Q_OBJECT
    // The list last loaded; replaced by each caricaComuni.
    Q_PROPERTY(ListaDBObject *comuni READ modelloComuni NOTIFY comuniChanged)

public:
    static Comuni &getInstance();
    static void resetPerTest();

    // Every municipality by city (case-insensitive) for an empty text, else
    // those whose city contains it, in the engine's order.
    static void caricaComuni(const QString &testo);
    [[nodiscard]] static std::shared_ptr<ListaDBObject> getComuni();

    [[nodiscard]] static QString queryTutti();
    [[nodiscard]] static QString queryRicerca();

    [[nodiscard]] ListaDBObject *modelloComuni() const { return m_comuni.get(); }

signals:
    void comuniChanged();

private:
    Comuni() = default;
    friend class Singleton<Comuni>;
    std::shared_ptr<ListaDBObject> m_comuni = ListaDBObject::crea();
};
