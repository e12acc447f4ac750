// SPDX-License-Identifier: LicenseRef-Proprietary
#include "common/HelperAS.h"

#include "M.h"
#include "common/Preferenze.h"
#include "common/Singleton.h"
#include "eccezioni/EccezioneUtente.h"

#include <QFile>

namespace {
struct Robustezza
{
    HelperAS::ControlloRobustezza controllo;
};

HelperAS::ControlloRobustezza &robustezza()
{
    return Singleton<Robustezza>::get().controllo;
}

// Whether a debugger is attached to the process (Linux reports its tracer).
bool sottoDebugger()
{
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &riga : stato.readAll().split('\n')) {
        if (riga.startsWith("TracerPid:"))
            return riga.mid(10).trimmed() != "0";
    }
    return false;
}
} // namespace

void HelperAS::setControlloRobustezza(ControlloRobustezza controllo)
{
    robustezza() = std::move(controllo);
}

void HelperAS::resetPerTest()
{
    Singleton<Robustezza>::elimina();
}

void HelperAS::controllaPasswordComplessa(const QString &password)
{
    if (password.size() < 8)
        throw EccezioneUtente(M::m(PASSWORD_CORTA));
    bool minuscolo = false;
    bool maiuscolo = false;
    bool cifra = false;
    for (const QChar c : password) {
        const char16_t u = c.unicode();
        // Only the ASCII letters and digits count; accented letters count in no class.
        if (u >= u'a' && u <= u'z')
            minuscolo = true;
        else if (u >= u'A' && u <= u'Z')
            maiuscolo = true;
        else if (u >= u'0' && u <= u'9')
            cifra = true;
    }
    if (!minuscolo)
        throw EccezioneUtente(M::m(PASSWORD_SENZA_MINUSCOLO));
    if (!maiuscolo)
        throw EccezioneUtente(M::m(PASSWORD_SENZA_MAIUSCOLO));
    if (!cifra)
        throw EccezioneUtente(M::m(PASSWORD_SENZA_NUMERO));
    if (robustezza() && !robustezza()(password))
        throw EccezioneUtente(M::m(PASSWORD_NON_VALIDA));
}

QDateTime HelperAS::clone(const QDateTime &data)
{
    // QDateTime is a value: the copy shares nothing that a later change of either could alter.
    QDateTime copia(data);
    return copia;
}

QString HelperAS::infoMultipla(QStringList &lista, const QString &testo, int limite)
{
    if (!lista.isEmpty() && lista.size() > limite)
        lista.removeLast();
    lista.prepend(testo);
    QString r;
    for (const QString &riga : std::as_const(lista)) {
        r += riga;
        r += QLatin1Char('\n');
    }
    return r;
}

QString HelperAS::getVersione()
{
    return Preferenze::getVersioneStringa();
}

QString HelperAS::getDescrizioneDebug()
{
    if (sottoDebugger())
        return QStringLiteral("debug");
    if (isDebugBuild())
        return QStringLiteral("debug build");
    return QString(QLatin1String(""));
}

bool HelperAS::isDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}
