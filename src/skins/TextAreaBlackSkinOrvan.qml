import Orvan

// Text area: light grey centred text on the theme background, a half-seen outline.
AreaTesto {
    tipoSkin: StatoSkinTesto.TextAreaBlack
}
