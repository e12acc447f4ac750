// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/database/BackupView.h"

#include "M.h"
#include "database/Resolver.h"
#include "eccezioni/GestoreEccezioni.h"
#include "views/common/NomiSchermate.h"
#include "views/common/PopUpOk.h"
#include "views/common/PopUpSiNo.h"

BackupView::BackupView(QObject *parent) : Schermata(parent)
{
    setTitolo(M::BACKUP_TITOLO);
}

BackupView::~BackupView() = default;

void BackupView::attivazione()
{
    const QVariant dati = getDati();
    if (!dati.canConvert<PuntatoreGestoreBackup>() || !dati.value<PuntatoreGestoreBackup>()) {
        PopUpOk::show(DATA_NON_VALIDA, this);
        return;
    }
    if (m_gb)
        return;
    m_gb = dati.value<PuntatoreGestoreBackup>();
    connect(m_gb.get(), &GestoreBackup::accessoInterattivoCambiato, this, &BackupView::statoCambiato);
    // An operation started by an earlier visit reports here now.
    m_gb->setListener(this);
    emit statoCambiato();
    if (m_gb->isBackupInAttesa()) {
        m_gb->setBackupInAttesa(false);
        // Back from the password screen: the backup goes on once the user's password is set.
        if (!Resolver::isPasswordUtilizzata(QString()))
            avviaBackup();
    }
}

QStringList BackupView::getTitoliPunti() const
{
    QStringList titoli;
    for (const FileId &f : m_puntiRipristino)
        titoli << f.getDescrizione();
    return titoli;
}

QString BackupView::getTestoInizializza()
{
    return M::BACKUP_INIZIALIZZA;
}

QString BackupView::getTestoBackup()
{
    return M::BACKUP_ESEGUI_BACKUP;
}

QString BackupView::getTestoRipristino()
{
    return M::BACKUP_ESEGUI_RIPRISTINO;
}

QString BackupView::getTestoPunti()
{
    return M::BACKUP_PUNTI_RIPRISTINO;
}

void BackupView::inizializzaAccesso()
{
    if (!m_gb) {
        PopUpOk::show(NESSUN_GESTORE, this);
        return;
    }
    GestoreEccezioni::proteggiGui([this] {
        m_gb->setListener(this);
        m_gb->setAccessoAvviato(true);
        m_gb->inizializza(this);
    }, this);
    emit statoCambiato();
}

void BackupView::annullaAccesso()
{
    if (m_gb)
        m_gb->annullaAccesso();
}

void BackupView::eseguiBackup()
{
    if (!m_gb || m_occupato)
        return;
    if (Resolver::isPasswordUtilizzata(QString())) {
        // No backup keyed with the built-in password: first the user's own.
        m_gb->setBackupInAttesa(true);
        PopUpOk::show(GestoreBackup::SERVE_PASSWORD, this);
        apriSchermata(NomiSchermate::CIFRATURA);
        return;
    }
    avviaBackup();
}

void BackupView::avviaBackup()
{
    setOccupato(true);
    GestoreEccezioni::proteggiGui([this] { m_gb->eseguiBackup(); }, this);
}

void BackupView::eseguiRipristino()
{
    if (!m_gb || m_occupato)
        return;
    setOccupato(true);
    GestoreEccezioni::proteggiGui([this] { m_gb->getListaFileRestore(); }, this);
}

void BackupView::seleziona(int indice)
{
    if (indice < 0 || indice >= m_puntiRipristino.size() || indice == m_selezionato || m_occupato)
        return;
    m_selezionato = indice;
    emit puntiCambiati();
    const QString id = m_puntiRipristino.at(indice).getId();
    PopUpSiNo::apriBoolean(this, M::BACKUP_CONFERMA_RIPRISTINO, [this, id](bool si) {
        if (!si || !m_gb)
            return;
        setOccupato(true);
        GestoreEccezioni::proteggiGui([this, id] { m_gb->eseguiRestore(id); }, this);
    });
}

void BackupView::setDati(const QVariant &dati)
{
    m_puntiRipristino = dati.value<QList<FileId>>();
    m_selezionato = -1;
    emit puntiCambiati();
    setOccupato(false);
    if (m_puntiRipristino.isEmpty())
        PopUpOk::show(M::BACKUP_NESSUN_PUNTO_RIPRISTINO, this);
}

void BackupView::completato()
{
    setOccupato(false);
    PopUpOk::show(M::BACKUP_OPERAZIONE_COMPLETATA, this);
}

void BackupView::errore(const EccezioneUtente &errore)
{
    setOccupato(false);
    PopUpOk::show(errore.getMessage(), this);
}

void BackupView::setOccupato(bool occupato)
{
    if (m_occupato == occupato)
        return;
    m_occupato = occupato;
    emit statoCambiato();
}
