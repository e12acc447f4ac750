import Orvan

// The layered button skin: the corner radius follows the control's setting.
BottoneStratificato {
    tipoSkin: StatoSkinBottone.Orvan
}
