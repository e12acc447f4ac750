// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"
#include "objects/DBObject.h"

#include <QAbstractListModel>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

// An editing list of records, shared by whoever holds it (a case file, the
// case-file editing state, the list controls) and observable as a list
// model: every holder sees the very same list and hears its changes.
class ListaDBObject : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(int count READ size NOTIFY countChanged)

public:
    enum Ruoli { RuoloId = Qt::UserRole + 1, RuoloEtichetta, RuoloMessaggio, RuoloIcona, RuoloCoda };
    Q_ENUM(Ruoli)

    // What a row shows of its record: label line, message line, icon, and
    // the end of the label line that the row keeps in view however long the
    // rest (shown apart at the line's end).
    struct AspettoRiga
    {
        QString etichetta;
        QString messaggio;
        QUrl icona;
        QString coda = {};
    };
    using FunzioneRiga = std::function<AspettoRiga(const DBObject &)>;

    explicit ListaDBObject(ListaOggetti elementi = {}, QObject *genitore = nullptr);
    static std::shared_ptr<ListaDBObject> crea(ListaOggetti elementi = {});

    [[nodiscard]] int rowCount(const QModelIndex &genitore = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int size() const { return int(m_elementi.size()); }
    [[nodiscard]] bool isEmpty() const { return m_elementi.isEmpty(); }
    [[nodiscard]] std::shared_ptr<DBObject> at(int i) const;
    template <class T>
    [[nodiscard]] std::shared_ptr<T> get(int i) const
    {
        return std::dynamic_pointer_cast<T>(at(i));
    }
    // The entries that are of the given class, in list order.
    template <class T>
    [[nodiscard]] QList<std::shared_ptr<T>> tipizzati() const
    {
        QList<std::shared_ptr<T>> r;
        for (const auto &o : m_elementi)
            if (auto t = std::dynamic_pointer_cast<T>(o))
                r.append(t);
        return r;
    }
    [[nodiscard]] const ListaOggetti &elementi() const { return m_elementi; }

    // Index of that very object, -1 when absent.
    [[nodiscard]] int indexOf(const DBObject *oggetto) const;
    [[nodiscard]] bool contains(const DBObject *oggetto) const { return indexOf(oggetto) >= 0; }

    void append(std::shared_ptr<DBObject> oggetto);
    void insert(int i, std::shared_ptr<DBObject> oggetto);
    // Removes that very object; false when it is not listed.
    bool remove(const DBObject *oggetto);
    void removeAt(int i);
    void clear();
    // Replaces every entry at once.
    void sostituisci(ListaOggetti elementi);
    // Tells the observers that the entry was edited in place.
    void aggiornato(int i);

    // The rows' own label function; without one a row shows the record's
    // text form as its label, with no message and no icon.
    void setFunzioneRiga(FunzioneRiga funzione);
    [[nodiscard]] AspettoRiga aspetto(int i) const;

signals:
    void countChanged();

private:
    ListaOggetti m_elementi;
    FunzioneRiga m_funzioneRiga;
};
