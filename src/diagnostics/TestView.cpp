// SPDX-License-Identifier: LicenseRef-Proprietary
#include "diagnostics/TestView.h"

#include "ImpostazioniBuild.h"
#include "sync/GestoreSync.h"

#include "database/Resolver.h"
#include "eccezioni/GestoreEccezioni.h"

#include <QPointer>

TestView::TestView(QObject *parent) : Schermata(parent)
{
    setTitolo(TITOLO);
}

TestView::~TestView()
{
    // Still registered when no broadcast came after the screen left the display.
    Notifier::removeEventListener(m_callback);
}

void TestView::creazioneCompletata()
{
    QPointer<TestView> io(this);
    m_callback = Notifier::crea([io] {
        if (!io)
            return;
        // A popped screen lives on until its page is gone, past the point
        // where it left the display: from then on it hears no broadcast.
        if (!io->isInCima()) {
            Notifier::removeEventListener(io->m_callback);
            return;
        }
        io->m_testoCallback = FUNZIONA;
        emit io->testoCallbackCambiato();
        emit io->callbackRicevuto();
    });
    Notifier::addEventListener(m_callback);
}

void TestView::setTesto(const QString &testo)
{
    if (testo == m_testo)
        return;
    m_testo = testo;
    emit testoCambiato();
}

void TestView::avviaSync()
{
    // A database keyed with the user's own password does not open: the
    // action stops here and shows nothing.
    if (!GestoreEccezioni::proteggi([] { Resolver::inizializza(QString()); }))
        return;
    // A real run with its no-op listener: it shows nothing and owns itself.
    auto *sync = new GestoreSync;
    sync->setUrl(m_testo);
    GestoreEccezioni::proteggi([sync] { sync->iniziaSync(QString::fromLatin1(ImpostazioniBuild::PASS_SYNC)); });
}

void TestView::provaNotifier()
{
    Notifier::notify();
}
