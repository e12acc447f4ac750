#!/usr/bin/env bash
# Lower layers must not know upper ones. Reads every include of the C++ files
# of src/ (after line splices and comments, "#" or "%:", in both forms and
# with its path normalised) and every file an include reaches, whatever its
# name; every type of the module that a QML file names, also through an alias
# of the module's import; and every string of either that names a file or a
# folder of src/ (a page's URL, a resource path, a relative import). Prints
# each that reaches a higher layer or a folder of no layer as
# "file:line: text: reason" and exits 1 if there is any.
# The layers are listed in cmake/Livelli.txt; what it does not list fails.
# What is declared by hand, without any include, is the link rule's
# (scripts/controlla-simboli.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
mappa=$PWD/cmake/Livelli.txt
libreria=$PWD/scripts/livelli.awk
cd src

elenco=$(mktemp)
trap 'rm -f "$elenco"' EXIT
# Files and links ("f path", "l path"): a link would let one layer reach
# another under a harmless name.
find . \( -type f -printf 'f %P\n' \) -o \( -type l -printf 'l %P\n' \) | LC_ALL=C sort -k2 >"$elenco"

awk -v mappa="$mappa" -v elenco="$elenco" -f "$libreria" -f /dev/stdin <<'FINE'
  function segnala(dove, testo, motivo) {
    print dove (testo != "" ? ": " testo : "") ": " motivo
    trovati++
  }
  # A file the check has to read as C++, once.
  function accoda(f) {
    if (f in inCoda) return
    inCoda[f] = 1; codice[++nc] = f
  }
  # One line without its comments, as "pulita" (the strings kept) and
  # "vuota" (each string emptied), and its strings in stringa[1..ns]. Block
  # comments and raw strings go on across lines (commento, grezza). In C++
  # a quote is a character or a digit separator; in QML it opens a string.
  function pulisci(s, cpp,   c, resto, t, p, q, contenuto, delim) {
    pulita = ""; vuota = ""; ns = 0
    while (s != "") {
      if (commento) {
        p = index(s, "*/")
        if (!p) return
        s = substr(s, p + 2); commento = 0; pulita = pulita " "; vuota = vuota " "
        continue
      }
      if (grezza) {
        p = index(s, fineGrezza)
        if (!p) { testoGrezzo = testoGrezzo s "\n"; return }
        stringa[++ns] = testoGrezzo substr(s, 1, p - 1)
        pulita = pulita "\"\""; vuota = vuota "\"\""
        s = substr(s, p + length(fineGrezza)); grezza = 0
        continue
      }
      if (!match(s, /["\047\/]/)) { pulita = pulita s; vuota = vuota s; return }
      t = substr(s, 1, RSTART - 1); c = substr(s, RSTART, 1); resto = substr(s, RSTART + 1)
      pulita = pulita t; vuota = vuota t
      if (c == "/") {
        if (resto ~ /^\//) return
        if (resto ~ /^\*/) { commento = 1; s = substr(resto, 2); continue }
        pulita = pulita c; vuota = vuota c; s = resto
        continue
      }
      if (cpp && c == "\"" && vuota ~ /(^|[^A-Za-z0-9_])(u8|u|U|L)?R$/ && (p = index(resto, "(")) > 0) {
        delim = substr(resto, 1, p - 1)
        if (delim !~ /[ \t\\)]/) {
          fineGrezza = ")" delim "\""; testoGrezzo = ""; grezza = 1; s = substr(resto, p + 1)
          continue
        }
      }
      if (cpp && c == "\047" && vuota ~ /(^|[^A-Za-z0-9_.])[0-9][0-9A-Za-z_.\047]*$/) {
        pulita = pulita c; vuota = vuota c; s = resto
        continue
      }
      # Up to the next quote of the same kind that no backslash escapes.
      q = c; contenuto = ""
      while (1) {
        if (q == "\"" ? !match(resto, /["\\]/) : !match(resto, /[\047\\]/)) { contenuto = contenuto resto; resto = ""; break }
        if (substr(resto, RSTART, 1) == "\\") {
          contenuto = contenuto substr(resto, 1, RSTART + 1); resto = substr(resto, RSTART + 2)
          continue
        }
        contenuto = contenuto substr(resto, 1, RSTART - 1); resto = substr(resto, RSTART + 1)
        break
      }
      if (!(cpp && q == "\047")) stringa[++ns] = contenuto
      pulita = pulita q contenuto q; vuota = vuota q q
      s = resto
    }
  }
  function controllaInclusione(file, nr, da, testo, resto,   tipo, inc, fine, candidati, n, k, c, trovato, a) {
    if (resto ~ /^"/) { tipo = "virgolette"; fine = "\"" }
    else if (resto ~ /^</) { tipo = "angolari"; fine = ">" }
    else { segnala(file ":" nr, testo, "include non letterale, di cui non si vede il file"); return }
    inc = substr(resto, 2)
    if (!index(inc, fine)) { segnala(file ":" nr, testo, "include non chiuso"); return }
    inc = substr(inc, 1, index(inc, fine) - 1)
    if (inc ~ /^\//) { segnala(file ":" nr, testo, "percorso assoluto"); return }
    # Where the compiler looks: beside the including file (quoted form only),
    # then in the layers' include folders, which hold the top of the tree.
    n = 0
    if (tipo == "virgolette" && cartella(file) != "") {
      c = file; sub(/\/[^\/]*$/, "", c); candidati[++n] = normalizza(c "/" inc)
    }
    candidati[++n] = normalizza(inc)
    trovato = ""
    for (k = 1; k <= n; k++) {
      if (candidati[k] ~ /^\.\.(\/|$)/) { segnala(file ":" nr, testo, "esce dalla cartella dei sorgenti"); return }
      if (candidati[k] in esiste) { trovato = candidati[k]; break }
    }
    if (trovato != "") { a = livelloDi(trovato); accoda(trovato) }
    else if (inc in fileLivello) a = fileLivello[inc]
    else if (tipo == "virgolette") { segnala(file ":" nr, testo, "non è un file dei sorgenti né un header generato"); return }
    else return
    if (!a) segnala(file ":" nr, testo, senzaLivello(trovato))
    else if (a > da) segnala(file ":" nr, testo, nomeLivello[da] " non può includere " nomeLivello[a])
  }
  # A string that names a file or a folder of src/: a URL of the module's
  # files (qrc:/qt/qml/Orvan/...), a resource (qrc:/..., :/...), or a path
  # with a slash or a QML/JS name, beside the file or from the top.
  function controllaIndirizzo(file, nr, da, s,   p, risorsa, candidati, n, k, c, trovato, a) {
    p = s; risorsa = 0
    if (p ~ /^qrc:/) { p = substr(p, 5); risorsa = 1 }
    else if (p ~ /^:\//) { p = substr(p, 2); risorsa = 1 }
    if (risorsa) {
      sub(/^\/+/, "", p)
      if (p ~ /^qt\/qml\/Orvan(\/|$)/) p = substr(p, 14)
    } else if (p !~ /\// && p !~ /\.(qml|js|mjs)$/) return
    sub(/[?#].*$/, "", p)
    if (p == "" || p ~ /^[A-Za-z][A-Za-z0-9+.-]*:/) return
    n = 0
    if (!risorsa && cartella(file) != "") { c = file; sub(/\/[^\/]*$/, "", c); candidati[++n] = normalizza(c "/" p) }
    candidati[++n] = normalizza(p)
    trovato = ""
    for (k = 1; k <= n; k++) {
      if (candidati[k] == "" || candidati[k] ~ /^\.\.(\/|$)/) continue
      if (candidati[k] in esiste) { trovato = candidati[k]; a = livelloDi(trovato); break }
      if (candidati[k] in cartellaEsiste) { trovato = candidati[k] "/"; a = livelloDi(trovato "."); break }
    }
    # Folders of no layer hold no code (assets/, tabelle/).
    if (trovato != "" && a > da)
      segnala(file ":" nr, "\"" s "\"", nomeLivello[da] " non può nominare " nomeLivello[a] " (" trovato ")")
  }
  # Includes, strings, and the QML types the file declares (QML_ELEMENT names
  # the class above it).
  function leggiCodice(file,   da, riga, seguito, nr, inizio, resto, testo, classe, nome, k) {
    da = livelloDi(file)
    if (!da) { segnala(file, "", senzaLivello(file)); return }
    nr = 0; classe = ""; commento = 0; grezza = 0
    while ((getline riga < file) > 0) {
      inizio = ++nr
      # A backslash at the end of a line splices the next one to it.
      while (!grezza && riga ~ /\\\r?$/ && (getline seguito < file) > 0) {
        sub(/\\\r?$/, "", riga); riga = riga seguito; nr++
      }
      pulisci(riga, 1)
      if (pulita ~ /^[ \t]*(#|%:)[ \t]*(include|import)/) {
        resto = pulita; sub(/^[ \t]*(#|%:)[ \t]*(include_next|include|import)[ \t]*/, "", resto)
        testo = riga; sub(/^[ \t]+/, "", testo); sub(/[ \t\r]+$/, "", testo)
        controllaInclusione(file, inizio, da, testo, resto)
        continue
      }
      for (k = 1; k <= ns; k++) controllaIndirizzo(file, inizio, da, stringa[k])
      if (vuota ~ /^[ \t]*(class|struct|namespace)[ \t]+[A-Za-z_][A-Za-z0-9_]*[^;]*$/) {
        classe = vuota; sub(/^[ \t]*(class|struct|namespace)[ \t]+/, "", classe); sub(/[^A-Za-z0-9_].*$/, "", classe)
      } else if (vuota ~ /QML_NAMED_ELEMENT[ \t]*\(/) {
        nome = vuota; sub(/.*QML_NAMED_ELEMENT[ \t]*\([ \t]*/, "", nome); sub(/[^A-Za-z0-9_].*$/, "", nome)
        dichiara(nome, da, file)
      } else if (vuota ~ /(^|[^A-Za-z0-9_])QML_ELEMENT([^A-Za-z0-9_]|$)/ && classe != "") {
        dichiara(classe, da, file)
      }
    }
    close(file)
  }
  function dichiara(tipo, livello, file) {
    if (!(tipo in tipoLivello) || livello < tipoLivello[tipo]) { tipoLivello[tipo] = livello; tipoFile[tipo] = file }
  }
  # Every capitalised name, outside strings and comments, that is a type of
  # the module, bare or after an alias of the module ("import Orvan as O":
  # O.SchermataLista); and every string that names a file.
  function leggiQml(file,   da, riga, nr, s, parola, parti, n, tipo, testo, visti, alias, a, k) {
    da = livelloDi(file)
    if (!da) { segnala(file, "", senzaLivello(file)); return }
    nr = 0; commento = 0; grezza = 0; split("", alias)
    while ((getline riga < file) > 0) {
      nr++
      pulisci(riga, 0)
      s = vuota
      if (s ~ /^[ \t]*\.?import[ \t]+Orvan([ \t]+[0-9.]+)?[ \t]+as[ \t]+[A-Za-z_]/) {
        a = s; sub(/^.*[ \t]as[ \t]+/, "", a); sub(/[^A-Za-z0-9_].*$/, "", a); alias[a] = 1
      }
      for (k = 1; k <= ns; k++) controllaIndirizzo(file, nr, da, stringa[k])
      split("", visti)
      while (match(s, /[A-Za-z0-9_$.]+/)) {
        parola = substr(s, RSTART, RLENGTH); s = substr(s, RSTART + RLENGTH)
        # What follows a dot is a member, an enum value or an attached
        # property, not a type, unless the dot follows the module's alias.
        n = split(parola, parti, ".")
        if (n > 1 && (parti[1] in alias)) { tipo = parti[2]; testo = parti[1] "." parti[2] }
        else { tipo = parti[1]; testo = tipo }
        if (tipo !~ /^[A-Z]/ || (testo in visti)) continue
        visti[testo] = 1
        if ((tipo in tipoLivello) && tipoLivello[tipo] > da)
          segnala(file ":" nr, testo, nomeLivello[da] " non può usare " nomeLivello[tipoLivello[tipo]] " (" tipoFile[tipo] ")")
      }
    }
    close(file)
  }
  BEGIN {
    caricaMappa(mappa)
    while ((getline f < elenco) > 0) {
      genere = substr(f, 1, 1); f = substr(f, 3)
      esiste[f] = 1
      for (d = f; sub(/\/[^\/]*$/, "", d); ) cartellaEsiste[d] = 1
      if (genere == "l") segnala(f, "", "collegamento simbolico: nei sorgenti ogni file sta dove dice il suo percorso")
      else if (f ~ /\.(h|hh|hpp|hxx|c|cc|cpp|cxx|ipp|inc|tpp)$/) accoda(f)
      else if (f ~ /\.(qml|js|mjs)$/) {
        qml[++nq] = f
        t = f; sub(/^.*\//, "", t); sub(/\.[a-z]+$/, "", t)
        if (f ~ /\.qml$/) dichiara(t, livelloDi(f), f)
      }
    }
    close(elenco)
    # The queue grows with each file an include reaches.
    for (k = 1; k <= nc; k++) leggiCodice(codice[k])
    for (k = 1; k <= nq; k++) leggiQml(qml[k])
    exit trovati ? 1 : 0
  }
FINE
