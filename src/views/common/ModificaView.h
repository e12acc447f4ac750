// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/TipiQml.h"

#include "objects/DBObject.h"
#include "views/common/DBObjectSelector.h"
#include "views/common/Schermata.h"

#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>
#include <type_traits>

// The base of the record editors: one action bar (title, delete, edit, exit,
// save) and one set of flows: edit, save, delete after a question, and exit,
// which asks "Vuoi salvare le modifiche?" while the record is open for
// editing. It plays the editor's side of the selector protocol.
class ModificaView : public Schermata
{
    Q_OBJECT
    QML_ELEMENT
    ORVAN_DAL_CPP
    Q_PROPERTY(bool eliminaVisibile READ isEliminaVisibile NOTIFY eliminaVisibileCambiato)
    Q_PROPERTY(bool salvato READ isSalvato NOTIFY salvatoCambiato)
    // True while the record is open for editing: the fields are enabled.
    Q_PROPERTY(bool inModifica READ isInModifica NOTIFY inModificaCambiato)

public:
    static inline const QString TITOLO_PREDEFINITO = QStringLiteral("Modifica");
    static inline const QString ELIMINA_PREDEFINITO = QStringLiteral("Sei sicuro di voler eliminare?");
    static inline const QString DOMANDA_USCITA = QStringLiteral("Vuoi salvare le modifiche?");

    explicit ModificaView(QObject *parent = nullptr);

    [[nodiscard]] std::shared_ptr<DBObject> getOggetto() const { return m_oggetto; }
    void setOggetto(std::shared_ptr<DBObject> oggetto);

    [[nodiscard]] bool isEliminaVisibile() const { return m_eliminaVisibile; }
    [[nodiscard]] bool isSalvato() const { return m_salvato; }
    [[nodiscard]] bool isInModifica() const { return m_oggetto && m_oggetto->isApertoGUI(); }
    [[nodiscard]] QString getMessaggioElimina() const { return m_messaggioElimina; }
    [[nodiscard]] DBObjectSelector *getSelector() const { return m_selector; }
    [[nodiscard]] int getTransition() const { return m_transition; }

    // The start every editor shares: the record of the editor's selector
    // (apri()), with any failure shown to the user.
    void inizializza() override;
    void attivazione() override;
    // The Back key runs the editor's own exit instead of the navigator's pop.
    bool tastoIndietro() override;

    // The action bar's icon of that name, for the screen's density.
    [[nodiscard]] Q_INVOKABLE QUrl iconaAzione(const QString &nome) const;

    // The action bar's buttons.
    Q_INVOKABLE void modifica();
    Q_INVOKABLE void esci();
    Q_INVOKABLE void salva();
    Q_INVOKABLE void elimina();

signals:
    void eliminaVisibileCambiato();
    void salvatoCambiato();
    void inModificaCambiato();

protected:
    // Hooks of the editors. apri() takes the record, with apriRecord(), and
    // states what else the editor shows at its start.
    virtual void apri() {}
    virtual void abilitaCampi() {}
    virtual void riempiCampi() {}
    virtual void salvaCampi() {}

    // Leaves pick mode and clears the selector's record to open (and its
    // open-for-editing mark).
    void preparaUscita();

    // The editor edits `record`: the selector's record to open when it is a
    // Record, or else a new one (nuovo's, or a blank Record) that becomes the
    // record to open. The selector becomes the editor's, the delete button
    // asks `domandaElimina`, and a new record, or one left open for editing
    // when the screen was made again, opens for editing.
    template <class Record>
    void apriRecord(std::shared_ptr<Record> &record, DBObjectSelector &selettore, const QString &domandaElimina,
                    const std::type_identity_t<std::function<std::shared_ptr<Record>()>> &nuovo = {})
    {
        setSelector(&selettore);
        record = std::dynamic_pointer_cast<Record>(selettore.getOggettoDaAprire());
        if (!record) {
            record = nuovo ? nuovo() : std::make_shared<Record>();
            selettore.setOggettoDaAprire(record);
        }
        setMessaggioElimina(domandaElimina);
        setOggetto(record);
        if (!record->isSalvato() || record->isApertoGUI())
            abilitaCampi();
    }

    void setSelector(DBObjectSelector *selector) { m_selector = selector; }
    void setTransition(int transizione) { m_transition = transizione; }
    void setMessaggioElimina(const QString &testo) { m_messaggioElimina = testo; }
    void setEliminaVisibile(bool visibile);
    // Editors call it after marking or unmarking the record open for editing.
    void aggiornaInModifica() { emit inModificaCambiato(); }

private:
    void esciSenzaSalvare();
    void chiudi();

    std::shared_ptr<DBObject> m_oggetto;
    QPointer<DBObjectSelector> m_selector;
    QString m_messaggioElimina = ELIMINA_PREDEFINITO;
    int m_transition = Transizione::Predefinita;
    bool m_salvato = false;
    bool m_eliminaVisibile = false;
};
