import Orvan

// Text area: light grey text and no background at all.
AreaTesto {
    tipoSkin: StatoSkinTesto.TextAreaLight
}
