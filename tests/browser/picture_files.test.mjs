// Pictures from a phone or a camera on the plane: a photo of 12 million pixels grows the page's
// WebAssembly memory while it is copied in, and everything the page does afterwards, with that
// grown memory, ends without an uncaught exception; a file too large is refused by its size,
// before any of it reaches the module.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launchBrowser, openPage, settle, waitUntil } from './lib/browser.mjs';
import { WatchWasmMemories, mebibytes, memorySample } from './lib/memory.mjs';
import { FieldIds, chooseLibraryCurve, click, drag, openSceneText, pressReturnIn, sceneJson,
         setSwitch, text, typeInto } from './lib/page_actions.mjs';
import { sceneFixtureDir } from './lib/paths.mjs';

let browser, folder;
before(async () => {
  browser = await launchBrowser();
  folder = mkdtempSync(path.join(tmpdir(), 'orbilux-pictures-'));
});
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

// A JPEG file made by the browser: left half red, right half blue (a camera's size shows a
// gradient over it, so that the file is no trivial one).
async function writeJpeg(page, name, width, height) {
  const base64 = await page.evaluate(async (width, height) => {
    const canvas = new OffscreenCanvas(width, height);
    const drawing = canvas.getContext('2d');
    drawing.fillStyle = '#ff0000';
    drawing.fillRect(0, 0, width / 2, height);
    drawing.fillStyle = '#0000ff';
    drawing.fillRect(width / 2, 0, width / 2, height);
    if (width > 64) {
      const shade = drawing.createLinearGradient(0, 0, 0, height);
      shade.addColorStop(0, 'rgba(255,255,255,0)');
      shade.addColorStop(1, 'rgba(255,255,255,0.3)');
      drawing.fillStyle = shade;
      drawing.fillRect(0, 0, width, height);
    }
    const bytes = new Uint8Array(await (await canvas.convertToBlob({ type: 'image/jpeg', quality: 0.95 })).arrayBuffer());
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(binary);
  }, width, height);
  const file = path.join(folder, name);
  writeFileSync(file, Buffer.from(base64, 'base64'));
  return file;
}

// Chooses a file in the file input `inputId` and waits until the page has taken it (the scene
// carries other bytes for its plane) or said something new about it; returns the message.
async function chooseFile(page, inputId, file) {
  const planeFile = () => page.evaluate(() => JSON.parse(window.orbilux.sceneJson()).plane?.file ?? '');
  const before = await planeFile();
  await page.$eval('#message', e => { e.dataset.shownBefore = e.textContent; });
  await (await page.$(`#${inputId}`)).uploadFile(file);
  const end = Date.now() + 60000;
  while (await planeFile() === before &&
         await page.$eval('#message', e => e.textContent === '' || e.textContent === e.dataset.shownBefore)) {
    if (Date.now() > end) throw new Error(`waited in vain for the page to take ${path.basename(file)}`);
    await new Promise(done => setTimeout(done, 100));
  }
  await settle(page);
  return text(page, 'message');
}

const loadPlaneFile = (page, file) => chooseFile(page, 'plane-file', file);

async function pixelAt(page, x, y) {
  return page.$eval('#picture', (canvas, x, y) =>
    [...canvas.getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3)], x, y);
}

// Red left of M and blue right of it, where a picture eight units wide lies centred.
async function assertRedAndBlueHalves(page, what) {
  const m = await page.evaluate(() => window.orbilux.centrePixel());
  const unit = 784 / 12;
  const red = await pixelAt(page, Math.round(m.x - 2.5 * unit), Math.round(m.y - unit / 2));
  const blue = await pixelAt(page, Math.round(m.x + 2.5 * unit), Math.round(m.y - unit / 2));
  assert.ok(red[0] > 230 && red[1] < 130 && red[2] < 130, `${what}: red side ${red}`);
  assert.ok(blue[2] > 230 && blue[0] < 130 && blue[1] < 130, `${what}: blue side ${blue}`);
}

async function onPage(body, options = {}) {
  const watched = await openPage(browser, options);
  try {
    await body(watched.page, watched);
  } finally {
    await watched.close();
  }
  assert.deepEqual(watched.problems, [], 'the page stays free of errors');
}

test('a photo of 4032×3024 pixels lies on the plane, and a small picture after it', () => onPage(async page => {
  await setSwitch(page, 'grid', false);
  const photo = await writeJpeg(page, 'foto 12 MP.jpg', 4032, 3024);
  const small = await writeJpeg(page, 'klein.jpg', 64, 32);
  for (const [file, what] of [[photo, 'the photo'], [small, 'the small picture after it'], [photo, 'the photo again']]) {
    assert.equal(await loadPlaneFile(page, file), '', `${what}: no message`);
    assert.equal(await page.$eval('#plane-choice', e => e.value), 'file', what);
    assert.equal(JSON.parse(await sceneJson(page)).plane.file, readFileSync(file).toString('base64'), `${what}: the scene carries it`);
    await assertRedAndBlueHalves(page, what);
  }
}));

test('a refused picture clears no picture and leaves no old message standing', () => onPage(async page => {
  const small = await writeJpeg(page, 'klein.jpg', 64, 32);
  const broken = path.join(folder, 'kaputt.jpg');
  writeFileSync(broken, 'kein Bild');
  assert.match(await loadPlaneFile(page, broken), /„kaputt\.jpg“ enthält kein lesbares Bild/);
  assert.equal(await loadPlaneFile(page, small), '', 'a good picture after it: the message is gone');
  await assertRedAndBlueHalves(page, 'the good picture');
}));

// Every kind of thing a person does on the page, each once, after a photo grew the module's
// memory: each must end without an uncaught exception or console error.
const Actions = [
  ...['fine-grid', 'grid', 'zoom-in', 'zoom-out', 'zoom-reset', 'smooth', 'plane-image', 'value-table',
      'undo', 'redo', 'draw', 'form-polar', 'form-parametric', 'save-png', 'save-scene']
    .map(id => [`click ${id}`, page => click(page, id)]),
  ...['point-pair', 'free-point', 'grid-image', 'slow-motion', 'angles', 'fine-image']
    .flatMap(id => [[`${id} on`, page => setSwitch(page, id, true)], [`${id} off`, page => setSwitch(page, id, false)]]),
  ...['checkerboard', 'polar', 'none', 'file'].map(choice => [`plane ${choice}`, async page => {
    await page.select('#plane-choice', choice);
    await settle(page);
  }]),
  ...FieldIds.map(id => [`type into ${id}`, async page => {
    await typeInto(page, id, id === 'field-r' ? '2' : 'COS(K)');
    await pressReturnIn(page, id);
  }]),
  ['table of 1000 rows', async page => {
    await setSwitch(page, 'value-table', true);
    await typeInto(page, 'value-table-steps', '1000');
    await settle(page);
  }],
  ['plane place', async page => {
    await page.select('#plane-choice', 'file');
    await typeInto(page, 'plane-place', '1 1 4');
    await pressReturnIn(page, 'plane-place');
  }],
  ['animation', async page => {
    await click(page, 'animate');
    await new Promise(done => setTimeout(done, 300));
    await click(page, 'animate');
  }],
  ['drag M', async page => {
    const m = await page.evaluate(() => window.orbilux.centrePixel());
    await drag(page, m, { x: m.x + 50, y: m.y - 30 });
  }],
  ['drag A', async page => {
    await setSwitch(page, 'point-pair', true);
    const a = await page.evaluate(() => window.orbilux.pointAPixel());
    if (a) await drag(page, a, { x: a.x + 20, y: a.y + 20 });
  }],
  ['wheel and keys on the picture', async page => {
    const box = await (await page.$('#picture')).boundingBox();
    await page.mouse.move(box.x + box.width / 3, box.y + box.height / 3);
    await page.mouse.wheel({ deltaY: -300 });
    await page.focus('#picture');
    for (const key of ['ArrowRight', 'ArrowUp', '+', '-']) await page.keyboard.press(key);
    await settle(page);
  }],
  ['library curve', page => chooseLibraryCurve(page, 'Kardioide')],
  ['library search and Return', async page => {
    await typeInto(page, 'library-search', 'kreis');
    await pressReturnIn(page, 'library-search');
  }],
  ['function reference', async page => {
    await click(page, 'function-reference');
    await typeInto(page, 'reference-search', 'SIN');
    await click(page, 'reference-close');
  }],
  ['English and back', async page => {
    await page.select('#language', 'en');
    await settle(page);
    await page.select('#language', 'de');
    await settle(page);
  }],
  ['scene files', async page => {
    const saved = await sceneJson(page);
    for (const name of ['start.orbilux', 'texte.orbilux']) await openSceneText(page, readFileSync(path.join(sceneFixtureDir, name), 'utf8'));
    await openSceneText(page, '{"format": "orbilux-szene", "version": 2}');
    assert.equal(await openSceneText(page, saved), '', 'the scene with the photo opens again');
  }],
  ['own curve', async page => {
    page.once('dialog', dialog => dialog.accept('Meine Kurve'));
    await click(page, 'own-curve-save');
    await click(page, 'own-curves-export');
  }],
  ['presentation on and off', async page => {
    await page.$eval('#presentation', b => b.click());
    await settle(page);
    await page.$eval('#presentation', b => b.click());
    await settle(page);
  }],
];

test('every page action, with the memory grown by a photo, ends without an uncaught exception', () => onPage(async (page, watched) => {
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder,
                                                  browserContextId: page.browserContext().id });
  const grown = await memorySample(page);
  assert.equal(await loadPlaneFile(page, await writeJpeg(page, 'foto.jpg', 4032, 3024)), '');
  const after = await memorySample(page);
  assert.ok(after.wasm > grown.wasm, `the photo grew the memory (${mebibytes(grown.wasm)} → ${mebibytes(after.wasm)} MiB)`);
  for (const [what, action] of Actions) {
    await action(page);
    assert.deepEqual(watched.problems, [], what);
  }
}, { beforeLoad: page => page.evaluateOnNewDocument(WatchWasmMemories) }));

// Each file input with a file larger than it takes (zero bytes, as a broken download leaves).
const TooLarge = [
  ['plane-file', 'riesig.jpg', 60, /^riesig\.jpg: Die Datei ist zu groß \(60 MB\)/],
  ['open-scene', 'riesig.orbilux', 70, /„riesig\.orbilux“ kann nicht gelesen werden: sie ist mit 73400320 Bytes zu groß/],
  ['own-curves-import', 'riesig.orbilux-kurven', 60, /„riesig\.orbilux-kurven“ kann nicht gelesen werden: sie ist mit 62914560 Bytes zu groß/],
];

test('a file too large is refused by its size: the module\'s memory does not grow', () => onPage(async page => {
  for (const [inputId, name, mebibytesLarge, expected] of TooLarge) {
    const huge = path.join(folder, name);
    writeFileSync(huge, '');
    truncateSync(huge, mebibytesLarge * 1024 * 1024);
    const before = await memorySample(page);
    assert.match(await chooseFile(page, inputId, huge), expected);
    const after = await memorySample(page);
    assert.ok(after.wasm <= before.wasm, `${name}: the memory grew from ${mebibytes(before.wasm)} to ${mebibytes(after.wasm)} MiB`);
  }
}, { beforeLoad: page => page.evaluateOnNewDocument(WatchWasmMemories) }));
