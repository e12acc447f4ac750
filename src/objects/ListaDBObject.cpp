// SPDX-License-Identifier: LicenseRef-Proprietary
#include "objects/ListaDBObject.h"

ListaDBObject::ListaDBObject(ListaOggetti elementi, QObject *genitore)
    : QAbstractListModel(genitore), m_elementi(std::move(elementi))
{
}

std::shared_ptr<ListaDBObject> ListaDBObject::crea(ListaOggetti elementi)
{
    return std::make_shared<ListaDBObject>(std::move(elementi));
}

int ListaDBObject::rowCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : size();
}

QVariant ListaDBObject::data(const QModelIndex &indice, int ruolo) const
{
    const auto o = indice.isValid() ? at(indice.row()) : nullptr;
    if (!o)
        return {};
    switch (ruolo) {
    case Qt::DisplayRole:
        return o->toString();
    case RuoloId:
        return o->getId();
    case RuoloEtichetta:
        return aspetto(indice.row()).etichetta;
    case RuoloMessaggio:
        return aspetto(indice.row()).messaggio;
    case RuoloIcona:
        return aspetto(indice.row()).icona;
    case RuoloCoda:
        return aspetto(indice.row()).coda;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListaDBObject::roleNames() const
{
    return {{Qt::DisplayRole, "testo"},
            {RuoloId, "idOggetto"},
            {RuoloEtichetta, "etichetta"},
            {RuoloMessaggio, "messaggio"},
            {RuoloIcona, "icona"},
            {RuoloCoda, "coda"}};
}

std::shared_ptr<DBObject> ListaDBObject::at(int i) const
{
    if (i < 0 || i >= size())
        return nullptr;
    return m_elementi.at(i);
}

int ListaDBObject::indexOf(const DBObject *oggetto) const
{
    for (int i = 0; i < size(); ++i)
        if (m_elementi.at(i).get() == oggetto)
            return i;
    return -1;
}

void ListaDBObject::append(std::shared_ptr<DBObject> oggetto)
{
    insert(size(), std::move(oggetto));
}

void ListaDBObject::insert(int i, std::shared_ptr<DBObject> oggetto)
{
    i = qBound(0, i, size());
    beginInsertRows(QModelIndex(), i, i);
    m_elementi.insert(i, std::move(oggetto));
    endInsertRows();
    emit countChanged();
}

bool ListaDBObject::remove(const DBObject *oggetto)
{
    const int i = indexOf(oggetto);
    if (i < 0)
        return false;
    removeAt(i);
    return true;
}

void ListaDBObject::removeAt(int i)
{
    if (i < 0 || i >= size())
        return;
    beginRemoveRows(QModelIndex(), i, i);
    // The entry may be the last hold on its record: let it go after the model is consistent.
    const auto tolto = m_elementi.takeAt(i);
    endRemoveRows();
    emit countChanged();
}

void ListaDBObject::clear()
{
    sostituisci({});
}

void ListaDBObject::sostituisci(ListaOggetti elementi)
{
    beginResetModel();
    m_elementi.swap(elementi);
    endResetModel();
    emit countChanged();
}

void ListaDBObject::aggiornato(int i)
{
    if (i < 0 || i >= size())
        return;
    emit dataChanged(index(i), index(i));
}

void ListaDBObject::setFunzioneRiga(FunzioneRiga funzione)
{
    m_funzioneRiga = std::move(funzione);
    if (!m_elementi.isEmpty())
        emit dataChanged(index(0), index(size() - 1));
}

ListaDBObject::AspettoRiga ListaDBObject::aspetto(int i) const
{
    const auto o = at(i);
    if (!o)
        return {};
    if (m_funzioneRiga)
        return m_funzioneRiga(*o);
    // The text form, and the end of it that the row keeps in view.
    const QString testo = o->toString();
    const QString coda = o->getCodaRiga();
    return {testo, QString(), QUrl(), testo.endsWith(coda) ? coda : QString()};
}
