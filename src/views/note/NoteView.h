// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/ListaDBObject.h"
#include "views/common/SchermataLista.h"

#include <QString>
#include <memory>

// The notes list: every note, its title in bold over its text, the opening
// of a note in its editor and new notes.
class NoteView : public SchermataLista
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP

public:
    static inline const QString TITOLO = QStringLiteral("Note");
    static inline const QString VUOTA_ICONA = QStringLiteral("nientenote");
    static inline const QString VUOTA_TESTO1 = QStringLiteral("Non ci sono note");
    static inline const QString VUOTA_ICONA_PICCOLA = QStringLiteral("plusgrigio");
    static inline const QString VUOTA_TESTO2 =
        QStringLiteral("Premi il pulsante + in alto a destra per inserirne una nuova!");

    explicit NoteView(QObject *parent = nullptr);

    void inizializza() override;

    [[nodiscard]] std::shared_ptr<ListaDBObject> getNote() const { return righe(); }

    Q_INVOKABLE void nuovo();
    Q_INVOKABLE void apri(int indice);
};
