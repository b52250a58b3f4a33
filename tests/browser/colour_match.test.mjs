// The picture comparison and the PNG reader, on pictures of the desktop's export: a picture
// matches itself and itself moved by 1 px, and a planted 2-px shift or a missing curve is found.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { compareCurveColours } from './lib/colour_match.mjs';
import { exportPicture, withTemporaryFolder } from './lib/desktop.mjs';
import { decodePng } from './lib/png.mjs';

// The picture moved by dx, dy pixels, white where nothing moved in.
function shifted(picture, dx, dy) {
  const { width, height, data } = picture;
  const out = new Uint8Array(data.length).fill(255);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const sx = x - dx, sy = y - dy;
      if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
      out.set(data.subarray((sy * width + sx) * 4, (sy * width + sx) * 4 + 4), (y * width + x) * 4);
    }
  return { width, height, data: out };
}

// The picture inside a white frame of `margin` pixels, so that a shift loses none of its pixels.
function framed(picture, margin) {
  const width = picture.width + 2 * margin, height = picture.height + 2 * margin;
  const data = new Uint8Array(width * height * 4).fill(255);
  for (let y = 0; y < picture.height; ++y)
    data.set(picture.data.subarray(y * picture.width * 4, (y + 1) * picture.width * 4),
             ((y + margin) * width + margin) * 4);
  return { width, height, data };
}

// The picture with every pure red pixel painted white: the image curve gone.
function withoutRed(picture) {
  const data = Uint8Array.from(picture.data);
  for (let p = 0; p < data.length; p += 4)
    if (data[p] === 255 && data[p + 1] === 0 && data[p + 2] === 0) data.set([255, 255, 255], p);
  return { ...picture, data };
}

const start = exportPicture([]);
const cardioid = exportPicture(['--curve', 'Kardioide', '--point', '2']);

test('the PNG reader gives the pixels ImageMagick reads, for RGB and RGBA files', () => {
  withTemporaryFolder(folder => {
    const rgb = path.join(folder, 'rgb.png');
    execFileSync('/usr/bin/convert', ['-size', '37x23', 'plasma:fractal', '-depth', '8', `PNG24:${rgb}`]);
    const rgba = path.join(folder, 'rgba.png');
    execFileSync('/usr/bin/convert', [rgb, '-alpha', 'set', '-channel', 'A', '-evaluate', 'set', '50%', `PNG32:${rgba}`]);
    for (const file of [rgb, rgba]) {
      const decoded = decodePng(readFileSync(file));
      const reference = execFileSync('/usr/bin/convert', [file, '-depth', '8', 'rgba:-'], { maxBuffer: 1 << 26 });
      assert.equal(decoded.width, 37);
      assert.equal(decoded.height, 23);
      assert.deepEqual(Buffer.from(decoded.data), reference, path.basename(file));
    }
  });
});

test('the start picture of the desktop has all three curve colours', () => {
  const result = compareCurveColours(start, start);
  for (const colour of ['blue', 'red', 'green'])
    assert.ok(result.counts[colour][0] > 100, `${colour}: ${result.counts[colour][0]} pixels`);
});

test('a picture matches itself and itself moved by one pixel in any direction', () => {
  for (const picture of [framed(start, 1), framed(cardioid, 1)])
    for (const [dx, dy] of [[0, 0], [1, 0], [-1, 0], [0, 1], [0, -1], [1, 1], [-1, 1]]) {
      const result = compareCurveColours(picture, shifted(picture, dx, dy));
      assert.ok(result.same, `moved by ${dx}, ${dy}: ${result.summary}`);
    }
});

test('a planted shift of two pixels is found, both ways and in every colour', () => {
  for (const [dx, dy] of [[2, 0], [0, 2], [-2, -2]]) {
    const result = compareCurveColours(start, shifted(start, dx, dy));
    assert.equal(result.same, false, `moved by ${dx}, ${dy}`);
    for (const colour of ['blue', 'red', 'green'])
      for (const side of ['first', 'second'])
        assert.ok(result.strays.some(s => s.colour === colour && s.side === side),
                  `moved by ${dx}, ${dy}: no stray ${colour} pixel of the ${side}`);
  }
});

test('a missing image curve is found as red pixels of the other picture only', () => {
  const result = compareCurveColours(cardioid, withoutRed(cardioid));
  assert.equal(result.same, false);
  assert.ok(result.strays.length > 0);
  assert.ok(result.strays.every(s => s.colour === 'red' && s.side === 'first'), result.summary);
});

test('pictures of different sizes never match', () => {
  const small = exportPicture(['--size', '400x300']);
  const result = compareCurveColours(start, small);
  assert.equal(result.same, false);
  assert.match(result.summary, /784x682 and 400x300/);
});

// The picture with a square of that colour painted at (left, top).
function withSquare(picture, left, top, size, rgb) {
  const data = Uint8Array.from(picture.data);
  for (let y = top; y < top + size; ++y)
    for (let x = left; x < left + size; ++x) data.set(rgb, (y * picture.width + x) * 4);
  return { ...picture, data };
}

test('pixels inside a text box, grown by its margin, are left out of both pictures; outside they count', () => {
  const box = { left: 20, top: 20, width: 30, height: 12 };
  const cases = [
    { what: 'blue text in the first', a: withSquare(start, 25, 22, 4, [0, 0, 255]), b: start, same: true },
    { what: 'red text in the second', a: start, b: withSquare(start, 40, 25, 4, [255, 0, 0]), same: true },
    { what: 'within the margin', a: withSquare(start, box.left - 2, box.top - 2, 2, [0, 0, 255]), b: start, same: true },
    { what: 'just beyond the margin', a: withSquare(start, box.left - 4, box.top + 2, 1, [0, 0, 255]), b: start, same: false },
    { what: 'below the box', a: withSquare(start, 25, box.top + box.height + 3, 2, [255, 0, 0]), b: start, same: false },
  ];
  for (const c of cases) {
    const result = compareCurveColours(c.a, c.b, { textBoxes: [box] });
    assert.equal(result.same, c.same, `${c.what}: ${result.summary}`);
  }
});

test('a planted shift is still found with the texts left out', () => {
  const boxes = [{ left: 0, top: 0, width: 200, height: 40 }, { left: 600, top: 640, width: 184, height: 42 }];
  const result = compareCurveColours(start, shifted(start, 2, 0), { textBoxes: boxes });
  assert.equal(result.same, false);
  assert.ok(result.strays.every(s => !boxes.some(b => s.x >= b.left - 2 && s.x < b.left + b.width + 2 &&
                                                      s.y >= b.top - 2 && s.y < b.top + b.height + 2)),
            'no stray inside a box');
});
