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
    // What the user reads of a file that cannot be written or read (followed
    // by the file's name); the system's own words go to the trace.
    static inline const QString ERRORE_SCRITTURA =
        QStringLiteral("Impossibile salvare il file sul dispositivo: controlla che ci sia spazio libero e riprova. File: ");
    static inline const QString ERRORE_LETTURA =
        QStringLiteral("Impossibile leggere il file: controlla che esista e che l'app possa aprirlo. File: ");

    // Replaces the whole content of the file, created readable by the user
    // only. The new content takes the file's place only once fully written:
    // a failure throws EccezioneUtente with ERRORE_SCRITTURA and leaves the
    // former file as it was.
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

    // A system error number in Italian words, as the user reads it.
    static QString descrizioneErrno(int numero);

    // The part after, and before, the last "/" or "\".
    static QString getSoloNomeFile(const QString &percorso);
    static QString getSoloNomeCartella(const QString &percorso);
};
