import Orvan

// Text area: a light grey fill with an outline in the label colour.
AreaTesto {
    tipoSkin: StatoSkinTesto.Tipo.TextArea
}
