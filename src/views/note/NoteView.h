// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/ListaDBObject.h"
#include "views/common/Schermata.h"

#include <QString>
#include <QUrl>
#include <memory>

// The notes list: every note, its title in bold over its text, the opening
// of a note in its editor and new notes.
class NoteView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(ListaDBObject *note READ getModelloNote CONSTANT)
    // Decided when the screen is made: the placeholder replaces the list.
    Q_PROPERTY(bool listaVuota READ isListaVuota NOTIFY listaVuotaCambiata)
    Q_PROPERTY(QUrl iconaNuovo READ getIconaNuovo CONSTANT)

public:
    static inline const QString TITOLO = QStringLiteral("Note");
    static inline const QString VUOTA_ICONA = QStringLiteral("nientenote");
    static inline const QString VUOTA_TESTO1 = QStringLiteral("Non ci sono note");
    static inline const QString VUOTA_ICONA_PICCOLA = QStringLiteral("plusgrigio");
    static inline const QString VUOTA_TESTO2 =
        QStringLiteral("Premi il pulsante + in alto a destra per inserirne una nuova!");

    explicit NoteView(QObject *parent = nullptr);

    void inizializza() override;

    [[nodiscard]] ListaDBObject *getModelloNote() const { return m_note.get(); }
    [[nodiscard]] std::shared_ptr<ListaDBObject> getNote() const { return m_note; }
    [[nodiscard]] bool isListaVuota() const { return m_listaVuota; }
    [[nodiscard]] static QUrl getIconaNuovo();

    Q_INVOKABLE void nuovo();
    Q_INVOKABLE void apri(int indice);
    Q_INVOKABLE void indietro();

signals:
    void listaVuotaCambiata();

private:
    std::shared_ptr<ListaDBObject> m_note;
    bool m_listaVuota = false;
};
