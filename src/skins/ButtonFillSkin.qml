import Orvan

// The button skin of one solid rectangle.
BottonePieno {
    tipoSkin: StatoSkinBottone.Fill
}
