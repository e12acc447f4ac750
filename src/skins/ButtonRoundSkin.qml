import Orvan

// The button skin of one solid ellipse; the home menu's round buttons.
BottonePieno {
    tipoSkin: StatoSkinBottone.Round
}
