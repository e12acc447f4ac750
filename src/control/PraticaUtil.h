// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include "common/Transizione.h"
#include "objects/ListaDBObject.h"

#include <QObject>
#include <memory>

template<class T>
class Singleton;

class Appuntamento;
class Fase;
class Pratica;
class Soggetto;

// The editing state of the case file open in the case-file screen, which
// outlives the rebuilding of that screen. The parties and phases lists are
// the case file's own editing lists, so edits land in the case file itself.
// The operations are static; the one instance carries the state for binding.
class PraticaUtil : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ListaDBObject *contattiPratica READ modelloContatti NOTIFY contattiPraticaChanged)
    Q_PROPERTY(ListaDBObject *appuntamentiPratica READ modelloAppuntamenti NOTIFY appuntamentiPraticaChanged)
    Q_PROPERTY(ListaDBObject *fasi READ modelloFasi NOTIFY fasiChanged)
    // The panel last shown: 0 data, 1 parties, 2 events.
    Q_PROPERTY(int indicePosizioneViste READ indice WRITE impostaIndice NOTIFY indicePosizioneVisteChanged)
    Q_PROPERTY(int transition READ transizione CONSTANT)

public:
    static PraticaUtil &getInstance();
    static void resetPerTest();

    // None until a case file is loaded or reset() runs.
    [[nodiscard]] static std::shared_ptr<ListaDBObject> getContattiPratica();
    [[nodiscard]] static std::shared_ptr<ListaDBObject> getAppuntamentiPratica();
    [[nodiscard]] static std::shared_ptr<ListaDBObject> getFasi();
    static void setContattiPratica(std::shared_ptr<ListaDBObject> lista);
    static void setAppuntamentiPratica(std::shared_ptr<ListaDBObject> lista);
    static void setFasi(std::shared_ptr<ListaDBObject> lista);

    [[nodiscard]] static std::shared_ptr<Fase> getFaseSelezionata();
    static void setFaseSelezionata(std::shared_ptr<Fase> fase);
    [[nodiscard]] static int getIndicePosizioneViste();
    static void setIndicePosizioneViste(int indice);
    // The one transition between the case-file screen and those it pushes.
    [[nodiscard]] static Transizione::Tipo getTransition() { return Transizione::Dissolvenza; }

    // The building of the case-file screen: the case file's editing lists of
    // parties and phases (the same objects at every rebuilding) and a fresh
    // list of its events.
    static void caricaPratica(Pratica &pratica);
    // New empty lists, panel 0, no selected phase. The case file's own
    // editing lists keep what they hold.
    static void reset();

    // A new party link to the contact, unless one to a contact with its id is listed.
    static void addContattoPratica(const Soggetto *contatto);
    [[nodiscard]] static bool giaInserito(const Soggetto *contatto);
    // Removes that very link object.
    static void removeSoggettoPratica(const DBObject *link);
    // Ties the event to the case file and saves it at once; appended only
    // when the save succeeded (its failure is thrown).
    static void addAppuntamentoPratica(const std::shared_ptr<Appuntamento> &evento, const Pratica *pratica);
    // Appended unless that very phase object is listed.
    static void addFase(const std::shared_ptr<Fase> &fase);

    [[nodiscard]] ListaDBObject *modelloContatti() const { return m_contatti.get(); }
    [[nodiscard]] ListaDBObject *modelloAppuntamenti() const { return m_appuntamenti.get(); }
    [[nodiscard]] ListaDBObject *modelloFasi() const { return m_fasi.get(); }
    [[nodiscard]] int indice() const { return m_indice; }
    void impostaIndice(int indice);
    [[nodiscard]] int transizione() const { return getTransition(); }

signals:
    void contattiPraticaChanged();
    void appuntamentiPraticaChanged();
    void fasiChanged();
    void faseSelezionataChanged();
    void indicePosizioneVisteChanged();

private:
    PraticaUtil() = default;
    friend class Singleton<PraticaUtil>;
    // The list, made (empty) and announced when there is none yet.
    static ListaDBObject &contatti();

    std::shared_ptr<ListaDBObject> m_contatti;
    std::shared_ptr<ListaDBObject> m_appuntamenti;
    std::shared_ptr<ListaDBObject> m_fasi;
    std::shared_ptr<Fase> m_faseSelezionata;
    int m_indice = 0;
};
