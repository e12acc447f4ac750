# The layers of cmake/Livelli.txt for the checks (scripts/controlla-livelli.sh,
# scripts/controlla-simboli.sh): caricaMappa(file) reads them, lowest first,
# into nomeLivello[1..livelli]; livelloDi(path below src/) is the number of
# the layer a path lies in, 0 for none.
function caricaMappa(mappa,   riga, nome, membri, m, n, k) {
  while ((getline riga < mappa) > 0) {
    sub(/#.*/, "", riga)
    if (riga !~ /:/) continue
    nome = riga; sub(/:.*/, "", nome); gsub(/[ \t]/, "", nome)
    membri = riga; sub(/^[^:]*:/, "", membri)
    nomeLivello[++livelli] = nome
    numeroLivello[nome] = livelli
    n = split(membri, m, /[ \t]+/)
    for (k = 1; k <= n; k++) {
      if (m[k] == "") continue
      if (m[k] == "*") altri = livelli
      else if (m[k] ~ /\/$/) cartellaLivello[substr(m[k], 1, length(m[k]) - 1)] = livelli
      else fileLivello[m[k]] = livelli
    }
  }
  close(mappa)
  if (!livelli) { print "nessun livello in " mappa > "/dev/stderr"; exit 2 }
}
function cartella(p) { return index(p, "/") ? substr(p, 1, index(p, "/") - 1) : "" }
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
