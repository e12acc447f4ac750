#!/usr/bin/env bash
# The link rule (scripts/controlla-simboli.sh): clean on the objects of the
# build as it is; with one object more, compiled here from a few lines that
# declare by hand what they call, it must report each call that reaches an
# upper layer, and only those.
# Usage: tst_controlla_simboli.sh ROOT OGGETTI CXX   (the project's root, the
# build's object list, the C++ compiler)
set -uo pipefail
radice=$(cd "${1:?root of the project}" && pwd)
oggetti=${2:?object list of the build}
compilatore=${3:?C++ compiler}
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
falliti=0
# shellcheck source=giudizio.sh
source "$(dirname "$0")/giudizio.sh"

if ! uscita=$(bash "$radice/scripts/controlla-simboli.sh" "$oggetti" 2>&1); then
  printf 'FAIL: build reale: la regola segnala\n%s\n' "$uscita"
  falliti=$((falliti + 1))
else
  printf 'PASS: build reale\n'
fi

# caso TAG ATTESO GRUPPO OGGETTO TESTO: TESTO compiled into OGGETTO (a path
# as the build lays its objects out) joins the group GRUPPO of the object
# list. ATTESO is the line the rule must print, failing; empty, it must pass
# silently.
caso() {
  local tag=$1 atteso=$2 gruppo=$3 oggetto=$lavoro/$4 testo=$5
  mkdir -p "$(dirname "$oggetto")"
  if ! printf '%s\n' "$testo" | "$compilatore" -std=c++20 -x c++ -c -o "$oggetto" -; then
    printf 'FAIL: %s: non compila\n' "$tag"
    falliti=$((falliti + 1))
    return
  fi
  { cat "$oggetti"; printf '%s %s\n' "$gruppo" "$oggetto"; } >"$lavoro/oggetti.txt"
  local uscita esito=0
  uscita=$(bash "$radice/scripts/controlla-simboli.sh" "$lavoro/oggetti.txt" 2>&1) || esito=$?
  rm -f "$oggetto"
  giudica "$tag" "$atteso" "$esito" "$uscita"
}

# Calls from the data layer to what it may not know, declared by hand.
caso "una funzione della cornice" \
  'database/Inoltro.cpp: registraSchermate(Navigatore&): dati non può usare cornice (RegistroSchermate.cpp)' \
  dati CMakeFiles/orvan_dati.dir/database/Inoltro.cpp.o \
  'class Navigatore; void registraSchermate(Navigatore &); void inoltra(Navigatore &n) { registraSchermate(n); }'
caso "un metodo di una schermata" \
  'database/Inoltro.cpp: Schermata::setTitolo(QString const&): dati non può usare schermate (views/common/Schermata.cpp)' \
  dati CMakeFiles/orvan_dati.dir/database/Inoltro.cpp.o \
  'class QString; struct Schermata { void setTitolo(const QString &); }; void titola(Schermata &s, const QString &t) { s.setTitolo(t); }'
# A signal's body is written by moc: it belongs to its class's layer.
caso "un segnale di una schermata, scritto da moc" \
  'database/Inoltro.cpp: ModificaView::salvatoCambiato(): dati non può usare schermate (moc di views/common/ModificaView.h)' \
  dati CMakeFiles/orvan_dati.dir/database/Inoltro.cpp.o \
  'struct ModificaView { void salvatoCambiato(); }; void avvisa(ModificaView &v) { v.salvatoCambiato(); }'
# A QML file compiled to C++ belongs to the layer of its file.
caso "un componente QML compilato chiama una schermata" \
  'skins/AreaTesto.qml: registraSchermate(Navigatore&): componenti non può usare cornice (RegistroSchermate.cpp)' \
  orvancore CMakeFiles/orvancore.dir/.rcc/qmlcache/orvancore_skins/AreaTesto_qml.cpp.o \
  'class Navigatore; void registraSchermate(Navigatore &); void inoltra(Navigatore &n) { registraSchermate(n); }'

# Calls the rule must let through.
caso "dal livello dei dati al nucleo" "" \
  dati CMakeFiles/orvan_dati.dir/database/Inoltro.cpp.o \
  'struct HelperAS { static bool isDebugBuild(); }; bool debug() { return HelperAS::isDebugBuild(); }'
caso "dalla cornice alle schermate" "" \
  cornice CMakeFiles/orvan_cornice.dir/Inoltro.cpp.o \
  'struct ModificaView { void salvatoCambiato(); }; void avvisa(ModificaView &v) { v.salvatoCambiato(); }'
caso "fuori dal progetto" "" \
  nucleo CMakeFiles/orvan_nucleo.dir/common/Inoltro.cpp.o \
  'const char *qVersion() noexcept; extern "C" int puts(const char *); int versione() { return puts(qVersion()); }'

[ "$falliti" -eq 0 ]
