// The page's layout on the screens a class uses: a phone and a tablet held upright show the
// picture first, as wide as the screen, with the controls below it; on every screen each box
// stays inside its column, so that no border runs into the labels beside it.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser, openPage, settle } from './lib/browser.mjs';
import { ColourBands } from './lib/colour_match.mjs';
import { setSwitch } from './lib/page_actions.mjs';
import { webBuildDir } from './lib/paths.mjs';
import { decodePng } from './lib/png.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// oneColumn: the picture above everything else, as wide as the screen.
const Screens = [
  { name: 'phone', width: 390, height: 844, touch: true, oneColumn: true },
  { name: 'tablet upright', width: 768, height: 1024, touch: true, oneColumn: true },
  { name: 'tablet across', width: 1024, height: 768, touch: true, oneColumn: false },
  { name: 'school PC', width: 1280, height: 1024, touch: false, oneColumn: false },
  { name: 'projector', width: 1920, height: 1080, touch: false, oneColumn: false },
];

async function onScreen(screen, body) {
  const watched = await openPage(browser, {
    beforeLoad: page => page.setViewport({ width: screen.width, height: screen.height,
                                           isMobile: screen.touch, hasTouch: screen.touch }),
  });
  try {
    await body(watched.page);
  } finally {
    await watched.close();
  }
  assert.deepEqual(watched.problems, [], `${screen.name}: the page stays free of errors`);
}

// The page as it shows, kept beside the build for a look (build-web/layout/).
async function keepScreenshot(page, name) {
  const folder = path.join(webBuildDir, 'layout');
  mkdirSync(folder, { recursive: true });
  writeFileSync(path.join(folder, `${name.replace(/ /g, '-')}.png`), await page.screenshot({ fullPage: true }));
}

// Every shown element of the page's columns (and of the heading) that reaches beyond its
// column, by its bounding box.
function boxesBeyondTheirColumns() {
  const columns = [...document.querySelectorAll('.heading, .inputs, .picture, .library')];
  const beyond = [];
  for (const column of columns) {
    const outer = column.getBoundingClientRect();
    for (const element of column.querySelectorAll('*')) {
      if (element.id === 'picture-description' || element.closest('[hidden]')) continue;
      const box = element.getBoundingClientRect();
      if (box.width === 0 || box.height === 0) continue;
      const over = Math.max(outer.left - box.left, box.right - outer.right);
      if (over > 0.5) {
        const text = element.textContent.trim().slice(0, 20);
        beyond.push(`${element.tagName.toLowerCase()}${element.id ? '#' + element.id : ''} “${text}” by ${over.toFixed(1)} px beyond ${column.className}`);
      }
    }
  }
  return beyond;
}

for (const screen of Screens) {
  test(`${screen.name} ${screen.width}×${screen.height}: every box inside its column, nothing wider than the screen`, () => onScreen(screen, async page => {
    // The teaching panel's sliders show under the picture.
    await setSwitch(page, 'point-pair', true);
    await setSwitch(page, 'slow-motion', true);
    await settle(page);
    await keepScreenshot(page, screen.name);
    assert.deepEqual(await page.evaluate(boxesBeyondTheirColumns), []);
    // The words beside the check boxes are not divided.
    const divided = await page.$$eval('fieldset label span', spans => spans.filter(span => {
      const words = document.createRange();
      words.selectNodeContents(span);
      return words.getClientRects().length > 1;
    }).map(span => span.textContent));
    assert.deepEqual(divided, [], 'words divided over two lines');
    const scrollWidth = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(scrollWidth <= screen.width, `the page is ${scrollWidth} px wide`);
    if (screen.oneColumn) return;
    // The labels under the picture keep a margin from the box "Ansicht" beside them.
    const gaps = await page.evaluate(() => {
      const views = document.getElementById('teaching-views').getBoundingClientRect();
      return ['label-k', 'transition-controls'].map(id => {
        const label = document.querySelector(`#${id}, #${id} label`);
        const element = label.tagName === 'LABEL' ? label : label.querySelector('label');
        return element.getBoundingClientRect().left - views.right;
      });
    });
    for (const gap of gaps) assert.ok(gap >= 4, `a label ${gap.toFixed(1)} px from the box "Ansicht"`);
  }));
}

for (const screen of Screens.filter(s => s.oneColumn)) {
  test(`${screen.name} ${screen.width}×${screen.height}: the picture first, as wide as the screen, showing the curve`, () => onScreen(screen, async page => {
    const layout = await page.evaluate(() => {
      const canvas = document.getElementById('picture').getBoundingClientRect();
      const controls = [...document.querySelectorAll('button, input, select, [role=listbox]')]
        .map(e => e.getBoundingClientRect()).filter(b => b.width > 0 && b.height > 0);
      return { left: canvas.left, width: canvas.width, height: canvas.height, top: canvas.top,
               firstControlTop: Math.min(...controls.map(b => b.top)) };
    });
    assert.ok(Math.abs(layout.width - screen.width) <= 4 && Math.abs(layout.left) <= 2,
              `the picture is ${layout.width} px wide at ${layout.left}`);
    // The picture keeps its proportions (784 × 682).
    assert.ok(Math.abs(layout.height - layout.width * 682 / 784) <= 3, `the picture is ${layout.height} px high`);
    assert.ok(layout.top + 1 < layout.firstControlTop, `the picture at ${layout.top}, a control at ${layout.firstControlTop}`);
    // What the screen shows of the picture holds the blue curve.
    const shot = decodePng(await page.screenshot({
      clip: { x: layout.left, y: layout.top, width: layout.width, height: layout.height } }));
    let blue = 0;
    for (let i = 0; i < shot.data.length; i += 4) if (ColourBands.blue(shot.data.subarray(i, i + 3))) ++blue;
    assert.ok(blue > 200, `${blue} blue pixels on the screen's picture`);
  }));
}
