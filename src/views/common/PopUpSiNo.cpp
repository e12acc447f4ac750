// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/PopUpSiNo.h"

#include "common/Singleton.h"
#include "eccezioni/GestoreEccezioni.h"

#include <memory>

PopUpSiNo::PopUpSiNo(QObject *parent) : QObject(parent) {}

PopUpSiNo::~PopUpSiNo()
{
    if (Singleton<CodaPopUpSiNo>::esiste())
        CodaPopUpSiNo::getInstance().togli(this);
}

void PopUpSiNo::setTesto(const QString &testo)
{
    CodaPopUpSiNo::getInstance().m_testoClasse = testo;
}

QString PopUpSiNo::getTesto()
{
    return CodaPopUpSiNo::getInstance().m_testoClasse;
}

PopUpSiNo *PopUpSiNo::apri(QObject *contenitore, const QString &testo, Gestore gestore)
{
    setTesto(testo);
    // Owned by the container, so it cannot call back into one that is gone.
    auto *box = new PopUpSiNo(contenitore ? contenitore : &CodaPopUpSiNo::getInstance());
    if (gestore)
        connect(box, &PopUpSiNo::chiuso, box, [gestore = std::move(gestore)](bool commit, const QVariant &dati) {
            gestore(commit, dati);
        });
    box->open(contenitore);
    return box;
}

PopUpSiNo *PopUpSiNo::apriBoolean(QObject *contenitore, const QString &testo, std::function<void(bool)> risposta)
{
    return apri(contenitore, testo, [risposta = std::move(risposta)](bool commit, const QVariant &dati) {
        if (commit && risposta)
            risposta(isSi(commit, dati));
    });
}

bool PopUpSiNo::isSi(bool commit, const QVariant &dati)
{
    return commit && dati.typeId() == QMetaType::Bool && dati.toBool();
}

void PopUpSiNo::open(QObject *)
{
    if (m_aperto)
        return;
    m_testo = getTesto();
    m_aperto = true;
    CodaPopUpSiNo::getInstance().aggiungi(this);
}

void PopUpSiNo::close(bool commit, const QVariant &dati)
{
    if (!m_aperto)
        return;
    m_aperto = false;
    CodaPopUpSiNo::getInstance().togli(this);
    deleteLater();
    emit chiuso(commit, dati);
}

CodaPopUpSiNo &CodaPopUpSiNo::getInstance()
{
    return Singleton<CodaPopUpSiNo>::get();
}

void CodaPopUpSiNo::resetPerTest()
{
    if (!Singleton<CodaPopUpSiNo>::esiste())
        return;
    // In place, as QML keeps the presenter's address.
    CodaPopUpSiNo &c = getInstance();
    const auto coda = c.m_coda;
    c.m_coda.clear();
    for (const auto &box : coda)
        delete box.data();
    // Boxes made without a container belong to the presenter.
    qDeleteAll(c.findChildren<PopUpSiNo *>(Qt::FindDirectChildrenOnly));
    c.m_testoClasse.clear();
    emit c.cambiata();
}

QString CodaPopUpSiNo::getTesto() const
{
    const PopUpSiNo *box = getCorrente();
    return box ? box->getTestoBox() : QString();
}

void CodaPopUpSiNo::rispondi(bool si)
{
    PopUpSiNo *box = getCorrente();
    if (!box)
        return;
    GestoreEccezioni::proteggiGui([box, si] { box->close(true, QVariant(si)); });
}

void CodaPopUpSiNo::annulla()
{
    PopUpSiNo *box = getCorrente();
    if (!box)
        return;
    GestoreEccezioni::proteggiGui([box] { box->close(); });
}

void CodaPopUpSiNo::aggiungi(PopUpSiNo *box)
{
    m_coda.append(box);
    emit cambiata();
}

void CodaPopUpSiNo::togli(PopUpSiNo *box)
{
    const qsizetype prima = m_coda.size();
    m_coda.removeIf([box](const QPointer<PopUpSiNo> &p) { return p.isNull() || p.data() == box; });
    if (m_coda.size() != prima)
        emit cambiata();
}
