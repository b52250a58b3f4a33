// Compares two pictures by their curve colours: every blue, red and green pixel of one must have
// a pixel of the same colour at most 1 px away (in x and y) in the other, both ways. The desktop
// rasterises with Qt and the page with the browser's canvas; the engine's geometry is the same,
// so the strong colours may move by a pixel's rounding but never further.
//
// Only strong colours count: the engine draws the curve pure blue (0,0,255), its image pure red
// (255,0,0) and the circle green (0,128,0); softened edges of text or smooth lines fall outside
// these bands and are left out, grey grids and black axes never count.
//
// Texts may differ by font: the page draws them with the browser's, the desktop with Qt's. The
// boxes of the texts one side drew (the page's orbilux.textBoxes()), grown by TextMargin pixels,
// are left out of both pictures; every coloured pixel outside them is compared as above.
export const ColourBands = {
  blue: ([r, g, b]) => b >= 160 && r <= 96 && g <= 96,
  red: ([r, g, b]) => r >= 160 && g <= 96 && b <= 96,
  green: ([r, g, b]) => g >= 96 && r <= 64 && b <= 64,
};

const Reach = 1;
export const TextMargin = 2;

// Clears the bits inside the boxes, each grown by TextMargin.
function withoutTexts(bits, width, height, boxes) {
  for (const box of boxes) {
    const top = Math.max(0, box.top - TextMargin), bottom = Math.min(height, box.top + box.height + TextMargin);
    const left = Math.max(0, box.left - TextMargin), right = Math.min(width, box.left + box.width + TextMargin);
    for (let y = top; y < bottom; ++y) bits.fill(0, y * width + left, Math.max(y * width + left, y * width + right));
  }
  return bits;
}

function mask(picture, inBand) {
  const { width, height, data } = picture;
  const bits = new Uint8Array(width * height);
  for (let p = 0; p < width * height; ++p)
    bits[p] = inBand([data[p * 4], data[p * 4 + 1], data[p * 4 + 2]]) ? 1 : 0;
  return bits;
}

function hasNear(bits, width, height, x, y) {
  for (let dy = -Reach; dy <= Reach; ++dy) {
    const yy = y + dy;
    if (yy < 0 || yy >= height) continue;
    for (let dx = -Reach; dx <= Reach; ++dx) {
      const xx = x + dx;
      if (xx >= 0 && xx < width && bits[yy * width + xx]) return true;
    }
  }
  return false;
}

// The pixels of `from` whose colour has no partner within reach in `to`.
function strays(from, to, width, height) {
  const found = [];
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x)
      if (from[y * width + x] && !hasNear(to, width, height, x, y)) found.push([x, y]);
  return found;
}

// { same, counts: {colour: n pixels in a, in b}, strays: [{colour, side, x, y}], summary };
// textBoxes: [{left, top, width, height}] in pixels, left out of both pictures.
export function compareCurveColours(a, b, { textBoxes = [] } = {}) {
  if (a.width !== b.width || a.height !== b.height)
    return { same: false, counts: {}, strays: [],
             summary: `sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}` };
  const { width, height } = a;
  const counts = {};
  const found = [];
  for (const [colour, inBand] of Object.entries(ColourBands)) {
    const ma = withoutTexts(mask(a, inBand), width, height, textBoxes);
    const mb = withoutTexts(mask(b, inBand), width, height, textBoxes);
    counts[colour] = [ma.reduce((s, v) => s + v, 0), mb.reduce((s, v) => s + v, 0)];
    for (const [x, y] of strays(ma, mb, width, height)) found.push({ colour, side: 'first', x, y });
    for (const [x, y] of strays(mb, ma, width, height)) found.push({ colour, side: 'second', x, y });
  }
  const shown = found.slice(0, 8).map(s => `${s.colour} (${s.x}, ${s.y}) of the ${s.side}`).join(', ');
  return {
    same: found.length === 0, counts, strays: found,
    summary: found.length === 0 ? 'same curve colours'
      : `${found.length} coloured pixels without a partner within ${Reach} px: ${shown}`,
  };
}
