#!/usr/bin/env bash
# The layer check (scripts/controlla-livelli.sh): clean on the tree as it is,
# and on a scratch copy of the tree it must report each include or QML use
# that reaches up or out of the layers, and only those.
# Usage: tst_controlla_livelli.sh ROOT   (the project's root)
set -uo pipefail
radice=$(cd "${1:?root of the project}" && pwd)
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
falliti=0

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
  cp "$radice/scripts/controlla-livelli.sh" "$copia/scripts/"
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
  if [ -z "$atteso" ]; then
    if [ "$esito" -ne 0 ] || [ -n "$uscita" ]; then
      printf 'FAIL: %s: doveva passare (uscita %d)\n%s\n' "$tag" "$esito" "$uscita"
      falliti=$((falliti + 1))
    else
      printf 'PASS: %s\n' "$tag"
    fi
  elif [ "$esito" -ne 1 ] || ! grep -qxF -- "$atteso" <<<"$uscita"; then
    printf 'FAIL: %s: atteso, con uscita 1:\n  %s\nottenuto (uscita %d):\n%s\n' "$tag" "$atteso" "$esito" "$uscita"
    falliti=$((falliti + 1))
  else
    printf 'PASS: %s\n' "$tag"
  fi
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

# Sound includes and uses the check must let through.
caso "nome nudo di un file della stessa cartella" "" \
  views/agenda/AgendaMeseView.cpp '#include "ListaAppuntamentiView.h"'
caso "../ verso un livello inferiore" "" control/Agenda.cpp '#include "../objects/Nota.h"'
caso "header di sistema e generati" "" \
  objects/Nota.cpp '#include <memory>' objects/Nota.cpp '#include "ImpostazioniBuild.h"'
caso "QML: nomi in un commento e in un testo" "" \
  skins/AreaTesto.qml '    // PraticheView "GroupListaVuota" /* App */'

[ "$falliti" -eq 0 ]
