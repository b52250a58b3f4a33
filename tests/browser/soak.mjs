// Random use of the page for a while (ORBILUX_WEB_SOAK_SECONDS, 600 unless set): typing good and
// broken formulas, library clicks, drags of M and A, the switches, zoom, undo, animations, scene
// files, the language, the plane and the table of values. Fails on any console error, uncaught exception or request beyond the page,
// and when memory is not flat. The warm-up (the first fifth of the run, at least 20 s) begins
// with every action once and both languages, so that what the page builds once is built
// before it ends. Flat means, measured after a forced garbage collection and compared with the
// end of the warm-up:
//   the WebAssembly memory has not grown at all;
//   the JS heap is at most 20 % + 2 MiB above its level then;
//   event listeners are at most ListenerSlack above theirs;
//   DOM nodes at most NodeSlack above theirs, besides the rows of the table of values and the
//   entries of the curve list, whose number follows the table's size and the language; nodes
//   may grow by one more for every field typed into since then: the browser keeps each edit
//   of a text field in its undo history as a node (a page of one plain input does the same),
//   up to that history's own bound.
// Usage: node tests/browser/soak.mjs   (ORBILUX_WEB_SOAK_SEED picks another random sequence)
import { readFileSync, readdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launchBrowser, openPage, settle } from './lib/browser.mjs';
import { WatchWasmMemories, memorySample, mebibytes } from './lib/memory.mjs';
import { FieldIds, chooseLibraryCurve, click, drag, libraryEntries, openSceneText, pressReturnIn,
         setSwitch, isOn, typeInto } from './lib/page_actions.mjs';
import { sceneFixtureDir } from './lib/paths.mjs';

const seconds = Number(process.env.ORBILUX_WEB_SOAK_SECONDS ?? 600);
let seed = Number(process.env.ORBILUX_WEB_SOAK_SEED ?? 20261217) >>> 0;
// A small generator of its own, so that a failing run can be repeated from its seed.
function random() {
  seed = (seed + 0x6d2b79f5) >>> 0;
  let t = seed;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const pick = list => list[Math.floor(random() * list.length)];
const sleep = ms => new Promise(done => setTimeout(done, ms));

const formulas = ['SIN(K)', 'COS(3*K)*P', '2*SIN(K)-SIN(2*K)', 'K/PI', 'EXP(K/3)', '1/COS(K)', 'TAN(K)',
                  'SQRT(ABS(K))', 'FOO(K)', 'SIN(K', '(((K', '1/0', '', 'K^P^P', '9'.repeat(60),
                  'SIN(K)/2+"Ä€"', '1+COS(W)', 'W/4', '-PI', 'PI', '2*PI', '0,5', '3', '-1,25'];
const switches = ['grid', 'fine-grid', 'presentation', 'smooth', 'point-pair', 'free-point', 'grid-image', 'slow-motion',
                  'angles', 'fine-image', 'plane-image', 'value-table'];
const sceneTexts = readdirSync(sceneFixtureDir).filter(n => n.endsWith('.orbilux'))
  .map(n => readFileSync(path.join(sceneFixtureDir, n), 'utf8'));
const brokenScenes = ['', '[1, 2]', '{"format": "orbilux-szene", "version": 2}', sceneTexts[0].slice(0, 100)];

async function randomPixel(page) {
  const [w, h] = await page.$eval('#picture', c => [c.width, c.height]);
  return { x: Math.floor(random() * w), y: Math.floor(random() * h) };
}

const actions = {
  async type(page) {
    // The fields in view: polar hides Y = f(K), presentation all but the picture.
    const shown = await page.evaluate(ids => ids.filter(id => document.getElementById(id).offsetParent !== null), FieldIds);
    if (shown.length === 0) return;
    const id = pick(shown);
    await typeInto(page, id, pick(formulas));
    if (random() < 0.5) await click(page, 'draw'); else await pressReturnIn(page, id);
  },
  async form(page) { await click(page, pick(['form-parametric', 'form-polar'])); await click(page, 'draw'); },
  async library(page) { await chooseLibraryCurve(page, pick(await libraryEntries(page))); },
  async dragM(page) { await drag(page, await page.evaluate(() => window.orbilux.centrePixel()), await randomPixel(page)); },
  async dragA(page) {
    await setSwitch(page, 'point-pair', true);
    const a = await page.evaluate(() => window.orbilux.pointAPixel());
    if (a) await drag(page, a, await randomPixel(page));
  },
  async toggle(page) { const id = pick(switches); await setSwitch(page, id, !(await isOn(page, id))); },
  async zoom(page) { await click(page, pick(['zoom-in', 'zoom-in', 'zoom-out', 'zoom-reset'])); },
  async wheel(page) {
    const box = await (await page.$('#picture')).boundingBox();
    await page.mouse.move(box.x + random() * box.width, box.y + random() * box.height);
    await page.mouse.wheel({ deltaY: random() < 0.5 ? -120 : 120 });
    await settle(page);
  },
  async undo(page) { await click(page, pick(['undo', 'undo', 'redo'])); },
  async animate(page) {
    const choices = await page.$$eval('#animation-choice option', o => o.map(e => e.value));
    if (choices.length) await page.select('#animation-choice', pick(choices));
    await click(page, 'animate');
    await sleep(200 + random() * 1500);
    await click(page, 'animate');
  },
  async scene(page) { await openSceneText(page, random() < 0.7 ? pick(sceneTexts) : pick(brokenScenes)); },
  async saveScene(page) { await click(page, pick(['save-scene', 'save-png'])); },
  async language(page) { await page.select('#language', pick(['de', 'en'])); await settle(page); },
  async plane(page) { await page.select('#plane-choice', pick(['none', 'checkerboard', 'polar'])); await settle(page); },
  async table(page) {
    // Presentation shows the picture alone.
    if (await page.evaluate(() => document.fullscreenElement !== null)) return;
    if (!(await isOn(page, 'value-table'))) await click(page, 'value-table');
    await typeInto(page, 'value-table-steps', pick(['10', '100', '1000']));
    await page.$eval('#value-table-scroll', (e, at) => { e.scrollTop = at * e.scrollHeight; }, random());
    await settle(page);
  },
};
const actionNames = Object.keys(actions);

const ListenerSlack = 5, NodeSlack = 30;

// The memory sample, with the nodes of the parts of the page whose size follows what they show.
async function sample(page) {
  const memory = await memorySample(page);
  const shown = await page.evaluate(() => ['value-table-body', 'library-list'].reduce((sum, id) => {
    const walker = document.createTreeWalker(document.getElementById(id));
    let count = 0;
    while (walker.nextNode()) ++count;
    return sum + count;
  }, 0));
  return { ...memory, ownNodes: memory.nodes - shown };
}

const browser = await launchBrowser();
let failed = false;
const downloads = mkdtempSync(path.join(tmpdir(), 'orbilux-soak-'));
try {
  const watched = await openPage(browser, { beforeLoad: page => page.evaluateOnNewDocument(WatchWasmMemories) });
  const { page } = watched;
  // Saved files go to a folder of the run's own, not the home folder.
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const warmUp = Math.max(20, seconds / 5) * 1000;
  const started = Date.now();
  let baseline = null, last = null, count = 0, typedSinceBaseline = 0;
  const done = {};
  const tour = [...actionNames, 'bothLanguages'];
  actions.bothLanguages = async page => {
    for (const language of ['en', 'de']) {
      await page.select('#language', language);
      await settle(page);
    }
  };
  while (Date.now() - started < seconds * 1000 && watched.problems.length === 0) {
    const name = count < tour.length ? tour[count] : pick(actionNames);
    try {
      await actions[name](page);
    } catch (error) {
      watched.problems.push(`${name} failed: ${error.message}`);
    }
    done[name] = (done[name] ?? 0) + 1;
    // The table's action types its N.
    if ((name === 'type' || name === 'table') && baseline !== null) ++typedSinceBaseline;
    ++count;
    if (baseline === null && count >= tour.length && Date.now() - started >= warmUp) baseline = await sample(page);
  }
  last = await sample(page);
  baseline ??= last;
  const faults = [...watched.problems];
  if (last.wasm > baseline.wasm) faults.push(`wasm memory grew from ${mebibytes(baseline.wasm)} to ${mebibytes(last.wasm)} MiB`);
  if (last.heap > baseline.heap * 1.2 + 2 * 1048576) faults.push(`JS heap grew from ${mebibytes(baseline.heap)} to ${mebibytes(last.heap)} MiB`);
  const allowed = { ownNodes: baseline.ownNodes + NodeSlack + typedSinceBaseline, listeners: baseline.listeners + ListenerSlack };
  for (const key of ['ownNodes', 'listeners'])
    if (last[key] > allowed[key]) faults.push(`${key} grew from ${baseline[key]} to ${last[key]} (at most ${allowed[key]})`);
  console.log(`soak: ${count} actions in ${((Date.now() - started) / 1000).toFixed(0)} s (${
    Object.entries(done).map(([k, v]) => `${k} ${v}`).join(', ')})`);
  console.log(`soak: after warm-up / at end: wasm ${mebibytes(baseline.wasm)} / ${mebibytes(last.wasm)} MiB, JS heap ${
    mebibytes(baseline.heap)} / ${mebibytes(last.heap)} MiB, nodes ${baseline.nodes} / ${last.nodes} (besides the table's rows and the list's entries ${
    baseline.ownNodes} / ${last.ownNodes}, ${typedSinceBaseline} fields typed into), listeners ${
    baseline.listeners} / ${last.listeners}`);
  for (const fault of faults) console.log(`soak: FAULT ${fault}`);
  failed = faults.length > 0;
  console.log(failed ? '0 passed, 1 failed' : '1 passed, 0 failed');
} finally {
  await browser.close();
  rmSync(downloads, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
