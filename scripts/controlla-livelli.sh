#!/usr/bin/env bash
# Lower layers must not know upper ones. Reads every include of the C++ files
# of src/, in both forms and with its path normalised, and every type of the
# module that a QML file names; prints each that reaches a higher layer or a
# folder of no layer as "file:line: text: reason" and exits 1 if there is any.
# The layers are listed in cmake/Livelli.txt; what it does not list fails.
set -euo pipefail
cd "$(dirname "$0")/.."
mappa=$PWD/cmake/Livelli.txt
cd src

elenco=$(mktemp)
trap 'rm -f "$elenco"' EXIT
# Files and links ("f path", "l path"): a link would let one layer reach
# another under a harmless name.
find . \( -type f -printf 'f %P\n' \) -o \( -type l -printf 'l %P\n' \) | LC_ALL=C sort -k2 >"$elenco"

awk -v mappa="$mappa" -v elenco="$elenco" '
  function caricaMappa(   riga, nome, membri, m, n, k) {
    while ((getline riga < mappa) > 0) {
      sub(/#.*/, "", riga)
      if (riga !~ /:/) continue
      nome = riga; sub(/:.*/, "", nome); gsub(/[ \t]/, "", nome)
      membri = riga; sub(/^[^:]*:/, "", membri)
      nomeLivello[++livelli] = nome
      n = split(membri, m, /[ \t]+/)
      for (k = 1; k <= n; k++) {
        if (m[k] == "") continue
        if (m[k] == "*") altri = livelli
        else if (m[k] ~ /\/$/) cartellaLivello[substr(m[k], 1, length(m[k]) - 1)] = livelli
        else fileLivello[m[k]] = livelli
      }
    }
    close(mappa)
    if (!livelli) { print "controlla-livelli: nessun livello in " mappa > "/dev/stderr"; exit 2 }
  }
  function cartella(p) { return index(p, "/") ? substr(p, 1, index(p, "/") - 1) : "" }
  # 0: no layer.
  function livelloDi(p,   d) {
    d = cartella(p)
    if (d != "") return (d in cartellaLivello) ? cartellaLivello[d] : 0
    if (p in fileLivello) return fileLivello[p]
    return altri
  }
  function senzaLivello(p) {
    return cartella(p) != "" ? "la cartella " cartella(p) "/ non ha livello" : p " non ha livello"
  }
  # "a/./b/../c" -> "a/c"; a path that climbs out of the tree keeps its leading "..".
  function normalizza(p,   parti, pila, n, m, k, esito) {
    n = split(p, parti, "/"); m = 0
    for (k = 1; k <= n; k++) {
      if (parti[k] == "" || parti[k] == ".") continue
      if (parti[k] == ".." && m > 0 && pila[m] != "..") { m--; continue }
      pila[++m] = parti[k]
    }
    esito = ""
    for (k = 1; k <= m; k++) esito = esito (k > 1 ? "/" : "") pila[k]
    return esito
  }
  function segnala(dove, testo, motivo) {
    print dove (testo != "" ? ": " testo : "") ": " motivo
    trovati++
  }
  function controllaInclusione(file, nr, da, testo, resto,   tipo, inc, fine, candidati, n, k, c, trovato, a) {
    if (resto ~ /^"/) { tipo = "virgolette"; fine = "\"" }
    else if (resto ~ /^</) { tipo = "angolari"; fine = ">" }
    else { segnala(file ":" nr, testo, "include non letterale, di cui non si vede il file"); return }
    inc = substr(resto, 2)
    if (!index(inc, fine)) { segnala(file ":" nr, testo, "include non chiuso"); return }
    inc = substr(inc, 1, index(inc, fine) - 1)
    if (inc ~ /^\//) { segnala(file ":" nr, testo, "percorso assoluto"); return }
    # Where the compiler looks: beside the including file (quoted form only), then at the top of the tree.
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
    if (trovato != "") a = livelloDi(trovato)
    else if (inc in fileLivello) a = fileLivello[inc]
    else if (tipo == "virgolette") { segnala(file ":" nr, testo, "non è un file dei sorgenti né un header generato"); return }
    else return
    if (!a) segnala(file ":" nr, testo, senzaLivello(trovato))
    else if (a > da) segnala(file ":" nr, testo, nomeLivello[da] " non può includere " nomeLivello[a])
  }
  # Includes, and the QML types the file declares (QML_ELEMENT names the class above it).
  function leggiCodice(file,   da, riga, nr, resto, testo, classe, nome) {
    da = livelloDi(file)
    if (!da) { segnala(file, "", senzaLivello(file)); return }
    nr = 0; classe = ""
    while ((getline riga < file) > 0) {
      nr++
      if (riga ~ /^[ \t]*#[ \t]*include/) {
        resto = riga; sub(/^[ \t]*#[ \t]*include[ \t]*/, "", resto)
        testo = riga; sub(/^[ \t]+/, "", testo); sub(/[ \t\r]+$/, "", testo)
        controllaInclusione(file, nr, da, testo, resto)
      } else if (riga ~ /^[ \t]*(class|struct|namespace)[ \t]+[A-Za-z_][A-Za-z0-9_]*[^;]*$/) {
        classe = riga; sub(/^[ \t]*(class|struct|namespace)[ \t]+/, "", classe); sub(/[^A-Za-z0-9_].*$/, "", classe)
      } else if (riga ~ /QML_NAMED_ELEMENT[ \t]*\(/) {
        nome = riga; sub(/.*QML_NAMED_ELEMENT[ \t]*\([ \t]*/, "", nome); sub(/[^A-Za-z0-9_].*$/, "", nome)
        dichiara(nome, da, file)
      } else if (riga ~ /(^|[^A-Za-z0-9_])QML_ELEMENT([^A-Za-z0-9_]|$)/ && classe != "") {
        dichiara(classe, da, file)
      }
    }
    close(file)
  }
  function dichiara(tipo, livello, file) {
    if (!(tipo in tipoLivello) || livello < tipoLivello[tipo]) { tipoLivello[tipo] = livello; tipoFile[tipo] = file }
  }
  # Every capitalised name, outside strings and comments, that is a type of the module.
  function leggiQml(file,   da, riga, nr, commento, s, parola, visti) {
    da = livelloDi(file)
    if (!da) { segnala(file, "", senzaLivello(file)); return }
    nr = 0; commento = 0
    while ((getline riga < file) > 0) {
      nr++; s = riga
      if (commento) { if (!index(s, "*/")) continue; s = substr(s, index(s, "*/") + 2); commento = 0 }
      gsub(/"([^"\\]|\\.)*"/, "\"\"", s); gsub(/\047([^\047\\]|\\.)*\047/, "\"\"", s)
      gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", s)
      sub(/\/\/.*/, "", s)
      if (index(s, "/*")) { s = substr(s, 1, index(s, "/*") - 1); commento = 1 }
      split("", visti)
      while (match(s, /[A-Za-z0-9_$.]+/)) {
        parola = substr(s, RSTART, RLENGTH); s = substr(s, RSTART + RLENGTH)
        # What follows a dot is a member, an enum value or an attached property, not a type.
        sub(/\..*/, "", parola)
        if (parola !~ /^[A-Z]/ || (parola in visti)) continue
        visti[parola] = 1
        if ((parola in tipoLivello) && tipoLivello[parola] > da)
          segnala(file ":" nr, parola, nomeLivello[da] " non può usare " nomeLivello[tipoLivello[parola]] " (" tipoFile[parola] ")")
      }
    }
    close(file)
  }
  BEGIN {
    caricaMappa()
    while ((getline f < elenco) > 0) {
      genere = substr(f, 1, 1); f = substr(f, 3)
      esiste[f] = 1
      if (genere == "l") segnala(f, "", "collegamento simbolico: nei sorgenti ogni file sta dove dice il suo percorso")
      else if (f ~ /\.(h|hh|hpp|hxx|c|cc|cpp|cxx|ipp|inc|tpp)$/) codice[++nc] = f
      else if (f ~ /\.(qml|js|mjs)$/) {
        qml[++nq] = f
        t = f; sub(/^.*\//, "", t); sub(/\.[a-z]+$/, "", t)
        if (f ~ /\.qml$/) dichiara(t, livelloDi(f), f)
      }
    }
    close(elenco)
    for (k = 1; k <= nc; k++) leggiCodice(codice[k])
    for (k = 1; k <= nq; k++) leggiQml(qml[k])
    exit trovati ? 1 : 0
  }
'
