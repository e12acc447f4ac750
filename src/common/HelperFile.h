// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <QByteArray>
#include <QString>

// Writing files and the subfolders of the app's three base folders: the
// install folder (read-only), the private storage folder, and the external
// folder (the private one on iOS, the user's home elsewhere).
class HelperFile
{
public:
    static inline const QString NOME_CARTELLA_NON_VALIDO = QStringLiteral("Il nome della cartella non è valido");
    static inline const QString ERRORE_ELIMINAZIONE_CARTELLA = QStringLiteral("Errore durante l'eliminazione della cartella");

    // Replaces the whole content of the file, created readable by the user
    // only. The new content takes the file's place only once fully written:
    // a failure throws EccezioneUtente with the system's message and leaves
    // the former file as it was.
    static void scriviByteSuFile(const QString &file, const QByteArray &bytes);

    // Leaves an existing file readable and writable by its owner only: what
    // the app keeps in its data folder is nobody else's to read.
    static void rendiPrivato(const QString &file);

    static QString getCartellaApp();
    static QString getCartellaInterna();
    static QString getCartellaEsterna();

    // The named subfolder (a plain name: no separator, not "." or ".."),
    // created when missing.
    static QString getSottocartellaEsterna(const QString &nome);
    static QString getSottocartellaInterna(const QString &nome);
    // Deletes the named subfolder of the external folder with all it holds.
    static void eliminaSottocartellaEsterna(const QString &nome);

    // The part after, and before, the last "/" or "\".
    static QString getSoloNomeFile(const QString &percorso);
    static QString getSoloNomeCartella(const QString &percorso);
};
