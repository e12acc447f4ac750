import Orvan

// The button skin of one solid rectangle, a lighter press.
BottonePieno {
    tipoSkin: StatoSkinBottone.FillLittle
}
