import Orvan

// The layered button skin: corner radius fixed at 1, label in the label colour read once.
BottoneStratificato {
    tipoSkin: StatoSkinBottone.Thin
}
