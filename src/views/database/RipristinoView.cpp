// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/database/RipristinoView.h"

#include "common/Log.h"
#include "common/Preferenze.h"
#include "database/FileDatabase.h"
#include "database/ResolverGenerico.h"
#include "eccezioni/GestoreEccezioni.h"
#include "views/common/PopUpOk.h"
#include "views/common/GrigliaMenu.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

RipristinoView::RipristinoView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO);
}

QString RipristinoView::getFileAprile14()
{
    return ResolverGenerico::getInstance().getCartellaDatabase() + QLatin1Char('/')
           + FileDatabase::NOME_COPIA_DATATA;
}

void RipristinoView::attivazione()
{
    // Each check on its own: one that fails leaves its button as it was.
    // Nothing here disables a button again.
    GestoreEccezioni::proteggi([this] {
        if (ResolverGenerico::getInstance().isDataBaseEsistente())
            m_eliminaAbilitato = true;
    });
    GestoreEccezioni::proteggi([this] {
        if (ResolverGenerico::getInstance().isOldEsistente())
            m_annullaAbilitato = true;
    });
    GestoreEccezioni::proteggi([this] {
        if (QFileInfo(getFileAprile14()).isFile())
            m_aprile14Abilitato = true;
    });
    emit abilitazioneCambiata();
}

void RipristinoView::clickVolte(int tipo, int max, const std::function<void()> &azione)
{
    if (tipo == m_tipoClick) {
        ++m_numeroClick;
    } else {
        m_tipoClick = tipo;
        m_numeroClick = 1;
    }
    if (m_numeroClick < max) {
        const int mancanti = max - m_numeroClick;
        PopUpOk::show(QStringLiteral("Per sicurezza, occorre premere il pulsante ancora ") + QString::number(mancanti)
                          + QStringLiteral(" volt") + (mancanti == 1 ? QStringLiteral("a") : QStringLiteral("e")),
                      this);
        return;
    }
    m_tipoClick = -1;
    m_numeroClick = 0;
    GestoreEccezioni::proteggiGui(azione, this);
}

void RipristinoView::premiEliminaDatabase()
{
    if (m_eliminaAbilitato)
        clickVolte(ELIMINA, MAX, [this] { eliminaDatabase(); });
}

void RipristinoView::premiAnnullaRipristino()
{
    if (m_annullaAbilitato)
        clickVolte(RIPRISTINA, MAX, [this] { annullaRipristino(); });
}

void RipristinoView::premiEliminaPreferenze()
{
    clickVolte(PREFERENZE, MAX, [this] { eliminaPreferenze(); });
}

void RipristinoView::premiAprile14()
{
    if (m_aprile14Abilitato)
        clickVolte(APRILE14, MAX, [this] { aprile14(); });
}

void RipristinoView::eliminaDatabase()
{
    auto &resolver = ResolverGenerico::getInstance();
    // The file goes only once its ".old" copy is in place, so a deletion can
    // always be undone.
    bool fatto = false;
    if (resolver.creaFileOld())
        fatto = resolver.eliminaDatabase();
    PopUpOk::show(fatto ? ELIMINATO : ERRORE_ELIMINAZIONE, this);
}

void RipristinoView::annullaRipristino()
{
    PopUpOk::show(ResolverGenerico::getInstance().ripristinaOld() ? RIPRISTINATO : ERRORE_RIPRISTINO, this);
}

void RipristinoView::eliminaPreferenze()
{
    Preferenze::eliminaPreferenze();
    PopUpOk::show(PREFERENZE_ELIMINATE, this);
}

void RipristinoView::aprile14()
{
    auto &resolver = ResolverGenerico::getInstance();
    resolver.chiudiDatabase();
    const QString database = resolver.getFileDatabase();
    if (QFileInfo(database).isFile()) {
        // rename() replaces ".old" in one step.
        if (std::rename(QFile::encodeName(database).constData(), QFile::encodeName(resolver.getFileOld()).constData())
            != 0) {
            qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE: spostamento in .old non riuscito");
            return;
        }
    }
    if (!QFileInfo::exists(database)
        && !FileDatabase::copia(getFileAprile14(), database, FileDatabase::Sostituzione::No))
        qCDebug(logDatabase).noquote() << QStringLiteral("DATABASE: copia del 23 aprile 2014 non riuscita");
}
