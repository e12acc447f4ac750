pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Orvan

// The mark at the end of a control that opens a choice: a chevron for a
// list, a calendar for a date, a clock for a time. Drawn in the text's
// colour, a little fainter; it takes no touches.
Item {
    id: segno
    enum Tipo { Nessuno, Lista, Data, Ora }
    property int tipo: SegnoScelta.Tipo.Lista
    property color colore: Colors.coloreLabel
    readonly property real tratto: Math.max(1.5, width / 9)

    visible: tipo !== SegnoScelta.Tipo.Nessuno
    opacity: 0.85

    Shape {
        anchors.fill: parent
        visible: segno.tipo === SegnoScelta.Tipo.Lista
        antialiasing: true
        ShapePath {
            strokeColor: segno.colore
            strokeWidth: segno.tratto
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: segno.width * 0.1; startY: segno.height * 0.32
            PathLine { x: segno.width * 0.5; y: segno.height * 0.72 }
            PathLine { x: segno.width * 0.9; y: segno.height * 0.32 }
        }
    }
    // A leaf with its binding at the top and the days as dots.
    Item {
        anchors.fill: parent
        visible: segno.tipo === SegnoScelta.Tipo.Data
        Rectangle {
            y: segno.height * 0.12
            width: parent.width
            height: parent.height * 0.88
            radius: segno.tratto
            color: "transparent"
            border.width: segno.tratto
            border.color: segno.colore
        }
        Rectangle {
            y: segno.height * 0.12
            width: parent.width
            height: parent.height * 0.28
            radius: segno.tratto
            color: segno.colore
        }
        Grid {
            x: parent.width * 0.22
            y: parent.height * 0.5
            columns: 3
            spacing: parent.width * 0.12
            Repeater {
                model: 6
                delegate: Rectangle {
                    width: segno.tratto
                    height: segno.tratto
                    color: segno.colore
                }
            }
        }
    }
    Shape {
        anchors.fill: parent
        visible: segno.tipo === SegnoScelta.Tipo.Ora
        antialiasing: true
        ShapePath {
            strokeColor: segno.colore
            strokeWidth: segno.tratto
            fillColor: "transparent"
            PathAngleArc {
                centerX: segno.width / 2; centerY: segno.height / 2
                radiusX: segno.width / 2 - segno.tratto / 2; radiusY: segno.height / 2 - segno.tratto / 2
                startAngle: 0; sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: segno.colore
            strokeWidth: segno.tratto
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: segno.width / 2; startY: segno.height * 0.22
            PathLine { x: segno.width / 2; y: segno.height / 2 }
            PathLine { x: segno.width * 0.72; y: segno.height * 0.62 }
        }
    }
}
