// The page in headless chromium, used as a person uses it, against the desktop program as the
// reference: drawing, the library, dragging M and A, the animation, the feedback line, English,
// scene files both ways, bad input, accessibility. Every test also fails on a console error, an
// uncaught exception or any request beyond the page's own file.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launchBrowser, openPage, settle, waitUntil } from './lib/browser.mjs';
import { compareCurveColours } from './lib/colour_match.mjs';
import { desktopSceneText, exportPicture, exportSceneText, formulaMessages,
         sceneFileFault } from './lib/desktop.mjs';
import { englishOf } from './lib/english.mjs';
import { FieldIds, chooseLibraryCurve, click, drag, fieldTexts, isOn, libraryEntries,
         openSceneText, picture, pictureDataUrl, pressReturnIn, sceneJson, setSwitch, text,
         textBoxes, typeInto } from './lib/page_actions.mjs';
import { sceneFixtureDir } from './lib/paths.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// Runs `body` on a fresh page of its own (own storage) and fails on anything it recorded.
async function onPage(body) {
  const watched = await openPage(browser);
  try {
    await body(watched.page, watched);
  } finally {
    await watched.close();
  }
  assert.deepEqual(watched.problems, [], 'the page stays free of errors and requests');
}

// The page's picture against the desktop's, leaving out the boxes of the page's texts.
async function assertSamePicture(page, desktopPicture, what) {
  const result = compareCurveColours(await picture(page), desktopPicture, { textBoxes: await textBoxes(page) });
  assert.ok(result.same, `${what}: ${result.summary}`);
}

const SceneKeyOfField = { 'field-x': 'x', 'field-y': 'y', 'field-p': 'p', 'field-from': 'from',
                          'field-to': 'to', 'field-cx': 'centreX', 'field-cy': 'centreY', 'field-r': 'radius' };
// The fields a scene file holds, by the page's field ids (a polar scene keeps F(W) in "x", which
// the page shows in field-x, as the desktop shows it in its first formula field).
function fieldsOfScene(sceneText) {
  const fields = JSON.parse(sceneText).fields;
  return Object.fromEntries(FieldIds.map(id => [id, fields[SceneKeyOfField[id]]]));
}

// Pixels per unit of the start mapping: x runs from -6 to 6 over the picture's 784 columns.
const PixelsPerUnit = 784 / 12;
const readNumber = t => Number(String(t).replace(',', '.'));

test('the start picture is the desktop\'s, with every field as the desktop starts', () => onPage(async page => {
  await assertSamePicture(page, exportPicture([]), 'start picture');
  assert.deepEqual(await fieldTexts(page), fieldsOfScene(desktopSceneText([])));
  assert.equal(await sceneJson(page), desktopSceneText([]));
  assert.equal(await text(page, 'feedback'), '');
  assert.equal(await isOn(page, 'smooth'), false, 'smooth lines are off at start');
}));

test('typed formulas are drawn by the button and by Return, as the desktop draws them', () => onPage(async page => {
  const before = await pictureDataUrl(page);
  await typeInto(page, 'field-x', 'COS(3*K)');
  await typeInto(page, 'field-y', 'SIN(2*K)*P');
  assert.equal(await pictureDataUrl(page), before, 'typing alone draws nothing');
  await click(page, 'draw');
  const drawn = await pictureDataUrl(page);
  assert.notEqual(drawn, before);
  assert.equal(await text(page, 'feedback'), '');
  await assertSamePicture(page, exportPicture(['--x-formula', 'COS(3*K)', '--y-formula', 'SIN(2*K)*P']),
                    'after Darstellung');

  for (const id of ['field-p', 'field-r']) {
    await typeInto(page, id, id === 'field-p' ? '1,5' : '3');
    await pressReturnIn(page, id);
  }
  assert.notEqual(await pictureDataUrl(page), drawn, 'Return draws');
  await assertSamePicture(page, exportPicture(['--x-formula', 'COS(3*K)', '--y-formula', 'SIN(2*K)*P',
                                                        '--p', '1,5', '--radius', '3']), 'after Return');
}));

test('a library entry loads its curve: fields and scene as the desktop\'s --curve', () => onPage(async page => {
  const names = await libraryEntries(page);
  assert.equal(names.length, 203);
  for (const name of ['Kardioide', 'Ährenkurve', names[names.length - 1]]) {
    await chooseLibraryCurve(page, name);
    const expected = desktopSceneText(['--curve', name]);
    assert.deepEqual(await fieldTexts(page), fieldsOfScene(expected), name);
    assert.equal(await sceneJson(page), expected, name);
  }
  const headings = () => page.$$eval('#library-list *', elements => elements
    .filter(e => ['Eigene Kurven', 'Mitgelieferte Kurven'].includes(e.textContent.trim()) && e.children.length === 0)
    .map(e => ({ text: e.textContent.trim(), option: e.closest('[role=option]') !== null })));
  assert.deepEqual(await headings(), [], 'without own curves the list has no headings, as the desktop\'s');
  // Kept as an own curve, the curve shown divides the list under two headings.
  page.once('dialog', dialog => dialog.accept('Meine Kardioide'));
  await click(page, 'own-curve-save');
  assert.deepEqual(await headings(), [{ text: 'Eigene Kurven', option: false },
                                      { text: 'Mitgelieferte Kurven', option: false }]);
  assert.equal((await libraryEntries(page))[0], 'Meine Kardioide');

  await typeInto(page, 'library-search', 'kardi');
  await settle(page);
  const found = await libraryEntries(page);
  assert.ok(found.includes('Kardioide') && found.length < names.length, found.join(', '));
}));

test('dragging M moves the centre fields by what the pixels mean; dragging A moves the point', () => onPage(async page => {
  const m = await page.evaluate(() => window.orbilux.centrePixel());
  const moves = [{ dx: 40, dy: -30 }, { dx: -95, dy: 52 }];
  let at = m;
  let sum = { dx: 0, dy: 0 };
  for (const move of moves) {
    const to = { x: at.x + move.dx, y: at.y + move.dy };
    await drag(page, at, to);
    sum = { dx: sum.dx + move.dx, dy: sum.dy + move.dy };
    const fields = await fieldTexts(page);
    // One pixel of rounding where M lands; the fields hold five decimals.
    assert.ok(Math.abs(readNumber(fields['field-cx']) - sum.dx / PixelsPerUnit) <= 1 / PixelsPerUnit,
              `centre x ${fields['field-cx']} after ${JSON.stringify(sum)}`);
    assert.ok(Math.abs(readNumber(fields['field-cy']) + sum.dy / PixelsPerUnit) <= 1 / PixelsPerUnit,
              `centre y ${fields['field-cy']} after ${JSON.stringify(sum)}`);
    at = await page.evaluate(() => window.orbilux.centrePixel());
    assert.ok(Math.abs(at.x - to.x) <= 1 && Math.abs(at.y - to.y) <= 1, `M at ${JSON.stringify(at)}, dropped at ${JSON.stringify(to)}`);
  }
  await assertSamePicture(page, exportSceneText(await sceneJson(page)), 'after dragging M');

  assert.equal(await page.evaluate(() => window.orbilux.pointAPixel()), null, 'no A while the point pair is off');
  await setSwitch(page, 'point-pair', true);
  const a = await page.evaluate(() => window.orbilux.pointAPixel());
  assert.ok(a, 'the point pair shows A');
  // The start curve X = SIN(K+P), Y = 2*COS(K) passes (SIN(1), 2) at K = 0; the origin's pixel is
  // where M started.
  const target = { x: Math.round(m.x + Math.sin(1) * PixelsPerUnit), y: Math.round(m.y - 2 * PixelsPerUnit) };
  await drag(page, a, target);
  const moved = await page.evaluate(() => window.orbilux.pointAPixel());
  assert.ok(Math.abs(moved.x - target.x) <= 3 && Math.abs(moved.y - target.y) <= 3,
            `A at ${JSON.stringify(moved)}, dropped at ${JSON.stringify(target)}`);
  const k = readNumber(JSON.parse(await sceneJson(page)).views.point);
  assert.ok(Math.abs(k) < 0.05, `A's K is ${k}, near 0`);
  await assertSamePicture(page, exportSceneText(await sceneJson(page)), 'after dragging A');
}));

test('the animation changes the picture while it runs and leaves it still when stopped', () => onPage(async page => {
  const still = await pictureDataUrl(page);
  await click(page, 'animate');
  assert.equal(await page.$eval('#animate', b => b.getAttribute('aria-pressed')), 'true');
  await new Promise(done => setTimeout(done, 600));
  assert.notEqual(await pictureDataUrl(page), still, 'the picture moves');
  await click(page, 'animate');
  assert.equal(await page.$eval('#animate', b => b.getAttribute('aria-pressed')), 'false');
  const stopped = await pictureDataUrl(page);
  await new Promise(done => setTimeout(done, 500));
  assert.equal(await pictureDataUrl(page), stopped, 'the picture stays once stopped');
  await assertSamePicture(page, exportSceneText(await sceneJson(page)), 'where the animation stopped');
}));

test('FOO(K) gets the desktop\'s German message in the live feedback line', () => onPage(async page => {
  const live = await page.$eval('#feedback', e => e.getAttribute('aria-live') ?? (['alert', 'status'].includes(e.getAttribute('role')) ? 'implicit' : null));
  assert.ok(live && live !== 'off', `aria-live is ${live}`);
  await typeInto(page, 'field-x', 'FOO(K)');
  await click(page, 'draw');
  const message = await text(page, 'feedback');
  const desktop = formulaMessages('FOO(K)');
  assert.equal(desktop.length, 1);
  assert.match(desktop[0], /unbekannter Name „FOO“/);
  assert.ok(message.includes(desktop[0]), `page: “${message}”, desktop: “${desktop[0]}”`);
  await typeInto(page, 'field-x', 'SIN(K+P)');
  await click(page, 'draw');
  assert.equal(await text(page, 'feedback'), '', 'a mended formula leaves the line empty');
}));

test('English changes the captions and is remembered after a reload', () => onPage(async (page, watched) => {
  const captions = async () => ({ draw: await text(page, 'draw'),
                                  list: await text(page, 'library-caption') });
  assert.equal((await captions()).draw, 'Darstellung');
  await page.select('#language', 'en');
  await settle(page);
  const english = await captions();
  assert.equal(english.draw, englishOf('Darstellung'));
  assert.equal(english.list, englishOf('Kurvenbibliothek'), 'the list\'s caption');
  assert.equal(await page.$eval('html', e => e.lang.slice(0, 2)), 'en');
  // Numbers with the decimal point: the fields the program writes, the picture's description.
  assert.equal(await page.$eval('#animation-delta', e => e.value), '0.01');
  assert.match(await text(page, 'picture-description'), /K from -3\.14 to 3\.14\./);
  await watched.reload();
  assert.equal((await captions()).draw, englishOf('Darstellung'), 'remembered');
  assert.equal(await page.$eval('#language', e => e.value), 'en');
  await page.select('#language', 'de');
  await settle(page);
  assert.equal((await captions()).draw, 'Darstellung');
  assert.equal(await page.$eval('#animation-delta', e => e.value), '0,01');
}));

const desktopScenes = readdirSync(sceneFixtureDir).filter(name => name.endsWith('.orbilux')).sort();

test('scene files the desktop wrote open in the page and come back byte for byte', () => onPage(async page => {
  assert.ok(desktopScenes.length >= 5, desktopScenes.join(', '));
  for (const name of desktopScenes) {
    const bytes = readFileSync(path.join(sceneFixtureDir, name), 'utf8');
    assert.equal(await openSceneText(page, bytes), '', name);
    assert.equal(await sceneJson(page), bytes, name);
    assert.deepEqual(await fieldTexts(page), fieldsOfScene(bytes), name);
  }
}));

test('a scene the page saved draws on the desktop the picture the page shows', () => onPage(async page => {
  await chooseLibraryCurve(page, 'Kardioide');
  await click(page, 'zoom-in');
  await setSwitch(page, 'grid', false);
  await setSwitch(page, 'fine-grid', true);
  await setSwitch(page, 'point-pair', true);
  await setSwitch(page, 'grid-image', true);
  for (const step of ['as saved', 'after opening a desktop scene']) {
    const saved = await sceneJson(page);
    assert.ok(JSON.parse(saved).views.pointPair, step);
    await assertSamePicture(page, exportSceneText(saved), step);
    await openSceneText(page, readFileSync(path.join(sceneFixtureDir, 'texte.orbilux'), 'utf8'));
  }
}));

const hostileFormulas = [
  'FOO(K)', 'SIN(K', 'K)', '1/0', 'SQRT(-1)', '', '   ', '(((((((((((((((((((((((((((K',
  '('.repeat(600) + 'K' + ')'.repeat(600), 'K+'.repeat(6000) + 'K', '9'.repeat(400),
  '|K|[K](K)', 'SIN(K)/2+"Ä€·„X“"\\', 'K😀', 'K·K', '1e999999', 'P^P^P^P^P^P^P^P',
];

test('hostile formulas get the desktop\'s messages and leave the page working', () => onPage(async page => {
  const start = await pictureDataUrl(page);
  for (const formula of hostileFormulas) {
    const what = formula.length > 40 ? `${formula.slice(0, 30)}… (${formula.length} characters)` : formula;
    await typeInto(page, 'field-x', formula);
    await click(page, 'draw');
    const message = await text(page, 'feedback');
    const desktop = formulaMessages(formula);
    for (const line of desktop) assert.ok(message.includes(line), `${what}: page “${message}”, desktop “${line}”`);
    if (desktop.length === 0) assert.equal(message, '', `${what}: the desktop says nothing`);
    // The field keeps the text, in capitals as the desktop's formula fields turn what is typed.
    assert.equal((await fieldTexts(page))['field-x'], formula.toUpperCase(), `${what}: the field keeps the text`);
  }
  await typeInto(page, 'field-x', 'SIN(K+P)');
  await click(page, 'draw');
  assert.equal(await pictureDataUrl(page), start, 'the start formula draws the start picture again');
  assert.equal(await text(page, 'feedback'), '');
}));

// The desktop's scene-file faults, each as a change of the start scene's file.
function brokenSceneFiles() {
  const good = readFileSync(path.join(sceneFixtureDir, 'start.orbilux'), 'utf8');
  const withValue = (key, value, inner = null) => {
    const top = JSON.parse(good);
    const object = inner === null ? top : top[key];
    const name = inner === null ? key : inner;
    if (value === null) delete object[name]; else object[name] = value;
    return JSON.stringify(top, null, 4);
  };
  return [
    ['empty', ''], ['blanks only', ' \n\t '], ['cut off', good.slice(0, good.length / 2)],
    ['not JSON', 'Kreis: SIN(K)'], ['a list', '[1, 2]'],
    ['another format', withValue('format', 'orbilux-kurven')], ['no format', withValue('format', null)],
    ['newer version', withValue('version', 2)], ['version as text', withValue('version', '1')],
    ['version 0', withValue('version', 0)], ['version 1.5', withValue('version', 1.5)],
    ['no fields', withValue('fields', null)], ['fields a list', withValue('fields', [])],
    ['P missing', withValue('fields', null, 'p')], ['P a number', withValue('fields', 1, 'p')],
    ['formula of 100000 characters', withValue('fields', 'K'.repeat(100000), 'x')],
    ['line break in a field', withValue('fields', 'K\nK', 'y')],
    ['unknown form', withValue('form', 'kartesisch')],
    ['unknown animation', withValue('animation', 'Farbe', 'varies')],
    ['increment too large', withValue('animation', 2, 'increment')],
    ['zoom 0', withValue('view', 0, 'zoom')], ['zoom as text', withValue('view', '1', 'zoom')],
    ['grid as number', withValue('view', 1, 'grid')],
    ['view centre beyond the mapping', withValue('view', 1e301, 'centreX')],
    ['view centre as text', withValue('view', '0', 'centreY')],
    ['views a text', withValue('views', 'aus')], ['s beyond 1', withValue('views', 1.5, 'transition')],
    ['point pair as text', withValue('views', 'an', 'pointPair')],
    ['no point of A', withValue('views', null, 'point')],
    ['free point beyond the mapping', withValue('views', -1.5e300, 'freeX')],
  ];
}

test('broken scene files get the desktop\'s German messages and leave the page as it was', () => onPage(async page => {
  await chooseLibraryCurve(page, 'Kardioide');
  const scene = await sceneJson(page);
  const shown = await pictureDataUrl(page);
  for (const [what, bytes] of brokenSceneFiles()) {
    const fault = sceneFileFault(bytes);
    assert.notEqual(fault, '', `${what}: the desktop refuses it`);
    const message = await openSceneText(page, bytes);
    assert.ok(message.includes(fault), `${what}: page “${message}”, desktop “${fault}”`);
    assert.equal(await sceneJson(page), scene, `${what}: the scene stays`);
    assert.equal(await pictureDataUrl(page), shown, `${what}: the picture stays`);
  }
}));

test('a scene file that is no UTF-8, opened through the file picker, is refused and changes nothing', () => onPage(async page => {
  const { writeFileSync, mkdtempSync, rmSync } = await import('node:fs');
  const { tmpdir } = await import('node:os');
  const folder = mkdtempSync(path.join(tmpdir(), 'orbilux-web-'));
  try {
    const file = path.join(folder, 'latin1.orbilux');
    writeFileSync(file, Buffer.from('{"format": "orbilux-szene\xe4"}', 'latin1'));
    const fault = sceneFileFault(readFileSync(file));
    assert.match(fault, /UTF-8/);
    const scene = await sceneJson(page);
    const input = await page.$('#open-scene');
    await input.uploadFile(file);
    await waitUntil(page, fault => document.body.innerText.includes(fault), fault, { timeout: 5000, what: fault });
    assert.equal(await sceneJson(page), scene);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}));

// What axe-core finds wrong with the page as it stands, one line each.
async function axeViolations(page) {
  const axeSource = readFileSync(new URL('./node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');
  // Evaluated through the debugger, so the page's content security policy need not allow it.
  await page.evaluate(axeSource);
  return page.evaluate(async () => (await window.axe.run(document)).violations
    .map(v => `${v.id}: ${v.help} (${v.nodes.map(n => n.target.join(' ')).slice(0, 3).join('; ')})`));
}

test('axe-core finds no accessibility violation, at start, with the teaching panel, with feedback and with an error message', () => onPage(async page => {
  const check = async when => assert.deepEqual(await axeViolations(page), [], when);
  await check('at start');
  // A scene file the page refuses: its message stands under the picture.
  const folder = mkdtempSync(path.join(tmpdir(), 'orbilux-web-'));
  try {
    const file = path.join(folder, 'kaputt.orbilux');
    writeFileSync(file, '{"format": "orbilux-szene"');
    await (await page.$('#open-scene')).uploadFile(file);
    await waitUntil(page, () => document.getElementById('message').textContent !== '', null,
                    { timeout: 5000, what: 'the error message' });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  await check('with an error message');
  await setSwitch(page, 'point-pair', true);
  await typeInto(page, 'field-x', 'FOO(K)');
  await click(page, 'draw');
  await check('with the teaching panel and the feedback line');
  await page.select('#language', 'en');
  await settle(page);
  await check('in English');
  await click(page, 'value-table');
  await page.select('#plane-choice', 'checkerboard');
  await settle(page);
  await check('with the table of values and the plane');
}));

// The function reference covers the page: while it is open nothing under it takes the focus.
test('the function reference is a modal dialog: Tab stays inside, Esc closes it, the focus goes back, Return inserts', () => onPage(async page => {
  const focused = () => page.evaluate(() => {
    const e = document.activeElement;
    return { name: e.id || e.tagName.toLowerCase(), inside: e.closest('#reference-dialog') !== null };
  });
  const isOpen = () => page.$eval('#reference-dialog', d => d.open && d.matches(':modal'));
  await page.focus('#function-reference');
  await page.keyboard.press('Enter');
  await settle(page);
  assert.equal(await isOpen(), true, 'opened as a modal dialog');
  assert.equal((await focused()).name, 'reference-search');
  for (const key of ['Tab', 'Shift+Tab']) {
    const seen = new Set();
    for (let i = 0; i < 7; ++i) {
      if (key === 'Tab') await page.keyboard.press('Tab');
      else {
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
      }
      const now = await focused();
      assert.ok(now.inside, `${key} ${i + 1} took the focus out of the dialog, to ${now.name}`);
      seen.add(now.name);
    }
    assert.deepEqual([...seen].sort(), ['reference-close', 'reference-search', 'tr'], `${key} goes round its stops`);
  }
  await page.keyboard.press('Escape');
  await settle(page);
  assert.equal(await isOpen(), false, 'Esc closes it');
  assert.equal((await focused()).name, 'function-reference', 'the focus is back on the button that opened it');

  // F1 in a field, then Return on a row: the row goes into that field, which gets the focus.
  await page.focus('#field-y');
  await page.keyboard.press('F1');
  await settle(page);
  assert.equal(await isOpen(), true, 'F1 opens it');
  await typeInto(page, 'reference-search', 'COS');
  const before = await page.$eval('#field-y', e => e.value);
  const name = await page.$eval('#reference-rows tr td', e => e.textContent);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await settle(page);
  assert.equal(await isOpen(), false, 'closed after the insertion');
  assert.equal((await focused()).name, 'field-y');
  const after = await page.$eval('#field-y', e => e.value);
  assert.ok(after.length > before.length && after.includes(name), `“${before}” became “${after}” with ${name}`);
}));

// ---- the whole-plane views: angles, fine image curve, the plane and its image, the table

test('Winkeltreue and Feine Bildkurve draw what the desktop draws; the angles bring the point pair', () => onPage(async page => {
  const start = await pictureDataUrl(page);
  await setSwitch(page, 'angles', true);
  assert.equal(await isOn(page, 'point-pair'), true, 'the angles are drawn at the point pair');
  assert.equal(JSON.parse(await sceneJson(page)).views.angles, true);
  assert.notEqual(await pictureDataUrl(page), start);
  await assertSamePicture(page, exportSceneText(await sceneJson(page)), 'with the angles');
  await setSwitch(page, 'angles', false);
  await setSwitch(page, 'point-pair', false);
  assert.equal(await pictureDataUrl(page), start, 'both off: the start picture again');

  // The fine image closes the image curve's gaps near M: a curve through M shows it best.
  await typeInto(page, 'field-x', 'K');
  await typeInto(page, 'field-y', 'K/2');
  await click(page, 'draw');
  const coarse = await pictureDataUrl(page);
  await setSwitch(page, 'fine-image', true);
  assert.equal(JSON.parse(await sceneJson(page)).fineImage, true);
  assert.notEqual(await pictureDataUrl(page), coarse);
  await assertSamePicture(page, exportSceneText(await sceneJson(page)), 'with the fine image curve');
}));

test('the plane: checkerboard, polar grid and their images follow the choice, M and the zoom', () => onPage(async page => {
  const start = await pictureDataUrl(page);
  const pictures = new Set([start]);
  for (const choice of ['checkerboard', 'polar']) {
    await page.select('#plane-choice', choice);
    await settle(page);
    assert.equal(JSON.parse(await sceneJson(page)).plane.picture, choice);
    pictures.add(await pictureDataUrl(page));
    await setSwitch(page, 'plane-image', true);
    assert.equal(JSON.parse(await sceneJson(page)).plane.image, true);
    pictures.add(await pictureDataUrl(page));
    await assertSamePicture(page, exportSceneText(await sceneJson(page)), `${choice}'s image`);
    await setSwitch(page, 'plane-image', false);
  }
  assert.equal(pictures.size, 5, 'each plane and each image is a picture of its own');
  await page.select('#plane-choice', 'none');
  await settle(page);
  assert.equal(await pictureDataUrl(page), start, 'no plane: the start picture again');
  // The image of no plane would show nothing: the switch lays the checkerboard.
  await setSwitch(page, 'plane-image', true);
  assert.equal(await page.$eval('#plane-choice', e => e.value), 'checkerboard');
  const image = await pictureDataUrl(page);
  const m = await page.evaluate(() => window.orbilux.centrePixel());
  await drag(page, m, { x: m.x + 60, y: m.y - 40 });
  const dragged = await pictureDataUrl(page);
  assert.notEqual(dragged, image, 'the image follows M');
  await assertSamePicture(page, exportSceneText(await sceneJson(page)), 'after dragging M');
  await click(page, 'zoom-out');
  assert.notEqual(await pictureDataUrl(page), dragged, 'the image follows the zoom');
}));

// A picture file made by the browser itself: the left half red, the right half blue.
async function writeTwoColourPng(page, file) {
  const base64 = await page.evaluate(async () => {
    const canvas = new OffscreenCanvas(64, 32);
    const drawing = canvas.getContext('2d');
    drawing.fillStyle = '#ff0000';
    drawing.fillRect(0, 0, 32, 32);
    drawing.fillStyle = '#0000ff';
    drawing.fillRect(32, 0, 32, 32);
    const bytes = new Uint8Array(await (await canvas.convertToBlob({ type: 'image/png' })).arrayBuffer());
    return btoa(String.fromCharCode(...bytes));
  });
  writeFileSync(file, Buffer.from(base64, 'base64'));
}

async function pixelAt(page, x, y) {
  return page.$eval('#picture', (canvas, x, y) =>
    [...canvas.getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3)], x, y);
}

test('a picture file goes onto the plane, where its place says; a file that is no picture changes nothing', () => onPage(async page => {
  const folder = mkdtempSync(path.join(tmpdir(), 'orbilux-web-'));
  try {
    const png = path.join(folder, 'zwei farben.png');
    await writeTwoColourPng(page, png);
    await setSwitch(page, 'grid', false);
    const before = await pictureDataUrl(page);
    await (await page.$('#plane-file')).uploadFile(png);
    await waitUntil(page, () => document.getElementById('plane-choice').value === 'file', null,
                    { timeout: 5000, what: 'the loaded picture' });
    await settle(page);
    assert.notEqual(await pictureDataUrl(page), before);
    assert.equal(await text(page, 'message'), '');
    assert.equal(await page.$eval('#plane-picture-row', e => e.hidden), false, 'its place is offered');
    assert.equal(await page.$eval('#plane-place', e => e.value), '0 0 8');
    assert.deepEqual(await axeViolations(page), [], 'axe-core, with the loaded picture\'s place shown');
    // Eight units wide, centred: red at x = -2, blue at x = 2 (a third towards white).
    const m = await page.evaluate(() => window.orbilux.centrePixel());
    const unit = 784 / 12;
    const red = await pixelAt(page, Math.round(m.x - 2.5 * unit), Math.round(m.y - unit / 2));
    const blue = await pixelAt(page, Math.round(m.x + 2.5 * unit), Math.round(m.y - unit / 2));
    assert.ok(red[0] > 240 && red[1] < 100 && red[2] < 100, `red side ${red}`);
    assert.ok(blue[2] > 240 && blue[0] < 100 && blue[1] < 100, `blue side ${blue}`);
    await assertSamePicture(page, exportPicture(['--grid', 'off', '--plane', png]), 'the loaded picture');

    await typeInto(page, 'plane-place', '4 0 2');
    await pressReturnIn(page, 'plane-place');
    assert.equal(await text(page, 'message'), '');
    const white = await pixelAt(page, Math.round(m.x - 2.5 * unit), Math.round(m.y - unit / 2));
    assert.deepEqual(white, [255, 255, 255], 'the picture left its first place');
    const placed = await pictureDataUrl(page);
    // A saved scene carries the picture: the desktop draws it, and the page opens it again.
    const saved = await sceneJson(page);
    assert.equal(JSON.parse(saved).plane.picture, 'file');
    await assertSamePicture(page, exportSceneText(saved), 'the saved scene on the desktop');
    await page.select('#plane-choice', 'polar');
    await settle(page);
    assert.equal(await openSceneText(page, saved), '');
    assert.equal(await pictureDataUrl(page), placed, 'the scene opened again');
    assert.equal(await sceneJson(page), saved);
    // Bytes that are no picture: the scene is refused as the desktop refuses it.
    const broken = JSON.parse(saved);
    broken.plane.file = Buffer.from('kein Bild').toString('base64');
    const brokenText = JSON.stringify(broken, null, 4);
    const fault = sceneFileFault(brokenText);
    assert.notEqual(fault, '');
    assert.ok((await openSceneText(page, brokenText)).includes(fault));
    assert.equal(await sceneJson(page), saved, 'the page stays as it was');
    await typeInto(page, 'plane-place', '4 0');
    await pressReturnIn(page, 'plane-place');
    assert.match(await text(page, 'message'), /Erwartet drei Zahlen/);
    assert.equal(await pictureDataUrl(page), placed, 'a refused place changes nothing');

    // A text file named like a picture: the desktop's German words, nothing changes.
    const fake = path.join(folder, 'kein bild.png');
    writeFileSync(fake, 'Das ist kein Bild.');
    const scene = await sceneJson(page);
    await (await page.$('#plane-file')).uploadFile(fake);
    await waitUntil(page, () => document.getElementById('message').textContent.includes('kein bild.png'), null,
                    { timeout: 5000, what: 'the message about the file' });
    assert.match(await text(page, 'message'), /„kein bild\.png“ enthält kein lesbares Bild/);
    assert.equal(await pictureDataUrl(page), placed);
    assert.equal(await sceneJson(page), scene);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}));

// The table's rows as the page shows them (without the spacer rows around those in sight).
async function shownTableRows(page) {
  return page.$$eval('#value-table-body tr:not(.spacer)', rows =>
    rows.map(row => ({ cells: [...row.cells].map(c => c.textContent), missing: row.classList.contains('missing') })));
}

test('the table of values: rows of the scene, following it, N up to 100000, copy and CSV', () => onPage(async page => {
  assert.equal(await page.$eval('#value-table-pane', e => e.hidden), true, 'closed at start');
  await click(page, 'value-table');
  assert.equal(await isOn(page, 'value-table'), true);
  const rowCount = () => page.$eval('#value-table-rows', t => Number(t.getAttribute('aria-rowcount')));
  assert.equal(await rowCount(), 102, 'the header and 101 rows of N = 100');
  let rows = await shownTableRows(page);
  assert.ok(rows.length > 5, `${rows.length} rows in sight`);
  assert.equal(rows[0].cells.length, 8);
  // "von" is -PI, as the table shows it: six digits, the decimal comma.
  assert.equal(rows[0].cells[0], '-3,14159');
  const firstRow = rows[0].cells.join('|');

  // The table follows a drawn change of the circle.
  await typeInto(page, 'field-r', '3');
  await pressReturnIn(page, 'field-r');
  rows = await shownTableRows(page);
  assert.notEqual(rows[0].cells.join('|'), firstRow, 'a new radius, new rows');
  assert.equal(rows[0].cells[7], '9', '|MA| · |MA′| is r²');

  // Copy: the tab-separated text of every row, onto the clipboard.
  await page.evaluate(() => {
    window.copied = null;
    navigator.clipboard.writeText = async text => { window.copied = text; };
  });
  await click(page, 'value-table-copy');
  await waitUntil(page, () => window.copied !== null, undefined, { what: 'the table copied' });
  const copied = await page.evaluate(() => window.copied);
  const lines = copied.trimEnd().split('\n');
  assert.equal(lines.length, 102);
  // Copied with every digit that the cells round away.
  const copiedCells = lines[1].split('\t');
  assert.equal(copiedCells.length, 8);
  assert.equal(copiedCells[0], '-3,141592654');
  assert.equal(copiedCells[7], rows[0].cells[7]);

  // A hundred thousand steps: the page stays quick, and shows the last row when scrolled there.
  const started = Date.now();
  await typeInto(page, 'value-table-steps', '100000');
  await settle(page);
  const took = Date.now() - started;
  assert.equal(await rowCount(), 100002);
  assert.ok(took < 5000, `N = 100000 took ${took} ms`);
  await page.$eval('#value-table-scroll', e => { e.scrollTop = e.scrollHeight; });
  await settle(page);
  rows = await shownTableRows(page);
  assert.equal(rows[rows.length - 1].cells[0], '3,14159', 'the last row stands at "bis"');
  // A drag of M with the long table open: each move stays short.
  const m = await page.evaluate(() => window.orbilux.centrePixel());
  const dragStart = Date.now();
  await drag(page, m, { x: m.x + 30, y: m.y });
  assert.ok(Date.now() - dragStart < 10000, 'dragging M with 100000 rows');
  // Copying all of them takes a while: the pane says so, and the pointer shows it, until the
  // text is on the clipboard.
  await page.evaluate(() => {
    window.copied = null;
    window.statusSeen = [];
    const status = document.getElementById('value-table-status');
    new MutationObserver(() => window.statusSeen.push([status.textContent, document.documentElement.style.cursor]))
      .observe(status, { childList: true, characterData: true, subtree: true });
  });
  await click(page, 'value-table-copy');
  await waitUntil(page, () => window.copied !== null, undefined, { timeout: 60000, what: 'the long table copied' });
  await settle(page);
  assert.deepEqual(await page.evaluate(() => window.statusSeen), [['Wird berechnet …', 'progress'], ['', '']]);
  assert.equal(await page.evaluate(() => window.copied.trimEnd().split('\n').length), 100002);

  // N is a whole number: "2,5" is refused with a message, never read as 25.
  await typeInto(page, 'value-table-steps', '2,5');
  await settle(page);
  assert.equal(await rowCount(), 4, 'the 2 typed first');
  assert.equal(await page.$eval('#value-table-steps', e => e.getAttribute('aria-invalid')), 'true');
  assert.equal(await text(page, 'message'), 'Schritte N: erwartet eine ganze Zahl von 1 bis 100000, nicht „2,5“');

  // The CSV file: UTF-8 with its byte order mark, semicolons, all rows.
  await typeInto(page, 'value-table-steps', '10');
  await settle(page);
  assert.equal(await page.$eval('#value-table-steps', e => e.getAttribute('aria-invalid')), 'false');
  assert.equal(await text(page, 'message'), '');
  const folder = mkdtempSync(path.join(tmpdir(), 'orbilux-web-'));
  try {
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder,
                                                    browserContextId: page.browserContext().id });
    await click(page, 'value-table-csv');
    const file = path.join(folder, 'wertetabelle.csv');
    const end = Date.now() + 5000;
    while (!readdirSync(folder).includes('wertetabelle.csv') && Date.now() < end) await new Promise(done => setTimeout(done, 50));
    const bytes = readFileSync(file);
    assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
    const csv = bytes.subarray(3).toString('utf8').trimEnd().split('\r\n');
    assert.equal(csv.length, 12, 'the header and 11 rows');
    assert.equal(csv[0].split(';').length, 8);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }

  // A row whose K the formula rejects is marked, with the core's words.
  await typeInto(page, 'field-x', '1/K');
  await typeInto(page, 'field-from', '-1');
  await typeInto(page, 'field-to', '1');
  await click(page, 'draw');
  rows = await shownTableRows(page);
  assert.equal(rows.length, 11);
  assert.deepEqual(rows.map(r => r.missing), rows.map((r, i) => i === 5));
  assert.equal(rows[5].cells[1], 'undefiniert');

  await click(page, 'value-table');
  assert.equal(await page.$eval('#value-table-pane', e => e.hidden), true);
}));
