import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T

// The text beside a check box, a radio button or a switch, drawn as plain
// text, past the indicator; a long one goes on over more lines.
CheckLabel {
    required property T.AbstractButton casella
    leftPadding: casella.indicator && !casella.mirrored ? casella.indicator.width + casella.spacing : 0
    rightPadding: casella.indicator && casella.mirrored ? casella.indicator.width + casella.spacing : 0
    text: casella.text
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    verticalAlignment: Text.AlignVCenter
    font: casella.font
    color: casella.palette.windowText
}
