#!/usr/bin/env bash
# The link rule: every symbol the objects of a layer leave undefined, if some
# layer defines it, must be defined by that layer or a lower one. A lower
# layer that declares an upper layer's function or class by hand, with no
# include the other checks could see, still builds (all layers end in one
# archive); here it fails. Symbols no layer defines (Qt, the C and C++
# libraries, SQLCipher, curl...) do not matter. Symbols are compared as the
# compiler mangles them and printed demangled, as
# "source: symbol: reason (where it is defined)"; exits 1 if there is any.
# Usage: controlla-simboli.sh OGGETTI, the list the build writes
# (<build>/src/oggetti-livelli.txt), one "<group> <path>" a line:
#   sorgenti <src/>        where the sources are;
#   moc <mocs_compilation.cpp> the meta-object code of orvancore;
#   <layer> <object>       an object of the layer's object library orvan_<layer>;
#   orvancore <object>     an object orvancore compiles itself:
#     - the meta-object code (moc reads the headers of every layer): each of
#       its symbols belongs to the layer of the header that declares its
#       class; what it leaves undefined is exempt, as moc writes for a class
#       only calls of that class's members and of its bases, which the header
#       already names and the include check reads;
#     - the QML files compiled to C++ (.rcc/qmlcache/): each belongs to the
#       layer of its QML file;
#     - the type registration (orvancore_qmltyperegistrations.cpp) is exempt:
#       made by the build from every layer's types, it names them all, as the
#       frame does.
# The resources and the plugin's entry points are other targets, holding no
# code of any layer, and are not listed.
set -euo pipefail
cd "$(dirname "$0")/.."
mappa=$PWD/cmake/Livelli.txt
libreria=$PWD/scripts/livelli.awk
oggetti=$(cd "$(dirname "${1:?the object list of the build}")" && pwd)/$(basename "$1")

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

# nm of every object, each line "<object>: <symbol> <type> ...".
mancanti=0
while read -r gruppo percorso; do
  case $gruppo in sorgenti|moc|'') continue ;; esac
  if [ ! -f "$percorso" ]; then
    echo "controlla-simboli: $percorso non c'è: la build è da fare" >&2
    mancanti=1
  fi
  printf '%s\n' "$percorso"
done <"$oggetti" >"$lavoro/elenco"
[ "$mancanti" -eq 0 ] || exit 2
tr '\n' '\0' <"$lavoro/elenco" | xargs -0 nm -P -A >"$lavoro/simboli"
# The meta-object code's own symbols, mangled and demangled, to find each one's class.
moc=$(awk '$1 == "moc" { print $2 }' "$oggetti")
oggettoMoc=$(grep -m1 '/orvancore_autogen/mocs_compilation\.cpp\.o$' "$lavoro/elenco" || true)
if [ -n "$oggettoMoc" ]; then
  nm -P --defined-only "$oggettoMoc" | awk '$2 ~ /^[TDBRVWuiGSC]$/ { print $1 }' >"$lavoro/moc-grezzi"
  c++filt <"$lavoro/moc-grezzi" | paste -d '\t' "$lavoro/moc-grezzi" - >"$lavoro/moc-nomi"
else
  : >"$lavoro/moc-nomi"
fi

awk -v mappa="$mappa" -v oggetti="$oggetti" -v simboli="$lavoro/simboli" -v nomiMoc="$lavoro/moc-nomi" \
    -v moc="$moc" -v oggettoMoc="$oggettoMoc" -f "$libreria" -f /dev/stdin <<'FINE' | c++filt
  function errore(testo) { print "controlla-simboli: " testo > "/dev/stderr"; sbagliati++ }
  # "a/b/../c" with its leading "/" kept.
  function assoluto(p) { return (p ~ /^\// ? "/" : "") normalizza(p) }
  function leggibile(f,   riga, esito) {
    esito = (getline riga < f) >= 0
    close(f)
    return esito
  }
  # The classes of the meta-object code, by the header each moc file reads.
  function leggiMoc(   cartellaMoc, riga, file, cartellaFile, intestazione, classe) {
    cartellaMoc = moc; sub(/\/[^\/]*$/, "", cartellaMoc)
    while ((getline riga < moc) > 0) {
      if (riga !~ /^#include "/) continue
      file = riga; sub(/^#include "/, "", file); sub(/".*$/, "", file)
      file = cartellaMoc "/" file
      cartellaFile = file; sub(/\/[^\/]*$/, "", cartellaFile)
      intestazione = ""
      while ((getline riga < file) > 0) {
        if (intestazione == "" && riga ~ /^#include "/) {
          intestazione = riga; sub(/^#include "/, "", intestazione); sub(/".*$/, "", intestazione)
          intestazione = assoluto(intestazione ~ /^\// ? intestazione : cartellaFile "/" intestazione)
          if (index(intestazione, sorgenti "/") != 1) { errore(file ": " intestazione " non è dei sorgenti"); intestazione = "?" }
          else intestazione = substr(intestazione, length(sorgenti) + 2)
        } else if (riga ~ /QMetaObject [A-Za-z0-9_:]+::staticMetaObject = /) {
          classe = riga; sub(/^.*QMetaObject /, "", classe); sub(/::staticMetaObject = .*$/, "", classe)
          if (intestazione == "?" || intestazione == "") continue
          classeLivello[classe] = livelloDi(intestazione)
          classeFile[classe] = intestazione
        }
      }
      close(file)
    }
    close(moc)
  }
  # The class a demangled symbol of the meta-object code belongs to, the
  # longest of its qualifiers that moc wrote a meta-object for; "" for none
  # (the Qt templates moc instantiates).
  function classeDi(nome,   base, limite, p, i, candidato, migliore) {
    base = nome
    sub(/^((vtable|typeinfo name|typeinfo|VTT|guard variable) for |(non-virtual |virtual |covariant return )thunk to )/, "", base)
    if (base in classeLivello) return base
    limite = length(base) + 1
    p = index(base, "("); if (p && p < limite) limite = p
    p = index(base, "<"); if (p && p < limite) limite = p
    migliore = ""
    for (i = 1; i < limite - 1; i++)
      if (substr(base, i, 2) == "::") {
        candidato = substr(base, 1, i - 1)
        if (candidato in classeLivello) migliore = candidato
      }
    return migliore
  }
  function definisci(simbolo, livello, dove) {
    if (!(simbolo in livelloDefinito) || livello < livelloDefinito[simbolo]) {
      livelloDefinito[simbolo] = livello; definitoIn[simbolo] = dove
    }
  }
  BEGIN {
    caricaMappa(mappa)
    while ((getline riga < oggetti) > 0) {
      split(riga, campi, " ")
      if (campi[1] == "sorgenti") sorgenti = assoluto(campi[2])
    }
    close(oggetti)
    if (sorgenti == "") { errore(oggetti ": manca la riga sorgenti"); exit 2 }
    # Without its classes the meta-object code would count in no layer.
    if (oggettoMoc != "") {
      if (moc != "") leggiMoc()
      if (!length(classeFile)) { errore(oggettoMoc ": nessuna classe letta dal codice di moc (" moc ")"); exit 2 }
    }
    # Each object's layer and the source it is shown by.
    while ((getline riga < oggetti) > 0) {
      split(riga, campi, " ")
      gruppo = campi[1]; percorso = campi[2]
      if (gruppo == "sorgenti" || gruppo == "moc" || percorso == "") continue
      if (gruppo in numeroLivello) {
        livelloOggetto[percorso] = numeroLivello[gruppo]
        fonte = percorso
        if (match(fonte, /\/CMakeFiles\/orvan_[A-Za-z0-9_]+\.dir\//)) fonte = substr(fonte, RSTART + RLENGTH)
        else sub(/^.*\//, "", fonte)
        sub(/\.o$/, "", fonte)
        fonteOggetto[percorso] = normalizza(fonte)
      } else if (gruppo != "orvancore") {
        errore(riga ": né un livello né orvancore")
      } else if (percorso == oggettoMoc || percorso ~ /_qmltyperegistrations\.cpp\.o$/) {
        continue
      } else if (match(percorso, /\/\.rcc\/qmlcache\/orvancore_/)) {
        # ".../orvancore_views/agenda/GrigliaMese_qml.cpp.o" -> "views/agenda/GrigliaMese.qml"
        fonte = substr(percorso, RSTART + RLENGTH); sub(/\.cpp\.o$/, "", fonte)
        if (!match(fonte, /_(qml|js|mjs)$/)) { errore(percorso ": non si vede da quale file QML viene"); continue }
        fonte = substr(fonte, 1, RSTART - 1) "." substr(fonte, RSTART + 1)
        if (!leggibile(sorgenti "/" fonte)) { errore(percorso ": " fonte " non è nei sorgenti"); continue }
        if (!livelloDi(fonte)) { errore(percorso ": " senzaLivello(fonte)); continue }
        fonte = normalizza(fonte)
        livelloOggetto[percorso] = livelloDi(fonte)
        fonteOggetto[percorso] = fonte
      } else {
        errore(percorso ": un oggetto di orvancore che la regola non sa attribuire")
      }
    }
    close(oggetti)
    while ((getline riga < nomiMoc) > 0) {
      t = index(riga, "\t")
      classe = classeDi(substr(riga, t + 1))
      if (classe != "") definisci(substr(riga, 1, t - 1), classeLivello[classe], "moc di " classeFile[classe])
    }
    close(nomiMoc)
    n = 0
    while ((getline riga < simboli) > 0) {
      # "<object>: <symbol> <type> [<value> <size>]"
      p = index(riga, ": ")
      percorso = substr(riga, 1, p - 1)
      if (!(percorso in livelloOggetto)) continue
      split(substr(riga, p + 2), campi, " ")
      if (campi[2] ~ /^[Uwv]$/) { ++n; usoOggetto[n] = percorso; usoSimbolo[n] = campi[1] }
      else if (campi[2] ~ /^[TDBRVWuiGSC]$/) definisci(campi[1], livelloOggetto[percorso], fonteOggetto[percorso])
    }
    close(simboli)
    for (k = 1; k <= n; k++) {
      s = usoSimbolo[k]; da = livelloOggetto[usoOggetto[k]]
      if (!(s in livelloDefinito) || livelloDefinito[s] <= da) continue
      riga = fonteOggetto[usoOggetto[k]] ": " s ": " nomeLivello[da] " non può usare " nomeLivello[livelloDefinito[s]] " (" definitoIn[s] ")"
      if (!(riga in detto)) { detto[riga] = 1; print riga; trovati++ }
    }
    exit sbagliati ? 2 : (trovati ? 1 : 0)
  }
FINE
