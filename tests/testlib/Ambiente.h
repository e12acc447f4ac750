// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

// The fixture every test class gets: Rome's time zone, a fresh data folder and
// install folder, a fresh preference store, and every singleton reset.
class Ambiente
{
public:
    Ambiente();
    ~Ambiente();

    [[nodiscard]] QString cartellaDati() const { return m_dati->path(); }
    [[nodiscard]] QString cartellaInstallazione() const { return m_installazione->path(); }

    // Resets the singletons and points the app at new, empty folders.
    void azzera();
    // The app's run ends as with a process that exits and starts again: the
    // database closes and every holder of process-wide state is reset (all
    // that Singletons lists, the listeners, the preferences read); only the
    // files stay, with the data and install folders and the test's clock.
    static void riavvia();

    // Writes a file (making its folders) and returns its path.
    static QString scriviFile(const QString &percorso, const QByteArray &contenuto);

private:
    std::unique_ptr<QTemporaryDir> m_dati;
    std::unique_ptr<QTemporaryDir> m_installazione;
};
