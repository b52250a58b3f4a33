// Every library curve's start picture in the page against `orbilux --export --curve NAME`: the
// same curve colours within a pixel (thresholds in lib/colour_match.mjs; the page's texts left
// out, they may differ by font), smooth lines off, at the default 784x682.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser, openPage } from './lib/browser.mjs';
import { compareCurveColours } from './lib/colour_match.mjs';
import { exportPicture, libraryCurveNames } from './lib/desktop.mjs';
import { chooseLibraryCurve, isOn, pictureDataUrl, libraryEntries, textBoxes } from './lib/page_actions.mjs';
import { decodePngDataUrl } from './lib/png.mjs';
import { webBuildDir } from './lib/paths.mjs';

let browser, watched;
before(async () => {
  browser = await launchBrowser();
  watched = await openPage(browser);
});
after(async () => { await browser?.close(); });

test('the page draws every library curve as the desktop exports it', async () => {
  const { page } = watched;
  const size = await page.$eval('#picture', c => [c.width, c.height]);
  assert.deepEqual(size, [784, 682]);
  assert.equal(await isOn(page, 'smooth'), false);
  const names = libraryCurveNames();
  assert.equal(names.length, 203);
  // The entries' texts as shown: a name's trailing blank (one library name has one) shows as none.
  assert.deepEqual(await libraryEntries(page), names.map(name => name.trim()),
                   'the page lists the desktop\'s curves in its order');

  // Pictures that differ are kept for a look, beside the page.
  const keep = path.join(webBuildDir, 'picture-differences');
  const differing = [];
  for (const name of names) {
    await chooseLibraryCurve(page, name.trim());
    const url = await pictureDataUrl(page);
    const result = compareCurveColours(decodePngDataUrl(url), exportPicture(['--curve', name]),
                                       { textBoxes: await textBoxes(page) });
    if (result.same) continue;
    differing.push(`${name}: ${result.summary}`);
    mkdirSync(keep, { recursive: true });
    writeFileSync(path.join(keep, `${name.replace(/[^\p{L}\p{N}]+/gu, '_')}.png`),
                  Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
  }
  assert.deepEqual(differing, [], `pages' pictures kept in ${keep}`);
  assert.deepEqual(watched.problems, []);
});
