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
    // The placeholder of an empty list.
    static inline const Segnaposto VUOTA{
        .icona = QStringLiteral("nientenote"),
        .testo1 = QStringLiteral("Non ci sono note"),
        .iconaPiccola = QStringLiteral("plusgrigio"),
        .testo2 = QStringLiteral("Premi il pulsante + in alto a destra per inserirne una nuova!")};

    explicit NoteView(QObject *parent = nullptr);

    void inizializza() override;

    [[nodiscard]] std::shared_ptr<ListaDBObject> getNote() const { return righe(); }

    Q_INVOKABLE void nuovo();
    Q_INVOKABLE void apri(int indice);
};
