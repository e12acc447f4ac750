import Orvan

// The layered button skin: as ButtonSkinOrvan; the delete button of the case file's party rows.
BottoneStratificato {
    tipoSkin: StatoSkinBottone.Flat
}
