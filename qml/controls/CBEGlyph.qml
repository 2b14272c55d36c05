import QtQuick 2.15

// A vector stand-in for a keypad or tool-button picture: "clear" (remove at the cursor), "left",
// "right", "cancel" (clear the expression) or "quit" (close the box), drawn in color.
Canvas {
    id: root

    property string glyph
    property color color: "black"

    onGlyphChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    function arrow(ctx, s, dir) {
        ctx.moveTo(-0.35 * dir * s, 0)
        ctx.lineTo(0.35 * dir * s, 0)
        ctx.moveTo(-0.35 * dir * s, 0)
        ctx.lineTo(-0.05 * dir * s, -0.28 * s)
        ctx.moveTo(-0.35 * dir * s, 0)
        ctx.lineTo(-0.05 * dir * s, 0.28 * s)
    }

    function cross(ctx, r) {
        ctx.moveTo(-r, -r)
        ctx.lineTo(r, r)
        ctx.moveTo(r, -r)
        ctx.lineTo(-r, r)
    }

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height)
        if (s <= 0)
            return
        ctx.translate(width / 2, height / 2)
        ctx.strokeStyle = root.color
        ctx.lineWidth = Math.max(1, s / 12)
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        if (glyph === "left" || glyph === "right") {
            arrow(ctx, s, glyph === "left" ? 1 : -1)
        } else if (glyph === "clear") {
            // A key with its point to the left and a cross in it.
            ctx.moveTo(-0.4 * s, 0)
            ctx.lineTo(-0.2 * s, -0.22 * s)
            ctx.lineTo(0.38 * s, -0.22 * s)
            ctx.lineTo(0.38 * s, 0.22 * s)
            ctx.lineTo(-0.2 * s, 0.22 * s)
            ctx.closePath()
            ctx.translate(0.08 * s, 0)
            cross(ctx, 0.1 * s)
        } else if (glyph === "cancel") {
            ctx.arc(0, 0, 0.36 * s, 0, 2 * Math.PI)
            cross(ctx, 0.16 * s)
        } else if (glyph === "quit") {
            // A door frame with an arrow leaving it.
            ctx.moveTo(0.05 * s, -0.25 * s)
            ctx.lineTo(0.05 * s, -0.38 * s)
            ctx.lineTo(-0.38 * s, -0.38 * s)
            ctx.lineTo(-0.38 * s, 0.38 * s)
            ctx.lineTo(0.05 * s, 0.38 * s)
            ctx.lineTo(0.05 * s, 0.25 * s)
            ctx.translate(0.1 * s, 0)
            arrow(ctx, s * 0.8, -1)
        }
        ctx.stroke()
    }
}
