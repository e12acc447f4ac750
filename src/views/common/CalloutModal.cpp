// SPDX-License-Identifier: LicenseRef-Proprietary
#include "views/common/CalloutModal.h"

#include "views/common/CalloutControl.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
bool isIndietro(const QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)
        return false;
    const int tasto = static_cast<const QKeyEvent *>(evento)->key();
    return tasto == Qt::Key_Back || tasto == Qt::Key_Escape;
}

QQuickWindow *superficieDi(QObject *oggetto)
{
    if (auto *item = qobject_cast<QQuickItem *>(oggetto))
        return item->window();
    return qobject_cast<QQuickWindow *>(oggetto);
}
} // namespace

CalloutModal::CalloutModal(QObject *parent) : QObject(parent) {}

CalloutModal::~CalloutModal()
{
    // A panel destroyed while open (its screen went away) must not leave
    // the flag set.
    if (m_aperto) {
        fermaAscolto();
        CalloutControl::setCalloutAperto(false);
    }
}

void CalloutModal::setBloccaBack(bool blocca)
{
    if (blocca == m_bloccaBack)
        return;
    m_bloccaBack = blocca;
    emit bloccaBackCambiato();
}

void CalloutModal::open(QObject *proprietario, bool modale)
{
    CalloutControl::setCalloutAperto(true);
    fermaAscolto();
    m_proprietario = proprietario;
    m_modale = modale;
    if (proprietario) {
        m_distruzione = connect(proprietario, &QObject::destroyed, this, &CalloutModal::proprietarioDistrutto);
        if (m_bloccaBack) {
            m_superficie = superficieDi(proprietario);
            if (m_superficie)
                m_superficie->installEventFilter(this);
        }
    }
    primaDiAprire();
    m_aperto = true;
    emit apertoCambiato();
}

void CalloutModal::close(bool commit, const QVariant &dati)
{
    CalloutControl::setCalloutAperto(false);
    fermaAscolto();
    if (!m_aperto)
        return;
    m_aperto = false;
    emit apertoCambiato();
    emit chiuso(commit, dati);
}

bool CalloutModal::tastoIndietro()
{
    if (!m_aperto)
        return false;
    if (!m_bloccaBack)
        close();
    return true;
}

bool CalloutModal::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (m_aperto && m_bloccaBack && oggetto == m_superficie && isIndietro(evento)) {
        evento->accept();
        return true;
    }
    return QObject::eventFilter(oggetto, evento);
}

void CalloutModal::fermaAscolto()
{
    if (m_superficie)
        m_superficie->removeEventFilter(this);
    m_superficie = nullptr;
    if (m_distruzione)
        disconnect(m_distruzione);
    m_distruzione = {};
}

void CalloutModal::proprietarioDistrutto()
{
    m_proprietario = nullptr;
    close();
}
