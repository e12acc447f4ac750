// SPDX-License-Identifier: LicenseRef-Proprietary
#include "ServerSmtpFinto.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace {
QString script(const char *nome)
{
    return QStringLiteral(ORVAN_TEST_SOURCE_DIR "/testlib/") + QLatin1String(nome);
}
} // namespace

ServerSmtpFinto::~ServerSmtpFinto()
{
    ferma();
}

QString ServerSmtpFinto::python()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                  : QStringLiteral("python3");
}

bool ServerSmtpFinto::avvia(const QStringList &opzioni)
{
    m_processo.setProcessChannelMode(QProcess::SeparateChannels);
    m_processo.start(python(), QStringList{script("server_smtp_finto.py"), QStringLiteral("--outdir"),
                                           m_cartella.path()} + opzioni);
    if (!m_processo.waitForStarted(10000)) {
        m_errore = m_processo.errorString();
        return false;
    }
    const QDeadlineTimer scadenza(20000);
    while (!scadenza.hasExpired()) {
        for (const QString &r : righe()) {
            if (r.startsWith(QLatin1String("READY "))) {
                m_porta = static_cast<quint16>(r.section(QLatin1Char(':'), -1).toUInt());
                return m_porta != 0;
            }
        }
        if (m_processo.state() == QProcess::NotRunning)
            break;
        m_processo.waitForReadyRead(200);
    }
    m_errore = QStringLiteral("server SMTP non pronto: ") + QString::fromUtf8(m_processo.readAllStandardError());
    return false;
}

void ServerSmtpFinto::ferma()
{
    if (m_processo.state() == QProcess::NotRunning)
        return;
    m_processo.terminate();
    if (!m_processo.waitForFinished(10000)) {
        m_processo.kill();
        m_processo.waitForFinished(5000);
    }
}

QStringList ServerSmtpFinto::righe()
{
    m_resto += m_processo.readAllStandardOutput();
    qsizetype fine;
    while ((fine = m_resto.indexOf('\n')) >= 0) {
        m_righe << QString::fromUtf8(m_resto.left(fine)).trimmed();
        m_resto.remove(0, fine + 1);
    }
    return m_righe;
}

QStringList ServerSmtpFinto::messaggi() const
{
    QStringList r;
    for (const QString &n : QDir(m_cartella.path()).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name))
        r << m_cartella.filePath(n);
    return r;
}

QJsonObject ServerSmtpFinto::busta(int n) const
{
    QFile f(messaggi().value(n).replace(QLatin1String(".eml"), QLatin1String(".json")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

QJsonObject ServerSmtpFinto::analizza(int n) const
{
    QProcess p;
    p.start(python(), {script("analizza_eml.py"), messaggi().value(n)});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QByteArray ServerSmtpFinto::grezzo(int n) const
{
    QFile f(messaggi().value(n));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool CertificatoProva::crea()
{
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
             QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
             QStringLiteral("-keyout"), chiave(), QStringLiteral("-out"), certificato(), QStringLiteral("-days"),
             QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
             QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
           && QFileInfo::exists(certificato());
}
