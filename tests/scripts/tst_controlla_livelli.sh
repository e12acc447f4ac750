#!/usr/bin/env bash
# The layer check (scripts/controlla-livelli.sh): clean on the tree as it is,
# and on a scratch copy of the tree it must report each include, QML use or
# URL that reaches up or out of the layers, and only those.
# Usage: tst_controlla_livelli.sh ROOT   (the project's root)
set -uo pipefail
radice=$(cd "${1:?root of the project}" && pwd)
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
falliti=0
# shellcheck source=giudizio.sh
source "$(dirname "$0")/giudizio.sh"

# The tree as it is: nothing to report.
if ! uscita=$(bash "$radice/scripts/controlla-livelli.sh" 2>&1); then
  printf 'FAIL: albero reale: il controllo segnala\n%s\n' "$uscita"
  falliti=$((falliti + 1))
fi

# caso TAG ATTESO [FILE TESTO]...: on a fresh copy, TESTO goes in after the
# first line of FILE (made, with its folder, if missing; "-> DEST" makes FILE
# a link to DEST). ATTESO is the line the check must print, failing; empty,
# it must pass silently.
caso() {
  local tag=$1 atteso=$2 copia=$lavoro/caso
  shift 2
  rm -rf "$copia"
  mkdir -p "$copia/scripts" "$copia/cmake"
  cp "$radice/scripts/controlla-livelli.sh" "$radice/scripts/livelli.awk" "$copia/scripts/"
  cp "$radice/cmake/Livelli.txt" "$copia/cmake/"
  cp -r "$radice/src" "$copia/src"
  while [ $# -ge 2 ]; do
    local file=$copia/src/$1 testo=$2
    shift 2
    mkdir -p "$(dirname "$file")"
    if [ "${testo#-> }" != "$testo" ]; then
      ln -s "${testo#-> }" "$file"
    elif [ -f "$file" ]; then
      { head -n 1 "$file"; printf '%s\n' "$testo"; tail -n +2 "$file"; } >"$file.nuovo" && mv "$file.nuovo" "$file"
    else
      printf '%s\n' "$testo" >"$file"
    fi
  done
  local uscita esito=0
  uscita=$(bash "$copia/scripts/controlla-livelli.sh" 2>&1) || esito=$?
  giudica "$tag" "$atteso" "$esito" "$uscita"
}

# Includes that reach a higher layer, in every spelling.
caso "parentesi angolari verso l'alto" \
  'objects/Nota.cpp:2: #include <views/common/Schermata.h>: dati non può includere schermate' \
  objects/Nota.cpp '#include <views/common/Schermata.h>'
caso "../ dalla cartella del file" \
  'objects/Nota.cpp:2: #include "../views/common/Schermata.h": dati non può includere schermate' \
  objects/Nota.cpp '#include "../views/common/Schermata.h"'
caso "../ in mezzo al percorso" \
  'objects/Nota.cpp:2: #include "common/../views/common/Schermata.h": dati non può includere schermate' \
  objects/Nota.cpp '#include "common/../views/common/Schermata.h"'
caso "un file della cornice da una schermata" \
  'views/EulaView.cpp:2: #include "Navigatore.h": schermate non può includere cornice' \
  views/EulaView.cpp '#include "Navigatore.h"'
caso "../ in parentesi angolari" \
  'objects/Nota.cpp:2: #include <common/../views/common/Schermata.h>: dati non può includere schermate' \
  objects/Nota.cpp '#include <common/../views/common/Schermata.h>'
# The directive as the preprocessor reads it: spaces, the digraph "%:",
# comments and line splices, include_next.
caso "spazi fra # e include" \
  'objects/Nota.cpp:2: #  include "../views/common/Schermata.h": dati non può includere schermate' \
  objects/Nota.cpp '#  include "../views/common/Schermata.h"'
caso "digrafo %:" \
  'objects/Nota.cpp:2: %:include "../views/common/Schermata.h": dati non può includere schermate' \
  objects/Nota.cpp '%:include "../views/common/Schermata.h"'
caso "digrafo con spazi, parentesi angolari" \
  'objects/Nota.cpp:2: %:  include <views/common/Schermata.h>: dati non può includere schermate' \
  objects/Nota.cpp '  %:  include <views/common/Schermata.h>'
caso "commento fra # e include" \
  'objects/Nota.cpp:2: #/* */include "views/common/Schermata.h": dati non può includere schermate' \
  objects/Nota.cpp '#/* */include "views/common/Schermata.h"'
caso "direttiva spezzata su due righe" \
  'objects/Nota.cpp:2: #include "views/common/Schermata.h": dati non può includere schermate' \
  objects/Nota.cpp $'#inc\\\nlude "views/common/Schermata.h"'
caso "include_next" \
  'objects/Nota.cpp:2: #include_next <views/common/Schermata.h>: dati non può includere schermate' \
  objects/Nota.cpp '#include_next <views/common/Schermata.h>'
# Whatever its name, a file an include reaches is read as C++, its own
# includes resolved from its folder.
caso ".def incluso da un .cpp" \
  'database/Righe.def:1: #include "../views/common/Schermata.h": dati non può includere schermate' \
  database/Righe.def '#include "../views/common/Schermata.h"' database/Resolver.cpp '#include "Righe.def"'
caso "file senza estensione raggiunto attraverso un header" \
  'database/righe:1: %:include "Navigatore.h": dati non può includere cornice' \
  database/righe '%:include "Navigatore.h"' database/Righe.h '#include "righe"' \
  database/Resolver.cpp '#include "database/Righe.h"'
caso "header generato delle schermate dal controllo" \
  'control/Agenda.cpp:2: #include "views/common/NomiSchermate.h": controllo non può includere schermate' \
  control/Agenda.cpp '#include "views/common/NomiSchermate.h"'
# renderers/ sits with the skins: above control, below the screens.
caso "renderers/ dal controllo" \
  'control/Agenda.cpp:2: #include "renderers/ListaAppuntamentiViewInnerClass0.h": controllo non può includere componenti' \
  control/Agenda.cpp '#include "renderers/ListaAppuntamentiViewInnerClass0.h"'
caso "renderers/ verso le schermate" \
  'renderers/ListaAppuntamentiViewInnerClass0.cpp:2: #include "views/agenda/ListaAppuntamentiView.h": componenti non può includere schermate' \
  renderers/ListaAppuntamentiViewInnerClass0.cpp '#include "views/agenda/ListaAppuntamentiView.h"'
# What the check cannot place fails instead of passing.
caso "codice in una cartella senza livello" \
  'nuova/Cosa.cpp: la cartella nuova/ non ha livello' \
  nuova/Cosa.cpp '#include "common/Log.h"'
caso "include di una cartella senza livello" \
  'common/Log.cpp:2: #include "nuova/Cosa.h": la cartella nuova/ non ha livello' \
  nuova/Cosa.h '#pragma once' common/Log.cpp '#include "nuova/Cosa.h"'
caso "fuori dai sorgenti" \
  'objects/Nota.cpp:2: #include "../../tests/testlib/Ambiente.h": esce dalla cartella dei sorgenti' \
  objects/Nota.cpp '#include "../../tests/testlib/Ambiente.h"'
caso "percorso assoluto" \
  'objects/Nota.cpp:2: #include "/src/views/common/Schermata.h": percorso assoluto' \
  objects/Nota.cpp '#include "/src/views/common/Schermata.h"'
caso "include da una macro" \
  'objects/Nota.cpp:2: #include ORVAN_VISTA: include non letterale, di cui non si vede il file' \
  objects/Nota.cpp '#include ORVAN_VISTA'
caso "virgolette su un file che non c'è" \
  'objects/Nota.cpp:2: #include "Schermata.h": non è un file dei sorgenti né un header generato' \
  objects/Nota.cpp '#include "Schermata.h"'
caso "collegamento simbolico" \
  'objects/Schermata.h: collegamento simbolico: nei sorgenti ogni file sta dove dice il suo percorso' \
  objects/Schermata.h '-> ../views/common/Schermata.h'
# QML: a component may not use a screen's type, whether a QML file or a C++ class.
caso "QML: un componente usa una pagina" \
  'skins/AreaTesto.qml:2: PraticheView: componenti non può usare schermate (views/pratiche/PraticheView.qml)' \
  skins/AreaTesto.qml '    property PraticheView schermata: null'
caso "QML: un componente usa un tipo C++ delle schermate" \
  'renderers/SoggettoPraticaItemRenderer.qml:2: Schermata: componenti non può usare schermate (views/common/Schermata.h)' \
  renderers/SoggettoPraticaItemRenderer.qml '    property Schermata schermata: null'
caso "QML: un componente usa la cornice" \
  'skins/AreaTesto.qml:2: App: componenti non può usare cornice (Orvan.h)' \
  skins/AreaTesto.qml '    readonly property color sfondo: App.coloreSfondo'

# The module's types through an alias of its import.
caso "QML: un tipo delle schermate dietro l'alias del modulo" \
  "skins/AreaTesto.qml:3: O.SchermataLista: componenti non può usare schermate (views/common/SchermataLista.h)" \
  skins/AreaTesto.qml $'import Orvan as O\n    property O.SchermataLista schermata: null'
caso "QML: una pagina come oggetto, alias con versione" \
  "renderers/SoggettoPraticaItemRenderer.qml:3: Moduli.PraticheView: componenti non può usare schermate (views/pratiche/PraticheView.qml)" \
  renderers/SoggettoPraticaItemRenderer.qml $'import Orvan 1.0 as Moduli\n    Moduli.PraticheView { }'
# Pages and folders named by URL or path.
caso "QML: Loader su una pagina per URL" \
  'skins/AreaTesto.qml:2: "qrc:/qt/qml/Orvan/views/pratiche/PraticaView.qml": componenti non può nominare schermate (views/pratiche/PraticaView.qml)' \
  skins/AreaTesto.qml '    Loader { source: "qrc:/qt/qml/Orvan/views/pratiche/PraticaView.qml" }'
caso "QML: Qt.resolvedUrl relativo al file" \
  'skins/AreaTesto.qml:2: "../views/note/NotaView.qml": componenti non può nominare schermate (views/note/NotaView.qml)' \
  skins/AreaTesto.qml '    readonly property url pagina: Qt.resolvedUrl("../views/note/NotaView.qml")'
caso "QML: un Component dato per URL" \
  'skins/AreaTesto.qml:2: "qrc:///qt/qml/Orvan/views/common/ElencoLista.qml": componenti non può nominare schermate (views/common/ElencoLista.qml)' \
  skins/AreaTesto.qml "    Component.onCompleted: Qt.createComponent('qrc:///qt/qml/Orvan/views/common/ElencoLista.qml')"
caso "QML: StackView.push di una pagina" \
  'renderers/SoggettoPraticaItemRenderer.qml:2: "../views/pratiche/PraticheView.qml": componenti non può nominare schermate (views/pratiche/PraticheView.qml)' \
  renderers/SoggettoPraticaItemRenderer.qml '    function apri(stack) { stack.push("../views/pratiche/PraticheView.qml") }'
caso "QML: la finestra della cornice per URL" \
  'skins/AreaTesto.qml:2: "qrc:/qt/qml/Orvan/qml/Main.qml": componenti non può nominare cornice (qml/Main.qml)' \
  skins/AreaTesto.qml '    readonly property string finestra: "qrc:/qt/qml/Orvan/qml/Main.qml"'
caso "QML: la cartella delle schermate in un URL composto" \
  'skins/AreaTesto.qml:2: "qrc:/qt/qml/Orvan/views/": componenti non può nominare schermate (views/)' \
  skins/AreaTesto.qml '    function pagina(nome) { return "qrc:/qt/qml/Orvan/views/" + nome + ".qml" }'
caso "QML: import di una cartella delle schermate" \
  'skins/AreaTesto.qml:2: "../views/common": componenti non può nominare schermate (views/common/)' \
  skins/AreaTesto.qml 'import "../views/common"'
caso "C++: URL di una pagina dal controllo" \
  'control/Agenda.cpp:2: "qrc:/qt/qml/Orvan/views/agenda/AppuntamentoView.qml": controllo non può nominare schermate (views/agenda/AppuntamentoView.qml)' \
  control/Agenda.cpp 'static const QUrl PAGINA(QStringLiteral("qrc:/qt/qml/Orvan/views/agenda/AppuntamentoView.qml"));'
caso "C++: percorso del modulo da un componente" \
  'skins/HelperButtons.cpp:2: "views/common/ElencoLista.qml": componenti non può nominare schermate (views/common/ElencoLista.qml)' \
  skins/HelperButtons.cpp 'static const char *const PAGINA = "views/common/ElencoLista.qml";'
caso "C++: risorsa con :/" \
  'objects/Nota.cpp:2: ":/qt/qml/Orvan/views/note/NoteView.qml": dati non può nominare schermate (views/note/NoteView.qml)' \
  objects/Nota.cpp 'static const char *const PAGINA = u8":/qt/qml/Orvan/views/note/NoteView.qml";'

# Sound includes and uses the check must let through.
caso "nome nudo di un file della stessa cartella" "" \
  views/agenda/AgendaMeseView.cpp '#include "ListaAppuntamentiView.h"'
caso "../ verso un livello inferiore" "" control/Agenda.cpp '#include "../objects/Nota.h"'
caso "header di sistema e generati" "" \
  objects/Nota.cpp '#include <memory>' objects/Nota.cpp '#include "ImpostazioniBuild.h"'
caso "QML: nomi in un commento e in un testo" "" \
  skins/AreaTesto.qml '    // PraticheView "GroupListaVuota" /* App */'

caso "include di un livello inferiore da un .def raggiunto" "" \
  database/Righe.def '#include "common/Log.h"' database/Resolver.cpp '#include "Righe.def"'
caso "QML: un membro dopo un punto e un alias di un altro modulo" "" \
  skins/AreaTesto.qml $'    readonly property var x: parent.PraticheView\n    T.Control { }'
caso "QML: URL del proprio livello e degli asset" "" \
  skins/AreaTesto.qml $'    Loader { source: "qrc:/qt/qml/Orvan/skins/PopUpSkin.qml" }\n    Image { source: "qrc:/assets/icons/low/delete1.png" }'
caso "QML: una schermata nomina un'altra pagina" "" \
  views/note/NoteView.qml '    readonly property url nota: "qrc:/qt/qml/Orvan/views/note/NotaView.qml"'
caso "C++: parole, commenti e testi grezzi" "" \
  control/Agenda.cpp $'const QString A = QStringLiteral("sync"); // "views/common/ElencoLista.qml"\nconst char *T = R"x(\n#include "views/common/Schermata.h"\n"qrc:/qt/qml/Orvan/views/")x";\nconst int N = 1\'000; /* "views/" */'

[ "$falliti" -eq 0 ]
