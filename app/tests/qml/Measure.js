// Contrast as WCAG 2 measures it, from colours read back off the screen.
.pragma library

function channel(c) {
    return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
}

function luminance(colour) {
    return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b)
}

function contrast(a, b) {
    const la = luminance(a)
    const lb = luminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}

// The pixel of a grabbed area that stands out most from the background: the fully inked heart of a
// letter, whatever the antialiasing did to its edges.
function strongest(image, rect, background) {
    let best = 0
    let colour = background
    for (let y = Math.ceil(rect.y); y < rect.y + rect.height; ++y) {
        for (let x = Math.ceil(rect.x); x < rect.x + rect.width; ++x) {
            const pixel = image.pixel(x, y)
            const ratio = contrast(pixel, background)
            if (ratio > best) {
                best = ratio
                colour = pixel
            }
        }
    }
    return colour
}
