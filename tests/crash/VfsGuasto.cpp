// SPDX-License-Identifier: LicenseRef-Proprietary
#include "VfsGuasto.h"

#include <csignal>
#include <cstring>
#include <sqlite3.h>

namespace {
// What the engine sees as its open file. The engine only knows `base`, so it must stay the first
// member for the casts between the two types to hold; `vero` points to the real layer's file
// object.
struct FileContato
{
    sqlite3_file base;
    sqlite3_file *vero;
    bool contato;
};

// The default layer that does the real work. Being set also tells installa that the wrapper is
// already registered.
sqlite3_vfs *vero = nullptr;
sqlite3_vfs guasto;
sqlite3_io_methods metodi;
qint64 puntoDiMorte = 0;
qint64 contate = 0;

void conta()
{
    // Counted before the real call is made: with point 3, operations 1 and 2 have reached the real
    // layer and the third never does. The count starts at 1, so point 0 is never met. SIGKILL
    // cannot be caught, so no cleanup runs.
    if (++contate == puntoDiMorte)
        std::raise(SIGKILL);
}

sqlite3_file *di(sqlite3_file *f)
{
    return reinterpret_cast<FileContato *>(f)->vero;
}

bool contato(sqlite3_file *f)
{
    return reinterpret_cast<FileContato *>(f)->contato;
}

int chiudi(sqlite3_file *f)
{
    return di(f)->pMethods->xClose(di(f));
}

int leggi(sqlite3_file *f, void *dati, int n, sqlite3_int64 da)
{
    return di(f)->pMethods->xRead(di(f), dati, n, da);
}

int scrivi(sqlite3_file *f, const void *dati, int n, sqlite3_int64 da)
{
    if (contato(f))
        conta();
    return di(f)->pMethods->xWrite(di(f), dati, n, da);
}

int tronca(sqlite3_file *f, sqlite3_int64 dimensione)
{
    if (contato(f))
        conta();
    return di(f)->pMethods->xTruncate(di(f), dimensione);
}

int sincronizza(sqlite3_file *f, int flag)
{
    if (contato(f))
        conta();
    return di(f)->pMethods->xSync(di(f), flag);
}

int dimensione(sqlite3_file *f, sqlite3_int64 *d)
{
    return di(f)->pMethods->xFileSize(di(f), d);
}

int blocca(sqlite3_file *f, int livello)
{
    return di(f)->pMethods->xLock(di(f), livello);
}

int sblocca(sqlite3_file *f, int livello)
{
    return di(f)->pMethods->xUnlock(di(f), livello);
}

int riservato(sqlite3_file *f, int *r)
{
    return di(f)->pMethods->xCheckReservedLock(di(f), r);
}

int controllo(sqlite3_file *f, int op, void *arg)
{
    return di(f)->pMethods->xFileControl(di(f), op, arg);
}

int settore(sqlite3_file *f)
{
    return di(f)->pMethods->xSectorSize(di(f));
}

int caratteristiche(sqlite3_file *f)
{
    return di(f)->pMethods->xDeviceCharacteristics(di(f));
}

int apri(sqlite3_vfs *, const char *nome, sqlite3_file *f, int flag, int *flagUscita)
{
    auto *c = reinterpret_cast<FileContato *>(f);
    // The real file object lies right behind the wrapper, in the room that szOsFile asks the
    // engine to allocate.
    c->vero = reinterpret_cast<sqlite3_file *>(c + 1);
    // Temporary files and other kinds are passed through uncounted.
    c->contato = (flag & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL)) != 0;
    const int rc = vero->xOpen(vero, nome, c->vero, flag, flagUscita);
    // Without methods the engine never calls xClose: nothing to wrap.
    c->base.pMethods = c->vero->pMethods ? &metodi : nullptr;
    return rc;
}

int elimina(sqlite3_vfs *, const char *nome, int syncDir)
{
    // Deleting the journal is the commit itself in the default journal mode.
    const std::size_t n = std::strlen(nome);
    // The length check keeps the pointer from going before the start of a short name.
    if (n > 8 && std::strcmp(nome + n - 8, "-journal") == 0)
        conta();
    return vero->xDelete(vero, nome, syncDir);
}
} // namespace

void VfsGuasto::installa(qint64 punto)
{
    puntoDiMorte = punto;
    // Each call restarts the count and sets a new point, but the registration below happens once.
    contate = 0;
    if (vero)
        return;
    vero = sqlite3_vfs_find(nullptr);
    // A copy, so all the functions not replaced below remain those of the default layer.
    guasto = *vero;
    guasto.zName = "orvan-guasto";
    guasto.szOsFile = int(sizeof(FileContato)) + vero->szOsFile;
    guasto.xOpen = apri;
    guasto.xDelete = elimina;
    // Version 1 methods: the engine maps no file into memory then.
    metodi = sqlite3_io_methods{1,       chiudi,    leggi,    scrivi,   tronca,     sincronizza,    dimensione,
                                blocca,  sblocca,   riservato, controllo, settore, caratteristiche, nullptr,
                                nullptr, nullptr,   nullptr,  nullptr,   nullptr};
    // The 1 makes it the default, so later connections use it without naming it.
    sqlite3_vfs_register(&guasto, 1);
}

qint64 VfsGuasto::operazioni()
{
    return contate;
}
